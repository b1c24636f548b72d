// The TARU 3 field-selection form as the designer builds it, checked against the layout tables.

#include "qor_formsettaru3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace
{
// Builds names from a %1 pattern for every n from `from` to `to` inclusive. For example,
// numbered("Temp_%1", 1, 8) gives Temp_1 to Temp_8; `from` greater than `to` gives an empty list.
QStringList numbered(const char* format, int from, int to)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QString::fromLatin1(format).arg(n);
    return names;
}

// One expected tab: the object names of its page, its scroll area and the scroll area's contents
// widget, whether the page fills its background, and how many checkboxes lie anywhere under the
// page.
struct TabRow
{
    const char* page;
    const char* scroll;
    const char* contents;
    bool filled;
    int boxes;
};

// Rows are in tab order, since tabsInOrder compares them by index. The box counts add up to 52 +
// 18 + 33 + 21 + 6 + 11 + 18 + 11 + 17 + 49 = 236, the QCheckBox total in objectCounts.
const TabRow kTabs[] = {
    {"tab_Main", "scrollArea_2", "scrollAreaWidgetContents_2", true, 52},
    {"tab_Navi", "scrollArea_3", "scrollAreaWidgetContents_3", true, 18},
    {"tab_RS", "scrollArea_4", "scrollAreaWidgetContents_8", true, 33},
    {"tab_CAN", "scrollArea_8", "scrollAreaWidgetContents_9", true, 21},
    {"tab_Taho", "scrollArea_9", "scrollAreaWidgetContents_10", true, 6},
    {"tab_Tires", "scrollArea_10", "scrollAreaWidgetContents_11", true, 11},
    {"tab_Refr", "scrollArea_Refr", "scrollAreaWidgetContents_Refr", false, 18},
    {"tab_FFS", "scrollArea_FFS", "scrollAreaWidgetContents_FFS", false, 11},
    {"tab_More", "scrollArea", "scrollAreaWidgetContents", true, 17},
    {"tab_User", "scrollArea_User", "scrollAreaWidgetContents_User", false, 49},
};

// The tab each box lies on.
QHash<QString, QString> boxTabs()
{
    // Keys carry the checkBox_ prefix and values are tab names. QHash::insert overwrites a
    // repeated key, so a box listed twice would shrink the total below the 236 that
    // boxesOnTheirTabs expects.
    QHash<QString, QString> tabs;
    const auto put = [&tabs](const char* tab, const QStringList& boxes)
    {
        for (const QString& box : boxes)
            tabs.insert(QStringLiteral("checkBox_") + box, QString::fromLatin1(tab));
    };
    // 20 named boxes plus four numbered runs of 8 make the 52 boxes of tab_Main.
    put("tab_Main",
        QStringList{"NumPage",   "Code",     "Time",       "State",      "State_2",    "Module",  "Module_2",
                    "Module_3",  "GSM",      "GSM_State",  "StateOut",   "StateOut_2", "StateIn", "StateIn_2",
                    "StateIn_3", "Motochas", "Motochas_2", "Motochas_3", "Power",      "Reserv"} +
            numbered("Frequency%1", 1, 8) + numbered("StateIn_Imp%1", 1, 8) +
            numbered("StateU_Ain_%1", 1, 8) + numbered("Temp_%1", 1, 8));
    put("tab_Navi", {"StateNGauge", "LastTime", "Coord", "Altitude", "Speed", "Course", "Run", "Way",
                     "AllSeconds", "SecondsLast", "MNaviInfo", "MNaviError", "MNaviState", "MNaviCoord",
                     "MNaviAlt", "MNaviCourse", "MNaviSpeed", "LBS"});
    // 1 + 16 + 16 = 33 boxes, the count tab_RS has in kTabs and in sizes.
    put("tab_RS", QStringList{"RS232_Level"} + numbered("RS485_Level_%1", 1, 16) +
                      numbered("RS485_Frequency_%1", 1, 16));
    // 12 named boxes plus 5 axle and 4 state boxes make 21. sizes finds 17 of them in
    // groupBox_Can, and the cell rows place CAN_State_1 and CAN_State_4 in groupBox_3.
    put("tab_CAN", QStringList{"CAN_FuelLevel", "CAN_FuelConsumption", "CAN_FullRun", "CAN_DisLevel",
                               "CAN_Speed", "CAN_Temp", "CAN_EngineTurns", "CAN_PedalAccel", "CAN_PedalStop",
                               "CAN_EngineLoad", "CAN_EngineTime", "CAN_TimeTO"} +
                       numbered("CAN_AxleLoad_%1", 1, 5) + numbered("CAN_State_%1", 1, 4));
    put("tab_Taho", {"TahoState", "TahoMode", "TahoFlags", "TahoSpeed", "TahoOdometer", "TahoTime"});
    put("tab_Tires", {"AccelLinear", "Accel_1", "Accel_2", "Accel_3", "AccelDelta", "AccelAngular",
                      "Accel_Drive_2", "Accel_Drive_3", "AccelModule", "Accel_Drive_4", "Accel_Drive_5"});
    put("tab_Refr", numbered("Refr_%1", 1, 18));
    put("tab_FFS", numbered("FFS_%1", 1, 11));
    // 9 named boxes plus 4 temperature and 4 humidity boxes make the 17 of tab_More.
    put("tab_More", QStringList{"VAccelAxels", "CameraState", "DispCur", "DispLastIndex", "AinfState",
                                "AinfGeozoneID", "AinfStopID", "AinfRouteID", "GeoZone"} +
                        numbered("MTemp_%1", 1, 4) + numbered("MHumidity_%1", 1, 4));
    // 16 + 15 + 15 + 3 = 49 user boxes; the 2-byte and 4-byte runs stop at 15.
    put("tab_User", numbered("User_1Byte_%1", 1, 16) + numbered("User_2Byte_%1", 1, 15) +
                        numbered("User_4Byte_%1", 1, 15) + numbered("User_8Byte_%1", 1, 3));
    return tabs;
}

// Each pair is a group box and the tab it must lie under. The 31 pairs match the QGroupBox count
// in objectCounts.
const char* const kGroups[][2] = {
    {"groupBox_Main", "tab_Main"},       {"groupBox_InOut", "tab_Main"},
    {"groupBox_Power", "tab_Main"},      {"groupBox_Imp", "tab_Main"},
    {"groupBox_AIn", "tab_Main"},        {"groupBox_Temp", "tab_Main"},
    {"groupBox_Frequency", "tab_Main"},  {"groupBox_Navi", "tab_Navi"},
    {"groupBox_NaviMore", "tab_Navi"},   {"groupBox_LBS", "tab_Navi"},
    {"groupBox_RS232", "tab_RS"},        {"groupBox_RS485", "tab_RS"},
    {"groupBox_Can", "tab_CAN"},         {"groupBox_3", "tab_CAN"},
    {"groupBox_Taho", "tab_Taho"},       {"groupBox_Accel", "tab_Tires"},
    {"groupBox_EcoDrive", "tab_Tires"},  {"groupBox_Refr", "tab_Refr"},
    {"groupBox_FFS", "tab_FFS"},         {"groupBox_Passager", "tab_More"},
    {"groupBox_Tires", "tab_More"},      {"groupBox_VAccelAxels", "tab_More"},
    {"groupBox_Camera", "tab_More"},     {"groupBox_Disp", "tab_More"},
    {"groupBox_Ainf", "tab_More"},       {"groupBox", "tab_More"},
    {"groupBox_2", "tab_More"},          {"groupBox_User_1Byte", "tab_User"},
    {"groupBox_User_2Byte", "tab_User"}, {"groupBox_User_4Byte", "tab_User"},
    {"groupBox_User_8Byte", "tab_User"},
};

// Objects of the form itself, not the private children Qt's widgets make for themselves.
bool isOwnObject(const QObject* pObject)
{
    // Unnamed objects and names with the qt_ prefix are rejected first.
    if (pObject->objectName().isEmpty() || pObject->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // The walk starts at the object itself and climbs through every parent, so a tab bar and
    // everything inside one are left out.
    for (; pObject != nullptr; pObject = pObject->parent())
        if (qobject_cast<const QTabBar*>(pObject) != nullptr)
            return false;
    return true;
}

// Collects only spacers that are direct items of the layout. Spacers in nested grids are picked up
// when spacers() reaches those grids, since it visits every QGridLayout of the form.
QList<QSpacerItem*> spacersBelow(const QLayout* pLayout)
{
    QList<QSpacerItem*> spacers;
    for (int i = 0; i < pLayout->count(); ++i)
        if (QSpacerItem* pSpacer = pLayout->itemAt(i)->spacerItem())
            spacers << pSpacer;
    return spacers;
}
} // namespace

// Applies the designer setup to a bare QDialog and checks object counts, nesting, grid cells,
// sizes, margins, spacers, texts and the starting state.
class TestFormSetTaru3Layout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void objectCounts();
    void tabsInOrder();
    void boxesOnTheirTabs();
    void cells_data();
    void cells();
    void sizes();
    void layoutSpacingAndMargins();
    void spacers();
    void designerTexts_data();
    void designerTexts();
    void initialState();

private:
    // A miss here only warns and returns null, so each caller verifies the result itself.
    template <typename T> T* child(const char* name) const
    {
        T* pChild = m_pForm->findChild<T*>(QString::fromLatin1(name));
        if (pChild == nullptr)
            qWarning("missing %s", name);
        return pChild;
    }

    // Recreated by init for every test function, so each one starts from the untouched designer
    // state.
    QDialog* m_pForm = nullptr;
    // Holds pointers to m_pForm's children, which are valid only between init and cleanup.
    QOR_Designer_FormSetTaru3Class m_ui;
};

void TestFormSetTaru3Layout::init()
{
    m_pForm = new QDialog;
    m_ui.setupUi(m_pForm);
}

void TestFormSetTaru3Layout::cleanup()
{
    // Deleting the dialog deletes every widget and layout it parents, so nothing carries over into
    // the next test function.
    delete m_pForm;
    m_pForm = nullptr;
}

void TestFormSetTaru3Layout::objectCounts()
{
    QCOMPARE(m_pForm->objectName(), QStringLiteral("QOR_Designer_FormSetTaru3Class"));
    QCOMPARE(m_pForm->size(), QSize(1090, 608));

    QHash<QString, int> counts;
    QSet<QString> names;
    int nNamed = 0;
    const QList<QObject*> all = m_pForm->findChildren<QObject*>();
    for (const QObject* pObject : all)
    {
        if (!isOwnObject(pObject))
            continue;
        // Counting by the exact class name from the meta-object puts a QCheckBox under QCheckBox
        // only, not also under QWidget or QFrame.
        ++counts[QString::fromLatin1(pObject->metaObject()->className())];
        names.insert(pObject->objectName());
        ++nNamed;
    }
    // The nine counts sum to 1 + 20 + 10 + 44 + 31 + 236 + 2 + 20 + 96 = 460, the number of named
    // objects. names.size() also being 460 means no two objects share a name.
    QCOMPARE(counts.value("QTabWidget"), 1);
    QCOMPARE(counts.value("QWidget"), 20);
    QCOMPARE(counts.value("QScrollArea"), 10);
    QCOMPARE(counts.value("QFrame"), 44);
    QCOMPARE(counts.value("QGroupBox"), 31);
    QCOMPARE(counts.value("QCheckBox"), 236);
    QCOMPARE(counts.value("QComboBox"), 2);
    QCOMPARE(counts.value("QLabel"), 20);
    QCOMPARE(counts.value("QGridLayout"), 96);
    // Any tenth class fails here, and the message lists the class names that were found.
    QVERIFY2(counts.size() == 9, qPrintable(QStringList(counts.keys()).join(QLatin1Char(' '))));
    QCOMPARE(nNamed, 460);
    QCOMPARE(names.size(), 460);
    // findChildren never returns the form itself, so this checks that no child reuses the form's
    // name.
    QVERIFY(!names.contains(m_pForm->objectName()));
    QCOMPARE(m_pForm->layout()->objectName(), QStringLiteral("gridLayout_15"));
}

void TestFormSetTaru3Layout::tabsInOrder()
{
    QCOMPARE(m_ui.tabWidget->count(), 10);
    QVERIFY(m_ui.tabWidget->autoFillBackground());
    for (int i = 0; i < 10; ++i)
    {
        // Tab i must hold kTabs[i], so any reordering of the tabs fails here.
        const TabRow& row = kTabs[i];
        QWidget* pPage = m_ui.tabWidget->widget(i);
        QCOMPARE(pPage->objectName(), QString::fromLatin1(row.page));
        QCOMPARE(pPage->autoFillBackground(), row.filled);
        // The scroll area must be a direct child of its page, frameless, and set to resize its
        // contents widget.
        auto* pScroll = child<QScrollArea>(row.scroll);
        QVERIFY(pScroll);
        QCOMPARE(pScroll->parentWidget(), pPage);
        QCOMPARE(pScroll->frameShape(), QFrame::NoFrame);
        QVERIFY(pScroll->widgetResizable());
        QCOMPARE(pScroll->widget()->objectName(), QString::fromLatin1(row.contents));
        // findChildren searches recursively, so the count covers every box inside the page's
        // scroll area and group boxes.
        QCOMPARE(pPage->findChildren<QCheckBox*>().size(), row.boxes);
    }
}

void TestFormSetTaru3Layout::boxesOnTheirTabs()
{
    const QHash<QString, QString> tabs = boxTabs();
    QCOMPARE(tabs.size(), 236);
    for (auto it = tabs.cbegin(); it != tabs.cend(); ++it)
    {
        QWidget* pBox = m_pForm->findChild<QCheckBox*>(it.key());
        QVERIFY2(pBox, qPrintable(it.key()));
        QWidget* pTab = m_pForm->findChild<QWidget*>(it.value());
        // Each box must exist and lie somewhere under its tab, at any depth.
        QVERIFY2(pTab->isAncestorOf(pBox), qPrintable(it.key()));
    }
    for (const auto& group : kGroups)
    {
        auto* pGroup = child<QGroupBox>(group[0]);
        QVERIFY(pGroup);
        QVERIFY(child<QWidget>(group[1])->isAncestorOf(pGroup));
    }
    // 4 title and caption labels plus 16 row labels give the 20 QLabels counted in objectCounts,
    // and all of them are looked up under tab_RS only.
    const QStringList labels = QStringList{"label_RS232_Title_Level", "label_RS232",
                                           "label_RS232_Title_Level_2", "label_RS485_Title_Frequency"} +
                               numbered("label_RS485_%1", 1, 16);
    // 12 named frames plus 16 level and 16 frequency frames give 44, the QFrame count in
    // objectCounts.
    const QStringList frames =
        QStringList{"frame_Main", "frame_3", "frame_8", "frame_7", "frame_RS",   "frame_Refr",
                    "frame_FFS",  "frame",   "frame_6", "frame_4", "frame_User", "frame_RS232_Level"} +
        numbered("frame_RS485_Level_%1", 1, 16) + numbered("frame_RS485_Frequency_%1", 1, 16);
    QCOMPARE(frames.size(), 44);
    for (const QString& name : labels)
        QVERIFY2(m_ui.tab_RS->findChild<QLabel*>(name), qPrintable(name));
    for (const QString& name : frames)
    {
        const QFrame* pFrame = m_pForm->findChild<QFrame*>(name);
        // findChild<QFrame*> also matches QFrame subclasses such as QLabel or QScrollArea, so the
        // exact class name is compared as well.
        QVERIFY2(pFrame && qstrcmp(pFrame->metaObject()->className(), "QFrame") == 0, qPrintable(name));
    }
    QVERIFY(m_ui.tab_More->isAncestorOf(m_ui.comboBox_Tires));
    QVERIFY(m_ui.tab_More->isAncestorOf(m_ui.comboBox_Passager));
}

void TestFormSetTaru3Layout::cells_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("cell"); // x = column, y = row, width = column span, height = row span

    // Row and column come before the spans, which default to 1. For example, add("frame_Main",
    // "frame_8", 2, 0, 1, 2) expects QRect(0, 2, 2, 1): column 0, row 2, two columns wide and one
    // row high.
    const auto add =
        [](const char* container, const char* widget, int row, int column, int rows = 1, int columns = 1)
    {
        // Each data row is tagged with the widget name, so a failing row is reported under that
        // name.
        QTest::addRow("%s", widget) << QString::fromLatin1(container) << QString::fromLatin1(widget)
                                    << QRect(column, row, columns, rows);
    };
    // The form's own name is resolved to m_pForm in cells(), because findChild does not search the
    // object it is called on.
    add("QOR_Designer_FormSetTaru3Class", "tabWidget", 0, 0);
    add("scrollAreaWidgetContents_2", "frame_Main", 1, 1, 2, 2);
    add("frame_Main", "groupBox_Main", 0, 0);
    add("frame_Main", "frame_3", 0, 1);
    add("frame_Main", "groupBox_Frequency", 1, 0);
    add("frame_Main", "groupBox_Imp", 1, 1);
    add("frame_Main", "frame_8", 2, 0, 1, 2);
    add("groupBox_Main", "checkBox_NumPage", 0, 0);
    add("groupBox_Main", "checkBox_State_2", 4, 0);
    add("groupBox_Main", "checkBox_GSM_State", 9, 0);
    add("frame_3", "groupBox_InOut", 0, 0);
    add("frame_3", "groupBox_Power", 1, 0);
    add("groupBox_InOut", "checkBox_StateIn_3", 4, 0);
    add("groupBox_InOut", "checkBox_Motochas_3", 7, 0);
    add("groupBox_Power", "checkBox_Reserv", 0, 1);
    add("groupBox_Frequency", "checkBox_Frequency4", 3, 0);
    add("groupBox_Frequency", "checkBox_Frequency5", 0, 1);
    add("groupBox_Imp", "checkBox_StateIn_Imp8", 3, 1);
    add("frame_8", "groupBox_AIn", 0, 0);
    add("frame_8", "groupBox_Temp", 0, 1);
    add("groupBox_AIn", "checkBox_StateU_Ain_1", 1, 0);
    add("groupBox_AIn", "checkBox_StateU_Ain_4", 5, 0);
    add("groupBox_AIn", "checkBox_StateU_Ain_7", 3, 1);
    add("groupBox_AIn", "checkBox_StateU_Ain_8", 5, 1);
    add("groupBox_Temp", "checkBox_Temp_6", 1, 1);
    add("scrollAreaWidgetContents_3", "groupBox_Navi", 1, 1);
    add("scrollAreaWidgetContents_3", "frame_7", 1, 2);
    add("groupBox_Navi", "checkBox_SecondsLast", 9, 0);
    add("frame_7", "groupBox_LBS", 1, 0);
    add("groupBox_NaviMore", "checkBox_MNaviState", 2, 0);
    add("groupBox_NaviMore", "checkBox_MNaviSpeed", 6, 0);
    add("scrollAreaWidgetContents_8", "frame_RS", 1, 1);
    add("frame_RS", "groupBox_RS485", 1, 0);
    add("groupBox_RS232", "label_RS232_Title_Level", 0, 1);
    add("groupBox_RS232", "label_RS232", 1, 0);
    add("groupBox_RS232", "frame_RS232_Level", 1, 1);
    add("frame_RS232_Level", "checkBox_RS232_Level", 0, 0);
    add("groupBox_RS485", "label_RS232_Title_Level_2", 0, 1);
    add("groupBox_RS485", "label_RS485_Title_Frequency", 0, 2);
    add("groupBox_RS485", "label_RS485_16", 16, 0);
    add("groupBox_RS485", "frame_RS485_Level_7", 7, 1);
    add("groupBox_RS485", "frame_RS485_Frequency_1", 1, 2);
    add("frame_RS485_Frequency_12", "checkBox_RS485_Frequency_12", 0, 0);
    add("scrollAreaWidgetContents_9", "groupBox_3", 2, 1);
    add("groupBox_Can", "checkBox_CAN_FuelLevel", 1, 0);
    add("groupBox_Can", "checkBox_CAN_DisLevel", 9, 0);
    add("groupBox_Can", "checkBox_CAN_Speed", 1, 1);
    add("groupBox_Can", "checkBox_CAN_TimeTO", 8, 1);
    add("groupBox_3", "checkBox_CAN_State_1", 0, 1);
    add("groupBox_3", "checkBox_CAN_State_4", 1, 2);
    add("groupBox_Taho", "checkBox_TahoTime", 5, 0);
    add("scrollAreaWidgetContents_11", "groupBox_EcoDrive", 2, 1);
    add("groupBox_Accel", "checkBox_Accel_3", 4, 0);
    add("groupBox_EcoDrive", "checkBox_Accel_Drive_3", 4, 0);
    add("groupBox_EcoDrive", "checkBox_Accel_Drive_5", 7, 0);
    add("groupBox_Refr", "checkBox_Refr_9", 8, 0);
    add("groupBox_Refr", "checkBox_Refr_10", 0, 1);
    add("groupBox_FFS", "checkBox_FFS_11", 10, 0);
    add("scrollAreaWidgetContents", "frame", 2, 1);
    add("frame", "frame_6", 0, 0);
    add("frame", "frame_4", 0, 1);
    add("frame", "groupBox", 2, 0);
    add("frame", "groupBox_2", 2, 1);
    add("frame_6", "groupBox_Passager", 1, 0);
    add("frame_6", "groupBox_Tires", 2, 0);
    add("frame_6", "groupBox_Camera", 4, 0);
    add("frame_4", "checkBox_GeoZone", 2, 0);
    add("groupBox_Ainf", "checkBox_AinfRouteID", 3, 0);
    add("groupBox_2", "checkBox_MHumidity_4", 3, 0);
    add("frame_User", "groupBox_User_1Byte", 1, 0);
    add("frame_User", "groupBox_User_8Byte", 1, 3);
    add("groupBox_User_1Byte", "checkBox_User_1Byte_1", 3, 2);
    add("groupBox_User_1Byte", "checkBox_User_1Byte_16", 18, 2);
    add("groupBox_User_2Byte", "checkBox_User_2Byte_15", 14, 0);
    add("groupBox_User_4Byte", "checkBox_User_4Byte_1", 0, 0);
    add("groupBox_User_8Byte", "checkBox_User_8Byte_3", 2, 0);
}

void TestFormSetTaru3Layout::cells()
{
    QFETCH(QString, container);
    QFETCH(QString, widget);
    QFETCH(QRect, cell);

    // findChild searches only descendants, so the form itself has to be matched by comparing
    // names.
    QWidget* pContainer =
        container == m_pForm->objectName() ? m_pForm : m_pForm->findChild<QWidget*>(container);
    QVERIFY(pContainer);
    // Only grid layouts are accepted; a container laid out any other way fails here.
    auto* pGrid = qobject_cast<QGridLayout*>(pContainer->layout());
    QVERIFY(pGrid);
    QWidget* pWidget = m_pForm->findChild<QWidget*>(widget);
    QVERIFY(pWidget);
    // indexOf finds only direct items of this grid, so the widget must sit in the container's own
    // layout rather than a nested one.
    const int nIndex = pGrid->indexOf(pWidget);
    QVERIFY(nIndex >= 0);
    int nRow = 0, nColumn = 0, nRows = 0, nColumns = 0;
    pGrid->getItemPosition(nIndex, &nRow, &nColumn, &nRows, &nColumns);
    QCOMPARE(QRect(nColumn, nRow, nColumns, nRows), cell);
    // Every checked cell must carry no alignment flag.
    QVERIFY(pGrid->itemAt(nIndex)->alignment() == Qt::Alignment());
}

void TestFormSetTaru3Layout::sizes()
{
    // All 33 RS boxes are fixed at 18 × 18. Each sits in a plain QFrame whose layout has no
    // margins: frame_RS232_Level or one of the frame_RS485_ frames.
    const QList<QCheckBox*> rsBoxes = m_ui.tab_RS->findChildren<QCheckBox*>();
    QCOMPARE(rsBoxes.size(), 33);
    for (const QCheckBox* pBox : rsBoxes)
    {
        QCOMPARE(pBox->minimumSize(), QSize(18, 18));
        QCOMPARE(pBox->maximumSize(), QSize(18, 18));
        QCOMPARE(pBox->parentWidget()->metaObject()->className(), "QFrame");
        QCOMPARE(pBox->parentWidget()->layout()->contentsMargins(), QMargins());
    }
    // groupBox_Can's 17 boxes are fixed at 200 wide, while the groupBox_3 boxes below have only a
    // minimum width of 200 and no maximum.
    const QList<QCheckBox*> canBoxes = m_ui.groupBox_Can->findChildren<QCheckBox*>();
    QCOMPARE(canBoxes.size(), 17);
    for (const QCheckBox* pBox : canBoxes)
    {
        QCOMPARE(pBox->minimumSize(), QSize(200, 0));
        QCOMPARE(pBox->maximumSize(), QSize(200, QWIDGETSIZE_MAX));
    }
    for (const QCheckBox* pBox : m_ui.groupBox_3->findChildren<QCheckBox*>())
    {
        QCOMPARE(pBox->minimumSize(), QSize(200, 0));
        QCOMPARE(pBox->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }
    const QList<QCheckBox*> tempBoxes = m_ui.groupBox_Temp->findChildren<QCheckBox*>();
    QCOMPARE(tempBoxes.size(), 8);
    for (const QCheckBox* pBox : tempBoxes)
    {
        QCOMPARE(pBox->minimumSize(), QSize(0, 0));
        QCOMPARE(pBox->maximumSize(), QSize(115, QWIDGETSIZE_MAX));
    }
    // Two of the title labels are fixed at 75 wide. The middle title, label_RS232_Title_Level_2,
    // is checked only for having no maximum.
    for (const QLabel* pLabel : {m_ui.label_RS232_Title_Level, m_ui.label_RS485_Title_Frequency})
    {
        QCOMPARE(pLabel->minimumSize(), QSize(75, 0));
        QCOMPARE(pLabel->maximumSize(), QSize(75, QWIDGETSIZE_MAX));
    }
    QCOMPARE(m_ui.label_RS232_Title_Level_2->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    for (const QLabel* pLabel :
         {m_ui.label_RS232_Title_Level, m_ui.label_RS232_Title_Level_2, m_ui.label_RS485_Title_Frequency})
    {
        // The three titles must be bold at weight 75 and centred. label_RS485_3 checks that the
        // row labels stay at normal weight.
        QVERIFY(pLabel->font().bold());
        QCOMPARE(pLabel->font().weight(), 75);
        QCOMPARE(pLabel->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    }
    QVERIFY(!m_ui.label_RS485_3->font().bold());
    // Only exact QFrame objects are checked, which skips subclasses such as QLabel and QScrollArea
    // that keep their own frame settings.
    for (const QFrame* pFrame : m_pForm->findChildren<QFrame*>())
    {
        if (qstrcmp(pFrame->metaObject()->className(), "QFrame") != 0)
            continue;
        QCOMPARE(pFrame->frameShape(), QFrame::NoFrame);
        QCOMPARE(pFrame->frameShadow(), QFrame::Raised);
    }
}

void TestFormSetTaru3Layout::layoutSpacingAndMargins()
{
    const QSet<QString> zeroMargins = {"tab_Main",   "tab_Navi", "tab_RS",  "tab_CAN",  "tab_Taho",
                                       "tab_Tires",  "tab_Refr", "tab_FFS", "tab_More", "tab_User",
                                       "frame_Main", "frame_3",  "frame_8", "frame_7",  "frame_6"};
    const QList<QGridLayout*> layouts = m_pForm->findChildren<QGridLayout*>();
    for (const QGridLayout* pGrid : layouts)
    {
        // The form's own grid gets an empty owner name, which the rule below maps to zero margins.
        const QString owner =
            pGrid->parentWidget() == m_pForm ? QString() : pGrid->parentWidget()->objectName();
        // The default is 11 on every side. Zero applies to the form, the listed pages and frames,
        // and all RS frames, since the prefix covers both the Level and Frequency frames. frame_4
        // keeps only a bottom margin of 9, as QMargins takes left, top, right, bottom.
        QMargins expected(11, 11, 11, 11);
        if (owner.isEmpty() || zeroMargins.contains(owner) ||
            owner.startsWith(QLatin1String("frame_RS485_")) || owner == QLatin1String("frame_RS232_Level"))
            expected = QMargins();
        else if (owner == QLatin1String("frame_4"))
            expected = QMargins(0, 0, 0, 9);
        QCOMPARE(pGrid->contentsMargins(), expected);

        // Horizontal spacing is 6 except in five group boxes, which use 20, 26 or 30. Vertical
        // spacing is 6 in every grid.
        int nHorizontal = 6;
        if (owner == QLatin1String("groupBox_AIn"))
            nHorizontal = 20;
        else if (owner == QLatin1String("groupBox_Temp") || owner == QLatin1String("groupBox_Can"))
            nHorizontal = 26;
        else if (owner == QLatin1String("groupBox_RS485") || owner == QLatin1String("groupBox_Tires"))
            nHorizontal = 30;
        QVERIFY2(pGrid->horizontalSpacing() == nHorizontal, qPrintable(owner));
        QVERIFY2(pGrid->verticalSpacing() == 6, qPrintable(owner));
        // Only groupBox_Passager's grid uses SetMinimumSize; every other grid keeps the default
        // constraint.
        QCOMPARE(pGrid->sizeConstraint(), owner == QLatin1String("groupBox_Passager")
                                              ? QLayout::SetMinimumSize
                                              : QLayout::SetDefaultConstraint);
    }
}

void TestFormSetTaru3Layout::spacers()
{
    int nVertical = 0;
    int nHorizontal = 0;
    QHash<QString, QList<QSize>> hints; // by the owner of the layout
    // Every grid of the form is visited, and spacersBelow returns only its direct spacers, so each
    // spacer is counted exactly once.
    for (const QGridLayout* pGrid : m_pForm->findChildren<QGridLayout*>())
    {
        for (QSpacerItem* pSpacer : spacersBelow(pGrid))
        {
            const QSizePolicy policy = pSpacer->sizePolicy();
            // A spacer with an Expanding vertical policy counts as vertical and must be Minimum
            // horizontally. Any other spacer must be Expanding horizontally and Minimum
            // vertically, so a spacer fitting neither pattern fails.
            if (policy.verticalPolicy() == QSizePolicy::Expanding)
            {
                ++nVertical;
                QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Minimum);
            }
            else
            {
                ++nHorizontal;
                QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Expanding);
                QCOMPARE(policy.verticalPolicy(), QSizePolicy::Minimum);
            }
            // Hints are grouped by the widget that owns the grid and kept in item order, which the
            // exact list comparisons below depend on.
            hints[pGrid->parentWidget()->objectName()] << pSpacer->sizeHint();
        }
    }
    // 25 vertical plus 22 horizontal spacers, 47 in all.
    QCOMPARE(nVertical, 25);
    QCOMPARE(nHorizontal, 22);
    QVERIFY(hints.value("scrollAreaWidgetContents_2").contains(QSize(38, 17)));
    QVERIFY(hints.value("scrollAreaWidgetContents_2").contains(QSize(17, 21)));
    QVERIFY(hints.value("scrollAreaWidgetContents_3").contains(QSize(20, 108)));
    QVERIFY(hints.value("scrollAreaWidgetContents_10").contains(QSize(1, 162)));
    // The FFS contents must hold exactly two identical 398 × 20 hints.
    QCOMPARE(hints.value("scrollAreaWidgetContents_FFS").count(QSize(398, 20)), 2);
    QCOMPARE(hints.value("scrollAreaWidgetContents_User"),
             (QList<QSize>{QSize(20, 1), QSize(1, 20), QSize(1, 20), QSize(20, 1)}));
    QCOMPARE(hints.value("groupBox_User_8Byte"), QList<QSize>{QSize(20, 1)});
    QCOMPARE(hints.value("groupBox_3"), (QList<QSize>{QSize(1, 20), QSize(1, 20)}));
}

void TestFormSetTaru3Layout::designerTexts_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");

    // fromUtf8 is needed because the expected texts are UTF-8 literals. Trailing spaces, the <br>
    // tag and the escaped quotes are all part of the expected strings.
    const auto add = [](const char* widget, const char* text)
    { QTest::addRow("%s", widget) << QString::fromLatin1(widget) << QString::fromUtf8(text); };
    add("checkBox_NumPage", "Номер записи");
    add("checkBox_State_2", "Статус устройства 2");
    add("checkBox_StateIn_3", "Дискретные датчики (17 - 24)");
    add("checkBox_StateU_Ain_8", "Напряжение аналогового входа А8");
    add("checkBox_StateIn_Imp5", "Счетчик импульсов I5");
    add("groupBox_NaviMore", "Расширеная навигация");
    add("checkBox_MNaviCoord", "Координаты от высокоточного приёмника");
    add("label_RS232", "Датчик 1");
    add("label_RS485_16", "Датчик 16");
    add("label_RS232_Title_Level_2", "Уровень и <br>температура");
    // The empty text for checkBox_RS485_Level_3 is one of the 33 text-less boxes counted in
    // initialState.
    add("checkBox_RS485_Level_3", "");
    add("checkBox_CAN_Speed", "Скорость ");
    add("groupBox_3", "CAN. Состояние");
    add("checkBox_AccelLinear", "Линейное ускорение ");
    add("checkBox_Refr_4", "Температура рефрижератора в секции 3");
    add("checkBox_FFS_9", "Суммарный объем топлива камеры \"Обратка\"");
    add("groupBox", "Высокоточные датчики температуры ");
    add("checkBox_User_2Byte_15", "2 байта параметр № 15");
    add("checkBox_User_8Byte_1", "8 байт параметр № 1");
}

void TestFormSetTaru3Layout::designerTexts()
{
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QObject* pWidget = m_pForm->findChild<QWidget*>(widget);
    QVERIFY(pWidget);
    // Group boxes keep their caption in the title property, while checkboxes and labels use text,
    // so the property is chosen by type before comparing.
    const char* property = qobject_cast<QGroupBox*>(pWidget) != nullptr ? "title" : "text";
    QCOMPARE(pWidget->property(property).toString(), text);
}

void TestFormSetTaru3Layout::initialState()
{
    QCOMPARE(m_pForm->windowTitle(), QStringLiteral("QOR_FormSetTaru3"));
    QCOMPARE(m_ui.tabWidget->currentIndex(), 0);
    const QStringList titles = {"Основное",
                                "Навигация",
                                "RS-232/RS-485",
                                "CAN",
                                "Тахограф",
                                "Акселерометр",
                                "Рефрижераторная установка",
                                "Датчик расхода топлива",
                                "Дополнительно",
                                "Пользовательские параметры"};
    // Titles are compared in tab order, for as many tabs as the list holds.
    for (int i = 0; i < titles.size(); ++i)
        QCOMPARE(m_ui.tabWidget->tabText(i), titles.at(i));

    int nEmpty = 0;
    for (const QCheckBox* pBox : m_pForm->findChildren<QCheckBox*>())
    {
        // Every checkbox of the form starts unchecked and enabled.
        QVERIFY(!pBox->isChecked());
        QVERIFY(pBox->isEnabled());
        nEmpty += pBox->text().isEmpty() ? 1 : 0;
    }
    QCOMPARE(nEmpty, 33);
    for (const QGroupBox* pGroup : m_pForm->findChildren<QGroupBox*>())
    {
        // Every group box starts plain, not checkable and not flat, and carries a title.
        QVERIFY(!pGroup->isCheckable());
        QVERIFY(!pGroup->isFlat());
        QVERIFY(!pGroup->title().isEmpty());
    }

    // The door combo has 9 entries and the tyre combo 15, and both start at index 0.
    QCOMPARE(m_ui.comboBox_Passager->count(), 9);
    QCOMPARE(m_ui.comboBox_Tires->count(), 15);
    QCOMPARE(m_ui.comboBox_Passager->currentIndex(), 0);
    QCOMPARE(m_ui.comboBox_Tires->currentIndex(), 0);
    QCOMPARE(m_ui.comboBox_Passager->itemText(0), QStringLiteral("Не используются"));
    QCOMPARE(m_ui.comboBox_Passager->itemText(1), QStringLiteral("1 дверь"));
    QCOMPARE(m_ui.comboBox_Passager->itemText(4), QStringLiteral("4 двери"));
    QCOMPARE(m_ui.comboBox_Passager->itemText(8), QStringLiteral("8 дверей"));
    QCOMPARE(m_ui.comboBox_Tires->itemText(1), QStringLiteral("4 датчика"));
    QCOMPARE(m_ui.comboBox_Tires->itemText(9), QStringLiteral("20 датчиков"));
    QCOMPARE(m_ui.comboBox_Tires->itemText(11), QStringLiteral("24 датчика"));
    QCOMPARE(m_ui.comboBox_Tires->itemText(14), QStringLiteral("30 датчиков"));
    // Entries carry no user data, so they differ only by index and text.
    QVERIFY(!m_ui.comboBox_Tires->itemData(3).isValid());
}

// QTEST_MAIN runs each private slot as a test; the _data slots feed cells and designerTexts one
// row at a time.
QTEST_MAIN(TestFormSetTaru3Layout)
#include "tst_formsettaru3layout.moc"
