#pragma once

#include <QColor>
#include <QString>

// A drawing context: a printer page, a picture or a recorder. Positions and sizes are in the
// context's units (points on a printer page, pixels on a picture) from the top left corner of the
// drawable area, y growing downwards; the y of a text is the baseline of its first line.
//
// The drawing state (font name, size, bold, italic, underline, colour, pen size) is kept until it is
// changed, also across NextPage. The setters are virtual so that a recorder can see them.
class Graphics
{
public:
    virtual ~Graphics();

    QString TextFont() const { return fontName_; }
    virtual void SetTextFont(const QString& name);
    double TextSize() const { return textSize_; }
    virtual void SetTextSize(double size);
    bool Bold() const { return bold_; }
    virtual void SetBold(bool on);
    bool Italic() const { return italic_; }
    virtual void SetItalic(bool on);
    bool Underline() const { return underline_; }
    virtual void SetUnderline(bool on);
    QColor ForeColor() const { return foreColor_; }
    virtual void SetForeColor(const QColor& color);
    // Line thickness: PenHeight for lines that run mostly across, PenWidth for the others and for
    // the outlines of shapes.
    double PenWidth() const { return penWidth_; }
    virtual void SetPenWidth(double width);
    double PenHeight() const { return penHeight_; }
    virtual void SetPenHeight(double height);

    // Metrics of the current font.
    virtual double TextAscent() = 0;
    // The line height: the distance from one baseline to the next.
    virtual double TextHeight() = 0;
    // The width of `text` on one line.
    virtual double StringWidth(const QString& text) = 0;
    // The width the part of `text` from `from` to `to` (UTF-16 positions) takes within `text` on
    // one line: a close guess at StringWidth(text.mid(from, to - from)), which the letters on either
    // side of the part move by no more than a kerning or a joined pair. Cheaper than measuring many
    // parts of one text, where the text is laid out once; here it measures the part.
    virtual double WidthWithin(const QString& text, int from, int to);
    // The height of `text` wrapped at `wrapWidth` (0: not wrapped; line ends still break lines).
    virtual double StringHeight(const QString& text, double wrapWidth) = 0;

    // `text` with the baseline of its first line at y, wrapped at `wrapWidth` (0: not wrapped).
    virtual void DrawString(const QString& text, double x, double y, double wrapWidth = 0) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawRect(double x, double y, double width, double height) = 0;
    virtual void FillRect(double x, double y, double width, double height) = 0;
    // The corners are quarter ellipses `arcWidth` wide and `arcHeight` high in all.
    virtual void DrawRoundRect(double x, double y, double width, double height, double arcWidth,
                               double arcHeight) = 0;
    virtual void FillRoundRect(double x, double y, double width, double height, double arcWidth,
                               double arcHeight) = 0;

    // Nothing is drawn outside the rectangle from now on (on a page, nothing outside the page
    // either), until the next SetClip or ClearClip; the clip holds across NextPage.
    virtual void SetClip(double x, double y, double width, double height) = 0;
    virtual void ClearClip() = 0;

    // Ends the current page and starts the next one; a picture has one page only.
    virtual void NextPage() = 0;
    // True once the user has stopped the job: nothing more is drawn, and the caller stops.
    virtual bool Cancelled() { return false; }
    // The drawable width and height.
    virtual double Width() = 0;
    virtual double Height() = 0;

protected:
    Graphics() = default;

private:
    QString fontName_;
    double textSize_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    QColor foreColor_ = Qt::black;
    double penWidth_ = 1;
    double penHeight_ = 1;
};
