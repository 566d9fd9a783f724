#include "grids/ScritturaRiga.h"

#include "controls/ListBox.h"
#include "core/GestioneDB.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "grids/TotaleRiga.h"

namespace ScritturaRiga
{
namespace
{
// The record id in the row's id cell; false for a row that names none.
bool idRiga(const ListBox& lista, int row, int colonnaId, qint64& id)
{
    if (row < 0 || row >= lista.ListCount()) return false;
    bool ok = false;
    id = lista.Cell(row, colonnaId).toLongLong(&ok);
    return ok;
}

void ripristina(ListBox& lista, int row, const QList<Cella>& celle, const QStringList& testi)
{
    for (qsizetype i = 0; i < celle.size(); ++i)
        lista.SetCell(row, celle[i].colonna, testi.value(i));
}
} // namespace

QStringList Testi(const ListBox& lista, int row, const QList<Cella>& celle)
{
    QStringList testi;
    for (const Cella& c : celle)
        testi << lista.Cell(row, c.colonna);
    return testi;
}

void Ricorda(ListBox& lista, int row, const QList<Cella>& celle)
{
    lista.SetRowTag(row, Testi(lista, row, celle));
}

void AggiornaTotale(ListBox& lista, int row, const QList<Cella>& celle, int colPrezzo, int colQuantita,
                    int colTotale)
{
    if (row < 0 || row >= lista.ListCount()) return;
    const QStringList salvati = lista.RowTag(row).toStringList();
    const auto salvato = [&](int colonna) -> QString {
        for (qsizetype i = 0; i < celle.size(); ++i)
            if (celle[i].colonna == colonna) return salvati.value(i);
        return {};
    };
    const QString prezzo = lista.Cell(row, colPrezzo);
    const QString quantita = lista.Cell(row, colQuantita);
    if (salvati.size() != celle.size()) {
        lista.SetCell(row, colTotale, TotaleRiga(prezzo, quantita));
        return;
    }
    lista.SetCell(row, colTotale,
                  TotaleRiga(CellaNumerica{prezzo, salvato(colPrezzo)},
                             CellaNumerica{quantita, salvato(colQuantita)}, salvato(colTotale)));
}

void Scrivi(ListBox& lista, int row, const QString& tabella, int colonnaId, const QList<Cella>& celle)
{
    qint64 id = 0;
    if (!idRiga(lista, row, colonnaId, id)) return;
    const QStringList prima = lista.RowTag(row).toStringList();
    const QStringList ora = Testi(lista, row, celle);
    if (ora == prima) return;

    DatabaseRecord rec;
    for (qsizetype i = 0; i < celle.size(); ++i) {
        const Cella& c = celle[i];
        switch (c.tipo) {
        case Cella::Testo:
            if (ora[i] != prima.value(i)) rec.Column(QString::fromLatin1(c.campo), ora[i]);
            break;
        case Cella::Numero: {
            if (ora[i] == prima.value(i)) break;
            bool ok = false;
            const double valore = LeggiNumero(ora[i], &ok);
            if (!ok) {
                ripristina(lista, row, celle, prima);
                Beep();
                return;
            }
            rec.DoubleColumn(QString::fromLatin1(c.campo), valore);
            break;
        }
        case Cella::Id: {
            const QString testo = ora[i].trimmed();
            if (testo != prima.value(i).trimmed() && !testo.isEmpty())
                rec.IntegerColumn(QString::fromLatin1(c.campo), testo.toLongLong());
            break;
        }
        }
    }
    if (rec.Count() > 0 && (!ConnessioneDB.UpdateRecord(tabella, id, rec) || !ConnessioneDB.Commit())) {
        // The database's message has been shown; the row shows what is stored.
        ripristina(lista, row, celle, prima);
        return;
    }
    lista.SetRowTag(row, ora);
}

void ScriviSpunta(ListBox& lista, int row, int column, const QString& tabella, int colonnaId,
                  const QString& campo)
{
    qint64 id = 0;
    if (!idRiga(lista, row, colonnaId, id)) return;
    const bool spuntato = lista.CellCheck(row, column);
    DatabaseRecord rec;
    rec.IntegerColumn(campo, spuntato ? 1 : 0);
    // A tick that was not stored does not stay on the screen (the message has been shown).
    if (!ConnessioneDB.UpdateRecord(tabella, id, rec) || !ConnessioneDB.Commit())
        lista.SetCellCheck(row, column, !spuntato);
}
} // namespace ScritturaRiga
