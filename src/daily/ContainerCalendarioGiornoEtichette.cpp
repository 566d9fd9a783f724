// The delivery-label members of the daily page: the preview of the selected row's label and the
// three ways of printing the day's labels.

#include "daily/ContainerCalendarioGiorno.h"

#include "controls/Canvas.h"
#include "controls/ListBoxModificabili.h"
#include "labels/AnteprimaEtichetta.h"
#include "labels/Etichetta.h"
#include "labels/FoglioEtichette.h"
#include "labels/StampaEtichette.h"

#include <QComboBox>
#include <QRadioButton>

void ContainerCalendarioGiorno::AzzeraAnteprima()
{
    m_CanvasAnteprima->SetBackdrop(AnteprimaVuota(m_CanvasAnteprima->size()));
}

void ContainerCalendarioGiorno::RidisegnaAnteprima()
{
    if (IdRigaGiorno.isEmpty()) return;
    const int riga = m_ListaGiorno->ListIndex();
    if (riga < 0) return;

    // A failing database shows its message once; the label is drawn with what could be read.
    LettoreEtichette lettore(true, this);
    const QString idCliente = m_ListaGiorno->Cell(riga, ColIdCliente);
    const ClienteEtichetta cliente = lettore.Cliente(idCliente);
    const QList<RigaEtichetta> prodotti = lettore.RigheProdotti(idCliente, m_giornoElenco);

    const int opzione = m_ImpostazioneEtichetta->currentIndex();
    if (opzione < 0) return;
    const RigaEtichetta rigaProdotto{
        m_ListaGiorno->Cell(riga, ColCodice), m_ListaGiorno->Cell(riga, ColDescrizione),
        m_ListaGiorno->Cell(riga, ColPrezzo), m_ListaGiorno->Cell(riga, ColQuantita)};
    // The lines fit the room of the stock the labels will print on.
    const FoglioEtichette* foglio = m_RadioDymo->isChecked() ? nullptr
                                    : m_RadioA5->isChecked() ? &FoglioEtichette::A4_70x36()
                                                             : &FoglioEtichette::A4_89x36();
    m_CanvasAnteprima->SetBackdrop(AnteprimaEtichetta(m_CanvasAnteprima->size(), cliente,
                                                      m_StileEtichetta->currentIndex(), opzione, rigaProdotto,
                                                      prodotti, LarghezzaRigaStampata(foglio)));
}

void ContainerCalendarioGiorno::StampaEtichetteDymo()
{
    stampaEtichette(nullptr, nullptr);
}

void ContainerCalendarioGiorno::StampaEtichetteA4()
{
    stampaEtichette(&FoglioEtichette::A4_89x36(), &ContainerCalendarioGiorno::ImpostaPosizioneEtichettaA4);
}

void ContainerCalendarioGiorno::StampaEtichetteA4NEW()
{
    stampaEtichette(&FoglioEtichette::A4_70x36(), &ContainerCalendarioGiorno::ImpostaPosizioneEtichettaA4NEW);
}

void ContainerCalendarioGiorno::stampaEtichette(const FoglioEtichette* foglio,
                                                void (ContainerCalendarioGiorno::*posiziona)(qint64))
{
    // The products come from the day the list shows.
    StampaEtichette stampa(*m_ListaGiorno, m_ImpostazioneEtichetta->currentIndex(),
                           m_StileEtichetta->currentIndex(), m_giornoElenco, this);
    if (!foglio) {
        stampa.SuEtichettatrice();
        return;
    }
    stampa.SuFoglio(*foglio, [this, posiziona](qint64 posizione) {
        (this->*posiziona)(posizione);
        return QPoint(int(xEtichettaA4), int(yEtichettaA4));
    });
}

void ContainerCalendarioGiorno::ImpostaPosizioneEtichettaA4(qint64 indice)
{
    const FoglioEtichette& foglio = FoglioEtichette::A4_89x36();
    if (!foglio.HaPosizione(indice)) return;
    const QPoint origine = foglio.Origine(indice);
    xEtichettaA4 = origine.x();
    yEtichettaA4 = origine.y();
}

void ContainerCalendarioGiorno::ImpostaPosizioneEtichettaA4NEW(qint64 indice)
{
    const FoglioEtichette& foglio = FoglioEtichette::A4_70x36();
    if (!foglio.HaPosizione(indice)) return;
    const QPoint origine = foglio.Origine(indice);
    xEtichettaA4 = origine.x();
    yEtichettaA4 = origine.y();
}

QString ContainerCalendarioGiorno::TroncaRigaPerStampa(const QString& riga) const
{
    return ::TroncaRigaPerStampa(riga);
}
