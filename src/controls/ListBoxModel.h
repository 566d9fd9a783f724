#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

// Settings that only a few cells ever get. They live apart from the texts, so a plain row costs
// no more than its strings.
struct ListBoxCellStyle {
    int type = 0; // ListBox::CellTypes
    bool check = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QVariant tag;
};

struct ListBoxRow {
    QStringList cells; // may hold more cells than the list has columns: the hidden cells
    QVariant tag;
    int indent = 0;
    std::unique_ptr<std::vector<ListBoxCellStyle>> styles;

    const ListBoxCellStyle* style(int col) const
    {
        return styles && col >= 0 && col < int(styles->size()) ? &(*styles)[size_t(col)] : nullptr;
    }
    ListBoxCellStyle& styleFor(int col);
};

// The rows of one ListBox. Rows added in a burst are kept "pending" and announced to the view in
// one insertion, so filling thousands of rows costs one layout pass instead of one per row.
class ListBoxModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ListBoxModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Storage, pending rows included.
    int rows() const { return int(m_rows.size()); }
    bool validRow(int row) const { return row >= 0 && row < rows(); }
    const ListBoxRow& row(int r) const { return m_rows[size_t(r)]; }
    ListBoxRow& row(int r) { return m_rows[size_t(r)]; }
    QString cell(int r, int c) const;
    // Sets the text; announces it only when the row is already shown and `announce` is set.
    void setCell(int r, int c, const QString& text, bool announce = true);
    void cellChanged(int r, int c);
    void rowChanged(int r);

    void appendRow(const QStringList& cells);
    void insertRow(int at, const QStringList& cells);
    void removeRow(int r);
    void clear();
    // Announces the pending rows; true when there were any.
    bool flush();
    bool hasPending() const { return m_shown < rows(); }

    int columns() const { return m_columns; }
    void setColumns(int n);

    QStringList headings;
    QList<int> columnTypes;
    QList<int> columnAlignments;
    int columnType(int c) const { return columnTypes.value(c, 0); }
    int columnAlignment(int c) const { return columnAlignments.value(c, 0); }
    int effectiveType(int r, int c) const;
    void setHeadings(const QStringList& h);

    // Sorts every row by the text of column c, keeping selection and editor on their rows.
    void sortBy(int c, Qt::SortOrder order);

private:
    std::vector<ListBoxRow> m_rows;
    int m_shown = 0;
    int m_columns = 1;
};
