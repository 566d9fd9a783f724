#pragma once

#include "controls/OrviSourceList.h"

#include <QPixmap>
#include <QStringList>

// What the navigation-list tests share: square pictures, items with an icon and the rows' texts.

inline QPixmap picture(int size, QColor colour = Qt::darkGreen)
{
    QPixmap p(size, size);
    p.fill(colour);
    return p;
}

// An item with a 16 x 16 icon, as the list asks of every item it appends.
inline OrviSourceListItemPtr item(const QString& name, qint64 badge = 0)
{
    auto n = std::make_shared<OrviSourceListItem>();
    n->Name = name;
    n->Icon = picture(16);
    n->BadgeCount = badge;
    return n;
}

inline QString named(const OrviSourceListItemPtr& n)
{
    return n ? n->Name : QStringLiteral("<none>");
}

inline QStringList rows(const OrviSourceList& list)
{
    QStringList out;
    for (int r = 0; r < list.ListCount(); ++r)
        out << list.Cell(r, 0);
    return out;
}
