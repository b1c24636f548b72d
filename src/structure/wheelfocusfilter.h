#pragma once

#include <QObject>

class QWidget;

// Keeps a passing mouse wheel from changing values: a spin box or combo box takes the wheel only
// while it has the keyboard focus; otherwise the wheel goes on to the page, which scrolls.
class WheelFocusFilter : public QObject
{
    Q_OBJECT

public:
    // Guards every spin box and combo box below pRoot; the filter lives as pRoot's child.
    static void install(QWidget* pRoot);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    explicit WheelFocusFilter(QObject* parent);
};
