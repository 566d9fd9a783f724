#pragma once

#include <QImage>
#include <QList>
#include <QSize>

#include "labels/Etichetta.h"

class Graphics;

// The label preview, drawn in pixels with the numbers of the printed label's points.

// The blank label: a light grey (CCCCCC) rounded rectangle over the whole picture, corner arcs 10
// wide and 10 high; the corners outside it stay transparent.
QImage AnteprimaVuota(const QSize& dimensione);

// A label on the blank label background: the customer block at (5, 15) in `stile`, then with
// option 0 the one product line `rigaProdotto` at (5, 60), with any other option the first five
// lines of `prodotti` from (5, 60) down, 10 apart, with no mark for the lines left out. Lines are
// fitted to the label's width as on the printed label.
void DisegnaAnteprima(Graphics& g, const ClienteEtichetta& cliente, int stile, int opzione,
                      const RigaEtichetta& rigaProdotto, const QList<RigaEtichetta>& prodotti);
QImage AnteprimaEtichetta(const QSize& dimensione, const ClienteEtichetta& cliente, int stile, int opzione,
                          const RigaEtichetta& rigaProdotto, const QList<RigaEtichetta>& prodotti);
