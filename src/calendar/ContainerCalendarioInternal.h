#pragma once

// What the files of the calendar page share among themselves; nothing outside the folder
// includes it.

#include "calendar/ListaGiorno.h"
#include "core/GestioneDB.h"
#include "grids/GrigliaMese.h"
#include "grids/ScritturaRiga.h"

#include <QSize>

namespace CalendarioInterno
{
// The page as it is designed; its controls keep their distances to its edges as it grows.
inline const QSize dimensioneProgetto(618, 600);

// The hidden cells of the month grid.
inline constexpr int colIdAcquisto = GrigliaMese::ColonnaIdAcquisto;
inline constexpr int colIdProdottoMese = GrigliaMese::ColonnaIdProdotto;
inline constexpr int colMarcatore = GrigliaMese::ColonnaMarcatore;

// How the rows of the month grid and of the week lists are written back: code, description,
// price, quantity, total and the product id, in the order of their row tags; the month's ticks.
inline const ScritturaRiga::Formato formatoMese{
    QStringLiteral("acquisti"),        colIdAcquisto, ScritturaRiga::CelleRiga(colIdProdottoMese), 2, 3, 4,
    {{5, "consegnato"}, {6, "pagato"}}};
inline const ScritturaRiga::Formato formatoSettimana{
    QStringLiteral("giornisettimana"), ::ListaGiorno::ColonnaId,
    ScritturaRiga::CelleRiga(::ListaGiorno::ColonnaIdProdotto)};

// The stored numbers of a loaded row, in the order of its written cells.
inline QVariantList numeriRiga(const QVariant& prezzo, const QVariant& quantita, const QVariant& totale)
{
    return {QVariant(), QVariant(), prezzo, quantita, totale, QVariant()};
}

inline QVariant numeroCampo(const DatabaseField& f)
{
    return f.IsNull() ? QVariant() : QVariant(f.DoubleValue());
}

// Sets a Boolean to true for as long as it lives.
class FlagAttivo
{
public:
    explicit FlagAttivo(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagAttivo() { m_flag = false; }
    FlagAttivo(const FlagAttivo&) = delete;
    FlagAttivo& operator=(const FlagAttivo&) = delete;

private:
    bool& m_flag;
};

// A default-week row as the autocompile copies it.
struct RigaSettimana {
    qint64 idprodotto;
    QString codice;
    QString descrizione;
    double prezzo;
    double quantita;
    double totale;
};

} // namespace CalendarioInterno
