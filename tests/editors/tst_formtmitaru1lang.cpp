// The TARU 1 editor and the manual page after language switches in the real main window: no
// translation key shows anywhere, and the switch keeps the user's choices.
#include "qor_formtmitaru1.h"
#include "qor_taru_emulator.h"
#include "taru_widget_emul.h"
#include "testsupport.h"
#include "widgettexts.h"

#include <QToolBar>
#include <QtTest>

// Each slot builds its own QOR_TARU_Emulator next to a TestWorkDir, so no slot depends on a
// language or choice left behind by another.
class tst_FormTmiTaru1Lang : public QObject
{
    Q_OBJECT

private slots:
    // Switches English, Russian, English and after each switch scans every text
    // widgettexts::allTexts collects from the page for a translation key, then spot-checks
    // captions on the editor and the page in each language.
    void noKeyAfterLanguageSwitch()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        auto* page = window.findChild<Taru_Widget_Emul*>();
        auto* editor = window.findChild<QOR_FormTmiTaru1*>();
        // Both widgets must exist in the window, since every later findChild call goes through
        // them.
        QVERIFY(page && editor);
        // findChild returns the first combo box in the toolbar named mainToolBar, taken here as
        // the language selector; the count of 2 fixes the number of languages offered.
        auto* language = window.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
        QCOMPARE(language->count(), 2);
        auto* network = editor->findChild<QComboBox*>("comboBox_Module1_GSM");
        // Index 1 is not the default 0, so any switch that reset the box would show up in the loop
        // below.
        network->setCurrentIndex(1);

        // A key is emul_ or const_ followed by exactly three digits as a whole word, for example
        // emul_042; any text that matches still shows a key where a translation belongs.
        const QRegularExpression key(QStringLiteral("\\b(emul|const)_\\d{3}\\b"));
        // The last English pass checks a switch back, not only the first load of a language.
        for (const QString& name :
             {QStringLiteral("English"), QStringLiteral("Russian (Русский)"), QStringLiteral("English")})
        {
            // The compare confirms the name matched an item exactly; if it did not, setCurrentText
            // would leave the selection alone and the pass would test the previous language again.
            language->setCurrentText(name);
            QCOMPARE(language->currentText(), name);
            for (const QString& text : widgettexts::allTexts(page))
                QVERIFY2(!key.match(text).hasMatch(), qPrintable(name + ": " + text));
            // The network box must keep both its choice and its two items while the translations
            // reload.
            QCOMPARE(network->currentIndex(), 1);
            QCOMPARE(network->count(), 2);
        }

        // The loop ended on English, so these are English captions, one of them on the page rather
        // than the editor.
        QCOMPARE(editor->findChild<QLabel*>("label_NumPage")->text(), QString("Record No."));
        QCOMPARE(editor->findChild<QLabel*>("label_19")->text(), QString("at analogue input 1 (AIn1)"));
        QCOMPARE(editor->findChild<QDoubleSpinBox*>("doubleSpinBox_Alt")->suffix(), QString(" m"));
        QCOMPARE(page->findChild<QPushButton*>("pushButton_sendCurTMI")->text(),
                 QString("Send current state"));
        // A direct switch to Russian, checked on a label, a group box title, a check box, a spin
        // box suffix, a tab title and a page label.
        language->setCurrentText(QStringLiteral("Russian (Русский)"));
        QCOMPARE(editor->findChild<QLabel*>("label_NumPage")->text(), QString("№ записи"));
        QCOMPARE(editor->findChild<QGroupBox*>("groupBox_Module1")->title(),
                 QString("Статус функц. модулей 1"));
        QCOMPARE(editor->findChild<QCheckBox*>("checkBox_Temp_1")->text(), QString("Температура 1"));
        QCOMPARE(editor->findChild<QSpinBox*>("spinBox_CAN_Speed")->suffix(), QString(" км/ч"));
        QCOMPARE(editor->findChild<QTabWidget*>("tabWidget")->tabText(0), QString("Основное"));
        QCOMPARE(page->findChild<QLabel*>("label_ArrTMI")->text(), QString("кол-во пакетов"));
    }

    // The speed in km/h, after any switch.
    void speedUnit_data() { widgettexts::addLanguageRows(); }
    // Each data row is a sequence of languages, and the expected suffix depends only on the last
    // one.
    void speedUnit()
    {
        QFETCH(QStringList, languages);
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        auto* editor = window.findChild<QOR_FormTmiTaru1*>();
        // The test requires chooseLanguages to return an empty string.
        QCOMPARE(widgettexts::chooseLanguages(&window, languages), QString());
        // Any last language other than English expects the Russian suffix; both suffixes begin
        // with a space.
        QCOMPARE(widgettexts::caption(editor->findChild<QDoubleSpinBox*>("doubleSpinBox_Speed")),
                 QString(languages.last() == QStringLiteral("English") ? " km/h" : " км/ч"));
    }

    // A language switch reloads the event names; the chosen event stays chosen, by its code.
    void eventKeptByCode()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        auto* editor = window.findChild<QOR_FormTmiTaru1*>();
        auto* language = window.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
        // comboBox_Code holds event names; its item count is compared with the window's event list
        // below.
        auto* code = editor->findChild<QComboBox*>("comboBox_Code");
        language->setCurrentText(QStringLiteral("Russian (Русский)"));
        // More than one item shows that the event names were loaded for Russian before one is
        // picked.
        QVERIFY(code->count() > 1);
        // The selection is made by text, so it is tied to the Russian name that getEventName
        // returns for 0xB013.
        const QString russian = window.getEventName(0xB013);
        code->setCurrentText(russian);
        QCOMPARE(code->currentText(), russian);

        // After the switch the box must show the English name of the same code, and the text must
        // differ from the Russian one, so a box that kept its old items would fail.
        language->setCurrentText(QStringLiteral("English"));
        QCOMPARE(code->count(), window.getEventList().size());
        QCOMPARE(code->currentText(), window.getEventName(0xB013));
        QVERIFY(code->currentText() != russian);
        // Mapping the shown name back through getEventCode must give 0xB013 again.
        QCOMPARE(window.getEventCode(code->currentText()), 0xB013);

        // A command whose event has no name leaves no event chosen; a switch keeps it so, and the
        // records keep the code 0 instead of taking the first event's.
        window.setWorkPage(0);
        // After setStateIn, currentIndex -1 is what QComboBox reports with nothing selected; the
        // switch below reloads the items and must not pick index 0.
        window.setStateIn(9, true);
        QCOMPARE(code->currentIndex(), -1);
        language->setCurrentText(QStringLiteral("Russian (Русский)"));
        QVERIFY(code->count() > 1);
        QCOMPARE(code->currentIndex(), -1);
        // getTMI fills aBuf and sets nLen; bytes 0 to 3 are the record number and bytes 4 and 5
        // the code, low byte first, so the code 0xB013 would read 0x13 then 0xB0.
        uchar aBuf[512] = {};
        int nLen = 0;
        editor->getTMI(aBuf, &nLen); // every mask starts with the number and the code
        // At least 6 bytes, so bytes 4 and 5 were written by getTMI and not left over from the
        // zeroed buffer.
        QVERIFY(nLen >= 6);
        QCOMPARE(int(aBuf[4] | (aBuf[5] << 8)), 0);
    }
};

// QTEST_MAIN creates the application object that widgets need before any slot runs.
QTEST_MAIN(tst_FormTmiTaru1Lang)
#include "tst_formtmitaru1lang.moc"
