/*
 * Draws text, shapes and pictures on the pages of a PDF document that it shares with its creator.
 * The constructor opens the first page, NextPage ends the current one and opens another, and Close
 * ends the last and writes out the result. Font, colour and offsets are kept here: drawing calls
 * add the offsets to their coordinates, and font setters send the whole font again. Without a
 * document the drawing calls do nothing and the measures asked of it return 0.
 */
#include "printing/DynaPDFGraphics.h"

#include "core/Seams.h"
#include "printing/DynaPDFMBS.h"

#include <QImage>
#include <QPainter>

namespace
{
// The document's weight part of a font style: 700, bold.
constexpr int kStyleBold = 0x2BC00000;
// These bits do not overlap the weight above, so SetFont can add the parts: bold, underlined and
// italic together give 0x2BC00005.
constexpr int kStyleUnderline = 4;
constexpr int kStyleItalic = 1;

// Alpha is dropped: the document gets only red, green and blue.
int documentColor(const QColor& color)
{
    return DynaPDFMBS::RGB(color.red(), color.green(), color.blue());
}
} // namespace

DynaPDFGraphics::DynaPDFGraphics(std::shared_ptr<DynaPDFMBS> document, double offsetX, double offsetY)
    : pdf(std::move(document))
{
    if (pdf) {
        pdf->SetPageCoords(1);
        if (pdf->Append()) myPageOpen = true;
    }
    // SetFont reads these members, so name and size must be in place before it runs.
    myTextSize = 12;
    myFontname = QStringLiteral("Arial");
    myOffsetX = offsetX;
    myOffsetY = offsetY;
    SetFont();
}

DynaPDFGraphics::~DynaPDFGraphics()
{
    // Finishes the document if the caller has not. The result is lost here, so a caller who needs
    // it calls Close first.
    Close();
}

// Does its work once and keeps the result. A later call, such as the destructor's after an
// explicit Close, returns that result without ending the document or showing the message again.
bool DynaPDFGraphics::Close()
{
    if (closed_) return closeResult_;
    closed_ = true;
    if (pdf) {
        pdf->EndPage();
        closeResult_ = pdf->CloseFile();
    }
    // A document that was never there, or whose file failed, must not pass for a written PDF.
    if (!closeResult_) MsgBox(QStringLiteral("Errore: impossibile scrivere il documento PDF."));
    return closeResult_;
}

// The document takes name, style and size in one call, so a change to any of them passes all of
// them on from the members.
void DynaPDFGraphics::SetFont()
{
    if (!pdf) return;
    int style = 0;
    if (myBold) style += kStyleBold;
    if (myUnderline) style += kStyleUnderline;
    if (myItalic) style += kStyleItalic;
    pdf->SetFont(myFontname, style, myTextSize, true, 2);
}

void DynaPDFGraphics::SetBold(bool on)
{
    myBold = on;
    SetFont();
}

bool DynaPDFGraphics::Bold() const
{
    return myBold;
}

QColor DynaPDFGraphics::ForeColor() const
{
    return myForeColor;
}

// The colour is remembered only when the document accepts it, so ForeColor reports one that was
// really set. It is stored opaque, as the document received it.
void DynaPDFGraphics::SetForeColor(const QColor& color)
{
    if (pdf && pdf->SetColors(documentColor(color)))
        myForeColor = QColor(color.red(), color.green(), color.blue());
}

// The offset counts as a margin on both sides: a page 842 high with an offset of 20 gives 802.
double DynaPDFGraphics::Height()
{
    return pdf ? pdf->GetPageHeight() - myOffsetY - myOffsetY : 0;
}

bool DynaPDFGraphics::Italic() const
{
    return myItalic;
}

void DynaPDFGraphics::SetItalic(bool on)
{
    myItalic = on;
    SetFont();
}

// The document has a single line width, so pen height and pen width are the same value and the one
// set last holds for both.
double DynaPDFGraphics::PenHeight()
{
    return pdf ? pdf->GetLineWidth() : 0;
}

void DynaPDFGraphics::SetPenHeight(double height)
{
    if (pdf) pdf->SetLineWidth(height);
}

double DynaPDFGraphics::PenWidth()
{
    return pdf ? pdf->GetLineWidth() : 0;
}

void DynaPDFGraphics::SetPenWidth(double width)
{
    if (pdf) pdf->SetLineWidth(width);
}

void DynaPDFGraphics::SetPixel(int x, int y, const QColor& color)
{
    if (!pdf || !pdf->SetColors(documentColor(color))) return;
    DrawLine(x, y, x, y);
    // The pixel's colour went straight to the document and left myForeColor untouched, so the
    // drawing colour can be put back from it.
    pdf->SetColors(documentColor(myForeColor));
}

double DynaPDFGraphics::TextAscent()
{
    return pdf ? pdf->GetAscent() : 0;
}

void DynaPDFGraphics::SetTextFont(const QString& name)
{
    myFontname = name;
    SetFont();
}

QString DynaPDFGraphics::TextFont() const
{
    return myFontname;
}

// This is the height of capital letters, not the distance between lines; StringHeight measures a
// text as a block.
double DynaPDFGraphics::TextHeight()
{
    return pdf ? pdf->GetCapHeight() : 0;
}

double DynaPDFGraphics::TextSize() const
{
    return myTextSize;
}

void DynaPDFGraphics::SetTextSize(double size)
{
    myTextSize = size;
    SetFont();
}

bool DynaPDFGraphics::Underline() const
{
    return myUnderline;
}

void DynaPDFGraphics::SetUnderline(bool on)
{
    myUnderline = on;
    SetFont();
}

// The fraction is cut off, not rounded: a page 595.28 wide with an offset of 20 gives 555. Height
// keeps its fraction.
int DynaPDFGraphics::Width()
{
    return pdf ? int(pdf->GetPageWidth() - myOffsetX - myOffsetX) : 0;
}

// If the current page cannot be ended, no new one is started. myPageOpen is false between the two
// steps and stays so when Append fails.
void DynaPDFGraphics::NextPage()
{
    if (!pdf || !pdf->EndPage()) return;
    myPageOpen = false;
    if (!pdf->Append()) return;
    myPageOpen = true;
    // A PDF page starts with a fresh graphics state, so the font has to be chosen again once the
    // page is open.
    SetFont();
}

void DynaPDFGraphics::FillOval(double x, double y, double width, double height)
{
    if (pdf) pdf->Ellipse(myOffsetX + x, myOffsetY + y, width, height, DynaPDFMBS::FillModeFill);
}

void DynaPDFGraphics::DrawOval(double x, double y, double width, double height)
{
    if (pdf) pdf->Ellipse(myOffsetX + x, myOffsetY + y, width, height, DynaPDFMBS::FillModeStroke);
}

void DynaPDFGraphics::FillRect(double x, double y, double width, double height)
{
    if (pdf) pdf->Rectangle(myOffsetX + x, myOffsetY + y, width, height, DynaPDFMBS::FillModeFill);
}

void DynaPDFGraphics::DrawRect(double x, double y, double width, double height)
{
    if (pdf) pdf->Rectangle(myOffsetX + x, myOffsetY + y, width, height, DynaPDFMBS::FillModeStroke);
}

// MoveTo and LineTo only build the path; nothing shows until StrokePath paints it.
void DynaPDFGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!pdf) return;
    pdf->MoveTo(myOffsetX + x1, myOffsetY + y1);
    pdf->LineTo(myOffsetX + x2, myOffsetY + y2);
    pdf->StrokePath();
}

// The text size is taken off y before the document gets it: with an offset of 20, y 100 and size
// 12 it receives 108.
void DynaPDFGraphics::DrawString(const QString& text, double x, double y)
{
    if (pdf) pdf->WriteText(myOffsetX + x, myOffsetY + y - myTextSize, text);
}

// The arc sizes are full widths and heights of the corner ellipse while the document takes radii,
// hence the halves: an arc width of 10 becomes a radius of 5.
void DynaPDFGraphics::DrawRoundRect(double x, double y, double width, double height, double arcWidth,
                                    double arcHeight)
{
    if (pdf)
        pdf->RoundRectEx(myOffsetX + x, myOffsetY + y, width, height, arcWidth / 2, arcHeight / 2,
                         DynaPDFMBS::FillModeStroke);
}

void DynaPDFGraphics::FillRoundRect(double x, double y, double width, double height, double arcWidth,
                                    double arcHeight)
{
    if (pdf)
        pdf->RoundRectEx(myOffsetX + x, myOffsetY + y, width, height, arcWidth / 2, arcHeight / 2,
                         DynaPDFMBS::FillModeFill);
}

// Coordinates start at index 1, and element 0 is ignored: {0, 10, 10, 50, 10, 30, 40} runs from
// (10, 10) through (50, 10) to (30, 40). Callers must first check that there is a document and at
// least one full point.
void DynaPDFGraphics::addPolygonPath(const QList<int>& points)
{
    pdf->MoveTo(myOffsetX + points[1], myOffsetY + points[2]);
    // A last coordinate without its partner is left out.
    for (qsizetype i = 3; i + 1 < points.size(); i += 2)
        pdf->LineTo(myOffsetX + points[i], myOffsetY + points[i + 1]);
}

void DynaPDFGraphics::FillPolygon(const QList<int>& points)
{
    // Element 0 is not a coordinate, so it is left out of the count; a list needs three elements
    // to hold one point.
    if (!pdf || points.size() - 1 < 2) return;
    addPolygonPath(points);
    pdf->ClosePath(DynaPDFMBS::FillModeFill);
}

void DynaPDFGraphics::DrawPolygon(const QList<int>& points)
{
    if (!pdf || points.size() - 1 < 2) return;
    addPolygonPath(points);
    // StrokePath does not close the path, so the last side is drawn explicitly back to the first
    // point. FillPolygon leaves that to ClosePath.
    pdf->LineTo(myOffsetX + points[1], myOffsetY + points[2]);
    pdf->StrokePath();
}

void DynaPDFGraphics::DrawPicture(const QImage& picture, int x, int y)
{
    if (pdf && !picture.isNull())
        pdf->InsertPicture(picture, myOffsetX + x, myOffsetY + y, picture.width(), picture.height());
}

void DynaPDFGraphics::DrawPicture(const QImage& picture, int x, int y, int width, int height, int sourceX,
                                  int sourceY, int sourceWidth, int sourceHeight)
{
    if (!pdf || picture.isNull() || width <= 0 || height <= 0) return;
    // The chosen part is scaled into an image of one pixel per unit, so a larger source loses
    // detail here.
    QImage part(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined contents; clearing it keeps transparent areas of the picture
    // transparent.
    part.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is handed to the document.
        QPainter painter(&part);
        painter.drawImage(QRectF(0, 0, part.width(), part.height()), picture,
                          QRectF(sourceX, sourceY, sourceWidth, sourceHeight));
    }
    pdf->InsertPicture(part, myOffsetX + x, myOffsetY + y, part.width(), part.height());
}

double DynaPDFGraphics::StringHeight(const QString& text, int width)
{
    return pdf ? pdf->GetFTextHeightEx(double(width), 0, text) : 0;
}

double DynaPDFGraphics::StringWidth(const QString& text)
{
    return pdf ? pdf->GetTextWidth(text) : 0;
}

// Takes y off by the text size just as the one-line DrawString does, so callers can pass the same
// y to either. The condense argument has no effect.
void DynaPDFGraphics::DrawString(const QString& text, int x, int y, int wrapWidth, bool /*condense*/)
{
    if (pdf) pdf->WriteFTextEx(myOffsetX + x, myOffsetY + y - myTextSize, wrapWidth, -1.0, 0, text);
}

double DynaPDFGraphics::StringHeight(const QString& text)
{
    return pdf ? pdf->GetFTextHeight(0, text) : 0;
}

// The whole picture goes to the document with its own pixels and only the target size differs, so
// nothing is resampled here, unlike the overload that takes a source part.
void DynaPDFGraphics::DrawPicture(const QImage& picture, int x, int y, int width, int height)
{
    if (pdf && !picture.isNull()) pdf->InsertPicture(picture, myOffsetX + x, myOffsetY + y, width, height);
}
