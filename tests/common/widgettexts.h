#pragma once

// What the user sees of a widget tree: every text (to look for bare translation keys) and whether a
// widget shows its text whole. Header-only: the widget tests link Qt Widgets, the support library not.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

#include <initializer_list>

namespace widgettexts
{

// Every text a user can see below root, whether its tab is shown or not.
inline QStringList allTexts(QWidget* root)
{
    QStringList texts;
    for (QWidget* w : root->findChildren<QWidget*>())
    {
        if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            texts << s->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        else if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
    }
    return texts;
}

// The caption p shows: a group's title, a button's or label's text, a spin box's suffix.
inline QString caption(QWidget* p)
{
    if (auto* g = qobject_cast<QGroupBox*>(p))
        return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(p))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(p))
        return l->text();
    if (auto* s = qobject_cast<QSpinBox*>(p))
        return s->suffix();
    if (auto* d = qobject_cast<QDoubleSpinBox*>(p))
        return d->suffix();
    return QStringLiteral("no caption widget");
}

// The captions below root that differ from want (object name to caption), each as "name: shown".
inline QStringList wrongCaptions(QWidget* root, const QMap<QString, QString>& want)
{
    QStringList wrong;
    for (auto it = want.cbegin(); it != want.cend(); ++it)
    {
        const QString shown = caption(root->findChild<QWidget*>(it.key()));
        if (shown != it.value())
            wrong << it.key() + ": " + shown;
    }
    return wrong;
}

// nLength of the widest of chars in the font of p.
inline QString widestRun(const QWidget* p, const QString& chars, int nLength)
{
    QString widest;
    for (const QChar c : chars)
    {
        const QString run(nLength, c);
        if (p->fontMetrics().horizontalAdvance(run) > p->fontMetrics().horizontalAdvance(widest))
            widest = run;
    }
    return widest;
}

// Empty when the edit shows text whole as it is laid out on screen: the text with the edit's text
// margins within its contents, and the cursor at the end as far from the cursor at the start as
// the text is wide (a scrolled text starts left of the view); otherwise what is cut.
inline QString scrolledText(QLineEdit* pEdit, const QString& text)
{
    pEdit->setText(text);
    auto cursorX = [pEdit](bool bEnd)
    {
        if (bEnd)
            pEdit->end(false);
        else
            pEdit->home(false);
        pEdit->grab(); // the edit scrolls its text to the cursor when it paints
        return pEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    const int nStart = cursorX(false);
    const int nSpan = cursorX(true) - nStart;
    const QMargins margins = pEdit->textMargins();
    const int nAdvance = pEdit->fontMetrics().horizontalAdvance(text);
    const int nNeeded = nAdvance + margins.left() + margins.right();
    if (nNeeded <= pEdit->contentsRect().width() && nSpan == nAdvance)
        return QString();
    return QStringLiteral("%1 is %2 wide, \"%3\" needs %4 and shows %5 of it")
        .arg(pEdit->objectName())
        .arg(pEdit->width())
        .arg(text)
        .arg(nNeeded)
        .arg(nSpan);
}

// Empty when p shows its caption whole: a label its text's advance, a button or spin box its size
// hint (text with box, frame or suffix); otherwise what is cut. Other widgets always fit.
inline QString cutCaption(QWidget* p)
{
    int nNeeded = -1;
    if (auto* l = qobject_cast<QLabel*>(p))
        nNeeded = l->wordWrap() ? -1 : l->fontMetrics().horizontalAdvance(l->text());
    else if (qobject_cast<QAbstractButton*>(p) || qobject_cast<QAbstractSpinBox*>(p))
        nNeeded = p->sizeHint().width();
    if (p->width() >= nNeeded)
        return QString();
    return QStringLiteral("%1 is %2 wide, needs %3").arg(p->objectName()).arg(p->width()).arg(nNeeded);
}

// As cutCaption, and a combo box needs each entry in its edit field.
inline QString cutText(QWidget* p)
{
    if (auto* c = qobject_cast<QComboBox*>(p))
    {
        QStyleOptionComboBox option;
        option.initFrom(c);
        const int nField =
            c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c).width();
        for (int i = 0; i < c->count(); ++i)
            if (nField < c->fontMetrics().horizontalAdvance(c->itemText(i)))
                return QStringLiteral("%1: \"%2\" does not fit %3")
                    .arg(c->objectName(), c->itemText(i))
                    .arg(nField);
        return QString();
    }
    return cutCaption(p);
}

// Every check box below form, and the named radio buttons, on or off: the form's values with or
// without data.
inline void setAllChecks(QWidget* form, bool bOn, std::initializer_list<const char*> radios = {})
{
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        box->setChecked(bOn);
    for (const char* name : radios)
        form->findChild<QRadioButton*>(name)->setChecked(bOn);
}

// Shows each page of tabs in turn and hands visit the page's index and each named widget shown on
// it.
template <typename Visit> void forEachShownOnPages(QTabWidget* tabs, Visit visit)
{
    for (int nTab = 0; nTab < tabs->count(); ++nTab)
    {
        tabs->setCurrentIndex(nTab);
        QCoreApplication::processEvents();
        for (QWidget* p : tabs->widget(nTab)->findChildren<QWidget*>())
        {
            if (!p->isVisibleTo(tabs->window()) || p->objectName().isEmpty() ||
                p->objectName().startsWith("qt_"))
                continue;
            visit(nTab, p);
        }
    }
}

// What cut finds on each page of tabs with the form's values absent and then present (see
// setAllChecks), each with its page's object name; the widgets looked at go to pShown.
template <typename Cut>
QStringList cutsWithAndWithoutData(QWidget* form, QTabWidget* tabs, std::initializer_list<const char*> radios,
                                   Cut cut, QWidgetList* pShown)
{
    QStringList cuts;
    for (bool bPresent : {false, true})
    {
        setAllChecks(form, bPresent, radios);
        forEachShownOnPages(tabs,
                            [&](int nTab, QWidget* p)
                            {
                                pShown->append(p);
                                const QString strCut = cut(p);
                                if (!strCut.isEmpty())
                                    cuts << tabs->widget(nTab)->objectName() + ": " + strCut;
                            });
    }
    return cuts;
}

// Shows each page of tabs in turn and gives what is cut on it, each text once; the names of the
// widgets looked at go to pShown.
inline QStringList cutTextsOnPages(QTabWidget* tabs, QSet<QString>* pShown)
{
    QStringList cuts;
    forEachShownOnPages(tabs,
                        [&](int, QWidget* p)
                        {
                            pShown->insert(p->objectName());
                            const QString strCut = cutText(p);
                            if (!strCut.isEmpty() && !cuts.contains(strCut))
                                cuts << strCut;
                        });
    return cuts;
}

// The names of the languages in the main window's language box.
inline QStringList languageNames()
{
    return {QStringLiteral("Russian (Русский)"), QStringLiteral("English")};
}

// Each language as the window starts in it, and after a switch from the other.
inline QList<QStringList> languageSequences()
{
    const QString ru = languageNames().at(0);
    const QString en = languageNames().at(1);
    return {QStringList{ru}, QStringList{en}, QStringList{ru, en}, QStringList{en, ru}};
}

// The rows of a "languages" column: the sequences of languageSequences.
inline void addLanguageRows()
{
    QTest::addColumn<QStringList>("languages");
    for (const QStringList& list : languageSequences())
        QTest::addRow("%s", qPrintable(list.join(QStringLiteral(" -> ")))) << list;
}

// A usual desktop's font, 10 pt at 96 dpi, whatever the offscreen platform's own: what the window's
// sizes are measured in.
inline void useDesktopFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    QApplication::setFont(font);
}

// Chooses each language in turn in the main window's language box: empty when each is taken,
// otherwise the first that is not.
inline QString chooseLanguages(QWidget* window, const QStringList& languages)
{
    auto* language = window->findChild<QToolBar*>("mainToolBar")->findChild<QComboBox*>();
    for (const QString& name : languages)
    {
        language->setCurrentText(name);
        if (language->currentText() != name)
            return name;
    }
    return QString();
}

} // namespace widgettexts
