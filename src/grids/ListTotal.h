#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class ListBox;

// The rows that close a list with its total: a separator ("-------") and the sum, both bold in
// the totals column, at the end of the list, present while the sum is above 0. The month grids
// and the daily list keep them in step with the row totals as the user edits them, so the sum
// never disagrees with the rows above it.
namespace ListTotal
{
// How a list's closing rows are made.
struct Closing {
    int column = 4;        // the column of the row totals and of the sum
    QStringList pattern;   // the other cells of a closing row (a row marker)
    QList<int> withoutBox; // check-box columns a closing row shows as plain cells
};

// Keeps the exact stored number behind a total cell, which the cell shows rounded.
void remember(ListBox& lista, int row, int column, double value);
// The number a total cell stands for: the remembered one while the cell still shows it, otherwise
// what the cell reads as (0 for no number).
double storedValue(const ListBox& lista, int row, int column);

// Sets the closing rows to the sum of the rows that `counts` counts: the sum written in, the two
// rows added when the sum comes above 0, taken away when it falls to 0 or below.
void refresh(ListBox& lista, const Closing& closing, const std::function<bool(int row)>& counts);
} // namespace ListTotal
