#pragma once

// The shared frame of the editors' end-to-end tests: the real main window with one editor's
// structure chosen in the structure dialog, connected to a WireServer on 127.0.0.1.

#include "main_widget_log.h"
#include "main_widget_start.h"
#include "qor_formsettingstaru.h"
#include "qor_taru_emulator.h"
#include "taru_widget_emul.h"
#include "testsupport.h"
#include "wireserver.h"

#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <limits>
#include <memory>

template <typename Editor> class EditorWireHarness
{
protected:
    std::unique_ptr<TestWorkDir> m_dir;
    std::unique_ptr<QOR_TARU_Emulator> m_window;
    std::unique_ptr<WireServer> m_server;
    Editor* m_editor = nullptr;
    Taru_Widget_Emul* m_page = nullptr;

    // The editors on the page share their widgets' names: the tested editor's come first.
    template <typename T> T* w(const QString& name)
    {
        T* p = m_editor ? m_editor->template findChild<T*>(name) : nullptr;
        if (!p)
            p = m_page->findChild<T*>(name);
        if (!p)
            qFatal("no widget %s", qPrintable(name));
        return p;
    }
    QSpinBox* numPage() { return w<QSpinBox>("spinBox_NumPage"); }

    void press(const char* button) { QTest::mousePress(w<QPushButton>(button), Qt::LeftButton); }

    // Presses a send button and drops the nBytes its packet takes; false when they never come.
    bool pressAndDrop(const char* button, int nBytes)
    {
        press(button);
        if (!m_server->waitForBytes(nBytes))
            return false;
        m_server->clearReceived();
        return true;
    }

    // The record number box reaches nNumPage (the server's answers move it on).
    bool numPageBecomes(int nNumPage)
    {
        return QTest::qWaitFor([&] { return numPage()->value() == nNumPage; }, 5000);
    }

    // The record number once the client has taken this packet from the server (a probe answered
    // after it).
    int numPageAfter(const QByteArray& packet)
    {
        m_server->send(packet);
        m_server->untilProbe();
        return numPage()->value();
    }

    // The code a command's record carries: the command's event when the event box holds its name.
    int carriedCode(int nCode)
    {
        auto* code = m_editor->template findChild<QComboBox*>("comboBox_Code");
        return code->findText(m_window->getEventName(nCode)) >= 0 ? nCode : 0;
    }

    // The body of the "*@C" or "*#A" packet of nBody bytes the editor sends; empty when none or
    // malformed.
    QByteArray takeStateBody(const QByteArray& prefix, int nBody)
    {
        const int nPacket = 16 + 3 + nBody;
        if (!m_server->waitForBytes(nPacket))
            return {};
        const QByteArray packet = m_server->take(nPacket);
        if (packet.mid(16, 3) != prefix || packet != wire::packet(packet.mid(16)))
            return {};
        return packet.mid(19);
    }

    // A fresh window with the structure of type nType (its dialog page SetPage) and these fields;
    // false when the page or the editor is missing.
    template <typename SetPage> bool openWithStructure(int nType, const QString& strStruct)
    {
        m_dir.reset(new TestWorkDir);
        m_server.reset(new WireServer);
        m_window.reset(new QOR_TARU_Emulator);
        m_page = m_window->findChild<Taru_Widget_Emul*>();
        m_editor = m_window->findChild<Editor*>();
        if (!m_page || !m_editor)
            return false;
        auto* dialog = m_window->findChild<QOR_FormSettingsTARU*>();
        dialog->findChild<QComboBox*>("comboBox_TaruTypeStruct")->setCurrentIndex(nType);
        dialog->findChild<SetPage*>()->setStructString(strStruct);
        dialog->slot_pressed_Ok();
        return true;
    }

    // Starts the connection on the manual page and answers the greeting: the structure request of
    // nRequest bytes the client sends then; empty when a step fails.
    QByteArray connectToServer(int nRequest)
    {
        auto* start = m_window->findChild<Main_Widget_Start*>();
        start->findChild<QSpinBox*>("spinBox_Port")->setValue(m_server->port());
        start->findChild<QCheckBox*>("checkBox_Ping")->setChecked(false);
        m_window->setWorkPage(0);
        m_window->slot_triggered_Menu_StartStop();
        if (!m_server->waitForPeer() || !m_server->waitForBytes(35))
            return {};
        m_server->take(35); // "*>S:" and the IMEI
        m_server->send(wire::packet("*<S"));
        if (!m_server->waitForBytes(nRequest))
            return {};
        return m_server->take(nRequest);
    }

    // The send buttons come on once the structure is accepted; the server's buffer starts empty.
    bool waitUntilRunning()
    {
        if (!QTest::qWaitFor([this] { return w<QWidget>("frame_Btn")->isEnabled(); }, 5000))
            return false;
        m_server->clearReceived();
        return true;
    }

    // Rows of decimals typed over a box: the box, its value-present check box (or none), the text
    // typed and the field's value on the wire.
    static void addTypedDecimalColumns()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<qint64>("wire");
    }
    static void addTypedDecimalRow(const char* name, const char* box, const char* present, const char* typed,
                                   const char* field, qint64 wire)
    {
        QTest::addRow("%s", name) << QString(box) << QString(present) << QString(typed) << QString(field)
                                  << wire;
    }

    // The row's text typed over its box as a user types it, so the box's own rounding applies; then
    // the body of the "~C" packet of nBody bytes the current-state button sends. Empty when the box
    // does not take the text or the packet is malformed.
    QByteArray typedDecimalBody(int nBody)
    {
        QFETCH(QString, box);
        QFETCH(QString, present);
        QFETCH(QString, typed);
        if (!present.isEmpty())
            w<QCheckBox>(present)->setChecked(true);
        auto* pBox = w<QDoubleSpinBox>(box);
        if (!pBox->isEnabled())
            return {};
        pBox->selectAll();
        QTest::keyClicks(pBox, typed);
        if (pBox->value() != typed.toDouble())
            return {};
        press("pushButton_sendCurTMI");
        if (!m_server->waitForBytes(2 + nBody + 1))
            return {};
        const QByteArray packet = m_server->take(2 + nBody + 1);
        if (packet.left(2) != "~C" || packet != wire::answer(packet.left(2 + nBody)))
            return {};
        return packet.mid(2, nBody);
    }

    // Mileage commands beside a finite one: the value the server sends and the box's value after it,
    // the box starting at 500.0.
    static void addMileageRows()
    {
        QTest::addColumn<float>("mileage");
        QTest::addColumn<double>("shown");
        QTest::addColumn<QString>("line"); // the key of the log line that says what the box shows
        const float fInf = std::numeric_limits<float>::infinity();
        QTest::addRow("%s", "finite") << 1234.5f << 1234.5 << QString();
        QTest::addRow("%s", "+inf held at the maximum") << fInf << 65535.0 << "emul_534";
        QTest::addRow("%s", "-inf held at the minimum") << -fInf << -100.0 << "emul_534";
        QTest::addRow("%s", "NaN keeps the box")
            << std::numeric_limits<float>::quiet_NaN() << 500.0 << "emul_533";
    }

    // The row's mileage command, sent while the box shows 500.0 and no event is chosen: the box shows
    // the row's value, the mileage event is chosen and exactly one "*@C" state answers, whose body of
    // nBody bytes goes to *pBody.
    void answerMileageRow(int nBody, QByteArray* pBody)
    {
        QFETCH(float, mileage);
        QFETCH(double, shown);
        QFETCH(QString, line);
        auto* pRun = w<QDoubleSpinBox>("doubleSpinBox_Run");
        pRun->setValue(500.0);
        w<QComboBox>("comboBox_Code")->setCurrentIndex(-1);
        auto* pLogDock = m_window->findChild<Main_Widget_Log*>();
        pLogDock->slot_pressedBtnClear();
        auto* pLog = pLogDock->findChild<QTextEdit*>(QStringLiteral("textEdit"));
        m_server->send(wire::packet("*!MLG:" + wire::floatBytes(mileage)));
        *pBody = takeStateBody("*@C", nBody);
        QCOMPARE(pBody->size(), nBody);
        QCOMPARE(pRun->value(), shown);
        // A value the box cannot take is logged, in the language in use, with what the box shows.
        const QString logged = pLog->toPlainText();
        for (const char* key : {"emul_533", "emul_534"})
        {
            const QString text = QCoreApplication::translate("EditorValues", key);
            QVERIFY(text != QLatin1String(key));
            const QString expected =
                key == line ? text.arg(QString::number(double(mileage)), pRun->cleanText())
                            : text.section(QStringLiteral("%1"), 1).section(QStringLiteral("%2"), 0, 0);
            QVERIFY2(logged.contains(expected) == (key == line), qPrintable(logged));
        }
        QCOMPARE(w<QComboBox>("comboBox_Code")->currentText(), m_window->getEventName(0xA212));
        QCOMPARE(m_server->untilProbe(), QByteArray()); // one answer per command
    }

    // The GSM level's check box clear or checked: the level box is editable only while checked, and
    // what is typed over it goes out only then.
    static void addGsmRows()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("gsm");
        QTest::addRow("%s", "clear: the no-data marker") << false << "50" << false << 99;
        QTest::addRow("%s", "checked: the typed level") << true << "17" << true << 17;
    }

    // After Start the GSM bit leaves the level box to its check box, and so after the structure
    // dialog's OK applies the mask again: the row's check box set and its text typed over the level
    // box (ignored while disabled), the state answering "*?A" (nBody bytes) carries the row's level,
    // as gsmOf reads it.
    void checkGsmRow(int nBody, const std::function<int(const QByteArray&)>& gsmOf)
    {
        QFETCH(bool, checked);
        QFETCH(QString, typed);
        auto* pLevel = w<QSpinBox>("spinBox_LevelGSM");
        QVERIFY(!pLevel->isEnabled()); // its check box clear
        QVERIFY(w<QCheckBox>("checkBox_GSM")->isEnabled());
        w<QCheckBox>("checkBox_GSM")->setChecked(checked);
        pLevel->selectAll();
        QTest::keyClicks(pLevel, typed);
        m_window->findChild<QOR_FormSettingsTARU*>()->slot_pressed_Ok();
        QTEST(pLevel->isEnabled(), "editable");
        m_server->send(wire::packet("*?A"));
        const QByteArray body = takeStateBody("*#A", nBody);
        QCOMPARE(body.size(), nBody);
        QTEST(gsmOf(body), "gsm");
    }

    // On the track page an input command, a mileage, a state request and an acknowledgement reach
    // no editor: no reply, no box set, the record number kept.
    void checkCommandsIgnoredOnTrackPage()
    {
        m_window->setWorkPage(1);
        numPage()->setValue(7);
        m_server->send(wire::packet("*!ON:1"));
        m_server->send(wire::packet("*!MLG:" + wire::floatBytes(50.0f)));
        m_server->send(wire::packet("*?A"));
        m_server->send(wire::answer("~T" + wire::u32(7)));
        QCOMPARE(m_server->untilProbe(), QByteArray());
        QVERIFY(!w<QCheckBox>("checkBox_StateIn1_1")->isChecked());
        QCOMPARE(numPage()->value(), 7);
    }

    void closeAll()
    {
        m_window.reset();
        m_server.reset();
        m_dir.reset();
    }
};
