#pragma once

#include <QWidget>

#include <memory>

namespace Ui
{
class QOR_Designer_DocWidgetTitleBarClass;
}
using QOR_Designer_DocWidgetTitleBarClass = Ui::QOR_Designer_DocWidgetTitleBarClass;

// Title bar of the log dock: its caption and the Clear button.
class QOR_DocWidgetTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit QOR_DocWidgetTitleBar(QWidget* parent = nullptr);
    ~QOR_DocWidgetTitleBar() override;

    void retranslate();

signals:
    void signalClear();

public slots:
    void slot_pressed_BtnClear();

private:
    std::unique_ptr<QOR_Designer_DocWidgetTitleBarClass> ui;
};
