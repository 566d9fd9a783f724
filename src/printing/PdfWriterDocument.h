#pragma once

#include "printing/DeviceText.h"
#include "printing/DynaPDFMBS.h"

#include <QColor>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <memory>

class QPdfWriter;

// A PDF document written by QPdfWriter, in points from the top left corner of the page. Fonts are
// embedded. Open its output with CreateNewPDF before the first page.
class PdfWriterDocument : public DynaPDFMBS
{
public:
    explicit PdfWriterDocument(const QPageSize& pageSize = QPageSize(QPageSize::A4));
    ~PdfWriterDocument() override;
    PdfWriterDocument(const PdfWriterDocument&) = delete;
    PdfWriterDocument& operator=(const PdfWriterDocument&) = delete;

    // Opens `fileName` for the document; false when the file cannot be written.
    bool CreateNewPDF(const QString& fileName);

    // Only the top-down frame (mode 1) is known.
    bool SetPageCoords(int mode) override;
    bool Append() override;
    bool EndPage() override;
    bool CloseFile() override;
    int SetFont(const QString& name, int style, double size, bool embed, int codePage) override;
    bool SetColors(int color) override;
    double GetPageWidth() override;
    double GetPageHeight() override;
    double GetLineWidth() override;
    bool SetLineWidth(double width) override;
    double GetAscent() override;
    double GetCapHeight() override;
    double GetTextWidth(const QString& text) override;
    double GetFTextHeight(int align, const QString& text) override;
    double GetFTextHeightEx(double width, int align, const QString& text) override;
    bool WriteText(double x, double y, const QString& text) override;
    bool WriteFTextEx(double x, double y, double width, double height, int align,
                      const QString& text) override;
    bool MoveTo(double x, double y) override;
    bool LineTo(double x, double y) override;
    bool StrokePath() override;
    bool ClosePath(int fillMode) override;
    bool Rectangle(double x, double y, double width, double height, int fillMode) override;
    bool Ellipse(double x, double y, double width, double height, int fillMode) override;
    bool RoundRectEx(double x, double y, double width, double height, double cornerWidth, double cornerHeight,
                     int fillMode) override;
    int InsertPicture(const QImage& picture, double x, double y, double width, double height) override;

private:
    QRectF rect(double x, double y, double width, double height) const;
    QPointF point(double x, double y) const;
    // Strokes or fills what the painter is given, by `fillMode`; false for another mode.
    bool paint(int fillMode, const std::function<void()>& draw);

    QPageSize pageSize_;
    QFile file_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    std::unique_ptr<DeviceText> text_;
    double fontSize_ = 12;
    double scale_ = 1;
    QColor color_ = QColor(0, 0, 0);
    double lineWidth_ = 1;
    QPainterPath path_;
    bool begun_ = false;
    bool pageOpen_ = false;
    bool failed_ = false;
};
