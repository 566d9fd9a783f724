#include "controls/ListBoxDelegate.h"

#include "controls/ListBox.h"
#include "controls/ListBoxModel.h"
#include "core/Utilita.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

ListBoxDelegate::ListBoxDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}

namespace
{
QFont cellFont(const QFont& base, const ListBoxCellStyle* s)
{
    QFont f = base;
    if (s) {
        f.setBold(s->bold);
        f.setItalic(s->italic);
        f.setUnderline(s->underline);
    }
    return f;
}

Qt::Alignment horizontalAlignment(int alignment)
{
    switch (alignment) {
    case ListBox::AlignCenter:
        return Qt::AlignHCenter;
    case ListBox::AlignRight:
    case ListBox::AlignDecimal: // numbers share their decimals, so their right edges line up
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}
} // namespace

void ListBoxDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect rect = option.rect;
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const ListBoxModel* model = m_list->m_model;
    const int r = index.row();
    const int c = index.column();
    if (!model->validRow(r)) return;
    const ListBoxRow& row = model->row(r);
    const ListBoxCellStyle* style = row.style(c);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = m_list->isActiveWindow() ? QPalette::Active : QPalette::Inactive;

    bool handled = false;
    if (m_list->CellBackgroundPaint) {
        p->save();
        p->translate(rect.topLeft());
        p->setClipRect(QRect(QPoint(0, 0), rect.size()));
        m_list->m_paintSize = rect.size();
        handled = m_list->CellBackgroundPaint(*p, r, c);
        p->restore();
    }
    if (!handled)
        p->fillRect(rect, option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
    // The selection's text colour goes with the selection's own background: on a background the
    // page painted, the text keeps its usual colour.
    const QColor textColour =
        option.palette.color(group, selected && !handled ? QPalette::HighlightedText : QPalette::Text);

    const QString text = row.cells.value(c);
    const QFont font = m_list->cellFont(r, c);
    const QFontMetrics fm(font);
    const int textLeft = m_list->cellTextLeft(r, c);
    if (model->effectiveType(r, c) == ListBox::TypeCheckbox) {
        QStyleOptionViewItem box(option);
        box.rect = m_list->checkBoxRect(rect, !text.isEmpty());
        box.state &= ~QStyle::State_HasFocus;
        box.state |= (style && style->check) ? QStyle::State_On : QStyle::State_Off;
        box.features |= QStyleOptionViewItem::HasCheckIndicator;
        m_list->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, p, m_list);
    }

    const int baseline = (rect.height() - fm.height()) / 2 + fm.ascent();
    handled = false;
    if (m_list->CellTextPaint) {
        p->save();
        p->translate(rect.topLeft());
        p->setClipRect(QRect(QPoint(0, 0), rect.size()));
        p->setFont(font);
        p->setPen(textColour);
        m_list->m_paintSize = rect.size();
        handled = m_list->CellTextPaint(*p, r, c, textLeft, baseline);
        p->restore();
    }
    if (handled) return;

    // An empty cell may carry the end of a longer text from a cell to its left.
    int from = c;
    if (text.isEmpty()) {
        from = m_list->runOnSource(r, c);
        if (from < 0) return;
    }
    const QString drawn = row.cells.value(from);
    const QFont drawnFont = from == c ? font : m_list->cellFont(r, from);
    const int shift = m_list->columnViewportPosition(from) - m_list->columnViewportPosition(c);
    const int room = m_list->cellTextRoom(r, from);
    if (room <= 0) return;
    const QRect textRect(rect.left() + shift + m_list->cellTextLeft(r, from), rect.top(), room,
                         rect.height());
    p->save();
    p->setClipRect(rect);
    p->setFont(drawnFont);
    p->setPen(textColour);
    const QString shown = QFontMetrics(drawnFont).elidedText(drawn, Qt::ElideRight, room);
    p->drawText(
        textRect,
        int(horizontalAlignment(model->columnAlignment(from)) | Qt::AlignVCenter | Qt::TextSingleLine),
        shown);
    p->restore();
}

QWidget* ListBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // The editor holds the cell's whole text, so closing it never cuts a long cell.
    liftLengthLimit(editor);
    const ListBoxModel* model = m_list->m_model;
    if (model->validRow(index.row()))
        editor->setFont(cellFont(m_list->font(), model->row(index.row()).style(index.column())));
    editor->setAlignment(horizontalAlignment(model->columnAlignment(index.column())) | Qt::AlignVCenter);
    ListBox* list = m_list;
    connect(editor, &QLineEdit::textEdited, list, [list, editor] { list->editorTextEdited(editor); });
    m_list->editorCreated(editor, index);
    return editor;
}

void ListBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return;
    const QString text = m_list->m_model->cell(index.row(), index.column());
    // The typed text is already in the cell: leave the cursor where the user put it.
    if (line->text() != text) line->setText(text);
}

void ListBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) model->setData(index, line->text(), Qt::EditRole);
}

void ListBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool ListBoxDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* line = qobject_cast<QLineEdit*>(object);
        if (line && m_list->editorKey(line, static_cast<QKeyEvent*>(event))) return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
