#include "printing/PainterGraphics.h"

#include <QPaintDevice>

#include <cmath>

PainterGraphics::PainterGraphics(QPaintDevice* device, double scale)
    : device_(device), scale_(scale > 0 ? scale : 1), text_(device, scale_)
{
}

PainterGraphics::~PainterGraphics()
{
    endPainting();
}

bool PainterGraphics::startPainting()
{
    if (state_ == State::Painting) return true;
    if (state_ != State::Idle) return false;
    if (!painter_.begin(device_)) {
        state_ = State::Failed;
        startFailed();
        return false;
    }
    state_ = State::Painting;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    started();
    applyClip();
    return true;
}

bool PainterGraphics::endPainting()
{
    if (state_ == State::Painting) {
        state_ = State::Ended;
        return painter_.end();
    }
    return state_ != State::Failed;
}

DeviceText& PainterGraphics::text()
{
    const int style = (Bold() ? 1 : 0) | (Italic() ? 2 : 0) | (Underline() ? 4 : 0);
    if (TextFont() != appliedFont_ || TextSize() != appliedSize_ || style != appliedStyle_) {
        text_.setFont(TextFont(), TextSize(), Bold(), Italic(), Underline());
        appliedFont_ = TextFont();
        appliedSize_ = TextSize();
        appliedStyle_ = style;
    }
    return text_;
}

QRectF PainterGraphics::rect(double x, double y, double width, double height) const
{
    return QRectF(x * scale_, y * scale_, width * scale_, height * scale_);
}

void PainterGraphics::setPen(double thickness)
{
    QPen pen(ForeColor());
    pen.setWidthF(std::max(thickness, 0.0) * scale_);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

double PainterGraphics::TextAscent()
{
    return text().ascent();
}

double PainterGraphics::TextHeight()
{
    return text().lineHeight();
}

double PainterGraphics::StringWidth(const QString& s)
{
    return text().width(s);
}

double PainterGraphics::WidthWithin(const QString& s, int from, int to)
{
    return text().widthWithin(s, from, to);
}

double PainterGraphics::StringHeight(const QString& s, double wrapWidth)
{
    return text().height(s, wrapWidth);
}

void PainterGraphics::DrawString(const QString& s, double x, double y, double wrapWidth)
{
    if (s.isEmpty() || !startPainting()) return;
    painter_.setPen(ForeColor());
    text().draw(painter_, s, x, y, wrapWidth);
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!startPainting()) return;
    // A line that runs mostly across is as thick as the pen is high, one that runs down as the pen
    // is wide.
    setPen(std::abs(x2 - x1) >= std::abs(y2 - y1) ? PenHeight() : PenWidth());
    painter_.drawLine(QPointF(x1 * scale_, y1 * scale_), QPointF(x2 * scale_, y2 * scale_));
}

void PainterGraphics::DrawRect(double x, double y, double width, double height)
{
    if (!startPainting()) return;
    // The outline lies inside the rectangle.
    const double pen = PenWidth();
    setPen(pen);
    painter_.drawRect(rect(x + pen / 2, y + pen / 2, width - pen, height - pen));
}

void PainterGraphics::FillRect(double x, double y, double width, double height)
{
    if (!startPainting()) return;
    painter_.fillRect(rect(x, y, width, height), ForeColor());
}

void PainterGraphics::DrawRoundRect(double x, double y, double width, double height, double arcWidth,
                                    double arcHeight)
{
    if (!startPainting()) return;
    const double pen = PenWidth();
    setPen(pen);
    painter_.drawRoundedRect(rect(x + pen / 2, y + pen / 2, width - pen, height - pen), arcWidth / 2 * scale_,
                             arcHeight / 2 * scale_);
}

void PainterGraphics::FillRoundRect(double x, double y, double width, double height, double arcWidth,
                                    double arcHeight)
{
    if (!startPainting()) return;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ForeColor());
    painter_.drawRoundedRect(rect(x, y, width, height), arcWidth / 2 * scale_, arcHeight / 2 * scale_);
    painter_.setBrush(Qt::NoBrush);
}

void PainterGraphics::setPageClip(const QRectF& deviceRect)
{
    pageClip_ = deviceRect;
    if (painting()) applyClip();
}

void PainterGraphics::SetClip(double x, double y, double width, double height)
{
    clip_ = rect(x, y, width, height);
    hasClip_ = true;
    if (painting()) applyClip();
}

void PainterGraphics::ClearClip()
{
    hasClip_ = false;
    if (painting()) applyClip();
}

void PainterGraphics::applyClip()
{
    QRectF clip = pageClip_;
    if (hasClip_) clip = clip.isEmpty() ? clip_ : clip.intersected(clip_);
    if (!hasClip_ && pageClip_.isEmpty())
        painter_.setClipping(false);
    else
        painter_.setClipRect(clip);
}
