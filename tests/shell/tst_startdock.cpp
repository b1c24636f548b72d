/*
 * Tests Main_Widget_Start alone, without the main window: its designer defaults, how setIp splits
 * an address into the four edits and getIp joins them, which characters the address and identifier
 * edits accept typed or pasted, and how the Start/Stop button, startStop and setStopped lock and
 * unlock the groups. No translator is installed, so button texts and suffixes compare as their raw
 * keys.
 */
#include "digitentry.h"
#include "main_widget_start.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

// The connection dock alone: getters, the address edits, ping switch and the Start/Stop toggle.
class tst_StartDock : public QObject
{
    Q_OBJECT

    template <typename T> static T* child(Main_Widget_Start& w, const char* name)
    {
        // Returns null when no child has that object name.
        return w.findChild<T*>(QLatin1String(name));
    }

private slots:
    void designerValues()
    {
        QDockWidget dock;
        // Given a dock, the widget installs itself as the dock's content, and the dock owns it
        // from then on.
        auto* w = new Main_Widget_Start(&dock, nullptr);
        QCOMPARE(dock.widget(), w);
        QCOMPARE(w->getIp(), QStringLiteral("127.0.0.1"));
        QCOMPARE(w->getPort(), 9000);
        int nSec = 0;
        QVERIFY(!w->getPing(&nSec));
        QCOMPARE(nSec, 60);
        // With no settings file loaded the IMEI ends in the form's own digit 1, not the 0 an empty
        // settings file gives.
        QCOMPARE(w->getImei(), QStringLiteral("100000000000001"));
        QCOMPARE(w->getPreamble(), QStringLiteral("@QOR"));
        QCOMPARE(w->getIdDc(), 1);
        QCOMPARE(w->getIdObj(), 0);
        // The interval box starts disabled because the ping check box starts unchecked.
        QVERIFY(!child<QSpinBox>(*w, "spinBox_Ping")->isEnabled());
        QCOMPARE(child<QPushButton>(*w, "pushButton_Play")->text(), QStringLiteral("emul_020"));
        QCOMPARE(child<QSpinBox>(*w, "spinBox_Ping")->suffix(), QStringLiteral(" const_001"));
    }

    void setIp_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("back");
        // Four parts round-trip unchanged, an empty part included.
        QTest::addRow("four parts") << "192.168.0.10"
                                    << "192.168.0.10";
        QTest::addRow("empty third part") << "127..0.1"
                                          << "127..0.1";
        // With three parts the fourth edit stays empty and the join ends in a dot; a fifth part is
        // dropped, and values above 255 are not rejected.
        QTest::addRow("three parts") << "10.0.5"
                                     << "10.0.5.";
        QTest::addRow("five parts") << "1.2.3.4.5"
                                    << "1.2.3.4";
        QTest::addRow("parts above 255 pass") << "300.1.1.1"
                                              << "300.1.1.1";
    }
    void setIp()
    {
        QFETCH(QString, ip);
        QFETCH(QString, back);
        Main_Widget_Start w(nullptr);
        w.setIp(ip);
        QCOMPARE(w.getIp(), back);
    }

    void addressEditsTakeThreeDigits()
    {
        Main_Widget_Start w(nullptr);
        auto* edit = child<QLineEdit>(w, "lineEdit_IP_2");
        edit->clear();
        // The letter is refused and the edit stops at three digits, so 12a34 leaves 123.
        QTest::keyClicks(edit, QStringLiteral("12a34"));
        QCOMPARE(edit->text(), QStringLiteral("123"));
    }

    // The address parts and the identifiers take ASCII digits only, typed or pasted: what goes to the
    // socket and into the header is what the edits show.
    void foreignDigitsRefused_data()
    {
        digitentry::addForeignDigitRows({"lineEdit_IP_1", "lineEdit_IP_2", "lineEdit_IP_3", "lineEdit_IP_4",
                                         "lineEdit_IdDc", "lineEdit_IdObj"});
    }
    void foreignDigitsRefused()
    {
        QFETCH(QString, edit);
        QFETCH(QString, digit);
        Main_Widget_Start w(nullptr);
        auto* pEdit = w.findChild<QLineEdit*>(edit);
        QVERIFY(pEdit);
        // The lambda joins the address and both identifiers, so one text covers every edit in the
        // rows.
        const auto connection = [&w]
        { return QString("%1 %2 %3").arg(w.getIp()).arg(w.getIdDc()).arg(w.getIdObj()).toLatin1(); };
        digitentry::checkForeignDigitRefused(pEdit, digit, connection);
        // A failed comparison inside the helper returns only from the helper, so the test stops
        // here itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(connection().contains("12"));
    }

    // An identifier typed or pasted stays within uint32: a digit that would pass 4294967295 is refused,
    // so the header carries the number the edit shows.
    void typedIdsStayWithinUint32_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<uint>("id");
        struct Row
        {
            const char* pName;
            const char* pTyped;
            const char* pShown;
            uint nId;
        };
        // A digit is refused once the value would pass 4294967295: 4294967296 keeps 429496729 and
        // ten nines keep nine, while 4199999999 fits because its second digit 1 is below 2.
        // Leading zeros count toward the ten characters the edit takes but not toward the value.
        const Row aRows[] = {
            {"the largest", "4294967295", "4294967295", 4294967295u},
            {"one more", "4294967296", "429496729", 429496729u},
            {"ten nines", "9999999999", "999999999", 999999999u},
            {"a lower digit where it differs", "4199999999", "4199999999", 4199999999u},
            {"leading zeros", "0000000012", "0000000012", 12u},
            {"an eleventh digit", "01234567890", "0123456789", 123456789u},
            {"empty", "", "", 0u},
        };
        for (const char* pEdit : {"lineEdit_IdDc", "lineEdit_IdObj"})
            for (const Row& row : aRows)
                QTest::addRow("%s %s", pEdit, row.pName)
                    << pEdit << QString::fromLatin1(row.pTyped) << QString::fromLatin1(row.pShown) << row.nId;
    }
    void typedIdsStayWithinUint32()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        Main_Widget_Start w(nullptr);
        auto* pEdit = w.findChild<QLineEdit*>(edit);
        QVERIFY(pEdit);
        // Both getters are cast to uint, so values above INT_MAX compare as the number the edit
        // shows.
        const auto id = [&] { return uint(edit == "lineEdit_IdDc" ? w.getIdDc() : w.getIdObj()); };
        pEdit->clear();
        QTest::keyClicks(pEdit, typed);
        QTEST(pEdit->text(), "shown");
        QTEST(id(), "id");
        // Pasted whole, a text the edit would not take typed is refused whole.
        QFETCH(QString, shown);
        pEdit->clear();
        digitentry::pasteText(pEdit, typed);
        // Pasting is all or nothing: a text that typing kept whole is accepted, any other leaves
        // the edit empty.
        QCOMPARE(pEdit->text(), shown == typed ? typed : QString());
    }

    void idsThatAreNotNumbersReadZero()
    {
        Main_Widget_Start w(nullptr);
        child<QLineEdit>(w, "lineEdit_IdDc")->setText(QStringLiteral("abc"));
        child<QLineEdit>(w, "lineEdit_IdObj")->setText(QStringLiteral("42"));
        QCOMPARE(w.getIdDc(), 0);
        QCOMPARE(w.getIdObj(), 42);
        // Beyond int, within uint32: the number the header carries.
        child<QLineEdit>(w, "lineEdit_IdDc")->setText(QStringLiteral("4000000000"));
        QCOMPARE(unsigned(w.getIdDc()), 4000000000u);
        // 4294967296 is one past the uint32 range and reads as 0, like a non-number.
        child<QLineEdit>(w, "lineEdit_IdDc")->setText(QStringLiteral("4294967296"));
        QCOMPARE(w.getIdDc(), 0);
    }

    void pingSwitch()
    {
        Main_Widget_Start w(nullptr);
        // Ticking the box enables the interval box and makes getPing return true; unticking
        // disables it again.
        child<QCheckBox>(w, "checkBox_Ping")->setChecked(true);
        QVERIFY(child<QSpinBox>(w, "spinBox_Ping")->isEnabled());
        int nSec = 0;
        QVERIFY(w.getPing(&nSec));
        child<QCheckBox>(w, "checkBox_Ping")->setChecked(false);
        QVERIFY(!child<QSpinBox>(w, "spinBox_Ping")->isEnabled());
    }

    void toggleLocksTheGroups()
    {
        Main_Widget_Start w(nullptr);
        auto* button = child<QPushButton>(w, "pushButton_Play");
        const QList<QGroupBox*> groups{child<QGroupBox>(w, "groupBox_Server"),
                                       child<QGroupBox>(w, "groupBox_Device"),
                                       child<QGroupBox>(w, "groupBox_TypeWork")};
        // Press and release make a full click, which switches to the started state: all three
        // groups disabled and the button text changed.
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        for (QGroupBox* g : groups)
            QVERIFY(!g->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("emul_021"));
        // retranslate keeps the started text instead of resetting it to the stopped one.
        w.retranslate();
        QCOMPARE(button->text(), QStringLiteral("emul_021"));

        w.startStop();
        for (QGroupBox* g : groups)
            QVERIFY(g->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("emul_020"));

        // The forced stop ends stopped from either state.
        w.setStopped();
        QVERIFY(groups.at(0)->isEnabled());
        w.startStop();
        w.setStopped();
        QVERIFY(groups.at(0)->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("emul_020"));
    }

    void nullSettingsRootDoesNothing()
    {
        Main_Widget_Start w(nullptr);
        // A null settings root is ignored by both loadSettings and saveSettings, leaving the port
        // at 9000.
        w.loadSettings(nullptr);
        w.saveSettings(nullptr);
        QCOMPARE(w.getPort(), 9000);
    }
};

QTEST_MAIN(tst_StartDock)
#include "tst_startdock.moc"
