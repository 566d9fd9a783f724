#pragma once

// Small helpers shared by the tests of the daily page and of its labels.

#include "controls/ListBox.h"
#include "core/GestioneDB.h"
#include "printing/RecordingGraphics.h"

#include "TestDb.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

namespace giorno
{
// A purchase of `idcli` on day `d` (both date forms filled, as the program stores them).
inline bool purchase(const TestDb& db, qint64 idcli, const QDate& d, const QString& codice,
                     const QString& descrizione, double prezzo, double quantita,
                     const QVariant& consegnato = QVariant())
{
    return db.exec("insert into acquisti (idcli, data, giorno, mese, anno, codice, descrizione, prezzo, "
                   "quantita, totale, consegnato) values (?,?,?,?,?,?,?,?,?,?,?)",
                   {idcli, QDateTime(d, QTime(0, 0)), d.day(), d.month(), d.year(), codice, descrizione,
                    prezzo, quantita, prezzo * quantita, consegnato});
}

// A customer; returns its id.
inline qint64 customer(const TestDb& db, const QString& nome, const QString& zona = QString(),
                       const QString& indirizzo = QString(), const QString& cap = QString(),
                       const QString& comune = QString(), const QString& prov = QString())
{
    db.exec("insert into clienti (nome, indirizzo, cap, comune, prov, zona) values (?,?,?,?,?,?)",
            {nome, indirizzo, cap, comune, prov, zona.isNull() ? QVariant() : QVariant(zona)});
    return db.value("select max(id) from clienti").toLongLong();
}

// The id of the last purchase inserted.
inline qint64 lastPurchase(const TestDb& db)
{
    return db.value("select max(id) from acquisti").toLongLong();
}

// Cells 0 to 7 of a row.
inline QStringList riga(const ListBox* l, int r)
{
    QStringList cells;
    for (int c = 0; c < 8; ++c)
        cells << l->Cell(r, c);
    return cells;
}

// Row texts of the list as "cell0|cell1|...|cell4", for comparing whole lists at a glance.
inline QStringList rows(const ListBox* l)
{
    QStringList testo;
    for (int r = 0; r < l->ListCount(); ++r)
        testo << QStringList(riga(l, r).mid(0, 5)).join('|');
    return testo;
}

// The first row whose cell `col` holds `testo`, or -1.
inline int rowWithText(const ListBox* l, int col, const QString& testo)
{
    for (int r = 0; r < l->ListCount(); ++r)
        if (l->Cell(r, col) == testo) return r;
    return -1;
}

// The texts drawn on a recorded job, as "page:x,y:text".
inline QStringList texts(const RecordingGraphics& g)
{
    QStringList out;
    for (const GraphicsCall& c : g.callsNamed("DrawString"))
        out << QStringLiteral("%1:%2,%3:%4").arg(c.page).arg(c.number(1)).arg(c.number(2)).arg(c.text());
    return out;
}
} // namespace giorno
