#include "printing/Graphics.h"

Graphics::~Graphics() = default;

double Graphics::WidthWithin(const QString& text, int from, int to)
{
    return StringWidth(text.mid(from, to - from));
}

void Graphics::SetTextFont(const QString& name)
{
    fontName_ = name;
}

void Graphics::SetTextSize(double size)
{
    textSize_ = size;
}

void Graphics::SetBold(bool on)
{
    bold_ = on;
}

void Graphics::SetItalic(bool on)
{
    italic_ = on;
}

void Graphics::SetUnderline(bool on)
{
    underline_ = on;
}

void Graphics::SetForeColor(const QColor& color)
{
    foreColor_ = color;
}

void Graphics::SetPenWidth(double width)
{
    penWidth_ = width;
}

void Graphics::SetPenHeight(double height)
{
    penHeight_ = height;
}
