#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class ListBox;
class ListBoxModificabili;

// Writing list rows back into the records they show, for every grid that edits purchases or
// default-week rows: the customers page's billing month, the month page's month grid and week
// lists, and the daily list. A row keeps, in its row tag, the texts its written cells were loaded
// with or last written (remember), and may keep in the cell tags of its numbers the numbers stored;
// a cell whose text is still the stored one is not written again, so it keeps its full precision.
//
// A row is written whole or not at all, and never from values the file no longer holds: the write
// reads the record, compares and writes in one transaction. When the record changed since the grid
// read it (another page, another action), the user's own edit goes onto the record as the file
// holds it, the total following the one rule (TotaleRiga), and the row then shows what is stored.
namespace RowWriter
{
// One written cell: its list column, the table column it goes to, and how its text is stored.
struct WrittenCell {
    enum Kind {
        Text,   // as typed
        Number, // a number in the user's locale; a text that is no number is refused
        Id      // an integer id; an empty text is not written, the stored id stays
    };
    int column;
    const char* campo;
    Kind kind;
};

// A check box of the row and the table column it shows.
struct Tick {
    int column;
    const char* campo;
};

// How a list's rows are written: the table, the row's id cell, the written cells (price,
// quantity and total among them) and the check boxes.
struct Format {
    QString tabella;
    int idColumn;
    QList<WrittenCell> cells;
    int priceCol = 2;
    int quantityCol = 3;
    int totalCol = 4;
    QList<Tick> ticks = {};
};

// The cells every grid writes, in this order: code in column 0, description 1, price 2, quantity
// 3, total 4, and the product id in `productColumn` where the grid keeps it (-1: it does not).
QList<WrittenCell> rowCells(int productColumn = -1);

// The texts of the row's written cells, in the order of the format's cells.
QStringList cellTexts(const ListBox& lista, int row, const Format& setup);
// Keeps the row's current texts as the stored ones; `numbers`, when given, holds the stored number
// of each cell in the order of the format's cells (invalid for none), kept in the number cells' tags.
void remember(ListBox& lista, int row, const Format& setup, const QVariantList& numbers = {});
// True for a row that keeps what it stored (so it names a record that can be written).
bool hasStoredTexts(const ListBox& lista, int row, const Format& setup);

// Puts into the total cell of `row`, while the row is edited, the total of the grids' one rule: the
// stored total until price or quantity differs from the stored text, then price times quantity, an
// untouched one at its stored number where the row keeps it. A row without stored texts always
// shows price times quantity.
void updateTotal(ListBox& lista, int row, const Format& setup);

// Writes the cells of `row` whose text differs from the stored one into the record whose id is in
// the row's id cell. A row without a numeric id, or without stored texts, is never written. A
// number that is none (or a total too large to keep) puts the row back as stored and beeps; a
// failed write (its message shown) puts the row back too.
void write(ListBox& lista, int row, const Format& setup);

// Stores the check box of (row, column) alone, as 1 or 0 in column `campo` of the row's record;
// a tick that is not stored goes back. The row then shows the record as the file holds it. A row
// without a numeric id stores nothing.
void writeTick(ListBox& lista, int row, int column, const Format& setup, const QString& campo);
// The product chosen in the picker, into `row`: code, description, price and product id, quantity
// 1 and the total of price and 1; then `write` stores the row, and the quantity opens with its
// text selected, so that typing replaces it.
void insertProduct(ListBoxModificabili& lista, int row, const Format& setup, const QString& codice,
                   const QString& descrizione, const QString& prezzo, const QString& id,
                   const std::function<void()>& write);
} // namespace RowWriter
