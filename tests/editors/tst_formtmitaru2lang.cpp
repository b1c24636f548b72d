// The TARU 2 editor in the real main window across language switches: no translation key shows, no
// text is cut, and every choice (the lists and the event, by its code) stays.
#include "editorcaptions.h"
#include "qor_formtmitaru2.h"
#include "qor_taru_emulator.h"
#include "taru_widget_emul.h"
#include "testsupport.h"
#include "tst_formtmitaru2fill_body.h"
#include "widgettexts.h"

#include <QtTest>
#include <QtWidgets>

namespace
{

const QString kRussian = QStringLiteral("Russian (Русский)");
const QString kEnglish = QStringLiteral("English");

// The lists whose items are translated, with their item counts.
const QList<QPair<QString, int>> kCombos = {
    {"comboBox_Module1_GSM", 2},        {"comboBox_NaviValid", 2},          {"comboBox_TahoMode", 6},
    {"comboBox_TahoState_Driver_1", 4}, {"comboBox_TahoState_Driver_2", 4}, {"comboBox_TahoState_Card_1", 4},
    {"comboBox_TahoState_Card_2", 4},   {"comboBox_DispCur", 17},           {"comboBox_CameraStateMode", 2}};

// The language list is found as the first QComboBox under the toolbar named "mainToolBar". Every
// slot in this file reaches the language switch only through this helper.
QComboBox* languageBox(QOR_TARU_Emulator& window)
{
    return window.findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
}

// Shows the TARU 2 editor at its designed size in the manual page.
void showEditor(QOR_TARU_Emulator& window, QOR_FormTmiTaru2* editor)
{
    // This is the same full mask that choicesKept applies and then decodes against, so the record
    // that is written and the one that is read use one layout.
    const QByteArray mask = taru2body::fullMask();
    // The pointer and the size both come from the local QByteArray, which stays alive for the
    // whole call.
    window.applyStruct(1, mask.constData(), mask.size());
    // Page 0 is the manual page that the helper's comment names; the editor is checked there.
    window.setWorkPage(0);
    window.show();
    // If this check fails, QVERIFY returns from this helper only, not from the calling slot. The
    // failure is still recorded for the test.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window grows by the editor's shortfall, with each side floored at zero, for at most 10
    // tries. Example: an editor of 900x700 gives (98,-12) expanded to (98,0), so only the width
    // grows by 98. The loop stops once both sides reach 998x688.
    for (int nTry = 0; nTry < 10 && (editor->width() < 998 || editor->height() < 688); ++nTry)
    {
        window.resize(window.size() + (QSize(998, 688) - editor->size()).expandedTo(QSize(0, 0)));
        // Processing events lets the layout apply the resize, so that editor->size() is up to date
        // when the loop condition is checked again.
        QCoreApplication::processEvents();
    }
    QVERIFY(editor->isVisible());
}

} // namespace

// Runs the TARU 2 editor inside a full QOR_TARU_Emulator window and switches languages through its
// toolbar list. It checks for untranslated keys, cut texts, exact captions and whether the chosen
// values survive a switch.
class tst_FormTmiTaru2Lang : public QObject
{
    Q_OBJECT

private slots:
    // There are three rows: one switch, two switches, and four alternating switches. Each row is
    // named by its languages joined with " -> ", for example "English -> Russian (Русский)".
    void noKeyAndNothingCut_data()
    {
        QTest::addColumn<QStringList>("languages");
        for (const QStringList& list : {QStringList{kEnglish}, QStringList{kEnglish, kRussian},
                                        QStringList{kRussian, kEnglish, kRussian, kEnglish}})
            QTest::addRow("%s", qPrintable(list.join(QStringLiteral(" -> ")))) << list;
    }
    // After the row's switches, every text in the editor must be free of keys and, on every page,
    // nothing may be cut. This is checked with all check boxes off and again with all of them on.
    void noKeyAndNothingCut()
    {
        QFETCH(QStringList, languages);
        // dir is declared before the window, so the window is destroyed first and dir outlives it
        // for the whole slot.
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        // This is the first QOR_FormTmiTaru2 inside the window; the test stops here if the window
        // has none.
        auto* editor = window.findChild<QOR_FormTmiTaru2*>();
        QVERIFY(editor);
        showEditor(window, editor);
        auto* language = languageBox(window);
        for (const QString& name : languages)
        {
            // setCurrentText selects the item whose text matches. If no item matches, the
            // selection stays where it was, and the next check reports that.
            language->setCurrentText(name);
            QCOMPARE(language->currentText(), name);
        }

        // A key is "emul_" or "const_" followed by exactly three digits, with a word boundary on
        // both sides. "emul_042" matches, while "emul_0421" and "xemul_042" do not.
        const QRegularExpression key(QStringLiteral("\\b(emul|const)_\\d{3}\\b"));
        // Each text that looks like a key fails on its own, and the failure message is that text.
        for (const QString& text : widgettexts::allTexts(editor))
            QVERIFY2(!key.match(text).hasMatch(), qPrintable(text));

        // shown collects what cutTextsOnPages reports as seen in both passes. The names checked
        // after the loop must be among them.
        QSet<QString> shown;
        // cuts gathers the reports of both passes, so one assertion at the end lists every cut
        // text at once.
        QStringList cuts;
        // Values with and without data: the editor changes ranges and suffixes with their boxes.
        for (bool bPresent : {false, true})
        {
            // Every check box takes the same state, so each pass shows the whole editor in one of
            // the two layouts that the comment above describes.
            for (QCheckBox* box : editor->findChildren<QCheckBox*>())
                box->setChecked(bPresent);
            // Results are added, not replaced, so a cut seen only with the boxes off still fails
            // after the pass with them on.
            cuts << widgettexts::cutTextsOnPages(editor->findChild<QTabWidget*>("tabWidget"), &shown);
        }
        // The failure message joins all cut texts with "; ".
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("; "))));
        // The widgets with the longest texts or the tightest widths were looked at.
        for (const char* name :
             {"label_NumPage", "checkBox_TiresSensor_Num_30", "label_TahoState_Text_Driver_2",
              "comboBox_DispCur", "comboBox_TahoState_Card_2", "label_LBS_Time_Text",
              "checkBox_AinfStateInRoute", "spinBox_CAN_PedalAccel", "groupBox_LBS_Station2"})
            QVERIFY2(shown.contains(name), name);
    }

    // The texts of each language, and the ones that stay the same in both.
    void texts()
    {
        // As in noKeyAndNothingCut, dir is declared before the window so that it outlives it.
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        auto* editor = window.findChild<QOR_FormTmiTaru2*>();
        auto* language = languageBox(window);
        // Each expected caption is looked up by object name through widgettexts::caption. For spin
        // boxes the values expected below are their suffixes, leading space included.
        auto text = [editor](const char* name)
        { return widgettexts::caption(editor->findChild<QWidget*>(name)); };
        // Tab 0 is the first page and tab 9 is the last one, the extra packet page.
        auto* tabs = editor->findChild<QTabWidget*>("tabWidget");

        // English is checked first and Russian second, so the Russian checks also cover a switch
        // back from English.
        language->setCurrentText(kEnglish);
        QCOMPARE(tabs->tabText(9), QString("Extra packet"));
        QCOMPARE(text("label_LevelRS485_16"), QString("Fuel level 16"));
        QCOMPARE(text("checkBox_TiresSensor_Num_30"), QString("Sensor 30"));
        QCOMPARE(text("checkBox_AccelLinearX"), QString("Linear acceleration, axis X"));
        QCOMPARE(text("label_TahoState_Text_Card_2"), QString("Driver card 2:"));
        QCOMPARE(text("checkBox_CardDriver"), QString("Driver card"));
        // The expected English suffix for the altitude box is " m", with one leading space.
        QCOMPARE(text("doubleSpinBox_NaviAlt"), QString(" m"));
        // Index 16 is the last of the 17 dispatcher states.
        QCOMPARE(editor->findChild<QComboBox*>("comboBox_DispCur")->itemText(16), QString("Accident"));

        // From here on the same widgets must show Russian texts.
        language->setCurrentText(kRussian);
        QCOMPARE(tabs->tabText(0), QString("Основное"));
        QCOMPARE(tabs->tabText(9), QString("Доп. пакет"));
        QCOMPARE(text("label_LevelRS485_16"), QString("Уровень топлива 16"));
        QCOMPARE(text("checkBox_Passager_16"), QString("Счетчик 16"));
        QCOMPARE(text("groupBox_LBS_Station2"), QString("Соседняя базовая станция № 2"));
        QCOMPARE(text("label_TahoState_Text_Driver_1"), QString("Активность водителя 1:"));
        QCOMPARE(text("checkBox_TM"), QString("Ключ ТМ"));
        // The expected Russian speed suffix has one leading space, while the designer form sets "
        // км/ч" with two (checked in the layout test). So after the switch the text comes from the
        // editor's own translation.
        QCOMPARE(text("spinBox_CAN_Speed"), QString(" км/ч"));
        QCOMPARE(editor->findChild<QComboBox*>("comboBox_TahoState_Card_1")->itemText(3),
                 QString("Не удалось извлечь"));

        // These captions and items must stay the same in both languages; they are checked after
        // each of the two switches.
        for (const QString& name : {kEnglish, kRussian})
        {
            language->setCurrentText(name);
            QCOMPARE(text("groupBox_10"), QString("RS-232"));
            QCOMPARE(text("groupBox_LBS"), QString("LBS"));
            QCOMPARE(text("label_44"), QString("In16"));
            // label_62 keeps the same text that the designer form gives it in the layout test.
            QCOMPARE(text("label_62"), QString::fromUtf8("\u041e8"));
            QCOMPARE(text("label_NaviInfo_Text_1"), QString("Glonass:"));
            QCOMPARE(text("label_NaviPdop_Text"), QString("PDOP:"));
            // The navigation number format list is not translated; its first item stays "float
            // point".
            QCOMPARE(editor->findChild<QComboBox*>("comboBox_NaviState")->itemText(0),
                     QString("float point"));
        }
    }

    // After any switch: the speed in km/h, each tachograph driver's rows numbered, each LBS code
    // under its own name.
    void captions_data() { widgettexts::addLanguageRows(); }
    // Each row's languages are switched in turn. The two arguments are the English captions that
    // wrongAfterSwitch is given for the LBS codes.
    void captions()
    {
        QFETCH(QStringList, languages);
        const QStringList wrong = editorcaptions::wrongAfterSwitch<QOR_FormTmiTaru2>(
            languages, "Country code (MCC)", "Network code (MNC)");
        // wrongAfterSwitch returns one message per wrong caption; the failure message joins them
        // with "; ".
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    // A language switch keeps each list's choice and the chosen event (by its code), so the records
    // stay the same.
    void choicesKept()
    {
        // dir is declared before the window so that it outlives it.
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        auto* editor = window.findChild<QOR_FormTmiTaru2*>();
        // The window gets the full mask but is not shown here; the values are read back through
        // getTMI and decoded against the same mask.
        const QByteArray mask = taru2body::fullMask();
        window.applyStruct(1, mask.constData(), mask.size());
        auto* language = languageBox(window);
        // The choices are made while Russian is active, so each later switch must carry them over
        // from Russian items.
        language->setCurrentText(kRussian);
        for (const auto& combo : kCombos)
            editor->findChild<QComboBox*>(combo.first)->setCurrentIndex(combo.second - 1);
        // NaviState is not in kCombos: its items are the same in both languages (see texts()), and
        // here it only has to keep index 1.
        editor->findChild<QComboBox*>("comboBox_NaviState")->setCurrentIndex(1);
        auto* code = editor->findChild<QComboBox*>("comboBox_Code");
        // The event 0xA212 is chosen by its name in the language active now, Russian.
        const QString russian = window.getEventName(0xA212);
        code->setCurrentText(russian);
        QCOMPARE(code->currentText(), russian);
        // compose writes the current record with getTMI and decodes it against the mask captured
        // by reference. That mask outlives the lambda because both are locals of this slot.
        auto compose = [editor, &mask]
        {
            // The buffer is zeroed, and 512 bytes is the room that getTMI gets for one record.
            uchar aBuf[512] = {};
            int nLen = 0;
            editor->getTMI(aBuf, &nLen);
            return taru2body::decode(QByteArray(reinterpret_cast<char*>(aBuf), nLen), mask).raw;
        };
        // before is the decoded record as it stands in Russian; every later record must match it
        // field by field.
        const QMap<QString, quint64> before = compose();
        // The event code in the record is the chosen number, not a position in the list.
        QCOMPARE(before.value("Code"), quint64(0xA212));
        // 0xFF is the TahoState value the test expects with all four tachograph lists on their
        // last item.
        QCOMPARE(before.value("TahoState"), quint64(0xFF));

        for (const QString& name : {kEnglish, kRussian, kEnglish})
        {
            language->setCurrentText(name);
            for (const auto& combo : kCombos)
            {
                auto* box = editor->findChild<QComboBox*>(combo.first);
                // A switch must not add or drop items in any list.
                QCOMPARE(box->count(), combo.second);
                QCOMPARE(box->currentIndex(), combo.second - 1);
            }
            QCOMPARE(editor->findChild<QComboBox*>("comboBox_NaviState")->currentIndex(), 1);
            // The event list still holds one item per known event after the switch.
            QCOMPARE(code->count(), window.getEventList().size());
            // The chosen event is the same code shown under its name in the new language.
            QCOMPARE(code->currentText(), window.getEventName(0xA212));
            const QMap<QString, quint64> after = compose();
            // These decoded fields must be equal to those written before any switch.
            for (const char* field :
                 {"Code", "Module1", "NaviState", "TahoState", "TahoMode", "DispCur", "CameraState"})
                QCOMPARE(after.value(field), before.value(field));
        }
        // The selection has been renamed, so the list was really retranslated and the text was not
        // simply kept.
        QVERIFY(code->currentText() != russian);

        // A command whose event has no name leaves no event chosen; a switch keeps it so.
        window.setWorkPage(0);
        // As the comment above says, this input state brings up a command whose event has no name.
        window.setStateIn(9, true);
        // With no name to match, no item is selected.
        QCOMPARE(code->currentIndex(), -1);
        language->setCurrentText(kRussian);
        // The switch refills the list, yet the selection has to stay empty.
        QVERIFY(code->count() > 1);
        QCOMPARE(code->currentIndex(), -1);
        // With no event chosen, the record carries code 0.
        QCOMPARE(compose().value("Code"), quint64(0));
    }
};

// QTEST_MAIN creates the application object that the QOR_TARU_Emulator window needs and runs every
// private slot in order.
QTEST_MAIN(tst_FormTmiTaru2Lang)
#include "tst_formtmitaru2lang.moc"
