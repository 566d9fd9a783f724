// The painting of the navigation list's rows: backgrounds, the selection band, section headers and
// items with their triangles, icons, names, badges and buttons.

#include "controls/OrviSourceList.h"

#include "core/App.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>

#include <cmath>

namespace
{

// Colours are plain 0xRRGGBB values without alpha, so they are to be turned into a QColor with
// QColor::fromRgb, which makes them opaque.
struct Band {
    QRgb top, bottom, line;
};

// The selection band by style, focused and not focused.
Band bandColours(int style, bool focused)
{
    switch (style) {
    case 0:
        return focused ? Band{0x5B92D5, 0x1C58AE, 0x4580C8} : Band{0xB0BED6, 0x8498B6, 0xA2B0CA};
    case 1:
        return focused ? Band{0x5B92D5, 0x1C58AE, 0x4580C8} : Band{0xC2C2C2, 0x9B9B9B, 0xA8A8A8};
    case 2:
        return focused ? Band{0xADBBD4, 0x8296B6, 0xA2B0C9} : Band{0xBEBEBE, 0x9C9C9C, 0xA8A8A8};
    default:
        // A style outside 0 to 2 gets an all-black band; DrawBadge checks the style itself before
        // it takes a colour from here.
        return Band{0, 0, 0};
    }
}

// The painter must be on an image: an image's width and height count device pixels, and dividing
// by the ratio gives back the layout size. A 201 pixel row at ratio 1.25 is stored 251 pixels
// wide, and 251 / 1.25 = 200.8 rounds to 201 again.
QSize cellSizeOf(QPainter& g)
{
    const QPaintDevice* device = g.device();
    const qreal ratio = device->devicePixelRatioF();
    return QSize(qRound(device->width() / ratio), qRound(device->height() / ratio));
}

// Changes the size alone: the font is copied from the painter and set back, so family and boldness
// chosen earlier stay in force until something else changes them.
void setTextSize(QPainter& g, int size)
{
    // Sizes are in the pixels of the cell: the rows are 20 pixels high whatever the screen.
    QFont font = g.font();
    font.setPixelSize(size);
    g.setFont(font);
}

void setBold(QPainter& g, bool bold)
{
    QFont font = g.font();
    font.setBold(bold);
    g.setFont(font);
}

// Families named for other systems: the classic UI face becomes the application's font, Arial its
// metric twin.
QString familyFor(const QString& name)
{
    if (name == QLatin1String("Lucida Grande")) return QApplication::font().family();
    if (name.startsWith(QLatin1String("Arial")) &&
        QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        return QStringLiteral("Liberation Sans");
    return name;
}

void setFamily(QPainter& g, const QString& name)
{
    QFont font = g.font();
    font.setFamily(familyFor(name));
    g.setFont(font);
}

// Measures the font set on the painter at this moment, so size, weight and family have to be set
// first. The section, eject and badge code derive positions from it.
int lineHeight(QPainter& g)
{
    return g.fontMetrics().height();
}

// Width in layout pixels: a picture 48 pixels wide with a ratio of 2 counts as 24. A null picture
// gives 0.
int pictureWidth(const QPixmap& picture)
{
    return qRound(picture.deviceIndependentSize().width());
}

} // namespace

bool OrviSourceList::ControlIsActive() const
{
    return isActiveWindow();
}

bool OrviSourceList::focused() const
{
    // HasFocus is the list's own flag, not QWidget::hasFocus(). The window must also be active and
    // the control enabled, or the selection band takes its unfocused colours.
    return ControlIsActive() && isEnabled() && HasFocus;
}

int OrviSourceList::indent(int level) const
{
    // Levels count from 1, so level 2 starts at 16 in styles 0 and 1 and at 29 in style 2. A level
    // outside 1 to 3 is drawn at the left edge.
    if (level < 1 || level > 3) return 0;
    if (mStyle == 0 || mStyle == 1) return (level - 1) * 16;
    if (mStyle == 2) return level == 1 ? 15 : level == 2 ? 29 : 45;
    return 0;
}

void OrviSourceList::DrawText(QPainter& g, const QString& text, qreal x, qreal y)
{
    g.drawText(QPointF(x, y), text);
}

QImage OrviSourceList::CellImage(int row)
{
    const int width = ControlWidth();
    const int height = m_rowHeight;
    // The row height starts at -1, so there may be nothing to paint yet; paintEvent skips the null
    // image returned here.
    if (width <= 0 || height <= 0) return QImage();
    const qreal ratio = devicePixelRatioF();
    // The buffer holds device pixels while all drawing uses layout pixels: a 200 by 20 row at
    // ratio 2 is stored as 400 by 40. Setting the ratio on the image makes the painter scale.
    QImage cell(QSize(width, height) * ratio, QImage::Format_ARGB32_Premultiplied);
    cell.setDevicePixelRatio(ratio);
    cell.fill(Qt::white);

    QPainter g(&cell);
    g.setFont(font());
    // Valid only while the two paint events run; it is emptied again before returning, so
    // PaintCellSize has no meaning outside them.
    m_paintSize = QSize(width, height);
    // Pens, fonts or clips left behind by the background event, the owner's handler included, must
    // not reach the text event.
    g.save();
    Event_CellBackgroundPaint(g, row, 0);
    g.restore();
    if (row >= 0 && row < ListCount()) {
        const QFontMetrics metrics(font(), &cell);
        const int x = 2 + RowIndent(row);
        // Baseline that centres the text: height 20, ascent 12 and descent 4 give 14. This x and y
        // go to the owner's CellTextPaint; DrawSection and DrawItem work out their own positions.
        const int y = (height + metrics.ascent() - metrics.descent()) / 2;
        Event_CellTextPaint(g, row, 0, x, y);
    }
    m_paintSize = QSize();
    return cell;
}

void OrviSourceList::paintEvent(QPaintEvent* e)
{
    QPainter painter(viewport());
    const QRect exposed = e->rect();
    const int first = std::max(0, rowAtY(exposed.top()));
    const int last = rowAtY(exposed.bottom());
    // Rows past the last one are painted too, with their background only.
    for (int row = first; row <= last; ++row) {
        const QImage cell = CellImage(row);
        if (!cell.isNull()) painter.drawImage(QPoint(0, rowTop(row)), cell);
    }
}

bool OrviSourceList::Event_CellBackgroundPaint(QPainter& g, int row, int column)
{
    const QSize cell = cellSizeOf(g);
    // The background follows the active window and the enabled state only; keyboard focus changes
    // just the selection band.
    g.fillRect(QRect(QPoint(0, 0), cell),
               QColor::fromRgb(ControlIsActive() && isEnabled() ? 0xD1D7DF : 0xEDEDED));
    if (Selected(row)) {
        // A row without a node is painted like an unselected one.
        OrviSourceListItemPtr item = ItemAtRowNumber(row);
        // A section gets no band even when its row is the selected one.
        if (item && !item->Section) HighlightRow(g);
    }
    // The right-hand border comes after the band, which spans the full width and would cover it.
    // The owner's handler runs last and can paint over everything.
    g.setPen(QColor::fromRgb(0x9F9F9F));
    g.drawLine(cell.width() - 1, 0, cell.width() - 1, cell.height() - 1);
    if (CellBackgroundPaint) CellBackgroundPaint(g, row, column);
    return true;
}

bool OrviSourceList::Event_CellTextPaint(QPainter& g, int row, int column, int x, int y)
{
    OrviSourceListItemPtr item = ItemAtRowNumber(row);
    if (!item) {
        // A row without a node is reported through the error state and left with its background;
        // the owner's CellTextPaint is not raised for it.
        setError(2, QStringLiteral("CellTextPaint: item = nil."));
        return true;
    }
    if (item->Section)
        DrawSection(item, g, row);
    else
        DrawItem(item, g, row);
    if (CellTextPaint) CellTextPaint(g, row, column, x, y);
    return true;
}

void OrviSourceList::HighlightRow(QPainter& g)
{
    const Band band = bandColours(mStyle, focused());
    const QSize cell = cellSizeOf(g);
    // Kept as a double so that i / h is a fraction; with integers it would be 0 for every line
    // above the last.
    const double h = cell.height();
    const QColor top = QColor::fromRgb(band.top);
    const QColor bottom = QColor::fromRgb(band.bottom);
    auto mix = [h](int b, int t, int i) {
        return static_cast<int>(std::trunc(b * (i / h) + t * ((h - i) / h)));
    };
    for (int i = 0; i <= h; ++i) {
        g.setPen(QColor(mix(bottom.red(), top.red(), i), mix(bottom.green(), top.green(), i),
                        mix(bottom.blue(), top.blue(), i)));
        g.drawLine(0, i, cell.width(), i);
    }
    g.setPen(QColor::fromRgb(band.line));
    // Drawn after the gradient because it replaces the gradient's first line.
    g.drawLine(0, 0, cell.width(), 0);
}

// Points down. The leading 0 is a filler that fillTriangle skips, followed by x, y pairs: offset
// 16 gives (19,6), (27,6) and (23,14).
QVector<int> OrviSourceList::ExpandedDisclosedTriangle(int offset)
{
    return {0, offset + 3, 6, offset + 11, 6, offset + 7, 14};
}

// Points right, in the same layout with the leading filler; offset 16 gives (19,6), (19,14) and
// (27,10).
QVector<int> OrviSourceList::CollapsedDisclosedTriangle(int offset)
{
    return {0, offset + 3, 6, offset + 3, 14, offset + 11, 10};
}

// Filled in the drawing colour (the pen's).
void OrviSourceList::fillTriangle(QPainter& g, const QVector<int>& points)
{
    // Element 0 is not a coordinate.
    const QPolygon triangle(
        {QPoint(points[1], points[2]), QPoint(points[3], points[4]), QPoint(points[5], points[6])});
    // Has to be read before the pen is replaced: a NoPen pen carries the default black, not the
    // caller's colour.
    const QColor colour = g.pen().color();
    g.save();
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    g.drawPolygon(triangle);
    g.restore();
}

void OrviSourceList::DrawSection(const OrviSourceListItemPtr& item, QPainter& g, int)
{
    const int width = cellSizeOf(g).width();
    switch (mStyle) {
    case 0: {
        setBold(g, true);
        g.setPen(QColor::fromRgb(0x515F6E));
        setTextSize(g, 11);
        DrawText(g, item->Name, 1, lineHeight(g) + 2);
        // The Show or Hide label appears only while the mouse is over this very section; nodes are
        // compared by pointer, not by name.
        if (item->Collapsible && ItemUnderMouse() == item) {
            g.setPen(QColor::fromRgb(0x727481));
            setTextSize(g, 10);
            const QString label = item->Expanded() ? QStringLiteral("Hide") : QStringLiteral("Show");
            // Right-aligned with 5 pixels to spare: a label 24 wide in a 200 pixel row starts at
            // 171. The line height is measured anew because the size has just changed.
            DrawText(g, label, width - g.fontMetrics().horizontalAdvance(label) - 5, lineHeight(g) + 2);
        }
        break;
    }
    case 1:
    case 2: {
        const int offset = mStyle == 1 ? 0 : 3;
        int x = mStyle == 1 ? 1 : 7;
        if (item->Collapsible) {
            g.setPen(QColor::fromRgb(0x818F9D));
            fillTriangle(g, item->Expanded() ? ExpandedDisclosedTriangle(offset)
                                             : CollapsedDisclosedTriangle(offset));
            // Moves the name clear of the triangle, which covers x 3 to 11 in style 1 and 6 to 14
            // in style 2.
            x = mStyle == 1 ? 15 : 18;
        }
        setBold(g, true);
        g.setPen(QColor::fromRgb(0x515F6E));
        setTextSize(g, 11);
        DrawText(g, item->Name, x, lineHeight(g) + 1);
        break;
    }
    default:
        break;
    }
}

void OrviSourceList::DrawItem(const OrviSourceListItemPtr& item, QPainter& g, int row)
{
    const int e = indent(item->Level);
    const bool selected = Selected(row);
    if (item->NumberOfChildren() > 0) {
        g.setPen(QColor::fromRgb(selected ? 0xE5EEF7 : 0x818F9D));
        fillTriangle(g, item->Expanded() ? ExpandedDisclosedTriangle(e) : CollapsedDisclosedTriangle(e));
    }
    if (item->EjectButton()) DrawEjectButton(g, item, selected);
    // The eject button and the badge share the right edge, so an item with an eject button shows
    // no badge.
    if (item->TotalBadgeCount() > 0 && item->ShowBadge && !item->EjectButton()) DrawBadge(item, g, selected);
    if (item->Button) DrawCustomButton(g, item);

    // Size, weight and pen are set again because the button and badge drawing above may have
    // changed them. They must be in place before the name is elided, since the elision measures
    // with the painter's font.
    setTextSize(g, 11);
    setBold(g, selected);
    g.setPen(selected ? Qt::white : Qt::black);
    if (!item->Icon.isNull()) g.drawPixmap(QPointF(e + 14, 2), item->Icon);

    const int c = ControlWidth();
    const bool picture = item->Button && !item->ButtonImage.isNull();
    const int pw = pictureWidth(item->ButtonImage);
    // Width left for the name, which starts at e + 35. With c 200, e 16 and a badge 20 wide it is
    // 200 - 16 - 20 - 47 = 117, so the name ends by 168 and the badge starts at 175.
    int room;
    if (item->EjectButton() && picture)
        room = c - e - pw - 65;
    else if (item->EjectButton())
        room = c - e - 65;
    else if (item->ShowBadge && picture)
        room = c - e - item->BadgeWidth() - pw - 55;
    else if (item->ShowBadge)
        room = c - e - item->BadgeWidth() - 47;
    else if (picture)
        room = c - e - pw - 45;
    else
        room = c - e;
    DrawText(g, g.fontMetrics().elidedText(item->Name, Qt::ElideRight, room), e + 35, 14);
}

void OrviSourceList::DrawEjectButton(QPainter& g, const OrviSourceListItemPtr& item, bool selected)
{
    setFamily(g, QStringLiteral("Lucida Grande"));
    if (mStyle == 0)
        setTextSize(g, 12);
    else if (mStyle == 1 || mStyle == 2)
        setTextSize(g, 14);
    else
        return;

    const int c = ControlWidth();
    const int width = cellSizeOf(g).width();
    // Both bounds are exclusive: in a 200 pixel row the button reacts from x 181 to 192. MouseX
    // says nothing about the row, hence the check of the item under the mouse.
    const bool hovered = ItemUnderMouse() == item && c - 20 < MouseX && MouseX < c - 7;
    QRgb disc = 0;
    bool withDisc = true;
    QRgb glyph;
    if (mStyle == 0) {
        if (selected)
            disc = hovered ? 0x1C58AE : 0xFFFFFF, glyph = hovered ? 0xFFFFFF : 0x1C58AE;
        else
            disc = hovered ? 0x6482A0 : 0x99AAC5, glyph = 0xFFFFFF;
    } else {
        // Styles 1 and 2 show the disc only under the mouse; style 0 always has one and changes
        // its colours instead.
        withDisc = hovered;
        if (selected)
            disc = 0x365A7C, glyph = hovered ? 0xFFFFFF : 0xD3E3F2;
        else
            disc = 0x7F8285, glyph = hovered ? 0xFFFFFF : 0x4D4F51;
    }
    if (withDisc) {
        g.save();
        g.setPen(Qt::NoPen);
        g.setBrush(QColor::fromRgb(disc));
        g.drawEllipse(mStyle == 0 ? QRect(width - 21, 3, 14, 14) : QRect(width - 22, 1, 18, 18));
        g.restore();
    }
    g.setPen(QColor::fromRgb(glyph));
    DrawText(g, EjectIcon(), width - 19, lineHeight(g) - (mStyle == 0 ? 1 : 2));
    // The face stays set: the item's name is drawn in it.
}

void OrviSourceList::DrawBadge(const OrviSourceListItemPtr& item, QPainter& g, bool selected)
{
    App* app = IstanzaApp();
    const bool kept = app ? app->UseGDIPlus : false;
    if (app) app->UseGDIPlus = true;
    // Puts the application's flag back on every way out, including the early returns for a zero
    // count or an empty size.
    const auto restore = qScopeGuard([&] {
        if (app) app->UseGDIPlus = kept;
    });
    const bool smooth = app ? app->UseGDIPlus : true;

    // An expanded item shows its own count, a collapsed one the total. An expanded item with a
    // BadgeCount of 0 can therefore pass the test in DrawItem and still draw nothing here.
    const qint64 count = item->Expanded() ? item->BadgeCount : item->TotalBadgeCount();
    if (count == 0) return;

    setTextSize(g, 11);
    setBold(g, true);
    const int w = item->BadgeWidth();
    const int h = lineHeight(g) + 1;
    if (w <= 0 || h <= 0) return;
    const qreal ratio = g.device()->devicePixelRatioF();
    QImage badge(QSize(w, h) * ratio, QImage::Format_ARGB32_Premultiplied);
    badge.setDevicePixelRatio(ratio);
    // A selected row inverts the badge: white ground with the number in the band's bottom colour,
    // instead of a white number on the item's badge colour.
    badge.fill(selected ? QColor(Qt::white) : item->BadgeColor());

    {
        // Lives in its own block so that painting on the badge has ended before the badge is drawn
        // into the row.
        QPainter p(&badge);
        p.setRenderHint(QPainter::Antialiasing, smooth);
        p.setRenderHint(QPainter::TextAntialiasing, smooth);
        QFont face(familyFor(QStringLiteral("Arial Bold")));
        face.setBold(true);
        face.setPixelSize(11);
        p.setFont(face);
        const Band band = bandColours(mStyle, focused());
        if (!selected)
            p.setPen(Qt::white);
        else if (mStyle >= 0 && mStyle <= 2) // the band's bottom colour; otherwise the context's black
            p.setPen(QColor::fromRgb(band.bottom));
        const QString text = QString::number(count);
        const int tw = static_cast<int>(std::trunc(p.fontMetrics().horizontalAdvance(text)));
        // Centres the number: a badge 24 wide with a number 12 wide puts it at x 6.
        DrawText(p, text, w / 2.0 - tw / 2.0, 11);

        // The badge is the rounded rectangle; its corners let the row show through.
        QImage mask(badge.size(), QImage::Format_ARGB32_Premultiplied);
        mask.setDevicePixelRatio(ratio);
        mask.fill(Qt::transparent);
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing, smooth);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::black);
        m.drawRoundedRect(QRectF(0, 0, w, h), 6.5, 6.5);
        m.end();
        // Keeps the badge's pixels only where the mask is opaque, so it must come after the fill
        // and the number; anything drawn later would not be clipped to the rounded shape.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(QPointF(0, 0), mask);
    }

    const QSize cell = cellSizeOf(g);
    // Five pixels from the right edge and centred in height, rounded down: a badge 15 high in a 20
    // pixel row sits at y 2.
    g.drawImage(QPointF(cell.width() - w - 5, std::trunc(cell.height() / 2.0 - h / 2.0)), badge);
}

OrviSourceList::ButtonZone OrviSourceList::buttonZone(const OrviSourceListItemPtr& item) const
{
    // Left of the eject button or of the badge when there is one, else at the right edge.
    const int c = ControlWidth();
    const int pw = pictureWidth(item->ButtonImage);
    // With c 200 and a picture 16 wide the zone runs from 158 to 174, left of the eject button.
    if (item->EjectButton()) return {c - pw - 26, c - 26, 26};
    if (item->ShowBadge && item->BadgeCount > 0) {
        const int bw = item->BadgeWidth();
        // The gap is the badge's width plus its 5 pixel margin and 5 more between badge and
        // picture: a badge 20 wide gives 30.
        return {c - pw - bw - 10, c - bw - 10, bw + 10};
    }
    return {c - pw - 5, c - 5, 5};
}

void OrviSourceList::DrawCustomButton(QPainter& g, const OrviSourceListItemPtr& item)
{
    // The normal picture is required; a hover picture alone draws nothing.
    if (item->ButtonImage.isNull()) return;
    const int width = cellSizeOf(g).width();
    const ButtonZone zone = buttonZone(item);
    const bool hovered =
        !item->ButtonHoverImage.isNull() && ItemUnderMouse() == item && zone.contains(MouseX);
    const QPixmap& picture = hovered ? item->ButtonHoverImage : item->ButtonImage;
    // Placed by its right edge, so a hover picture of another width grows or shrinks to the left.
    // The zone itself is measured from ButtonImage and does not change while hovering.
    g.drawPixmap(QPointF(width - pictureWidth(picture) - zone.gap, 2), picture);
}
