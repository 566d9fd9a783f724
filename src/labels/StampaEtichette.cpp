#include "labels/StampaEtichette.h"

#include "controls/ListBox.h"
#include "core/GestioneStampa.h"
#include "core/Seams.h"
#include "labels/Etichetta.h"
#include "labels/FoglioEtichette.h"
#include "printing/Graphics.h"
#include "printing/PrinterGraphics.h"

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

    // The job opens with the first label, so a run that makes none sends nothing to the printer.
    // The page height is the one of the paper chosen in the dialog.
    std::shared_ptr<Graphics> g;
    int altezzaPagina = 0;
    LettoreEtichette lettore(true, m_finestra);
    int disegnate = 0;
    int contatore = 1; // the position the next label takes on the current sheet
    QString ultimoCliente;

    for (int riga = 0; riga < m_lista.ListCount(); ++riga) {
        const QString idCliente = m_lista.Cell(riga, ColonnaCliente);
        if (idCliente.isEmpty()) continue;
        // One label per customer relies on a customer's purchase rows following one another.
        if (m_opzione == 1 && idCliente == ultimoCliente) continue;
        ultimoCliente = idCliente;

        if (!g) {
            g = OpenPrinterGraphics(printer);
            altezzaPagina = int(g->Height());
        }
        if (foglio) {
            if (contatore > foglio->EtichettePerPagina()) {
                g->NextPage();
                contatore = 1;
            }
        } else if (disegnate > 0) {
            g->NextPage();
        }

        const ClienteEtichetta cliente = lettore.Cliente(idCliente);
        const QStringList prodotti =
            m_opzione == 0 ? QStringList() : lettore.RigheProdotti(idCliente, m_giorno);
        const QPoint origine = foglio ? posiziona(contatore) : OrigineEtichettatrice;

        DisegnaBloccoCliente(*g, cliente, m_stile, origine);
        if (m_opzione == 0) {
            g->SetTextSize(10);
            g->DrawString(RigaProdotto(m_lista.Cell(riga, 0), m_lista.Cell(riga, 1), m_lista.Cell(riga, 2),
                                       m_lista.Cell(riga, 3)),
                          origine.x(), origine.y() + 45);
        } else {
            DisegnaElencoProdotti(*g, prodotti, origine, altezzaPagina);
        }
        ++disegnate;
        ++contatore;
    }
}
