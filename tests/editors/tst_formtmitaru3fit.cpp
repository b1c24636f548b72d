// No text of the TARU 3 editor is cut: at the form's designed size, and in the real main window at
// its narrowest, in either language and after a switch between them.
#include "qor_formtmitaru3.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"
#include "widgettexts.h"

#include <QStackedWidget>
#include <QToolBar>
#include <QtTest>
#include <QtWidgets>

namespace
{

// Visits every page with the values present and absent (the no-data markers are wide) and the CAN
// levels in both units; returns the widgets seen and the first cut text found.
QString firstCut(QWidget* pEditor, QWidgetList& shown)
{
    auto* tabs = pEditor->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    const QStringList cuts = widgettexts::cutsWithAndWithoutData(
        pEditor, tabs, {"radioButton_CAN_FuelLevel_Proc", "radioButton_CAN_LevelFiltr_Proc"},
        widgettexts::cutCaption, &shown);
    return cuts.value(0);
}

} // namespace

class tst_FormTmiTaru3Fit : public QObject
{
    Q_OBJECT

private slots:
    void atDesignedSize()
    {
        QOR_FormTmiTaru3 editor;
        QCOMPARE(editor.size(), QSize(1130, 718));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QWidgetList shown;
        const QString strCut = firstCut(&editor, shown);
        QVERIFY2(strCut.isEmpty(), qPrintable(strCut));
        for (const char* name : {"label_NumPage", "label_TahoTime_Value", "checkBox_TiresSensor_Num_30",
                                 "spinBox_CAN3FailureCode", "label_User_4Byte_15", "checkBox_CAN3Crash_15"})
            QVERIFY2(shown.contains(editor.findChild<QWidget*>(name)), name);
    }

    void inMainWindow_data() { widgettexts::addLanguageRows(); }
    void inMainWindow()
    {
        QFETCH(QStringList, languages);
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(widgettexts::chooseLanguages(&window, languages), QString());
        // The TARU 3 page of the manual page, the narrowest the window can be.
        auto* editor = window.findChild<QOR_FormTmiTaru3*>();
        QVERIFY(editor);
        QWidget* page = window.findChild<QWidget*>(QStringLiteral("page_Taru3"));
        QVERIFY(page && page->isAncestorOf(editor));
        qobject_cast<QStackedWidget*>(page->parentWidget())->setCurrentWidget(page);
        window.resize(1, window.height());
        QCoreApplication::processEvents();

        QWidgetList shown;
        const QString strCut = firstCut(editor, shown);
        QVERIFY2(strCut.isEmpty(), qPrintable(strCut));
        QVERIFY(shown.contains(editor->findChild<QWidget*>(QStringLiteral("checkBox_GeoZone_10"))));
    }
};

QTEST_MAIN(tst_FormTmiTaru3Fit)
#include "tst_formtmitaru3fit.moc"
