// The TARU 2 editor in the real main window: no caption, spin box value or list entry is cut, at
// the editor's designed size and with the window at its narrowest.
#include "qor_formtmitaru2.h"
#include "qor_taru_emulator.h"
#include "testsupport.h"
#include "widgettexts.h"

#include <QtTest>
#include <QtWidgets>

namespace
{

// Brings the editor's page of the manual page's stack to the front.
void showEditor(QWidget* editor)
{
    for (QWidget* p = editor; p->parentWidget(); p = p->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget()))
            stack->setCurrentWidget(p);
}

} // namespace

class tst_FormTmiTaru2Fit : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsCut_data()
    {
        QTest::addColumn<bool>("narrowest");
        QTest::addRow("designed size") << false;
        QTest::addRow("narrowest window") << true;
    }
    void nothingIsCut()
    {
        QFETCH(bool, narrowest);
        TestWorkDir dir;
        QOR_TARU_Emulator window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* editor = window.findChild<QOR_FormTmiTaru2*>();
        QVERIFY(editor);
        showEditor(editor);
        QCoreApplication::processEvents();
        QVERIFY(editor->isVisible());
        if (narrowest)
            window.resize(1, window.height());
        else
            // The docks share what the window gains: grow until the editor has its designed size.
            for (int nTry = 0; nTry < 10 && (editor->width() < 998 || editor->height() < 688); ++nTry)
            {
                window.resize(window.size() + (QSize(998, 688) - editor->size()).expandedTo(QSize(0, 0)));
                QCoreApplication::processEvents();
            }
        QCoreApplication::processEvents();
        if (!narrowest)
        {
            QVERIFY2(editor->width() >= 998 && editor->height() >= 688,
                     qPrintable(QStringLiteral("%1 x %2").arg(editor->width()).arg(editor->height())));
        }

        // The texts measured are the Russian ones the form was designed for.
        QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("label_NumPage"))->text(),
                 QStringLiteral("№ записи"));
        QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("label_Code"))->text(),
                 QStringLiteral("Код события"));
        auto* tabs = editor->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QWidgetList shown;
        // Values with and without data: the editor changes ranges and suffixes with their boxes.
        const QStringList cuts =
            widgettexts::cutsWithAndWithoutData(editor, tabs, {}, widgettexts::cutText, &shown);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("; "))));
        // The widgets with the tightest designed widths were looked at.
        for (const char* name :
             {"label_NumPage", "label_Code", "spinBox_NumPage", "label_TiresSensor_Num_Title",
              "checkBox_TiresSensor_Num_30", "checkBox_Passager_16", "label_TahoState_Text_Driver_1",
              "comboBox_NaviState", "spinBox_LBS_CellID_2", "lineEdit_CardDriver"})
            QVERIFY2(shown.contains(editor->findChild<QWidget*>(name)), name);
    }
};

QTEST_MAIN(tst_FormTmiTaru2Fit)
#include "tst_formtmitaru2fit.moc"
