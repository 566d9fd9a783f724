#include "printing/ImageGraphics.h"

#include <QImage>

ImageGraphics::ImageGraphics(QImage& image) : PainterGraphics(&image, 1), image_(image) {}

double ImageGraphics::Width()
{
    return image_.width();
}

double ImageGraphics::Height()
{
    return image_.height();
}
