#include "labels/StampaEtichette.h"

#include "controls/ListBox.h"
#include "core/GestioneStampa.h"
#include "core/Seams.h"
#include "labels/Etichetta.h"
#include "labels/FoglioEtichette.h"
#include "printing/Graphics.h"
#include "printing/PrinterGraphics.h"

#include <QList>
#include <QPrinter>

#include <memory>

namespace
{
// The hidden cell of a purchase row that holds its customer's id.
constexpr int ColonnaCliente = 7;
// The origin of every label on the label printer.
const QPoint OrigineEtichettatrice(5, 15);
} // namespace

StampaEtichette::StampaEtichette(const ListBox& lista, int opzione, int stile, const QDate& giorno,
                                 QWidget* finestra)
    : m_lista(lista), m_opzione(opzione), m_stile(stile), m_giorno(giorno), m_finestra(finestra)
{
}

void StampaEtichette::SuEtichettatrice()
{
    esegui(nullptr, {});
}

void StampaEtichette::SuFoglio(const FoglioEtichette& foglio, const Posiziona& posiziona)
{
    esegui(&foglio, posiziona);
}

void StampaEtichette::esegui(const FoglioEtichette* foglio, const Posiziona& posiziona)
{
    QPrinter printer(QPrinter::HighResolution);
    ApplicaFormatoDiStampa(CaricaFormatoDiStampa(), printer);
    if (!Seams::current().printDialog(printer, m_finestra)) return;
    if (m_opzione < 0 || m_opzione > 2) return;

    // Every label is read before the job opens: a query that fails has shown its message once, and
    // the run ends there with nothing sent to the printer rather than labels without their customer
    // or products.
    struct Dati {
        ClienteEtichetta cliente;
        QStringList prodotti; // options 1 and 2
        QString riga;         // option 0: the row's own product
    };
    QList<Dati> etichette;
    LettoreEtichette lettore(true, m_finestra);
    QString ultimoCliente;
    for (int riga = 0; riga < m_lista.ListCount(); ++riga) {
        const QString idCliente = m_lista.Cell(riga, ColonnaCliente);
        if (idCliente.isEmpty()) continue;
        // One label per customer relies on a customer's purchase rows following one another.
        if (m_opzione == 1 && idCliente == ultimoCliente) continue;
        ultimoCliente = idCliente;

        Dati d;
        d.cliente = lettore.Cliente(idCliente);
        if (m_opzione == 0)
            d.riga = RigaProdotto(m_lista.Cell(riga, 0), m_lista.Cell(riga, 1), m_lista.Cell(riga, 2),
                                  m_lista.Cell(riga, 3));
        else
            d.prodotti = lettore.RigheProdotti(idCliente, m_giorno);
        if (lettore.Fallito()) return;
        etichette.append(d);
    }
    if (etichette.isEmpty()) return;

    // The page height is the one of the paper chosen in the dialog.
    const std::shared_ptr<Graphics> g = OpenPrinterGraphics(printer);
    const int altezzaPagina = int(g->Height());
    int contatore = 1; // the position the next label takes on the current sheet
    for (qsizetype i = 0; i < etichette.size(); ++i) {
        const Dati& d = etichette[i];
        if (foglio) {
            if (contatore > foglio->EtichettePerPagina()) {
                g->NextPage();
                contatore = 1;
            }
        } else if (i > 0) {
            g->NextPage();
        }
        const QPoint origine = foglio ? posiziona(contatore) : OrigineEtichettatrice;
        DisegnaBloccoCliente(*g, d.cliente, m_stile, origine);
        if (m_opzione == 0) {
            g->SetTextSize(10);
            g->DrawString(d.riga, origine.x(), origine.y() + 45);
        } else {
            DisegnaElencoProdotti(*g, d.prodotti, origine, altezzaPagina);
        }
        ++contatore;
    }
}
