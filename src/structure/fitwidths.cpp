#include "fitwidths.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QVariant>

namespace
{

// Dynamic properties that keep the form's own limits across language switches.
const char* const kFormMinWidth = "fitWidths_formMinWidth";
const char* const kFormMaxWidth = "fitWidths_formMaxWidth";

// Widgets whose size hint is the width of their text: one-line labels, buttons, and spin boxes
// (the widest value of their range with its suffix).
bool showsOneLineText(const QWidget* pWidget)
{
    if (qobject_cast<const QAbstractSpinBox*>(pWidget))
        return true;
    if (auto* pLabel = qobject_cast<const QLabel*>(pWidget))
        return !pLabel->wordWrap() && !pLabel->text().isEmpty();
    if (auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
        return !pButton->text().isEmpty();
    return false;
}

// A widget the form gave a least or greatest width (or that was already fitted).
bool hasFormLimits(const QWidget* pWidget)
{
    return pWidget->property(kFormMinWidth).isValid() || pWidget->minimumWidth() > 0 ||
           pWidget->maximumWidth() < QWIDGETSIZE_MAX;
}

int formLimit(QWidget* pWidget, const char* pName, int nCurrent)
{
    const QVariant stored = pWidget->property(pName);
    if (stored.isValid())
        return stored.toInt();
    pWidget->setProperty(pName, nCurrent);
    return nCurrent;
}

void fitWidth(QWidget* pWidget, int nNeeded)
{
    const int nFormMin = formLimit(pWidget, kFormMinWidth, pWidget->minimumWidth());
    const int nFormMax = formLimit(pWidget, kFormMaxWidth, pWidget->maximumWidth());
    // A set least width replaces the content's own in the layout, so it must cover the content.
    pWidget->setMinimumWidth(nFormMin > 0 ? qMax(nFormMin, nNeeded) : 0);
    pWidget->setMaximumWidth(qMax(nFormMax, nNeeded));
}

} // namespace

void fitWidthsToTexts(QWidget* pRoot)
{
    // Parents come before their children here; walked backwards, contents are fitted before
    // what holds them.
    const QList<QWidget*> widgets = pRoot->findChildren<QWidget*>();
    for (QWidget* pWidget : widgets)
        if (!pWidget->layout() && showsOneLineText(pWidget) && hasFormLimits(pWidget))
            fitWidth(pWidget, pWidget->sizeHint().width());

    dropLayoutCaches(pRoot);
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it)
    {
        QWidget* pWidget = *it;
        if (pWidget->layout() && hasFormLimits(pWidget))
            fitWidth(pWidget, pWidget->minimumSizeHint().width());
    }
}

void dropLayoutCaches(QWidget* pRoot)
{
    for (QWidget* pWidget : pRoot->findChildren<QWidget*>())
    {
        if (pWidget->layout())
            pWidget->layout()->invalidate();
        pWidget->updateGeometry();
    }
    if (pRoot->layout())
        pRoot->layout()->invalidate();
}

void fitComboToItems(QComboBox* pBox)
{
    const QFontMetrics metrics = pBox->fontMetrics();
    int nText = 0;
    for (int i = 0; i < pBox->count(); ++i)
        nText = qMax(nText, metrics.horizontalAdvance(pBox->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(pBox);
    option.editable = pBox->isEditable();
    const QSize contents(nText, metrics.height());
    pBox->setMinimumWidth(
        pBox->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, pBox).width());
}

void fitLineEditToChars(QLineEdit* pEdit, const QString& strChars, int nLength)
{
    const QFontMetrics metrics = pEdit->fontMetrics();
    int nText = 0;
    for (const QChar c : strChars)
        nText = qMax(nText, metrics.horizontalAdvance(QString(nLength, c)));

    // The edit lays its text out in the style's contents rectangle (a probe as wide as any edit
    // gives the frame's share), less the text margins, its own 2 pixels a side and a pixel for
    // the cursor; any less and it scrolls.
    constexpr int kProbeWidth = 1000;
    constexpr int kInnerMargins = 2 * 2 + 1;
    QStyleOptionFrame option;
    option.initFrom(pEdit);
    option.rect = QRect(0, 0, kProbeWidth, pEdit->sizeHint().height());
    option.lineWidth =
        pEdit->hasFrame() ? pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, pEdit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const int nFrame =
        kProbeWidth - pEdit->style()->subElementRect(QStyle::SE_LineEditContents, &option, pEdit).width();
    const QMargins text = pEdit->textMargins();
    const int nNeeded = nText + kInnerMargins + text.left() + text.right() + nFrame;
    pEdit->setMinimumWidth(qMax(pEdit->minimumWidth(), nNeeded));
    pEdit->setMaximumWidth(qMax(pEdit->maximumWidth(), nNeeded));
}

int widestDigitsWidth(QLabel* pLabel, const QString& strShape)
{
    const QString strText = pLabel->text();
    int nWidest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
    {
        QString strSample = strShape;
        for (QChar& c : strSample)
            if (c.isDigit())
                c = QLatin1Char(digit);
        pLabel->setText(strSample);
        nWidest = qMax(nWidest, pLabel->sizeHint().width());
    }
    pLabel->setText(strText);
    return nWidest;
}

void fitLabelToDigits(QLabel* pLabel, const QString& strShape)
{
    const int nNeeded = widestDigitsWidth(pLabel, strShape);
    pLabel->setMinimumWidth(qMax(pLabel->minimumWidth(), nNeeded));
    pLabel->setMaximumWidth(qMax(pLabel->maximumWidth(), nNeeded));
}
