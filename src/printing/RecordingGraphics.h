#pragma once

#include "printing/Graphics.h"

#include <QList>
#include <QVariantList>

#include <memory>
#include <vector>

// One call on a recorded drawing context, with the drawing state in effect when it was made.
struct GraphicsCall {
    QString name;      // the operation: "DrawString", "SetBold", "TextAscent", ...
    QVariantList args; // its arguments, in order
    int page = 1;      // the page it was made on, from 1
    QString font;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color;

    double number(int i) const { return args.value(i).toDouble(); }
    QString text() const { return args.value(0).toString(); }
};

// A drawing context that draws nothing and records every call, for tests. Its metrics are fixed
// and simple: at text size 10 every character is 6 wide, a line 12 high and the ascent 9, all in
// proportion to the size; text wraps at spaces, a word wider than the wrap width anywhere.
class RecordingGraphics : public Graphics
{
public:
    explicit RecordingGraphics(double width = 500, double height = 300);

    // Metrics at text size 10; change them before drawing.
    double charWidthAt10 = 6;
    double lineHeightAt10 = 12;
    double ascentAt10 = 9;

    QList<GraphicsCall> calls;
    // What Cancelled() answers, as if the user had stopped the job.
    bool cancelled = false;
    QList<GraphicsCall> callsNamed(const QString& name) const;
    int pageCount() const { return page_; }

    void SetTextFont(const QString& name) override;
    void SetTextSize(double size) override;
    void SetBold(bool on) override;
    void SetItalic(bool on) override;
    void SetUnderline(bool on) override;
    void SetForeColor(const QColor& color) override;
    void SetPenWidth(double width) override;
    void SetPenHeight(double height) override;

    double TextAscent() override;
    double TextHeight() override;
    double StringWidth(const QString& text) override;
    double StringHeight(const QString& text, double wrapWidth) override;

    void DrawString(const QString& text, double x, double y, double wrapWidth = 0) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double width, double height) override;
    void FillRect(double x, double y, double width, double height) override;
    void DrawRoundRect(double x, double y, double width, double height, double arcWidth,
                       double arcHeight) override;
    void FillRoundRect(double x, double y, double width, double height, double arcWidth,
                       double arcHeight) override;
    void SetClip(double x, double y, double width, double height) override;
    void ClearClip() override;
    void NextPage() override;
    bool Cancelled() override { return cancelled; }
    double Width() override;
    double Height() override;

    // The number of lines `text` takes when wrapped at `wrapWidth`, by the fixed metrics.
    int lineCount(const QString& text, double wrapWidth) const;

private:
    void record(const QString& name, const QVariantList& args);
    double charWidth() const { return TextSize() * charWidthAt10 / 10; }

    double width_;
    double height_;
    int page_ = 1;
};

// While it lives, every printer page the program opens is a recorder of the given size (one per
// print job, in `jobs`), and nothing reaches a printer.
class RecordPrinterPages
{
public:
    explicit RecordPrinterPages(double width = 500, double height = 300);
    ~RecordPrinterPages();
    RecordPrinterPages(const RecordPrinterPages&) = delete;
    RecordPrinterPages& operator=(const RecordPrinterPages&) = delete;

    std::vector<std::shared_ptr<RecordingGraphics>> jobs;
};
