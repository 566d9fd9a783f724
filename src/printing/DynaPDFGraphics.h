#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <memory>

class DynaPDFMBS;
class QImage;

// The operations of a page drawing context over a PDF document, so that drawing code written for
// printer pages can draw onto PDF pages. Every position is shifted by a fixed page offset, and the
// drawable width and height are the page's less that offset on both sides. The class keeps the
// current font, size and styles and hands them to the document whenever one changes and on every
// new page.
//
// Made with a document ready for pages, it begins the first page at once. Close() (or the
// destructor, when Close() was not called) ends the last page and closes the document's file, and
// tells the user when the file could not be written.
class DynaPDFGraphics
{
public:
    DynaPDFGraphics(std::shared_ptr<DynaPDFMBS> document, double offsetX, double offsetY);
    virtual ~DynaPDFGraphics();
    DynaPDFGraphics(const DynaPDFGraphics&) = delete;
    DynaPDFGraphics& operator=(const DynaPDFGraphics&) = delete;

    // Ends the page and closes the file; false, after a message, when the file was not written.
    // Runs once: later calls return the first result.
    bool Close();

    virtual void SetBold(bool on);
    virtual bool Bold() const;
    virtual QColor ForeColor() const;
    // Kept only when the document takes the colour.
    virtual void SetForeColor(const QColor& color);
    // The page height less twice the y offset.
    virtual double Height();
    virtual bool Italic() const;
    virtual void SetItalic(bool on);
    virtual double PenHeight();
    virtual void SetPenHeight(double height);
    virtual double PenWidth();
    virtual void SetPenWidth(double width);
    virtual void SetPixel(int x, int y, const QColor& color);
    virtual double TextAscent();
    virtual void SetTextFont(const QString& name);
    virtual QString TextFont() const;
    // The cap height of the current font.
    virtual double TextHeight();
    virtual double TextSize() const;
    virtual void SetTextSize(double size);
    virtual bool Underline() const;
    virtual void SetUnderline(bool on);
    // The page width less twice the x offset, truncated.
    virtual int Width();
    virtual void NextPage();
    virtual void FillOval(double x, double y, double width, double height);
    virtual void DrawOval(double x, double y, double width, double height);
    virtual void FillRect(double x, double y, double width, double height);
    virtual void DrawRect(double x, double y, double width, double height);
    virtual void DrawLine(double x1, double y1, double x2, double y2);
    virtual void DrawString(const QString& text, double x, double y);
    virtual void DrawRoundRect(double x, double y, double width, double height, double arcWidth,
                               double arcHeight);
    virtual void FillRoundRect(double x, double y, double width, double height, double arcWidth,
                               double arcHeight);
    // x and y pairs from element 1 on (x1 at 1, y1 at 2, ...); element 0 is not read.
    virtual void FillPolygon(const QList<int>& points);
    virtual void DrawPolygon(const QList<int>& points);
    // A null picture draws nothing.
    virtual void DrawPicture(const QImage& picture, int x, int y);
    // The source rectangle of `picture`, scaled to width x height.
    virtual void DrawPicture(const QImage& picture, int x, int y, int width, int height, int sourceX,
                             int sourceY, int sourceWidth, int sourceHeight);
    virtual double StringHeight(const QString& text, int width);
    virtual double StringWidth(const QString& text);
    // `condense` has no effect.
    virtual void DrawString(const QString& text, int x, int y, int wrapWidth, bool condense);
    virtual double StringHeight(const QString& text);
    virtual void DrawPicture(const QImage& picture, int x, int y, int width, int height);

protected:
    void SetFont();

    std::shared_ptr<DynaPDFMBS> pdf;
    bool myPageOpen = false;
    bool myItalic = false;
    bool myUnderline = false;
    bool myBold = false;
    QString myFontname;
    double myTextSize = 0;
    QColor myForeColor = QColor(0, 0, 0);
    double myOffsetX = 0;
    double myOffsetY = 0;

private:
    void addPolygonPath(const QList<int>& points);

    bool closed_ = false;
    bool closeResult_ = false;
};
