#include "labels/StampaEtichette.h"

#include "controls/ListBox.h"
#include "core/GestioneStampa.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "labels/Etichetta.h"
#include "labels/FoglioEtichette.h"
#include "printing/Graphics.h"
#include "printing/PrinterGraphics.h"

#include <QList>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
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
    if (!faEtichette()) {
        MsgBox(Lingua::kNienteDaStampare(), m_finestra);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The job's name in the print queue, and the title of a PDF file.
    printer.setDocName(Lingua::kLavoroEtichette().arg(m_giorno.toString(Qt::ISODate)));
    ApplicaFormatoDiStampa(CaricaFormatoDiStampa(), printer);
    if (!cartaAdatta(printer, foglio)) return;
    if (!Seams::current().printDialog(printer, m_finestra)) return;
    // A paper chosen under the printer dialog's Properties, or the paper of another printer that
    // has none like the page setup's, goes with this print: it must suit the labels too.
    if (!cartaAdatta(printer, foglio)) return;
    // A sheet is laid out on the paper, not on the printable area the margins leave.
    if (foglio) printer.setFullPage(true);

    // Every label is read before the job opens: a query that fails has shown its message once, and
    // the run ends there with nothing sent to the printer rather than labels without their customer
    // or products.
    struct Dati {
        ClienteEtichetta cliente;
        QList<RigaEtichetta> prodotti; // option 0: the row's own product
    };
    QList<Dati> etichette;
    LettoreEtichette lettore(true, m_finestra);
    lettore.LeggiClientiDelGiorno(m_giorno);
    if (m_opzione != 0) lettore.LeggiProdottiDelGiorno(m_giorno);
    if (lettore.Fallito()) return;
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
            d.prodotti = {RigaEtichetta{m_lista.Cell(riga, 0), m_lista.Cell(riga, 1), m_lista.Cell(riga, 2),
                                        m_lista.Cell(riga, 3)}};
        else
            d.prodotti = lettore.RigheProdotti(idCliente, m_giorno);
        if (lettore.Fallito()) return;
        etichette.append(d);
    }

    const std::shared_ptr<Graphics> g = OpenPrinterGraphics(printer);
    // The next label's place: on a sheet the next position, a new page once a page's positions are
    // used; on the label printer a page of its own (the first label takes the first page).
    int contatore = 1;
    bool primo = true;
    const auto prossimo = [&]() {
        PostoEtichetta posto;
        if (foglio) {
            if (contatore > foglio->EtichettePerPagina()) {
                g->NextPage();
                contatore = 1;
            }
            posto = {posiziona(contatore), foglio->Cella(contatore)};
            ++contatore;
        } else {
            if (!primo) g->NextPage();
            // The page height is the one of the paper chosen in the dialog.
            posto = {OrigineEtichettatrice, QRectF(0, 0, g->Width(), g->Height())};
        }
        primo = false;
        // Nothing of a label reaches its neighbour, nor passes the paper's edge.
        g->SetClip(posto.cella.x(), posto.cella.y(), posto.cella.width(), posto.cella.height());
        return posto;
    };
    for (const Dati& d : std::as_const(etichette)) {
        const PostoEtichetta posto = prossimo();
        if (g->Cancelled()) return;
        DisegnaBloccoCliente(*g, d.cliente, m_stile, posto);
        // A list longer than its label goes on at the next label under "%".
        DisegnaElencoProdotti(*g, d.prodotti, posto, prossimo);
        if (g->Cancelled()) return;
    }
}

bool StampaEtichette::faEtichette() const
{
    if (m_opzione < 0 || m_opzione > 2) return false;
    for (int riga = 0; riga < m_lista.ListCount(); ++riga)
        if (!m_lista.Cell(riga, ColonnaCliente).isEmpty()) return true;
    return false;
}

bool StampaEtichette::cartaAdatta(const QPrinter& printer, const FoglioEtichette* foglio) const
{
    return foglio ? cartaPerFoglio(printer) : cartaPerEtichettatrice(printer);
}

bool StampaEtichette::cartaPerEtichettatrice(const QPrinter& printer) const
{
    // Sheet paper, A5 or larger: each label would come out on a page of its own.
    const QSizeF carta = printer.pageLayout().fullRectPoints().size();
    const QSizeF a5 = QPageSize(QPageSize::A5).sizePoints();
    if (std::min(carta.width(), carta.height()) + 0.5 < a5.width() ||
        std::max(carta.width(), carta.height()) + 0.5 < a5.height())
        return true;
    const QSizeF mm = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const QLocale locale;
    MsgBox(Lingua::kCartaEtichettatrice().arg(printer.pageLayout().pageSize().name(),
                                              locale.toString(mm.width(), 'g', 4),
                                              locale.toString(mm.height(), 'g', 4)),
           m_finestra);
    return false;
}

bool StampaEtichette::cartaPerFoglio(const QPrinter& printer) const
{
    // Half a point of play for sizes stored in other units.
    const QSizeF carta = printer.pageLayout().fullRectPoints().size();
    const QSizeF a4 = FoglioEtichette::Carta();
    if (carta.width() + 0.5 >= a4.width() && carta.height() + 0.5 >= a4.height()) return true;
    MsgBox(Lingua::kCartaEtichetteA4(), m_finestra);
    return false;
}
