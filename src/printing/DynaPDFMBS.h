#pragma once

#include <QString>

class QImage;

// A PDF document as the PDF drawing layer sees it: pages begun and ended in turn, a current font
// and colour, text, paths and shapes, and pictures. Positions are in points from the top left
// corner of the page (page coordinate mode 1). Every operation reports success in its result.
//
// PdfWriterDocument writes one; a test may stand in a recorder.
class DynaPDFMBS
{
public:
    // Fill modes of paths and shapes.
    enum { FillModeFill = 3, FillModeStroke = 4 };

    virtual ~DynaPDFMBS() = default;

    // The colour value SetColors takes.
    static int RGB(int red, int green, int blue)
    {
        return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
    }

    virtual bool SetPageCoords(int mode) = 0;
    // Begins a new page; false when none could be begun (a page is open, or the output failed).
    virtual bool Append() = 0;
    // Ends the open page; false when no page was open.
    virtual bool EndPage() = 0;
    // Finishes the document's output; false when it could not be written.
    virtual bool CloseFile() = 0;
    // style: 1 italic, 4 underline, the weight (700 bold) from bit 20 on. Returns a font handle,
    // negative on failure.
    virtual int SetFont(const QString& name, int style, double size, bool embed, int codePage) = 0;
    // The colour of strokes, fills and text alike.
    virtual bool SetColors(int color) = 0;
    virtual double GetPageWidth() = 0;
    virtual double GetPageHeight() = 0;
    virtual double GetLineWidth() = 0;
    virtual bool SetLineWidth(double width) = 0;
    virtual double GetAscent() = 0;
    virtual double GetCapHeight() = 0;
    virtual double GetTextWidth(const QString& text) = 0;
    virtual double GetFTextHeight(int align, const QString& text) = 0;
    virtual double GetFTextHeightEx(double width, int align, const QString& text) = 0;
    // One line of text whose font box starts at y: the baseline lies one font size below it.
    virtual bool WriteText(double x, double y, const QString& text) = 0;
    // Text wrapped at `width`, the first line placed as WriteText places it; a height of -1 leaves
    // the height open.
    virtual bool WriteFTextEx(double x, double y, double width, double height, int align,
                              const QString& text) = 0;
    virtual bool MoveTo(double x, double y) = 0;
    virtual bool LineTo(double x, double y) = 0;
    virtual bool StrokePath() = 0;
    virtual bool ClosePath(int fillMode) = 0;
    virtual bool Rectangle(double x, double y, double width, double height, int fillMode) = 0;
    virtual bool Ellipse(double x, double y, double width, double height, int fillMode) = 0;
    virtual bool RoundRectEx(double x, double y, double width, double height, double cornerWidth,
                             double cornerHeight, int fillMode) = 0;
    // Returns a picture handle, negative on failure.
    virtual int InsertPicture(const QImage& picture, double x, double y, double width, double height) = 0;
};
