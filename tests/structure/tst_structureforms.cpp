// The three designer forms checked against their layout tables: object counts per class,
// names, grid cells, creation order and designer texts of a sample.
#include "qor_formsettaru1.h"
#include "qor_formsettaru2.h"
#include "qor_formsettingstaru.h"

#include "testsupport.h"

#include <QDomDocument>
#include <QFile>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

namespace
{
// Expected number of objects whose exact meta-class name is className. A count of 0 asserts that
// none exist.
struct Count
{
    const char* className;
    int count;
};

// Expected position of a named widget in the QGridLayout of its direct parent widget.
struct Cell
{
    const char* name;
    const char* holder; // the widget whose grid holds it
    // Values as getItemPosition reports them: zero-based row and column, with spans of 1 for a
    // single cell.
    int row, column, rowSpan, columnSpan;
};

struct Text
{
    const char* name;
    const char* property; // "text", "title" or "windowTitle"; "item N" for a list entry
    // Compared after decoding as UTF-8 against the element text in the form file.
    const char* text;
};

// Counts every QObject descendant by its exact class name, so layouts are counted (e.g.
// QGridLayout on the TARU 2 page) and a subclass counts under its own name only, not its base's.
QMap<QString, int> classCounts(QWidget& top)
{
    QMap<QString, int> counts;
    // findChildren is recursive here, so objects nested at any depth are included.
    for (QObject* o : top.findChildren<QObject*>())
        if (!o->objectName().startsWith(QLatin1String("qt_"))) // Qt's own parts of complex widgets
            ++counts[QString::fromLatin1(o->metaObject()->className())];
    return counts;
}

// Only spacers held directly in a QGridLayout below top are counted. Spacers in other layout types
// are not.
int spacerCount(QWidget& top)
{
    int n = 0;
    for (QGridLayout* g : top.findChildren<QGridLayout*>())
        for (int i = 0; i < g->count(); ++i)
            n += g->itemAt(i)->spacerItem() != nullptr;
    return n;
}

// A class absent from the page reads as 0 through QMap::value, which lets a table row assert that
// a class is missing.
void checkCounts(QWidget& top, std::initializer_list<Count> table)
{
    const QMap<QString, int> counts = classCounts(top);
    for (const Count& c : table)
        QVERIFY2(counts.value(QString::fromLatin1(c.className)) == c.count,
                 qPrintable(QStringLiteral("%1: %2").arg(c.className).arg(counts.value(c.className))));
}

// For each row, the widget is found by name (first match at any depth). Its direct parent widget
// must carry the holder name and have a QGridLayout, and the widget's cell and spans in that grid
// must match.
void checkCells(QWidget& top, std::initializer_list<Cell> table)
{
    for (const Cell& c : table)
    {
        auto* w = top.findChild<QWidget*>(QString::fromLatin1(c.name));
        QVERIFY2(w, c.name);
        // The holder is the direct parent widget. Inside a scroll area that is the area's contents
        // widget, which is why the tables name scrollAreaWidgetContents_* holders.
        QWidget* holder = w->parentWidget();
        QCOMPARE(holder->objectName(), QString::fromLatin1(c.holder));
        auto* grid = qobject_cast<QGridLayout*>(holder->layout());
        QVERIFY2(grid, c.holder);
        int r, col, rs, cs;
        grid->getItemPosition(grid->indexOf(w), &r, &col, &rs, &cs);
        QVERIFY2(
            r == c.row && col == c.column && rs == c.rowSpan && cs == c.columnSpan,
            qPrintable(QStringLiteral("%1 at %2,%3 span %4x%5").arg(c.name).arg(r).arg(col).arg(rs).arg(cs)));
    }
}

// Designer texts, read from the form file itself (the pages replace them at run time).
void checkTexts(const QString& form, std::initializer_list<Text> table)
{
    // The form is read from the source tree, located relative to the test's source path, not from
    // the built program.
    QFile f(testSourcePath(QStringLiteral("../src/structure/") + form));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    QDomDocument doc;
    QVERIFY(doc.setContent(&f));
    // Maps the name attribute of every <widget> element, nested ones included, to its element. If
    // a name occurs twice, the later element replaces the earlier.
    QHash<QString, QDomElement> widgets;
    const QDomNodeList list = doc.elementsByTagName(QStringLiteral("widget"));
    for (int i = 0; i < list.size(); ++i)
        widgets.insert(list.at(i).toElement().attribute(QStringLiteral("name")), list.at(i).toElement());
    for (const Text& t : table)
    {
        const QDomElement w = widgets.value(QString::fromLatin1(t.name));
        QVERIFY2(!w.isNull(), t.name);
        const QString property = QString::fromLatin1(t.property);
        QString text;
        // For "item N", the digits after the five characters "item " pick the index. For example,
        // "item 10" gives mid(5) = "10", the eleventh <item> under the widget, whose first child
        // element's text is taken.
        if (property.startsWith(QLatin1String("item ")))
        {
            // The search is recursive under the widget element. For a combo box these are its own
            // list entries.
            const QDomNodeList items = w.elementsByTagName(QStringLiteral("item"));
            text = items.at(property.mid(5).toInt()).firstChildElement().text();
        }
        else
        {
            // Only direct child elements are searched. Designer stores a tab's title as an
            // <attribute>, which is why tab titles are looked up here alongside ordinary
            // properties. A later match overwrites an earlier one.
            for (QDomElement p = w.firstChildElement(); !p.isNull(); p = p.nextSiblingElement())
                if ((p.tagName() == QLatin1String("property") || p.tagName() == QLatin1String("attribute")) &&
                    p.attribute(QStringLiteral("name")) == property)
                    text = p.firstChildElement().text();
        }
        QCOMPARE(text, QString::fromUtf8(t.text));
    }
}

// Lists the holder's direct children whose names start with prefix, in creation order. Non-widget
// children such as layouts are included, and an empty prefix matches every name.
QStringList childNames(QWidget& top, const char* holder, const char* prefix)
{
    QStringList names;
    auto* h = top.findChild<QWidget*>(QString::fromLatin1(holder));
    for (QObject* o : h->children())
        if (o->objectName().startsWith(QLatin1String(prefix)))
            names << o->objectName();
    return names;
}
} // namespace

// One test function per designer form. Each builds its form and compares it against fixed tables
// of classes, cells, child order and texts.
class TestStructureForms : public QObject
{
    Q_OBJECT

private slots:
    void taru1Form();
    void taru2Form();
    void dialogForm();
};

// The page is built on its own, outside the dialog, so the tables describe the form alone.
void TestStructureForms::taru1Form()
{
    QOR_FormSetTaru1 page;
    QCOMPARE(page.objectName(), QStringLiteral("QOR_Designer_FormSetTaru1"));
    // The page is never shown, so its size is still the one its form set up.
    QCOMPARE(page.size(), QSize(821, 685));
    // A count of 0 QComboBox asserts that this page has no combo box at all.
    checkCounts(page,
                {{"QCheckBox", 68}, {"QGroupBox", 10}, {"QFrame", 8}, {"QScrollArea", 1}, {"QComboBox", 0}});
    checkCells(page, {
                         {"frame_3", "frame_Settings", 1, 1, 1, 1},
                         {"frame_4", "frame_Settings", 1, 2, 1, 1},
                         {"groupBox_2", "frame_3", 2, 0, 1, 1},
                         {"frame_10", "frame_3", 4, 0, 1, 1},
                         {"groupBox_4", "frame_10", 0, 1, 1, 1},
                         {"groupBox_9", "frame_3", 6, 0, 1, 1},
                         {"groupBox_3", "frame_4", 0, 0, 1, 2},
                         {"frame_9", "groupBox_3", 3, 1, 1, 1},
                         {"groupBox_8", "frame_4", 5, 0, 1, 2},
                         {"checkBox_Motochas", "groupBox", 7, 0, 1, 1},
                         {"checkBox_Coord", "groupBox_7", 2, 0, 1, 1},
                         {"checkBox_StateOut_1", "groupBox_5", 0, 0, 1, 1},
                         {"checkBox_StateU_Ain5", "frame_9", 0, 0, 1, 1},
                         {"checkBox_Temp8", "frame_7", 3, 0, 1, 1},
                         {"checkBox_LevelRS485_1", "groupBox_6", 2, 0, 1, 1},
                         {"checkBox_LevelRS232", "groupBox_6", 8, 0, 1, 1},
                         {"checkBox_CAN_LevelFiltr", "groupBox_8", 1, 1, 1, 1},
                         {"checkBox_CAN_AxleLoad_5", "groupBox_8", 9, 0, 1, 1},
                     });
    // Boxes are created in field-bit order.
    QCOMPARE(childNames(page, "groupBox_8", "checkBox_"),
             QStringList({"checkBox_CAN_FuelLevel", "checkBox_CAN_FuelConsumption",
                          "checkBox_CAN_EngineTurns", "checkBox_CAN_Temp", "checkBox_CAN_FullRun",
                          "checkBox_CAN_AxleLoad_1", "checkBox_CAN_AxleLoad_2", "checkBox_CAN_AxleLoad_3",
                          "checkBox_CAN_AxleLoad_4", "checkBox_CAN_AxleLoad_5", "checkBox_CAN_PedalAccel",
                          "checkBox_CAN_PedalStop", "checkBox_CAN_EngineLoad", "checkBox_CAN_LevelFiltr",
                          "checkBox_CAN_EngineTime", "checkBox_CAN_TimeTO", "checkBox_CAN_Speed"}));
    // With an empty prefix, every direct child is listed, the layout first. This fixes both which
    // children frame_3 holds and their order.
    QCOMPARE(childNames(page, "frame_3", ""),
             QStringList({"gridLayout_4", "groupBox", "groupBox_5", "groupBox_2", "frame_10", "groupBox_9"}));
    // Texts come from the form file because the pages replace them at run time. Trailing spaces in
    // the expected texts are part of the designer strings.
    checkTexts(QStringLiteral("qor_formsettaru1.ui"),
               {
                   {"QOR_Designer_FormSetTaru1", "windowTitle", "QOR_FormSetTaru1"},
                   {"groupBox_5", "title", "Текущее состояние"},
                   {"groupBox_6", "title", "Уровень топлива"},
                   {"checkBox_StateIn_Imp1", "text", "счетчик импульсов I1"},
                   {"checkBox_StateU_Ain1", "text", "Напряжение аналогового входа А1"},
                   {"checkBox_CAN_Speed", "text", "Скорость "},
                   {"checkBox_CAN_LevelFiltr", "text", "Уровень жидкости в диз. фильтре"},
               });
}

void TestStructureForms::taru2Form()
{
    QOR_FormSetTaru2 page;
    QCOMPARE(page.objectName(), QStringLiteral("QOR_Designer_FormSetTaru2Class"));
    QCOMPARE(page.size(), QSize(758, 534));
    // The QGridLayout count works because classCounts includes layouts, not just widgets.
    checkCounts(page, {{"QCheckBox", 103},
                       {"QComboBox", 2},
                       {"QGroupBox", 20},
                       {"QFrame", 6},
                       {"QScrollArea", 7},
                       {"QTabWidget", 1},
                       {"QGridLayout", 41}});
    QCOMPARE(spacerCount(page), 30);
    // Tabs are listed by their page widgets' object names in tab order, so both reordering and
    // renaming are caught.
    auto* tabs = page.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QStringList tabNames;
    for (int i = 0; i < tabs->count(); ++i)
        tabNames << tabs->widget(i)->objectName();
    QCOMPARE(tabNames,
             QStringList({"tab_Main", "tab_Navi", "tab_RS", "tab_CAN", "tab_Taho", "tab_Tires", "tab_More"}));
    // The form opens on its first tab.
    QCOMPARE(tabs->currentIndex(), 0);
    checkCells(page, {
                         {"scrollArea_2", "tab_Main", 1, 0, 1, 1},
                         {"frame_Main", "scrollAreaWidgetContents_2", 1, 1, 2, 2},
                         {"frame_8", "frame_Main", 2, 0, 1, 2},
                         {"groupBox_Imp", "frame_Main", 1, 1, 1, 1},
                         {"frame_7", "scrollAreaWidgetContents_3", 1, 2, 1, 1},
                         {"groupBox_RS485", "scrollAreaWidgetContents_8", 2, 1, 1, 1},
                         {"groupBox_Accel", "scrollAreaWidgetContents_11", 1, 1, 1, 1},
                         {"groupBox_Passager", "frame_6", 1, 0, 1, 1},
                         {"groupBox_Ainf", "frame_4", 1, 0, 1, 1},
                         {"checkBox_StateU_Ain_4", "groupBox_AIn", 5, 0, 1, 1},
                         {"checkBox_StateU_Ain_8", "groupBox_AIn", 5, 1, 1, 1},
                         {"checkBox_Temp_5", "groupBox_Temp", 0, 1, 1, 1},
                         {"checkBox_LevelRS485_1", "groupBox_RS485", 1, 0, 1, 1},
                         {"checkBox_LevelRS485_9", "groupBox_RS485", 1, 1, 1, 1},
                         {"checkBox_LevelRS485_16", "groupBox_RS485", 8, 1, 1, 1},
                         {"checkBox_CAN_Speed", "groupBox_Can", 1, 1, 1, 1},
                         {"checkBox_CAN_DisLevel", "groupBox_Can", 9, 0, 1, 1},
                         {"checkBox_Motochas", "groupBox_Frequency", 2, 0, 1, 1},
                         {"comboBox_Tires", "groupBox_Tires", 0, 0, 1, 1},
                         {"checkBox_CameraState", "groupBox_Camera", 0, 0, 1, 1},
                     });
    QCOMPARE(
        childNames(page, "groupBox_InOut", "checkBox_"),
        QStringList({"checkBox_StateIn", "checkBox_StateIn_2", "checkBox_StateOut", "checkBox_StateOut_2"}));
    // Tab titles such as tab_RS "title" are matched as <attribute> elements. The combo rows pick
    // list entries by index.
    checkTexts(QStringLiteral("qor_formsettaru2.ui"),
               {
                   {"QOR_Designer_FormSetTaru2Class", "windowTitle", "QOR_FormSetTaru2"},
                   {"tab_RS", "title", "RS-232/RS-485"},
                   {"tab_Tires", "title", "Акселерометр"},
                   {"groupBox_NaviMore", "title", "Расширеная навигация"},
                   {"checkBox_StateIn_Imp1", "text", "Счетчик импульсов I1"},
                   {"checkBox_AccelLinear", "text", "Линейное ускорение "},
                   {"checkBox_LevelRS485_16", "text", "Датчик 16 RS-485"},
                   {"comboBox_Tires", "item 0", "Не используются"},
                   {"comboBox_Tires", "item 10", "22 датчика"},
                   {"comboBox_Tires", "item 14", "30 датчиков"},
                   {"comboBox_Passager", "item 5", "5 дверей"},
               });
}

void TestStructureForms::dialogForm()
{
    // The working directory exists for the dialog's whole lifetime, as in the other tests that
    // construct it.
    TestWorkDir work;
    QOR_FormSettingsTARU d;
    QCOMPARE(d.objectName(), QStringLiteral("QOR_Designer_FormSettingsTARUClass"));
    // minimumSize, not size, is checked because the dialog's starting size is not asserted here.
    QCOMPARE(d.minimumSize(), QSize(640, 480));
    // The three page classes count under their own class names because classCounts uses exact
    // meta-class names.
    checkCounts(d, {{"QPushButton", 2},
                    {"QLabel", 4 + 20}, // the dialog's own and those of the TARU 3 page
                    {"QStackedWidget", 1},
                    {"QOR_FormSetTaru1", 1},
                    {"QOR_FormSetTaru2", 1},
                    {"QOR_FormSetTaru3", 1}});
    // The last three rows place each page form at cell 0,0 of the grid on its own stacked page.
    checkCells(d, {
                      {"frame_Title", "QOR_Designer_FormSettingsTARUClass", 0, 0, 1, 1},
                      {"stackedWidget", "QOR_Designer_FormSettingsTARUClass", 1, 0, 1, 1},
                      {"frame_Btn", "QOR_Designer_FormSettingsTARUClass", 3, 0, 1, 1},
                      {"pushButton_SettingsTaru_Ok", "frame_Btn", 0, 1, 1, 1},
                      {"pushButton_SettingsTaru_Cancel", "frame_Btn", 0, 2, 1, 1},
                      {"frame_2", "frame_Title", 0, 0, 1, 1},
                      {"comboBox_TaruTypeStruct", "frame_2", 0, 1, 1, 1},
                      {"label_Size_Value", "frame_Title", 0, 3, 1, 1},
                      {"QOR_Designer_FormSetTaru1", "page_Taru1", 0, 0, 1, 1},
                      {"QOR_Designer_FormSetTaru2Class", "page_Taru2", 0, 0, 1, 1},
                      {"QOR_Designer_FormSetTaru3Class", "page_Taru3", 0, 0, 1, 1},
                  });
    // Fixes the order of the three stacked pages by object name.
    auto* stack = d.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("page_Taru1"));
    QCOMPARE(stack->widget(1)->objectName(), QStringLiteral("page_Taru2"));
    QCOMPARE(stack->widget(2)->objectName(), QStringLiteral("page_Taru3"));
    checkTexts(QStringLiteral("qor_formsettingstaru.ui"),
               {
                   {"pushButton_SettingsTaru_Ok", "text", "Ок"},
                   {"pushButton_SettingsTaru_Cancel", "text", "Отмена"},
                   {"label_Size_Text2", "text", "байт (максимум 128)"},
                   {"label", "text", "Номер TARU структуры:"},
                   {"comboBox_TaruTypeStruct", "item 0", "TARU 1 (0x0A)"},
                   {"comboBox_TaruTypeStruct", "item 2", "TARU 3 (0x1E)"},
               });
}

QTEST_MAIN(TestStructureForms)
#include "tst_structureforms.moc"
