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

// True when `text` is one line that runs left to right throughout.
bool oneLeftToRightLine(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirAN:
            return false;
        default:
            break;
        }
    }
    return true;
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
constexpr qsizetype kMaxEdges = 4096;
constexpr qsizetype kMaxFonts = 32;
// Device pixels to the unit from which whole pixels are too small to move a letter visibly: 8 is
// 576 dots to the inch.
constexpr double kFineScale = 8;
} // namespace

DeviceText::DeviceText(QPaintDevice* device, double scale)
    : device_(device), scale_(scale), metrics_(QFont(), device)
{
    setFont(QString(), 12, false, false, false);
}

DeviceText::~DeviceText() = default;

void DeviceText::setFont(const QString& family, double size, bool bold, bool italic, bool underline)
{
    // The font is made from these alone on the one device, so they tell its measures apart.
    const QString key = family + QLatin1Char('|') + QString::number(size, 'g', 17) + QLatin1Char('|') +
                        QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-') +
                        QLatin1Char(underline ? 'u' : '-');
    // A label run goes back and forth between a few fonts: each is made once.
    if (const auto known = fonts_.find(key); known != fonts_.end() && known->made) {
        font_ = known->font;
        metrics_ = *known->metrics;
        known_ = &*known;
        return;
    }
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
    if (fonts_.size() >= kMaxFonts && !fonts_.contains(key)) fonts_.clear();
    known_ = &fonts_[key];
    known_->made = true;
    known_->font = font_;
    known_->metrics = std::make_shared<QFontMetricsF>(metrics_);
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

double DeviceText::widthWithin(const QString& text, int from, int to) const
{
    from = std::clamp(from, 0, int(text.size()));
    to = std::clamp(to, from, int(text.size()));
    // Lines and right-to-left runs put the parts elsewhere than one after another.
    if (!oneLeftToRightLine(text)) return width(text.mid(from, to - from));
    auto known = known_->edges.constFind(text);
    if (known == known_->edges.constEnd()) {
        const Laid& l = laid(text, 0);
        std::vector<double> edges;
        if (l.layout->lineCount() == 1) {
            const QTextLine line = l.layout->lineAt(0);
            edges.reserve(size_t(text.size()) + 1);
            for (int i = 0; i <= text.size(); ++i)
                edges.push_back(line.cursorToX(i));
        }
        if (known_->edges.size() >= kMaxEdges) known_->edges.clear();
        known = known_->edges.insert(text, std::move(edges));
    }
    if (known->empty()) return width(text.mid(from, to - from));
    return ((*known)[size_t(to)] - (*known)[size_t(from)]) / scale_;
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
    const Key key(text, wrapWidth * scale_);
    if (wrapWidth <= 0 && scale_ >= kFineScale && !known_->recent.contains(key) && oneLeftToRightLine(text)) {
        // A line not laid out for a measure is drawn straight: at a printer's resolution the
        // painter's own text puts each letter where a layout would, without the cost of making one.
        painter.setFont(font_);
        painter.drawText(QPointF(x * scale_, baseline * scale_), text);
        return;
    }
    laid(text, key.second).layout->draw(&painter, QPointF(x * scale_, baseline * scale_ - metrics_.ascent()));
}
