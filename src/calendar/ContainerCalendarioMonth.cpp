#include "calendar/ContainerCalendario.h"

#include "calendar/ContainerCalendarioInternal.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/NumeroIniziale.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "grids/GrigliaMese.h"
#include "grids/ScritturaRiga.h"
#include "grids/TotaleElenco.h"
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

using namespace CalendarioInterno;

// ------------------------------------------------------------------------------------ loading

namespace
{
// A purchase as the month grid shows it: its cells and what it stores.
struct Acquisto {
    QStringList celle;
    bool consegnato, pagato;
    QVariant prezzo, quantita, totale;
};

// The customer's purchases of the month, grouped by day (1 to `giorni`) in the order they were
// entered; nothing when the file cannot be read (its message shown).
std::optional<QList<QList<Acquisto>>> leggiAcquistiDelMese(const QString& idCliente, qint64 m, qint64 y,
                                                           int giorni, QWidget* finestra)
{
    QList<QList<Acquisto>> perGiorno(giorni + 1);
    if (giorni <= 0) return perGiorno;
    const auto rs = ConnessioneDB.SQLSelect(
        "select codice,descrizione,prezzo,quantita,totale,consegnato,pagato,id,idprodotto,giorno "
        "from acquisti where idcli=? and mese=? and anno=? order by giorno, id",
        {idCliente, m, y});
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), finestra);
        return std::nullopt;
    }
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const qint64 giorno = rs->IdxField(10).IntegerValue();
        if (giorno < 1 || giorno > giorni) continue;
        Acquisto a;
        a.prezzo = numeroCampo(rs->IdxField(3));
        a.quantita = numeroCampo(rs->IdxField(4));
        a.totale = numeroCampo(rs->IdxField(5));
        a.consegnato = rs->IdxField(6).BooleanValue();
        a.pagato = rs->IdxField(7).BooleanValue();
        QStringList c(12);
        c[0] = StringaDaCampo(rs->IdxField(1));
        c[1] = StringaDaCampo(rs->IdxField(2));
        c[2] = FormattaNumero(a.prezzo.toDouble());
        c[3] = FormattaNumero(a.quantita.toDouble());
        c[4] = FormattaNumero(a.totale.toDouble());
        c[colIdAcquisto] = rs->IdxField(8).StringValue();
        c[colIdProdottoMese] = StringaDaCampo(rs->IdxField(9));
        a.celle = c;
        perGiorno[int(giorno)].append(a);
    }
    // A read that failed half-way (its message shown) lists nothing rather than a part.
    if (rs->Failed()) return std::nullopt;
    return perGiorno;
}

// The customer's name and monthly service cost; no customer when the id names none.
struct ClienteDelMese {
    bool trovato = false;
    QString nome;
    double costo = 0;
};

std::optional<ClienteDelMese> leggiClienteDelMese(const QString& idCliente, QWidget* finestra)
{
    const auto rs = ConnessioneDB.SQLSelect("select costoservizio,nome from clienti where id=?", {idCliente});
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), finestra);
        return std::nullopt;
    }
    ClienteDelMese cliente;
    if (!rs->AtEnd()) {
        cliente.trovato = true;
        cliente.nome = StringaDaCampo(rs->IdxField(2));
        cliente.costo = rs->IdxField(1).DoubleValue();
    }
    return cliente;
}

void senzaSpunte(ListBox* lista, int r)
{
    lista->SetCellType(r, 5, ListBox::TypeNormal);
    lista->SetCellType(r, 6, ListBox::TypeNormal);
}

// Each day's row followed by its purchases; gives the sum of their totals.
double aggiungiGiorni(ListBoxModificabili* lista, qint64 y, qint64 m, const QList<QList<Acquisto>>& perGiorno)
{
    const QLocale locale;
    double totale = 0;
    for (int d = 1; d < int(perGiorno.size()); ++d) {
        const QDate data(int(y), int(m), d);
        QStringList c(12);
        c[1] = locale.toString(data, QLocale::LongFormat);
        c[colMarcatore] = QString::number(NumeroGiornoSettimana(data));
        lista->AddRow(c);
        const int r = lista->LastIndex();
        lista->SetCellBold(r, 1, true);
        senzaSpunte(lista, r);
        // The day's date itself, so that nothing has to read it back from its text.
        lista->SetRowTag(r, data);
        for (const Acquisto& a : perGiorno[d]) {
            lista->AddRow(a.celle);
            const int p = lista->LastIndex();
            lista->SetCellCheck(p, 5, a.consegnato);
            lista->SetCellCheck(p, 6, a.pagato);
            ScritturaRiga::Ricorda(*lista, p, formatoMese, numeriRiga(a.prezzo, a.quantita, a.totale));
            totale += a.totale.toDouble();
        }
    }
    return totale;
}

// The rows that close the month: the service cost when there is one, then, while the month's
// total is above 0, the separator and the total.
void aggiungiChiusura(ListBoxModificabili* lista, const ClienteDelMese& cliente, double totaleMese)
{
    if (cliente.trovato && cliente.costo > 0) {
        QStringList c(12);
        c[1] = Lingua::kCostoServizioMensile();
        c[4] = FormattaNumero(cliente.costo);
        c[colMarcatore] = GrigliaMese::MarcatoreChiusura;
        lista->AddRow(c);
        senzaSpunte(lista, lista->LastIndex());
        TotaleElenco::Ricorda(*lista, lista->LastIndex(), 4, cliente.costo);
        totaleMese += cliente.costo;
    }
    if (totaleMese > 0) {
        for (const QString& testo : {QStringLiteral("-------"), FormattaNumero(totaleMese)}) {
            QStringList c(12);
            c[4] = testo;
            c[colMarcatore] = GrigliaMese::MarcatoreChiusura;
            lista->AddRow(c);
            const int r = lista->LastIndex();
            lista->SetCellBold(r, 4, true);
            senzaSpunte(lista, r);
        }
    }
}
} // namespace

void ContainerCalendario::caricaMese()
{
    const qint64 m = MeseSelezionato();
    const qint64 y = AnnoSelezionato();
    // A reload of the month the grid shows that cannot read the file keeps what it shows (an empty
    // month would look like one with no purchases); another month or customer shows nothing.
    const bool stessoMese = m_ListaMese->ListCount() > 0 && m == m_meseCaricato && y == m_annoCaricato &&
                            IdClienteSelezionato == m_clienteCaricato;
    const auto svuota = [&] {
        m_ListaMese->DeleteAllRows();
        IdRigaMese.clear();
        m_meseCaricato = m;
        m_annoCaricato = y;
        m_clienteCaricato = IdClienteSelezionato;
        m_nomeClienteCaricato.clear();
    };

    // A year typed that is no year shows nothing, not even a total, and the user hears it.
    if (!AnnoValido(y)) {
        svuota();
        if (!m_annoTaciuto) Beep();
        return;
    }
    const QDate primo(int(y), int(m), 1);
    const int giorni = primo.isValid() ? primo.daysInMonth() : 0;

    const auto perGiorno = leggiAcquistiDelMese(IdClienteSelezionato, m, y, giorni, this);
    const auto cliente = perGiorno ? leggiClienteDelMese(IdClienteSelezionato, this) : std::nullopt;
    const bool letto = perGiorno && cliente;
    if (!letto && stessoMese) return;
    svuota();
    // Nothing read is nothing shown: no days that look as if they had no purchases.
    if (!letto) return;

    const double totaleAcquisti = aggiungiGiorni(m_ListaMese, y, m, *perGiorno);
    if (cliente->trovato) m_nomeClienteCaricato = cliente->nome;
    aggiungiChiusura(m_ListaMese, *cliente, totaleAcquisti);
}

// -------------------------------------------------------------------------------------- month grid

QColor ContainerCalendario::ColoreSfondoMese(const QString& marcatore, bool selezionata)
{
    return GrigliaMese::ColoreSfondo(marcatore, selezionata);
}

bool ContainerCalendario::ListaMese_CellBackgroundPaint(ListBox* lista, QPainter& g, int row, int column)
{
    if (row < 0 || row >= lista->ListCount() || column >= 7) return false;
    g.fillRect(QRect(QPoint(0, 0), lista->PaintCellSize()),
               ColoreSfondoMese(lista->Cell(row, colMarcatore), lista->Selected(row)));
    return true;
}

bool ContainerCalendario::ListaMese_CellKeyDown2(ListBox* lista, int row, int column, const QString& key)
{
    return GrigliaMese::ListaMese_CellKeyDown2(lista, row, column, key, this);
}

void ContainerCalendario::ListaMese_Change(ListBox* lista)
{
    const int riga = lista->ListIndex();
    if (riga >= 0 && lista->Selected(riga) && GrigliaMese::RigaAcquisto(lista, riga))
        IdRigaMese = lista->Cell(riga, colIdAcquisto);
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
    if (!GrigliaMese::RigaAcquisto(lista, row)) return;
    ScritturaRiga::AggiornaTotale(*lista, row, formatoMese);
    GrigliaMese::AggiornaTotaleMese(lista);
}

void ContainerCalendario::ListaMese_CellAction(ListBox* lista, int row, int column)
{
    if (column != 5 && column != 6) return;
    if (!GrigliaMese::RigaAcquisto(lista, row)) return;
    ScritturaRiga::ScriviSpunta(*lista, row, column, formatoMese, column == 5 ? "consegnato" : "pagato");
    // The row may now show what changed in the file meanwhile: the month's total follows.
    GrigliaMese::AggiornaTotaleMese(lista);
}

bool ContainerCalendario::ListaMese_HeaderPressed(ListBox*, int)
{
    return true;
}

void ContainerCalendario::ModificaRigaMese(qint64 riga)
{
    if (CancellazioneRigaInCorso || !GrigliaMese::RigaAcquisto(m_ListaMese, int(riga))) return;
    ScritturaRiga::Scrivi(*m_ListaMese, int(riga), formatoMese);
    // A refused or failed write, or Escape, may have put the row back: the month's total follows.
    GrigliaMese::AggiornaTotaleMese(m_ListaMese);
}

void ContainerCalendario::InserisciSelezioneArtMese(const QString& codice, const QString& descrizione,
                                                    const QString& prezzo, const QString& id, ListBox* lista,
                                                    int riga)
{
    // Only a purchase row of this page's grid takes a product; the row is the one that asked.
    if (lista != m_ListaMese || !GrigliaMese::RigaAcquisto(lista, riga) ||
        !ScritturaRiga::HaTestiSalvati(*lista, riga, formatoMese)) {
        Beep();
        return;
    }
    ScritturaRiga::InserisciProdotto(*m_ListaMese, riga, formatoMese, codice, descrizione, prezzo, id,
                                     [&] { ModificaRigaMese(riga); });
}

// --------------------------------------------------------------------------- month rows and marks

void ContainerCalendario::BevelButton11_Action(QPushButton*)
{
    chiudiEditori();
    if (!annoPerAzione()) return;
    if (IdClienteSelezionato.isEmpty()) {
        Beep();
        MsgBox(Lingua::kAggiungiRigaCalendarioErrore(), this);
        return;
    }
    FinestraSelezionaGIorno* finestra = IstanzaFinestraSelezionaGIorno(window());
    finestra->ComposizioneMenuGIorno(MeseSelezionato(), AnnoSelezionato(), IdClienteSelezionato);
    // Waits for the day picker, which inserts the purchase on "Ok" and goes away when closed.
    finestra->exec();
    Recuperadatidadb();
}

void ContainerCalendario::BevelButton12_Action(QPushButton*)
{
    chiudiEditori();
    if (IdRigaMese.isEmpty()) {
        Beep();
        CancellazioneRigaInCorso = false;
        return;
    }
    FlagAttivo inCorso(CancellazioneRigaInCorso);
    ConnessioneDB.SQLExecute("delete from acquisti where id=?", {NumeroIniziale(IdRigaMese)});
    Recuperadatidadb();
}

void ContainerCalendario::segnaTuttoIlMese(const QString& colonna)
{
    chiudiEditori();
    if (!annoPerAzione()) return;
    Transaction tx(ConnessioneDB);
    if (tx.IsActive() &&
        ConnessioneDB.SQLExecute("update acquisti set " + colonna + "=1 where idcli=? and mese=? and anno=?",
                                 {IdClienteSelezionato, MeseSelezionato(), AnnoSelezionato()}))
        tx.Commit();
    Recuperadatidadb();
}

void ContainerCalendario::BevelButton15_Action(QPushButton*)
{
    segnaTuttoIlMese("consegnato");
}

void ContainerCalendario::BevelButton16_Action(QPushButton*)
{
    segnaTuttoIlMese("pagato");
}

// ------------------------------------------------------------------------------------------ printing

void ContainerCalendario::BevelButton13_Action(QPushButton*)
{
    stampaMese();
}

void ContainerCalendario::BevelButton17_Action(QPushButton*)
{
    stampaMese();
}

void ContainerCalendario::stampaMese()
{
    chiudiEditori();
    if (!annoPerAzione()) return;
    ListboxPrinter stampante;
    stampante.constructor();
    // A new page setup each time: the month sheet does not use the one the program keeps.
    QPrinter printer(QPrinter::HighResolution);
    const QString mese = m_MenuMese->currentText() + u' ' + m_MenuAnno->currentText();
    printer.setDocName(Lingua::kLavoroMese().arg(m_nomeClienteCaricato + QStringLiteral(" - ") + mese));
    if (!Seams::current().pageSetup(printer, nullptr)) return;
    if (!Seams::current().printDialog(printer, nullptr)) return;
    const std::shared_ptr<Graphics> pagina = OpenPrinterGraphics(printer);
    if (!pagina) return;
    Graphics& g = *pagina;
    const double altezzaPagina = g.Height();

    // The customer is the one whose month the grid shows, also when the list no longer selects it.
    g.SetTextSize(12);
    g.SetBold(true);
    g.DrawString("Mese: " + m_MenuMese->currentText() + " - Anno: " + m_MenuAnno->currentText() + " - " +
                     "Cliente: " + m_nomeClienteCaricato,
                 0, 13);
    g.SetBold(false);
    stampante.printModificatoRitorno(g, *m_ListaMese, true, 20, int(altezzaPagina), 4, 8);
}
