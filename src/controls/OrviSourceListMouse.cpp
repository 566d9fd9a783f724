// The navigation list's answers to the mouse, the focus and row dragging, and the Qt events that
// feed them.

#include "controls/OrviSourceList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace
{

// Section triangle zones by style: the drawn triangle of Style 2 spans x 6 to 14, its click zone
// x 9 to 17.
bool inSectionTriangle(int style, int x, int y)
{
    if (y < 6 || y > 14) return false;
    if (style == 1) return x >= 3 && x <= 11;
    if (style == 2) return x >= 9 && x <= 17;
    return false;
}

} // namespace

OrviSourceListItemPtr OrviSourceList::ItemUnderMouse()
{
    if (MouseX < 0 || MouseY < 0) return nullptr;
    const int row = rowAtY(MouseY);
    if (row > ListCount() - 1) return nullptr;
    return ItemAtRowNumber(row);
}

bool OrviSourceList::IsEventImplemented(const QString& name) const
{
    if (name == QLatin1String("CellBackgroundPaint")) return bool(CellBackgroundPaint);
    if (name == QLatin1String("LostFocus")) return bool(LostFocus);
    if (name == QLatin1String("GotFocus")) return bool(GotFocus);
    if (name == QLatin1String("CellTextPaint")) return bool(CellTextPaint);
    if (name == QLatin1String("MouseMove")) return bool(MouseMove);
    if (name == QLatin1String("SelectedItem")) return bool(SelectedItem);
    if (name == QLatin1String("CollapsedItem")) return bool(CollapsedItem);
    if (name == QLatin1String("ExpandedItem")) return bool(ExpandedItem);
    if (name == QLatin1String("Open")) return bool(Open);
    if (name == QLatin1String("ClickedEjectButton")) return bool(ClickedEjectButton);
    if (name == QLatin1String("ClickedButton")) return bool(ClickedButton);
    if (name == QLatin1String("DoubleClickedItem")) return bool(DoubleClickedItem);
    if (name == QLatin1String("DraggingItem")) return bool(DraggingItem);
    if (name == QLatin1String("MouseEnter")) return bool(MouseEnter);
    if (name == QLatin1String("MouseExit")) return bool(MouseExit);
    if (name == QLatin1String("ContextualClickedItem")) return bool(ContextualClickedItem);
    return false;
}

void OrviSourceList::releaseRow(int row)
{
    SetSelected(row, false);
    InvalidateCell(row, 0);
}

void OrviSourceList::Event_MouseMove(int x, int y)
{
    MouseX = x;
    MouseY = y;
    const int row = rowAtY(y);
    if (row <= ListCount() - 1) {
        InvalidateCell(LastRowInvalidated, 0);
        InvalidateCell(row, 0);
        LastRowInvalidated = row;
    }
    if (MouseMove) MouseMove(x, y);
}

void OrviSourceList::Event_MouseEnter()
{
    InvalidateCell(RowNumberOfItem(ItemUnderMouse()), 0);
    if (MouseEnter) MouseEnter();
}

void OrviSourceList::Event_MouseExit()
{
    // Repaints the row that was drawn as hovered.
    InvalidateCell(RowNumberOfItem(ItemUnderMouse()), 0);
    MouseX = -1;
    MouseY = -1;
    if (MouseExit) MouseExit();
}

bool OrviSourceList::Event_MouseDown(int, int)
{
    OrviSourceListItemPtr node = ItemUnderMouse();
    if (!node || (node->Section && !node->Collapsible)) {
        // Empty space or a fixed header: the last clicked row stays selected.
        const int row = RowNumberOfItem(LastItemClicked);
        if (row != -1) SetSelected(row, true);
        return true;
    }
    return false;
}

bool OrviSourceList::Event_CellClick(int row, int, int x, int y)
{
    OrviSourceListItemPtr node = ItemAtRowNumber(row);
    if (!node) return false;
    LastItemClicked = node;
    const int e = indent(node->Level); // 0 for a section
    const int c = ControlWidth();
    const bool contextual = IsContextualClick();
    auto toggle = [&] {
        if (node->Expanded())
            CollapseItemAtRow(row);
        else
            ExpandItemAtRow(row);
    };

    if (node->Section && node->Collapsible) {
        if (mStyle == 0) {
            if (c - 32 < x && x < c - 5 && !contextual) {
                if (node->Expanded())
                    CollapseSection(node->Name);
                else
                    ExpandSection(node->Name);
            }
        } else if (mStyle == 1 || mStyle == 2) {
            if (inSectionTriangle(mStyle, x, y) && !contextual) {
                toggle();
                releaseRow(row);
                return true;
            }
            if (x <= e) {
                releaseRow(row);
                return true;
            }
        }
    } else if (node->Collapsible) {
        if (x >= e + 3 && x <= e + 11 && y >= 6 && y <= 14 && !contextual) {
            toggle();
            releaseRow(row);
            return true;
        }
        if (x <= e) {
            releaseRow(row);
            return true;
        }
    }

    if (node->EjectButton() && c - 21 < x && x < c - 5 && !contextual) {
        if (ClickedEjectButton) ClickedEjectButton(node);
        releaseRow(row);
        return true;
    }

    if (node->Button && !node->ButtonImage.isNull() && node->ButtonActive && !contextual) {
        if (buttonZone(node).contains(x)) {
            if (ClickedButton) ClickedButton(node);
            releaseRow(row);
            return true;
        }
    }

    if (!node->Section && !contextual) {
        if (SelectedItem) SelectedItem(node);
        return false;
    }
    if (contextual) {
        if (ContextualClickedItem) ContextualClickedItem(node);
        SetSelected(row, false);
        SetListIndex(-1);
        InvalidateCell(row, 0);
        return true;
    }
    return false;
}

void OrviSourceList::Event_Open()
{
    if (m_opened) return;
    m_opened = true;
    Initialise();
    if (Open) Open();
}

void OrviSourceList::Event_DoubleClick()
{
    if (LastItemClicked && DoubleClickedItem) DoubleClickedItem(LastItemClicked);
}

bool OrviSourceList::Event_DragRow(int row)
{
    ItemBeingDragged = ItemAtRowNumber(row);
    if (DraggingItem) DraggingItem(ItemBeingDragged);
    return true;
}

bool OrviSourceList::Event_DragReorderRows(int targetRow, int)
{
    RowNumberOfItem(ItemBeingDragged);
    const OrviSourceListItemPtr dragged = ItemBeingDragged;
    if (!dragged || dragged->Section) return true;
    const OrviSourceListItemPtr section = dragged->MySection();
    if (!section || !section->AllowChildDragReordering) return true;
    const OrviSourceListItemPtr parent = dragged->Parent.lock();
    if (!parent || !parent->AllowChildDragReordering) return true;
    const OrviSourceListItemPtr target = ItemAtRowNumber(targetRow);
    if (!target || target == dragged) return true;
    if (target->MySection() != section) return true;
    if (target->Parent.lock() != parent) return true;
    if (target->Level != dragged->Level) return true;
    const int position = target->IndexInParent();
    if (position == -1) return true;

    RemoveItem(dragged);
    // The target's position before the removal: dragged down, the item lands after the target,
    // dragged up, before it.
    auto& siblings = parent->Children;
    siblings.insert(siblings.begin() + std::min<size_t>(position, siblings.size()), dragged);
    ItemBeingDragged.reset();
    Rebuild();
    return false;
}

void OrviSourceList::Event_GotFocus()
{
    HasFocus = true;
    for (int row = 0; row < ListCount(); ++row)
        InvalidateCell(row, 0);
    if (GotFocus) GotFocus();
}

void OrviSourceList::Event_LostFocus()
{
    HasFocus = false;
    for (int row = 0; row < ListCount(); ++row)
        InvalidateCell(row, 0);
    if (LostFocus) LostFocus();
}

// ---------------------------------------------------------------------------------------------
// Qt events

void OrviSourceList::showEvent(QShowEvent* e)
{
    QAbstractScrollArea::showEvent(e);
    Event_Open();
}

void OrviSourceList::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollRange();
}

bool OrviSourceList::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::Enter)
        Event_MouseEnter();
    else if (e->type() == QEvent::Leave)
        Event_MouseExit();
    return QAbstractScrollArea::viewportEvent(e);
}

void OrviSourceList::handlePress(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // The pointer's position reaches the list before the press, as with a real pointer.
    if (pos.x() != MouseX || pos.y() != MouseY) Event_MouseMove(pos.x(), pos.y());
    m_contextual = e->button() == Qt::RightButton;
    m_pressRow = -1;
    m_dragging = false;
    if (!Event_MouseDown(pos.x(), pos.y())) {
        const int row = rowAtY(pos.y());
        if (row >= 0 && row < ListCount()) {
            const bool handled = Event_CellClick(row, 0, pos.x(), pos.y() - rowTop(row));
            if (!handled) {
                SetListIndex(row);
                if (e->button() == Qt::LeftButton && (EnableDrag || EnableDragReorder)) {
                    m_pressRow = row;
                    m_pressPos = pos;
                }
            }
        }
    }
    m_contextual = false;
}

void OrviSourceList::mousePressEvent(QMouseEvent* e)
{
    handlePress(e);
    e->accept();
}

void OrviSourceList::mouseDoubleClickEvent(QMouseEvent* e)
{
    handlePress(e);
    Event_DoubleClick();
    e->accept();
}

void OrviSourceList::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    Event_MouseMove(pos.x(), pos.y());
    if (m_pressRow >= 0 && !m_dragging && (e->buttons() & Qt::LeftButton) &&
        (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = Event_DragRow(m_pressRow);
        if (!m_dragging) m_pressRow = -1;
    }
    e->accept();
}

void OrviSourceList::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_dragging && EnableDragReorder) Event_DragReorderRows(rowAtY(e->position().toPoint().y()), -1);
    m_dragging = false;
    m_pressRow = -1;
    e->accept();
}

void OrviSourceList::keyPressEvent(QKeyEvent* e)
{
    // The arrow keys move the selection and nothing else.
    if (e->key() == Qt::Key_Up && ListIndex() > 0) {
        SetListIndex(ListIndex() - 1);
    } else if (e->key() == Qt::Key_Down && ListIndex() < ListCount() - 1) {
        SetListIndex(ListIndex() + 1);
    } else {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    e->accept();
}

void OrviSourceList::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    Event_GotFocus();
}

void OrviSourceList::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    Event_LostFocus();
}

void OrviSourceList::changeEvent(QEvent* e)
{
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::ActivationChange || e->type() == QEvent::EnabledChange) viewport()->update();
}

void OrviSourceList::scrollContentsBy(int, int)
{
    viewport()->update();
}
