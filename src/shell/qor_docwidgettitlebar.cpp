/*
 * Builds the log dock's title bar from its form and turns a press of Clear into signalClear, with
 * texts for the installed language.
 */
#include "qor_docwidgettitlebar.h"

#include "ui_qor_docwidgettitlebar.h"

QOR_DocWidgetTitleBar::~QOR_DocWidgetTitleBar() = default;

QOR_DocWidgetTitleBar::QOR_DocWidgetTitleBar(QWidget* parent)
    : QWidget(parent), ui(new QOR_Designer_DocWidgetTitleBarClass)
{
    ui->setupUi(this);
    // Clear acts on the mouse press, like every button of the program.
    connect(ui->toolButton_Clear, &QToolButton::pressed, this, &QOR_DocWidgetTitleBar::slot_pressed_BtnClear);
    // The texts are set at construction; a later language needs another call.
    retranslate();
}

void QOR_DocWidgetTitleBar::retranslate()
{
    ui->label_Title->setText(tr("emul_022"));
    ui->toolButton_Clear->setText(tr("emul_023"));
    ui->toolButton_Clear->setToolTip(tr("emul_024"));
}

void QOR_DocWidgetTitleBar::slot_pressed_BtnClear()
{
    emit signalClear();
}
