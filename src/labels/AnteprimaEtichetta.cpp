#include "labels/AnteprimaEtichetta.h"

#include "labels/Etichetta.h"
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

void DisegnaAnteprima(Graphics& g, const ClienteEtichetta& cliente, int stile, int opzione,
                      const QString& rigaProdotto, const QStringList& prodotti)
{
    sfondo(g);
    const QPoint origine(5, 15);
    DisegnaBloccoCliente(g, cliente, stile, origine);
    if (opzione == 0) {
        g.SetTextSize(10);
        g.DrawString(rigaProdotto, origine.x(), origine.y() + 45);
    } else {
        DisegnaElencoProdotti(g, prodotti.mid(0, 5), origine);
    }
}

QImage AnteprimaEtichetta(const QSize& dimensione, const ClienteEtichetta& cliente, int stile, int opzione,
                          const QString& rigaProdotto, const QStringList& prodotti)
{
    QImage immagine = nuovaImmagine(dimensione);
    {
        ImageGraphics g(immagine);
        DisegnaAnteprima(g, cliente, stile, opzione, rigaProdotto, prodotti);
    }
    return immagine;
}
