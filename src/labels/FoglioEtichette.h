#pragma once

#include <QList>
#include <QPoint>

// A sheet of labels as data: where each label position lies on the printed page and how many
// labels a page takes. Positions count from 1, row by row from the top left; an origin is in points
// from the top left corner of the printable area, whatever the page setup says, so a sheet is
// lined up by the margins of the page setup.
class FoglioEtichette
{
public:
    FoglioEtichette(int etichettePerPagina, int righe, int sinistra, int alto, QList<int> scostamentiColonna,
                    int passoRiga);

    // The labels a page takes before the next one starts a new page.
    int EtichettePerPagina() const { return m_perPagina; }
    // The positions the sheet has; a sheet may have more than a page takes.
    int Posizioni() const { return int(m_colonne.size()) * m_righe; }
    bool HaPosizione(qint64 n) const { return n >= 1 && n <= Posizioni(); }
    // The origin of position n; only for a position the sheet has.
    QPoint Origine(qint64 n) const;

    // A4 sheets of 89 x 36 mm labels: two across, eight down, fourteen used to a page.
    static const FoglioEtichette& A4_89x36();
    // A4 sheets of 70 x 36 mm labels: three across, eight down, all 24 used.
    static const FoglioEtichette& A4_70x36();

private:
    int m_perPagina;
    int m_righe;
    int m_sinistra;
    int m_alto;
    QList<int> m_colonne; // x of each column from the left edge
    int m_passoRiga;
};
