#include "printing/PdfWriterDocument.h"

#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>

namespace
{
// Fine enough that text metrics are those of the font's outlines.
constexpr int kResolution = 1200;
} // namespace

PdfWriterDocument::PdfWriterDocument(const QPageSize& pageSize) : pageSize_(pageSize) {}

PdfWriterDocument::~PdfWriterDocument()
{
    if (painter_.isActive()) painter_.end();
}

bool PdfWriterDocument::CreateNewPDF(const QString& fileName)
{
    if (writer_) return false;
    file_.setFileName(fileName);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        failed_ = true;
        return false;
    }
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setResolution(kResolution);
    writer_->setPageLayout(
        QPageLayout(pageSize_, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    scale_ = kResolution / 72.0;
    text_ = std::make_unique<DeviceText>(writer_.get(), scale_);
    return true;
}

bool PdfWriterDocument::SetPageCoords(int mode)
{
    return mode == 1;
}

bool PdfWriterDocument::Append()
{
    if (!writer_ || failed_ || pageOpen_) return false;
    if (!begun_) {
        if (!painter_.begin(writer_.get())) {
            failed_ = true;
            return false;
        }
        painter_.setRenderHint(QPainter::Antialiasing);
        begun_ = true;
    } else if (!writer_->newPage()) {
        return false;
    }
    pageOpen_ = true;
    return true;
}

bool PdfWriterDocument::EndPage()
{
    if (!pageOpen_) return false;
    pageOpen_ = false;
    return true;
}

bool PdfWriterDocument::CloseFile()
{
    if (!writer_) return false;
    bool ok = begun_ && !failed_;
    if (painter_.isActive()) ok = painter_.end() && ok;
    ok = file_.flush() && ok;
    ok = ok && file_.error() == QFileDevice::NoError;
    file_.close();
    writer_.reset();
    return ok;
}

int PdfWriterDocument::SetFont(const QString& name, int style, double size, bool /*embed*/, int /*codePage*/)
{
    if (!text_) return -1;
    const bool bold = ((style >> 20) & 0xFFF) >= 600;
    text_->setFont(name, size, bold, (style & 1) != 0, (style & 4) != 0);
    fontSize_ = size;
    return 0;
}

bool PdfWriterDocument::SetColors(int color)
{
    color_ = QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return true;
}

double PdfWriterDocument::GetPageWidth()
{
    return pageSize_.sizePoints().width();
}

double PdfWriterDocument::GetPageHeight()
{
    return pageSize_.sizePoints().height();
}

double PdfWriterDocument::GetLineWidth()
{
    return lineWidth_;
}

bool PdfWriterDocument::SetLineWidth(double width)
{
    if (width < 0) return false;
    lineWidth_ = width;
    return true;
}

double PdfWriterDocument::GetAscent()
{
    return text_ ? text_->ascent() : 0;
}

double PdfWriterDocument::GetCapHeight()
{
    return text_ ? text_->capHeight() : 0;
}

double PdfWriterDocument::GetTextWidth(const QString& text)
{
    return text_ ? text_->width(text) : 0;
}

double PdfWriterDocument::GetFTextHeight(int /*align*/, const QString& text)
{
    return text_ ? text_->height(text, 0) : 0;
}

double PdfWriterDocument::GetFTextHeightEx(double width, int /*align*/, const QString& text)
{
    return text_ ? text_->height(text, width) : 0;
}

bool PdfWriterDocument::WriteText(double x, double y, const QString& text)
{
    return WriteFTextEx(x, y, 0, -1, 0, text);
}

bool PdfWriterDocument::WriteFTextEx(double x, double y, double width, double /*height*/, int align,
                                     const QString& text)
{
    // Only left-aligned text is written.
    if (!pageOpen_ || align != 0) return false;
    painter_.setPen(color_);
    text_->draw(painter_, text, x, y + fontSize_, width);
    return true;
}

QPointF PdfWriterDocument::point(double x, double y) const
{
    return QPointF(x * scale_, y * scale_);
}

QRectF PdfWriterDocument::rect(double x, double y, double width, double height) const
{
    return QRectF(x * scale_, y * scale_, width * scale_, height * scale_);
}

bool PdfWriterDocument::MoveTo(double x, double y)
{
    path_.moveTo(point(x, y));
    return true;
}

bool PdfWriterDocument::LineTo(double x, double y)
{
    path_.lineTo(point(x, y));
    return true;
}

bool PdfWriterDocument::paint(int fillMode, const std::function<void()>& draw)
{
    if (!pageOpen_) return false;
    if (fillMode == FillModeFill) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(color_);
    } else if (fillMode == FillModeStroke) {
        QPen pen(color_);
        pen.setWidthF(lineWidth_ * scale_);
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
    } else {
        return false;
    }
    draw();
    return true;
}

bool PdfWriterDocument::StrokePath()
{
    const bool ok = paint(FillModeStroke, [this] { painter_.drawPath(path_); });
    path_ = QPainterPath();
    return ok;
}

bool PdfWriterDocument::ClosePath(int fillMode)
{
    path_.closeSubpath();
    const bool ok = paint(fillMode, [this] { painter_.drawPath(path_); });
    path_ = QPainterPath();
    return ok;
}

bool PdfWriterDocument::Rectangle(double x, double y, double width, double height, int fillMode)
{
    return paint(fillMode, [&] { painter_.drawRect(rect(x, y, width, height)); });
}

bool PdfWriterDocument::Ellipse(double x, double y, double width, double height, int fillMode)
{
    return paint(fillMode, [&] { painter_.drawEllipse(rect(x, y, width, height)); });
}

bool PdfWriterDocument::RoundRectEx(double x, double y, double width, double height, double cornerWidth,
                                    double cornerHeight, int fillMode)
{
    return paint(fillMode, [&] {
        painter_.drawRoundedRect(rect(x, y, width, height), cornerWidth * scale_, cornerHeight * scale_);
    });
}

int PdfWriterDocument::InsertPicture(const QImage& picture, double x, double y, double width, double height)
{
    if (!pageOpen_ || picture.isNull()) return -1;
    painter_.drawImage(rect(x, y, width, height), picture);
    return 0;
}
