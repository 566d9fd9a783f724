#include "calendar/ContainerCalendario.h"

#include "calendar/ContainerCalendarioInternal.h"
#include "controls/ListBox.h"
#include "core/BusyCursor.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/NumeroIniziale.h"
#include "core/Seams.h"
#include "core/Utilita.h"

#include <QHash>
#include <QLocale>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>

using namespace CalendarioInterno;

// --------------------------------------------------------------------------------------- autocompile

namespace
{
// A day of the grid to fill: its date and its weekday (1 Sunday .. 7 Saturday).
using GiornoDaCompilare = QPair<QDate, int>;

// The days of the month the grid shows, from its day rows.
QList<GiornoDaCompilare> giorniDellaGriglia(const ListBox* lista)
{
    QList<GiornoDaCompilare> giorni;
    for (int r = 0; r < lista->ListCount(); ++r) {
        const int giorno = NumeroIniziale(lista->Cell(r, colMarcatore));
        const QDate data = lista->RowTag(r).toDate();
        if (giorno >= 1 && giorno <= 7 && data.isValid()) giorni.append({data, giorno});
    }
    return giorni;
}

// One press writes a whole month for everybody and nothing undoes it; the month shown may not
// be the one meant (the page opens on January). Name it and ask.
bool confermaCompilazione(qint64 mese, qint64 anno, QWidget* finestra)
{
    Seams::Question domanda;
    domanda.icon = 1;
    domanda.message = Lingua::kAutoImpostaMeseDomanda().arg(
        QLocale().standaloneMonthName(int(mese), QLocale::LongFormat), QString::number(anno));
    domanda.buttons = QStringList{Lingua::kAnnulla(), Lingua::kCompila()};
    domanda.defaultButton = 0;
    domanda.escapeButton = 0;
    return Seams::current().ask(domanda, finestra) == 1;
}

// The ids a query lists in its first column; nothing when it fails (its message shown).
std::optional<QList<qint64>> leggiIds(const QString& sql, const QVariantList& valori, QWidget* finestra)
{
    const auto rs = ConnessioneDB.SQLSelect(sql, valori);
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), finestra);
        return std::nullopt;
    }
    QList<qint64> ids;
    for (; !rs->AtEnd(); rs->MoveNext())
        ids.append(rs->IdxField(1).IntegerValue());
    if (rs->Failed()) return std::nullopt;
    return ids;
}

// Every default week at once, by customer and weekday, each day's rows in their order.
using Settimane = QHash<qint64, std::array<QList<RigaSettimana>, 8>>;

std::optional<Settimane> leggiSettimane(QWidget* finestra)
{
    Settimane settimane;
    const auto righe = ConnessioneDB.SQLSelect(
        "select idcliente,giornosett,idprodotto,codice,descrizione,prezzo,quantita,totale "
        "from giornisettimana order by idcliente, giornosett, id");
    if (!righe) {
        MsgBox(ConnessioneDB.ErrorMessage(), finestra);
        return std::nullopt;
    }
    for (; !righe->AtEnd(); righe->MoveNext()) {
        const qint64 giorno = righe->IdxField(2).IntegerValue();
        if (giorno < 1 || giorno > 7) continue;
        settimane[righe->IdxField(1).IntegerValue()][giorno].append(
            {righe->IdxField(3).IntegerValue(), StringaDaCampo(righe->IdxField(4)),
             StringaDaCampo(righe->IdxField(5)), righe->IdxField(6).DoubleValue(),
             righe->IdxField(7).DoubleValue(), righe->IdxField(8).DoubleValue()});
    }
    if (righe->Failed()) return std::nullopt;
    return settimane;
}

// The month filled for every customer who has no purchase in it yet, from their default weeks: all
// customers or none, so a failure leaves the month as it was. True when it is done.
bool compilaMese(qint64 mese, qint64 anno, const QList<GiornoDaCompilare>& giorni, QWidget* finestra)
{
    const auto ids = leggiIds("select id from clienti", {}, finestra);
    if (!ids) return false;
    // Whoever has any purchase in the month is left as they are. One look-up per customer in the
    // customer index: listing the month's purchases instead would fetch every one of them.
    const auto inseriti = leggiIds(
        "select id from clienti where exists (select 1 from acquisti where idcli=clienti.id and anno=? "
        "and mese=?)",
        {anno, mese}, finestra);
    if (!inseriti) return false;
    const QSet<qint64> giaInseriti(inseriti->cbegin(), inseriti->cend());
    // The same month again: nothing to write.
    if (std::all_of(ids->cbegin(), ids->cend(), [&](qint64 id) { return giaInseriti.contains(id); }))
        return true;
    const auto settimane = leggiSettimane(finestra);
    if (!settimane) return false;

    Transaction tx(ConnessioneDB);
    if (!tx.IsActive()) return false;
    const auto inserisci = ConnessioneDB.Prepare(
        "insert into acquisti (idcli,idprodotto,data,giorno,mese,anno,codice,descrizione,"
        "prezzo,quantita,totale) values (?,?,?,?,?,?,?,?,?,?,?)");
    if (!inserisci) return false;
    for (qint64 cliente : *ids) {
        if (giaInseriti.contains(cliente)) continue;
        const auto settimana = settimane->constFind(cliente);
        if (settimana == settimane->constEnd()) continue;
        for (const auto& [data, giorno] : giorni) {
            const QString testoData = data.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
            for (const RigaSettimana& r : (*settimana)[giorno]) {
                if (!inserisci->Execute({cliente, r.idprodotto, testoData, data.day(), data.month(),
                                         data.year(), r.codice, r.descrizione, r.prezzo, r.quantita,
                                         r.totale}))
                    return false;
            }
        }
    }
    return tx.Commit();
}
} // namespace

bool ContainerCalendario::ControlloSeGiaInseritoMese(const QString& idCliente)
{
    const auto rs =
        ConnessioneDB.SQLSelect("select id from acquisti where idcli=? and mese=? and anno=? limit 1",
                                {idCliente, MeseSelezionato(), AnnoSelezionato()});
    return rs && !rs->AtEnd();
}

void ContainerCalendario::BevelButton10_Action(QPushButton*)
{
    chiudiEditori();
    // A month of a year that is none is never filled, nor asked about.
    if (!annoPerAzione()) return;
    // The days come from the grid; a grid never built is built first for the shown month.
    QList<GiornoDaCompilare> giorni = giorniDellaGriglia(m_ListaMese);
    if (giorni.isEmpty()) {
        Recuperadatidadb();
        giorni = giorniDellaGriglia(m_ListaMese);
    }
    if (giorni.isEmpty()) {
        // No month to fill (a year without dates): nothing is written, and nothing is claimed.
        Beep();
        return;
    }
    if (!confermaCompilazione(m_meseCaricato, m_annoCaricato, this)) return;

    BusyCursor occupato;
    const bool fatto = compilaMese(m_meseCaricato, m_annoCaricato, giorni, this);
    if (fatto) MsgBox(Lingua::kAutoImpostaMeseConferma(), this);
    Recuperadatidadb();
}
