#include "controls/ListBox.h"

#include "controls/ListBoxModel.h"

#include <QHeaderView>
#include <QMetaObject>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

// The widths of a list's columns: the width text shares the list's width, then headings, least
// texts and the texts of the columns that fit them take the room they need.

namespace
{

// Pixel widths of `columns` columns sharing `total` pixels as the width text says.
QList<int> computeWidths(const QString& widthText, int columns, int total)
{
    QList<int> widths(columns, 0);
    QList<double> weights(columns, 0.0);
    const QStringList parts = widthText.split(',');
    int fixed = 0;
    double weightSum = 0;
    for (int c = 0; c < columns; ++c) {
        const QString part = c < parts.size() ? parts[c].trimmed() : QString();
        bool ok = false;
        if (part.endsWith('%')) {
            const double pct = part.chopped(1).trimmed().toDouble(&ok);
            if (ok) {
                widths[c] = std::max(0, int(std::floor(total * pct / 100.0)));
                fixed += widths[c];
                continue;
            }
        } else if (part.endsWith('*')) {
            const QString w = part.chopped(1).trimmed();
            double weight = w.isEmpty() ? 1.0 : w.toDouble(&ok);
            if (!w.isEmpty() && (!ok || weight < 0)) weight = 1.0;
            weights[c] = weight;
            weightSum += weight;
            continue;
        } else if (!part.isEmpty()) {
            const double px = part.toDouble(&ok);
            if (ok) {
                widths[c] = std::max(0, int(px));
                fixed += widths[c];
                continue;
            }
        }
        // Not named, or not understood: the column shares what is left.
        weights[c] = 1.0;
        weightSum += 1.0;
    }
    if (weightSum > 0) {
        const int left = std::max(0, total - fixed);
        int given = 0;
        int last = -1;
        for (int c = 0; c < columns; ++c) {
            if (weights[c] <= 0) continue;
            widths[c] = int(std::floor(left * weights[c] / weightSum));
            given += widths[c];
            last = c;
        }
        if (last >= 0) // the rounding remainder goes to the last shared column
            widths[last] += left - given;
    }
    return widths;
}

} // namespace

void ListBox::SetColumnWidths(const QString& widthText)
{
    m_widthText = widthText;
    applyWidths();
}

QString ListBox::ColumnWidths() const
{
    return m_widthText;
}

int ListBox::ColumnWidthActual(int col) const
{
    if (col < 0 || col >= ColumnCount()) return 0;
    return widthsFor(availableWidth()).value(col);
}

void ListBox::SetColumnLeastText(int col, const QString& text)
{
    if (col < 0) return;
    while (m_leastTexts.size() <= col)
        m_leastTexts.append(QString());
    m_leastTexts[col] = text;
    applyWidths();
}

QStyleOptionHeader ListBox::headingOption(int col, int width) const
{
    const QHeaderView* h = horizontalHeader();
    QStyleOptionHeader opt;
    opt.initFrom(h);
    // Before the header is first laid out it has no height of its own yet.
    opt.rect = QRect(0, 0, width, h->height() > 1 ? h->height() : h->sizeHint().height());
    opt.section = col;
    opt.text = Heading(col);
    opt.textAlignment = h->defaultAlignment();
    opt.orientation = Qt::Horizontal;
    opt.state |= QStyle::State_Horizontal;
    // The sort arrow takes its room from the label.
    if (h->isSortIndicatorShown() && h->sortIndicatorSection() == col)
        opt.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                          : QStyleOptionHeader::SortUp;
    return opt;
}

int ListBox::leastWidth(int col) const
{
    int least = 0;
    const QHeaderView* h = horizontalHeader();
    if (!h->isHidden() && !Heading(col).isEmpty()) {
        const QStyleOptionHeader opt = headingOption(col, 1000);
        const QRect label = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
        least = h->fontMetrics().horizontalAdvance(opt.text) + opt.rect.width() - label.width();
    }
    const QString text = m_leastTexts.value(col);
    if (!text.isEmpty()) least = std::max(least, fontMetrics().horizontalAdvance(text) + 2 * CellTextInset);
    if (ColumnFit(col) == FitWhole) least = std::max(least, textWidth(col));
    return least;
}

QList<int> ListBox::widthsFor(int total) const
{
    const int columns = ColumnCount();
    QList<int> widths = computeWidths(m_widthText, columns, total);
    // A column set to no width stays unseen.
    QList<int> least(columns, 0);
    for (int c = 0; c < columns; ++c)
        if (widths[c] > 0) least[c] = leastWidth(c);
    for (int c = 0; c < columns; ++c) {
        while (widths[c] < least[c]) {
            int donor = -1;
            for (int k = 0; k < columns; ++k)
                if (k != c && widths[k] > least[k] && (donor < 0 || widths[k] > widths[donor])) donor = k;
            if (donor < 0) break; // the list is too narrow for every heading
            const int taken = std::min(least[c] - widths[c], widths[donor] - least[donor]);
            widths[donor] -= taken;
            widths[c] += taken;
        }
    }
    if (!fitsByText()) return widths;
    // A growing column takes what the others can spare without cutting their own texts, the
    // column with the most to spare first.
    QList<int> needed(columns, 0);
    for (int c = 0; c < columns; ++c)
        if (widths[c] > 0) needed[c] = std::max(least[c], textWidth(c));
    for (int c = 0; c < columns; ++c) {
        if (ColumnFit(c) != FitGrows || widths[c] <= 0) continue;
        while (widths[c] < needed[c]) {
            int donor = -1;
            for (int k = 0; k < columns; ++k)
                if (k != c && widths[k] > needed[k] &&
                    (donor < 0 || widths[k] - needed[k] > widths[donor] - needed[donor]))
                    donor = k;
            if (donor < 0) break;
            const int taken = std::min(needed[c] - widths[c], widths[donor] - needed[donor]);
            widths[donor] -= taken;
            widths[c] += taken;
        }
    }
    return widths;
}

void ListBox::SetColumnFit(int col, int fit)
{
    if (col < 0) return;
    while (m_fits.size() <= col)
        m_fits.append(FitDesigned);
    m_fits[col] = fit;
    m_textWidthsStale = true;
    applyWidths();
}

int ListBox::ColumnFit(int col) const
{
    return m_fits.value(col, FitDesigned);
}

int ListBox::ColumnWidthNeeded(int col) const
{
    if (col < 0 || col >= ColumnCount()) return 0;
    return std::max(leastWidth(col), textWidth(col));
}

bool ListBox::fitsByText() const
{
    return std::any_of(m_fits.begin(), m_fits.end(), [](int f) { return f != FitDesigned; });
}

int ListBox::textWidth(int col) const
{
    if (m_textWidthsStale) {
        // Measured once for all the columns, and again only after a text or the font changed.
        const int columns = ColumnCount();
        m_textWidths = QList<int>(columns, 0);
        const QFontMetricsF plain(font());
        for (int r = 0; r < m_model->rows(); ++r) {
            const ListBoxRow& row = m_model->row(r);
            for (int c = 0; c < columns && c < row.cells.size(); ++c) {
                const QString& text = row.cells[c];
                if (text.isEmpty() || m_model->effectiveType(r, c) == TypeCheckbox) continue;
                // The text's exact width, rounded up: the cell cuts a text a fraction too wide.
                const qreal w = row.style(c) ? QFontMetricsF(cellFont(r, c)).horizontalAdvance(text)
                                             : plain.horizontalAdvance(text);
                m_textWidths[c] = std::max(m_textWidths[c], int(std::ceil(w)) + 2 * CellTextInset);
            }
        }
        m_textWidthsStale = false;
    }
    return m_textWidths.value(col);
}

void ListBox::textsChanged()
{
    m_textWidthsStale = true;
    if (!fitsByText()) return;
    // One new share of the widths for a burst of changes.
    if (m_widthsQueued) return;
    m_widthsQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_widthsQueued = false;
            applyWidths();
        },
        Qt::QueuedConnection);
}

int ListBox::availableWidth() const
{
    if (isVisible()) return viewport()->width();
    // Not laid out yet (a hidden tab, a list printed before it is shown): work it out from the
    // control's own size the way the view will.
    int w = width() - 2 * frameWidth();
    const int h = height() - 2 * frameWidth() - (HasHeading() ? horizontalHeader()->sizeHint().height() : 0);
    const bool bar =
        verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
        (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && qint64(ListCount()) * DefaultRowHeight() > h);
    if (bar) w -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    return std::max(0, w);
}

void ListBox::applyWidths()
{
    const int columns = ColumnCount();
    m_widths = widthsFor(availableWidth());
    QHeaderView* h = horizontalHeader();
    for (int c = 0; c < columns && c < h->count(); ++c)
        if (h->sectionSize(c) != m_widths[c]) h->resizeSection(c, m_widths[c]);
}
