#include "labels/AnteprimaEtichetta.h"

#include "labels/Etichetta.h"
#include "labels/FoglioEtichette.h"
#include "printing/ImageGraphics.h"

namespace
{
void sfondo(Graphics& g)
{
    g.SetForeColor(QColor(204, 204, 204));
    g.FillRoundRect(0, 0, g.Width(), g.Height(), 10, 10);
}

QImage nuovaImmagine(const QSize& dimensione)
{
    QImage immagine(dimensione, QImage::Format_ARGB32_Premultiplied);
    // A new picture holds whatever memory it was given.
    immagine.fill(Qt::transparent);
    return immagine;
}
} // namespace

QImage AnteprimaVuota(const QSize& dimensione)
{
    QImage immagine = nuovaImmagine(dimensione);
    {
        ImageGraphics g(immagine);
        sfondo(g);
    }
    return immagine;
}

double LarghezzaRigaStampata(const FoglioEtichette* foglio)
{
    if (foglio) return LarghezzaRiga({foglio->Origine(1), foglio->Cella(1)});
    // The label printer's page is its 89 x 36 mm label, with the origin 5 in.
    return LarghezzaRiga({QPoint(5, 15), QRectF(QPointF(0, 0), FoglioEtichette::A4_89x36().Cella(1).size())});
}

void DisegnaAnteprima(Graphics& g, const ClienteEtichetta& cliente, int stile, int opzione,
                      const RigaEtichetta& rigaProdotto, const QList<RigaEtichetta>& prodotti,
                      double larghezza)
{
    sfondo(g);
    // A cell as wide as gives the printed label's room from the origin, as high as the picture.
    const PostoEtichetta posto{QPoint(5, 15), QRectF(0, 0, larghezza + 10, g.Height())};
    DisegnaBloccoCliente(g, cliente, stile, posto);
    // Option 0's one line stands where the first line of a list does.
    DisegnaElencoProdotti(g, opzione == 0 ? QList<RigaEtichetta>{rigaProdotto} : prodotti.mid(0, 5), posto);
}

QImage AnteprimaEtichetta(const QSize& dimensione, const ClienteEtichetta& cliente, int stile, int opzione,
                          const RigaEtichetta& rigaProdotto, const QList<RigaEtichetta>& prodotti,
                          double larghezza)
{
    // Small text laid out in whole pixels comes out some per cent wider than on paper, so that a line
    // fitted to its room would run past the picture's edge. The label is drawn at the resolution the
    // lines are fitted at, then brought down to the picture's size.
    const double fine = kRisoluzioneRighe;
    QImage grande = nuovaImmagine(dimensione * fine);
    {
        ImageGraphics g(grande, fine);
        DisegnaAnteprima(g, cliente, stile, opzione, rigaProdotto, prodotti, larghezza);
    }
    return grande.scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
