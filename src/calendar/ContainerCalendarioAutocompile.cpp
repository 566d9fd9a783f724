#include "calendar/ContainerCalendario.h"

#include "calendar/ContainerCalendarioInternal.h"
#include "controls/ListBox.h"
#include "core/BusyCursor.h"
#include "core/GestioneDB.h"
#include "core/LeadingNumber.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"

#include <QHash>
#include <QLocale>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>

using namespace CalendarShared;

// --------------------------------------------------------------------------------------- autocompile

namespace
{
// A day of the grid to fill: its date and its weekday (1 Sunday .. 7 Saturday).
using DayToFill = QPair<QDate, int>;

// The days of the month the grid shows, from its day rows.
QList<DayToFill> gridDays(const ListBox* lista)
{
    QList<DayToFill> days;
    for (int r = 0; r < lista->ListCount(); ++r) {
        const int giorno = leadingNumber(lista->Cell(r, markerCol));
        const QDate data = lista->RowTag(r).toDate();
        if (giorno >= 1 && giorno <= 7 && data.isValid()) days.append({data, giorno});
    }
    return days;
}

// One press writes a whole month for everybody and nothing undoes it; the month shown may not
// be the one meant (the page opens on January). Name it and ask.
bool confirmFill(qint64 mese, qint64 anno, QWidget* window)
{
    Seams::Question question;
    question.icon = 1;
    question.message = Lingua::kAutoFillMonthQuestion().arg(
        QLocale().standaloneMonthName(int(mese), QLocale::LongFormat), QString::number(anno));
    question.buttons = QStringList{Lingua::kCancel(), Lingua::kFill()};
    question.defaultButton = 0;
    question.escapeButton = 0;
    return Seams::current().ask(question, window) == 1;
}

// The ids a query lists in its first column; nothing when it fails (its message shown).
std::optional<QList<qint64>> readIds(const QString& sql, const QVariantList& values, QWidget* window)
{
    const auto rs = ConnessioneDB.SQLSelect(sql, values);
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), window);
        return std::nullopt;
    }
    QList<qint64> ids;
    for (; !rs->AtEnd(); rs->MoveNext())
        ids.append(rs->IdxField(1).IntegerValue());
    if (rs->Failed()) return std::nullopt;
    return ids;
}

// Every default week at once, by customer and weekday, each day's rows in their order.
using DefaultWeeks = QHash<qint64, std::array<QList<WeekRow>, 8>>;

std::optional<DefaultWeeks> readDefaultWeeks(QWidget* window)
{
    DefaultWeeks weeks;
    const auto rows = ConnessioneDB.SQLSelect(
        "select idcliente,giornosett,idprodotto,codice,descrizione,prezzo,quantita,totale "
        "from giornisettimana order by idcliente, giornosett, id");
    if (!rows) {
        MsgBox(ConnessioneDB.ErrorMessage(), window);
        return std::nullopt;
    }
    for (; !rows->AtEnd(); rows->MoveNext()) {
        const qint64 giorno = rows->IdxField(2).IntegerValue();
        if (giorno < 1 || giorno > 7) continue;
        weeks[rows->IdxField(1).IntegerValue()][giorno].append(
            {rows->IdxField(3).IntegerValue(), StringaDaCampo(rows->IdxField(4)),
             StringaDaCampo(rows->IdxField(5)), rows->IdxField(6).DoubleValue(),
             rows->IdxField(7).DoubleValue(), rows->IdxField(8).DoubleValue()});
    }
    if (rows->Failed()) return std::nullopt;
    return weeks;
}

// The month filled for every customer who has no purchase in it yet, from their default weeks: all
// customers or none, so a failure leaves the month as it was. True when it is done.
bool fillMonth(qint64 mese, qint64 anno, const QList<DayToFill>& days, QWidget* window)
{
    const auto ids = readIds("select id from clienti", {}, window);
    if (!ids) return false;
    // Whoever has any purchase in the month is left as they are. One look-up per customer in the
    // customer index: listing the month's purchases instead would fetch every one of them.
    const auto filled = readIds(
        "select id from clienti where exists (select 1 from acquisti where idcli=clienti.id and anno=? "
        "and mese=?)",
        {anno, mese}, window);
    if (!filled) return false;
    const QSet<qint64> alreadyFilled(filled->cbegin(), filled->cend());
    // The same month again: nothing to write.
    if (std::all_of(ids->cbegin(), ids->cend(), [&](qint64 id) { return alreadyFilled.contains(id); }))
        return true;
    const auto weeks = readDefaultWeeks(window);
    if (!weeks) return false;

    Transaction tx(ConnessioneDB);
    if (!tx.IsActive()) return false;
    const auto insert = ConnessioneDB.Prepare(
        "insert into acquisti (idcli,idprodotto,data,giorno,mese,anno,codice,descrizione,"
        "prezzo,quantita,totale) values (?,?,?,?,?,?,?,?,?,?,?)");
    if (!insert) return false;
    for (qint64 customer : *ids) {
        if (alreadyFilled.contains(customer)) continue;
        const auto week = weeks->constFind(customer);
        if (week == weeks->constEnd()) continue;
        for (const auto& [data, giorno] : days) {
            const QString dateText = data.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
            for (const WeekRow& r : (*week)[giorno]) {
                if (!insert->Execute({customer, r.idprodotto, dateText, data.day(), data.month(), data.year(),
                                      r.codice, r.descrizione, r.prezzo, r.quantita, r.totale}))
                    return false;
            }
        }
    }
    return tx.Commit();
}
} // namespace

bool ContainerCalendario::ControlloSeGiaInseritoMese(const QString& customerId)
{
    const auto rs =
        ConnessioneDB.SQLSelect("select id from acquisti where idcli=? and mese=? and anno=? limit 1",
                                {customerId, MeseSelezionato(), AnnoSelezionato()});
    return rs && !rs->AtEnd();
}

void ContainerCalendario::BevelButton10_Action(QPushButton*)
{
    closeEditors();
    // A month of a year that is none is never filled, nor asked about.
    if (!yearForAction()) return;
    // The days come from the grid; a grid never built is built first for the shown month.
    QList<DayToFill> days = gridDays(m_ListaMese);
    if (days.isEmpty()) {
        Recuperadatidadb();
        days = gridDays(m_ListaMese);
    }
    if (days.isEmpty()) {
        // No month to fill (a year without dates): nothing is written, and nothing is claimed.
        Beep();
        return;
    }
    if (!confirmFill(m_loadedMonth, m_loadedYear, this)) return;

    BusyCursor busy;
    const bool done = fillMonth(m_loadedMonth, m_loadedYear, days, this);
    if (done) MsgBox(Lingua::kAutoImpostaMeseConferma(), this);
    Recuperadatidadb();
}
