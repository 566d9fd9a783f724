#include "labels/FoglioEtichette.h"

#include <QPageSize>

namespace
{
constexpr double puntiPerMm = 72 / 25.4;
} // namespace

FoglioEtichette::FoglioEtichette(int etichettePerPagina, QList<double> colonne, int righe, double alto,
                                 double passoRiga, QSizeF cella, QPoint rientro)
    : m_perPagina(etichettePerPagina), m_colonne(std::move(colonne)), m_righe(righe), m_alto(alto),
      m_passoRiga(passoRiga), m_cella(cella), m_rientro(rientro)
{
}

QRectF FoglioEtichette::Cella(qint64 n) const
{
    const int indice = int(n - 1);
    const int colonne = int(m_colonne.size());
    return QRectF(QPointF(m_colonne.value(indice % colonne), m_alto + m_passoRiga * (indice / colonne)),
                  m_cella);
}

QPoint FoglioEtichette::Origine(qint64 n) const
{
    // Across, the columns' whole points as they have always been; down, the nearest whole point,
    // so that the texts stand within half a point of the same place in every row's cell.
    const QPointF angolo = Cella(n).topLeft();
    return QPoint(int(angolo.x() + m_rientro.x()), qRound(angolo.y() + m_rientro.y()));
}

QSizeF FoglioEtichette::Carta()
{
    // In whole points the paper would come out a fraction narrower than its 210 mm.
    return QPageSize(QPageSize::A4).size(QPageSize::Millimeter) * puntiPerMm;
}

const FoglioEtichette& FoglioEtichette::A4_89x36()
{
    // The stock's eight rows of 36 mm labels fill the paper's 297 mm with 4.5 mm above and below;
    // origins (10, 28) and (307, 28), then a label's height down. The eighth row exists on the
    // sheet but is left free: a page takes fourteen labels.
    static const FoglioEtichette foglio(14, {5, 302}, 8, 4.5 * puntiPerMm, 36 * puntiPerMm,
                                        QSizeF(89 * puntiPerMm, 36 * puntiPerMm), QPoint(5, 15));
    return foglio;
}

const FoglioEtichette& FoglioEtichette::A4_70x36()
{
    // Three 70 mm cells side by side fill the 210 mm of the paper; origins at x 10, 208 and 406.
    // The rows are those of the 89 x 36 mm stock: eight of 36 mm from 4.5 mm.
    static const FoglioEtichette foglio(24, {0, 70 * puntiPerMm, 140 * puntiPerMm}, 8, 4.5 * puntiPerMm,
                                        36 * puntiPerMm, QSizeF(70 * puntiPerMm, 36 * puntiPerMm),
                                        QPoint(10, 15));
    return foglio;
}
