#pragma once

#include "printing/PainterGraphics.h"

class QImage;

// Drawing on a picture, in pixels from its top left corner, or in units of `scale` pixels each. The
// picture is complete once the context is destroyed. A picture has one page: NextPage does nothing.
class ImageGraphics : public PainterGraphics
{
public:
    explicit ImageGraphics(QImage& image, double scale = 1);

    void NextPage() override {}
    double Width() override;
    double Height() override;

private:
    QImage& image_;
    double scale_;
};
