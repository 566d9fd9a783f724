#pragma once

// What the files of the calendar page share among themselves; nothing outside the folder
// includes it.

#include "calendar/ListaGiorno.h"
#include "core/GestioneDB.h"
#include "grids/MonthGrid.h"
#include "grids/RowWriter.h"

#include <QSize>

namespace CalendarShared
{
// The page as it is designed; its controls keep their distances to its edges as it grows.
inline const QSize designSize(618, 600);

// The hidden cells of the month grid.
inline constexpr int purchaseIdCol = MonthGrid::PurchaseIdColumn;
inline constexpr int monthProductIdCol = MonthGrid::ProductIdColumn;
inline constexpr int markerCol = MonthGrid::MarkerColumn;

// How the rows of the month grid and of the week lists are written back: code, description,
// price, quantity, total and the product id, in the order of their row tags; the month's ticks.
inline const RowWriter::Format monthFormat{
    QStringLiteral("acquisti"),        purchaseIdCol, RowWriter::rowCells(monthProductIdCol), 2, 3, 4,
    {{5, "consegnato"}, {6, "pagato"}}};
inline const RowWriter::Format weekFormat{QStringLiteral("giornisettimana"), ::ListaGiorno::IdColumn,
                                          RowWriter::rowCells(::ListaGiorno::ProductIdColumn)};

// The stored numbers of a loaded row, in the order of its written cells.
inline QVariantList rowNumbers(const QVariant& prezzo, const QVariant& quantita, const QVariant& totale)
{
    return {QVariant(), QVariant(), prezzo, quantita, totale, QVariant()};
}

inline QVariant fieldNumber(const DatabaseField& f)
{
    return f.IsNull() ? QVariant() : QVariant(f.DoubleValue());
}

// Sets a Boolean to true for as long as it lives.
class RaisedFlag
{
public:
    explicit RaisedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RaisedFlag() { m_flag = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& m_flag;
};

// A default-week row as the autocompile copies it.
struct WeekRow {
    qint64 idprodotto;
    QString codice;
    QString descrizione;
    double prezzo;
    double quantita;
    double totale;
};

} // namespace CalendarShared
