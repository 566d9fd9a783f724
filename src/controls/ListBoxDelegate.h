#pragma once

#include <QStyledItemDelegate>

class ListBox;

// Paints the cells of a ListBox (its background and text events included) and runs its cell
// editor: a QLineEdit whose keys pass through the list box's key event first.
class ListBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ListBoxDelegate(ListBox* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    ListBox* m_list;
};
