#pragma once

#include <QColor>
#include <QString>

class ListBox;
class ProductPickReceiver;

// What the month grids have in common: the calendar page's month list and the customers page's
// billing list lay out their rows alike and share the handling of keys typed in their cells.
//
// Row layout (12 columns, 0 to 6 shown):
//   0 code, 1 description, 2 price, 3 quantity, 4 total, 5 delivered and 6 paid check boxes;
//   7 the purchase's acquisti id, 8 its product id, 10 the row's marker: empty on a purchase
//   row, the weekday "1" (Sunday) to "7" (Saturday) on a day row, "999" on the service-cost,
//   separator and total rows that close the month. 9 and 11 hold nothing.
namespace MonthGrid
{
constexpr int PurchaseIdColumn = 7;
constexpr int ProductIdColumn = 8;
constexpr int MarkerColumn = 10;
// The marker of the rows that close the month.
inline const QString ClosingMarker = QStringLiteral("999");

// Gives `lista` the month grids' columns: 12 of them, the product-table headings, the widths
// "10%,30%,20%,15%,*,5%,5%,0,0,0,0,0" (7 to 11 never shown), one row selectable, text size 10;
// a text longer than its cell runs on over the empty cells to its right.
void setUpList(ListBox* lista);

// True for a purchase row (one with an empty marker).
bool isPurchaseRow(const ListBox* lista, int row);

// Keeps the month's total (the separator and total rows at the end) in step with the totals of
// the purchase rows and the service cost, as edits change them. Each purchase row's and the
// service-cost row's stored number is kept with ListTotal::remember when the grid is built.
void updateMonthTotal(ListBox* lista);

// The background of a month-grid row from its marker: Sundays light red, Saturdays light blue, a
// selected row dark grey, any other row white.
QColor backgroundColor(const QString& marker, bool selected);

// The key handler of a month grid's editable cells (its CellKeyDown2):
// - a row with a marker takes no typed key at all (true: the key is used up);
// - Return in the code column opens the product picker searching codes with the code's text,
//   Return in the description column searching descriptions with the description's text (true);
// - every other key, and Return in the other columns, goes to the cell (false).
// The chosen product is sent to `receiver` (InserisciSelezioneArtMese) for the row of `lista`
// whose purchase id is that of the row where Return was pressed, wherever the selection has moved
// meanwhile; when that row is gone the picker writes nothing.
//
//     lista->CellKeyDown2 = [this](int r, int c, const QString& k) {
//         return MonthGrid::ListaMese_CellKeyDown2(lista, r, c, k, this);
//     };
bool ListaMese_CellKeyDown2(ListBox* lista, int row, int column, const QString& key,
                            ProductPickReceiver* receiver);
} // namespace MonthGrid
