#include "printing/ImageGraphics.h"

#include <QImage>

ImageGraphics::ImageGraphics(QImage& image, double scale)
    : PainterGraphics(&image, scale), image_(image), scale_(scale > 0 ? scale : 1)
{
}

double ImageGraphics::Width()
{
    return image_.width() / scale_;
}

double ImageGraphics::Height()
{
    return image_.height() / scale_;
}
