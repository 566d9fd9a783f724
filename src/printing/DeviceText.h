#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;
class QPainter;

// Text measured and drawn in drawing units on a paint device that has `scale` device pixels to the
// unit. The font is sized in device pixels, so metrics come from the full device resolution (no
// hinting, no rounding to whole pixels of a small font) and match what is drawn.
class DeviceText
{
public:
    DeviceText(QPaintDevice* device, double scale);

    // An empty family name is the toolkit's default font.
    void setFont(const QString& family, double size, bool bold, bool italic, bool underline);
    const QFont& font() const { return font_; }

    double ascent() const;
    double lineHeight() const;
    double capHeight() const;
    double width(const QString& text) const;
    // Lines of `text` wrapped at `wrapWidth` (0 or less: not wrapped), times the line height.
    double height(const QString& text, double wrapWidth) const;
    // Draws on `painter`, which works in device pixels, with the first baseline at `baseline`.
    void draw(QPainter& painter, const QString& text, double x, double baseline, double wrapWidth) const;

private:
    QPaintDevice* device_;
    double scale_;
    QFont font_;
};
