#include "printing/RecordingGraphics.h"

#include "printing/PrinterGraphics.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

RecordingGraphics::RecordingGraphics(double width, double height) : width_(width), height_(height) {}

QList<GraphicsCall> RecordingGraphics::callsNamed(const QString& name) const
{
    QList<GraphicsCall> found;
    for (const GraphicsCall& call : calls)
        if (call.name == name) found << call;
    return found;
}

void RecordingGraphics::record(const QString& name, const QVariantList& args)
{
    GraphicsCall call;
    call.name = name;
    call.args = args;
    call.page = page_;
    call.font = TextFont();
    call.size = TextSize();
    call.bold = Bold();
    call.italic = Italic();
    call.underline = Underline();
    call.color = ForeColor();
    calls << call;
}

void RecordingGraphics::SetTextFont(const QString& name)
{
    Graphics::SetTextFont(name);
    record(QStringLiteral("SetTextFont"), {name});
}

void RecordingGraphics::SetTextSize(double size)
{
    Graphics::SetTextSize(size);
    record(QStringLiteral("SetTextSize"), {size});
}

void RecordingGraphics::SetBold(bool on)
{
    Graphics::SetBold(on);
    record(QStringLiteral("SetBold"), {on});
}

void RecordingGraphics::SetItalic(bool on)
{
    Graphics::SetItalic(on);
    record(QStringLiteral("SetItalic"), {on});
}

void RecordingGraphics::SetUnderline(bool on)
{
    Graphics::SetUnderline(on);
    record(QStringLiteral("SetUnderline"), {on});
}

void RecordingGraphics::SetForeColor(const QColor& color)
{
    Graphics::SetForeColor(color);
    record(QStringLiteral("SetForeColor"), {color});
}

void RecordingGraphics::SetPenWidth(double width)
{
    Graphics::SetPenWidth(width);
    record(QStringLiteral("SetPenWidth"), {width});
}

void RecordingGraphics::SetPenHeight(double height)
{
    Graphics::SetPenHeight(height);
    record(QStringLiteral("SetPenHeight"), {height});
}

double RecordingGraphics::TextAscent()
{
    record(QStringLiteral("TextAscent"), {});
    return TextSize() * ascentAt10 / 10;
}

double RecordingGraphics::TextHeight()
{
    record(QStringLiteral("TextHeight"), {});
    return TextSize() * lineHeightAt10 / 10;
}

double RecordingGraphics::StringWidth(const QString& text)
{
    record(QStringLiteral("StringWidth"), {text});
    int widest = 0;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        widest = std::max(widest, int(line.size()));
    return widest * charWidth();
}

double RecordingGraphics::StringHeight(const QString& text, double wrapWidth)
{
    record(QStringLiteral("StringHeight"), {text, wrapWidth});
    return lineCount(text, wrapWidth) * (TextSize() * lineHeightAt10 / 10);
}

int RecordingGraphics::lineCount(const QString& text, double wrapWidth) const
{
    const double cw = charWidth();
    const QStringList paragraphs = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (wrapWidth <= 0 || cw <= 0) return int(paragraphs.size());
    const int perLine = std::max(1, int(std::floor(wrapWidth / cw)));
    int lines = 0;
    for (const QString& paragraph : paragraphs) {
        int used = -1; // characters on the current line; -1: no line started
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            int length = int(word.size());
            if (used >= 0 && used + 1 + length <= perLine) {
                used += 1 + length;
                continue;
            }
            // The word starts a line; a word longer than a line breaks anywhere.
            ++lines;
            while (length > perLine) {
                ++lines;
                length -= perLine;
            }
            used = length;
        }
        if (used < 0) ++lines; // an empty paragraph still takes a line
    }
    return lines;
}

void RecordingGraphics::DrawString(const QString& text, double x, double y, double wrapWidth)
{
    record(QStringLiteral("DrawString"), {text, x, y, wrapWidth});
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    record(QStringLiteral("DrawLine"), {x1, y1, x2, y2});
}

void RecordingGraphics::DrawRect(double x, double y, double width, double height)
{
    record(QStringLiteral("DrawRect"), {x, y, width, height});
}

void RecordingGraphics::FillRect(double x, double y, double width, double height)
{
    record(QStringLiteral("FillRect"), {x, y, width, height});
}

void RecordingGraphics::DrawRoundRect(double x, double y, double width, double height, double arcWidth,
                                      double arcHeight)
{
    record(QStringLiteral("DrawRoundRect"), {x, y, width, height, arcWidth, arcHeight});
}

void RecordingGraphics::FillRoundRect(double x, double y, double width, double height, double arcWidth,
                                      double arcHeight)
{
    record(QStringLiteral("FillRoundRect"), {x, y, width, height, arcWidth, arcHeight});
}

void RecordingGraphics::SetClip(double x, double y, double width, double height)
{
    record(QStringLiteral("SetClip"), {x, y, width, height});
}

void RecordingGraphics::ClearClip()
{
    record(QStringLiteral("ClearClip"), {});
}

void RecordingGraphics::NextPage()
{
    record(QStringLiteral("NextPage"), {});
    ++page_;
}

double RecordingGraphics::Width()
{
    record(QStringLiteral("Width"), {});
    return width_;
}

double RecordingGraphics::Height()
{
    record(QStringLiteral("Height"), {});
    return height_;
}

RecordPrinterPages::RecordPrinterPages(double width, double height)
{
    SetPrinterGraphicsFactory([this, width, height](QPrinter&) {
        auto page = std::make_shared<RecordingGraphics>(width, height);
        jobs.push_back(page);
        return page;
    });
}

RecordPrinterPages::~RecordPrinterPages()
{
    SetPrinterGraphicsFactory({});
}
