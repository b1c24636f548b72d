// The TARU 2 editor's designer form as the real editor builds it, checked against tables of its
// objects: counts per class, pages, every value widget's range and default, a sample of cells
// and texts per page, creation order and the designer texts.
#include "qor_formtmitaru2.h"

#include <QTranslator>
#include <QtTest>
#include <QtWidgets>

namespace
{

// The translator records lookups only in this context. It is also the object name the editor
// carries, as form() checks.
const char* const kContext = "QOR_Designer_FormTmiTaru2";

// Everything a test reads of one object, keyed by property name; "_class", "_parent", "_cell",
// "_children", "_items" and "_layoutItems" are added by the snapshot.
using ObjectState = QVariantMap;

// Only the properties an object's meta-object declares are read, so a QLabel has no "minimum"
// entry and a QSpinBox has no "text".
const char* const kProperties[] = {
    "minimum",     "maximum",      "value",     "decimals",        "singleStep",  "suffix",
    "prefix",      "text",         "title",     "checked",         "checkable",   "minimumSize",
    "maximumSize", "alignment",    "font",      "frameShape",      "frameShadow", "autoFillBackground",
    "maxLength",   "currentIndex", "count",     "widgetResizable", "geometry",    "spacing",
    "windowTitle", "readOnly",     "inputMask", "placeholderText"};

// The letter is "V" when only the vertical policy is Expanding, "H" when only the horizontal one
// is, and "?" otherwise. It is followed by the size hint. Example: a horizontally expanding spacer
// with a hint of 137x20 gives "H 137x20".
QString spacerText(QSpacerItem* s)
{
    const QSizePolicy p = s->sizePolicy();
    const bool vertical = p.verticalPolicy() == QSizePolicy::Expanding;
    const bool horizontal = p.horizontalPolicy() == QSizePolicy::Expanding;
    return QStringLiteral("%1 %2x%3")
        .arg(vertical && !horizontal ? "V" : (horizontal && !vertical ? "H" : "?"))
        .arg(s->sizeHint().width())
        .arg(s->sizeHint().height());
}

// "row,column,rows,columns" of a grid's item.
QString cellOf(QGridLayout* grid, int index)
{
    // getItemPosition takes the layout's item index, not a widget, so the callers pass
    // grid->indexOf(w) or the loop index.
    int r, c, rs, cs;
    grid->getItemPosition(index, &r, &c, &rs, &cs);
    // For example, label_Time at row 1, column 1, spanning 1 row and 3 columns gives "1,1,1,3".
    return QStringLiteral("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
}

// Builds the flat record that every test reads through prop(). The keys starting with "_" are
// derived here and are not widget properties.
ObjectState stateOf(QObject* o)
{
    ObjectState s;
    // For the form itself the class is QOR_FormTmiTaru2; for every other object it is the Qt
    // class, such as "QSpinBox".
    s["_class"] = o->metaObject()->className();
    // Widgets inside a scroll area report the viewport, "qt_scrollarea_viewport", as their parent,
    // and pages report the tab widget's stack. pageFrames relies on both.
    s["_parent"] = o->parent() ? o->parent()->objectName() : QString();
    for (const char* name : kProperties)
        if (o->metaObject()->indexOfProperty(name) >= 0)
            s[name] = o->property(name);
    // Only widget children are listed, in children() order. That is the order in which they were
    // added, which creationOrder and tyreFocusOrder compare.
    if (auto* w = qobject_cast<QWidget*>(o))
    {
        QStringList children;
        for (QObject* c : w->children())
            if (c->isWidgetType())
                children << c->objectName();
        s["_children"] = children;
        // A cell is recorded only when the parent widget's layout is a grid.
        if (auto* grid =
                w->parentWidget() ? qobject_cast<QGridLayout*>(w->parentWidget()->layout()) : nullptr)
        {
            const int index = grid->indexOf(w);
            // indexOf gives -1 when the widget is not in that grid; such a widget gets no "_cell",
            // and cells() would then compare an empty string.
            if (index >= 0)
                s["_cell"] = cellOf(grid, index);
        }
    }
    // The item texts are captured at the moment of the snapshot, that is, the designer texts
    // before the editor's constructor changes them.
    if (auto* combo = qobject_cast<QComboBox*>(o))
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        s["_items"] = items;
    }
    // Grid items are listed in item order, which is the order setupUi added them in, as
    // centring_data expects. Each entry is either the spacer text or the widget name, followed by
    // its cell.
    if (auto* grid = qobject_cast<QGridLayout*>(o))
    {
        QStringList items;
        for (int i = 0; i < grid->count(); ++i)
        {
            QLayoutItem* item = grid->itemAt(i);
            const QString what =
                item->spacerItem() ? spacerText(item->spacerItem()) : item->widget()->objectName();
            items << what + ' ' + cellOf(grid, i);
        }
        s["_layoutItems"] = items;
        // The margins are stored as left, top, right, bottom, which marginsOf rebuilds into
        // QMargins.
        const QMargins m = grid->contentsMargins();
        s["_margins"] = QVariantList{m.left(), m.top(), m.right(), m.bottom()};
        // The horizontal and vertical spacing are stored apart, because "spacing" alone would not
        // show a grid like gridLayout_2 with horizontal 20 and vertical 6.
        s["_hspacing"] = grid->horizontalSpacing();
        s["_vspacing"] = grid->verticalSpacing();
    }
    return s;
}

// Watches the designer-text pass of setupUi: records every text it looks up and, at the last one
// (the title of the last page), takes the state of every object, before the editor's own logic
// changes ranges, values and texts.
class DesignerPass : public QTranslator
{
public:
    // Nothing is loaded into this translator, and a default QTranslator with nothing loaded
    // reports itself empty. This override makes it report not empty.
    bool isEmpty() const override { return false; }

    // Each lookup returns a null string, so QCoreApplication::translate falls back to the source
    // text. The form therefore keeps its designer texts while every lookup is counted.
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        // After the snapshot, and for every other context, nothing more is recorded.
        if (m_done || qstrcmp(context, kContext) != 0)
            return QString();
        m_texts << QString::fromUtf8(source);
        // An odd lookup is one with a disambiguation or a plural number. designerTexts expects
        // none at all.
        if (disambiguation || n != -1)
            m_oddLookups << QString::fromUtf8(source);
        // The title of the last page is the last text that setupUi looks up. Taking the snapshot
        // inside that lookup catches the form before anything the constructor does after setupUi,
        // and before that page's title is set.
        if (QString::fromUtf8(source) == QStringLiteral("Доп. пакет"))
        {
            m_done = true;
            takeSnapshot();
        }
        return QString();
    }

    // These fields are mutable because translate is const; the test class reads them directly
    // after construction.
    mutable QStringList m_texts;
    // Sources looked up with a disambiguation or a plural count.
    mutable QStringList m_oddLookups;
    // The state of each named object, by object name; the form itself is stored under "@form".
    mutable QHash<QString, ObjectState> m_objects;
    // Each page as "objectName:title", in tab order.
    mutable QStringList m_tabTexts;
    // The number of spacer items over all grids of the form.
    mutable int m_spacers = 0;
    // The last object name met twice; it stays empty when every name is unique.
    mutable QString m_duplicate;

private:
    // The editor is built with no parent, so it is found among the top-level widgets. If there are
    // several, the last one found is used.
    void takeSnapshot() const
    {
        QWidget* form = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QOR_FormTmiTaru2*>(w))
                form = w;
        // Without a form nothing is recorded, and initTestCase then fails on the empty object
        // table.
        if (!form)
            return;
        // The "@" prefix cannot clash with an object name, and it keeps the form out of the class
        // counts and out of namesOfClass.
        m_objects.insert(QStringLiteral("@form"), stateOf(form));
        for (QObject* o : form->findChildren<QObject*>())
        {
            // Objects are skipped if they have no name, if their name starts with "qt_" as Qt's
            // internal widgets do, or if they are children of a tab bar.
            if (o->objectName().isEmpty() || o->objectName().startsWith("qt_") ||
                qobject_cast<QTabBar*>(o->parent()))
                continue;
            // insert overwrites, so a duplicate name would hide one object's state; it is recorded
            // here so that initTestCase can fail on it.
            if (m_objects.contains(o->objectName()))
                m_duplicate = o->objectName();
            m_objects.insert(o->objectName(), stateOf(o));
            // Spacers have no object name and would otherwise never be counted, so they are
            // counted through the grid that holds them.
            if (auto* grid = qobject_cast<QGridLayout*>(o))
                for (int i = 0; i < grid->count(); ++i)
                    m_spacers += grid->itemAt(i)->spacerItem() ? 1 : 0;
        }
        // The titles are read in the middle of the lookup that sets the last one, so the last
        // page's title is still empty.
        if (auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
            for (int i = 0; i < tabs->count(); ++i)
                m_tabTexts << tabs->widget(i)->objectName() + ":" + tabs->tabText(i);
    }

    // This flag ensures the snapshot is taken only once, at the first lookup of the last page's
    // title.
    mutable bool m_done = false;
};

// One line for a value box: class, container, range, value, decimals, step and suffix.
QString boxLine(const QString& name, const QString& cls, const QString& parent, double lo, double hi,
                double value, int decimals, double step, const QString& suffix,
                const QString& prefix = QString())
{
    // Doubles are printed with 8 decimals, so ranges and steps compare as text. Example: a value
    // of 37.33 is written as "37.33000000", and a step of 0.0001 as "0.00010000".
    return QStringLiteral("%1: %2 in %3, %4..%5 = %6, %7 decimals, step %8, prefix \"%9\", suffix \"%10\"")
        .arg(name, cls, parent)
        .arg(lo, 0, 'f', 8)
        .arg(hi, 0, 'f', 8)
        .arg(value, 0, 'f', 8)
        .arg(decimals)
        .arg(step, 0, 'f', 8)
        .arg(prefix, suffix);
}

// Every %1 in the pattern takes the same number, for each n from `from` to `to` inclusive.
// Example: seq("frame_Temp_%1 %1,0,1,1", 1, 2) gives "frame_Temp_1 1,0,1,1" and "frame_Temp_2
// 2,0,1,1".
QStringList seq(const QString& pattern, int from, int to)
{
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << pattern.arg(n);
    return list;
}

} // namespace

// Builds the editor once, with DesignerPass installed, and then compares the snapshot of its
// designer form against tables: class counts, pages, value boxes, buttons, lists, cells, texts,
// properties and creation order. behaviour() also checks live widgets.
class tst_FormTmiTaru2Layout : public QObject
{
    Q_OBJECT

private:
    // The translator stays installed only while m_editor is constructed, so its tables describe
    // that one setupUi run.
    DesignerPass m_pass;
    // m_editor is the editor built under the translator; cleanupTestCase deletes it.
    QOR_FormTmiTaru2* m_editor = nullptr;

    // An unknown object or key gives an invalid QVariant, which reads as "" as a string and 0 as a
    // number.
    QVariant prop(const QString& name, const char* key) const
    {
        return m_pass.m_objects.value(name).value(QString::fromLatin1(key));
    }
    // True when the snapshot has an object with this name.
    bool has(const QString& name) const { return m_pass.m_objects.contains(name); }
    // A QSpinBox has no "decimals" property, so it reads 0 here; spinBoxes expects exactly 0
    // decimals and a step of 1.
    QString describeBox(const QString& name) const
    {
        return boxLine(name, prop(name, "_class").toString(), prop(name, "_parent").toString(),
                       prop(name, "minimum").toDouble(), prop(name, "maximum").toDouble(),
                       prop(name, "value").toDouble(), prop(name, "decimals").toInt(),
                       prop(name, "singleStep").toDouble(), prop(name, "suffix").toString(),
                       prop(name, "prefix").toString());
    }
    // (-2,-2,-2,-2) stands for an object with no recorded margins, so comparing it with real
    // margins fails visibly.
    QMargins marginsOf(const QString& grid) const
    {
        const QVariantList m = prop(grid, "_margins").toList();
        return m.size() == 4 ? QMargins(m[0].toInt(), m[1].toInt(), m[2].toInt(), m[3].toInt())
                             : QMargins(-2, -2, -2, -2);
    }

    // Returns the sorted names of every object of exactly this class. The "@form" entry is left
    // out.
    QStringList namesOfClass(const char* cls) const
    {
        QStringList names;
        for (auto it = m_pass.m_objects.cbegin(); it != m_pass.m_objects.cend(); ++it)
            if (!it.key().startsWith('@') && it.value().value("_class").toString() == QLatin1String(cls))
                names << it.key();
        names.sort();
        return names;
    }

private slots:
    // The editor is built while the pass is installed, and the pass is removed at once, so only
    // the texts of this construction are recorded.
    void initTestCase()
    {
        QCoreApplication::installTranslator(&m_pass);
        m_editor = new QOR_FormTmiTaru2;
        QCoreApplication::removeTranslator(&m_pass);
        // An empty table means the snapshot never ran, either because the title lookup was never
        // seen or because no form was found.
        QVERIFY(!m_pass.m_objects.isEmpty());
        // The failure message names the duplicate object.
        QVERIFY2(m_pass.m_duplicate.isEmpty(), qPrintable(m_pass.m_duplicate));
    }
    // Deletes the editor built in initTestCase; behaviour() makes its own second editor.
    void cleanupTestCase() { delete m_editor; }

    // Checks the form itself and its single top-level grid, which holds nothing but the tab
    // widget.
    void form()
    {
        QCOMPARE(m_editor->objectName(), QString("QOR_Designer_FormTmiTaru2"));
        // 998x688 is the designed size, the same size the language test grows the editor to.
        QCOMPARE(prop("@form", "geometry").toRect().size(), QSize(998, 688));
        QCOMPARE(prop("@form", "windowTitle").toString(), QString("QOR_FormTmiTaru2"));
        // The top grid's parent is the form, found by its object name, which equals kContext.
        QCOMPARE(prop("gridLayout", "_parent").toString(), QString("QOR_Designer_FormTmiTaru2"));
        QCOMPARE(marginsOf("gridLayout"), QMargins(0, 0, 0, 0));
        QCOMPARE(prop("gridLayout", "spacing").toInt(), 6);
        QCOMPARE(prop("gridLayout", "_layoutItems").toStringList(), QStringList{"tabWidget 0,0,1,1"});
        QVERIFY(prop("tabWidget", "autoFillBackground").toBool());
        // setupUi ends on the first page although the last one was added last.
        QCOMPARE(m_editor->findChild<QTabWidget*>("tabWidget")->currentIndex(), 0);
    }

    // Checks the object count per class, then the spacer count, and then their sum.
    void countsPerClass()
    {
        // These counts add up to 951 objects. With the 42 spacers that makes the 993 checked
        // below.
        const QMap<QString, int> counts = {{"QGridLayout", 189}, {"QSpinBox", 185},   {"QLabel", 176},
                                           {"QFrame", 135},      {"QCheckBox", 133},  {"QDoubleSpinBox", 53},
                                           {"QGroupBox", 34},    {"QWidget", 19},     {"QComboBox", 11},
                                           {"QScrollArea", 9},   {"QRadioButton", 4}, {"QLineEdit", 2},
                                           {"QTabWidget", 1}};
        QMap<QString, int> found;
        for (auto it = m_pass.m_objects.cbegin(); it != m_pass.m_objects.cend(); ++it)
            if (!it.key().startsWith('@'))
                ++found[it.value().value("_class").toString()];
        // Comparing whole maps also fails when a class not listed here appears.
        QCOMPARE(found, counts);
        QCOMPARE(m_pass.m_spacers, 42);
        int total = m_pass.m_spacers;
        for (int n : found)
            total += n;
        QCOMPARE(total, 993);
    }

    // Checks the titles of the pages in tab order and the plain QWidget objects: 9 scroll area
    // contents and 10 pages.
    void pages()
    {
        QCOMPARE(m_pass.m_tabTexts,
                 (QStringList{"tab_Main:Основное", "tab_Sensors:Датчики", "tab_RS:Цифровые датчики",
                              "tab_CAN:CAN", "tab_ExtNavi:Доп. навигация", "tab_Accel:Стиль вождения",
                              "tab_Tires:Датчики давления в шинах", "tab_Passager:Счетчики пассажиропотока",
                              "tab_More:Дополнительно",
                              // The last title is being looked up when the snapshot is taken.
                              "tab_ExtPacket:"}));
        // The last recorded text is the one that triggered the snapshot.
        QCOMPARE(m_pass.m_texts.last(), QString("Доп. пакет"));
        // These 19 names account for every QWidget counted in countsPerClass.
        QCOMPARE(namesOfClass("QWidget"),
                 (QStringList{
                     "scrollAreaWidgetContents", "scrollAreaWidgetContents_2", "scrollAreaWidgetContents_3",
                     "scrollAreaWidgetContents_4", "scrollAreaWidgetContents_5", "scrollAreaWidgetContents_6",
                     "scrollAreaWidgetContents_7", "scrollAreaWidgetContents_8", "scrollAreaWidgetContents_9",
                     "tab_Accel", "tab_CAN", "tab_ExtNavi", "tab_ExtPacket", "tab_Main", "tab_More",
                     "tab_Passager", "tab_RS", "tab_Sensors", "tab_Tires"}));
    }

    // Describes the frame of each scrolled page. Only tab_Sensors has margins of 11 and its scroll
    // area on row 1; the other pages have margins of 0 and row 0.
    void pageFrames_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("contentsGrid");
        QTest::addColumn<bool>("pageFill");
        QTest::addColumn<int>("pageMargin");
        QTest::addColumn<int>("areaRow");
        QTest::addColumn<bool>("areaFill");
        auto row = [](const char* page, const char* grid, const char* area, const char* contents,
                      const char* contentsGrid, bool pageFill, int margin, int areaRow, bool areaFill)
        {
            QTest::addRow("%s", page) << QString(page) << QString(grid) << QString(area) << QString(contents)
                                      << QString(contentsGrid) << pageFill << margin << areaRow << areaFill;
        };
        row("tab_Main", "gridLayout_51", "scrollArea", "scrollAreaWidgetContents", "gridLayout_52", true, 0,
            0, true);
        row("tab_Sensors", "gridLayout_4", "scrollArea_2", "scrollAreaWidgetContents_2", "gridLayout_53",
            true, 11, 1, true);
        row("tab_RS", "gridLayout_56", "scrollArea_5", "scrollAreaWidgetContents_5", "gridLayout_60", true, 0,
            0, true);
        row("tab_CAN", "gridLayout_55", "scrollArea_4", "scrollAreaWidgetContents_4", "gridLayout_66", true,
            0, 0, true);
        row("tab_ExtNavi", "gridLayout_16", "scrollArea_3", "scrollAreaWidgetContents_3", "gridLayout_54",
            false, 0, 0, true);
        row("tab_Accel", "gridLayout_179", "scrollArea_9", "scrollAreaWidgetContents_9", "gridLayout_178",
            true, 0, 0, false);
        row("tab_Tires", "gridLayout_155", "scrollArea_6", "scrollAreaWidgetContents_6", "gridLayout_164",
            true, 0, 0, false);
        row("tab_Passager", "gridLayout_174", "scrollArea_7", "scrollAreaWidgetContents_7", "gridLayout_173",
            false, 0, 0, false);
        row("tab_More", "gridLayout_175", "scrollArea_8", "scrollAreaWidgetContents_8", "gridLayout_172",
            true, 0, 0, false);
    }
    // pageFill and areaFill are read by QTEST by column name, so they are not fetched.
    void pageFrames()
    {
        QFETCH(QString, page);
        QFETCH(QString, grid);
        QFETCH(QString, area);
        QFETCH(QString, contents);
        QFETCH(QString, contentsGrid);
        QFETCH(int, pageMargin);
        QFETCH(int, areaRow);
        // The page's parent is the tab widget's internal stack, which is skipped as an entry
        // because of its "qt_" name but still appears as a parent name.
        QCOMPARE(prop(page, "_parent").toString(), QString("qt_tabwidget_stackedwidget"));
        QTEST(prop(page, "autoFillBackground").toBool(), "pageFill");
        QCOMPARE(prop(grid, "_parent").toString(), page);
        QCOMPARE(marginsOf(grid), QMargins(pageMargin, pageMargin, pageMargin, pageMargin));
        QCOMPARE(prop(grid, "spacing").toInt(), 6);
        // The page grid holds only its scroll area, at (areaRow, 0) with a span of 1x1. For
        // tab_Sensors that is "scrollArea_2 1,0,1,1".
        QCOMPARE(prop(grid, "_layoutItems").toStringList(),
                 QStringList{area + QString(" %1,0,1,1").arg(areaRow)});
        QCOMPARE(prop(area, "_parent").toString(), page);
        QTEST(prop(area, "autoFillBackground").toBool(), "areaFill");
        QCOMPARE(prop(area, "frameShape").toInt(), int(QFrame::NoFrame));
        QVERIFY(prop(area, "widgetResizable").toBool());
        // The contents widget sits in the scroll area's viewport, not in the scroll area itself.
        QCOMPARE(prop(contents, "_parent").toString(), QString("qt_scrollarea_viewport"));
        QCOMPARE(prop(contentsGrid, "_parent").toString(), contents);
        QCOMPARE(marginsOf(contentsGrid), QMargins(11, 11, 11, 11));
        QCOMPARE(prop(contentsGrid, "spacing").toInt(), 6);
    }

    // Expects the exact item lists of the grids that centre content with spacers, and of the grids
    // that stack frames.
    void centring_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("items");
        auto row = [](const char* grid, const QStringList& items)
        { QTest::addRow("%s", grid) << QString(grid) << items; };
        // Items in the order setupUi adds them.
        row("gridLayout_52", {"groupBox 2,1,1,1", "groupBox_2 1,1,1,2", "groupBox_3 2,2,1,1",
                              "H 1x20 0,0,4,1", "V 20x1 0,1,1,2", "H 1x20 0,3,4,1", "V 20x1 3,1,1,2"});
        // Here two widgets share row 1 between the side spacers, which sit in columns 0 and 3.
        row("gridLayout_53", {"V 20x1 0,1,1,2", "H 1x20 1,0,1,1", "groupBox_4 1,1,1,1", "frame_41 1,2,1,1",
                              "H 1x20 1,3,1,1", "V 20x1 3,1,1,2"});
        row("gridLayout_66",
            {"V 20x1 0,1,1,1", "H 1x20 1,0,1,1", "groupBox_13 1,1,1,1", "H 1x20 1,2,1,1", "V 20x1 2,1,1,1"});
        row("gridLayout_164", {"H 1x20 0,0,1,1", "groupBox_24 0,1,1,1", "H 1x20 0,2,1,1"});
        row("gridLayout_173",
            {"groupBox_7 1,1,1,1", "H 1x20 1,0,1,1", "H 1x20 1,2,1,1", "V 20x1 2,1,1,1", "V 20x1 0,1,1,1"});
        row("gridLayout_172",
            {"V 20x1 0,1,1,1", "H 1x20 1,0,1,1", "frame_47 1,1,1,1", "H 137x20 1,2,1,1", "V 20x1 2,1,1,1"});
        row("gridLayout_189", {"groupBox_Dynamic 1,1,1,1", "V 20x1 2,1,1,1", "V 20x1 0,1,1,1",
                               "H 1x20 1,0,1,1", "H 1x20 1,2,1,1"});
        // The eight temperature frames fill rows 1 to 8, followed by a vertical spacer at row 9.
        row("gridLayout_63",
            QStringList{} + seq("frame_Temp_%1 %1,0,1,1", 1, 8) + QStringList{"V 20x40 9,0,1,1"});
        // Items are listed in the order they were added, not by row: frame_AccelDelta is at row 1
        // but was added third.
        row("gridLayout_180", {"frame_AccelLinear 2,0,1,2", "frame_AccelAngular 7,0,1,2",
                               "frame_AccelDelta 1,0,1,2", "frame_AccelModule 3,0,1,2"});
        row("gridLayout_94", {"frame_46 1,0,1,1", "frame_Tires_1_2 2,0,1,1", "frame_Tires_3_6 3,0,1,1",
                              "frame_Tires_7_14 4,0,1,1", "frame_Tires_15_30 5,0,1,1"});
        row("gridLayout_104",
            {"frame_21 1,0,1,1", "groupBox_LBS_Station 2,0,1,1", "groupBox_LBS_Station1 3,0,1,1",
             "groupBox_LBS_Station2 4,0,1,1", "V 20x40 5,0,1,1"});
        row("gridLayout_154",
            {"frame_Passager_3_4 2,0,1,1", "frame_Passager_5_6 3,0,1,1", "frame_Passager_7_8 4,0,1,1",
             "frame_Passager_9_10 5,0,1,1", "frame_Passager_11_12 6,0,1,1", "frame_Passager_13_14 7,0,1,1",
             "frame_Passager_15_16 8,0,1,1", "frame_Passager_1_2 1,0,1,1"});
    }
    // The whole item list has to match, including the order and the spacer sizes.
    void centring()
    {
        QFETCH(QString, grid);
        QTEST(prop(grid, "_layoutItems").toStringList(), "items");
    }

    // Every spin box of the form: parent, range, default and suffix.
    void spinBoxes()
    {
        // lo, hi and value are the expected minimum, maximum and starting value.
        struct Row
        {
            QString name;
            QString parent;
            int lo, hi, value;
            QString suffix;
        };
        // The fixed boxes come first; the loops below add the numbered series. 33 rows here plus
        // 152 from the loops give the 185 QSpinBox objects counted in countsPerClass.
        QList<Row> rows = {
            {"spinBox_NumPage", "groupBox_2", 0, 65535, 0, ""},
            {"spinBox_Module1_SIM", "frame_39", 1, 2, 1, ""},
            {"spinBox_Module2", "groupBox", 0, 255, 0, ""},
            {"spinBox_LevelGSM", "groupBox", 0, 31, 0, ""},
            {"spinBox_Motochas", "groupBox", 0, 65535, 0, ""},
            {"spinBox_StateNGauge_Count", "groupBox_StateNGauge", 0, 32, 0, ""},
            {"spinBox_Course", "groupBox_3", 0, 359, 0, ""},
            {"spinBox_AllSeconds", "groupBox_3", 0, 65535, 0, ""},
            {"spinBox_SecondsLast", "groupBox_3", 0, 65535, 0, ""},
            {"spinBox_Power", "groupBox_4", 0, 65535, 0, " мВ"},
            {"spinBox_Reserv", "groupBox_4", 0, 65535, 0, " мВ"},
            {"spinBox_StateIn_Imp1", "groupBox_9", 0, 65535, 0, ""},
            {"spinBox_StateIn_Imp2", "groupBox_9", 0, 65535, 0, ""},
            {"spinBox_Frequency1", "groupBox_9", 0, 20000, 0, "  Гц"},
            {"spinBox_Frequency2", "groupBox_9", 0, 20000, 0, "  Гц"},
            {"spinBox_LevelRS232", "groupBox_10", 0, 65535, 0, ""},
            {"spinBox_CAN_FuelLevel", "frame_43", 0, 32767, 0, ""},
            {"spinBox_CAN_LevelFiltr", "frame_44", 0, 32767, 0, ""},
            {"spinBox_CAN_Speed", "frame_CAN_Speed", 0, 255, 0, "  км/ч"},
            {"spinBox_CAN_TimeTO", "frame_CAN_TimeTO", 0, 65535, 0, ""},
            {"spinBox_CAN_EngineLoad", "frame_CAN_EngineLoad", 0, 100, 0, "  %"},
            {"spinBox_CAN_PedalStop", "frame_CAN_PedalStop", 0, 100, 0, "  %"},
            {"spinBox_CAN_PedalAccel", "frame_CAN_PedalAccel", 0, 100, 0, "  %"},
            {"spinBox_CAN_EngineTurns", "frame_CAN_EngineTurns", 0, 65535, 0, ""},
            {"spinBox_CAN_Temp", "frame_CAN_Temp", -128, 127, 0, ""},
            {"spinBox_CAN_EngineTime", "groupBox_13", 0, 429496729, 0, ""},
            {"spinBox_NaviSatCount", "frame_NaviState", 0, 32, 0, ""},
            {"spinBox_NaviCourse", "groupBox_NaviMore", 0, 359, 0, ""},
            {"spinBox_TahoSpeed", "groupBox_Taho", 0, 254, 0, " км/ч"},
            {"spinBox_DispLastIndex", "frame_DispLastIndex", 0, 999999, 0, ""},
            {"spinBox_AinfGeozoneID", "groupBox_14", 0, 99, 0, ""},
            {"spinBox_AinfStopID", "groupBox_14", 0, 99, 0, ""},
            {"spinBox_AinfRouteID", "groupBox_14", 0, 99, 0, ""},
        };
        // Each n adds the voltage of an analogue input, a temperature sensor in its own frame, and
        // a satellite count.
        for (int n = 1; n <= 8; ++n)
        {
            rows.append({QString("spinBox_StateU_Ain_%1").arg(n), "groupBox_4", 0, 65535, 0, " мВ"});
            rows.append(
                {QString("spinBox_Temp_%1").arg(n), QString("frame_Temp_%1").arg(n), -55, 125, 0, ""});
            rows.append({QString("spinBox_NaviInfo_Sat_%1").arg(n), "frame_30", 0, 32, 0, ""});
        }
        // Each RS-485 number has its level and temperature in one frame. The passenger counters
        // share a frame per odd/even pair: n = 4 gives odd = 3 and so "frame_Passager_3_4".
        for (int n = 1; n <= 16; ++n)
        {
            const QString frame = QString("frame_RS485_%1").arg(n);
            rows.append({QString("spinBox_LevelRS485_%1").arg(n), frame, 0, 65535, 0, ""});
            rows.append({QString("spinBox_TempRS485_%1").arg(n), frame, -55, 125, 0, ""});
            const int odd = n % 2 ? n : n - 1;
            rows.append({QString("spinBox_Passager_%1").arg(n),
                         QString("frame_Passager_%1_%2").arg(odd).arg(odd + 1), 0, 254, 0, ""});
        }
        // The five axle loads each sit in their own frame and carry the "  кг" suffix.
        for (int n = 1; n <= 5; ++n)
            rows.append({QString("spinBox_CAN_AxleLoad_%1").arg(n), QString("frame_CAN_AxleLoad_%1").arg(n),
                         0, 65535, 0, "  кг"});
        // The 16-bit LBS codes stop at 65535; the cell identifier is 32 bits wide.
        for (const QString& end : {QString(), QString("_1"), QString("_2")})
        {
            // The station name drops the underscore of the ending: "_1" gives
            // "groupBox_LBS_Station1", and an empty ending gives "groupBox_LBS_Station". The copy
            // is needed because remove() changes the string it is called on.
            const QString station = "groupBox_LBS_Station" + QString(end).remove('_');
            rows.append({"spinBox_LBS_CellID" + end, station, 0, 1000000, 0, ""});
            rows.append({"spinBox_LBS_LAC" + end, station, 0, 65535, 0, ""});
            rows.append({"spinBox_LBS_MCC" + end, station, 0, 65535, 0, ""});
            rows.append({"spinBox_LBS_MNC" + end, station, 0, 65535, 0, ""});
            // The signal level runs from -111 to -35 and starts at its maximum of -35.
            rows.append({"spinBox_LBS_Level" + end, station, -111, -35, -35, ""});
        }
        // Each of the 30 tyre frames holds a sensor number and a temperature.
        for (int n = 1; n <= 30; ++n)
        {
            const QString frame = QString("frame_Tires_%1").arg(n);
            rows.append({QString("spinBoxTires_Num_%1").arg(n), frame, 0, 99, 0, ""});
            rows.append({QString("spinBox_Tires_Temp_%1").arg(n), frame, -55, 125, 0, ""});
        }
        QStringList names;
        for (const Row& r : rows)
        {
            names << r.name;
            // The whole line is compared, so one failure shows every field of the box against its
            // expected value.
            QCOMPARE(describeBox(r.name),
                     boxLine(r.name, "QSpinBox", r.parent, r.lo, r.hi, r.value, 0, 1, r.suffix));
        }
        names.sort();
        // The sorted names must equal every QSpinBox in the snapshot, so an extra box or a missing
        // one fails here.
        QCOMPARE(names, namesOfClass("QSpinBox"));
    }

    // Every double spin box: parent, range, default, decimals, step and suffix.
    void doubleSpinBoxes()
    {
        // decimals and step are compared along with the range and the value.
        struct Row
        {
            QString name;
            QString parent;
            double lo, hi, value;
            int decimals;
            double step;
            QString suffix;
        };
        // 23 rows here plus 30 tyre pressures give the 53 QDoubleSpinBox objects counted in
        // countsPerClass.
        QList<Row> rows = {
            {"doubleSpinBox_Lat", "groupBox_3", -90, 90, 37.33, 6, 0.0001, ""},
            // Longitudes take their whole range.
            {"doubleSpinBox_Lon", "groupBox_3", -180, 180, 55.45, 6, 0.0001, ""},
            {"doubleSpinBox_Alt", "groupBox_3", -1000, 10000, 1, 1, 1, " м"},
            {"doubleSpinBox_Speed", "groupBox_3", 0, 300, 0, 1, 1, "  км/ч"},
            {"doubleSpinBox_Run", "groupBox_3", -100, 65535, 1, 1, 1, " км"},
            {"doubleSpinBox_Way", "groupBox_3", -100, 65535, 1, 1, 1, " км"},
            {"doubleSpinBox_CAN_FuelConsumption", "frame_CAN_FuelConsumption", -1, 429496729, 0, 1, 1, "  л"},
            {"doubleSpinBox_CAN_FullRun", "frame_CAN_FullRun", -1, 429496729, 0, 1, 1, ""},
            {"doubleSpinBox_HDOP", "frame_DOP", 0.1, 25, 0.1, 1, 1, ""},
            {"doubleSpinBox_PDOP", "frame_DOP", 0.1, 25, 0.1, 1, 1, ""},
            {"doubleSpinBox_NaviLat", "frame_NaviLatLon", -90, 90, 37.33, 8, 1, ""},
            {"doubleSpinBox_NaviLon", "frame_NaviLatLon", -180, 180, 55.45, 8, 1, ""},
            {"doubleSpinBox_NaviAlt", "groupBox_NaviMore", -100, 10000, 0, 3, 1, " м"},
            {"doubleSpinBox_NaviSpeed", "groupBox_NaviMore", 0, 300, 0, 1, 1, ""},
            {"doubleSpinBoxl_AccelDelta", "frame_AccelDelta", 0, 655.34, 0, 2, 1, ""},
            {"doubleSpinBox_AccelLinearX", "frame_AccelLinear", -24, 24, 0, 3, 1, ""},
            {"doubleSpinBox_AccelLinearY", "frame_AccelLinear", -24, 24, 0, 3, 1, ""},
            {"doubleSpinBox_AccelLinearZ", "frame_AccelLinear", -24, 24, 0, 3, 1, ""},
            {"doubleSpinBox_AccelModule", "frame_AccelModule", -24, 24, 0, 3, 1, ""},
            {"doubleSpinBox_AccelAngularPlus", "frame_AccelAngular", -24, 24, 0, 3, 1, ""},
            {"doubleSpinBox_AccelAngularMinus", "frame_AccelAngular", -24, 24, 0, 3, 1, ""},
            {"doubleSpinBox_AccelAngularCorner", "frame_AccelAngular", -32.767, 32.767, 0, 3, 1, ""},
            {"doubleSpinBox_TahoOdometr", "groupBox_Taho", 0, 999999.9, 0, 1, 1, " км"},
        };
        // Tyre pressure goes out in tenths of a byte: 25.5 at most.
        for (int n = 1; n <= 30; ++n)
            rows.append({QString("doubleSpinBox_Tires_Pres_%1").arg(n), QString("frame_Tires_%1").arg(n), 0,
                         25.5, 0, 1, 1, ""});
        // The names are collected for the completeness check at the end.
        QStringList names;
        for (const Row& r : rows)
        {
            names << r.name;
            // The whole line is compared, as in spinBoxes.
            QCOMPARE(describeBox(r.name), boxLine(r.name, "QDoubleSpinBox", r.parent, r.lo, r.hi, r.value,
                                                  r.decimals, r.step, r.suffix));
        }
        names.sort();
        // Every QDoubleSpinBox must be one of these rows.
        QCOMPARE(names, namesOfClass("QDoubleSpinBox"));
    }

    // Every check box and radio button with its container; none starts checked but the two
    // by-volume buttons.
    void buttons()
    {
        // Each pair is a check box and the container it must sit in. These 33 plus the 100 from
        // the loops below make the 133 QCheckBox objects counted in countsPerClass.
        QList<QPair<QString, QString>> rows = {
            {"checkBox_State_Test", "groupBox_State"},
            {"checkBox_State_Alarm", "groupBox_State"},
            {"checkBox_Module1_GSM", "groupBox_Module1"},
            {"checkBox_Module1_USB", "groupBox_Module1"},
            {"checkBox_Module1_Synchro", "groupBox_Module1"},
            {"checkBox_Module1_Reg", "groupBox_Module1"},
            {"checkBox_Module1_Engine", "groupBox_Module1"},
            {"checkBox_GSM", "groupBox"},
            {"checkBox_StateNGauge_On", "groupBox_StateNGauge"},
            {"checkBox_StateNGauge_Valid", "groupBox_StateNGauge"},
            {"checkBox_AccelDelta", "frame_AccelDelta"},
            {"checkBox_AccelLinearX", "frame_AccelLinear"},
            {"checkBox_AccelLinearY", "frame_AccelLinear"},
            {"checkBox_AccelLinearZ", "frame_AccelLinear"},
            {"checkBox_AccelModule", "frame_AccelModule"},
            {"checkBox_AccelAngularPlus", "frame_AccelAngular"},
            {"checkBox_AccelAngularMinus", "frame_AccelAngular"},
            {"checkBox_TahoFlagIgnition", "frame_TahoFlags"},
            {"checkBox_TahoFlagMinus", "frame_TahoFlags"},
            {"checkBox_TahoFlagMode1", "frame_TahoFlags"},
            {"checkBox_TahoFlagMode2", "frame_TahoFlags"},
            {"checkBox_TahoFlagIllumination", "frame_TahoFlags"},
            {"checkBox_DispLastIndex", "frame_DispLastIndex"},
            {"checkBox_AinfStatePower", "frame_AinfState"},
            {"checkBox_AinfStateInGeozone", "frame_AinfState"},
            {"checkBox_AinfStateInRoute", "frame_AinfState"},
            {"checkBox_AinfStateErrorRoute", "frame_AinfState"},
            {"checkBox_AinfStateErrorSD", "frame_AinfState"},
            {"checkBox_CameraStateUse", "groupBox_Camera"},
            {"checkBox_CameraStateAutoShoot", "groupBox_Camera"},
            {"checkBox_CameraStateErrorSD", "groupBox_Camera"},
            {"checkBox_TM", "groupBox_Dynamic"},
            {"checkBox_CardDriver", "groupBox_Dynamic"},
        };
        // The bit boxes of the sensors page sit alone in frames numbered column by column.
        const QList<int> frames = {2,  3,  5,  7,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 19, 20,
                                   22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38};
        // Eight boxes per group: i / 8 picks the group, and i % 8 + 1 is the box number.
        const QStringList groups = {"StateIn1", "StateIn2", "StateOut1", "StateOut2"};
        // Example: i = 9 gives "checkBox_StateIn2_2" in frames[9], which is "frame_14".
        for (int i = 0; i < 32; ++i)
            rows.append({QString("checkBox_%1_%2").arg(groups[i / 8]).arg(i % 8 + 1),
                         QString("frame_%1").arg(frames[i])});
        for (int n = 1; n <= 8; ++n)
            rows.append({QString("checkBox_Temp_%1").arg(n), QString("frame_Temp_%1").arg(n)});
        for (const char* key :
             {"FuelConsumption", "FullRun", "Speed", "AxleLoad_1", "AxleLoad_2", "AxleLoad_3", "AxleLoad_4",
              "AxleLoad_5", "TimeTO", "EngineLoad", "PedalStop", "PedalAccel", "EngineTurns", "Temp"})
            rows.append({QString("checkBox_CAN_%1").arg(key), QString("frame_CAN_%1").arg(key)});
        // The tyre sensor boxes sit in four ranged frames: n = 7 falls in "frame_Tires_7_14", and
        // n = 15 in "frame_Tires_15_30".
        for (int n = 1; n <= 30; ++n)
            rows.append({QString("checkBox_TiresSensor_Num_%1").arg(n), n <= 2    ? "frame_Tires_1_2"
                                                                        : n <= 6  ? "frame_Tires_3_6"
                                                                        : n <= 14 ? "frame_Tires_7_14"
                                                                                  : "frame_Tires_15_30"});
        // Each passenger box sits in the frame of its odd/even pair, as the spin boxes do.
        for (int n = 1; n <= 16; ++n)
        {
            const int odd = n % 2 ? n : n - 1;
            rows.append({QString("checkBox_Passager_%1").arg(n),
                         QString("frame_Passager_%1_%2").arg(odd).arg(odd + 1)});
        }
        QStringList names;
        for (const auto& r : rows)
        {
            names << r.first;
            // The name is part of both sides, so a failure shows which box is wrong.
            QCOMPARE(r.first + ": " + prop(r.first, "_class").toString(), r.first + ": QCheckBox");
            QCOMPARE(r.first + ": " + prop(r.first, "_parent").toString(), r.first + ": " + r.second);
            // No check box starts checked.
            QVERIFY2(!prop(r.first, "checked").toBool(), qPrintable(r.first));
        }
        names.sort();
        QCOMPARE(names, namesOfClass("QCheckBox"));

        // Exactly four radio buttons, in two pairs.
        QCOMPARE(namesOfClass("QRadioButton"),
                 (QStringList{"radioButton_CAN_FuelLevel_Level", "radioButton_CAN_FuelLevel_Proc",
                              "radioButton_CAN_LevelFiltr_Level", "radioButton_CAN_LevelFiltr_Proc"}));
        // Each pair shares one group box, with the level option checked and the percent option
        // not.
        for (const char* key : {"FuelLevel", "LevelFiltr"})
        {
            const QString group = QString("groupBox_CAN_%1").arg(key);
            QCOMPARE(prop(QString("radioButton_CAN_%1_Level").arg(key), "_parent").toString(), group);
            QCOMPARE(prop(QString("radioButton_CAN_%1_Proc").arg(key), "_parent").toString(), group);
            QVERIFY(prop(QString("radioButton_CAN_%1_Level").arg(key), "checked").toBool());
            QVERIFY(!prop(QString("radioButton_CAN_%1_Proc").arg(key), "checked").toBool());
        }
    }

    // Every list with its container, its designer items and its starting index, followed by the
    // two line edits.
    void comboAndLineEdits()
    {
        // comboBox_Code has no designer items; the other lists carry their Russian items as
        // designed.
        const QMap<QString, QPair<QString, QStringList>> combos = {
            {"comboBox_Code", {"groupBox_2", {}}},
            {"comboBox_Module1_GSM", {"frame_40", {"Домашняя", "Роуминг"}}},
            {"comboBox_NaviState", {"frame_NaviState", {"float point", "fixed point"}}},
            {"comboBox_NaviValid", {"frame_NaviState", {"нет", "да"}}},
            {"comboBox_TahoMode",
             {"groupBox_Taho", {"Отключен", "Водитель", "Мастер", "Контролер", "Предприятие", "Экипаж"}}},
            {"comboBox_TahoState_Driver_1",
             {"frame_TahoState", {"Отдых", "Готовность", "Работа", "Управление ТС"}}},
            {"comboBox_TahoState_Driver_2",
             {"frame_TahoState", {"Отдых", "Готовность", "Работа", "Управление ТС"}}},
            {"comboBox_TahoState_Card_1",
             {"frame_TahoState", {"Нет карты", "Не авторизована", "Авторизована", "Не удалось извлечь"}}},
            {"comboBox_TahoState_Card_2",
             {"frame_TahoState", {"Нет карты", "Не авторизована", "Авторизована", "Не удалось извлечь"}}},
            {"comboBox_DispCur",
             {"groupBox_8",
              {"Неизвестно", "На вызове", "В рейсе", "Свободен", "Ожидание", "Возвращение", "Резерв",
               "В работе", "Перерыв", "Готовность", "Обед", "Отдых", "Ремонт", "Загрузка", "Разгрузка",
               "Поломка", "ДТП"}}},
            {"comboBox_CameraStateMode", {"groupBox_Camera", {"Штатный", "Нет места на карте"}}},
        };
        // The keys of a QMap come out sorted, so they compare directly with the sorted names from
        // namesOfClass.
        QCOMPARE(namesOfClass("QComboBox"), QStringList(combos.keys()));
        for (auto it = combos.cbegin(); it != combos.cend(); ++it)
        {
            QCOMPARE(it.key() + ": " + prop(it.key(), "_parent").toString(), it.key() + ": " + it->first);
            QCOMPARE(prop(it.key(), "_items").toStringList(), it->second);
            // An empty list starts at index -1; a filled one starts at 0.
            QCOMPARE(prop(it.key(), "currentIndex").toInt(), it->second.isEmpty() ? -1 : 0);
        }

        QCOMPARE(namesOfClass("QLineEdit"), (QStringList{"lineEdit_CardDriver", "lineEdit_TM"}));
        for (const char* name : {"lineEdit_TM", "lineEdit_CardDriver"})
        {
            QCOMPARE(prop(name, "_parent").toString(), QString("groupBox_Dynamic"));
            // A maximum length of 16 is what behaviour() relies on when it checks that long input
            // is cut.
            QCOMPARE(prop(name, "maxLength").toInt(), 16);
            // The minimum and maximum widths are both 170, which fixes the width of each edit.
            QCOMPARE(prop(name, "minimumSize").toSize().width(), 170);
            QCOMPARE(prop(name, "maximumSize").toSize().width(), 170);
            QVERIFY(prop(name, "text").toString().isEmpty());
            QVERIFY(!prop(name, "readOnly").toBool());
            QVERIFY(prop(name, "inputMask").toString().isEmpty());
        }
        // The extra packet group fills its own background.
        QVERIFY(prop("groupBox_Dynamic", "autoFillBackground").toBool());
    }

    // A sample of widgets from every page, each with its container and its cell.
    void cells_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("cell");
        // The cell is given as {row, column, rows, columns} and formatted the way cellOf does.
        auto row = [](const char* name, const char* container, QList<int> cell)
        {
            QTest::addRow("%s", name)
                << QString(name) << QString(container)
                << QStringLiteral("%1,%2,%3,%4").arg(cell[0]).arg(cell[1]).arg(cell[2]).arg(cell[3]);
        };
        // tab_Main
        row("label_Time", "groupBox_2", {1, 1, 1, 3});
        row("label_7", "groupBox_2", {0, 2, 1, 1});
        row("groupBox_Module1", "groupBox", {2, 0, 1, 2});
        row("frame_40", "groupBox_Module1", {1, 1, 1, 1});
        row("spinBox_Module1_SIM", "frame_39", {0, 1, 1, 1});
        row("checkBox_GSM", "groupBox", {4, 0, 1, 1});
        row("groupBox_StateNGauge", "groupBox_3", {0, 0, 1, 2});
        row("doubleSpinBox_Speed", "groupBox_3", {5, 1, 1, 1});
        // tab_Sensors
        row("scrollArea_2", "tab_Sensors", {1, 0, 1, 1});
        row("label_26", "groupBox_4", {9, 0, 1, 1});
        row("groupBox_9", "frame_41", {1, 0, 1, 1});
        row("groupBox_StateOut2", "groupBox_5", {3, 1, 1, 1});
        row("label_41", "groupBox_StateIn2", {0, 4, 1, 1});
        row("frame_11", "groupBox_StateIn1", {1, 7, 1, 1});
        row("checkBox_StateOut1_3", "frame_24", {0, 0, 1, 1});
        // tab_RS
        row("groupBox_11", "frame_42", {1, 0, 1, 1});
        row("frame_RS485_16", "groupBox_11", {15, 0, 1, 1});
        row("label_RS485_9", "frame_RS485_9", {0, 2, 1, 1});
        row("spinBox_TempRS485_3", "frame_RS485_3", {0, 4, 1, 1});
        row("frame_Temp_1", "groupBox_12", {1, 0, 1, 1});
        // tab_CAN
        row("groupBox_CAN_LevelFiltr", "groupBox_13", {0, 3, 1, 2});
        // frame_44 spans two rows of its group box.
        row("frame_44", "groupBox_CAN_LevelFiltr", {1, 1, 2, 1});
        row("radioButton_CAN_FuelLevel_Proc", "groupBox_CAN_FuelLevel", {2, 0, 1, 1});
        // The axle frames span two columns of the CAN group.
        row("frame_CAN_AxleLoad_3", "groupBox_13", {10, 0, 1, 2});
        row("frame_CAN_PedalAccel", "groupBox_13", {5, 3, 1, 2});
        row("label_77", "groupBox_13", {3, 2, 1, 1});
        row("spinBox_CAN_EngineTime", "groupBox_13", {10, 4, 1, 1});
        row("doubleSpinBox_CAN_FullRun", "frame_CAN_FullRun", {0, 1, 1, 1});
        // tab_ExtNavi
        row("groupBox_LBS", "scrollAreaWidgetContents_3", {1, 2, 1, 1});
        row("groupBox_ExParam", "groupBox_ExNavi", {1, 0, 1, 1});
        row("frame_NaviLatLon", "groupBox_NaviMore", {4, 0, 1, 2});
        row("doubleSpinBox_NaviLon", "frame_NaviLatLon", {1, 1, 1, 1});
        row("frame_30", "groupBox_ExParam", {0, 1, 1, 1});
        row("spinBox_NaviInfo_Sat_8", "frame_30", {7, 1, 1, 1});
        row("label_LBS_Time_Value", "frame_21", {0, 1, 1, 1});
        row("spinBox_LBS_MNC_2", "groupBox_LBS_Station2", {5, 1, 1, 1});
        row("label_LBS_Level1_Text", "groupBox_LBS_Station1", {6, 0, 1, 1});
        // tab_Accel
        row("groupBox_23", "scrollAreaWidgetContents_9", {1, 1, 1, 1});
        row("label_AccelAngularCorner", "frame_AccelAngular", {2, 0, 1, 1});
        row("doubleSpinBox_AccelAngularMinus", "frame_AccelAngular", {1, 2, 1, 1});
        row("doubleSpinBox_AccelLinearZ", "frame_AccelLinear", {2, 1, 1, 1});
        // tab_Tires
        row("label_Tires_Temp_Title", "frame_46", {0, 3, 1, 1});
        row("checkBox_TiresSensor_Num_9", "frame_Tires_7_14", {2, 0, 1, 1});
        row("frame_Tires_30", "frame_Tires_15_30", {15, 1, 1, 1});
        row("spinBoxTires_Num_4", "frame_Tires_4", {0, 1, 1, 1});
        row("doubleSpinBox_Tires_Pres_15", "frame_Tires_15", {0, 3, 1, 1});
        row("spinBox_Tires_Temp_16", "frame_Tires_16", {0, 3, 1, 1});
        // tab_Passager
        row("spinBox_Passager_2", "frame_Passager_1_2", {1, 2, 1, 1});
        row("spinBox_Passager_11", "frame_Passager_11_12", {0, 1, 1, 1});
        row("checkBox_Passager_14", "frame_Passager_13_14", {1, 0, 1, 1});
        // tab_More
        row("frame_49", "frame_47", {0, 1, 1, 1});
        row("groupBox_Camera", "frame_49", {2, 0, 1, 1});
        row("frame_TahoFlags", "groupBox_Taho", {5, 0, 1, 2});
        row("label_TahoTime_Value", "groupBox_Taho", {13, 1, 1, 1});
        row("comboBox_TahoState_Card_2", "frame_TahoState", {3, 1, 1, 1});
        row("frame_DispLastIndex", "groupBox_8", {2, 0, 1, 2});
        row("checkBox_AinfStateErrorSD", "frame_AinfState", {4, 0, 1, 1});
        row("spinBox_AinfRouteID", "groupBox_14", {8, 1, 1, 1});
        row("checkBox_CameraStateAutoShoot", "groupBox_Camera", {1, 0, 1, 2});
        // tab_ExtPacket
        row("groupBox_Dynamic", "tab_ExtPacket", {1, 1, 1, 1});
        row("lineEdit_CardDriver", "groupBox_Dynamic", {1, 1, 1, 1});
    }
    // A widget that is not in a grid has no "_cell", so it fails here with an empty string.
    void cells()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QVERIFY2(has(name), qPrintable(name));
        QCOMPARE(prop(name, "_parent").toString(), container);
        QTEST(prop(name, "_cell").toString(), "cell");
    }

    // A sample of designer texts from every page; empty and trailing-space texts are expected as
    // they are.
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The expected texts are UTF-8, so they are read with fromUtf8.
        auto row = [](const char* name, const char* text)
        { QTest::addRow("%s", name) << QString(name) << QString::fromUtf8(text); };
        // tab_Main
        row("label_NumPage", "№ записи");
        row("label_63", "Сотовоя сеть");
        row("label_9", "Время валидных кооррдинат");
        // Some labels start with an empty text; designerTexts lists them all.
        row("label_7", "");
        row("groupBox_StateNGauge", "Состояние навигационного датчика");
        // tab_Sensors
        row("label_23", "на аналоговом входе 5 (Ain5)");
        row("label_44", "In16");
        row("label_47", "\u041e1");
        row("label_62", "\u041e8");
        row("checkBox_StateIn2_5", "");
        row("groupBox_StateOut1", "");
        row("groupBox_9", "");
        row("label_64", "Показания счетчика импульсов 2");
        // tab_RS
        row("label_68", "Уровень топлива ");
        row("label_LevelRS485_16", "Уровень топлива 16");
        row("label_RS485_16", "");
        row("label_TempRS485_10", "Температура 10");
        row("checkBox_Temp_1", "Температура 1 ");
        row("checkBox_Temp_2", "Температура 2");
        // tab_CAN
        row("groupBox_CAN_LevelFiltr", "Уровень жидкости в диз. фильтре");
        row("radioButton_CAN_LevelFiltr_Proc", "в процентах");
        row("checkBox_CAN_Speed", "Скорость ");
        row("checkBox_CAN_Temp", "Температура ОЖ");
        row("label_77", "");
        // tab_ExtNavi
        row("groupBox_LBS_Station", "Текущая базовая станция ");
        row("groupBox_ExParam", "Кол-во спутников:");
        row("label_NaviInfo_Text_5", "Beidou:");
        row("label_LBS_Time_Text", "Время последних данных полученных от LBS:");
        row("label_LBS_MCC_Text", "Код страны (MCC)");
        row("label_LBS_MCC2_Text", "Код страны (MCC)");
        row("label_LBS_MNC1_Text", "Код сотовой сети (MNC)");
        row("label_LBS_MNC2_Text", "Код сотовой сети (MNC)");
        row("label_LBS_Lac1_Text", "Код локальной зоны (LAC)");
        // tab_Accel
        row("checkBox_AccelDelta", "Приращение к времени ");
        row("label_AccelAngularCorner", "Максимальное значение углового ускорения");
        // tab_Tires
        row("label_TiresSensor_Num_Title", "№ датчика");
        row("checkBox_TiresSensor_Num_30", "Датчик 30");
        // tab_Passager
        row("groupBox_7", "Счетчики пассажиропотока");
        row("checkBox_Passager_16", "Счетчик 16");
        // tab_More
        row("label_TahoState_Text_Driver_2", "Активность  водителя 2:");
        row("label_TahoTime_Value", "текщее");
        row("checkBox_TahoFlagMode1", "Режим «Паром / Поезд»");
        row("checkBox_CameraStateErrorSD", "Ошибка при работе с SD-картой");
        // tab_ExtPacket
        row("groupBox_Dynamic", "Содержимое динамической части");
        row("checkBox_TM", "Ключ ТМ");
    }
    // Group boxes are checked by title; every other widget is checked by text.
    void texts()
    {
        QFETCH(QString, name);
        QVERIFY2(has(name), qPrintable(name));
        const QVariant title = prop(name, "title");
        // A widget without a "title" property gives an invalid QVariant, so its "text" is used
        // instead.
        QTEST((title.isValid() ? title : prop(name, "text")).toString(), "text");
    }

    // Checks fonts, alignment and size limits on chosen widgets, every frame's shape, every group
    // box, and the grids whose margins or spacing differ.
    void otherProperties()
    {
        // Only these labels are bold.
        const QStringList bold = {"label_Time",
                                  "label_LastTime",
                                  "label_LBS_Time_Value",
                                  "label_TahoTime_Value",
                                  "label_Tires_Num_Title",
                                  "label_Tires_Press_Title",
                                  "label_Tires_Temp_Title",
                                  "label_TiresSensor_Num_Title"};
        for (const QString& name : namesOfClass("QLabel"))
        {
            const QFont font = prop(name, "font").value<QFont>();
            // Putting the name on both sides reports both directions: a bold label missing from
            // the list, and a listed label that is not bold.
            QCOMPARE(name + (font.bold() ? " bold" : ""), name + (bold.contains(name) ? " bold" : ""));
            if (font.bold())
                QCOMPARE(font.weight(), 75);
        }
        QCOMPARE(prop("label_LBS_Time_Value", "alignment").toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(prop("label_NaviInfo_Text_3", "alignment").toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(prop("label_TahoTime_Value", "alignment").toInt(), int(Qt::AlignCenter));
        QCOMPARE(prop("label_35", "alignment").toInt(), int(Qt::AlignCenter));
        QCOMPARE(prop("label_35", "minimumSize").toSize(), QSize(25, 0));

        // The bit boxes of the sensors page are fixed at 16x16.
        QCOMPARE(prop("checkBox_StateIn1_1", "minimumSize").toSize(), QSize(16, 16));
        QCOMPARE(prop("checkBox_StateIn1_1", "maximumSize").toSize(), QSize(16, 16));
        QCOMPARE(prop("label_NumPage", "maximumSize").toSize().width(), 60);
        QCOMPARE(prop("spinBox_NumPage", "maximumSize").toSize().width(), 55);
        QCOMPARE(prop("label_Code", "maximumSize").toSize().width(), 70);
        QCOMPARE(prop("frame_42", "minimumSize").toSize(), QSize(200, 0));
        QCOMPARE(prop("label_LevelRS485_3", "minimumSize").toSize(), QSize(120, 0));
        QCOMPARE(prop("label_TempRS485_3", "minimumSize").toSize(), QSize(95, 0));
        QCOMPARE(prop("spinBox_CAN_Temp", "maximumSize").toSize().width(), 75);
        QCOMPARE(prop("spinBox_LBS_LAC_1", "maximumSize").toSize().width(), 95);
        QCOMPARE(prop("label_LBS_Lac_Text", "minimumSize").toSize(), QSize(160, 0));
        QCOMPARE(prop("checkBox_AccelAngularPlus", "minimumSize").toSize(), QSize(260, 0));
        QCOMPARE(prop("checkBox_TiresSensor_Num_2", "minimumSize").toSize(), QSize(0, 0));
        QCOMPARE(prop("checkBox_TiresSensor_Num_2", "maximumSize").toSize().width(), 80);
        QCOMPARE(prop("checkBox_TiresSensor_Num_3", "minimumSize").toSize(), QSize(80, 0));
        QCOMPARE(prop("label_Tires_Press_Title", "minimumSize").toSize().width(), 100);
        QCOMPARE(prop("label_Tires_Press_Title", "maximumSize").toSize().width(), 100);
        QCOMPARE(prop("checkBox_Passager_7", "minimumSize").toSize().width(), 90);
        QCOMPARE(prop("checkBox_Passager_7", "maximumSize").toSize().width(), 90);
        QCOMPARE(prop("spinBox_Passager_7", "minimumSize").toSize(), QSize(60, 0));
        QCOMPARE(prop("label_TahoMode_Text", "maximumSize").toSize().width(), 150);
        QCOMPARE(prop("comboBox_DispCur", "minimumSize").toSize(), QSize(100, 0));

        // Every QFrame must have NoFrame and Raised. The name is part of each comparison so that a
        // failure points to the frame.
        for (const QString& name : namesOfClass("QFrame"))
        {
            QCOMPARE(name + " " + QString::number(prop(name, "frameShape").toInt()),
                     name + " " + QString::number(QFrame::NoFrame));
            QCOMPARE(name + " " + QString::number(prop(name, "frameShadow").toInt()),
                     name + " " + QString::number(QFrame::Raised));
        }
        // No group box can be switched on or off.
        for (const QString& name : namesOfClass("QGroupBox"))
            QVERIFY2(!prop(name, "checkable").toBool(), qPrintable(name));

        // Grids: margins and spacing where they are not the plain ones.
        QCOMPARE(prop("gridLayout_2", "_hspacing").toInt(), 20);
        QCOMPARE(prop("gridLayout_2", "_vspacing").toInt(), 6);
        QCOMPARE(prop("gridLayout_3", "_hspacing").toInt(), 6);
        QCOMPARE(marginsOf("gridLayout_8"), QMargins(0, 0, 0, 0));
        QCOMPARE(marginsOf("gridLayout_109"), QMargins(0, 0, 0, 0));
        QCOMPARE(marginsOf("gridLayout_110"), QMargins(9, 9, 9, 9));
        QCOMPARE(marginsOf("gridLayout_180"), QMargins(9, 9, 9, 9));
        QCOMPARE(marginsOf("gridLayout_106").top(), 5);
        QCOMPARE(marginsOf("gridLayout_94").bottom(), 9);
        QCOMPARE(marginsOf("gridLayout_95").left(), 0);
        QCOMPARE(marginsOf("gridLayout_95").right(), 0);
        QCOMPARE(marginsOf("gridLayout_67").left(), 9);
        QCOMPARE(marginsOf("gridLayout_189"), QMargins(11, 11, 11, 11));
        QVERIFY(prop("tab_ExtPacket", "autoFillBackground").toBool());
        // These grids belong to the last frame of each series, which shows that each numbered
        // frame has its own grid.
        QCOMPARE(prop("gridLayout_138", "_parent").toString(), QString("frame_Tires_15"));
        QCOMPARE(prop("gridLayout_153", "_parent").toString(), QString("frame_Tires_30"));
        QCOMPARE(prop("gridLayout_79", "_parent").toString(), QString("frame_Temp_8"));
        QCOMPARE(prop("gridLayout_96", "_parent").toString(), QString("frame_RS485_2"));
        QCOMPARE(prop("gridLayout_163", "_parent").toString(), QString("frame_Passager_15_16"));
    }

    // Containers list their children in the order setupUi created them.
    void creationOrder_data()
    {
        // Each container's widget children must be in exactly this order.
        QTest::addColumn<QString>("container");
        QTest::addColumn<QStringList>("children");
        auto row = [](const char* container, const QStringList& children)
        { QTest::addRow("%s", container) << QString(container) << children; };
        row("scrollAreaWidgetContents", {"groupBox", "groupBox_2", "groupBox_3"});
        // Labels come first in groupBox_3, then the value boxes, with groupBox_StateNGauge among
        // them.
        row("groupBox_3", {"label_9",
                           "label_LastTime",
                           "label_10",
                           "label_11",
                           "label_12",
                           "label_13",
                           "label_14",
                           "label_15",
                           "label_16",
                           "label_17",
                           "label_18",
                           "doubleSpinBox_Lat",
                           "doubleSpinBox_Lon",
                           "doubleSpinBox_Alt",
                           "groupBox_StateNGauge",
                           "spinBox_Course",
                           "doubleSpinBox_Run",
                           "doubleSpinBox_Way",
                           "spinBox_AllSeconds",
                           "spinBox_SecondsLast",
                           "doubleSpinBox_Speed"});
        row("groupBox_13",
            {"groupBox_CAN_FuelLevel", "groupBox_CAN_LevelFiltr", "label_77", "frame_CAN_AxleLoad_2",
             "frame_CAN_AxleLoad_3", "frame_CAN_AxleLoad_4", "frame_CAN_AxleLoad_5", "frame_CAN_AxleLoad_1",
             "frame_CAN_FuelConsumption", "frame_CAN_FullRun", "frame_CAN_Speed", "label_CAN_EngineTime",
             "spinBox_CAN_EngineTime", "frame_CAN_TimeTO", "frame_CAN_EngineLoad", "frame_CAN_PedalStop",
             "frame_CAN_PedalAccel", "frame_CAN_EngineTurns", "frame_CAN_Temp"});
        row("groupBox_CAN_FuelLevel",
            {"radioButton_CAN_FuelLevel_Level", "radioButton_CAN_FuelLevel_Proc", "frame_43"});
        row("frame_NaviLatLon", {"label_NaviLongitude_Text", "doubleSpinBox_NaviLon", "doubleSpinBox_NaviLat",
                                 "label_NaviLatitude_Text"});
        row("groupBox_NaviMore", {"frame_DOP", "frame_NaviState", "label_NaviAltitude_Text",
                                  "label_NaviCourse_Text", "label_NaviSpeed_Text", "spinBox_NaviCourse",
                                  "doubleSpinBox_NaviAlt", "doubleSpinBox_NaviSpeed", "frame_NaviLatLon"});
        row("groupBox_LBS_Station",
            {"label_LBS_CellID_Text", "label_LBS_Lac_Text", "label_LBS_MCC_Text", "label_LBS_MNC_Text",
             "label_LBS_Level_Text", "spinBox_LBS_CellID", "spinBox_LBS_LAC", "spinBox_LBS_MCC",
             "spinBox_LBS_MNC", "spinBox_LBS_Level"});
        // In station 2, MNC is created before MCC, the reverse of station 0.
        row("groupBox_LBS_Station2",
            {"label_LBS_CellID2_Text", "label_LBS_Lac2_Text", "label_LBS_MCC2_Text", "label_LBS_MNC2_Text",
             "label_LBS_Level2_Text", "spinBox_LBS_CellID_2", "spinBox_LBS_LAC_2", "spinBox_LBS_MNC_2",
             "spinBox_LBS_MCC_2", "spinBox_LBS_Level_2"});
        row("frame_AccelAngular", {"checkBox_AccelAngularPlus", "checkBox_AccelAngularMinus",
                                   "doubleSpinBox_AccelAngularPlus", "doubleSpinBox_AccelAngularMinus",
                                   "doubleSpinBox_AccelAngularCorner", "label_AccelAngularCorner"});
        row("groupBox_23",
            {"frame_AccelLinear", "frame_AccelAngular", "frame_AccelDelta", "frame_AccelModule"});
        row("frame_Tires_3_6",
            {"frame_Tires_3", "frame_Tires_4", "frame_Tires_5", "frame_Tires_6", "checkBox_TiresSensor_Num_3",
             "checkBox_TiresSensor_Num_4", "checkBox_TiresSensor_Num_5", "checkBox_TiresSensor_Num_6"});
        row("frame_Tires_15",
            {"spinBoxTires_Num_15", "doubleSpinBox_Tires_Pres_15", "spinBox_Tires_Temp_15"});
        row("frame_Passager_1_2",
            {"spinBox_Passager_1", "spinBox_Passager_2", "checkBox_Passager_1", "checkBox_Passager_2"});
        row("groupBox_Taho",
            {"label_TahoSpeed_Text", "label_TahoOdometr_Text", "label_TahoTime_Text", "label_TahoTime_Value",
             "label_TahoMode_Text", "frame_TahoState", "frame_TahoFlags", "comboBox_TahoMode",
             "spinBox_TahoSpeed", "doubleSpinBox_TahoOdometr"});
        row("frame_TahoState",
            {"label_TahoState_Text_Card_2", "label_TahoState_Text_Driver_2", "label_TahoState_Text_Card_1",
             "label_TahoState_Text_Driver_1", "comboBox_TahoState_Driver_1", "comboBox_TahoState_Driver_2",
             "comboBox_TahoState_Card_1", "comboBox_TahoState_Card_2"});
        row("groupBox_14",
            {"label_AinfStopID_Text", "label_AinfGeozoneID_Text", "label_AinfRouteID_Text",
             "spinBox_AinfGeozoneID", "spinBox_AinfStopID", "spinBox_AinfRouteID", "frame_AinfState"});
        row("frame_AinfState",
            {"checkBox_AinfStateErrorSD", "checkBox_AinfStateErrorRoute", "checkBox_AinfStateInRoute",
             "checkBox_AinfStateInGeozone", "checkBox_AinfStatePower"});
        row("groupBox_Camera",
            {"checkBox_CameraStateErrorSD", "checkBox_CameraStateAutoShoot", "checkBox_CameraStateUse",
             "label_CameraStateMode_Text", "comboBox_CameraStateMode"});
        row("groupBox_Dynamic", {"checkBox_TM", "lineEdit_TM", "checkBox_CardDriver", "lineEdit_CardDriver"});
    }
    // The order is that of children(), taken at the time of the snapshot.
    void creationOrder()
    {
        QFETCH(QString, container);
        QTEST(prop(container, "_children").toStringList(), "children");
    }

    // The tyre slots of the last group: values first, then the check boxes, 16 before 15.
    void tyreFocusOrder()
    {
        // The frames 15 to 30 come first, then box 16 before box 15, then boxes 17 to 30.
        QStringList want;
        for (int n = 15; n <= 30; ++n)
            want << QString("frame_Tires_%1").arg(n);
        want << "checkBox_TiresSensor_Num_16"
             << "checkBox_TiresSensor_Num_15" << seq("checkBox_TiresSensor_Num_%1", 17, 30);
        QCOMPARE(prop("frame_Tires_15_30", "_children").toStringList(), want);
    }

    // The designer-text pass: its texts in order for the main page, and its size: 435 settings, of
    // which 56 empty texts are set without a lookup.
    void designerTexts()
    {
        // Every lookup must be a plain one, with no disambiguation or plural count.
        QVERIFY2(m_pass.m_oddLookups.isEmpty(), qPrintable(m_pass.m_oddLookups.join(", ")));
        // 435 text settings minus the 56 that set an empty text without a lookup leaves 379
        // recorded lookups.
        QCOMPARE(m_pass.m_texts.size(), 435 - 56);
        // The first lookup is the window title.
        QCOMPARE(m_pass.m_texts.first(), QString("QOR_FormTmiTaru2"));
        const QStringList mainPage = {"Основное",
                                      "Статус функц. модулей 2",
                                      "Статус устройства",
                                      "Тестовый режим",
                                      "Тревожное оповещение",
                                      "Статус функц. модулей 1",
                                      "GSM включен",
                                      "USB включен",
                                      "Часы синхронизированы",
                                      "Сотовоя сеть",
                                      "Домашняя",
                                      "Роуминг",
                                      "Регистрация в сотовой сети",
                                      "SIM-карта",
                                      "Двигатель запущен",
                                      "Моточасы",
                                      "Уровень GSM",
                                      "Событие",
                                      "№ записи",
                                      "Код события",
                                      "Время события",
                                      "текущее",
                                      "Навигация",
                                      "Время валидных кооррдинат",
                                      "текущее",
                                      "Широта",
                                      "Долгота",
                                      "Высота",
                                      "Скорость",
                                      "Курс",
                                      "Пробег",
                                      "Последний отрезок пути",
                                      "Время последнего отрезка",
                                      "Валидное время",
                                      " м",
                                      "Состояние навигационного датчика",
                                      "Количество спутников",
                                      "навигационный приемник",
                                      "валидная навигация",
                                      " км",
                                      " км",
                                      "  км/ч",
                                      "Основное"};
        // mid(1, ...) skips the window title. The list ends with the first page's own title, which
        // is set after its contents.
        QCOMPARE(m_pass.m_texts.mid(1, mainPage.size()), mainPage);
        // The page titles close their pages.
        int nTitles = 0;
        // Each of the other eight page titles must have been looked up before the last one.
        for (const char* title : {"Датчики", "Цифровые датчики", "CAN", "Доп. навигация", "Стиль вождения",
                                  "Датчики давления в шинах", "Счетчики пассажиропотока", "Дополнительно"})
            nTitles += m_pass.m_texts.contains(QString::fromUtf8(title)) ? 1 : 0;
        QCOMPARE(nTitles, 8);
        // The texts the pass leaves empty: 50 labels and bit boxes (the 6 empty suffixes and the
        // prefix leave no trace).
        QStringList empty;
        // Collects each label and check box whose designer text is empty.
        for (auto it = m_pass.m_objects.cbegin(); it != m_pass.m_objects.cend(); ++it)
        {
            const QString cls = it.value().value("_class").toString();
            if ((cls == "QLabel" || cls == "QCheckBox") && it.value().value("text").toString().isEmpty())
                empty << it.key();
        }
        empty.sort();
        // 2 labels plus 16 RS-485 labels plus 32 bit boxes make the 50 that the comment above
        // counts.
        QStringList want = QStringList{"label_7", "label_77"} + seq("label_RS485_%1", 1, 16);
        for (const char* group : {"StateIn1", "StateIn2", "StateOut1", "StateOut2"})
            want += seq(QString("checkBox_%1_%2").arg(group).arg("%1"), 1, 8);
        want.sort();
        QCOMPARE(empty, want);
    }

    // Live widgets: the radio pairs are exclusive per group, a line edit cuts long text, and the
    // tyre page scrolls at the designed size.
    void behaviour()
    {
        // The live editor from initTestCase, not the snapshot.
        auto* level = m_editor->findChild<QRadioButton*>("radioButton_CAN_FuelLevel_Level");
        auto* percent = m_editor->findChild<QRadioButton*>("radioButton_CAN_FuelLevel_Proc");
        auto* filter = m_editor->findChild<QRadioButton*>("radioButton_CAN_LevelFiltr_Level");
        QVERIFY(level && percent && filter);
        // The filter button's state is kept, to show that it does not depend on the fuel level
        // pair.
        const bool wasFilter = filter->isChecked();
        // Checking percent unchecks level, which shares its group box, while the filter pair in
        // the other group box stays as it was.
        percent->setChecked(true);
        QVERIFY(!level->isChecked());
        QCOMPARE(filter->isChecked(), wasFilter);

        auto* key = m_editor->findChild<QLineEdit*>("lineEdit_TM");
        QVERIFY(key);
        // 20 characters go in, and maxLength cuts them to 16.
        key->setText(QStringLiteral("12345678901234567890"));
        QCOMPARE(key->text().size(), 16);

        // A fresh editor is built in its own window, because m_editor is never shown. The window's
        // layout parents the editor, so both go at the end of the slot.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* editor = new QOR_FormTmiTaru2;
        layout->addWidget(editor);
        // The window is resized to the designed size; with zero margins the editor gets all of it.
        window.resize(998, 688);
        auto* tabs = editor->findChild<QTabWidget*>("tabWidget");
        // The tyre page is made current before the window is shown, so that its scroll area is
        // laid out when it appears.
        tabs->setCurrentWidget(editor->findChild<QWidget*>("tab_Tires"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A scroll bar maximum above zero means the tyre content is taller than its viewport at
        // this size.
        QVERIFY(editor->findChild<QScrollArea*>("scrollArea_6")->verticalScrollBar()->maximum() > 0);
    }
};

// QTEST_MAIN provides the application object that widgets and installTranslator need, and runs the
// slots in order, initTestCase first.
QTEST_MAIN(tst_FormTmiTaru2Layout)
#include "tst_formtmitaru2layout.moc"
