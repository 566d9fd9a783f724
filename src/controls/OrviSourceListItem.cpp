#include "controls/OrviSourceListItem.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>

void OrviSourceListItem::SetExpanded(bool expanded)
{
    mExpanded = Collapsible ? expanded : true;
}

qint64 OrviSourceListItem::NumberOfChildren() const
{
    qint64 count = 0;
    for (const auto& child : Children)
        if (child) count += 1 + child->NumberOfChildren();
    return count;
}

QColor OrviSourceListItem::BadgeColor() const
{
    return QColor::fromRgb(mBadgeColor == 0 ? DefaultBadgeColor : mBadgeColor);
}

void OrviSourceListItem::SetBadgeColor(const QColor& color)
{
    mBadgeColor = color.rgb() & 0xFFFFFF;
}

int OrviSourceListItem::BadgeWidth() const
{
    const qint64 total = TotalBadgeCount();
    if (total == 0) return 0;
    if (Expanded() && BadgeCount == 0) return 0;
    const qint64 shown = (Expanded() && BadgeCount > 0) ? BadgeCount : total;

    // Measured like any fresh drawing context would: a tiny picture in the default font.
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter g(&picture);
    const qreal width = QFontMetricsF(g.font(), &picture).horizontalAdvance(QString::number(shown));
    return static_cast<int>(std::trunc(width + 15.0));
}

void OrviSourceListItem::SetEjectButton(bool)
{
    mEjectButton = false;
}

qint64 OrviSourceListItem::TotalBadgeCount() const
{
    qint64 total = BadgeCount;
    for (const auto& child : Children)
        if (child) total += child->TotalBadgeCount();
    return total;
}

void OrviSourceListItem::ExpandChildren()
{
    for (const auto& child : Children) {
        if (!child) continue;
        child->SetExpanded(true);
        child->ExpandChildren();
    }
}

void OrviSourceListItem::CollapseChildren()
{
    for (const auto& child : Children) {
        if (!child) continue;
        child->SetExpanded(false);
        child->CollapseChildren();
    }
}

int OrviSourceListItem::RemoveChild(const OrviSourceListItemPtr& node)
{
    if (!node) return 5;
    if (Children.empty()) return 13;
    for (auto it = Children.begin(); it != Children.end(); ++it) {
        if (*it == node) {
            Children.erase(it);
            return 0;
        }
        if (*it && (*it)->RemoveChild(node) == 0) return 0;
    }
    return 14;
}

OrviSourceListItemPtr OrviSourceListItem::MySection() const
{
    if (Section) return nullptr;
    OrviSourceListItemPtr parent = Parent.lock();
    if (!parent) return nullptr;
    switch (Level) {
    case 1:
        return parent;
    case 2:
        return parent->Parent.lock();
    case 3: {
        OrviSourceListItemPtr grandParent = parent->Parent.lock();
        return grandParent ? grandParent->Parent.lock() : nullptr;
    }
    default:
        return nullptr;
    }
}

int OrviSourceListItem::IndexInParent() const
{
    OrviSourceListItemPtr parent = Parent.lock();
    if (!parent) return -1;
    for (size_t i = 0; i < parent->Children.size(); ++i)
        if (parent->Children[i].get() == this) return static_cast<int>(i);
    return -1;
}
