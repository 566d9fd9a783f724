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
class LabelSheet
{
public:
    // `columns`: the left edge of each column's cells; the rows start at `top`, `rowStep`
    // apart; every cell is `cell` large, and its label's origin lies `inset` into it.
    LabelSheet(int labelsPerPage, QList<double> columns, int rows, double top, double rowStep, QSizeF cell,
               QPoint inset);

    // The labels a page takes before the next one starts a new page.
    int labelsPerPage() const { return m_perPage; }
    // The positions the sheet has; a sheet may have more than a page takes.
    int positions() const { return int(m_columns.size()) * m_rows; }
    bool hasPosition(qint64 n) const { return n >= 1 && n <= positions(); }
    // The cell of position n and the origin of its label, in whole points; only for a position the
    // sheet has.
    QRectF cell(qint64 n) const;
    QPoint origin(qint64 n) const;
    // The paper the sheet is printed on: A4 portrait.
    static QSizeF paper();

    // A4 sheets of 89 x 36 mm labels: two across, fourteen to a page.
    static const LabelSheet& A4_89x36();
    // A4 sheets of 70 x 36 mm labels: three across, filling the width of the paper, eight down.
    static const LabelSheet& A4_70x36();

private:
    int m_perPage;
    QList<double> m_columns;
    int m_rows;
    double m_top;
    double m_rowStep;
    QSizeF m_cell;
    QPoint m_inset;
};
