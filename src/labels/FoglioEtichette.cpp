#include "labels/FoglioEtichette.h"

FoglioEtichette::FoglioEtichette(int etichettePerPagina, int righe, int sinistra, int alto,
                                 QList<int> scostamentiColonna, int passoRiga)
    : m_perPagina(etichettePerPagina), m_righe(righe), m_sinistra(sinistra), m_alto(alto),
      m_colonne(std::move(scostamentiColonna)), m_passoRiga(passoRiga)
{
}

QPoint FoglioEtichette::Origine(qint64 n) const
{
    const int indice = int(n - 1);
    const int colonne = int(m_colonne.size());
    return QPoint(m_sinistra + m_colonne.value(indice % colonne), m_alto + m_passoRiga * (indice / colonne));
}

const FoglioEtichette& FoglioEtichette::A4_89x36()
{
    // The eighth row exists on the sheet but is left free: a page takes fourteen labels.
    static const FoglioEtichette foglio(14, 8, 10, 20, {0, 297}, 104);
    return foglio;
}

const FoglioEtichette& FoglioEtichette::A4_70x36()
{
    static const FoglioEtichette foglio(24, 8, 10, 20, {0, 198, 396}, 104);
    return foglio;
}
