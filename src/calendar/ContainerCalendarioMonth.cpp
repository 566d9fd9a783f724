#include "calendar/ContainerCalendario.h"

#include "calendar/ContainerCalendarioInternal.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/LeadingNumber.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "grids/ListTotal.h"
#include "grids/MonthGrid.h"
#include "grids/RowWriter.h"
#include "printing/Graphics.h"
#include "printing/ListboxPrinter.h"
#include "printing/PrinterGraphics.h"
#include "products/FinestraSelezionaGIorno.h"

#include <QComboBox>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include <optional>

using namespace CalendarShared;

// ------------------------------------------------------------------------------------ loading

namespace
{
// A purchase as the month grid shows it: its cells and what it stores.
struct Purchase {
    QStringList cells;
    bool consegnato, pagato;
    QVariant prezzo, quantita, totale;
};

// The customer's purchases of the month, grouped by day (1 to `days`) in the order they were
// entered; nothing when the file cannot be read (its message shown).
std::optional<QList<QList<Purchase>>> readMonthPurchases(const QString& customerId, qint64 m, qint64 y,
                                                         int days, QWidget* dayPicker)
{
    QList<QList<Purchase>> byDay(days + 1);
    if (days <= 0) return byDay;
    const auto rs = ConnessioneDB.SQLSelect(
        "select codice,descrizione,prezzo,quantita,totale,consegnato,pagato,id,idprodotto,giorno "
        "from acquisti where idcli=? and mese=? and anno=? order by giorno, id",
        {customerId, m, y});
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), dayPicker);
        return std::nullopt;
    }
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const qint64 giorno = rs->IdxField(10).IntegerValue();
        if (giorno < 1 || giorno > days) continue;
        Purchase a;
        a.prezzo = fieldNumber(rs->IdxField(3));
        a.quantita = fieldNumber(rs->IdxField(4));
        a.totale = fieldNumber(rs->IdxField(5));
        a.consegnato = rs->IdxField(6).BooleanValue();
        a.pagato = rs->IdxField(7).BooleanValue();
        QStringList c(12);
        c[0] = StringaDaCampo(rs->IdxField(1));
        c[1] = StringaDaCampo(rs->IdxField(2));
        c[2] = FormattaNumero(a.prezzo.toDouble());
        c[3] = FormattaNumero(a.quantita.toDouble());
        c[4] = FormattaNumero(a.totale.toDouble());
        c[purchaseIdCol] = rs->IdxField(8).StringValue();
        c[monthProductIdCol] = StringaDaCampo(rs->IdxField(9));
        a.cells = c;
        byDay[int(giorno)].append(a);
    }
    // A read that failed half-way (its message shown) lists nothing rather than a part.
    if (rs->Failed()) return std::nullopt;
    return byDay;
}

// The customer's name and monthly service cost; no customer when the id names none.
struct MonthCustomer {
    bool found = false;
    QString nome;
    double cost = 0;
};

std::optional<MonthCustomer> readMonthCustomer(const QString& customerId, QWidget* dayPicker)
{
    const auto rs =
        ConnessioneDB.SQLSelect("select costoservizio,nome from clienti where id=?", {customerId});
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), dayPicker);
        return std::nullopt;
    }
    MonthCustomer customer;
    if (!rs->AtEnd()) {
        customer.found = true;
        customer.nome = StringaDaCampo(rs->IdxField(2));
        customer.cost = rs->IdxField(1).DoubleValue();
    }
    return customer;
}

void withoutTicks(ListBox* lista, int r)
{
    lista->SetCellType(r, 5, ListBox::TypeNormal);
    lista->SetCellType(r, 6, ListBox::TypeNormal);
}

// Each day's row followed by its purchases; gives the sum of their totals.
double appendDays(ListBoxModificabili* lista, qint64 y, qint64 m, const QList<QList<Purchase>>& byDay)
{
    const QLocale locale;
    double totale = 0;
    for (int d = 1; d < int(byDay.size()); ++d) {
        const QDate data(int(y), int(m), d);
        QStringList c(12);
        c[1] = locale.toString(data, QLocale::LongFormat);
        c[markerCol] = QString::number(weekdayNumber(data));
        lista->AddRow(c);
        const int r = lista->LastIndex();
        lista->SetCellBold(r, 1, true);
        withoutTicks(lista, r);
        // The day's date itself, so that nothing has to read it back from its text.
        lista->SetRowTag(r, data);
        for (const Purchase& a : byDay[d]) {
            lista->AddRow(a.cells);
            const int p = lista->LastIndex();
            lista->SetCellCheck(p, 5, a.consegnato);
            lista->SetCellCheck(p, 6, a.pagato);
            RowWriter::remember(*lista, p, monthFormat, rowNumbers(a.prezzo, a.quantita, a.totale));
            totale += a.totale.toDouble();
        }
    }
    return totale;
}

// The rows that close the month: the service cost when there is one, then, while the month's
// total is above 0, the separator and the total.
void appendClosingRows(ListBoxModificabili* lista, const MonthCustomer& customer, double monthTotal)
{
    if (customer.found && customer.cost > 0) {
        QStringList c(12);
        c[1] = Lingua::kCostoServizioMensile();
        c[4] = FormattaNumero(customer.cost);
        c[markerCol] = MonthGrid::ClosingMarker;
        lista->AddRow(c);
        withoutTicks(lista, lista->LastIndex());
        ListTotal::remember(*lista, lista->LastIndex(), 4, customer.cost);
        monthTotal += customer.cost;
    }
    if (monthTotal > 0) {
        for (const QString& testo : {QStringLiteral("-------"), FormattaNumero(monthTotal)}) {
            QStringList c(12);
            c[4] = testo;
            c[markerCol] = MonthGrid::ClosingMarker;
            lista->AddRow(c);
            const int r = lista->LastIndex();
            lista->SetCellBold(r, 4, true);
            withoutTicks(lista, r);
        }
    }
}
} // namespace

void ContainerCalendario::loadMonth()
{
    const qint64 m = MeseSelezionato();
    const qint64 y = AnnoSelezionato();
    // A reload of the month the grid shows that cannot read the file keeps what it shows (an empty
    // month would look like one with no purchases); another month or customer shows nothing.
    const bool sameMonth = m_ListaMese->ListCount() > 0 && m == m_loadedMonth && y == m_loadedYear &&
                           IdClienteSelezionato == m_loadedCustomer;
    const auto clear = [&] {
        m_ListaMese->DeleteAllRows();
        IdRigaMese.clear();
        m_loadedMonth = m;
        m_loadedYear = y;
        m_loadedCustomer = IdClienteSelezionato;
        m_loadedCustomerName.clear();
    };

    // A year typed that is no year shows nothing, not even a total, and the user hears it.
    if (!isValidYear(y)) {
        clear();
        if (!m_yearQuiet) Beep();
        return;
    }
    const QDate firstOne(int(y), int(m), 1);
    const int days = firstOne.isValid() ? firstOne.daysInMonth() : 0;

    const auto byDay = readMonthPurchases(IdClienteSelezionato, m, y, days, this);
    const auto customer = byDay ? readMonthCustomer(IdClienteSelezionato, this) : std::nullopt;
    const bool readOk = byDay && customer;
    if (!readOk && sameMonth) return;
    clear();
    // Nothing read is nothing shown: no days that look as if they had no purchases.
    if (!readOk) return;

    const double purchasesTotal = appendDays(m_ListaMese, y, m, *byDay);
    if (customer->found) m_loadedCustomerName = customer->nome;
    appendClosingRows(m_ListaMese, *customer, purchasesTotal);
}

// -------------------------------------------------------------------------------------- month grid

QColor ContainerCalendario::monthBackground(const QString& marker, bool selected)
{
    return MonthGrid::backgroundColor(marker, selected);
}

bool ContainerCalendario::ListaMese_CellBackgroundPaint(ListBox* lista, QPainter& g, int row, int column)
{
    if (row < 0 || row >= lista->ListCount() || column >= 7) return false;
    g.fillRect(QRect(QPoint(0, 0), lista->PaintCellSize()),
               monthBackground(lista->Cell(row, markerCol), lista->Selected(row)));
    return true;
}

bool ContainerCalendario::ListaMese_CellKeyDown2(ListBox* lista, int row, int column, const QString& key)
{
    return MonthGrid::ListaMese_CellKeyDown2(lista, row, column, key, this);
}

void ContainerCalendario::ListaMese_Change(ListBox* lista)
{
    const int riga = lista->ListIndex();
    if (riga >= 0 && lista->Selected(riga) && MonthGrid::isPurchaseRow(lista, riga))
        IdRigaMese = lista->Cell(riga, purchaseIdCol);
    else
        IdRigaMese.clear();
}

void ContainerCalendario::ListaMese_CellLostFocus(ListBox*, int row, int)
{
    ModificaRigaMese(row);
}

void ContainerCalendario::ListaMese_CellTextChange(ListBox* lista, int row, int)
{
    // The rows that open and close the days have no total of their own to work out.
    if (!MonthGrid::isPurchaseRow(lista, row)) return;
    RowWriter::updateTotal(*lista, row, monthFormat);
    MonthGrid::updateMonthTotal(lista);
}

void ContainerCalendario::ListaMese_CellAction(ListBox* lista, int row, int column)
{
    if (column != 5 && column != 6) return;
    if (!MonthGrid::isPurchaseRow(lista, row)) return;
    RowWriter::writeTick(*lista, row, column, monthFormat, column == 5 ? "consegnato" : "pagato");
    // The row may now show what changed in the file meanwhile: the month's total follows.
    MonthGrid::updateMonthTotal(lista);
}

bool ContainerCalendario::ListaMese_HeaderPressed(ListBox*, int)
{
    return true;
}

void ContainerCalendario::ModificaRigaMese(qint64 riga)
{
    if (CancellazioneRigaInCorso || !MonthGrid::isPurchaseRow(m_ListaMese, int(riga))) return;
    RowWriter::write(*m_ListaMese, int(riga), monthFormat);
    // A refused or failed write, or Escape, may have put the row back: the month's total follows.
    MonthGrid::updateMonthTotal(m_ListaMese);
}

void ContainerCalendario::InserisciSelezioneArtMese(const QString& codice, const QString& descrizione,
                                                    const QString& prezzo, const QString& id, ListBox* lista,
                                                    int riga)
{
    // Only a purchase row of this page's grid takes a product; the row is the one that asked.
    if (lista != m_ListaMese || !MonthGrid::isPurchaseRow(lista, riga) ||
        !RowWriter::hasStoredTexts(*lista, riga, monthFormat)) {
        Beep();
        return;
    }
    RowWriter::insertProduct(*m_ListaMese, riga, monthFormat, codice, descrizione, prezzo, id,
                             [&] { ModificaRigaMese(riga); });
}

// --------------------------------------------------------------------------- month rows and marks

void ContainerCalendario::BevelButton11_Action(QPushButton*)
{
    closeEditors();
    if (!yearForAction()) return;
    if (IdClienteSelezionato.isEmpty()) {
        Beep();
        MsgBox(Lingua::kAggiungiRigaCalendarioErrore(), this);
        return;
    }
    FinestraSelezionaGIorno* dayPicker = IstanzaFinestraSelezionaGIorno(window());
    dayPicker->ComposizioneMenuGIorno(MeseSelezionato(), AnnoSelezionato(), IdClienteSelezionato);
    // Waits for the day picker, which inserts the purchase on "Ok" and goes away when closed.
    dayPicker->exec();
    Recuperadatidadb();
}

void ContainerCalendario::BevelButton12_Action(QPushButton*)
{
    closeEditors();
    if (IdRigaMese.isEmpty()) {
        Beep();
        CancellazioneRigaInCorso = false;
        return;
    }
    RaisedFlag running(CancellazioneRigaInCorso);
    ConnessioneDB.SQLExecute("delete from acquisti where id=?", {leadingNumber(IdRigaMese)});
    Recuperadatidadb();
}

void ContainerCalendario::markWholeMonth(const QString& column)
{
    closeEditors();
    if (!yearForAction()) return;
    Transaction tx(ConnessioneDB);
    if (tx.IsActive() &&
        ConnessioneDB.SQLExecute("update acquisti set " + column + "=1 where idcli=? and mese=? and anno=?",
                                 {IdClienteSelezionato, MeseSelezionato(), AnnoSelezionato()}))
        tx.Commit();
    Recuperadatidadb();
}

void ContainerCalendario::BevelButton15_Action(QPushButton*)
{
    markWholeMonth("consegnato");
}

void ContainerCalendario::BevelButton16_Action(QPushButton*)
{
    markWholeMonth("pagato");
}

// ------------------------------------------------------------------------------------------ printing

void ContainerCalendario::BevelButton13_Action(QPushButton*)
{
    printMonth();
}

void ContainerCalendario::BevelButton17_Action(QPushButton*)
{
    printMonth();
}

void ContainerCalendario::printMonth()
{
    closeEditors();
    if (!yearForAction()) return;
    ListboxPrinter listPrinter;
    listPrinter.constructor();
    // A new page setup each time: the month sheet does not use the one the program keeps.
    QPrinter printer(QPrinter::HighResolution);
    const QString mese = m_MenuMese->currentText() + u' ' + m_MenuAnno->currentText();
    printer.setDocName(Lingua::kJobMonth().arg(m_loadedCustomerName + QStringLiteral(" - ") + mese));
    if (!Seams::current().pageSetup(printer, nullptr)) return;
    if (!Seams::current().printDialog(printer, nullptr)) return;
    const std::shared_ptr<Graphics> page = OpenPrinterGraphics(printer);
    if (!page) return;
    Graphics& g = *page;
    const double pageHeight = g.Height();

    // The customer is the one whose month the grid shows, also when the list no longer selects it.
    g.SetTextSize(12);
    g.SetBold(true);
    g.DrawString("Mese: " + m_MenuMese->currentText() + " - Anno: " + m_MenuAnno->currentText() + " - " +
                     "Cliente: " + m_loadedCustomerName,
                 0, 13);
    g.SetBold(false);
    listPrinter.printModificatoRitorno(g, *m_ListaMese, true, 20, int(pageHeight), 4, 8);
}
