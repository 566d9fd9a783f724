#include "controls/ListBoxModel.h"

#include "controls/ListBox.h"

#include <QFont>

#include <algorithm>
#include <numeric>

ListBoxCellStyle& ListBoxRow::styleFor(int col)
{
    if (!styles) styles = std::make_unique<std::vector<ListBoxCellStyle>>();
    if (int(styles->size()) <= col) styles->resize(size_t(col) + 1);
    return (*styles)[size_t(col)];
}

ListBoxModel::ListBoxModel(QObject* parent) : QAbstractTableModel(parent) {}

int ListBoxModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

int ListBoxModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QString ListBoxModel::cell(int r, int c) const
{
    if (!validRow(r) || c < 0) return {};
    return m_rows[size_t(r)].cells.value(c);
}

int ListBoxModel::effectiveType(int r, int c) const
{
    int type = ListBox::TypeDefault;
    if (validRow(r))
        if (const ListBoxCellStyle* s = m_rows[size_t(r)].style(c)) type = s->type;
    if (type == ListBox::TypeDefault) type = columnType(c);
    return type == ListBox::TypeDefault ? int(ListBox::TypeNormal) : type;
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !validRow(index.row())) return {};
    const int r = index.row();
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell(r, c);
    case Qt::CheckStateRole:
        if (effectiveType(r, c) != ListBox::TypeCheckbox) return {};
        if (const ListBoxCellStyle* s = m_rows[size_t(r)].style(c); s && s->check) return Qt::Checked;
        return Qt::Unchecked;
    case Qt::FontRole:
        if (const ListBoxCellStyle* s = m_rows[size_t(r)].style(c);
            s && (s->bold || s->italic || s->underline)) {
            QFont f;
            f.setBold(s->bold);
            f.setItalic(s->italic);
            f.setUnderline(s->underline);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        switch (columnAlignment(c)) {
        case ListBox::AlignCenter:
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        case ListBox::AlignRight:
        case ListBox::AlignDecimal:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    default:
        return {};
    }
}

bool ListBoxModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !validRow(index.row()) || role != Qt::EditRole) return false;
    setCell(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    // Every cell may be edited, but only through ListBox::EditCell: the view has no edit triggers.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return headings.value(section);
    return {};
}

void ListBoxModel::setHeadings(const QStringList& h)
{
    headings = h;
    if (m_columns > 0) emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

void ListBoxModel::setCell(int r, int c, const QString& text, bool announce)
{
    if (!validRow(r) || c < 0) return;
    QStringList& cells = m_rows[size_t(r)].cells;
    while (cells.size() <= c)
        cells.append(QString());
    if (cells[c] == text) return;
    cells[c] = text;
    if (announce) cellChanged(r, c);
}

void ListBoxModel::cellChanged(int r, int c)
{
    if (r >= 0 && r < m_shown && c >= 0 && c < m_columns) {
        const QModelIndex i = index(r, c);
        emit dataChanged(i, i);
    }
}

void ListBoxModel::rowChanged(int r)
{
    if (r >= 0 && r < m_shown && m_columns > 0) emit dataChanged(index(r, 0), index(r, m_columns - 1));
}

void ListBoxModel::appendRow(const QStringList& cells)
{
    ListBoxRow row;
    row.cells = cells;
    m_rows.push_back(std::move(row));
}

void ListBoxModel::insertRow(int at, const QStringList& cells)
{
    at = std::clamp(at, 0, rows());
    ListBoxRow row;
    row.cells = cells;
    if (at >= m_shown) {
        m_rows.insert(m_rows.begin() + at, std::move(row));
        return;
    }
    beginInsertRows(QModelIndex(), at, at);
    m_rows.insert(m_rows.begin() + at, std::move(row));
    ++m_shown;
    endInsertRows();
}

void ListBoxModel::removeRow(int r)
{
    if (!validRow(r)) return;
    if (r >= m_shown) {
        m_rows.erase(m_rows.begin() + r);
        return;
    }
    beginRemoveRows(QModelIndex(), r, r);
    m_rows.erase(m_rows.begin() + r);
    --m_shown;
    endRemoveRows();
}

void ListBoxModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_shown = 0;
    endResetModel();
}

bool ListBoxModel::flush()
{
    if (m_shown >= rows()) return false;
    beginInsertRows(QModelIndex(), m_shown, rows() - 1);
    m_shown = rows();
    endInsertRows();
    return true;
}

void ListBoxModel::setColumns(int n)
{
    n = std::max(0, n);
    if (n == m_columns) return;
    if (n > m_columns) {
        beginInsertColumns(QModelIndex(), m_columns, n - 1);
        m_columns = n;
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), n, m_columns - 1);
        m_columns = n;
        endRemoveColumns();
    }
}

void ListBoxModel::sortBy(int c, Qt::SortOrder order)
{
    flush();
    if (rows() < 2) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> perm(m_rows.size());
    std::iota(perm.begin(), perm.end(), 0);
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
        const int cmp = QString::compare(cell(a, c), cell(b, c), Qt::CaseInsensitive);
        return order == Qt::AscendingOrder ? cmp < 0 : cmp > 0;
    });
    std::vector<int> newPlace(perm.size());
    std::vector<ListBoxRow> sorted;
    sorted.reserve(m_rows.size());
    for (size_t i = 0; i < perm.size(); ++i) {
        newPlace[size_t(perm[i])] = int(i);
        sorted.push_back(std::move(m_rows[size_t(perm[i])]));
    }
    m_rows = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after << index(newPlace[size_t(i.row())], i.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
