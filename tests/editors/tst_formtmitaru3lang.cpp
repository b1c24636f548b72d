// The TARU 3 editor after language switches in the real main window: no translation key shows, no
// text is cut, and the switch keeps every list's choice and the chosen event.
#include "editorcaptions.h"
#include "qor_formsettingstaru.h"
#include "qor_formtmitaru3.h"
#include "qor_taru_emulator.h"
#include "taru_widget_emul.h"
#include "testsupport.h"
#include "widgettexts.h"

#include <QToolBar>
#include <QtTest>
#include <QtWidgets>

namespace
{

// These must equal the language box's item texts exactly, since setCurrentText is used to pick
// them.
const QString kRussian = QStringLiteral("Russian (Русский)");
const QString kEnglish = QStringLiteral("English");

} // namespace

class tst_FormTmiTaru3Lang : public QObject
{
    Q_OBJECT

private:
    // The first combo box under the main toolbar is taken as the language switch.
    static QComboBox* languageBox(QOR_TARU_Emulator& window)
    {
        return window.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
    }

private slots:
    void noKeyAndChoicesKept()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        auto* editor = window.findChild<QOR_FormTmiTaru3*>();
        QVERIFY(editor);
        auto* language = languageBox(window);
        // With exactly two languages, switching between these two names covers every choice.
        QCOMPARE(language->count(), 2);

        // Every translated list on its last item, one of the fuel-flow lists elsewhere.
        QMap<QComboBox*, int> chosen;
        for (QComboBox* box : editor->findChildren<QComboBox*>())
        {
            // comboBox_Code is left out because its items are reloaded and kept by event code,
            // which eventKeptByCode covers; a box with fewer than two items cannot show that a
            // choice was kept.
            if (box->objectName() == "comboBox_Code" || box->count() < 2)
                continue;
            box->setCurrentIndex(box->count() - 1);
            chosen[box] = box->count() - 1;
        }
        QCOMPARE(chosen.size(), 22); // the 21 translated lists and the receiver's state
        // This assignment replaces any entry the loop made for this box, so from here the map
        // expects index 1 for it.
        auto* ffs = editor->findChild<QComboBox*>("comboBox_FfsState_4_7");
        ffs->setCurrentIndex(1);
        chosen[ffs] = 1;

        // Matches a key left untranslated, such as emul_123: the prefix, an underscore and exactly
        // three digits, as a whole word.
        const QRegularExpression key(QStringLiteral("\\b(emul|const)_\\d{3}\\b"));
        // English, then Russian, then English again, so the last pass checks that returning to
        // English restores the texts; each pass checks every remembered index.
        for (const QString& name : {kEnglish, kRussian, kEnglish})
        {
            language->setCurrentText(name);
            QCOMPARE(language->currentText(), name);
            for (const QString& text : widgettexts::allTexts(editor))
                QVERIFY2(!key.match(text).hasMatch(), qPrintable(name + ": " + text));
            for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
                QVERIFY2(it.key()->currentIndex() == it.value(), qPrintable(it.key()->objectName()));
        }

        // Gives the caption a widget shows: a group box's title, else a button's text, else a
        // label's text.
        auto text = [&](const char* name)
        {
            QWidget* p = editor->findChild<QWidget*>(name);
            if (auto* g = qobject_cast<QGroupBox*>(p))
                return g->title();
            if (auto* b = qobject_cast<QAbstractButton*>(p))
                return b->text();
            return qobject_cast<QLabel*>(p)->text();
        };
        auto* tabs = editor->findChild<QTabWidget*>("tabWidget");
        // The loop ended on English, so these are the English captions.
        QCOMPARE(text("label_NumPage"), QString("Record No."));
        QCOMPARE(text("groupBox_Module3"), QString("Functional modules status 3"));
        QCOMPARE(text("label_User_4Byte_10"), QString("No. 10  0x"));
        QCOMPARE(text("checkBox_TiresSensor_Num_12"), QString("Sensor 12"));
        QCOMPARE(tabs->tabText(11), QString("Extra packet"));
        QCOMPARE(editor->findChild<QSpinBox*>("spinBox_RefrEngineTurns")->suffix(), QString(" rpm"));
        QCOMPARE(editor->findChild<QComboBox*>("comboBox_State_Guard")->itemText(1), QString("Armed"));

        language->setCurrentText(kRussian);
        QCOMPARE(text("label_NumPage"), QString("№ записи"));
        QCOMPARE(text("groupBox_Module1"), QString("Статус функц. модулей 1"));
        QCOMPARE(text("label_19"), QString("на аналоговом входе 1 (AIn1)"));
        QCOMPARE(text("checkBox_CAN_AxleLoad_2"), QString("Нагрузка на ось 2"));
        QCOMPARE(tabs->tabText(0), QString("Основное"));
        QCOMPARE(tabs->tabText(6), QString("Рефрижераторная установка"));
        QCOMPARE(editor->findChild<QDoubleSpinBox*>("doubleSpinBox_Alt")->suffix(), QString(" м"));
        QCOMPARE(editor->findChild<QComboBox*>("comboBox_DispCur")->itemText(16), QString("ДТП"));
    }

    // After any switch: the speed in km/h, each tachograph driver's rows numbered, each LBS code
    // under its own name.
    void captions_data() { widgettexts::addLanguageRows(); }
    void captions()
    {
        QFETCH(QStringList, languages);
        const QStringList wrong = editorcaptions::wrongAfterSwitch<QOR_FormTmiTaru3>(
            languages, "Mobile country code (MCC)", "Mobile network code (MNC)");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    // A switch reloads the event names; the chosen event stays chosen, by its code.
    void eventKeptByCode()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        auto* editor = window.findChild<QOR_FormTmiTaru3*>();
        auto* language = languageBox(window);
        auto* code = editor->findChild<QComboBox*>("comboBox_Code");
        // Russian comes first so that the event is picked by its Russian name, and the switch to
        // English then has to find it again.
        language->setCurrentText(kRussian);
        QVERIFY(code->count() > 1);
        const QString russian = window.getEventName(0xA20C);
        code->setCurrentText(russian);
        QCOMPARE(code->currentText(), russian);

        language->setCurrentText(kEnglish);
        // The list is reloaded in full and has as many items as the window's event list.
        QCOMPARE(code->count(), window.getEventList().size());
        // The text changed with the language, yet getEventCode maps it back to the same code, so
        // the choice followed the code and not the text.
        QVERIFY(code->currentText() != russian);
        QCOMPARE(window.getEventCode(code->currentText()), 0xA20C);
    }

    // After each switch, on every page of the editor: no caption, value or suffix is cut.
    void nothingCutAfterSwitch()
    {
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        auto* dialog = window.findChild<QOR_FormSettingsTARU*>();
        dialog->findChild<QComboBox*>("comboBox_TaruTypeStruct")->setCurrentIndex(2);
        dialog->slot_pressed_Ok();
        window.setWorkPage(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* editor = window.findChild<QOR_FormTmiTaru3*>();
        auto* tabs = editor->findChild<QTabWidget*>("tabWidget");
        // Percent signs and the present values' ranges are wider than the no-data state.
        for (QCheckBox* box : editor->findChildren<QCheckBox*>())
            box->setChecked(true);
        for (const char* name : {"radioButton_CAN_FuelLevel_Proc", "radioButton_CAN_LevelFiltr_Proc"})
            editor->findChild<QRadioButton*>(name)->setChecked(true);

        int nChecked = 0;
        for (const QString& name : {kEnglish, kRussian})
        {
            languageBox(window)->setCurrentText(name);
            QCoreApplication::processEvents();
            for (int nTab = 0; nTab < tabs->count(); ++nTab)
            {
                tabs->setCurrentIndex(nTab);
                QCoreApplication::processEvents();
                for (QWidget* p : tabs->widget(nTab)->findChildren<QWidget*>())
                {
                    // Only widgets that are visible and whose names hold an underscore are
                    // checked; names starting with qt_ belong to Qt's own inner widgets and are
                    // skipped.
                    if (!p->isVisibleTo(&window) || !p->objectName().contains('_') ||
                        p->objectName().startsWith("qt_"))
                        continue;
                    ++nChecked;
                    const QString strCut = widgettexts::cutCaption(p);
                    QVERIFY2(strCut.isEmpty(), qPrintable(name + ", " + tabs->tabText(nTab) + ": " + strCut));
                }
            }
        }
        // The count covers both languages together, so more than 2000 checks means over 1000
        // widgets per language on average.
        QVERIFY(nChecked > 2 * 1000); // every page was shown
    }
};

QTEST_MAIN(tst_FormTmiTaru3Lang)
#include "tst_formtmitaru3lang.moc"
