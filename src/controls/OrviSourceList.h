#pragma once

#include "controls/OrviSourceListItem.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QStringList>
#include <QVector>

#include <functional>

class QPainter;

// The navigation list: a one-column list box that shows a tree of sections and items as rows and
// draws every row itself, in one of three looks (Style 0, 1 or 2).
//
// Sections form the top level; items hang below them, at most three levels deep; the children of
// an expanded node follow it directly. The rows hold only the names: a row and its node are
// matched by walking the tree in display order on every lookup.
//
// Bad input never throws: a refused operation leaves the tree and the rows as they were and sets
// ErrorCode and ErrorMessage, which the next clearing operation (painting included) resets.
//
// The list works once it has opened (Event_Open: it runs by itself when the list is first shown,
// or when the owner calls it); before that it has no tree and every operation does nothing.
// Events are function members named as the list's events; one that is not set is not raised.
class OrviSourceList : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit OrviSourceList(QWidget* parent = nullptr);
    ~OrviSourceList() override;

    // --- error state, look, last addition
    int ErrorCode() const { return mErrorCode; }
    QString ErrorMessage() const { return mErrorMessage; }
    int Style() const { return mStyle; }
    void SetStyle(int style);
    // Index within its parent's children of the node added last by AppendSection, AppendItem,
    // InsertEmptySection or InsertSection; 0 until the first of them.
    int LastItemIndex() const { return mLastItemIndex; }

    // --- sections and rows
    virtual void AppendSection(const QString& name, bool collapsible, bool allowChildReorder);
    virtual int SectionCount();
    virtual bool SectionWithNameExists(const QString& name);
    // Removes every row and adds the rows of the tree again; no row stays selected.
    virtual void Rebuild();
    virtual void ExpandItemAtRow(int row);
    virtual void CollapseItemAtRow(int row);
    virtual void ExpandSection(const QString& name);
    virtual void CollapseSection(const QString& name);
    virtual OrviSourceListItemPtr GetSection(const QString& name);

    // --- items by section name and index path. Positions count in the parent's children (shown or
    // not) from 0; -1 ends the path.
    virtual void AppendItem(const OrviSourceListItemPtr& item, const QString& section, int level1,
                            int level2);
    virtual OrviSourceListItemPtr ItemAtRowNumber(int row);
    virtual void ExpandItemAtIndex(bool includeChildren, const QString& section, int level1, int level2);
    virtual void CollapseItemAtIndex(bool includeChildren, const QString& section, int level1, int level2);
    virtual void RemoveSection(const QString& name);
    virtual void RemoveItem(const QString& section, int level1, int level2, int level3);
    virtual void InsertEmptySection(const QString& name, int index, bool collapsible);
    virtual void InsertSection(const OrviSourceListItemPtr& section, int index);
    virtual void InsertItem(const OrviSourceListItemPtr& item, const QString& section, int level1, int level2,
                            int level3);
    // Takes the item out of the tree wherever it is; the rows stay until the caller rebuilds them.
    virtual void RemoveItem(const OrviSourceListItemPtr& item);
    virtual void Clear();

    // --- the list box underneath: rows of one text cell, one selected row at most
    int ListCount() const { return static_cast<int>(m_rows.size()); }
    QString Cell(int row, int col) const;
    int RowIndent(int row) const;
    void AddRow(const QString& text);
    // A row index equal to ListCount adds the row at the end.
    void InsertRow(int row, const QString& text, int indent);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListIndex() const { return m_selectedRow; }
    void SetListIndex(int row);
    bool Selected(int row) const { return row >= 0 && row == m_selectedRow; }
    void SetSelected(int row, bool selected);
    int DefaultRowHeight() const { return m_rowHeight; }
    void SetDefaultRowHeight(int pixels);
    // Repaints one row (the list has one column); a row outside the list does nothing.
    void InvalidateCell(int row, int col);
    bool ScrollBarVertical() const { return m_scrollBarVertical; }
    void SetScrollBarVertical(bool shown);
    bool ScrollBarAutoHide() const { return m_scrollBarAutoHide; }
    void SetScrollBarAutoHide(bool autoHide);
    // Rows can be dragged (DragRow) and dropped on another row to reorder (DragReorderRows).
    bool EnableDrag = false;
    bool EnableDragReorder = false;
    // During CellClick and MouseDown: whether the press asks for a context menu.
    bool IsContextualClick() const { return m_contextual; }
    // During the paint events: the size of the cell being painted (the painter's device).
    QSize PaintCellSize() const { return m_paintSize; }
    // Width the rows are laid out on: the control's inside width.
    int ControlWidth() const;
    // One row as the list paints it: background, then section or item, each followed by the
    // owner's paint event. Rows past the last one get the background only.
    QImage CellImage(int row);

    // --- the list box's events as this list answers them. Qt's own events call these; each
    // raises the matching event member afterwards as described.
    virtual bool Event_CellBackgroundPaint(QPainter& g, int row, int column);
    virtual bool Event_CellTextPaint(QPainter& g, int row, int column, int x, int y);
    virtual void Event_MouseMove(int x, int y);
    // Answers True when the click is used up (the row is not selected), False to select the row.
    virtual bool Event_CellClick(int row, int column, int x, int y);
    // Runs once: prepares the empty tree, then raises Open.
    virtual void Event_Open();
    virtual void Event_MouseExit();
    virtual void Event_MouseEnter();
    virtual void Event_DoubleClick();
    virtual bool Event_DragRow(int row);
    // Answers True when the move is refused, False when the item was moved and the rows rebuilt.
    virtual bool Event_DragReorderRows(int targetRow, int parentRow);
    virtual void Event_GotFocus();
    virtual void Event_LostFocus();
    // Answers True when the press ends there (no selection change, no CellClick).
    virtual bool Event_MouseDown(int x, int y);

    // --- events for the owner
    std::function<void(QPainter& g, int row, int column)> CellBackgroundPaint;
    std::function<void()> LostFocus;
    std::function<void()> GotFocus;
    std::function<void(QPainter& g, int row, int column, int x, int y)> CellTextPaint;
    std::function<void(int x, int y)> MouseMove;
    std::function<void(const OrviSourceListItemPtr& item)> SelectedItem;
    std::function<void(const OrviSourceListItemPtr& item)> CollapsedItem;
    std::function<void(const OrviSourceListItemPtr& item)> ExpandedItem;
    std::function<void()> Open;
    std::function<void(const OrviSourceListItemPtr& item)> ClickedEjectButton;
    std::function<void(const OrviSourceListItemPtr& item)> ClickedButton;
    std::function<void(const OrviSourceListItemPtr& item)> DoubleClickedItem;
    std::function<void(const OrviSourceListItemPtr& item)> DraggingItem;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<void(const OrviSourceListItemPtr& item)> ContextualClickedItem;

protected:
    // Whether the control counts as active (its window is the active one).
    virtual bool ControlIsActive() const;
    // Every text of a row goes through here; y is the baseline.
    virtual void DrawText(QPainter& g, const QString& text, qreal x, qreal y);

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // --- tree and rows
    void ResetErrors();
    void setError(int code, const QString& message);
    void AddToSourceList(const OrviSourceListItemPtr& node, int depth = 0);
    int RowNumberOfItem(const OrviSourceListItemPtr& node);
    void ExpandRow(int row, int depth);
    void Initialise();
    OrviSourceListItemPtr firstSectionNamed(const QString& name) const;
    // The section named `name`; without one, error 4 with the message `before` + the quoted name +
    // `after`, and nullptr.
    OrviSourceListItemPtr sectionOrError(const QString& name, const QString& before, const QString& after);
    // The child of `parent` at `position`; without one, the error `code` with `message`, and nullptr.
    OrviSourceListItemPtr childOrError(const OrviSourceListItemPtr& parent, int position, int code,
                                       const QString& message);
    // Whether `name` can name a new section; error 3 (empty) or 1 (taken) when not.
    bool acceptsSectionName(const QString& name);
    // Makes `section` a top-level node of the tree (not yet among the root's children).
    void adoptSection(const OrviSourceListItemPtr& section);
    OrviSourceListItemPtr newSection(const QString& name, bool collapsible);
    // The node whose count equals `row` (target) or the count of `node`, in display order.
    int walk(const OrviSourceListItemPtr& node, int row, OrviSourceListItemPtr* found) const;
    void expandOrCollapseAtIndex(bool expand, bool includeChildren, const QString& section, int level1,
                                 int level2);
    QString EjectIcon() const;

    // --- drawing
    bool focused() const;
    int indent(int level) const;
    void DrawSection(const OrviSourceListItemPtr& item, QPainter& g, int row);
    void DrawItem(const OrviSourceListItemPtr& item, QPainter& g, int row);
    void HighlightRow(QPainter& g);
    static QVector<int> ExpandedDisclosedTriangle(int offset);
    static QVector<int> CollapsedDisclosedTriangle(int offset);
    static void fillTriangle(QPainter& g, const QVector<int>& points);
    void DrawEjectButton(QPainter& g, const OrviSourceListItemPtr& item, bool selected);
    void DrawBadge(const OrviSourceListItemPtr& item, QPainter& g, bool selected);
    void DrawCustomButton(QPainter& g, const OrviSourceListItemPtr& item);
    // Where an item's picture button sits across the row (from `low` to `high`, both outside), and
    // its distance from the row's right edge; drawing and clicks share it.
    struct ButtonZone {
        int low, high, gap;
        bool contains(int x) const { return low < x && x < high; }
    };
    ButtonZone buttonZone(const OrviSourceListItemPtr& item) const;

    // --- mouse
    OrviSourceListItemPtr ItemUnderMouse();
    bool IsEventImplemented(const QString& name) const;
    void releaseRow(int row);
    int rowAtY(int y) const;
    int rowTop(int row) const;
    void handlePress(QMouseEvent* e);
    void updateScrollRange();

    // The tree and the error state.
    OrviSourceListItemPtr Root;
    int mErrorCode = 0;
    QString mErrorMessage;
    int mStyle = 0;
    bool HasFocus = false;
    int MouseX = 0;
    int MouseY = 0;
    int LastRowInvalidated = 0;
    int mLastItemIndex = 0;
    OrviSourceListItemPtr LastItemClicked;
    OrviSourceListItemPtr ItemBeingDragged;

    // The list box underneath.
    struct Row {
        QString text;
        int indent = 0;
    };
    QVector<Row> m_rows;
    int m_selectedRow = -1;
    int m_rowHeight = -1;
    bool m_scrollBarVertical = true;
    bool m_scrollBarAutoHide = true;
    bool m_opened = false;
    bool m_contextual = false;
    QSize m_paintSize;
    // A press that may become a row drag.
    int m_pressRow = -1;
    QPoint m_pressPos;
    bool m_dragging = false;
};
