#pragma once

#include <QAbstractItemDelegate>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVariant>

#include <functional>

class QLineEdit;
class QPainter;
class ListBoxModel;
class ListBoxDelegate;

// The program's list box: rows of text cells under optional headings, with the settings and
// events of a classic desktop list box, over a QTableView and a compact model of its own.
//
// Rows and columns count from 0; -1 means "none". Cells beyond ColumnCount() are hidden cells:
// each row keeps them, they are never shown and never counted. Events are plain function
// members; an unset event is not handled, and a Boolean answer of true means "handled".
class ListBox : public QTableView
{
    Q_OBJECT
public:
    enum CellTypes { TypeDefault = 0, TypeNormal = 1, TypeCheckbox = 2, TypeEditable = 3 };
    enum Alignments { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3, AlignDecimal = 4 };
    enum SelectionTypes { SelectionSingle = 0, SelectionMultiple = 1 };
    // How a column's width answers its cells' texts (see SetColumnFit).
    enum ColumnFits { FitDesigned = 0, FitWhole = 1, FitGrows = 2 };

    // The one-character texts of the keys that CellKeyDown passes (see KeyText).
    static constexpr QChar KeyHome{1}, KeyEnd{4}, KeyBackspace{8}, KeyTab{9}, KeyPageUp{11}, KeyPageDown{12},
        KeyReturn{13}, KeyEscape{27}, KeyLeft{28}, KeyRight{29}, KeyUp{30}, KeyDown{31}, KeyDelete{127};

    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    // --- columns and headings
    int ColumnCount() const;
    void SetColumnCount(int columns);
    void SetHeadings(const QString& tabSeparated);
    QString Heading(int col) const;
    void SetHeading(int col, const QString& text);
    void SetHasHeading(bool shown); // no heading row until asked for
    bool HasHeading() const;
    // "10%,30%,*,0": percent of the list's width, "*" (or "2*") shares what is left, a plain
    // number is pixels, 0 leaves the column counted but unseen. Columns not named share as "*".
    void SetColumnWidths(const QString& widthText);
    QString ColumnWidths() const;
    // The width a column has on screen. A shown column is never narrower than its heading, nor
    // than the text given to SetColumnLeastText; what it needs more is taken from the widest
    // columns that can spare it, so the columns still fill the list.
    int ColumnWidthActual(int col) const;
    // A text that the column must show whole, such as its widest date.
    void SetColumnLeastText(int col, const QString& text);
    // FitWhole: the column is never narrower than its widest cell text (codes), taking the room
    // as a heading does. FitGrows: while its widest text does not show whole, the column takes
    // the room the other columns do not need for their own headings and texts (descriptions).
    // FitDesigned, the default: the width text alone decides.
    void SetColumnFit(int col, int fit);
    int ColumnFit(int col) const;
    // The width that shows the column's heading and every one of its cell texts whole.
    int ColumnWidthNeeded(int col) const;
    int ColumnType(int col) const;
    void SetColumnType(int col, int type);
    int ColumnAlignment(int col) const;
    void SetColumnAlignment(int col, int alignment);
    // A left-aligned text too long for its cell runs on over the empty cells to its right (a
    // day's title over the empty price and quantity cells of its row). Off until asked for.
    void SetTextRunsOn(bool on);
    bool TextRunsOn() const { return m_textRunsOn; }
    // Whether a cell, or a heading, shows only part of its text; it then shows the whole text as
    // its tooltip.
    bool CellTextCut(int row, int col) const;
    bool HeadingCut(int col) const;

    // --- rows and cells
    int ListCount() const;
    void AddRow(const QStringList& cells);
    void InsertRow(int row, const QStringList& cells);
    void RemoveRow(int row);
    void DeleteAllRows();
    int LastIndex() const;
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);
    int CellType(int row, int col) const; // the cell's own setting; TypeDefault follows the column
    void SetCellType(int row, int col, int type);
    int EffectiveCellType(int row, int col) const; // what the cell shows: never TypeDefault
    bool CellCheck(int row, int col) const;
    void SetCellCheck(int row, int col, bool checked);
    bool CellBold(int row, int col) const;
    void SetCellBold(int row, int col, bool bold);
    bool CellItalic(int row, int col) const;
    void SetCellItalic(int row, int col, bool italic);
    bool CellUnderline(int row, int col) const;
    void SetCellUnderline(int row, int col, bool underline);
    QVariant CellTag(int row, int col) const;
    void SetCellTag(int row, int col, const QVariant& tag);
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant& tag);
    int RowIndent(int row) const;
    void SetRowIndent(int row, int indent);
    void InsertRow(int row, const QString& text, int indent);

    // --- selection
    int ListIndex() const;
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    int SelectedCount() const;
    int SelectionType() const;
    void SetSelectionType(int type);

    // --- look and editing
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int pixels); // -1: from the font
    // Opens the text editor on a cell, committing any editor that is open first.
    void EditCell(int row, int col);
    // The open cell editor, or nullptr.
    QLineEdit* ActiveCell() const;
    int EditRow() const;
    int EditColumn() const;
    // Writes the open editor's text to its cell and closes it (CellLostFocus follows).
    void CommitEdit();
    // Closes the open editor without keeping what was typed: its cell gets back the text it had
    // when the editor opened (CellLostFocus follows), as Escape does.
    void CancelEdit();
    // Gives the open editor an input mask in the list box notation ("##/##/####").
    void SetActiveCellMask(const QString& mask);
    static QString QtInputMask(const QString& mask);
    void InvalidateCell(int row, int col); // -1, -1: every cell
    // During CellBackgroundPaint and CellTextPaint: the size of the cell being painted. The
    // painter's origin is the cell's top left corner and it is clipped to the cell.
    QSize PaintCellSize() const { return m_paintSize; }
    // During CellClick, MouseDown and DoubleClick: whether the click asks for a context menu.
    bool IsContextualClick() const { return m_contextual; }
    // Every cell of the edited row (hidden cells included) as it was when the open editor opened;
    // empty when no editor is open.
    QStringList EditRowOriginal() const;
    // During CellKeyDown: whether Shift is held.
    bool ShiftKeyDown() const;
    // The one-character text of a key as CellKeyDown passes it; empty for keys it skips.
    static QString KeyText(int qtKey, const QString& typed);

    // Rows added in a burst reach the Qt model (model()->rowCount(), indexes) in one insertion at
    // the next event-loop pass, or at once through FlushRows(). The list box's own operations
    // always see every row.
    void FlushRows();
    // The rectangle of a cell in viewport coordinates (empty for no such cell).
    QRect CellRect(int row, int col);

    // --- events
    // Once, when the list is first shown.
    std::function<void()> Open;
    // The selection changed (by the user, SetListIndex or SetSelected; never by a refill).
    std::function<void()> Change;
    // A press in a cell, x and y inside the cell; true: the list does nothing more with it (no
    // selection, no check box, no editor).
    std::function<bool(int row, int col, int x, int y)> CellClick;
    // The user ticked or cleared a check box cell.
    std::function<void(int row, int col)> CellAction;
    // A key typed in the open editor, as KeyText gives it; true: the editor does not get it.
    std::function<bool(int row, int col, const QString& key)> CellKeyDown;
    // The user typed in the editor; Cell() already holds the typed text.
    std::function<void(int row, int col)> CellTextChange;
    // An editor closed, once per editor, with its text in the cell (Escape puts the old text back).
    std::function<void(int row, int col)> CellLostFocus;
    std::function<void()> DoubleClick;
    // A heading was clicked; true keeps the order, otherwise the rows sort by that column.
    std::function<bool(int col)> HeaderPressed;
    // Painting of a cell; true: the list paints no background (or no text) of its own.
    std::function<bool(QPainter& g, int row, int col)> CellBackgroundPaint;
    std::function<bool(QPainter& g, int row, int col, int x, int y)>
        CellTextPaint; // x, y: text start, baseline
    // The tooltip of a cell; when unset or empty, a cut cell shows its whole text.
    std::function<QString(int row, int col)> CellToolTip;
    // x and y in the list's own coordinates; true: the press ends there.
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseMove;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    ListBoxModel* listModel() const { return m_model; }

protected:
    // The list box's own handling of its events. A subclass that answers one of them itself
    // overrides it; the defaults raise the matching event member.
    virtual void openEvent();
    virtual bool cellClickEvent(int row, int col, int x, int y);
    virtual bool cellKeyDownEvent(int row, int col, const QString& key);

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget* editor) override;

private:
    friend class ListBoxDelegate;
    // Room a cell leaves between its edges and its text.
    static constexpr int CellTextInset = 3;
    void editorCreated(QLineEdit* editor, const QModelIndex& index);
    void editorTextEdited(QLineEdit* editor);
    bool editorKey(QLineEdit* editor, QKeyEvent* e); // true: the key is used up
    void applyWidths();
    QList<int> widthsFor(int total) const;
    int leastWidth(int col) const;
    // The width the widest cell text of the column needs (0 for none); kept until a cell changes.
    int textWidth(int col) const;
    bool fitsByText() const;
    void textsChanged();
    QStyleOptionHeader headingOption(int col, int width) const;
    int availableWidth() const;
    void scheduleFlush();
    void raiseChange();
    bool handlePress(QMouseEvent* e);
    QRect checkBoxRect(const QRect& cell, bool hasText) const;
    // Where a cell's text is drawn: the font, its start from the cell's left edge and the width
    // it may take (its run over empty cells included).
    QFont cellFont(int row, int col) const;
    int cellTextLeft(int row, int col) const;
    int cellTextRoom(int row, int col) const;
    // For an empty cell, the cell to its left whose text runs on into it; -1 when none does.
    int runOnSource(int row, int col) const;
    bool emptyCell(int row, int col) const;

    ListBoxModel* m_model = nullptr;
    ListBoxDelegate* m_delegate = nullptr;
    QString m_widthText;
    QStringList m_leastTexts;
    QList<int> m_fits;
    mutable QList<int> m_textWidths;
    mutable bool m_textWidthsStale = true;
    bool m_widthsQueued = false;
    QList<int> m_widths;
    int m_lastIndex = -1;
    int m_rowHeight = -1;
    int m_selectionType = SelectionSingle;
    bool m_opened = false;
    bool m_textRunsOn = false;
    bool m_flushQueued = false;
    int m_quietSelection = 0;
    bool m_contextual = false;
    bool m_pressHandled = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QSize m_paintSize;
    Qt::KeyboardModifiers m_keyModifiers;
    bool m_inKey = false;
    QPointer<QLineEdit> m_editor;
    QPersistentModelIndex m_editIndex;
    QString m_editOriginal;
    QStringList m_editRowOriginal;
};
