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

const QString kHexDigits = QStringLiteral("0123456789ABCDEF");

// What of the widest sixteen hex digits the 8-byte parameters' edits scroll out of view, shown on
// their page of the editor.
QStringList scrolledEightByteValues(QWidget* pEditor)
{
    auto* tabs = pEditor->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentWidget(pEditor->findChild<QWidget*>(QStringLiteral("tab_User")));
    QCoreApplication::processEvents();
    QStringList cuts;
    for (int k = 1; k <= 3; ++k)
    {
        auto* edit = pEditor->findChild<QLineEdit*>(QStringLiteral("lineEdit_8Byte_%1").arg(k));
        if (!edit || !edit->isVisible())
        {
            cuts << QStringLiteral("lineEdit_8Byte_%1 not shown").arg(k);
            continue;
        }
        const QString strCut = widgettexts::scrolledText(edit, widgettexts::widestRun(edit, kHexDigits, 16));
        if (!strCut.isEmpty())
            cuts << strCut;
    }
    return cuts;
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

        const QStringList scrolled = scrolledEightByteValues(editor);
        QVERIFY2(scrolled.isEmpty(), qPrintable(scrolled.join(QStringLiteral("; "))));
    }

    // The edits are sized from the font, not only for the one the form was drawn with.
    void eightByteValuesInLargerFont()
    {
        const QFont original = QApplication::font();
        QFont larger = original;
        larger.setPointSizeF(original.pointSizeF() * 1.5);
        QApplication::setFont(larger);
        QOR_FormTmiTaru3 editor;
        editor.show();
        // The font goes back before any check can end the test.
        const QStringList scrolled = QTest::qWaitForWindowExposed(&editor) ? scrolledEightByteValues(&editor)
                                                                           : QStringList{"editor not shown"};
        QApplication::setFont(original);
        QVERIFY2(scrolled.isEmpty(), qPrintable(scrolled.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(tst_FormTmiTaru3Fit)
#include "tst_formtmitaru3fit.moc"
