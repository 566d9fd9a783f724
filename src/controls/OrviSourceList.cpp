#include "controls/OrviSourceList.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace
{

// Section names are compared without regard to letter case.
bool sameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// A position that names an existing child.
bool isPathPosition(int position, const std::vector<OrviSourceListItemPtr>& children)
{
    return position >= 0 && position < static_cast<int>(children.size());
}

// A position that names a gap between children, the end included.
bool isInsertPosition(int position, const std::vector<OrviSourceListItemPtr>& children)
{
    return position >= 0 && position <= static_cast<int>(children.size());
}

} // namespace

OrviSourceList::OrviSourceList(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    m_rowHeight = fontMetrics().height() + 4;
}

OrviSourceList::~OrviSourceList() = default;

void OrviSourceList::SetStyle(int style)
{
    mStyle = style;
    viewport()->update();
}

// ---------------------------------------------------------------------------------------------
// Error state

void OrviSourceList::ResetErrors()
{
    mErrorCode = 0;
    mErrorMessage.clear();
}

void OrviSourceList::setError(int code, const QString& message)
{
    mErrorCode = code;
    mErrorMessage = message;
}

QString OrviSourceList::EjectIcon() const
{
    return QString(QChar(0x23CF));
}

// ---------------------------------------------------------------------------------------------
// Rows and the tree

int OrviSourceList::walk(const OrviSourceListItemPtr& node, int row, OrviSourceListItemPtr* found) const
{
    // Counts every shown node in display order; the first hit ends the walk. Nothing below the
    // third item level is visited.
    int counter = -1;
    auto hit = [&](const OrviSourceListItemPtr& n) {
        ++counter;
        if (node) return n == node;
        if (counter == row) {
            *found = n;
            return true;
        }
        return false;
    };
    auto opens = [](const OrviSourceListItemPtr& n) { return !n->Children.empty() && n->Expanded(); };

    for (const auto& s : Root->Children) {
        if (!s) continue;
        if (hit(s)) return counter;
        if (!opens(s)) continue;
        for (const auto& c1 : s->Children) {
            if (!c1) continue;
            if (hit(c1)) return counter;
            if (!opens(c1)) continue;
            for (const auto& c2 : c1->Children) {
                if (!c2) continue;
                if (hit(c2)) return counter;
                if (!opens(c2)) continue;
                for (const auto& c3 : c2->Children) {
                    if (c3 && hit(c3)) return counter;
                }
            }
        }
    }
    return -1;
}

int OrviSourceList::RowNumberOfItem(const OrviSourceListItemPtr& node)
{
    ResetErrors();
    if (!node) {
        setError(2, QStringLiteral("RowNumberOfItem: item = nil."));
        return -1;
    }
    if (SectionCount() == 0) return -1;
    return walk(node, -1, nullptr);
}

OrviSourceListItemPtr OrviSourceList::ItemAtRowNumber(int row)
{
    ResetErrors();
    if (row < 0 || row >= ListCount()) {
        setError(2, QStringLiteral("ItemAtRowNumber: invalid row number"));
        return nullptr;
    }
    if (SectionCount() == 0) return nullptr;
    OrviSourceListItemPtr found;
    walk(nullptr, row, &found);
    return found;
}

void OrviSourceList::Rebuild()
{
    if (!Root) return;
    DeleteAllRows();
    if (SectionCount() == 0) return;
    const auto sections = Root->Children;
    for (const auto& section : sections)
        AddToSourceList(section);
}

void OrviSourceList::AddToSourceList(const OrviSourceListItemPtr& node, int depth)
{
    if (!node) return;
    AddRow(node->Name);
    if (node->Expanded()) ExpandRow(RowNumberOfItem(node), depth);
}

void OrviSourceList::ExpandRow(int row, int depth)
{
    OrviSourceListItemPtr node = ItemAtRowNumber(row);
    if (!node) return;
    node->SetExpanded(true);
    if (node->Children.empty()) return;
    // The rows follow the lookup walk, which stops at the third item level.
    if (depth >= 3) return;
    const auto children = node->Children;
    for (const auto& child : children)
        AddToSourceList(child, depth + 1);
}

int OrviSourceList::SectionCount()
{
    ResetErrors();
    return Root ? static_cast<int>(Root->Children.size()) : 0;
}

bool OrviSourceList::SectionWithNameExists(const QString& name)
{
    if (SectionCount() == 0) return false;
    return firstSectionNamed(name) != nullptr;
}

OrviSourceListItemPtr OrviSourceList::firstSectionNamed(const QString& name) const
{
    if (!Root) return nullptr;
    for (const auto& section : Root->Children)
        if (section && sameName(section->Name, name)) return section;
    return nullptr;
}

OrviSourceListItemPtr OrviSourceList::sectionOrError(const QString& name, const QString& before,
                                                     const QString& after)
{
    if (!SectionWithNameExists(name)) {
        setError(4, before + quoted(name) + after);
        return nullptr;
    }
    return firstSectionNamed(name);
}

OrviSourceListItemPtr OrviSourceList::childOrError(const OrviSourceListItemPtr& parent, int position,
                                                   int code, const QString& message)
{
    if (isPathPosition(position, parent->Children) && parent->Children[position])
        return parent->Children[position];
    setError(code, message);
    return nullptr;
}

bool OrviSourceList::acceptsSectionName(const QString& name)
{
    if (name.isEmpty()) {
        setError(3, QStringLiteral("Section names cannot be nil."));
        return false;
    }
    if (SectionWithNameExists(name)) {
        setError(1, QStringLiteral("Section names must be unique within a source list."));
        return false;
    }
    return true;
}

void OrviSourceList::adoptSection(const OrviSourceListItemPtr& section)
{
    section->Level = 0;
    section->Parent = Root;
    section->Section = true;
}

OrviSourceListItemPtr OrviSourceList::newSection(const QString& name, bool collapsible)
{
    auto section = std::make_shared<OrviSourceListItem>();
    section->Name = name;
    section->Collapsible = collapsible;
    section->SetExpanded(true);
    adoptSection(section);
    return section;
}

OrviSourceListItemPtr OrviSourceList::GetSection(const QString& name)
{
    ResetErrors();
    return sectionOrError(name, QStringLiteral("There is no section named "), QStringLiteral("."));
}

void OrviSourceList::AppendSection(const QString& name, bool collapsible, bool allowChildReorder)
{
    ResetErrors();
    if (!Root || !acceptsSectionName(name)) return;
    const OrviSourceListItemPtr section = newSection(name, collapsible);
    section->AllowChildDragReordering = allowChildReorder;
    Root->Children.push_back(section);
    AddRow(name);
    mLastItemIndex = static_cast<int>(Root->Children.size()) - 1;
}

void OrviSourceList::ExpandSection(const QString& name)
{
    ResetErrors();
    const OrviSourceListItemPtr section =
        sectionOrError(name, QStringLiteral("Unable to expand section "),
                       QStringLiteral(" as there is no section with this name in the source list."));
    if (!section) return;
    section->SetExpanded(true);
    Rebuild();
    if (ExpandedItem) ExpandedItem(section);
}

void OrviSourceList::CollapseSection(const QString& name)
{
    ResetErrors();
    const OrviSourceListItemPtr section =
        sectionOrError(name, QStringLiteral("Unable to collapse section "),
                       QStringLiteral(" as there is no section with this name in the source list."));
    if (!section) return;
    if (!section->Collapsible) {
        setError(6, QStringLiteral("Section ") + quoted(name) + QStringLiteral(" is not collapsible."));
        return;
    }
    section->SetExpanded(false);
    Rebuild();
    if (CollapsedItem) CollapsedItem(section);
}

void OrviSourceList::ExpandItemAtRow(int row)
{
    OrviSourceListItemPtr node = ItemAtRowNumber(row);
    if (node) node->SetExpanded(true);
    Rebuild();
    if (ExpandedItem) ExpandedItem(node);
}

void OrviSourceList::CollapseItemAtRow(int row)
{
    OrviSourceListItemPtr node = ItemAtRowNumber(row);
    if (node) node->SetExpanded(false);
    Rebuild();
    if (CollapsedItem) CollapsedItem(node);
}

void OrviSourceList::Clear()
{
    if (!Root) return;
    Root->Children.clear();
    Rebuild();
}

void OrviSourceList::Initialise()
{
    Root = std::make_shared<OrviSourceListItem>();
    Root->Name = QStringLiteral("root");
    SetScrollBarVertical(false);
    SetScrollBarAutoHide(false);
    SetDefaultRowHeight(20);
    HasFocus = true;
}

// ---------------------------------------------------------------------------------------------
// Items by index path

void OrviSourceList::AppendItem(const OrviSourceListItemPtr& item, const QString& section, int level1,
                                int level2)
{
    ResetErrors();
    if (!Root) return;
    if (!item) {
        setError(5, QStringLiteral("Unable to append the passed item as item = nil."));
        return;
    }
    if (item->Name.isEmpty()) {
        setError(8, QStringLiteral("Invalid item name."));
        return;
    }
    if (item->Icon.isNull()) {
        setError(9, QStringLiteral("You must specify an icon for this item."));
        return;
    }
    OrviSourceListItemPtr parent =
        sectionOrError(section, QStringLiteral("Unable to append the passed item to the section named "),
                       QStringLiteral(" as this section does not exist in the source list."));
    if (!parent) return;
    if (level1 == -1 && level2 == -1) {
        item->Level = 1;
        item->Parent = parent;
        item->Collapsible = true;
    } else {
        parent = childOrError(parent, level1, 7, QStringLiteral("Invalid Level1Index parameter."));
        if (!parent) return;
        if (level2 == -1) {
            item->Level = 2;
            item->Collapsible = true;
        } else {
            parent = childOrError(parent, level2, 7, QStringLiteral("Invalid Level2Index parameter."));
            if (!parent) return;
            item->Level = 3;
            item->Collapsible = false;
        }
        item->Parent = parent;
        item->Section = false;
        item->Children.clear();
    }
    parent->Children.push_back(item);
    mLastItemIndex = static_cast<int>(parent->Children.size()) - 1;
    Rebuild();
}

void OrviSourceList::ExpandItemAtIndex(bool includeChildren, const QString& section, int level1, int level2)
{
    expandOrCollapseAtIndex(true, includeChildren, section, level1, level2);
}

void OrviSourceList::CollapseItemAtIndex(bool includeChildren, const QString& section, int level1, int level2)
{
    expandOrCollapseAtIndex(false, includeChildren, section, level1, level2);
}

void OrviSourceList::expandOrCollapseAtIndex(bool expand, bool includeChildren, const QString& section,
                                             int level1, int level2)
{
    ResetErrors();
    OrviSourceListItemPtr target = sectionOrError(section, QStringLiteral("There is no section named "),
                                                  QStringLiteral(" in the source list."));
    if (!target) return;
    if (!isPathPosition(level1, target->Children)) {
        setError(10, QStringLiteral("Invalid Level1Index."));
        return;
    }
    target = target->Children[level1];
    if (level2 != -1) {
        if (!target || !isPathPosition(level2, target->Children)) {
            setError(10, QStringLiteral("Invalid Level1Index."));
            return;
        }
        target = target->Children[level2];
    }
    if (!target) return;
    target->SetExpanded(expand);
    if (includeChildren) {
        if (expand)
            target->ExpandChildren();
        else
            target->CollapseChildren();
    }
    Rebuild();
}

void OrviSourceList::RemoveSection(const QString& name)
{
    ResetErrors();
    const OrviSourceListItemPtr section =
        sectionOrError(name, QStringLiteral("Cannot remove section named "),
                       QStringLiteral(" as it does not exist in the source list."));
    if (!section) return;
    auto& sections = Root->Children;
    sections.erase(std::find(sections.begin(), sections.end(), section));
    Rebuild();
}

void OrviSourceList::RemoveItem(const QString& section, int level1, int level2, int level3)
{
    ResetErrors();
    OrviSourceListItemPtr parent =
        sectionOrError(section, QStringLiteral("Unable to remove item as the section named "),
                       QStringLiteral(" does not exist in the source list."));
    if (!parent) return;
    int position = level1;
    if (level2 == -1) {
        if (!isPathPosition(level1, parent->Children)) {
            setError(11, QStringLiteral("There is no item at the specified Level1Index."));
            return;
        }
    } else {
        parent = childOrError(parent, level1, 7, QStringLiteral("Invalid Level1Index."));
        if (!parent) return;
        if (!isPathPosition(level2, parent->Children)) {
            setError(11, QStringLiteral("There is no item at the specified Level2Index."));
            return;
        }
        position = level2;
        if (level3 != -1) {
            parent = parent->Children[level2];
            if (!parent || !isPathPosition(level3, parent->Children)) {
                setError(11, QStringLiteral("There is no item at the specified Level3Index."));
                return;
            }
            position = level3;
        }
    }
    parent->Children.erase(parent->Children.begin() + position);
    Rebuild();
}

void OrviSourceList::InsertEmptySection(const QString& name, int index, bool collapsible)
{
    ResetErrors();
    if (!Root || !acceptsSectionName(name)) return;
    if (!isInsertPosition(index, Root->Children)) {
        setError(10, QStringLiteral("Cannot insert section as specified index is invalid."));
        return;
    }
    const OrviSourceListItemPtr section = newSection(name, collapsible);
    Root->Children.insert(Root->Children.begin() + index, section);
    // Only the new row: the rows already shown stay as they are.
    InsertRow(RowNumberOfItem(section), name, 0);
    mLastItemIndex = index;
}

void OrviSourceList::InsertSection(const OrviSourceListItemPtr& section, int index)
{
    ResetErrors();
    if (!Root) return;
    if (!section) {
        setError(5, QStringLiteral("Unable to insert the passed section as section = nil."));
        return;
    }
    if (!acceptsSectionName(section->Name)) return;
    if (!isInsertPosition(index, Root->Children)) {
        setError(10, QStringLiteral("Cannot insert section as specified index is invalid."));
        return;
    }
    adoptSection(section);
    Root->Children.insert(Root->Children.begin() + index, section);
    mLastItemIndex = index;
    Rebuild();
}

void OrviSourceList::InsertItem(const OrviSourceListItemPtr& item, const QString& section, int level1,
                                int level2, int level3)
{
    ResetErrors();
    OrviSourceListItemPtr parent =
        sectionOrError(section, QStringLiteral("Unable to insert item as the section named "),
                       QStringLiteral(" does not exist in the source list."));
    if (!parent) return;
    if (!item) {
        setError(5, QStringLiteral("Unable to insert the passed item as item = nil."));
        return;
    }
    if (item->Name.isEmpty()) {
        setError(8, QStringLiteral("Unable to insert item as it's name is invalid"));
        return;
    }
    int position = level1;
    int level = 1;
    if (level2 == -1) {
        if (!isInsertPosition(level1, parent->Children)) {
            setError(10, QStringLiteral("Unable to insert item as Level1Index is invalid."));
            return;
        }
    } else {
        parent = childOrError(parent, level1, 7, QStringLiteral("Invalid Level1Index."));
        if (!parent) return;
        if (level3 == -1) {
            if (!isInsertPosition(level2, parent->Children)) {
                setError(10, QStringLiteral("Unable to insert item as Level2Index is invalid."));
                return;
            }
            position = level2;
            level = 2;
        } else {
            parent = childOrError(parent, level2, 11,
                                  QStringLiteral("There is no item at the specified Level2Index."));
            if (!parent) return;
            if (!isInsertPosition(level3, parent->Children)) {
                setError(10, QStringLiteral("Unable to insert item as Level3Index is invalid."));
                return;
            }
            position = level3;
            level = 3;
        }
    }
    item->Level = level;
    item->Parent = parent;
    parent->Children.insert(parent->Children.begin() + position, item);
    Rebuild();
}

void OrviSourceList::RemoveItem(const OrviSourceListItemPtr& item)
{
    ResetErrors();
    if (!Root) return;
    if (!item) {
        setError(5, QStringLiteral("Unable to remove item from source list as item = nil."));
        return;
    }
    if (item == Root) {
        setError(12, QStringLiteral("You cannot remove the root item."));
        return;
    }
    switch (Root->RemoveChild(item)) {
    case 0:
        break;
    case 5:
        setError(5, QStringLiteral("Unable to remove item as item = nil."));
        break;
    case 13:
        setError(13, QStringLiteral("Unable to remove item as the source list is empty."));
        break;
    default:
        setError(14, QStringLiteral("Unable to remove item as it is not present in the source list."));
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The list box underneath

QString OrviSourceList::Cell(int row, int col) const
{
    if (row < 0 || row >= ListCount() || col != 0) return QString();
    return m_rows[row].text;
}

int OrviSourceList::RowIndent(int row) const
{
    return row >= 0 && row < ListCount() ? m_rows[row].indent : 0;
}

void OrviSourceList::AddRow(const QString& text)
{
    InsertRow(ListCount(), text, 0);
}

void OrviSourceList::InsertRow(int row, const QString& text, int indent)
{
    row = std::clamp(row, 0, ListCount());
    m_rows.insert(row, Row{text, indent});
    if (m_selectedRow >= row) ++m_selectedRow;
    updateScrollRange();
    viewport()->update();
}

void OrviSourceList::RemoveRow(int row)
{
    if (row < 0 || row >= ListCount()) return;
    m_rows.remove(row);
    if (m_selectedRow == row)
        m_selectedRow = -1;
    else if (m_selectedRow > row)
        --m_selectedRow;
    updateScrollRange();
    viewport()->update();
}

void OrviSourceList::DeleteAllRows()
{
    m_rows.clear();
    m_selectedRow = -1;
    updateScrollRange();
    viewport()->update();
}

void OrviSourceList::SetListIndex(int row)
{
    const int previous = m_selectedRow;
    m_selectedRow = (row >= 0 && row < ListCount()) ? row : -1;
    InvalidateCell(previous, 0);
    InvalidateCell(m_selectedRow, 0);
}

void OrviSourceList::SetSelected(int row, bool selected)
{
    if (row < 0 || row >= ListCount()) return;
    if (selected)
        SetListIndex(row);
    else if (m_selectedRow == row)
        SetListIndex(-1);
}

void OrviSourceList::SetDefaultRowHeight(int pixels)
{
    m_rowHeight = std::max(1, pixels);
    updateScrollRange();
    viewport()->update();
}

void OrviSourceList::InvalidateCell(int row, int)
{
    if (row < 0 || row >= ListCount()) return;
    viewport()->update(QRect(0, rowTop(row), viewport()->width(), m_rowHeight));
}

void OrviSourceList::SetScrollBarVertical(bool shown)
{
    m_scrollBarVertical = shown;
    updateScrollRange();
}

void OrviSourceList::SetScrollBarAutoHide(bool autoHide)
{
    m_scrollBarAutoHide = autoHide;
    updateScrollRange();
}

void OrviSourceList::updateScrollRange()
{
    if (!m_scrollBarVertical)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    else
        setVerticalScrollBarPolicy(m_scrollBarAutoHide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn);
    // Without its scroll bar the list does not scroll: the rows start at the top.
    const int content = ListCount() * m_rowHeight;
    const int page = viewport()->height();
    verticalScrollBar()->setRange(0, m_scrollBarVertical ? std::max(0, content - page) : 0);
    verticalScrollBar()->setPageStep(std::max(1, page));
    verticalScrollBar()->setSingleStep(m_rowHeight);
}

int OrviSourceList::ControlWidth() const
{
    int width = contentsRect().width();
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (policy == Qt::ScrollBarAlwaysOn ||
        (policy == Qt::ScrollBarAsNeeded && verticalScrollBar()->maximum() > 0))
        width -= verticalScrollBar()->sizeHint().width();
    return std::max(0, width);
}

int OrviSourceList::rowTop(int row) const
{
    return row * m_rowHeight - verticalScrollBar()->value();
}

int OrviSourceList::rowAtY(int y) const
{
    const int content = y + verticalScrollBar()->value();
    // Floor division, so a point above the first row is row -1.
    return content >= 0 ? content / m_rowHeight : -1 - (-content - 1) / m_rowHeight;
}
