#pragma once

#include <QImage>
#include <QList>
#include <QSize>

#include "labels/Label.h"

class LabelSheet;
class Graphics;

// The label preview, drawn in pixels with the numbers of the printed label's points.

// The blank label: a light grey (CCCCCC) rounded rectangle over the whole picture, corner arcs 10
// wide and 10 high; the corners outside it stay transparent.
QImage blankPreview(const QSize& size);

// The room a printed label gives its lines (lineWidth): on a sheet's labels, or, without a
// sheet, on the label printer's 89 x 36 mm label.
double printedLineWidth(const LabelSheet* sheet = nullptr);

// A label on the blank label background: the customer block at (5, 15) in `style`, then with
// option 0 the one product line `productRow` at (5, 60), with any other option the first five
// lines of `prodotti` from (5, 60) down, 10 apart, with no mark for the lines left out. Lines are
// fitted to `width`, the room the chosen stock's printed label gives them, so that they shrink
// and are cut as they print.
void drawPreview(Graphics& g, const LabelCustomer& customer, int style, int option,
                 const LabelLine& productRow, const QList<LabelLine>& prodotti,
                 double width = printedLineWidth());
QImage labelPreview(const QSize& size, const LabelCustomer& customer, int style, int option,
                    const LabelLine& productRow, const QList<LabelLine>& prodotti,
                    double width = printedLineWidth());
