#pragma once

#include <QImage>
#include <QList>
#include <QSize>

#include "labels/Etichetta.h"

class FoglioEtichette;
class Graphics;

// The label preview, drawn in pixels with the numbers of the printed label's points.

// The blank label: a light grey (CCCCCC) rounded rectangle over the whole picture, corner arcs 10
// wide and 10 high; the corners outside it stay transparent.
QImage AnteprimaVuota(const QSize& dimensione);

// The room a printed label gives its lines (LarghezzaRiga): on a sheet's labels, or, without a
// sheet, on the label printer's 89 x 36 mm label.
double LarghezzaRigaStampata(const FoglioEtichette* foglio = nullptr);

// A label on the blank label background: the customer block at (5, 15) in `stile`, then with
// option 0 the one product line `rigaProdotto` at (5, 60), with any other option the first five
// lines of `prodotti` from (5, 60) down, 10 apart, with no mark for the lines left out. Lines are
// fitted to `larghezza`, the room the chosen stock's printed label gives them, so that they shrink
// and are cut as they print.
void DisegnaAnteprima(Graphics& g, const ClienteEtichetta& cliente, int stile, int opzione,
                      const RigaEtichetta& rigaProdotto, const QList<RigaEtichetta>& prodotti,
                      double larghezza = LarghezzaRigaStampata());
QImage AnteprimaEtichetta(const QSize& dimensione, const ClienteEtichetta& cliente, int stile, int opzione,
                          const RigaEtichetta& rigaProdotto, const QList<RigaEtichetta>& prodotti,
                          double larghezza = LarghezzaRigaStampata());
