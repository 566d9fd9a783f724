#include "printing/DeviceText.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace
{
// Line ends of any platform break lines; QTextLayout wants its own separator for that.
QString withLineSeparators(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Lays out `layout` line by line, `lineStep` apart; returns the number of lines.
int layOut(QTextLayout& layout, double wrapPixels, double lineStep)
{
    QTextOption option;
    option.setWrapMode(wrapPixels > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(wrapPixels > 0 ? wrapPixels : 1.0e7);
        line.setPosition(QPointF(0, lines * lineStep));
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}
} // namespace

DeviceText::DeviceText(QPaintDevice* device, double scale) : device_(device), scale_(scale)
{
    setFont(QString(), 12, false, false, false);
}

void DeviceText::setFont(const QString& family, double size, bool bold, bool italic, bool underline)
{
    QFont font = family.isEmpty() ? QFont() : QFont(family);
    // A point size is turned into pixels with the device's resolution; choose it so that the font
    // is `size` units high.
    const double dpi = device_->logicalDpiY() > 0 ? device_->logicalDpiY() : 72;
    font.setPointSizeF(std::max(size, 0.1) * scale_ * 72.0 / dpi);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font_ = font;
}

double DeviceText::ascent() const
{
    return QFontMetricsF(font_, device_).ascent() / scale_;
}

double DeviceText::lineHeight() const
{
    return QFontMetricsF(font_, device_).lineSpacing() / scale_;
}

double DeviceText::capHeight() const
{
    return QFontMetricsF(font_, device_).capHeight() / scale_;
}

double DeviceText::width(const QString& text) const
{
    QTextLayout layout(withLineSeparators(text), font_, device_);
    const int lines = layOut(layout, 0, 0);
    double widest = 0;
    for (int i = 0; i < lines && i < layout.lineCount(); ++i)
        widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    return widest / scale_;
}

double DeviceText::height(const QString& text, double wrapWidth) const
{
    QTextLayout layout(withLineSeparators(text), font_, device_);
    return layOut(layout, wrapWidth * scale_, 0) * lineHeight();
}

void DeviceText::draw(QPainter& painter, const QString& text, double x, double baseline,
                      double wrapWidth) const
{
    const QFontMetricsF metrics(font_, device_);
    QTextLayout layout(withLineSeparators(text), font_, device_);
    layOut(layout, wrapWidth * scale_, metrics.lineSpacing());
    layout.draw(&painter, QPointF(x * scale_, baseline * scale_ - metrics.ascent()));
}
