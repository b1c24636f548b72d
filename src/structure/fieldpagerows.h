#pragma once

#include "qor_formsettingstaru.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QString>

#include <cstddef>

// Table rows shared by the field-selection pages, and the routines that walk them.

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
