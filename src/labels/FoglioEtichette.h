#pragma once

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QSizeF>

// A sheet of labels as data: the grid of its label cells on the paper and how many labels a page
// takes. Positions count from 1, row by row from the top left. Cells and origins are in points
// from the top left corner of the paper (not of the printable area), so the labels land in their
// cells whatever margins the page setup holds. A label's texts start at its origin, a fixed step
// into its cell, and are cut at the cell's edges.
class FoglioEtichette
{
public:
    // `colonne`: the left edge of each column's cells; the rows start at `alto`, `passoRiga`
    // apart; every cell is `cella` large, and its label's origin lies `rientro` into it.
    FoglioEtichette(int etichettePerPagina, QList<double> colonne, int righe, double alto, double passoRiga,
                    QSizeF cella, QPoint rientro);

    // The labels a page takes before the next one starts a new page.
    int EtichettePerPagina() const { return m_perPagina; }
    // The positions the sheet has; a sheet may have more than a page takes.
    int Posizioni() const { return int(m_colonne.size()) * m_righe; }
    bool HaPosizione(qint64 n) const { return n >= 1 && n <= Posizioni(); }
    // The cell of position n and the origin of its label, in whole points; only for a position the
    // sheet has.
    QRectF Cella(qint64 n) const;
    QPoint Origine(qint64 n) const;
    // The paper the sheet is printed on: A4 portrait.
    static QSizeF Carta();

    // A4 sheets of 89 x 36 mm labels: two across, fourteen to a page.
    static const FoglioEtichette& A4_89x36();
    // A4 sheets of 70 x 36 mm labels: three across, filling the width of the paper, eight down.
    static const FoglioEtichette& A4_70x36();

private:
    int m_perPagina;
    QList<double> m_colonne;
    int m_righe;
    double m_alto;
    double m_passoRiga;
    QSizeF m_cella;
    QPoint m_rientro;
};
