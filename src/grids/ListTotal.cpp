/*
 * Adds up the counted rows from their remembered exact numbers rather than the rounded texts, then
 * updates, adds or removes the two closing rows, which are recognised from the list's own last
 * rows.
 */
#include "grids/ListTotal.h"

#include "controls/ListBox.h"
#include "core/FormattaNumero.h"
#include "core/Utilita.h"

namespace ListTotal
{
namespace
{
const QString separator = QStringLiteral("-------");
} // namespace

void remember(ListBox& lista, int row, int column, double value)
{
    lista.SetCellTag(row, column, value);
}

double storedValue(const ListBox& lista, int row, int column)
{
    const QString testo = lista.Cell(row, column);
    const QVariant stored = lista.CellTag(row, column);
    // The tag holds only while it still formats to the cell's text: a stored 2.499 shown as 2.50
    // is used exactly, but once the cell reads 3.00 the text is read instead.
    if (stored.isValid() && FormattaNumero(stored.toDouble()) == testo) return stored.toDouble();
    return readNumber(testo);
}

void refresh(ListBox& lista, const Closing& closing, const std::function<bool(int row)>& counts)
{
    const int col = closing.column;
    const int n = lista.ListCount();
    // Neither of the last two rows may be a counted one, so a purchase row is not taken for the
    // total.
    const bool present = n >= 2 && lista.Cell(n - 2, col) == separator && !counts(n - 2) && !counts(n - 1);
    double sum = 0;
    for (int r = 0; r < (present ? n - 2 : n); ++r)
        if (counts(r)) sum += storedValue(lista, r, col);

    if (sum <= 0) {
        if (present) {
            // The last row goes first, so index n - 2 still points at the separator.
            lista.RemoveRow(n - 1);
            lista.RemoveRow(n - 2);
        }
        return;
    }
    if (present) {
        lista.SetCell(n - 1, col, FormattaNumero(sum));
        return;
    }
    for (const QString& testo : {separator, FormattaNumero(sum)}) {
        QStringList cells = closing.pattern;
        while (cells.size() <= col)
            cells << QString();
        cells[col] = testo;
        lista.AddRow(cells);
        const int r = lista.LastIndex();
        lista.SetCellBold(r, col, true);
        for (int c : closing.withoutBox)
            lista.SetCellType(r, c, ListBox::TypeNormal);
    }
}
} // namespace ListTotal
