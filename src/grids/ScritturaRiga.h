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
// with or last written (Ricorda), and may keep in the cell tags of its numbers the numbers stored;
// a cell whose text is still the stored one is not written again, so it keeps its full precision.
//
// A row is written whole or not at all, and never from values the file no longer holds: the write
// reads the record, compares and writes in one transaction. When the record changed since the grid
// read it (another page, another action), the user's own edit goes onto the record as the file
// holds it, the total following the one rule (TotaleRiga), and the row then shows what is stored.
namespace ScritturaRiga
{
// One written cell: its list column, the table column it goes to, and how its text is stored.
struct Cella {
    enum Tipo {
        Testo,  // as typed
        Numero, // a number in the user's locale; a text that is no number is refused
        Id      // an integer id; an empty text is not written, the stored id stays
    };
    int colonna;
    const char* campo;
    Tipo tipo;
};

// A check box of the row and the table column it shows.
struct Spunta {
    int colonna;
    const char* campo;
};

// How a list's rows are written: the table, the row's id cell, the written cells (price,
// quantity and total among them) and the check boxes.
struct Formato {
    QString tabella;
    int colonnaId;
    QList<Cella> celle;
    int colPrezzo = 2;
    int colQuantita = 3;
    int colTotale = 4;
    QList<Spunta> spunte = {};
};

// The cells every grid writes, in this order: code in column 0, description 1, price 2, quantity
// 3, total 4, and the product id in `colonnaProdotto` where the grid keeps it (-1: it does not).
QList<Cella> CelleRiga(int colonnaProdotto = -1);

// The texts of the row's written cells, in the order of the format's cells.
QStringList Testi(const ListBox& lista, int row, const Formato& formato);
// Keeps the row's current texts as the stored ones; `numeri`, when given, holds the stored number
// of each cell in the order of the format's cells (invalid for none), kept in the number cells' tags.
void Ricorda(ListBox& lista, int row, const Formato& formato, const QVariantList& numeri = {});
// True for a row that keeps what it stored (so it names a record that can be written).
bool HaTestiSalvati(const ListBox& lista, int row, const Formato& formato);

// Puts into the total cell of `row`, while the row is edited, the total of the grids' one rule: the
// stored total until price or quantity differs from the stored text, then price times quantity, an
// untouched one at its stored number where the row keeps it. A row without stored texts always
// shows price times quantity.
void AggiornaTotale(ListBox& lista, int row, const Formato& formato);

// Writes the cells of `row` whose text differs from the stored one into the record whose id is in
// the row's id cell. A row without a numeric id, or without stored texts, is never written. A
// number that is none (or a total too large to keep) puts the row back as stored and beeps; a
// failed write (its message shown) puts the row back too.
void Scrivi(ListBox& lista, int row, const Formato& formato);

// Stores the check box of (row, column) alone, as 1 or 0 in column `campo` of the row's record;
// a tick that is not stored goes back. The row then shows the record as the file holds it. A row
// without a numeric id stores nothing.
void ScriviSpunta(ListBox& lista, int row, int column, const Formato& formato, const QString& campo);
// The product chosen in the picker, into `row`: code, description, price and product id, quantity
// 1 and the total of price and 1; then `scrivi` stores the row, and the quantity opens with its
// text selected, so that typing replaces it.
void InserisciProdotto(ListBoxModificabili& lista, int row, const Formato& formato, const QString& codice,
                       const QString& descrizione, const QString& prezzo, const QString& id,
                       const std::function<void()>& scrivi);
} // namespace ScritturaRiga
