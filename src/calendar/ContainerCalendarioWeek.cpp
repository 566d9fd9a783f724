/*
 * Shows the selected customer's default week, kept in giornisettimana, in seven lists and writes
 * changes back row by row. A stored weekday runs from 1 for Sunday to 7 for Saturday, one more
 * than the index of its list. Typing updates a row's total, and leaving the cell writes the row
 * through ModificaRigaSettimana, which does nothing while a deletion is running. The selected row
 * is kept in IdRigaGiorno and NumeroGiorno, which the selection handler sets and a load clears.
 * New rows are stored before they are shown, and Monday's rows can be copied to the days up to
 * Saturday.
 */
#include "calendar/ContainerCalendario.h"

#include "calendar/ContainerCalendarioInternal.h"
#include "calendar/ListaGiorno.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/LeadingNumber.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "grids/RowWriter.h"
#include "products/FinestraSelezioneArticolo.h"

#include <QPushButton>

#include <utility>

using namespace CalendarShared;

// ------------------------------------------------------------------------------------ loading

void ContainerCalendario::loadWeek()
{
    // Each day has its own query, and its list is emptied only after that query has been read to
    // the end.
    for (int j = 1; j <= 7; ++j) {
        ::ListaGiorno* lista = m_ListaGiorno[j - 1];
        const auto rs = ConnessioneDB.SQLSelect(
            "select codice,descrizione,prezzo,quantita,totale,id,idprodotto from giornisettimana "
            "where idcliente=? and giornosett=?",
            {IdClienteSelezionato, j});
        // One message for a failing load. A reload of the week shown keeps what the lists not reached
        // show; another customer's rows are never left under this customer's name.
        if (!rs) {
            MsgBox(ConnessioneDB.ErrorMessage(), this);
            // The days before j have already been refilled. If the customer has changed and the
            // query for j = 4 fails, lists 0 to 2 show the new rows and lists 3 to 6 are emptied.
            clearWeekFrom(j);
            break;
        }
        // Keeps the numbers beside their texts, because the text loses a distinction: a null price
        // is shown as a formatted 0, while its QVariant stays invalid.
        struct LoadedRow {
            QStringList cells;
            QVariant prezzo, quantita, totale;
        };
        QList<LoadedRow> rows;
        for (; !rs->AtEnd(); rs->MoveNext()) {
            // IdxField counts from 1 in the order of the select, so 3 is the price, 6 the row id
            // and 7 the product id. The last two go into cells 5 and 6, beyond the five visible
            // columns.
            LoadedRow r;
            r.prezzo = fieldNumber(rs->IdxField(3));
            r.quantita = fieldNumber(rs->IdxField(4));
            r.totale = fieldNumber(rs->IdxField(5));
            r.cells = {StringaDaCampo(rs->IdxField(1)),     StringaDaCampo(rs->IdxField(2)),
                       FormattaNumero(r.prezzo.toDouble()), FormattaNumero(r.quantita.toDouble()),
                       FormattaNumero(r.totale.toDouble()), StringaDaCampo(rs->IdxField(6)),
                       StringaDaCampo(rs->IdxField(7))};
            rows.append(r);
        }
        // A read that failed half-way has shown its message.
        if (rs->Failed()) {
            clearWeekFrom(j);
            break;
        }
        lista->DeleteAllRows();
        for (const LoadedRow& r : std::as_const(rows)) {
            // The row must be added first, since LastIndex() is how remember() is told which row
            // the numbers belong to.
            lista->AddRow(r.cells);
            RowWriter::remember(*lista, lista->LastIndex(), weekFormat,
                                rowNumbers(r.prezzo, r.quantita, r.totale));
        }
    }
    // Holds after a failed load as well: by now each list has this customer's rows or is empty. It
    // must stay after clearWeekFrom, which compares with the previous customer.
    m_weekCustomer = IdClienteSelezionato;
    // The refill leaves no row selected.
    IdRigaGiorno.clear();
    // 0 stands for no day, as the stored weekdays start at 1.
    NumeroGiorno = 0;
}

// Takes a stored weekday, 1 to 7, and empties the lists from that day on. It does nothing when the
// lists already belong to the selected customer.
void ContainerCalendario::clearWeekFrom(int giorno)
{
    if (IdClienteSelezionato == m_weekCustomer) return;
    for (int j = giorno; j <= 7; ++j)
        m_ListaGiorno[j - 1]->DeleteAllRows();
}

// ------------------------------------------------------------------------------------ default week

void ContainerCalendario::ListaGiorno_Change(ListBoxModificabili* lista)
{
    // The cast holds because connectEvents attaches this handler to the seven week lists only.
    const auto* l = static_cast<::ListaGiorno*>(lista);
    const int riga = lista->ListIndex();
    if (riga >= 0 && lista->Selected(riga)) {
        // The id is in the first cell after the visible columns, cell 5.
        IdRigaGiorno = lista->Cell(riga, lista->ColumnCount());
        NumeroGiorno = l->Index() + 1;
    } else {
        IdRigaGiorno.clear();
        NumeroGiorno = 0;
    }
}

bool ContainerCalendario::ListaGiorno_CellKeyDown2(ListBoxModificabili* lista, int row, int column,
                                                   const QString& key)
{
    // Only Return in the code or description column opens the product picker; other keys and
    // columns are declined with false.
    if (key != QString(ListBox::KeyReturn) || (column != 0 && column != 1)) return false;
    if (row < 0 || row >= lista->ListCount()) return false;
    const auto* l = static_cast<::ListaGiorno*>(lista);
    // Carries the row's id and the cell that holds it, because an id still names the row after a
    // refill has changed the positions.
    PickTarget target;
    target.page = this;
    target.lista = lista;
    target.idColumn = lista->ColumnCount();
    target.rowId = lista->Cell(row, lista->ColumnCount());
    // Each column searches with its own text: a description among the descriptions.
    const QString testo = lista->Cell(row, column);
    FinestraSelezioneArticolo* picker = IstanzaFinestraSelezioneArticolo();
    picker->show();
    if (column == 0)
        picker->RicercaCodice(testo, 1, l->Index(), target);
    else
        picker->RicercaDescrizione(testo, 1, l->Index(), target);
    return true;
}

void ContainerCalendario::ListaGiorno_CellTextChange(ListBoxModificabili* lista, int row, int)
{
    RowWriter::updateTotal(*lista, row, weekFormat);
}

void ContainerCalendario::ListaGiorno_CellLostFocus(ListBoxModificabili* lista, int row, int)
{
    // The total is brought up to date before the write, so that the row is stored with a total
    // that matches its other cells.
    RowWriter::updateTotal(*lista, row, weekFormat);
    ModificaRigaSettimana(static_cast<::ListaGiorno*>(lista)->Index(), row);
}

bool ContainerCalendario::ListaGiorno_HeaderPressed(ListBoxModificabili*, int)
{
    return true;
}

// The plus buttons pass the index of their list, not the stored weekday: 1 for Monday up to 6 for
// Saturday, then 0 for Sunday.
void ContainerCalendario::BevelButton2_Action(QPushButton*)
{
    NuovaRigaSettimana(1);
}
void ContainerCalendario::BevelButton4_Action(QPushButton*)
{
    NuovaRigaSettimana(2);
}
void ContainerCalendario::BevelButton5_Action(QPushButton*)
{
    NuovaRigaSettimana(3);
}
void ContainerCalendario::BevelButton6_Action(QPushButton*)
{
    NuovaRigaSettimana(4);
}
void ContainerCalendario::BevelButton7_Action(QPushButton*)
{
    NuovaRigaSettimana(5);
}
void ContainerCalendario::BevelButton8_Action(QPushButton*)
{
    NuovaRigaSettimana(6);
}
void ContainerCalendario::BevelButton9_Action(QPushButton*)
{
    NuovaRigaSettimana(0);
}

// The seven minus buttons share one action, which deletes the row named by IdRigaGiorno, whichever
// day it is in.
void ContainerCalendario::BottoneEliminaRigaGiorno_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno1_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno11_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno111_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno1111_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno11111_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno111111_Action(QPushButton*)
{
    CancellaRigaSettimana();
}

void ContainerCalendario::NuovaRigaSettimana(qint64 index)
{
    ::ListaGiorno* lista = index >= 0 && index < 7 ? m_ListaGiorno[index] : nullptr;
    if (!lista) return;
    if (IdClienteSelezionato.isEmpty()) {
        Beep();
        return;
    }
    // The id is fetched before the insert because the new row needs it in its hidden cell, for
    // later edits and for deletion.
    const QString id = NuovoID("id", "giornisettimana");
    if (id.isEmpty()) return; // the failed query has shown its message

    DatabaseRecord record;
    record.IntegerColumn("id", leadingNumber(id));
    record.IntegerColumn("idcliente", leadingNumber(IdClienteSelezionato));
    // From list index to stored weekday: list 1, Monday, is stored as 2, and list 0, Sunday, as 1.
    record.IntegerColumn("giornosett", index + 1);
    record.Column("descrizione", Lingua::kNuovaRiga());
    // A row is shown only once it is stored.
    if (!ConnessioneDB.InsertRecord("giornisettimana", record)) return;
    ConnessioneDB.Commit();

    // The seven cells follow the order loadWeek uses, with the id in cell 5 and a product id still
    // empty in cell 6.
    lista->AddRow({QString(), Lingua::kNuovaRiga(), QString(), QString(), QString(), id, QString()});
    const int riga = lista->LastIndex();
    // Comes before the row is selected for editing, since InserisciSelezioneArt refuses a row
    // without stored texts.
    RowWriter::remember(*lista, riga, weekFormat);
    lista->SelezionaUltimaRIgaInserita(riga, 0);
}

void ContainerCalendario::CancellaRigaSettimana()
{
    // Must come before the flag is raised: an edit ended here can still be written, whereas
    // afterwards ModificaRigaSettimana returns at once.
    closeEditors();
    if (IdRigaGiorno.isEmpty()) {
        Beep();
        CancellazioneRigaInCorso = false;
        return;
    }
    // Stays raised until the method returns, through the delete and the refresh after it, so a
    // cell losing the focus meanwhile does not write to the row being removed.
    RaisedFlag running(CancellazioneRigaInCorso);
    ConnessioneDB.SQLExecute("delete from giornisettimana where id=?", {leadingNumber(IdRigaGiorno)});
    Recuperadatidadb();
}

void ContainerCalendario::ModificaRigaSettimana(qint64 index, qint64 riga)
{
    if (index < 0 || index >= 7) return;
    if (CancellazioneRigaInCorso) return;
    RowWriter::write(*m_ListaGiorno[index], int(riga), weekFormat);
}

void ContainerCalendario::InserisciSelezioneArt(const QString& codice, const QString& descrizione,
                                                const QString& prezzo, const QString& id, ListBox* lista,
                                                int riga)
{
    // The row is the one that asked for the product, wherever the selection is now.
    int index = -1;
    // Compares pointers only. A list that is not one of these seven, or null, leaves index at -1,
    // and the test below then stops before *lista is used.
    for (int i = 0; i < 7; ++i)
        if (m_ListaGiorno[i] == lista) index = i;
    if (index < 0 || !RowWriter::hasStoredTexts(*lista, riga, weekFormat)) {
        Beep();
        return;
    }
    // The write goes through ModificaRigaSettimana, so its check for a running deletion applies
    // here too.
    RowWriter::insertProduct(*m_ListaGiorno[index], riga, weekFormat, codice, descrizione, prezzo, id,
                             [&] { ModificaRigaSettimana(index, riga); });
}

void ContainerCalendario::BevelButton14_Action(QPushButton*)
{
    closeEditors();
    if (IdClienteSelezionato.isEmpty()) return;
    const auto rs = ConnessioneDB.SQLSelect(
        "select * from giornisettimana where idcliente=? and giornosett=2", {IdClienteSelezionato});
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), this);
    } else {
        // Monday, stored as 2, is read completely before the inserts into the same table begin.
        QList<WeekRow> monday;
        for (; !rs->AtEnd(); rs->MoveNext())
            monday.append({rs->Field("idprodotto").IntegerValue(), StringaDaCampo(rs->Field("codice")),
                           StringaDaCampo(rs->Field("descrizione")), rs->Field("prezzo").DoubleValue(),
                           rs->Field("quantita").DoubleValue(), rs->Field("totale").DoubleValue()});
        if (!rs->Failed() && !monday.isEmpty()) {
            // Tuesday to Saturday get the copies together or not at all.
            Transaction tx(ConnessioneDB);
            // Without an active transaction the loop does not start and nothing is committed.
            bool ok = tx.IsActive();
            // Days 3 to 7 are Tuesday to Saturday; Sunday, 1, gets no copy. Two Monday rows make
            // ten inserts, and the rows those days already have stay beside them.
            for (int giorno = 3; ok && giorno <= 7; ++giorno)
                for (const WeekRow& r : std::as_const(monday)) {
                    DatabaseRecord record;
                    record.IntegerColumn("idcliente", leadingNumber(IdClienteSelezionato));
                    record.IntegerColumn("idprodotto", r.idprodotto);
                    record.IntegerColumn("giornosett", giorno);
                    record.Column("codice", r.codice);
                    record.Column("descrizione", r.descrizione);
                    record.DoubleColumn("prezzo", r.prezzo);
                    record.DoubleColumn("quantita", r.quantita);
                    record.DoubleColumn("totale", r.totale);
                    if (!ConnessioneDB.InsertRecord("giornisettimana", record)) {
                        ok = false;
                        // Leaves only the inner loop; the outer one ends because it tests ok as
                        // well.
                        break;
                    }
                }
            if (ok) tx.Commit();
        }
    }
    // Runs after a failure too, and by then the transaction has ended with its block.
    Recuperadatidadb();
}
