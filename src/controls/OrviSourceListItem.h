#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class OrviSourceListItem;
using OrviSourceListItemPtr = std::shared_ptr<OrviSourceListItem>;

// One node of the navigation list's tree: the list's hidden root, a section, or an item one to three
// levels below a section. A new node has every property at its default and is configured by
// assigning them; the list sets the placement fields (Section, Level, Parent, Collapsible) when it
// places the node.
//
// Nodes are shared: a node owns its children through Children, and Parent only refers back, so a
// node lives as long as anything (the tree, an event handler, the owner) still holds it.
class OrviSourceListItem
{
public:
    virtual ~OrviSourceListItem() = default;

    // The default colour of a badge, used while no colour of its own is set.
    static constexpr QRgb DefaultBadgeColor = 0x99AAC5;

    bool Section = false;
    std::vector<OrviSourceListItemPtr> Children;
    int Level = 0; // 0 for the root and a section; 1 to 3 for an item, by depth below its section
    QString Name;
    QPixmap Icon; // null: no icon
    qint64 BadgeCount = 0;
    std::weak_ptr<OrviSourceListItem> Parent;
    bool Collapsible = false;
    QVariant Tag;
    bool ShowBadge = true;
    bool Button = false;
    QPixmap ButtonImage;
    QPixmap ButtonHoverImage;
    bool ButtonActive = true;
    bool AllowChildDragReordering = true;

    // Whether the children are shown. A node that is not collapsible stores True whatever is
    // assigned, so it reads False only until the first assignment.
    bool Expanded() const { return mExpanded; }
    void SetExpanded(bool expanded);

    // Number of descendants at every depth, not only the direct children.
    qint64 NumberOfChildren() const;

    // The badge's colour; black (0) means "not set" and reads as DefaultBadgeColor.
    QColor BadgeColor() const;
    void SetBadgeColor(const QColor& color);

    // Width in pixels of the badge, 0 when none is shown: an expanded node shows its own count
    // (its children show theirs on their own rows), a collapsed node the total of its subtree.
    // Measured afresh on every read in the default font of a fresh offscreen picture.
    int BadgeWidth() const;

    // No node shows an eject button: the setter keeps False whatever is assigned. The drawing
    // and click handling still serve a node that reads True.
    bool EjectButton() const { return mEjectButton; }
    void SetEjectButton(bool on);

    // The badge count of the whole subtree, each node counted once.
    virtual qint64 TotalBadgeCount() const;
    // Expands, or collapses, every descendant; the node's own state stays.
    virtual void ExpandChildren();
    virtual void CollapseChildren();
    // Removes `node` from this node's subtree (depth first, first match, by identity). Answers a
    // code of the source list's error table: 0 removed, 5 no node given, 13 this node has no
    // children, 14 the node is not in the subtree. The removed node keeps its own fields.
    virtual int RemoveChild(const OrviSourceListItemPtr& node);
    // The section an item belongs to, by its level and parent links; none for a section.
    virtual OrviSourceListItemPtr MySection() const;
    // Position among the parent's children, -1 without a parent or when not found there.
    virtual int IndexInParent() const;

private:
    QRgb mBadgeColor = 0;
    bool mExpanded = false;
    bool mEjectButton = false;
};
