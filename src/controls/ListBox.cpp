#include "controls/ListBox.h"

#include "controls/ListBoxDelegate.h"
#include "controls/ListBoxModel.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace
{

// The check, bold, italic and underline settings of a cell; a row that is not there has none.
bool styleFlag(const ListBoxModel& model, int row, int col, bool ListBoxCellStyle::*flag)
{
    if (!model.validRow(row)) return false;
    const ListBoxCellStyle* s = model.row(row).style(col);
    return s && s->*flag;
}

void setStyleFlag(ListBoxModel& model, int row, int col, bool ListBoxCellStyle::*flag, bool on)
{
    if (!model.validRow(row) || col < 0) return;
    model.row(row).styleFor(col).*flag = on;
    model.cellChanged(row, col);
}

} // namespace

ListBox::ListBox(QWidget* parent) : QTableView(parent)
{
    m_model = new ListBoxModel(this);
    setModel(m_model);
    m_delegate = new ListBoxDelegate(this);
    setItemDelegate(m_delegate);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMouseTracking(true);

    QHeaderView* v = verticalHeader();
    v->hide();
    v->setMinimumSectionSize(1);
    v->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* h = horizontalHeader();
    h->setMinimumSectionSize(0);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setStretchLastSection(false);
    h->setSectionsClickable(true);
    h->setSectionsMovable(false);
    h->setHighlightSections(false);
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    h->hide();
    // Headings too wide for their columns show whole in a tooltip.
    h->viewport()->installEventFilter(this);
    SetDefaultRowHeight(-1);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { raiseChange(); });
    // Columns that fit their texts follow every change of them.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { textsChanged(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { textsChanged(); });
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { textsChanged(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { textsChanged(); });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { textsChanged(); });
    connect(h, &QHeaderView::sectionClicked, this, [this](int col) {
        if (HeaderPressed && HeaderPressed(col)) return;
        CommitEdit();
        m_sortOrder = (m_sortColumn == col && m_sortOrder == Qt::AscendingOrder) ? Qt::DescendingOrder
                                                                                 : Qt::AscendingOrder;
        m_sortColumn = col;
        ++m_quietSelection;
        m_model->sortBy(col, m_sortOrder);
        --m_quietSelection;
        horizontalHeader()->setSortIndicatorShown(true);
        horizontalHeader()->setSortIndicator(col, m_sortOrder);
        applyWidths(); // the arrow needs room beside the heading
    });
    applyWidths();
}

ListBox::~ListBox() = default;

// ---------------------------------------------------------------- columns and headings

int ListBox::ColumnCount() const
{
    return m_model->columns();
}

void ListBox::SetColumnCount(int columns)
{
    columns = std::max(0, columns);
    if (m_editor && m_editIndex.column() >= columns) CommitEdit();
    m_model->setColumns(columns);
    applyWidths();
}

void ListBox::SetHeadings(const QString& tabSeparated)
{
    m_model->setHeadings(tabSeparated.split('\t'));
    applyWidths();
}

QString ListBox::Heading(int col) const
{
    return m_model->headings.value(col);
}

void ListBox::SetHeading(int col, const QString& text)
{
    if (col < 0) return;
    QStringList h = m_model->headings;
    while (h.size() <= col)
        h.append(QString());
    h[col] = text;
    m_model->setHeadings(h);
    applyWidths();
}

void ListBox::SetHasHeading(bool shown)
{
    horizontalHeader()->setVisible(shown);
    applyWidths();
}

bool ListBox::HasHeading() const
{
    return !horizontalHeader()->isHidden();
}

int ListBox::ColumnType(int col) const
{
    return m_model->columnType(col);
}

void ListBox::SetColumnType(int col, int type)
{
    if (col < 0) return;
    while (m_model->columnTypes.size() <= col)
        m_model->columnTypes.append(TypeDefault);
    m_model->columnTypes[col] = type;
    viewport()->update();
}

int ListBox::ColumnAlignment(int col) const
{
    return m_model->columnAlignment(col);
}

void ListBox::SetColumnAlignment(int col, int alignment)
{
    if (col < 0) return;
    while (m_model->columnAlignments.size() <= col)
        m_model->columnAlignments.append(AlignDefault);
    m_model->columnAlignments[col] = alignment;
    viewport()->update();
}

// ---------------------------------------------------------------- rows and cells

int ListBox::ListCount() const
{
    return m_model->rows();
}

void ListBox::scheduleFlush()
{
    if (m_flushQueued) return;
    m_flushQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_flushQueued = false;
            FlushRows();
        },
        Qt::QueuedConnection);
}

void ListBox::FlushRows()
{
    const int before = availableWidth();
    if (m_model->flush() && availableWidth() != before) applyWidths();
}

QRect ListBox::CellRect(int row, int col)
{
    FlushRows();
    if (!m_model->validRow(row) || col < 0 || col >= ColumnCount()) return {};
    return visualRect(m_model->index(row, col));
}

void ListBox::AddRow(const QStringList& cells)
{
    m_model->appendRow(cells);
    m_lastIndex = m_model->rows() - 1;
    scheduleFlush();
}

void ListBox::InsertRow(int row, const QStringList& cells)
{
    row = std::clamp(row, 0, ListCount());
    m_model->insertRow(row, cells);
    m_lastIndex = row;
    if (m_model->hasPending()) scheduleFlush();
}

void ListBox::InsertRow(int row, const QString& text, int indent)
{
    InsertRow(row, QStringList{text});
    SetRowIndent(m_lastIndex, indent);
}

void ListBox::RemoveRow(int row)
{
    if (!m_model->validRow(row)) return;
    if (m_editor && m_editIndex.row() == row) CommitEdit();
    m_model->removeRow(row);
    if (m_lastIndex >= ListCount()) m_lastIndex = ListCount() - 1;
}

void ListBox::DeleteAllRows()
{
    // The edit in progress belongs to the rows about to go: write it back first.
    CommitEdit();
    ++m_quietSelection;
    m_model->clear();
    --m_quietSelection;
    m_lastIndex = -1;
    // The rows that come next are a new list: it is read from its first row.
    verticalScrollBar()->setValue(0);
    applyWidths();
}

int ListBox::LastIndex() const
{
    return m_lastIndex;
}

QString ListBox::Cell(int row, int col) const
{
    return m_model->cell(row, col);
}

void ListBox::SetCell(int row, int col, const QString& text)
{
    m_model->setCell(row, col, text);
    if (m_editor && m_editIndex.row() == row && m_editIndex.column() == col && m_editor->text() != text)
        m_editor->setText(text);
}

int ListBox::CellType(int row, int col) const
{
    if (!m_model->validRow(row)) return TypeDefault;
    const ListBoxCellStyle* s = m_model->row(row).style(col);
    return s ? s->type : int(TypeDefault);
}

void ListBox::SetCellType(int row, int col, int type)
{
    if (!m_model->validRow(row) || col < 0) return;
    m_model->row(row).styleFor(col).type = type;
    m_model->cellChanged(row, col);
}

int ListBox::EffectiveCellType(int row, int col) const
{
    return m_model->effectiveType(row, col);
}

bool ListBox::CellCheck(int row, int col) const
{
    return styleFlag(*m_model, row, col, &ListBoxCellStyle::check);
}

void ListBox::SetCellCheck(int row, int col, bool checked)
{
    setStyleFlag(*m_model, row, col, &ListBoxCellStyle::check, checked);
}

bool ListBox::CellBold(int row, int col) const
{
    return styleFlag(*m_model, row, col, &ListBoxCellStyle::bold);
}

void ListBox::SetCellBold(int row, int col, bool bold)
{
    setStyleFlag(*m_model, row, col, &ListBoxCellStyle::bold, bold);
}

bool ListBox::CellItalic(int row, int col) const
{
    return styleFlag(*m_model, row, col, &ListBoxCellStyle::italic);
}

void ListBox::SetCellItalic(int row, int col, bool italic)
{
    setStyleFlag(*m_model, row, col, &ListBoxCellStyle::italic, italic);
}

bool ListBox::CellUnderline(int row, int col) const
{
    return styleFlag(*m_model, row, col, &ListBoxCellStyle::underline);
}

void ListBox::SetCellUnderline(int row, int col, bool underline)
{
    setStyleFlag(*m_model, row, col, &ListBoxCellStyle::underline, underline);
}

QVariant ListBox::CellTag(int row, int col) const
{
    if (!m_model->validRow(row)) return {};
    const ListBoxCellStyle* s = m_model->row(row).style(col);
    return s ? s->tag : QVariant();
}

void ListBox::SetCellTag(int row, int col, const QVariant& tag)
{
    if (!m_model->validRow(row) || col < 0) return;
    m_model->row(row).styleFor(col).tag = tag;
}

QVariant ListBox::RowTag(int row) const
{
    return m_model->validRow(row) ? m_model->row(row).tag : QVariant();
}

void ListBox::SetRowTag(int row, const QVariant& tag)
{
    if (m_model->validRow(row)) m_model->row(row).tag = tag;
}

int ListBox::RowIndent(int row) const
{
    return m_model->validRow(row) ? m_model->row(row).indent : 0;
}

void ListBox::SetRowIndent(int row, int indent)
{
    if (m_model->validRow(row)) m_model->row(row).indent = indent;
}

// ---------------------------------------------------------------- selection

int ListBox::ListIndex() const
{
    int first = -1;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        if (first < 0 || i.row() < first) first = i.row();
    return first;
}

void ListBox::SetListIndex(int row)
{
    FlushRows();
    if (!m_model->validRow(row)) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex i = m_model->index(row, 0);
    if (m_editor)
        selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

bool ListBox::Selected(int row) const
{
    if (row < 0 || row >= m_model->rowCount()) return false;
    return selectionModel()->isRowSelected(row, QModelIndex());
}

void ListBox::SetSelected(int row, bool selected)
{
    FlushRows();
    if (!m_model->validRow(row)) return;
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::Rows;
    if (!selected)
        how |= QItemSelectionModel::Deselect;
    else if (m_selectionType == SelectionSingle)
        how |= QItemSelectionModel::ClearAndSelect;
    else
        how |= QItemSelectionModel::Select;
    selectionModel()->select(m_model->index(row, 0), how);
}

int ListBox::SelectedCount() const
{
    return int(selectionModel()->selectedRows().size());
}

int ListBox::SelectionType() const
{
    return m_selectionType;
}

void ListBox::SetSelectionType(int type)
{
    m_selectionType = type == SelectionMultiple ? SelectionMultiple : SelectionSingle;
    setSelectionMode(m_selectionType == SelectionMultiple ? QAbstractItemView::ExtendedSelection
                                                          : QAbstractItemView::SingleSelection);
}

void ListBox::raiseChange()
{
    if (!m_quietSelection && Change) Change();
}

// ---------------------------------------------------------------- look and editing

int ListBox::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void ListBox::SetDefaultRowHeight(int pixels)
{
    m_rowHeight = pixels;
    const int h = pixels > 0 ? pixels : fontMetrics().height() + 6;
    verticalHeader()->setDefaultSectionSize(h);
}

void ListBox::EditCell(int row, int col)
{
    FlushRows();
    if (!m_model->validRow(row) || col < 0 || col >= ColumnCount()) return;
    if (m_editor && m_editIndex.row() == row && m_editIndex.column() == col) {
        m_editor->setFocus();
        return;
    }
    // One editor at a time: the open one is written back (and its CellLostFocus raised) before
    // the next one opens.
    CommitEdit();
    if (!m_model->validRow(row) || col >= ColumnCount()) return;
    const QModelIndex i = m_model->index(row, col);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    scrollTo(i);
    edit(i);
}

QLineEdit* ListBox::ActiveCell() const
{
    return m_editor.data();
}

int ListBox::EditRow() const
{
    return m_editor && m_editIndex.isValid() ? m_editIndex.row() : -1;
}

int ListBox::EditColumn() const
{
    return m_editor && m_editIndex.isValid() ? m_editIndex.column() : -1;
}

void ListBox::CommitEdit()
{
    if (!m_editor) return;
    QLineEdit* editor = m_editor;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ListBox::CancelEdit()
{
    if (!m_editor) return;
    closeEditor(m_editor, QAbstractItemDelegate::RevertModelCache);
}

QStringList ListBox::EditRowOriginal() const
{
    return m_editor ? m_editRowOriginal : QStringList();
}

QString ListBox::QtInputMask(const QString& mask)
{
    // "#" is a digit; Qt spells it "9". Every other character is a literal, so Qt's own mask
    // characters are escaped.
    static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!{}[];\\");
    QString out;
    for (const QChar ch : mask) {
        if (ch == '#')
            out += '9';
        else if (qtSpecial.contains(ch)) {
            out += QChar('\\');
            out += ch;
        } else
            out += ch;
    }
    return out;
}

void ListBox::SetActiveCellMask(const QString& mask)
{
    if (m_editor) m_editor->setInputMask(QtInputMask(mask));
}

void ListBox::InvalidateCell(int row, int col)
{
    if (row < 0 || col < 0 || row >= m_model->rowCount() || col >= ColumnCount()) {
        viewport()->update();
        return;
    }
    viewport()->update(visualRect(m_model->index(row, col)));
}

bool ListBox::ShiftKeyDown() const
{
    const Qt::KeyboardModifiers mods = m_inKey ? m_keyModifiers : QGuiApplication::keyboardModifiers();
    return mods & Qt::ShiftModifier;
}

QString ListBox::KeyText(int qtKey, const QString& typed)
{
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QString(KeyTab);
    case Qt::Key_Return:
    case Qt::Key_Enter: // the keypad's Enter acts as Return
        return QString(KeyReturn);
    case Qt::Key_Escape:
        return QString(KeyEscape);
    case Qt::Key_Backspace:
        return QString(KeyBackspace);
    case Qt::Key_Delete:
        return QString(KeyDelete);
    case Qt::Key_Left:
        return QString(KeyLeft);
    case Qt::Key_Right:
        return QString(KeyRight);
    case Qt::Key_Up:
        return QString(KeyUp);
    case Qt::Key_Down:
        return QString(KeyDown);
    case Qt::Key_Home:
        return QString(KeyHome);
    case Qt::Key_End:
        return QString(KeyEnd);
    case Qt::Key_PageUp:
        return QString(KeyPageUp);
    case Qt::Key_PageDown:
        return QString(KeyPageDown);
    default:
        break;
    }
    // A typed character; modifier keys alone, function keys and shortcuts give none.
    if (typed.isEmpty() || typed.at(0).category() == QChar::Other_Control) return {};
    return typed;
}

void ListBox::editorCreated(QLineEdit* editor, const QModelIndex& index)
{
    m_editor = editor;
    m_editIndex = QPersistentModelIndex(index);
    m_editOriginal = m_model->cell(index.row(), index.column());
    m_editRowOriginal = m_model->validRow(index.row()) ? m_model->row(index.row()).cells : QStringList();
}

void ListBox::editorTextEdited(QLineEdit* editor)
{
    if (editor != m_editor || !m_editIndex.isValid()) return;
    const int row = m_editIndex.row();
    const int col = m_editIndex.column();
    // The cell follows the typing, so the row's other cells can be worked out from it at once.
    m_model->setCell(row, col, editor->text(), false);
    if (CellTextChange) CellTextChange(row, col);
}

bool ListBox::editorKey(QLineEdit* editor, QKeyEvent* e)
{
    if (editor != m_editor || !m_editIndex.isValid()) return false;
    const QString key = KeyText(e->key(), e->text());
    if (key.isEmpty()) return false;
    m_keyModifiers = e->modifiers();
    if (e->key() == Qt::Key_Backtab) m_keyModifiers |= Qt::ShiftModifier;
    m_inKey = true;
    const QPointer<QLineEdit> guard(editor);
    const bool used = cellKeyDownEvent(m_editIndex.row(), m_editIndex.column(), key);
    m_inKey = false;
    // When the handler moved or closed the editor, the key has done its work.
    if (!guard || guard != m_editor) return true;
    return used;
}

void ListBox::commitData(QWidget* editor)
{
    QTableView::commitData(editor);
}

void ListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool ours = editor && editor == m_editor;
    const QPersistentModelIndex index = m_editIndex;
    if (ours) {
        if (hint == QAbstractItemDelegate::RevertModelCache && index.isValid())
            m_model->setCell(index.row(), index.column(), m_editOriginal);
        m_editor = nullptr;
        m_editIndex = QPersistentModelIndex();
    }
    QTableView::closeEditor(editor, hint);
    if (ours && index.isValid() && CellLostFocus) CellLostFocus(index.row(), index.column());
}

QFont ListBox::cellFont(int row, int col) const
{
    QFont f = font();
    if (const ListBoxCellStyle* s = m_model->validRow(row) ? m_model->row(row).style(col) : nullptr) {
        f.setBold(s->bold);
        f.setItalic(s->italic);
        f.setUnderline(s->underline);
    }
    return f;
}

int ListBox::cellTextLeft(int row, int col) const
{
    if (m_model->effectiveType(row, col) != TypeCheckbox) return CellTextInset;
    const QRect box = checkBoxRect(QRect(0, 0, columnWidth(col), 1), true);
    return box.right() + 1 + 4;
}

bool ListBox::emptyCell(int row, int col) const
{
    return m_model->cell(row, col).isEmpty() && m_model->effectiveType(row, col) != TypeCheckbox;
}

int ListBox::cellTextRoom(int row, int col) const
{
    int room = columnWidth(col) - cellTextLeft(row, col) - CellTextInset;
    const int alignment = m_model->columnAlignment(col);
    if (m_textRunsOn && m_model->effectiveType(row, col) != TypeCheckbox &&
        (alignment == AlignDefault || alignment == AlignLeft))
        for (int k = col + 1; k < ColumnCount() && emptyCell(row, k); ++k)
            room += columnWidth(k);
    return std::max(0, room);
}

int ListBox::runOnSource(int row, int col) const
{
    if (!m_textRunsOn || !emptyCell(row, col)) return -1;
    for (int k = col - 1; k >= 0; --k) {
        if (emptyCell(row, k)) continue;
        const int alignment = m_model->columnAlignment(k);
        const bool runs = m_model->effectiveType(row, k) != TypeCheckbox &&
                          (alignment == AlignDefault || alignment == AlignLeft);
        return runs ? k : -1;
    }
    return -1;
}

void ListBox::SetTextRunsOn(bool on)
{
    if (m_textRunsOn == on) return;
    m_textRunsOn = on;
    viewport()->update();
}

bool ListBox::CellTextCut(int row, int col) const
{
    if (!m_model->validRow(row) || col < 0 || col >= ColumnCount()) return false;
    const QString text = m_model->cell(row, col);
    if (text.isEmpty()) return false;
    // As the cell draws it: a text a fraction of a pixel too wide is drawn cut.
    const QFontMetrics fm(cellFont(row, col));
    return fm.elidedText(text, Qt::ElideRight, cellTextRoom(row, col)) != text;
}

bool ListBox::HeadingCut(int col) const
{
    const QHeaderView* h = horizontalHeader();
    if (col < 0 || col >= ColumnCount() || h->isHidden()) return false;
    const QString text = Heading(col);
    if (text.isEmpty()) return false;
    const QStyleOptionHeader opt = headingOption(col, h->sectionSize(col));
    const QRect label = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
    return h->fontMetrics().horizontalAdvance(text) > label.width();
}

bool ListBox::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::ToolTip && watched == horizontalHeader()->viewport()) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int col = horizontalHeader()->logicalIndexAt(help->pos());
        if (HeadingCut(col))
            QToolTip::showText(help->globalPos(), Heading(col), horizontalHeader()->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QTableView::eventFilter(watched, e);
}

QRect ListBox::checkBoxRect(const QRect& cell, bool hasText) const
{
    QStyleOptionViewItem opt;
    opt.initFrom(this);
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, &opt, this);
    const int x = hasText ? cell.left() + 3 : cell.left() + std::max(0, (cell.width() - w) / 2);
    return QRect(x, cell.top() + (cell.height() - h) / 2, w, h);
}

// ---------------------------------------------------------------- events

void ListBox::openEvent()
{
    if (Open) Open();
}

bool ListBox::cellClickEvent(int row, int col, int x, int y)
{
    return CellClick ? CellClick(row, col, x, y) : false;
}

bool ListBox::cellKeyDownEvent(int row, int col, const QString& key)
{
    return CellKeyDown ? CellKeyDown(row, col, key) : false;
}

void ListBox::showEvent(QShowEvent* e)
{
    QTableView::showEvent(e);
    FlushRows();
    applyWidths();
    if (!m_opened) {
        m_opened = true;
        openEvent();
    }
}

void ListBox::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    applyWidths();
}

bool ListBox::viewportEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Enter:
        if (MouseEnter) MouseEnter();
        break;
    case QEvent::Leave:
        if (MouseExit) MouseExit();
        break;
    case QEvent::ToolTip: {
        // A cell with a tooltip of its own shows it; one too narrow for its text shows the whole text.
        auto* help = static_cast<QHelpEvent*>(e);
        const QModelIndex at = indexAt(help->pos());
        const QString own = at.isValid() && CellToolTip ? CellToolTip(at.row(), at.column()) : QString();
        if (!own.isEmpty())
            QToolTip::showText(help->globalPos(), own, viewport(), visualRect(at));
        else if (at.isValid() && CellTextCut(at.row(), at.column()))
            QToolTip::showText(help->globalPos(), Cell(at.row(), at.column()), viewport(), visualRect(at));
        else
            QToolTip::hideText();
        return true;
    }
    default:
        break;
    }
    return QTableView::viewportEvent(e);
}

bool ListBox::handlePress(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const QModelIndex at = indexAt(pos);
    // A click anywhere in the list ends the edit in progress before anything else happens.
    CommitEdit();
    if (!at.isValid()) return false;
    const QPersistentModelIndex index(indexAt(pos));
    if (!index.isValid()) return true;
    const QRect cell = visualRect(index);
    const int row = index.row();
    const int col = index.column();
    if (cellClickEvent(row, col, pos.x() - cell.x(), pos.y() - cell.y())) return true;
    if (!index.isValid()) // the handler refilled the list
        return true;

    // The list box's own handling: select the row, tick a check box, open an editable cell.
    QItemSelectionModel* sel = selectionModel();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (m_selectionType == SelectionMultiple && (mods & Qt::ControlModifier)) {
        sel->select(index, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    } else if (m_selectionType == SelectionMultiple && (mods & Qt::ShiftModifier) &&
               currentIndex().isValid()) {
        const int from = std::min(currentIndex().row(), row);
        const int to = std::max(currentIndex().row(), row);
        sel->select(QItemSelection(m_model->index(from, 0), m_model->index(to, ColumnCount() - 1)),
                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        sel->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // An editor that the click handler opened keeps its cell as the current one.
    if (!m_editor && index.isValid()) sel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (!index.isValid() || e->button() != Qt::LeftButton) return true;

    const int type = m_model->effectiveType(index.row(), index.column());
    if (type == TypeCheckbox) {
        const QString text = m_model->cell(index.row(), index.column());
        if (checkBoxRect(cell, !text.isEmpty()).adjusted(-2, -2, 2, 2).contains(pos)) {
            ListBoxCellStyle& s = m_model->row(index.row()).styleFor(index.column());
            s.check = !s.check;
            m_model->cellChanged(index.row(), index.column());
            if (CellAction) CellAction(index.row(), index.column());
        }
    } else if (type == TypeEditable && !m_editor) {
        EditCell(index.row(), index.column());
    }
    return true;
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    FlushRows();
    m_pressHandled = false;
    m_contextual = e->button() == Qt::RightButton ||
                   (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier));
    const QPoint inControl = viewport()->mapTo(this, e->position().toPoint());
    if (MouseDown && MouseDown(inControl.x(), inControl.y())) {
        m_pressHandled = true;
        m_contextual = false;
        return;
    }
    m_pressHandled = handlePress(e);
    m_contextual = false;
    if (!m_pressHandled) QTableView::mousePressEvent(e);
}

void ListBox::mouseMoveEvent(QMouseEvent* e)
{
    if (MouseMove) {
        const QPoint inControl = viewport()->mapTo(this, e->position().toPoint());
        MouseMove(inControl.x(), inControl.y());
    }
    // No drag selection after a press the list handled itself: it would move the current cell
    // and close the editor the click opened.
    if (m_pressHandled && e->buttons() != Qt::NoButton) return;
    QTableView::mouseMoveEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_pressHandled) {
        m_pressHandled = false;
        return;
    }
    QTableView::mouseReleaseEvent(e);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click is a click like the first, then the double click.
    mousePressEvent(e);
    m_pressHandled = true;
    if (DoubleClick) DoubleClick();
}

void ListBox::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        m_textWidthsStale = true;
        if (m_rowHeight <= 0) SetDefaultRowHeight(m_rowHeight);
        applyWidths();
    }
}

void ListBox::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    update(); // the focus mark
    if (GotFocus) GotFocus();
}

void ListBox::focusOutEvent(QFocusEvent* e)
{
    QTableView::focusOutEvent(e);
    update();
    if (LostFocus) LostFocus();
}
