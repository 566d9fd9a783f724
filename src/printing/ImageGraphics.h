#pragma once

#include "printing/PainterGraphics.h"

class QImage;

// Drawing on a picture, in pixels from its top left corner. The picture is complete once the
// context is destroyed. A picture has one page: NextPage does nothing.
class ImageGraphics : public PainterGraphics
{
public:
    explicit ImageGraphics(QImage& image);

    void NextPage() override {}
    double Width() override;
    double Height() override;

private:
    QImage& image_;
};
