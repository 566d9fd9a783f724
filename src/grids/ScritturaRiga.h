#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ListBox;

// Writing list rows back into the purchases they show, for the lists that keep, in each purchase
// row's tag, the texts its written cells were loaded with: the customers page's billing month and
// the daily list. (The month page's grids keep the stored numbers as well, and write on their own.)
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

// The texts of the row's written cells, in the order of `celle`.
QStringList Testi(const ListBox& lista, int row, const QList<Cella>& celle);
// Keeps the row's current texts as the stored ones.
void Ricorda(ListBox& lista, int row, const QList<Cella>& celle);

// Puts into cell `colTotale` of `row`, while the row is edited, the total that the grids' one rule
// gives (TotaleRiga): the stored total until price or quantity differs from the stored text, then
// price times quantity. The three columns are among `celle`; a row without stored texts always
// shows price times quantity.
void AggiornaTotale(ListBox& lista, int row, const QList<Cella>& celle, int colPrezzo, int colQuantita,
                    int colTotale);

// Writes the cells of `row` whose text differs from the stored one into the `tabella` record whose
// id is in the row's cell `colonnaId`, so a value the user did not touch keeps every stored digit.
// A row without a numeric id is never written. A number cell that holds no number puts the row
// back as stored and beeps; a failed write (its message shown) puts the row back too.
void Scrivi(ListBox& lista, int row, const QString& tabella, int colonnaId, const QList<Cella>& celle);

// Stores the check box of (row, column) as 1 or 0 in column `campo` of the `tabella` record whose
// id is in the row's cell `colonnaId`; a tick that is not stored goes back. A row without a
// numeric id stores nothing.
void ScriviSpunta(ListBox& lista, int row, int column, const QString& tabella, int colonnaId,
                  const QString& campo);
} // namespace ScritturaRiga
