#include "grids/RowWriter.h"

#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "grids/TotaleRiga.h"

#include <QLineEdit>

namespace RowWriter
{
namespace
{
// The record id in the row's id cell; false for a row that names none.
bool rowId(const ListBox& lista, int row, const Format& setup, qint64& id)
{
    if (row < 0 || row >= lista.ListCount()) return false;
    bool ok = false;
    id = lista.Cell(row, setup.idColumn).toLongLong(&ok);
    return ok && id > 0;
}

QStringList storedTextsOf(const ListBox& lista, int row, const Format& setup)
{
    const QVariant tag = lista.RowTag(row);
    if (tag.typeId() != QMetaType::QStringList) return {};
    const QStringList texts = tag.toStringList();
    return texts.size() == setup.cells.size() ? texts : QStringList();
}

qsizetype index(const Format& setup, int column)
{
    for (qsizetype i = 0; i < setup.cells.size(); ++i)
        if (setup.cells[i].column == column) return i;
    return -1;
}

void show(ListBox& lista, int row, const Format& setup, const QStringList& texts)
{
    for (qsizetype i = 0; i < setup.cells.size(); ++i)
        lista.SetCell(row, setup.cells[i].column, texts.value(i));
}

// The record as the file holds it now: its cells' texts as a build shows them, their numbers, and
// its ticks. False when it could not be read (the message shown) or is no longer there (`found`).
struct FileRecord {
    QStringList texts;
    QVariantList numbers;
    QList<bool> ticks;
};
bool readRecord(const Format& setup, qint64 id, FileRecord& record, bool& found)
{
    QStringList campi;
    for (const WrittenCell& c : setup.cells)
        campi << QString::fromLatin1(c.campo);
    for (const Tick& s : setup.ticks)
        campi << QString::fromLatin1(s.campo);
    const auto rs =
        ConnessioneDB.SQLSelect("select " + campi.join(',') + " from " + setup.tabella + " where id=?", {id});
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage());
        return false;
    }
    found = !rs->AtEnd();
    if (!found) return !rs->Failed();
    int campo = 1;
    for (const WrittenCell& c : setup.cells) {
        const DatabaseField f = rs->IdxField(campo++);
        if (c.kind == WrittenCell::Number) {
            record.texts << FormattaNumero(f.DoubleValue());
            record.numbers << (f.IsNull() ? QVariant() : QVariant(f.DoubleValue()));
        } else {
            record.texts << StringaDaCampo(f);
            record.numbers << QVariant();
        }
    }
    for (qsizetype i = 0; i < setup.ticks.size(); ++i)
        record.ticks << rs->IdxField(campo++).BooleanValue();
    // A read that broke off has shown its message.
    return !rs->Failed();
}

// Whether two texts of a cell stand for the same stored value: a number the grid shows as typed
// ("3") or empty (a row just added) is the number the file holds ("3.00", NULL).
bool sameValue(const WrittenCell& cell, const QString& a, const QString& b)
{
    switch (cell.kind) {
    case WrittenCell::Number:
        return a == b || FormattaNumero(readNumber(a)) == FormattaNumero(readNumber(b));
    case WrittenCell::Id:
        return a.trimmed() == b.trimmed();
    case WrittenCell::Text:
        break;
    }
    return a == b;
}

// The row shows the record as the file holds it, and keeps it as what it stored.
void showRecord(ListBox& lista, int row, const Format& setup, const FileRecord& record)
{
    show(lista, row, setup, record.texts);
    remember(lista, row, setup, record.numbers);
    for (qsizetype i = 0; i < setup.ticks.size(); ++i)
        lista.SetCellCheck(row, setup.ticks[i].column, record.ticks.value(i));
}
} // namespace

QList<WrittenCell> rowCells(int productColumn)
{
    QList<WrittenCell> cells{{0, "codice", WrittenCell::Text},
                             {1, "descrizione", WrittenCell::Text},
                             {2, "prezzo", WrittenCell::Number},
                             {3, "quantita", WrittenCell::Number},
                             {4, "totale", WrittenCell::Number}};
    // Kept so that saving the row keeps the record's product.
    if (productColumn >= 0) cells.append({productColumn, "idprodotto", WrittenCell::Id});
    return cells;
}

QStringList cellTexts(const ListBox& lista, int row, const Format& setup)
{
    QStringList texts;
    for (const WrittenCell& c : setup.cells)
        texts << lista.Cell(row, c.column);
    return texts;
}

void remember(ListBox& lista, int row, const Format& setup, const QVariantList& numbers)
{
    lista.SetRowTag(row, cellTexts(lista, row, setup));
    if (numbers.isEmpty()) return;
    for (qsizetype i = 0; i < setup.cells.size(); ++i)
        if (setup.cells[i].kind == WrittenCell::Number)
            lista.SetCellTag(row, setup.cells[i].column, numbers.value(i));
}

bool hasStoredTexts(const ListBox& lista, int row, const Format& setup)
{
    return row >= 0 && row < lista.ListCount() && !storedTextsOf(lista, row, setup).isEmpty();
}

void updateTotal(ListBox& lista, int row, const Format& setup)
{
    if (row < 0 || row >= lista.ListCount()) return;
    const QString prezzo = lista.Cell(row, setup.priceCol);
    const QString quantita = lista.Cell(row, setup.quantityCol);
    const QStringList stored = storedTextsOf(lista, row, setup);
    if (stored.isEmpty()) {
        lista.SetCell(row, setup.totalCol, TotaleRiga(prezzo, quantita));
        return;
    }
    const auto cell = [&](int column) {
        return NumericCell{lista.Cell(row, column), stored.value(index(setup, column)),
                           lista.CellTag(row, column)};
    };
    lista.SetCell(row, setup.totalCol,
                  TotaleRiga(cell(setup.priceCol), cell(setup.quantityCol),
                             stored.value(index(setup, setup.totalCol))));
}

void write(ListBox& lista, int row, const Format& setup)
{
    qint64 id = 0;
    if (!rowId(lista, row, setup, id)) return;
    const QStringList first = storedTextsOf(lista, row, setup);
    if (first.isEmpty()) return; // a row of no record is never written
    const QStringList now = cellTexts(lista, row, setup);
    if (now == first) return;
    const auto refuse = [&] {
        show(lista, row, setup, first);
        Beep();
    };
    const auto number = [](const QString& testo) {
        bool ok = false;
        readNumber(testo, &ok);
        return ok;
    };
    const qsizetype priceIndex = index(setup, setup.priceCol);
    const qsizetype quantityIndex = index(setup, setup.quantityCol);
    const qsizetype totalIndex = index(setup, setup.totalCol);

    // A price, quantity or total that is no number writes none of the row's changes.
    for (qsizetype i = 0; i < setup.cells.size(); ++i)
        if (setup.cells[i].kind == WrittenCell::Number && now[i] != first[i] && !number(now[i]))
            return refuse();

    // Read, compare and write in one go: nothing can change the record in between.
    Transaction tx(ConnessioneDB);
    if (!tx.IsActive()) return show(lista, row, setup, first);
    FileRecord record;
    bool found = false;
    if (!readRecord(setup, id, record, found)) return show(lista, row, setup, first);
    // The record is gone: there is nothing to write into.
    if (!found) return lista.SetRowTag(row, now);

    // The user's edit goes onto the record as the file holds it. When the file changed since the
    // grid read it, the total follows the one rule on the file's price and quantity.
    bool changed = false;
    for (qsizetype i = 0; i < setup.cells.size(); ++i)
        if (!sameValue(setup.cells[i], first[i], record.texts[i])) changed = true;
    QStringList finalTexts = changed ? record.texts : first;
    for (qsizetype i = 0; i < setup.cells.size(); ++i)
        if (now[i] != first[i]) finalTexts[i] = now[i];
    if (changed && priceIndex >= 0 && quantityIndex >= 0 && totalIndex >= 0) {
        finalTexts[totalIndex] = TotaleRiga(
            NumericCell{finalTexts[priceIndex], record.texts[priceIndex], record.numbers[priceIndex]},
            NumericCell{finalTexts[quantityIndex], record.texts[quantityIndex],
                        record.numbers[quantityIndex]},
            record.texts[totalIndex]);
        if (finalTexts[totalIndex] != record.texts[totalIndex] && !number(finalTexts[totalIndex]))
            return refuse();
    }

    DatabaseRecord rec;
    QVariantList numbers;
    for (qsizetype i = 0; i < setup.cells.size(); ++i) {
        const WrittenCell& c = setup.cells[i];
        const QString campo = QString::fromLatin1(c.campo);
        // Unchanged in the file: what the user changed. Changed there: what differs from it now.
        const bool isWritten =
            changed ? !sameValue(c, finalTexts[i], record.texts[i]) : finalTexts[i] != first[i];
        numbers << (changed && !isWritten ? record.numbers[i] : lista.CellTag(row, c.column));
        if (!isWritten) continue;
        switch (c.kind) {
        case WrittenCell::Text:
            rec.Column(campo, finalTexts[i]);
            break;
        case WrittenCell::Number:
            rec.DoubleColumn(campo, readNumber(finalTexts[i]));
            numbers[i] = readNumber(finalTexts[i]);
            break;
        case WrittenCell::Id:
            if (!finalTexts[i].trimmed().isEmpty())
                rec.IntegerColumn(campo, finalTexts[i].trimmed().toLongLong());
            break;
        }
    }
    // A failed write has shown the database's message; the row shows what is stored.
    if (rec.Count() > 0 && !ConnessioneDB.UpdateRecord(setup.tabella, id, rec))
        return show(lista, row, setup, first);
    if (!tx.Commit()) return show(lista, row, setup, first);
    if (changed) {
        // The row shows the record as it now stands, as a build shows it, ticks included.
        for (qsizetype i = 0; i < setup.cells.size(); ++i)
            if (setup.cells[i].kind == WrittenCell::Number &&
                !sameValue(setup.cells[i], finalTexts[i], record.texts[i]))
                finalTexts[i] = FormattaNumero(numbers[i].toDouble());
        record.texts = finalTexts;
        record.numbers = numbers;
        showRecord(lista, row, setup, record);
        return;
    }
    remember(lista, row, setup, numbers);
}

void writeTick(ListBox& lista, int row, int column, const Format& setup, const QString& campo)
{
    qint64 id = 0;
    if (!rowId(lista, row, setup, id)) return;
    const bool ticked = lista.CellCheck(row, column);
    // A tick that was not stored does not stay on the screen (the message has been shown).
    const auto putBack = [&] { lista.SetCellCheck(row, column, !ticked); };
    Transaction tx(ConnessioneDB);
    if (!tx.IsActive()) return putBack();
    DatabaseRecord rec;
    rec.IntegerColumn(campo, ticked ? 1 : 0);
    if (!ConnessioneDB.UpdateRecord(setup.tabella, id, rec)) return putBack();
    FileRecord record;
    bool found = false;
    const bool readOk = !setup.cells.isEmpty() && readRecord(setup, id, record, found) && found;
    if (!tx.Commit()) return putBack();
    if (!readOk) return;
    // The row shows the record as the file holds it, also what changed there meanwhile.
    const QStringList first = storedTextsOf(lista, row, setup);
    bool changed = first.isEmpty();
    for (qsizetype i = 0; i < first.size(); ++i)
        if (!sameValue(setup.cells[i], first[i], record.texts[i])) changed = true;
    if (changed) return showRecord(lista, row, setup, record);
    for (qsizetype i = 0; i < setup.ticks.size(); ++i)
        lista.SetCellCheck(row, setup.ticks[i].column, record.ticks.value(i));
}

void insertProduct(ListBoxModificabili& lista, int row, const Format& setup, const QString& codice,
                   const QString& descrizione, const QString& prezzo, const QString& id,
                   const std::function<void()>& write)
{
    lista.SetCell(row, 0, codice);
    lista.SetCell(row, 1, descrizione);
    lista.SetCell(row, setup.priceCol, prezzo);
    for (const WrittenCell& c : setup.cells)
        if (c.kind == WrittenCell::Id) lista.SetCell(row, c.column, id);
    lista.SetCell(row, setup.quantityCol, QStringLiteral("1"));
    lista.SetCell(row, setup.totalCol, TotaleRiga(prezzo, QStringLiteral("1")));
    write();
    lista.SelezionaUltimaRIgaInserita(row, setup.quantityCol);
    if (QLineEdit* editor = lista.ActiveCell()) editor->selectAll();
}
} // namespace RowWriter
