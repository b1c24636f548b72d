#include "wheelfocusfilter.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>

WheelFocusFilter::WheelFocusFilter(QObject* parent) : QObject(parent)
{
}

void WheelFocusFilter::install(QWidget* pRoot)
{
    auto* pFilter = new WheelFocusFilter(pRoot);
    for (QWidget* pWidget : pRoot->findChildren<QWidget*>())
    {
        if (!qobject_cast<QAbstractSpinBox*>(pWidget) && !qobject_cast<QComboBox*>(pWidget))
            continue;
        // A wheel passing over a box would otherwise give it the focus first, and with it the wheel.
        if (pWidget->focusPolicy() == Qt::WheelFocus)
            pWidget->setFocusPolicy(Qt::StrongFocus);
        pWidget->installEventFilter(pFilter);
    }
}

bool WheelFocusFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Wheel && pWatched->isWidgetType() &&
        !static_cast<QWidget*>(pWatched)->hasFocus())
    {
        // Kept from the box but left unaccepted: the application hands it on to the box's parents,
        // and the scroll area around them scrolls.
        pEvent->ignore();
        return true;
    }
    return QObject::eventFilter(pWatched, pEvent);
}
