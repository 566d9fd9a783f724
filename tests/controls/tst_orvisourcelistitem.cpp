#include "TestMain.h"

#include "controls/OrviSourceListItem.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace
{

OrviSourceListItemPtr node(const QString& name, qint64 badge = 0)
{
    auto n = std::make_shared<OrviSourceListItem>();
    n->Name = name;
    n->BadgeCount = badge;
    return n;
}

// Hangs `child` under `parent` the way the list does.
OrviSourceListItemPtr adopt(const OrviSourceListItemPtr& parent, const OrviSourceListItemPtr& child,
                            int level)
{
    child->Parent = parent;
    child->Level = level;
    parent->Children.push_back(child);
    return child;
}

// The width a badge text takes in a fresh offscreen picture's default font, plus its padding.
int expectedBadgeWidth(const QString& text)
{
    QImage picture(1, 1, QImage::Format_RGB32);
    QPainter g(&picture);
    return static_cast<int>(std::trunc(QFontMetricsF(g.font(), &picture).horizontalAdvance(text) + 15.0));
}

// root > section > a (level 1) > b (level 2) > c (level 3), plus a second level-1 item d.
struct Tree {
    OrviSourceListItemPtr root = node("root");
    OrviSourceListItemPtr section = adopt(root, node("Section"), 0);
    OrviSourceListItemPtr a = adopt(section, node("a"), 1);
    OrviSourceListItemPtr b = adopt(a, node("b"), 2);
    OrviSourceListItemPtr c = adopt(b, node("c"), 3);
    OrviSourceListItemPtr d = adopt(section, node("d"), 1);
    Tree()
    {
        section->Section = true;
        for (const auto& n : {section, a, b, c, d})
            n->Collapsible = true;
    }
};

} // namespace

class TstOrviSourceListItem : public QObject
{
    Q_OBJECT
private slots:
    void newNodeDefaults()
    {
        OrviSourceListItem n;
        QCOMPARE(n.Expanded(), false);
        QCOMPARE(n.NumberOfChildren(), 0);
        QCOMPARE(n.TotalBadgeCount(), 0);
        QCOMPARE(n.BadgeWidth(), 0);
        QCOMPARE(n.BadgeColor(), QColor(153, 170, 197));
        QCOMPARE(n.EjectButton(), false);
        QCOMPARE(n.IndexInParent(), -1);
        QVERIFY(!n.MySection());
        QVERIFY(n.ShowBadge);
        QVERIFY(n.ButtonActive);
        QVERIFY(n.AllowChildDragReordering);
    }

    void expandedFollowsCollapsible()
    {
        OrviSourceListItem fixed;
        fixed.SetExpanded(false);
        QCOMPARE(fixed.Expanded(), true); // not collapsible: always open once assigned

        OrviSourceListItem folding;
        folding.Collapsible = true;
        folding.SetExpanded(true);
        QCOMPARE(folding.Expanded(), true);
        folding.SetExpanded(false);
        QCOMPARE(folding.Expanded(), false);
    }

    void badgeColourAndEjectSetters()
    {
        OrviSourceListItem n;
        n.SetBadgeColor(QColor(0x12, 0x34, 0x56));
        QCOMPARE(n.BadgeColor(), QColor(0x12, 0x34, 0x56));
        n.SetBadgeColor(Qt::black);
        QCOMPARE(n.BadgeColor(), QColor(0x99, 0xAA, 0xC5));
        n.SetEjectButton(true);
        QCOMPARE(n.EjectButton(), false);
    }

    void badgeTotalsAndWidths()
    {
        // A parent without a count of its own over two children with 3 and 4.
        auto parent = node("parent");
        parent->Collapsible = true;
        adopt(parent, node("x", 3), 1);
        auto y = adopt(parent, node("y", 4), 1);
        adopt(y, node("z", 5), 2);
        QCOMPARE(parent->TotalBadgeCount(), 12);
        QCOMPARE(y->TotalBadgeCount(), 9);

        parent->SetExpanded(false);
        QCOMPARE(parent->BadgeWidth(), expectedBadgeWidth("12"));
        parent->SetExpanded(true); // its children show their own counts
        QCOMPARE(parent->BadgeWidth(), 0);

        // A leaf shows its own count either way.
        auto leaf = node("leaf", 12);
        leaf->Collapsible = true;
        QCOMPARE(leaf->BadgeWidth(), expectedBadgeWidth("12"));
        leaf->SetExpanded(true);
        QCOMPARE(leaf->BadgeWidth(), expectedBadgeWidth("12"));

        // Expanded with a negative own count: sized by the total.
        auto odd = node("odd", -2);
        odd->Collapsible = true;
        odd->SetExpanded(true);
        adopt(odd, node("w", 9), 1);
        QCOMPARE(odd->BadgeWidth(), expectedBadgeWidth("7"));
    }

    void countsDescendantsAtEveryDepth()
    {
        auto section = node("S");
        auto first = adopt(section, node("one"), 1);
        adopt(section, node("two"), 1);
        auto grand = adopt(first, node("a"), 2);
        adopt(first, node("b"), 2);
        adopt(first, node("c"), 2);
        QCOMPARE(section->NumberOfChildren(), 5);
        adopt(grand, node("deep"), 3);
        QCOMPARE(section->NumberOfChildren(), 6);
        QCOMPARE(first->NumberOfChildren(), 4);
    }

    void expandAndCollapseEveryDescendant()
    {
        Tree t;
        auto fixed = adopt(t.c, node("fixed"), 4); // not collapsible
        t.section->ExpandChildren();
        for (const auto& n : {t.a, t.b, t.c, t.d, fixed})
            QVERIFY2(n->Expanded(), qPrintable(n->Name));
        QCOMPARE(t.section->Expanded(), false); // the node itself stays as it was

        t.section->SetExpanded(true);
        t.section->CollapseChildren();
        for (const auto& n : {t.a, t.b, t.c, t.d})
            QVERIFY2(!n->Expanded(), qPrintable(n->Name));
        QCOMPARE(fixed->Expanded(), true);
        QCOMPARE(t.section->Expanded(), true);
    }

    void removeChildCodes()
    {
        Tree t;
        // A level-2 node, found from the root.
        QCOMPARE(t.root->RemoveChild(t.b), 0);
        QCOMPARE(t.a->Children.size(), size_t(0));
        QCOMPARE(t.b->Children.size(), size_t(1)); // it keeps its own subtree and parent link
        QCOMPARE(t.b->Parent.lock(), t.a);
        QCOMPARE(t.root->NumberOfChildren(), 3);

        QCOMPARE(t.root->RemoveChild(t.b), 14); // no longer in the tree
        QCOMPARE(t.root->RemoveChild(node("stranger")), 14);
        QCOMPARE(t.root->RemoveChild(nullptr), 5);
        QCOMPARE(t.d->RemoveChild(t.a), 13); // no children at all
        QCOMPARE(t.root->NumberOfChildren(), 3);
    }

    void sectionAndPositionByLinks()
    {
        Tree t;
        QCOMPARE(t.a->MySection(), t.section);
        QCOMPARE(t.b->MySection(), t.section);
        QCOMPARE(t.c->MySection(), t.section);
        QVERIFY(!t.section->MySection());
        QVERIFY(!t.root->MySection());
        QCOMPARE(t.d->IndexInParent(), 1);
        QCOMPARE(t.c->IndexInParent(), 0);
        QCOMPARE(t.root->IndexInParent(), -1);

        // Only the level and the links count: a level beyond 3, or a broken link, gives none.
        auto deep = adopt(t.c, node("deep"), 4);
        QVERIFY(!deep->MySection());
        auto orphan = node("orphan");
        orphan->Level = 3;
        orphan->Parent = t.section; // the section's parent is the root, whose parent is none
        QVERIFY(!orphan->MySection());
        QCOMPARE(orphan->IndexInParent(), -1); // not among the section's children
    }

    void parentLinkDoesNotKeepTheTreeAlive()
    {
        std::weak_ptr<OrviSourceListItem> watchRoot;
        OrviSourceListItemPtr kept;
        {
            Tree t;
            watchRoot = t.root;
            kept = t.c;
        }
        // The tree went away with its owner; the node someone still holds is intact.
        QVERIFY(watchRoot.expired());
        QCOMPARE(kept->Name, QString("c"));
        QVERIFY(!kept->MySection());
        QCOMPARE(kept->IndexInParent(), -1);
    }
};

PANDIX_TEST_MAIN(TstOrviSourceListItem)
#include "tst_orvisourcelistitem.moc"
