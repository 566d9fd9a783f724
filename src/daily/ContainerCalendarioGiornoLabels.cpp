// The delivery-label members of the daily page: the preview of the selected row's label and the
// three ways of printing the day's labels.

#include "daily/ContainerCalendarioGiorno.h"

#include "controls/Canvas.h"
#include "controls/ListBoxModificabili.h"
#include "labels/Label.h"
#include "labels/LabelPreview.h"
#include "labels/LabelPrintRun.h"
#include "labels/LabelSheet.h"

#include <QComboBox>
#include <QRadioButton>

void ContainerCalendarioGiorno::AzzeraAnteprima()
{
    m_CanvasAnteprima->SetBackdrop(blankPreview(m_CanvasAnteprima->size()));
}

// The checks come in steps: without a purchase id or a selected row nothing is read, and without a
// setting nothing is drawn; in all three cases the old preview stays.
void ContainerCalendarioGiorno::RidisegnaAnteprima()
{
    if (IdRigaGiorno.isEmpty()) return;
    const int riga = m_ListaGiorno->ListIndex();
    if (riga < 0) return;

    // A failing database shows its message once; the label is drawn with what could be read.
    LabelReader reader(true, this);
    const QString customerId = m_ListaGiorno->Cell(riga, CustomerIdCol);
    const LabelCustomer customer = reader.customer(customerId);
    const QList<LabelLine> prodotti = reader.productLines(customerId, m_listDay);

    const int option = m_ImpostazioneEtichetta->currentIndex();
    if (option < 0) return;
    // Cell texts are used as they stand, so the preview shows the row's current price and quantity
    // without reading the purchase again.
    const LabelLine productRow{m_ListaGiorno->Cell(riga, CodeCol), m_ListaGiorno->Cell(riga, DescriptionCol),
                               m_ListaGiorno->Cell(riga, PriceCol), m_ListaGiorno->Cell(riga, QuantityCol)};
    // The lines fit the room of the stock the labels will print on.
    const LabelSheet* sheet = m_RadioDymo->isChecked() ? nullptr
                              : m_RadioA5->isChecked() ? &LabelSheet::A4_70x36()
                                                       : &LabelSheet::A4_89x36();
    // printedLineWidth gets null for the label printer and the 70 x 36 sheet when m_RadioA5 is
    // checked, so the room for the lines follows the chosen stock.
    m_CanvasAnteprima->SetBackdrop(labelPreview(m_CanvasAnteprima->size(), customer,
                                                m_StileEtichetta->currentIndex(), option, productRow,
                                                prodotti, printedLineWidth(sheet)));
}

void ContainerCalendarioGiorno::StampaEtichetteDymo()
{
    // No sheet means no positions, so the placer is null too; printLabels returns before it would
    // call it.
    printLabels(nullptr, nullptr);
}

void ContainerCalendarioGiorno::StampaEtichetteA4()
{
    printLabels(&LabelSheet::A4_89x36(), &ContainerCalendarioGiorno::ImpostaPosizioneEtichettaA4);
}

void ContainerCalendarioGiorno::StampaEtichetteA4NEW()
{
    // The placer reads its origins from A4_70x36 itself, so the sheet given here has to be the
    // same one.
    printLabels(&LabelSheet::A4_70x36(), &ContainerCalendarioGiorno::ImpostaPosizioneEtichettaA4NEW);
}

void ContainerCalendarioGiorno::printLabels(const LabelSheet* sheet,
                                            void (ContainerCalendarioGiorno::*placer)(qint64))
{
    // The products come from the day the list shows.
    LabelPrintRun listPrinter(*m_ListaGiorno, m_ImpostazioneEtichetta->currentIndex(),
                              m_StileEtichetta->currentIndex(), m_listDay, this);
    if (!sheet) {
        listPrinter.onLabelPrinter();
        return;
    }
    // For a position asked for, the placer writes the two members and the lambda hands them back
    // as a point.
    listPrinter.onSheet(*sheet, [this, placer](qint64 position) {
        (this->*placer)(position);
        return QPoint(int(xEtichettaA4), int(yEtichettaA4));
    });
}

void ContainerCalendarioGiorno::ImpostaPosizioneEtichettaA4(qint64 index)
{
    const LabelSheet& sheet = LabelSheet::A4_89x36();
    if (!sheet.hasPosition(index)) return;
    const QPoint origin = sheet.origin(index);
    xEtichettaA4 = origin.x();
    yEtichettaA4 = origin.y();
}

void ContainerCalendarioGiorno::ImpostaPosizioneEtichettaA4NEW(qint64 index)
{
    const LabelSheet& sheet = LabelSheet::A4_70x36();
    // This sheet has 24 positions, so 15 is accepted here though the 14-label sheet refuses it; 25
    // leaves both coordinates unchanged.
    if (!sheet.hasPosition(index)) return;
    const QPoint origin = sheet.origin(index);
    xEtichettaA4 = origin.x();
    yEtichettaA4 = origin.y();
}

QString ContainerCalendarioGiorno::TroncaRigaPerStampa(const QString& riga) const
{
    // Qualified with :: to call the free function of the same name; unqualified, the call would
    // recurse into this member.
    return ::TroncaRigaPerStampa(riga);
}
