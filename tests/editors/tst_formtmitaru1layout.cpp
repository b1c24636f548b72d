// The TARU 1 editor's designer form checked against a table of its objects:
// counts per class, every name, a sample of cells, ranges, defaults and texts.
#include "gridcells.h"
#include "qor_formtmitaru1.h"

#include <QScrollBar>
#include <QtTest>

namespace
{

// Builds one name per n from `from` to `to` inclusive by filling %1; seq("frame_%1", 13, 15) gives
// frame_13, frame_14, frame_15, and from greater than to gives an empty list.
QStringList seq(const QString& pattern, int from, int to)
{
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << pattern.arg(n);
    return list;
}

// The fourteen CAN keys shared by the checkBox_CAN_ and frame_CAN_ names; the spin box list below
// uses twelve of them, because FuelConsumption and FullRun are double spin boxes.
const QStringList kCanKeys = {"FuelConsumption", "Temp",       "FullRun",    "EngineTurns", "Speed",
                              "PedalAccel",      "AxleLoad_1", "AxleLoad_2", "AxleLoad_3",  "AxleLoad_4",
                              "AxleLoad_5",      "PedalStop",  "EngineLoad", "TimeTO"};

// Prepends the prefix to each key, keeping the keys' order.
QStringList withPrefix(const QString& prefix, const QStringList& keys)
{
    QStringList list;
    for (const QString& key : keys)
        list << prefix + key;
    return list;
}

// Every named object of the form by class, written from the layout tables.
QMap<QString, QStringList> expectedNames()
{
    // Each list's length must equal that class's count in countsAndNames, so a change to the form
    // needs matching changes in both places.
    QMap<QString, QStringList> m;
    QStringList labels = {"label",      "label_NumPage",  "label_Code",
                          "label_Time", "label_LastTime", "label_CAN_EngineTime"};
    // n from 2 to 77 gives 76 names; leaving out label_69 and label_76 gives 74, and with the six
    // named labels that makes the 80 QLabel objects.
    for (int n = 2; n <= 77; ++n)
        if (n != 69 && n != 76)
            labels << QString("label_%1").arg(n);
    m["QLabel"] = labels;

    // 10 named check boxes, 5 runs of 8 and the 14 CAN keys make 64.
    m["QCheckBox"] = QStringList{"checkBox_State_Test",      "checkBox_State_Alarm",
                                 "checkBox_Module1_GSM",     "checkBox_Module1_USB",
                                 "checkBox_Module1_Synchro", "checkBox_Module1_Engine",
                                 "checkBox_Module1_Reg",     "checkBox_GSM",
                                 "checkBox_StateNGauge_On",  "checkBox_StateNGauge_Valid"} +
                     seq("checkBox_StateIn1_%1", 1, 8) + seq("checkBox_StateIn2_%1", 1, 8) +
                     seq("checkBox_StateOut1_%1", 1, 8) + seq("checkBox_StateOut2_%1", 1, 8) +
                     seq("checkBox_Temp_%1", 1, 8) + withPrefix("checkBox_CAN_", kCanKeys);

    // 14 listed frames, three runs of 8 that leave out frame_21 and frame_30, 8 temperature frames
    // and 14 CAN frames make 60.
    m["QFrame"] =
        QStringList{"frame_39", "frame_40", "frame_41", "frame_42", "frame_43", "frame_44", "frame_2",
                    "frame_3",  "frame_5",  "frame_7",  "frame_8",  "frame_9",  "frame_10", "frame_11"} +
        seq("frame_%1", 13, 20) + seq("frame_%1", 22, 29) + seq("frame_%1", 31, 38) +
        seq("frame_Temp_%1", 1, 8) + withPrefix("frame_CAN_", kCanKeys);

    // 19 listed, 8 analogue inputs, 6 RS485 levels, 8 temperatures and 12 CAN spin boxes make 53.
    m["QSpinBox"] = QStringList{"spinBox_NumPage",       "spinBox_Module1_SIM",   "spinBox_Module2",
                                "spinBox_LevelGSM",      "spinBox_Motochas",      "spinBox_StateNGauge_Count",
                                "spinBox_Course",        "spinBox_AllSeconds",    "spinBox_SecondsLast",
                                "spinBox_Power",         "spinBox_Reserv",        "spinBox_StateIn_Imp1",
                                "spinBox_StateIn_Imp2",  "spinBox_Frequency1",    "spinBox_Frequency2",
                                "spinBox_LevelRS232",    "spinBox_CAN_FuelLevel", "spinBox_CAN_LevelFiltr",
                                "spinBox_CAN_EngineTime"} +
                    seq("spinBox_StateU_Ain_%1", 1, 8) + seq("spinBox_LevelRS485_%1", 1, 6) +
                    seq("spinBox_Temp_%1", 1, 8) +
                    withPrefix("spinBox_CAN_", {"Temp", "EngineTurns", "Speed", "PedalAccel", "AxleLoad_1",
                                                "AxleLoad_2", "AxleLoad_3", "AxleLoad_4", "AxleLoad_5",
                                                "PedalStop", "EngineLoad", "TimeTO"});

    // The 19 group boxes, including the untitled numbered ones.
    m["QGroupBox"] = QStringList{"groupBox_2",
                                 "groupBox",
                                 "groupBox_State",
                                 "groupBox_Module1",
                                 "groupBox_3",
                                 "groupBox_StateNGauge",
                                 "groupBox_4",
                                 "groupBox_5",
                                 "groupBox_StateIn1",
                                 "groupBox_StateIn2",
                                 "groupBox_StateOut1",
                                 "groupBox_StateOut2",
                                 "groupBox_9",
                                 "groupBox_10",
                                 "groupBox_11",
                                 "groupBox_12",
                                 "groupBox_13",
                                 "groupBox_CAN_FuelLevel",
                                 "groupBox_CAN_LevelFiltr"};
    // The four tab pages and the four scroll area contents widgets; their class name is exactly
    // QWidget.
    m["QWidget"] = QStringList{"tab",
                               "tab_2",
                               "tab_3",
                               "tab_4",
                               "scrollAreaWidgetContents",
                               "scrollAreaWidgetContents_2",
                               "scrollAreaWidgetContents_5",
                               "scrollAreaWidgetContents_4"};
    m["QDoubleSpinBox"] = QStringList{"doubleSpinBox_Lat",
                                      "doubleSpinBox_Lon",
                                      "doubleSpinBox_Alt",
                                      "doubleSpinBox_Speed",
                                      "doubleSpinBox_Run",
                                      "doubleSpinBox_Way",
                                      "doubleSpinBox_CAN_FuelConsumption",
                                      "doubleSpinBox_CAN_FullRun"};
    m["QScrollArea"] = QStringList{"scrollArea", "scrollArea_2", "scrollArea_5", "scrollArea_4"};
    m["QRadioButton"] = QStringList{"radioButton_CAN_FuelLevel_Level", "radioButton_CAN_FuelLevel_Proc",
                                    "radioButton_CAN_LevelFiltr_Level", "radioButton_CAN_LevelFiltr_Proc"};
    m["QComboBox"] = QStringList{"comboBox_Code", "comboBox_Module1_GSM"};
    m["QTabWidget"] = QStringList{"tabWidget"};
    return m;
}

// Objects of the form (not Qt's own internal children, which are unnamed or "qt_").
QList<QObject*> formObjects(QWidget* form)
{
    // findChildren recurses through the whole tree, so named grid layouts come back along with
    // widgets; spacers are not QObjects and never appear here.
    QList<QObject*> list;
    // The QTabBar test drops objects whose parent is a tab bar.
    for (QObject* o : form->findChildren<QObject*>())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith("qt_") &&
            !qobject_cast<QTabBar*>(o->parent()))
            list << o;
    return list;
}

} // namespace

// Most slots share one form built in initTestCase; keepsExistingObjectName and scrollsWhenSmall
// build their own, and otherProperties puts back the radio button it toggles, so later slots see
// the defaults.
class tst_FormTmiTaru1Layout : public QObject
{
    Q_OBJECT

private:
    // Owned by the test and deleted in cleanupTestCase; the widget pointers in m_ui point into
    // this form.
    QWidget* m_form = nullptr;
    QOR_Designer_FormTmiTaru1 m_ui;

    // Returns null and logs the name when no child of type T has it, so a QVERIFY that fails right
    // after can be traced to the name.
    template <typename T> T* get(const QString& name)
    {
        T* w = m_form->findChild<T*>(name);
        if (!w)
            qWarning("missing %s", qPrintable(name));
        return w;
    }

private slots:
    void initTestCase()
    {
        m_form = new QWidget;
        // setupUi creates every child under m_form and stores the pointers in m_ui.
        m_ui.setupUi(m_form);
    }
    void cleanupTestCase() { delete m_form; }

    void frame()
    {
        // setupUi names an unnamed widget after the form class; keepsExistingObjectName checks
        // that a name set beforehand is kept.
        QCOMPARE(m_form->objectName(), QString("QOR_Designer_FormTmiTaru1"));
        QCOMPARE(m_form->size(), QSize(899, 643));
        QCOMPARE(m_form->windowTitle(), QString("QOR_FormTmiTaru1"));
        QCOMPARE(m_ui.gridLayout->parent(), m_form);
        QCOMPARE(m_ui.gridLayout->spacing(), 6);
        QCOMPARE(m_ui.gridLayout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(m_ui.tabWidget->count(), 4);
        QCOMPARE(m_ui.tabWidget->currentIndex(), 0);
        const QStringList pages = {"tab", "tab_2", "tab_3", "tab_4"};
        // The expected titles are the form's own Russian texts, since no translation is loaded in
        // this test.
        const QStringList titles = {"Основное", "Датчики", "Цифровые датчики", "CAN"};
        for (int i = 0; i < 4; ++i)
        {
            QCOMPARE(m_ui.tabWidget->widget(i)->objectName(), pages[i]);
            QCOMPARE(m_ui.tabWidget->tabText(i), titles[i]);
            // Each page must fill its own background.
            QVERIFY(m_ui.tabWidget->widget(i)->autoFillBackground());
        }
    }

    // A name set before setupUi must survive it.
    void keepsExistingObjectName()
    {
        QWidget w;
        w.setObjectName("named");
        QOR_Designer_FormTmiTaru1 ui;
        ui.setupUi(&w);
        QCOMPARE(w.objectName(), QString("named"));
    }

    // Grid layouts are counted rather than listed, spacer items are counted through the grids'
    // items, and every other named object is grouped by class and compared name by name.
    void countsAndNames()
    {
        const QMap<QString, QStringList> expected = expectedNames();
        QMap<QString, QStringList> found;
        int layouts = 0;
        int spacers = 0;
        for (QObject* o : formObjects(m_form))
        {
            if (auto* grid = qobject_cast<QGridLayout*>(o))
            {
                ++layouts;
                // spacerItem() is non-null only for spacer items, so widgets and nested layouts
                // held by the grid are not counted.
                for (int i = 0; i < grid->count(); ++i)
                    if (grid->itemAt(i)->spacerItem())
                        ++spacers;
                // Only grid layouts skip the class map; a named layout of another type would be
                // listed under its class and break the key compare.
                continue;
            }
            // className is the exact class, so a QLabel counts under QLabel and not under its base
            // QFrame.
            found[o->metaObject()->className()] << o->objectName();
        }
        QCOMPARE(layouts, 88);
        QCOMPARE(spacers, 17);
        int total = layouts + spacers;
        const QMap<QString, int> counts = {{"QLabel", 80},        {"QCheckBox", 64},  {"QFrame", 60},
                                           {"QSpinBox", 53},      {"QGroupBox", 19},  {"QWidget", 8},
                                           {"QDoubleSpinBox", 8}, {"QScrollArea", 4}, {"QRadioButton", 4},
                                           {"QComboBox", 2},      {"QTabWidget", 1}};
        // Comparing the keys catches both an extra class and one that has no objects.
        QCOMPARE(found.keys(), counts.keys());
        for (const QString& cls : counts.keys())
        {
            QStringList names = found.value(cls);
            QStringList want = expected.value(cls);
            // Checks the expected table itself against the counts before any names are compared.
            QCOMPARE(want.size(), counts[cls]);
            // Both lists are sorted because order does not matter here; creationOrder checks order
            // for one container.
            names.sort();
            want.sort();
            QCOMPARE(names, want);
            total += names.size();
        }
        // 88 layouts and 17 spacers make 105, and the named objects add 80 + 64 + 60 + 53 + 19 + 8
        // + 8 + 4 + 4 + 2 + 1 = 303, giving 408.
        QCOMPARE(total, 408);

        // A sample of grid layouts looked up by name.
        for (const char* name : {"gridLayout", "gridLayout_51", "gridLayout_52", "gridLayout_4",
                                 "gridLayout_53", "gridLayout_57", "gridLayout_56", "gridLayout_60",
                                 "gridLayout_59", "gridLayout_55", "gridLayout_66"})
            QVERIFY2(m_form->findChild<QGridLayout*>(name), name);
    }

    // Containers here are group boxes, frame_ widgets, names starting with tab and scroll area
    // contents; each must have a grid with spacing 6.
    void everyContainerHasOneGrid()
    {
        for (QWidget* w : m_form->findChildren<QWidget*>())
        {
            if (w->objectName().startsWith("qt_") || w->objectName().isEmpty())
                continue;
            const bool container = qobject_cast<QGroupBox*>(w) || w->objectName().startsWith("frame_") ||
                                   w->objectName().startsWith("tab") ||
                                   w->objectName().startsWith("scrollAreaWidgetContents");
            // The tabWidget name also starts with tab, so it is excluded here.
            if (!container || w == m_ui.tabWidget)
                continue;
            QVERIFY2(qobject_cast<QGridLayout*>(w->layout()), qPrintable(w->objectName()));
            // QGridLayout::spacing() returns -1 when horizontal and vertical spacing differ, so
            // such grids are checked on vertical spacing; a grid with horizontal 20, like
            // groupBox_4's, passes only with vertical 6.
            QCOMPARE(w->layout()->spacing() == 6 ||
                         qobject_cast<QGridLayout*>(w->layout())->verticalSpacing() == 6,
                     true);
        }
    }

    // Each row names a widget, the container it must sit in and its place in that container's
    // grid.
    void cells_data()
    {
        gridcells::addColumns();
        const auto row = gridcells::addRow;
        row("groupBox_2", "scrollAreaWidgetContents", {1, 1, 1, 2});
        row("groupBox", "scrollAreaWidgetContents", {2, 1, 1, 1});
        row("groupBox_3", "scrollAreaWidgetContents", {2, 2, 1, 1});
        row("comboBox_Code", "groupBox_2", {0, 4, 1, 1});
        row("label_Time", "groupBox_2", {1, 1, 1, 3});
        row("groupBox_State", "groupBox", {1, 0, 1, 2});
        row("groupBox_Module1", "groupBox", {2, 0, 1, 2});
        row("frame_39", "groupBox_Module1", {0, 1, 1, 1});
        row("spinBox_Module1_SIM", "frame_39", {0, 1, 1, 1});
        row("comboBox_Module1_GSM", "frame_40", {0, 1, 1, 1});
        row("checkBox_Module1_Reg", "groupBox_Module1", {3, 0, 1, 1});
        row("spinBox_LevelGSM", "groupBox", {4, 1, 1, 1});
        row("spinBox_Motochas", "groupBox", {6, 1, 1, 1});
        row("groupBox_StateNGauge", "groupBox_3", {0, 0, 1, 2});
        row("doubleSpinBox_Lon", "groupBox_3", {3, 1, 1, 1});
        row("spinBox_SecondsLast", "groupBox_3", {10, 1, 1, 1});
        row("scrollArea_2", "tab_2", {1, 0, 1, 1});
        row("groupBox_4", "scrollAreaWidgetContents_2", {1, 1, 1, 1});
        row("frame_41", "scrollAreaWidgetContents_2", {1, 2, 1, 1});
        row("groupBox_9", "frame_41", {1, 0, 1, 1});
        row("label_26", "groupBox_4", {9, 0, 1, 1});
        row("groupBox_StateOut2", "groupBox_5", {3, 1, 1, 1});
        row("label_41", "groupBox_StateIn2", {0, 4, 1, 1});
        row("frame_17", "groupBox_StateIn2", {1, 4, 1, 1});
        row("checkBox_StateIn2_5", "frame_17", {0, 0, 1, 1});
        row("frame_42", "scrollAreaWidgetContents_5", {1, 1, 1, 1});
        row("groupBox_12", "scrollAreaWidgetContents_5", {1, 2, 1, 1});
        row("spinBox_LevelRS485_5", "groupBox_11", {5, 1, 1, 1});
        row("frame_Temp_8", "groupBox_12", {8, 0, 1, 1});
        row("spinBox_Temp_3", "frame_Temp_3", {0, 1, 1, 1});
        row("groupBox_13", "scrollAreaWidgetContents_4", {1, 1, 1, 1});
        row("groupBox_CAN_LevelFiltr", "groupBox_13", {0, 3, 1, 2});
        row("frame_44", "groupBox_CAN_LevelFiltr", {1, 1, 2, 1});
        row("radioButton_CAN_FuelLevel_Proc", "groupBox_CAN_FuelLevel", {2, 0, 1, 1});
        row("label_77", "groupBox_13", {3, 2, 1, 1});
        row("label_CAN_EngineTime", "groupBox_13", {10, 3, 1, 1});
        row("spinBox_CAN_EngineTime", "groupBox_13", {10, 4, 1, 1});
        row("frame_CAN_TimeTO", "groupBox_13", {11, 3, 1, 2});
        row("frame_CAN_AxleLoad_5", "groupBox_13", {12, 0, 1, 2});
        row("doubleSpinBox_CAN_FuelConsumption", "frame_CAN_FuelConsumption", {0, 1, 1, 1});
    }
    void cells()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QList<int>, cell);
        QWidget* w = get<QWidget>(name);
        QVERIFY(w);
        // The parent must match by name, so a widget moved into another container fails even if
        // its cell is unchanged.
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(gridcells::cellInParent(w), cell);
    }

    void spinRanges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("suffix");
        // The widget name is the row's data tag, so a failure names the spin box.
        auto row = [](const char* name, int lo, int hi, int value, const char* suffix)
        { QTest::addRow("%s", name) << QString(name) << lo << hi << value << QString::fromUtf8(suffix); };
        // Suffixes must match exactly, including their leading spaces; some have two, such as the
        // frequency and CAN speed units, and an empty suffix means the box has none.
        row("spinBox_NumPage", 0, 65535, 0, "");
        row("spinBox_Module1_SIM", 1, 2, 1, "");
        row("spinBox_Module2", 0, 255, 0, "");
        row("spinBox_LevelGSM", 0, 31, 0, "");
        row("spinBox_Motochas", 0, 65535, 0, "");
        row("spinBox_StateNGauge_Count", 0, 32, 0, "");
        row("spinBox_Course", 0, 360, 0, "");
        row("spinBox_AllSeconds", 0, 65535, 0, "");
        row("spinBox_Power", 0, 65535, 0, " мВ");
        row("spinBox_StateU_Ain_8", 0, 65535, 0, " мВ");
        row("spinBox_StateIn_Imp2", 0, 65535, 0, "");
        row("spinBox_Frequency1", 0, 20000, 0, "  Гц");
        row("spinBox_LevelRS232", 0, 65535, 0, "");
        row("spinBox_LevelRS485_6", 0, 65535, 0, "");
        row("spinBox_Temp_1", -55, 125, 0, "");
        row("spinBox_CAN_FuelLevel", 0, 32767, 0, "");
        row("spinBox_CAN_LevelFiltr", 0, 32767, 0, "");
        row("spinBox_CAN_Temp", -128, 127, 0, "");
        row("spinBox_CAN_Speed", 0, 255, 0, "  км/ч");
        row("spinBox_CAN_PedalAccel", 0, 100, 0, "  %");
        row("spinBox_CAN_EngineLoad", 0, 100, 0, "  %");
        row("spinBox_CAN_AxleLoad_3", 0, 65535, 0, "  кг");
        row("spinBox_CAN_EngineTurns", 0, 65535, 0, "");
        row("spinBox_CAN_EngineTime", 0, 429496729, 0, "");
        row("spinBox_CAN_TimeTO", 0, 65535, 0, "");
    }
    // QTEST compares each value with the named column of the current data row.
    void spinRanges()
    {
        QFETCH(QString, name);
        auto* box = get<QSpinBox>(name);
        QVERIFY(box);
        QTEST(box->minimum(), "minimum");
        QTEST(box->maximum(), "maximum");
        QTEST(box->value(), "value");
        QTEST(box->suffix(), "suffix");
    }

    void doubleRanges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("suffix");
        auto row = [](const char* name, double lo, double hi, double v, int dec, double step,
                      const char* suffix) {
            QTest::addRow("%s", name)
                << QString(name) << lo << hi << v << dec << step << QString::fromUtf8(suffix);
        };
        // The coordinates have seven decimals and a step of 0.0001, and their defaults are not
        // zero.
        row("doubleSpinBox_Lat", -90, 90, 37.33, 7, 0.0001, "");
        row("doubleSpinBox_Lon", -180, 180, 55.45, 7, 0.0001, ""); // the full range of longitudes
        row("doubleSpinBox_Alt", -100, 10000, 1.0, 1, 1, " м");
        row("doubleSpinBox_Speed", 0, 300, 0, 1, 1, "  км/ч");
        row("doubleSpinBox_Run", -100, 65535, 1.0, 1, 1, " км");
        row("doubleSpinBox_Way", -100, 65535, 1.0, 1, 1, " км");
        // These two boxes go down to -1, not 0.
        row("doubleSpinBox_CAN_FuelConsumption", -1, 429496729, 0, 1, 1, "  л");
        row("doubleSpinBox_CAN_FullRun", -1, 429496729, 0, 1, 1, "");
    }
    void doubleRanges()
    {
        QFETCH(QString, name);
        auto* box = get<QDoubleSpinBox>(name);
        QVERIFY(box);
        QTEST(box->minimum(), "minimum");
        QTEST(box->maximum(), "maximum");
        QTEST(box->value(), "value");
        QTEST(box->decimals(), "decimals");
        QTEST(box->singleStep(), "step");
        QTEST(box->suffix(), "suffix");
        // No double spin box in the table may have a prefix.
        QVERIFY(box->prefix().isEmpty());
    }

    // Expected texts are the form's own, trailing spaces included; an empty string means the
    // object has no text.
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, const char* text)
        { QTest::addRow("%s", name) << QString(name) << QString::fromUtf8(text); };
        row("label_NumPage", "№ записи");
        row("label_7", "");
        row("label_Code", "Код события");
        row("label_Time", "текущее");
        row("groupBox_2", "Событие");
        row("groupBox_Module1", "Статус функц. модулей 1");
        row("label_63", "Сотовоя сеть");
        row("checkBox_Module1_Reg", "Регистрация в сотовой сети");
        row("label_9", "Время валидных кооррдинат");
        row("label_16", "Последний отрезок пути");
        row("label_19", "на аналоговом входе 1 (Ain1)");
        row("label_26", "на аналоговом входе 8 (Ain8)");
        row("label_27", "Дискретные 1");
        row("label_28", "In1");
        row("label_35", "In8");
        row("label_44", "In16");
        row("label_47", "\u041e1");
        row("label_55", "\u041e1");
        row("label_62", "\u041e8");
        row("checkBox_StateOut2_8", "");
        row("groupBox_StateIn1", "");
        row("groupBox_9", "");
        row("label_5", "Показания счетчика импульсов 1");
        row("label_66", "Частота ДУТ 2");
        row("groupBox_10", "RS-232");
        row("label_68", "Уровень топлива ");
        row("label_75", "Уровень топлива 6");
        row("checkBox_Temp_1", "Температура 1 ");
        row("checkBox_Temp_8", "Температура 8");
        row("groupBox_CAN_LevelFiltr", "Уровень жидкости в диз. фильтре");
        row("radioButton_CAN_FuelLevel_Level", "по объему");
        row("radioButton_CAN_LevelFiltr_Proc", "в процентах");
        row("checkBox_CAN_Speed", "Скорость ");
        row("checkBox_CAN_TimeTO", "Расстояние до ТО");
        row("label_CAN_EngineTime", "Полное время работы двигателя");
        row("label_77", "");
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QObject* o = get<QObject>(name);
        QVERIFY(o);
        // Group boxes are compared by title, check boxes and radio buttons by their button text,
        // and anything else is read as a label.
        if (auto* g = qobject_cast<QGroupBox*>(o))
            QCOMPARE(g->title(), text);
        else if (auto* b = qobject_cast<QAbstractButton*>(o))
            QCOMPARE(b->text(), text);
        else
            QCOMPARE(qobject_cast<QLabel*>(o)->text(), text);
    }

    void otherProperties()
    {
        auto* gsm = get<QComboBox>("comboBox_Module1_GSM");
        // Two network entries, the home one first and selected by default.
        QCOMPARE(gsm->count(), 2);
        QCOMPARE(gsm->itemText(0), QString("Домашняя"));
        QCOMPARE(gsm->itemText(1), QString("Роуминг"));
        QCOMPARE(gsm->currentIndex(), 0);
        // The event box starts empty in the bare form; in the language tests it holds the window's
        // event list.
        QCOMPARE(get<QComboBox>("comboBox_Code")->count(), 0);

        for (const char* name : {"label_Time", "label_LastTime"})
        {
            auto* l = get<QLabel>(name);
            QVERIFY(l->font().bold());
            QCOMPARE(l->alignment(), Qt::AlignCenter);
        }
        // Fixed widths keep the record number label and box narrow.
        QCOMPARE(get<QLabel>("label_NumPage")->maximumWidth(), 60);
        QCOMPARE(get<QSpinBox>("spinBox_NumPage")->maximumWidth(), 55);
        QCOMPARE(get<QLabel>("label_7")->minimumWidth(), 16);
        QCOMPARE(get<QLabel>("label_7")->maximumWidth(), 16);
        QCOMPARE(get<QLabel>("label_77")->maximumWidth(), 20);
        QCOMPARE(get<QLabel>("label_41")->alignment(), Qt::AlignCenter);
        QCOMPARE(get<QLabel>("label_41")->minimumWidth(), 25);
        // Minimum and maximum equal fix the input check box at 16 by 16.
        QCOMPARE(get<QCheckBox>("checkBox_StateIn1_1")->minimumSize(), QSize(16, 16));
        QCOMPARE(get<QCheckBox>("checkBox_StateIn1_1")->maximumSize(), QSize(16, 16));
        QCOMPARE(get<QSpinBox>("spinBox_Frequency2")->maximumWidth(), 75);
        QCOMPARE(get<QSpinBox>("spinBox_CAN_AxleLoad_1")->minimumWidth(), 75);
        QCOMPARE(get<QSpinBox>("spinBox_CAN_AxleLoad_1")->maximumWidth(), 75);
        QCOMPARE(get<QFrame>("frame_42")->minimumWidth(), 200);
        QCOMPARE(get<QGroupBox>("groupBox_12")->minimumWidth(), 200);
        QCOMPARE(get<QCheckBox>("checkBox_Temp_2")->minimumWidth(), 150);
        QCOMPARE(get<QFrame>("frame_CAN_Temp")->frameShape(), QFrame::NoFrame);
        QCOMPARE(get<QFrame>("frame_CAN_Temp")->frameShadow(), QFrame::Raised);
        QCOMPARE(get<QFrame>("frame_CAN_Temp")->layout()->contentsMargins(), QMargins(0, 0, 0, 0));

        // Each scroll area resizes its contents, fills its background and draws no frame.
        for (const char* name : {"scrollArea", "scrollArea_2", "scrollArea_5", "scrollArea_4"})
        {
            auto* s = get<QScrollArea>(name);
            QVERIFY(s->widgetResizable());
            QVERIFY(s->autoFillBackground());
            QCOMPARE(s->frameShape(), QFrame::NoFrame);
        }
        QCOMPARE(get<QScrollArea>("scrollArea_2")->widget()->objectName(),
                 QString("scrollAreaWidgetContents_2"));
        QCOMPARE(get<QWidget>("tab_2")->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
        QCOMPARE(get<QWidget>("tab")->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(get<QWidget>("groupBox_13")->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
        QCOMPARE(get<QWidget>("groupBox_StateOut1")->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        auto* level = qobject_cast<QGridLayout*>(get<QWidget>("groupBox_CAN_FuelLevel")->layout());
        QCOMPARE(level->contentsMargins().left(), 9);
        QCOMPARE(level->contentsMargins().top(), 9);
        QCOMPARE(level->contentsMargins().right(), 9);
        QCOMPARE(qobject_cast<QGridLayout*>(get<QWidget>("groupBox_4")->layout())->horizontalSpacing(), 20);
        QCOMPARE(qobject_cast<QGridLayout*>(get<QWidget>("groupBox_12")->layout())->horizontalSpacing(), 20);

        // Both fuel level radio buttons share a parent, so checking one unchecks the other;
        // setting byVolume back keeps the default for the check box loop below.
        auto* byVolume = get<QRadioButton>("radioButton_CAN_FuelLevel_Level");
        auto* inPercent = get<QRadioButton>("radioButton_CAN_FuelLevel_Proc");
        QVERIFY(byVolume->isChecked());
        QVERIFY(!inPercent->isChecked());
        QVERIFY(get<QRadioButton>("radioButton_CAN_LevelFiltr_Level")->isChecked());
        inPercent->setChecked(true);
        QVERIFY(!byVolume->isChecked());
        byVolume->setChecked(true);
        QVERIFY(!get<QGroupBox>("groupBox_13")->isCheckable());

        // Every check box on the form starts unchecked.
        for (QCheckBox* box : m_form->findChildren<QCheckBox*>())
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    }

    // Creation order: widgets are created with their parent, so a container's
    // children come in the order setupUi made them.
    void creationOrder()
    {
        // children() lists a container's children in the order they were created; only widgets are
        // kept, so the grid layout is skipped.
        QStringList order;
        for (QObject* o : get<QWidget>("groupBox_3")->children())
            if (o->isWidgetType())
                order << o->objectName();
        // groupBox_StateNGauge comes first, then captions each followed by their value widget.
        QCOMPARE(order, (QStringList{"groupBox_StateNGauge", "label_9",  "label_LastTime",      "label_10",
                                     "doubleSpinBox_Lat",    "label_11", "doubleSpinBox_Lon",   "label_12",
                                     "doubleSpinBox_Alt",    "label_13", "doubleSpinBox_Speed", "label_14",
                                     "spinBox_Course",       "label_15", "doubleSpinBox_Run",   "label_16",
                                     "doubleSpinBox_Way",    "label_17", "spinBox_AllSeconds",  "label_18",
                                     "spinBox_SecondsLast"}));
    }

    // A fresh form is used because this slot resizes and shows it, which would change the shared
    // one.
    void scrollsWhenSmall()
    {
        QWidget w;
        QOR_Designer_FormTmiTaru1 ui;
        ui.setupUi(&w);
        w.resize(200, 150);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Either scroll bar having a range means the contents are larger than the viewport at 200
        // by 150.
        QVERIFY(ui.scrollArea->verticalScrollBar()->maximum() > 0 ||
                ui.scrollArea->horizontalScrollBar()->maximum() > 0);
    }
};

// QTEST_MAIN creates the application object that widgets need before any slot runs.
QTEST_MAIN(tst_FormTmiTaru1Layout)
#include "tst_formtmitaru1layout.moc"
