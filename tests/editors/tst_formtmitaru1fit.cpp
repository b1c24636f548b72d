// The TARU 1 editor in the real main window at its narrowest: no caption, spin box value or
// network name is cut, in either language and after a switch between them.
#include "qor_formtmitaru1.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"
#include "widgettexts.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolBar>
#include <QtTest>

class tst_FormTmiTaru1Fit : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsCut_data() { widgettexts::addLanguageRows(); }
    void nothingIsCut()
    {
        QFETCH(QStringList, languages);
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(widgettexts::chooseLanguages(&window, languages), QString());
        // The narrowest the window can be.
        window.resize(1, window.height());
        QCoreApplication::processEvents();

        auto* editor = window.findChild<QOR_FormTmiTaru1*>();
        auto* tabs = editor->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QWidgetList shown;
        // Values with and without data (a percentage has a sign, its no-data marker none), and
        // CAN levels in percent and by volume.
        const QStringList cuts = widgettexts::cutsWithAndWithoutData(
            editor, tabs, {"radioButton_CAN_FuelLevel_Proc", "radioButton_CAN_LevelFiltr_Proc"},
            widgettexts::cutCaption, &shown);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("; "))));
        for (const char* name : {"label_NumPage", "label_Code", "spinBox_NumPage", "checkBox_CAN_TimeTO"})
            QVERIFY2(shown.contains(editor->findChild<QWidget*>(name)), name);

        // Every network name fits the box's text field.
        tabs->setCurrentIndex(0);
        QCoreApplication::processEvents();
        auto* network = editor->findChild<QComboBox*>(QStringLiteral("comboBox_Module1_GSM"));
        QStyleOptionComboBox option;
        option.initFrom(network);
        const int nField =
            network->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, network)
                .width();
        for (int i = 0; i < network->count(); ++i)
            QVERIFY2(nField >= network->fontMetrics().horizontalAdvance(network->itemText(i)),
                     qPrintable(network->itemText(i)));
    }
};

QTEST_MAIN(tst_FormTmiTaru1Fit)
#include "tst_formtmitaru1fit.moc"
