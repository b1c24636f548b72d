#pragma once

// Tables of where widgets sit in the grids of a designer form. Header-only: the widget tests link
// Qt Widgets, the support library not.

#include <QGridLayout>
#include <QList>
#include <QWidget>
#include <QtTest>

namespace gridcells
{

// The columns of a cell table: a widget's name, the name of the widget whose grid holds it, and its
// cell as {row, column, row span, column span}.
inline void addColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QList<int>>("cell");
}

inline void addRow(const char* name, const char* container, QList<int> cell)
{
    QTest::addRow("%s", name) << QString(name) << QString(container) << cell;
}

// The cell of w in its parent's grid as {row, column, row span, column span}; empty when the parent
// has no grid or the grid does not hold w.
inline QList<int> cellInParent(QWidget* w)
{
    auto* grid = qobject_cast<QGridLayout*>(w->parentWidget()->layout());
    const int index = grid ? grid->indexOf(w) : -1;
    if (index < 0)
        return {};
    int r, c, rs, cs;
    grid->getItemPosition(index, &r, &c, &rs, &cs);
    return {r, c, rs, cs};
}

} // namespace gridcells
