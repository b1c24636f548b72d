/*
 * Builds a dialog that stacks three field-selection pages, one per structure type, and sends every
 * query about the chosen structure through onPage to the page that m_nTypeStruct names. The combo
 * box switches the page and sets m_nTypeStruct, and the size labels follow the page on display. OK
 * rebuilds m_StructBytes from that page and hands the bytes and the type to g_pMainWindow before
 * accepting. Settings keep each page's string under a "TARU" item. On its first show the dialog
 * grows to fit its largest page, within the screen.
 */
#include "qor_formsettingstaru.h"
#include "ui_qor_formsettingstaru.h"

#include "cserializeitem.h"
#include "fitwidths.h"
#include "qor_formsettaru1.h"
#include "qor_formsettaru2.h"
#include "qor_formsettaru3.h"
#include "qor_taru_emulator.h"
#include "wheelfocusfilter.h"

#include <QGridLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <cstring>

QOR_FormSettingsTARU* g_pFormSettingsTaru = nullptr;

namespace
{
// Defaults that loadSettings uses when the stored item lacks the "TARU" or "Type" entry.
const char* const kTaru1Default = "111000011110110000000000000000000000000000000000000000000000000000000";
const char* const kTypeDefault = "TARU 1 (0x0A)";

// A grid without margins that holds one field-selection page.
void placePage(QWidget* pHolder, QWidget* pPage)
{
    // Reuses a grid that the holder already has, since a widget can carry only one layout.
    auto* grid = qobject_cast<QGridLayout*>(pHolder->layout());
    if (!grid)
        grid = new QGridLayout(pHolder);
    grid->setContentsMargins(0, 0, 0, 0);
    if (pPage)
        grid->addWidget(pPage, 0, 0);
}
} // namespace

QOR_FormSettingsTARU::QOR_FormSettingsTARU(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint),
      m_ui(std::make_unique<QOR_Designer_FormSettingsTARUClass>())
{
    m_ui->setupUi(this);
    WheelFocusFilter::install(this);
    initForm();
    // Runs last because it reads the combo box and retranslates the pages, so all three pages must
    // already exist.
    retranslate();
}

QOR_FormSettingsTARU::~QOR_FormSettingsTARU() = default;

void QOR_FormSettingsTARU::initForm()
{
    g_pFormSettingsTaru = this;

    m_pFormSetTaru1 = new QOR_FormSetTaru1(this);
    placePage(m_ui->page_Taru1, m_pFormSetTaru1);
    m_pFormSetTaru2 = new QOR_FormSetTaru2(this);
    placePage(m_ui->page_Taru2, m_pFormSetTaru2);
    m_pFormSetTaru3 = new QOR_FormSetTaru3(this);
    placePage(m_ui->page_Taru3, m_pFormSetTaru3);

    connect(m_ui->comboBox_TaruTypeStruct, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QOR_FormSettingsTARU::slot_currentIndexChanged_TaruTypeStruct);
    connect(m_ui->pushButton_SettingsTaru_Ok, &QPushButton::pressed, this,
            &QOR_FormSettingsTARU::slot_pressed_Ok);
    connect(m_ui->pushButton_SettingsTaru_Cancel, &QPushButton::pressed, this,
            &QOR_FormSettingsTARU::slot_pressed_Cancel);

    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Taru1);
    m_nTypeStruct = 0;
    setMaxSizeStruct(pageMaxSize(0));
    setSizeStruct(pageSize(0));
}

// Any nType other than 0 or 1 goes to the TARU 3 page, so -1 or 5 acts on that page as well; every
// branch must return the same type.
template <typename F> auto QOR_FormSettingsTARU::onPage(int nType, F f)
{
    switch (nType)
    {
    case 0:
        return f(m_pFormSetTaru1);
    case 1:
        return f(m_pFormSetTaru2);
    default:
        return f(m_pFormSetTaru3);
    }
}

// -1 while the page is still being built.
int QOR_FormSettingsTARU::pageSize(int nType)
{
    return onPage(nType, [](auto* pPage) { return pPage ? pPage->getSizeStruct() : -1; });
}

int QOR_FormSettingsTARU::pageMaxSize(int nType)
{
    // Unlike pageSize, this does not check for null, so it must be called only after initForm has
    // built the pages.
    return onPage(nType, [](auto* pPage) { return pPage->getMaxSizeStruct(); });
}

void QOR_FormSettingsTARU::updateStructBytes()
{
    // Zeroed first so that bytes past the length the page writes stay 0.
    std::memset(m_StructBytes, 0, sizeof(m_StructBytes));
    char* pOut = reinterpret_cast<char*>(m_StructBytes);
    // The page writes its mask into pOut and its length into m_nStructLen.
    onPage(m_nTypeStruct, [&](auto* pPage) { pPage->getStructBytes(pOut, &m_nStructLen); });
}

int QOR_FormSettingsTARU::getStructBytes(char* pOut, int* pLen)
{
    updateStructBytes();
    *pLen = int(m_nStructLen);
    // Copies exactly m_nStructLen bytes, so pOut must have room for that many.
    std::memcpy(pOut, m_StructBytes, m_nStructLen);
    return m_nTypeStruct;
}

quint8 QOR_FormSettingsTARU::getCountBits()
{
    return onPage(m_nTypeStruct, [](auto* pPage) { return quint8(pPage->getCountBits()); });
}

quint8 QOR_FormSettingsTARU::getVersionStruct()
{
    return onPage(m_nTypeStruct, [](auto* pPage) { return quint8(pPage->getVersionStruct()); });
}

QString QOR_FormSettingsTARU::getStructString()
{
    return onPage(m_nTypeStruct, [](auto* pPage) { return pPage->getStructString(); });
}

void QOR_FormSettingsTARU::setSizeStruct(int nSize)
{
    // Pages report without naming themselves: a total that is not the running size of the
    // page on display comes from another page and leaves the label alone.
    if (nSize != pageSize(m_nTypeStruct))
        return;
    m_ui->label_Size_Value->setText(QString::number(nSize));
}

void QOR_FormSettingsTARU::setMaxSizeStruct(int nSize)
{
    m_ui->label_Size_Text2->setText(
        QStringLiteral("%1 (%2 %3)").arg(tr("const_002"), tr("emul_052"), QString::number(nSize)));
}

void QOR_FormSettingsTARU::setDisabledStruct(bool bDisabled)
{
    // Cancel stays enabled, so the dialog can still be closed while the structure is locked.
    m_ui->frame_Title->setDisabled(bDisabled);
    m_ui->stackedWidget->setDisabled(bDisabled);
    m_ui->pushButton_SettingsTaru_Ok->setDisabled(bDisabled);
}

void QOR_FormSettingsTARU::slot_currentIndexChanged_TaruTypeStruct(int nIndex)
{
    QWidget* const pages[] = {m_ui->page_Taru1, m_ui->page_Taru2, m_ui->page_Taru3};
    // The combo box reports -1 when it has no current item, and an index like that leaves the page
    // and the type unchanged.
    if (nIndex < 0 || nIndex > 2)
        return;
    m_ui->stackedWidget->setCurrentWidget(pages[nIndex]);
    m_nTypeStruct = nIndex;
    setMaxSizeStruct(pageMaxSize(nIndex));
    const int nSize = pageSize(nIndex);
    // A page that is still being built reports -1, so the label is emptied rather than showing -1.
    if (nSize >= 0)
        setSizeStruct(nSize);
    else
        m_ui->label_Size_Value->clear();
}

void QOR_FormSettingsTARU::slot_pressed_Ok()
{
    // Rebuilt at the moment of the press, so edits made since the last query are included.
    updateStructBytes();
    if (g_pMainWindow)
        g_pMainWindow->applyStruct(m_nTypeStruct, reinterpret_cast<const char*>(m_StructBytes),
                                   int(m_nStructLen));
    accept();
}

void QOR_FormSettingsTARU::slot_pressed_Cancel()
{
    reject();
}

void QOR_FormSettingsTARU::loadSettings(CSerializeItem* pRoot)
{
    if (!pRoot)
        return;
    // The item returned here is deleted at the end of this method.
    CSerializeItem* pItem = pRoot->child("TARU", 0);
    if (!pItem)
        return;
    const QString strType = pItem->getString(QStringLiteral("Type"), QString::fromLatin1(kTypeDefault));
    // findText gives -1 for an unknown stored type, so the slot ignores it and the structure that
    // was already in force stays.
    m_ui->comboBox_TaruTypeStruct->setCurrentIndex(m_ui->comboBox_TaruTypeStruct->findText(strType));
    m_pFormSetTaru1->setStructString(
        pItem->getString(QStringLiteral("TARU"), QString::fromLatin1(kTaru1Default)));
    m_pFormSetTaru2->setStructString(
        pItem->getString(QStringLiteral("TARU2"), QString::fromLatin1(QOR_FormSetTaru2::kDefaultBits)));
    // The fallback is the page's own current string, so a missing "TARU3" entry leaves the page as
    // it is.
    m_pFormSetTaru3->setStructString(
        pItem->getString(QStringLiteral("TARU3"), m_pFormSetTaru3->getStructString()));
    delete pItem;
}

void QOR_FormSettingsTARU::saveSettings(CSerializeItem* pRoot)
{
    if (!pRoot)
        return;
    CSerializeItem* pItem = pRoot->child("TARU", 0);
    if (!pItem)
        return;
    pItem->clear();
    pItem->entries().setString("Type", m_ui->comboBox_TaruTypeStruct->currentText());
    pItem->setTextChild(QStringLiteral("TARU"), m_pFormSetTaru1->getStructString());
    pItem->setTextChild(QStringLiteral("TARU2"), m_pFormSetTaru2->getStructString());
    pItem->setTextChild(QStringLiteral("TARU3"), m_pFormSetTaru3->getStructString());
    pItem->commit();
    delete pItem;
}

void QOR_FormSettingsTARU::retranslate()
{
    setWindowTitle(tr("emul_049"));
    m_ui->label->setText(tr("emul_050"));
    m_ui->label_Size_Text1->setText(QStringLiteral("%1:").arg(tr("emul_051")));
    const int nIndex = m_ui->comboBox_TaruTypeStruct->currentIndex();
    // Running the slot again rewrites the limit label in the new language and refreshes the size
    // shown.
    slot_currentIndexChanged_TaruTypeStruct(nIndex);
    // A box without a current item (an unknown stored "Type") keeps the structure in force, and
    // its limit is shown in the new language as well.
    if (nIndex < 0 || nIndex > 2)
        setMaxSizeStruct(pageMaxSize(m_nTypeStruct));
    m_ui->pushButton_SettingsTaru_Ok->setText(tr("const_004"));
    m_ui->pushButton_SettingsTaru_Cancel->setText(tr("const_005"));
    if (m_pFormSetTaru1)
        m_pFormSetTaru1->retranslate();
    if (m_pFormSetTaru2)
        m_pFormSetTaru2->retranslate();
    if (m_pFormSetTaru3)
        m_pFormSetTaru3->retranslate();
    // Some check boxes and titles of the pages have fixed widths narrower than their texts.
    fitWidthsToTexts(this);
}

// The form's size is smaller than the TARU 1 and TARU 3 pages, which then scroll both ways: the
// dialog opens large enough for its largest page, as far as the screen allows.
void QOR_FormSettingsTARU::setVisible(bool bVisible)
{
    if (bVisible && !isVisible())
    {
        // The size of the window decorations, taken off the available area so that the whole outer
        // frame fits on the screen.
        const QSize frame = frameGeometry().size() - geometry().size();
        const QSize available = screen()->availableGeometry().size() - frame;
        // The minimum size is applied last, so it wins over the screen bound. For example, with a
        // current size of 800x600, pages needing 1400x900 and 1200x700 available, the result is
        // 1200x700.
        resize(size().expandedTo(pagesSize()).boundedTo(available).expandedTo(minimumSize()));
    }
    QDialog::setVisible(bVisible);
}

// The dialog's size with every page's scrolled content in full view.
QSize QOR_FormSettingsTARU::pagesSize()
{
    dropLayoutCaches(this);
    QSize pages;
    for (int i = 0; i < m_ui->stackedWidget->count(); ++i)
    {
        QWidget* pPage = m_ui->stackedWidget->widget(i);
        // A scroll area asks for no more than a few dozen lines of text; a page needs all its content.
        QSize grow;
        for (QScrollArea* pArea : pPage->findChildren<QScrollArea*>())
        {
            if (!pArea->widget())
                continue;
            // The frame width is counted on both sides, and the vertical scroll bar's width is
            // added so the bar does not cover content.
            const int nFrame = 2 * pArea->frameWidth();
            const QSize full = pArea->widget()->sizeHint() +
                               QSize(nFrame + pArea->verticalScrollBar()->sizeHint().width(), nFrame);
            // The growth is the full content's size minus the area's own hint. For example,
            // content 900 wide with a frame of 1 and a 15-pixel bar gives 917; against an area
            // hint of 300, the area must grow by 617.
            grow = grow.expandedTo(full - pArea->sizeHint());
        }
        // Growth that came out negative is clamped to zero, and the largest page in each direction
        // is kept.
        pages = pages.expandedTo(pPage->sizeHint() + grow.expandedTo(QSize(0, 0)));
    }
    // Adds only the amount by which the largest page exceeds the stack's current hint to the
    // dialog's own hint.
    return sizeHint() + (pages - m_ui->stackedWidget->sizeHint()).expandedTo(QSize(0, 0));
}
