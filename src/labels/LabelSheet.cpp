#include "labels/LabelSheet.h"

#include <QPageSize>

namespace
{
constexpr double pointsPerMm = 72 / 25.4;
} // namespace

LabelSheet::LabelSheet(int labelsPerPage, QList<double> columns, int rows, double top, double rowStep,
                       QSizeF cell, QPoint inset)
    : m_perPage(labelsPerPage), m_columns(std::move(columns)), m_rows(rows), m_top(top), m_rowStep(rowStep),
      m_cell(cell), m_inset(inset)
{
}

QRectF LabelSheet::cell(qint64 n) const
{
    const int index = int(n - 1);
    const int columns = int(m_columns.size());
    return QRectF(QPointF(m_columns.value(index % columns), m_top + m_rowStep * (index / columns)), m_cell);
}

QPoint LabelSheet::origin(qint64 n) const
{
    // Across, the columns' whole points as they have always been; down, the nearest whole point,
    // so that the texts stand within half a point of the same place in every row's cell.
    const QPointF corner = cell(n).topLeft();
    return QPoint(int(corner.x() + m_inset.x()), qRound(corner.y() + m_inset.y()));
}

QSizeF LabelSheet::paper()
{
    // In whole points the paper would come out a fraction narrower than its 210 mm.
    return QPageSize(QPageSize::A4).size(QPageSize::Millimeter) * pointsPerMm;
}

const LabelSheet& LabelSheet::A4_89x36()
{
    // The stock's eight rows of 36 mm labels fill the paper's 297 mm with 4.5 mm above and below;
    // origins (10, 28) and (307, 28), then a label's height down. The eighth row exists on the
    // sheet but is left free: a page takes fourteen labels.
    static const LabelSheet sheet(14, {5, 302}, 8, 4.5 * pointsPerMm, 36 * pointsPerMm,
                                  QSizeF(89 * pointsPerMm, 36 * pointsPerMm), QPoint(5, 15));
    return sheet;
}

const LabelSheet& LabelSheet::A4_70x36()
{
    // Three 70 mm cells side by side fill the 210 mm of the paper; origins at x 10, 208 and 406.
    // The rows are those of the 89 x 36 mm stock: eight of 36 mm from 4.5 mm.
    static const LabelSheet sheet(24, {0, 70 * pointsPerMm, 140 * pointsPerMm}, 8, 4.5 * pointsPerMm,
                                  36 * pointsPerMm, QSizeF(70 * pointsPerMm, 36 * pointsPerMm),
                                  QPoint(10, 15));
    return sheet;
}
