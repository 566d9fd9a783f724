#include "grids/ScritturaRiga.h"

#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "grids/TotaleRiga.h"

#include <QLineEdit>

namespace ScritturaRiga
{
namespace
{
// The record id in the row's id cell; false for a row that names none.
bool idRiga(const ListBox& lista, int row, const Formato& formato, qint64& id)
{
    if (row < 0 || row >= lista.ListCount()) return false;
    bool ok = false;
    id = lista.Cell(row, formato.colonnaId).toLongLong(&ok);
    return ok && id > 0;
}

QStringList salvati(const ListBox& lista, int row, const Formato& formato)
{
    const QVariant tag = lista.RowTag(row);
    if (tag.typeId() != QMetaType::QStringList) return {};
    const QStringList testi = tag.toStringList();
    return testi.size() == formato.celle.size() ? testi : QStringList();
}

qsizetype indice(const Formato& formato, int colonna)
{
    for (qsizetype i = 0; i < formato.celle.size(); ++i)
        if (formato.celle[i].colonna == colonna) return i;
    return -1;
}

void mostra(ListBox& lista, int row, const Formato& formato, const QStringList& testi)
{
    for (qsizetype i = 0; i < formato.celle.size(); ++i)
        lista.SetCell(row, formato.celle[i].colonna, testi.value(i));
}

// The record as the file holds it now: its cells' texts as a build shows them, their numbers, and
// its ticks. False when it could not be read (the message shown) or is no longer there (`trovato`).
struct NelFile {
    QStringList testi;
    QVariantList numeri;
    QList<bool> spunte;
};
bool leggi(const Formato& formato, qint64 id, NelFile& record, bool& trovato)
{
    QStringList campi;
    for (const Cella& c : formato.celle)
        campi << QString::fromLatin1(c.campo);
    for (const Spunta& s : formato.spunte)
        campi << QString::fromLatin1(s.campo);
    const auto rs = ConnessioneDB.SQLSelect(
        "select " + campi.join(',') + " from " + formato.tabella + " where id=?", {id});
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage());
        return false;
    }
    trovato = !rs->AtEnd();
    if (!trovato) return !rs->Failed();
    int campo = 1;
    for (const Cella& c : formato.celle) {
        const DatabaseField f = rs->IdxField(campo++);
        if (c.tipo == Cella::Numero) {
            record.testi << FormattaNumero(f.DoubleValue());
            record.numeri << (f.IsNull() ? QVariant() : QVariant(f.DoubleValue()));
        } else {
            record.testi << StringaDaCampo(f);
            record.numeri << QVariant();
        }
    }
    for (qsizetype i = 0; i < formato.spunte.size(); ++i)
        record.spunte << rs->IdxField(campo++).BooleanValue();
    // A read that broke off has shown its message.
    return !rs->Failed();
}

// Whether two texts of a cell stand for the same stored value: a number the grid shows as typed
// ("3") or empty (a row just added) is the number the file holds ("3.00", NULL).
bool stessoValore(const Cella& cella, const QString& a, const QString& b)
{
    switch (cella.tipo) {
    case Cella::Numero:
        return a == b || FormattaNumero(LeggiNumero(a)) == FormattaNumero(LeggiNumero(b));
    case Cella::Id:
        return a.trimmed() == b.trimmed();
    case Cella::Testo:
        break;
    }
    return a == b;
}

// The row shows the record as the file holds it, and keeps it as what it stored.
void mostraRecord(ListBox& lista, int row, const Formato& formato, const NelFile& record)
{
    mostra(lista, row, formato, record.testi);
    Ricorda(lista, row, formato, record.numeri);
    for (qsizetype i = 0; i < formato.spunte.size(); ++i)
        lista.SetCellCheck(row, formato.spunte[i].colonna, record.spunte.value(i));
}
} // namespace

QList<Cella> CelleRiga(int colonnaProdotto)
{
    QList<Cella> celle{{0, "codice", Cella::Testo},
                       {1, "descrizione", Cella::Testo},
                       {2, "prezzo", Cella::Numero},
                       {3, "quantita", Cella::Numero},
                       {4, "totale", Cella::Numero}};
    // Kept so that saving the row keeps the record's product.
    if (colonnaProdotto >= 0) celle.append({colonnaProdotto, "idprodotto", Cella::Id});
    return celle;
}

QStringList Testi(const ListBox& lista, int row, const Formato& formato)
{
    QStringList testi;
    for (const Cella& c : formato.celle)
        testi << lista.Cell(row, c.colonna);
    return testi;
}

void Ricorda(ListBox& lista, int row, const Formato& formato, const QVariantList& numeri)
{
    lista.SetRowTag(row, Testi(lista, row, formato));
    if (numeri.isEmpty()) return;
    for (qsizetype i = 0; i < formato.celle.size(); ++i)
        if (formato.celle[i].tipo == Cella::Numero)
            lista.SetCellTag(row, formato.celle[i].colonna, numeri.value(i));
}

bool HaTestiSalvati(const ListBox& lista, int row, const Formato& formato)
{
    return row >= 0 && row < lista.ListCount() && !salvati(lista, row, formato).isEmpty();
}

void AggiornaTotale(ListBox& lista, int row, const Formato& formato)
{
    if (row < 0 || row >= lista.ListCount()) return;
    const QString prezzo = lista.Cell(row, formato.colPrezzo);
    const QString quantita = lista.Cell(row, formato.colQuantita);
    const QStringList stored = salvati(lista, row, formato);
    if (stored.isEmpty()) {
        lista.SetCell(row, formato.colTotale, TotaleRiga(prezzo, quantita));
        return;
    }
    const auto cella = [&](int colonna) {
        return CellaNumerica{lista.Cell(row, colonna), stored.value(indice(formato, colonna)),
                             lista.CellTag(row, colonna)};
    };
    lista.SetCell(row, formato.colTotale,
                  TotaleRiga(cella(formato.colPrezzo), cella(formato.colQuantita),
                             stored.value(indice(formato, formato.colTotale))));
}

void Scrivi(ListBox& lista, int row, const Formato& formato)
{
    qint64 id = 0;
    if (!idRiga(lista, row, formato, id)) return;
    const QStringList prima = salvati(lista, row, formato);
    if (prima.isEmpty()) return; // a row of no record is never written
    const QStringList ora = Testi(lista, row, formato);
    if (ora == prima) return;
    const auto rifiuta = [&] {
        mostra(lista, row, formato, prima);
        Beep();
    };
    const auto numero = [](const QString& testo) {
        bool ok = false;
        LeggiNumero(testo, &ok);
        return ok;
    };
    const qsizetype iPrezzo = indice(formato, formato.colPrezzo);
    const qsizetype iQuantita = indice(formato, formato.colQuantita);
    const qsizetype iTotale = indice(formato, formato.colTotale);

    // A price, quantity or total that is no number writes none of the row's changes.
    for (qsizetype i = 0; i < formato.celle.size(); ++i)
        if (formato.celle[i].tipo == Cella::Numero && ora[i] != prima[i] && !numero(ora[i])) return rifiuta();

    // Read, compare and write in one go: nothing can change the record in between.
    Transaction tx(ConnessioneDB);
    if (!tx.IsActive()) return mostra(lista, row, formato, prima);
    NelFile record;
    bool trovato = false;
    if (!leggi(formato, id, record, trovato)) return mostra(lista, row, formato, prima);
    // The record is gone: there is nothing to write into.
    if (!trovato) return lista.SetRowTag(row, ora);

    // The user's edit goes onto the record as the file holds it. When the file changed since the
    // grid read it, the total follows the one rule on the file's price and quantity.
    bool cambiato = false;
    for (qsizetype i = 0; i < formato.celle.size(); ++i)
        if (!stessoValore(formato.celle[i], prima[i], record.testi[i])) cambiato = true;
    QStringList finali = cambiato ? record.testi : prima;
    for (qsizetype i = 0; i < formato.celle.size(); ++i)
        if (ora[i] != prima[i]) finali[i] = ora[i];
    if (cambiato && iPrezzo >= 0 && iQuantita >= 0 && iTotale >= 0) {
        finali[iTotale] =
            TotaleRiga(CellaNumerica{finali[iPrezzo], record.testi[iPrezzo], record.numeri[iPrezzo]},
                       CellaNumerica{finali[iQuantita], record.testi[iQuantita], record.numeri[iQuantita]},
                       record.testi[iTotale]);
        if (finali[iTotale] != record.testi[iTotale] && !numero(finali[iTotale])) return rifiuta();
    }

    DatabaseRecord rec;
    QVariantList numeri;
    for (qsizetype i = 0; i < formato.celle.size(); ++i) {
        const Cella& c = formato.celle[i];
        const QString campo = QString::fromLatin1(c.campo);
        // Unchanged in the file: what the user changed. Changed there: what differs from it now.
        const bool scritta = cambiato ? !stessoValore(c, finali[i], record.testi[i]) : finali[i] != prima[i];
        numeri << (cambiato && !scritta ? record.numeri[i] : lista.CellTag(row, c.colonna));
        if (!scritta) continue;
        switch (c.tipo) {
        case Cella::Testo:
            rec.Column(campo, finali[i]);
            break;
        case Cella::Numero:
            rec.DoubleColumn(campo, LeggiNumero(finali[i]));
            numeri[i] = LeggiNumero(finali[i]);
            break;
        case Cella::Id:
            if (!finali[i].trimmed().isEmpty()) rec.IntegerColumn(campo, finali[i].trimmed().toLongLong());
            break;
        }
    }
    // A failed write has shown the database's message; the row shows what is stored.
    if (rec.Count() > 0 && !ConnessioneDB.UpdateRecord(formato.tabella, id, rec))
        return mostra(lista, row, formato, prima);
    if (!tx.Commit()) return mostra(lista, row, formato, prima);
    if (cambiato) {
        // The row shows the record as it now stands, as a build shows it, ticks included.
        for (qsizetype i = 0; i < formato.celle.size(); ++i)
            if (formato.celle[i].tipo == Cella::Numero &&
                !stessoValore(formato.celle[i], finali[i], record.testi[i]))
                finali[i] = FormattaNumero(numeri[i].toDouble());
        record.testi = finali;
        record.numeri = numeri;
        mostraRecord(lista, row, formato, record);
        return;
    }
    Ricorda(lista, row, formato, numeri);
}

void ScriviSpunta(ListBox& lista, int row, int column, const Formato& formato, const QString& campo)
{
    qint64 id = 0;
    if (!idRiga(lista, row, formato, id)) return;
    const bool spuntato = lista.CellCheck(row, column);
    // A tick that was not stored does not stay on the screen (the message has been shown).
    const auto annulla = [&] { lista.SetCellCheck(row, column, !spuntato); };
    Transaction tx(ConnessioneDB);
    if (!tx.IsActive()) return annulla();
    DatabaseRecord rec;
    rec.IntegerColumn(campo, spuntato ? 1 : 0);
    if (!ConnessioneDB.UpdateRecord(formato.tabella, id, rec)) return annulla();
    NelFile record;
    bool trovato = false;
    const bool letto = !formato.celle.isEmpty() && leggi(formato, id, record, trovato) && trovato;
    if (!tx.Commit()) return annulla();
    if (!letto) return;
    // The row shows the record as the file holds it, also what changed there meanwhile.
    const QStringList prima = salvati(lista, row, formato);
    bool cambiato = prima.isEmpty();
    for (qsizetype i = 0; i < prima.size(); ++i)
        if (!stessoValore(formato.celle[i], prima[i], record.testi[i])) cambiato = true;
    if (cambiato) return mostraRecord(lista, row, formato, record);
    for (qsizetype i = 0; i < formato.spunte.size(); ++i)
        lista.SetCellCheck(row, formato.spunte[i].colonna, record.spunte.value(i));
}

void InserisciProdotto(ListBoxModificabili& lista, int row, const Formato& formato, const QString& codice,
                       const QString& descrizione, const QString& prezzo, const QString& id,
                       const std::function<void()>& scrivi)
{
    lista.SetCell(row, 0, codice);
    lista.SetCell(row, 1, descrizione);
    lista.SetCell(row, formato.colPrezzo, prezzo);
    for (const Cella& c : formato.celle)
        if (c.tipo == Cella::Id) lista.SetCell(row, c.colonna, id);
    lista.SetCell(row, formato.colQuantita, QStringLiteral("1"));
    lista.SetCell(row, formato.colTotale, TotaleRiga(prezzo, QStringLiteral("1")));
    scrivi();
    lista.SelezionaUltimaRIgaInserita(row, formato.colQuantita);
    if (QLineEdit* editor = lista.ActiveCell()) editor->selectAll();
}
} // namespace ScritturaRiga
