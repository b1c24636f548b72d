#pragma once

#include "fieldmask.h"
#include "qor_formsettingstaru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>

#include <cstddef>

// Table rows shared by the field-selection pages, the routines that walk them, and the tyre and
// passenger lists that the TARU 2 and TARU 3 pages have in common.

// One check box: its slot, the field bit(s) it stands for and its text.
template <typename Form, typename Page> struct FieldBoxRow
{
    QCheckBox* Form::*box;
    void (Page::*slot)(int);
    int bit;
    int bit2; // the second bit of a box that stands for two, else -1
    const char* key;
    const char* pattern; // "%1" is the translated key
};

template <typename Form> struct FieldGroupRow
{
    QGroupBox* Form::*group;
    const char* key;
};

// The leading rows are the record number, event code and event time: always carried.
constexpr int kFixedFieldRows = 3;

template <typename Form, typename Page, std::size_t N>
void checkFixedFieldBoxes(Form& form, const FieldBoxRow<Form, Page> (&rows)[N])
{
    for (int i = 0; i < kFixedFieldRows; ++i)
        (form.*rows[i].box)->setChecked(true);
}

// The fixed boxes are locked and checked before the connections exist, so the running size
// keeps its 10 bytes for them.
template <typename Form, typename Page, std::size_t N>
void connectFieldBoxes(Form& form, Page* page, const FieldBoxRow<Form, Page> (&rows)[N])
{
    for (int i = 0; i < kFixedFieldRows; ++i)
        (form.*rows[i].box)->setDisabled(true);
    checkFixedFieldBoxes(form, rows);
    for (const auto& row : rows)
        QObject::connect(form.*row.box, &QCheckBox::stateChanged, page, row.slot);
}

template <typename Form, typename Page, std::size_t N, std::size_t M>
void retranslateFieldRows(Form& form, const FieldBoxRow<Form, Page> (&rows)[N],
                          const FieldGroupRow<Form> (&groups)[M])
{
    for (const auto& row : groups)
        (form.*row.group)->setTitle(Page::tr(row.key));
    for (const auto& row : rows)
        (form.*row.box)->setText(QString::fromLatin1(row.pattern).arg(Page::tr(row.key)));
}

// A page's new running size goes to the structure dialog once that exists.
inline void reportStructSize(int nSize)
{
    if (g_pFormSettingsTaru)
        g_pFormSettingsTaru->setSizeStruct(nSize);
}

// A box slot: a checked box adds the bytes of its fields to the running size, a cleared one
// takes them away.
inline void changeBoxBytes(int& nSize, int nState, int nBytes)
{
    nSize += nState != 0 ? nBytes : -nBytes;
    reportStructSize(nSize);
}

// A list slot: the list's block of nBlock bytes becomes nNewBlock bytes.
inline void changeListBytes(int& nSize, int& nBlock, int nNewBlock)
{
    nSize += nNewBlock - nBlock;
    nBlock = nNewBlock;
    reportStructSize(nSize);
}

// The tyre-sensor list stands for positions 93-96: the sensor count / 2 as a 4-bit number, least
// significant bit first. Item 0 is none, item i (1-14) 2 * (i + 1) sensors of 3 bytes each.
constexpr int kTiresFirstBit = 93;
constexpr int kTiresBitCount = 4;
constexpr int kTiresItems = 15;
// The passenger list stands for positions 109-116, one per door: item k (0-8) sets the first k.
constexpr int kPassagerFirstBit = 109;
constexpr int kPassagerBitCount = 8;
constexpr int kPassagerItems = 9;

// Whether tyre item nIndex sets position kTiresFirstBit + j; an index outside the list sets none.
inline bool tiresBitSet(int nIndex, int j)
{
    const int nCode = nIndex >= 1 && nIndex < kTiresItems ? nIndex + 1 : 0;
    return (nCode >> j) & 1;
}

inline bool passagerBitSet(int nIndex, int j)
{
    return nIndex >= 0 && nIndex < kPassagerItems && j < nIndex;
}

// Bytes of a list item; an index outside the list (-1 while it is emptied) keeps nOld.
inline int tiresBytes(int nIndex, int nOld)
{
    if (nIndex < 0 || nIndex >= kTiresItems)
        return nOld;
    return nIndex == 0 ? 0 : 6 * nIndex + 6;
}

inline int passagerBytes(int nIndex, int nOld)
{
    return nIndex >= 0 && nIndex < kPassagerItems ? 2 * nIndex : nOld;
}

// The tyre item a stored string selects; -1 for two sensors, which the list does not offer.
inline int tiresItemOf(const QString& strBits)
{
    int nCode = 0;
    for (int j = 0; j < kTiresBitCount; ++j)
        nCode |= int(isBitSet(strBits, kTiresFirstBit + j)) << j;
    return nCode == 0 ? 0 : nCode == 1 ? -1 : nCode - 1;
}

// The passenger item a stored string selects: how many of the eight positions are set.
inline int passagerItemOf(const QString& strBits)
{
    int nDoors = 0;
    for (int j = 0; j < kPassagerBitCount; ++j)
        nDoors += int(isBitSet(strBits, kPassagerFirstBit + j));
    return nDoors;
}

// List texts in the page's own translation context; the word after the number follows the
// Russian plural of the designer's items.
template <typename Page> QStringList passagerItems()
{
    QStringList items{Page::tr("emul_180")};
    for (int n = 1; n < kPassagerItems; ++n)
        items << QStringLiteral("%1 %2").arg(n).arg(n == 1   ? Page::tr("emul_181")
                                                    : n <= 4 ? Page::tr("emul_182")
                                                             : Page::tr("emul_183"));
    return items;
}

template <typename Page> QStringList tiresItems()
{
    QStringList items{Page::tr("emul_180")};
    for (int i = 1; i < kTiresItems; ++i)
    {
        const int nSensors = 2 * (i + 1);
        const bool bFew = nSensors == 4 || nSensors == 22 || nSensors == 24;
        items << QStringLiteral("%1 %2").arg(nSensors).arg(bFew ? Page::tr("emul_184")
                                                                : Page::tr("emul_185"));
    }
    return items;
}

// Refills a list with new texts. The choice survives a language switch, so the field mask and
// the running size do not change with the language.
inline void refillList(QComboBox* pBox, const QStringList& items)
{
    const QSignalBlocker blocker(pBox);
    const int nIndex = pBox->currentIndex();
    pBox->clear();
    pBox->insertItems(pBox->count(), items);
    pBox->setCurrentIndex(nIndex);
}

// A page is a dialog shown inside the structure dialog: its own Escape handling would hide it
// for good. Returns true when the key is left to the structure dialog.
inline bool leaveEscapeToHost(const QWidget* pPage, QKeyEvent* pEvent)
{
    if (pPage->isWindow() || !pEvent->matches(QKeySequence::Cancel))
        return false;
    pEvent->ignore();
    return true;
}
