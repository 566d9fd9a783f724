#include "labels/LabelPreview.h"

#include "labels/Label.h"
#include "labels/LabelSheet.h"
#include "printing/ImageGraphics.h"

namespace
{
void background(Graphics& g)
{
    g.SetForeColor(QColor(204, 204, 204));
    g.FillRoundRect(0, 0, g.Width(), g.Height(), 10, 10);
}

QImage newImage(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new picture holds whatever memory it was given.
    image.fill(Qt::transparent);
    return image;
}
} // namespace

QImage blankPreview(const QSize& size)
{
    QImage image = newImage(size);
    {
        ImageGraphics g(image);
        background(g);
    }
    return image;
}

double printedLineWidth(const LabelSheet* sheet)
{
    if (sheet) return lineWidth({sheet->origin(1), sheet->cell(1)});
    // The label printer's page is its 89 x 36 mm label, with the origin 5 in.
    return lineWidth({QPoint(5, 15), QRectF(QPointF(0, 0), LabelSheet::A4_89x36().cell(1).size())});
}

void drawPreview(Graphics& g, const LabelCustomer& customer, int style, int option,
                 const LabelLine& productRow, const QList<LabelLine>& prodotti, double width)
{
    background(g);
    // A cell as wide as gives the printed label's room from the origin, as high as the picture.
    const LabelPlace place{QPoint(5, 15), QRectF(0, 0, width + 10, g.Height())};
    drawCustomerBlock(g, customer, style, place);
    // Option 0's one line stands where the first line of a list does.
    drawProductList(g, option == 0 ? QList<LabelLine>{productRow} : prodotti.mid(0, 5), place);
}

QImage labelPreview(const QSize& size, const LabelCustomer& customer, int style, int option,
                    const LabelLine& productRow, const QList<LabelLine>& prodotti, double width)
{
    // Small text laid out in whole pixels comes out some per cent wider than on paper, so that a line
    // fitted to its room would run past the picture's edge. The label is drawn at the resolution the
    // lines are fitted at, then brought down to the picture's size.
    const double fine = kLineResolution;
    QImage large = newImage(size * fine);
    {
        ImageGraphics g(large, fine);
        drawPreview(g, customer, style, option, productRow, prodotti, width);
    }
    return large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
