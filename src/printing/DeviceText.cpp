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

// Measures are small: enough for every text of a long print. Laid-out texts are larger and only
// wait for their drawing, which comes soon after the measuring.
constexpr qsizetype kMaxMeasures = 50000;
constexpr qsizetype kMaxLaid = 64;
constexpr qsizetype kMaxFonts = 32;
} // namespace

DeviceText::DeviceText(QPaintDevice* device, double scale)
    : device_(device), scale_(scale), metrics_(QFont(), device)
{
    setFont(QString(), 12, false, false, false);
}

DeviceText::~DeviceText() = default;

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
    metrics_ = QFontMetricsF(font_, device_);
    // The font is made from these alone on the one device, so they tell its measures apart.
    const QString key = family + QLatin1Char('|') + QString::number(size, 'g', 17) + QLatin1Char('|') +
                        QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-') +
                        QLatin1Char(underline ? 'u' : '-');
    if (fonts_.size() >= kMaxFonts && !fonts_.contains(key)) fonts_.clear();
    known_ = &fonts_[key];
}

const DeviceText::Laid& DeviceText::laid(const QString& text, double wrapPixels) const
{
    const Key key(text, wrapPixels);
    const auto kept = known_->recent.constFind(key);
    if (kept != known_->recent.constEnd()) return *kept;
    if (known_->recent.size() >= kMaxLaid) known_->recent.clear();
    Laid made;
    made.layout = std::make_shared<QTextLayout>(withLineSeparators(text), font_, device_);
    made.lines = layOut(*made.layout, wrapPixels, metrics_.lineSpacing());
    return *known_->recent.insert(key, made);
}

double DeviceText::ascent() const
{
    return metrics_.ascent() / scale_;
}

double DeviceText::lineHeight() const
{
    return metrics_.lineSpacing() / scale_;
}

double DeviceText::capHeight() const
{
    return metrics_.capHeight() / scale_;
}

double DeviceText::width(const QString& text) const
{
    const auto known = known_->widths.constFind(text);
    if (known != known_->widths.constEnd()) return *known / scale_;
    const Laid& l = laid(text, 0);
    double widest = 0;
    for (int i = 0; i < l.lines && i < l.layout->lineCount(); ++i)
        widest = std::max(widest, l.layout->lineAt(i).naturalTextWidth());
    if (known_->widths.size() >= kMaxMeasures) known_->widths.clear();
    known_->widths.insert(text, widest);
    return widest / scale_;
}

double DeviceText::height(const QString& text, double wrapWidth) const
{
    const Key key(text, wrapWidth * scale_);
    auto known = known_->lines.constFind(key);
    if (known == known_->lines.constEnd()) {
        if (known_->lines.size() >= kMaxMeasures) known_->lines.clear();
        known = known_->lines.insert(key, laid(text, key.second).lines);
    }
    return *known * lineHeight();
}

void DeviceText::draw(QPainter& painter, const QString& text, double x, double baseline,
                      double wrapWidth) const
{
    laid(text, wrapWidth * scale_)
        .layout->draw(&painter, QPointF(x * scale_, baseline * scale_ - metrics_.ascent()));
}
