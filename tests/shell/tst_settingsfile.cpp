/*
 * Drives the whole main window against the settings file setTaru.xml and against the QSettings
 * store that keeps geometry and dock layout. Each test opens a TestWorkDir before any window
 * exists, builds a QOR_TARU_Emulator, changes widgets found by object name, then calls the Save or
 * Quit slot directly and inspects the file by a DOM parse or as raw bytes. Windows built in an
 * inner block are destroyed before the next one is built, which is how a restart is modelled. The
 * helpers in the anonymous namespace open kFile by a relative path, so they follow whatever
 * directory is current when they run.
 */
#include "cserialize.h"
#include "main_widget_log.h"
#include "main_widget_start.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

namespace
{
const char* const kFile = "setTaru.xml";

// Gives empty bytes both for a file that cannot be opened and for an empty one, so a comparison
// with empty content cannot tell the two apart.
QByteArray readFile(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failing QVERIFY here returns only from this helper; the calling test goes on and fails later
// on what it reads back.
void writeFile(const QString& name, const QByteArray& data)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Wraps a body in the XML declaration and the root element the program reads, so <SERVER
// Port="1"/> becomes a settings file with that one element.
QByteArray settingsXml(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QOR_Taru_Emulator>" + body +
           "</QOR_Taru_Emulator>\n";
}

template <typename T> T* field(QOR_TARU_Emulator& w, const char* name)
{
    // Searches only under the Main_Widget_Start child, so toolbar widgets cannot be reached this
    // way; a missing name ends the whole run through qFatal instead of failing one test.
    T* p = w.findChild<Main_Widget_Start*>()->findChild<T*>(QLatin1String(name));
    if (!p)
        qFatal("no widget %s", name);
    return p;
}

// Element name -> attributes, in file order.
QList<QPair<QString, QMap<QString, QString>>> savedElements()
{
    QDomDocument doc;
    QFile f(QString::fromLatin1(kFile));
    // A file that cannot be opened or parsed gives an empty list.
    if (!f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
        return {};
    QList<QPair<QString, QMap<QString, QString>>> list;
    // Only element children of the root are walked, in document order; text and comments between
    // them are skipped.
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    {
        QMap<QString, QString> attrs;
        const QDomNamedNodeMap map = e.attributes();
        // Attributes go into a QMap, so their order in the file plays no part in the comparisons.
        for (int i = 0; i < map.count(); ++i)
            attrs.insert(map.item(i).nodeName(), map.item(i).nodeValue());
        list.append({e.tagName(), attrs});
    }
    return list;
}

QString logText(QOR_TARU_Emulator& w)
{
    // Takes the first QTextEdit under the log widget as the log's text.
    return w.findChild<Main_Widget_Log*>()->findChild<QTextEdit*>()->toPlainText();
}
} // namespace

// The settings file and the window state: first start, Save, restart, hand-edited and broken files.
class tst_SettingsFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and clears the QSettings store, so the geometry and
    // windowState checks see only what that test's own window wrote.
    void init() { QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).clear(); }

    void firstStartCreatesAnEmptyFile()
    {
        TestWorkDir dir;
        // The fresh working directory holds no settings file yet; building the window alone
        // creates it, with zero bytes.
        QVERIFY(!QFile::exists(QString::fromLatin1(kFile)));
        QOR_TARU_Emulator w;
        QVERIFY(QFile::exists(QString::fromLatin1(kFile)));
        QCOMPARE(QFileInfo(QString::fromLatin1(kFile)).size(), 0);

        // With the empty file the IMEI's last digit reads 0 and ping is off with 60 seconds, the
        // same defaults Save writes in the next test.
        auto* start = w.findChild<Main_Widget_Start*>();
        QCOMPARE(start->getIp(), QStringLiteral("127.0.0.1"));
        QCOMPARE(start->getPort(), 9000);
        int nSec = -1;
        QVERIFY(!start->getPing(&nSec));
        QCOMPARE(nSec, 60);
        QCOMPARE(start->getImei(), QStringLiteral("100000000000000"));
        QCOMPARE(start->getPreamble(), QStringLiteral("@QOR"));
        QCOMPARE(start->getIdDc(), 1);
        QCOMPARE(start->getIdObj(), 0);
        // The language combo lives in the toolbar, not in the start widget, so it is reached
        // through mainToolBar.
        QCOMPARE(w.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>()->currentText(),
                 QStringLiteral("Russian (Русский)"));
    }

    void saveWritesEveryGroupWithDefaults()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        w.slot_triggered_Menu_Save();
        const auto elements = savedElements();
        QStringList names;
        for (const auto& e : elements)
            names << e.first;
        // Save writes exactly these four elements in this order; the tests below index them by
        // position.
        QCOMPARE(names, (QStringList{"MAIN", "SERVER", "DEVICE", "TARU"}));
        QCOMPARE(elements.at(0).second, (QMap<QString, QString>{{"lng", "ru"}}));
        QCOMPARE(elements.at(1).second,
                 (QMap<QString, QString>{
                     {"IP", "127.0.0.1"}, {"Port", "9000"}, {"Ping", "0"}, {"PingVal", "60"}}));
        QCOMPARE(elements.at(2).second,
                 (QMap<QString, QString>{
                     {"Imei", "100000000000000"}, {"Pre", "@QOR"}, {"IdDc", "1"}, {"Idobj", "0"}}));
        // Only the TARU element's Type is compared; its other attributes are not checked here.
        QCOMPARE(elements.at(3).second.value("Type"), QStringLiteral("TARU 1 (0x0A)"));
        // The save-failure message that saveThatCannotWriteSaysSo expects is matched by its first
        // ten characters and must be absent after a successful write.
        QVERIFY(!logText(w).contains(QCoreApplication::translate("QOR_TARU_Emulator", "emul_530").left(10)));
    }

    void restartRestoresEverything()
    {
        TestWorkDir dir;
        {
            QOR_TARU_Emulator w;
            // Every field and both dock positions are moved away from their defaults, so each one
            // is seen to survive Save and restart.
            field<QLineEdit>(w, "lineEdit_IP_1")->setText(QStringLiteral("10"));
            field<QLineEdit>(w, "lineEdit_IP_2")->setText(QStringLiteral("1"));
            field<QLineEdit>(w, "lineEdit_IP_3")->setText(QStringLiteral("2"));
            field<QLineEdit>(w, "lineEdit_IP_4")->setText(QStringLiteral("3"));
            field<QSpinBox>(w, "spinBox_Port")->setValue(1234);
            field<QCheckBox>(w, "checkBox_Ping")->setChecked(true);
            field<QSpinBox>(w, "spinBox_Ping")->setValue(30);
            // The IMEI spin box holds only the last digit: 7 here reads back as 100000000000007.
            field<QSpinBox>(w, "spinBox_Imei")->setValue(7);
            field<QLineEdit>(w, "lineEdit_Preambula")->setText(QStringLiteral("@ABC"));
            field<QLineEdit>(w, "lineEdit_IdDc")->setText(QStringLiteral("5"));
            field<QLineEdit>(w, "lineEdit_IdObj")->setText(QStringLiteral("77"));
            // Choosing English in the combo is what makes Save write lng="en", checked right after
            // the first window is gone.
            w.findChild<QToolBar*>("mainToolBar")
                ->findChild<QComboBox*>()
                ->setCurrentText(QStringLiteral("English"));
            // Moving the docks changes the window state kept in QSettings, not in the XML file.
            w.addDockWidget(Qt::TopDockWidgetArea,
                            w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Log")));
            w.addDockWidget(Qt::RightDockWidgetArea,
                            w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Start")));
            w.slot_triggered_Menu_Save();
        }
        // The inner block has ended, so the first window is destroyed before the file is read and
        // before the second window loads it.
        QCOMPARE(savedElements().at(0).second.value("lng"), QStringLiteral("en"));

        QOR_TARU_Emulator w;
        auto* start = w.findChild<Main_Widget_Start*>();
        QCOMPARE(start->getIp(), QStringLiteral("10.1.2.3"));
        QCOMPARE(start->getPort(), 1234);
        int nSec = 0;
        QVERIFY(start->getPing(&nSec));
        QCOMPARE(nSec, 30);
        // Loading a checked ping also enables the interval box, as ticking the check box does.
        QVERIFY(field<QSpinBox>(w, "spinBox_Ping")->isEnabled());
        QCOMPARE(start->getImei(), QStringLiteral("100000000000007"));
        QCOMPARE(start->getPreamble(), QStringLiteral("@ABC"));
        QCOMPARE(start->getIdDc(), 5);
        QCOMPARE(start->getIdObj(), 77);
        QCOMPARE(w.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>()->currentText(),
                 QStringLiteral("English"));
        // The English title after restart shows the saved language was installed, not only
        // selected in the combo.
        QCOMPARE(w.windowTitle(), QStringLiteral("Emulator TARU   ver. 2.0.0"));
        QCOMPARE(w.dockWidgetArea(w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Log"))),
                 Qt::TopDockWidgetArea);
        QCOMPARE(w.dockWidgetArea(w.findChild<QDockWidget*>(QStringLiteral("dockWidget_Start"))),
                 Qt::RightDockWidgetArea);
    }

    // Each row writes a file holding a single element and checks one widget after loading; the
    // expected value is text for spin boxes and line edits alike.
    void handEditedValues_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("value");
        // 70000 is above the port box's maximum and the box clamps it to 65535; a non-number reads
        // as 0.
        QTest::addRow("port above 65535 is clamped")
            << QByteArray("<SERVER Port=\"70000\"/>") << "spinBox_Port"
            << "65535";
        QTest::addRow("port not a number") << QByteArray("<SERVER Port=\"abc\"/>") << "spinBox_Port"
                                           << "0";
        QTest::addRow("ping interval above 600") << QByteArray("<SERVER PingVal=\"900\"/>") << "spinBox_Ping"
                                                 << "600";
        // The IMEI box takes the attribute's last character: x7 gives 7, while 1234a ends in a
        // letter and gives 0, as does a DEVICE element with no Imei.
        QTest::addRow("IMEI ending in 7") << QByteArray("<DEVICE Imei=\"x7\"/>") << "spinBox_Imei"
                                          << "7";
        QTest::addRow("IMEI ending in a letter") << QByteArray("<DEVICE Imei=\"1234a\"/>") << "spinBox_Imei"
                                                 << "0";
        QTest::addRow("no IMEI") << QByteArray("<DEVICE Pre=\"@X\"/>") << "spinBox_Imei"
                                 << "0";
        // 0012x is shown as 12: neither the leading zeros nor the trailing letter are kept.
        QTest::addRow("IdDc shown in decimal") << QByteArray("<DEVICE IdDc=\"0012x\"/>") << "lineEdit_IdDc"
                                               << "12";
        // 3000000000 is beyond int but within uint32, so it is shown unchanged.
        QTest::addRow("IdDc above the int range") << QByteArray("<DEVICE IdDc=\"3000000000\"/>")
                                                  << "lineEdit_IdDc" << "3000000000";
        // With three parts the fourth address edit stays empty; with five, the extra part is
        // dropped and the fourth edit shows 4.
        QTest::addRow("three address parts") << QByteArray("<SERVER IP=\"10.0.5\"/>") << "lineEdit_IP_4"
                                             << "";
        QTest::addRow("five address parts") << QByteArray("<SERVER IP=\"1.2.3.4.5\"/>") << "lineEdit_IP_4"
                                            << "4";
    }
    void handEditedValues()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, widget);
        QFETCH(QString, value);
        TestWorkDir dir;
        writeFile(QString::fromLatin1(kFile), settingsXml(body));
        QOR_TARU_Emulator w;
        // Spin boxes and line edits are told apart by qobject_cast so one row format serves both
        // kinds.
        QWidget* p = w.findChild<Main_Widget_Start*>()->findChild<QWidget*>(widget);
        if (auto* spin = qobject_cast<QSpinBox*>(p))
            QCOMPARE(QString::number(spin->value()), value);
        else
            QCOMPARE(qobject_cast<QLineEdit*>(p)->text(), value);
    }

    void portBoxHoldsOnlyTcpPorts()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator w;
        auto* port = field<QSpinBox>(w, "spinBox_Port");
        QCOMPARE(port->minimum(), 0);
        QCOMPARE(port->maximum(), 65535);
    }

    // The identifiers are uint32 on the wire: the whole range survives Save and restart.
    void identifiersKeepTheirFullRange()
    {
        TestWorkDir dir;
        {
            QOR_TARU_Emulator w;
            field<QLineEdit>(w, "lineEdit_IdDc")->setText(QStringLiteral("3000000000"));
            field<QLineEdit>(w, "lineEdit_IdObj")->setText(QStringLiteral("4294967295"));
            w.slot_triggered_Menu_Save();
        }
        // DEVICE is the third element Save writes, after MAIN and SERVER.
        const auto device = savedElements().at(2);
        QCOMPARE(device.first, QStringLiteral("DEVICE"));
        // Both identifiers are written as unsigned decimals, the uint32 maximum 4294967295
        // included.
        QCOMPARE(device.second.value("IdDc"), QStringLiteral("3000000000"));
        QCOMPARE(device.second.value("Idobj"), QStringLiteral("4294967295"));

        QOR_TARU_Emulator w;
        auto* start = w.findChild<Main_Widget_Start*>();
        // The getter results are cast to unsigned, so a value above INT_MAX compares as the uint32
        // it carries.
        QCOMPARE(unsigned(start->getIdDc()), 3000000000u);
        QCOMPARE(unsigned(start->getIdObj()), 4294967295u);
        QCOMPARE(field<QLineEdit>(w, "lineEdit_IdDc")->text(), QStringLiteral("3000000000"));
    }

    void pingTwoIsWrittenBackAsOne()
    {
        TestWorkDir dir;
        // The hand-made file carries a ping value of 2, an extra MAIN attribute and an element the
        // program does not know.
        writeFile(QString::fromLatin1(kFile),
                  settingsXml("<MAIN lng=\"ru\" extra=\"1\"/><SERVER Ping=\"2\"/><HAND made=\"yes\"/>"));
        QOR_TARU_Emulator w;
        // Ping="2" loads as a checked box.
        QVERIFY(field<QCheckBox>(w, "checkBox_Ping")->isChecked());
        // Save rebuilds the file from the widgets: Ping goes back as 1, MAIN keeps only lng, and
        // HAND is not written.
        w.slot_triggered_Menu_Save();
        const auto elements = savedElements();
        QCOMPARE(elements.at(1).second.value("Ping"), QStringLiteral("1"));
        QCOMPARE(elements.at(0).second, (QMap<QString, QString>{{"lng", "ru"}}));
        for (const auto& e : elements)
            QVERIFY(e.first != QStringLiteral("HAND"));
    }

    void unknownLanguageLeavesNoEntry()
    {
        TestWorkDir dir;
        // de has no entry in the language combo.
        writeFile(QString::fromLatin1(kFile), settingsXml("<MAIN lng=\"de\"/>"));
        QOR_TARU_Emulator w;
        // No entry is selected, so the combo index is -1.
        QCOMPARE(w.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>()->currentIndex(), -1);
        // The empty code installs the Russian files, matched without regard to case.
        QCOMPARE(w.windowTitle(), QCoreApplication::translate("QOR_TARU_Emulator", "emul_001"));
        // The title must differ from the raw key, proving a translator was installed even though
        // no combo entry matched.
        QVERIFY(w.windowTitle() != QStringLiteral("emul_001"));
    }

    // A file that cannot be parsed, or written, is left as it is, and Save says so in the log.
    void saveThatCannotWriteSaysSo()
    {
        TestWorkDir dir;
        // The root element is never closed, so the file fails to parse.
        const QByteArray broken = "<QOR_Taru_Emulator><SERVER Port=\"1\"></QOR_Taru";
        writeFile(QString::fromLatin1(kFile), broken);
        QOR_TARU_Emulator w;
        // Nothing was read: the form's own values stand (the IMEI digit 1, not the file default 0).
        QCOMPARE(w.findChild<Main_Widget_Start*>()->getImei(), QStringLiteral("100000000000001"));
        // The port stays at the form's 9000, not the 1 in the broken file.
        QCOMPARE(w.findChild<Main_Widget_Start*>()->getPort(), 9000);
        // The language is the default one, whatever order the language folder lists its files in.
        QCOMPARE(w.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>()->currentText(),
                 QStringLiteral("Russian (Русский)"));
        // Saving after a failed load leaves the file's bytes untouched and logs the failure
        // message with the file name.
        w.slot_triggered_Menu_Save();
        QCOMPARE(readFile(QString::fromLatin1(kFile)), broken);
        const QString said =
            QCoreApplication::translate("QOR_TARU_Emulator", "emul_530").arg(QString::fromLatin1(kFile));
        QVERIFY(logText(w).contains(said));
        // The window state is kept all the same.
        QVERIFY(QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).contains("windowState"));

        // A folder in the file's place cannot be replaced by the file (root may write anywhere else).
        QVERIFY(QFile::remove(QString::fromLatin1(kFile)));
        // A directory under the file's name makes the write fail again; the log is cleared first
        // so the second message is seen to come from this Save.
        QVERIFY(QDir().mkdir(QString::fromLatin1(kFile)));
        w.findChild<QTextEdit*>()->clear();
        w.slot_triggered_Menu_Save();
        QVERIFY(QFileInfo(QString::fromLatin1(kFile)).isDir());
        QVERIFY(logText(w).contains(said));
    }

    // Each row gives whether the file exists, its bytes, the port expected after loading and how
    // often the start-up message for an unreadable file must appear.
    void unreadableFileIsReportedAtStart_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("lines");
        const QByteArray good = settingsXml("<SERVER Port=\"1234\"/><DEVICE Imei=\"100000000000005\"/>");
        // Half of the good file is malformed XML, so nothing is read and the port stays 9000.
        QTest::addRow("cut in half") << true << good.left(good.size() / 2) << 9000 << 1;
        // The comment padding keeps the XML well formed, so only its size, larger than
        // CSerialize::MaxFileSize, makes the file unreadable.
        QTest::addRow("over the size cap")
            << true << good + "<!--" + QByteArray(int(CSerialize::MaxFileSize), 'x') + "-->\n"
            << 9000 << 1;
        // Missing and empty files are not reported; a missing one is created empty, as
        // firstStartCreatesAnEmptyFile shows.
        QTest::addRow("missing") << false << QByteArray() << 9000 << 0;
        QTest::addRow("empty") << true << QByteArray() << 9000 << 0;
        // The good file's port 1234 is read and nothing is reported.
        QTest::addRow("good") << true << good << 1234 << 0;
    }
    // Nothing is read from such a file and it stays as it is; the log says so once, at start.
    void unreadableFileIsReportedAtStart()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(int, port);
        QFETCH(int, lines);
        TestWorkDir dir;
        if (present)
            writeFile(QString::fromLatin1(kFile), content);
        {
            QOR_TARU_Emulator w;
            QCOMPARE(w.findChild<Main_Widget_Start*>()->getPort(), port);
            const QString said =
                QCoreApplication::translate("QOR_TARU_Emulator", "emul_532").arg(QString::fromLatin1(kFile));
            // The message must be translated, not the raw key, or counting it would prove nothing.
            QVERIFY(!said.startsWith("emul_"));
            // The full message, file name included, must appear exactly the row's number of times,
            // so a repeated report fails too.
            QCOMPARE(logText(w).count(said), lines);
            // The file is compared both while the window is open and after Quit and destruction,
            // so neither step rewrites it.
            QCOMPARE(readFile(QString::fromLatin1(kFile)), content);
            w.slot_triggered_Menu_Quit();
        }
        // In the missing row content is empty, and readFile of the created empty file is empty as
        // well.
        QCOMPARE(readFile(QString::fromLatin1(kFile)), content);
    }

    void quitWritesNothing()
    {
        TestWorkDir dir;
        {
            QOR_TARU_Emulator w;
            // A changed port would reach the file if Quit saved.
            field<QSpinBox>(w, "spinBox_Port")->setValue(4321);
            w.slot_triggered_Menu_Quit();
        }
        // The file keeps the zero bytes of first start and QSettings gets no geometry, so Quit
        // saves neither the settings nor the window state.
        QCOMPARE(QFileInfo(QString::fromLatin1(kFile)).size(), 0);
        QVERIFY(!QSettings(QStringLiteral("QOR"), QStringLiteral("QOR_Taru")).contains("geometry"));
    }
};

QTEST_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
