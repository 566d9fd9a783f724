#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QPaintDevice;
class QPainter;
class QTextLayout;

// Text measured and drawn in drawing units on a paint device that has `scale` device pixels to the
// unit. The font is sized in device pixels, so metrics come from the full device resolution (no
// hinting, no rounding to whole pixels of a small font) and match what is drawn.
//
// A print measures a text before it draws it (to fit it, to place it, to break the page), often
// more than once, and labels repeat the same texts: the measures are kept per font, and the last
// texts laid out are kept for the drawing that follows, so that a text is not shaped again for
// every question asked about it.
class DeviceText
{
public:
    DeviceText(QPaintDevice* device, double scale);
    ~DeviceText();
    DeviceText(const DeviceText&) = delete;
    DeviceText& operator=(const DeviceText&) = delete;

    // An empty family name is the toolkit's default font.
    void setFont(const QString& family, double size, bool bold, bool italic, bool underline);
    const QFont& font() const { return font_; }

    double ascent() const;
    double lineHeight() const;
    double capHeight() const;
    double width(const QString& text) const;
    // What the part from..to of one-line `text` takes within it, read from `text` laid out whole.
    double widthWithin(const QString& text, int from, int to) const;
    // Lines of `text` wrapped at `wrapWidth` (0 or less: not wrapped), times the line height.
    double height(const QString& text, double wrapWidth) const;
    // Draws on `painter`, which works in device pixels, with the first baseline at `baseline`.
    void draw(QPainter& painter, const QString& text, double x, double baseline, double wrapWidth) const;

private:
    // A text and the width in device pixels it is wrapped at (0: not wrapped).
    using Key = std::pair<QString, double>;
    struct Laid {
        std::shared_ptr<QTextLayout> layout;
        int lines = 1;
    };
    // What is known of the texts of one font.
    struct Known {
        QHash<QString, double> widths; // device pixels
        QHash<Key, int> lines;
        QHash<Key, Laid> recent;
        // Where each position of a one-line text lies from its start, device pixels: the parts of
        // a text measured for a cut, asked again for every label with the same product.
        QHash<QString, std::vector<double>> edges;
        // The font itself, made the first time it was asked for.
        bool made = false;
        QFont font;
        std::shared_ptr<QFontMetricsF> metrics;
    };
    // `text` laid out in the current font at `wrapPixels`, with its lines `lineSpacing` apart.
    const Laid& laid(const QString& text, double wrapPixels) const;

    QPaintDevice* device_;
    double scale_;
    QFont font_;
    QFontMetricsF metrics_;
    // What is known by font; `known_` is the current font's, taken again whenever `fonts_` changes.
    mutable QHash<QString, Known> fonts_;
    mutable Known* known_ = nullptr;
};
