#include "grids/GrigliaMese.h"

#include "controls/ListBox.h"
#include "core/Lingua.h"
#include "grids/TotaleElenco.h"
#include "products/FinestraSelezioneArticolo.h"
#include "products/RicevitoreSelezioneArticolo.h"

#include <QFont>

namespace GrigliaMese
{

void ImpostaLista(ListBox* lista)
{
    QFont font = lista->font();
    font.setPointSize(10);
    lista->setFont(font);
    lista->SetColumnCount(12);
    lista->SetColumnWidths(QStringLiteral("10%,30%,20%,15%,*,5%,5%,0,0,0,0,0"));
    lista->SetColumnFit(0, ListBox::FitWhole); // codes show whole
    lista->SetHasHeading(true);
    lista->SetHeadings(Lingua::kProdottiTableHead());
    lista->SetSelectionType(ListBox::SelectionSingle);
    // A day's long date and the closing notes run on over the empty cells of their rows.
    lista->SetTextRunsOn(true);
}

bool RigaAcquisto(const ListBox* lista, int row)
{
    return lista && row >= 0 && row < lista->ListCount() && lista->Cell(row, ColonnaMarcatore).isEmpty();
}

void AggiornaTotaleMese(ListBox* lista)
{
    if (!lista) return;
    TotaleElenco::Chiusura chiusura;
    chiusura.colonna = 4;
    chiusura.modello = QStringList(ColonnaMarcatore + 1);
    chiusura.modello[ColonnaMarcatore] = MarcatoreChiusura;
    chiusura.senzaCasella = {5, 6};
    // The purchases and the service cost add up; the service-cost row is the closing row with a
    // caption of its own.
    TotaleElenco::Aggiorna(*lista, chiusura, [lista](int r) {
        return RigaAcquisto(lista, r) ||
               (lista->Cell(r, ColonnaMarcatore) == MarcatoreChiusura && !lista->Cell(r, 1).isEmpty());
    });
}

QColor ColoreSfondo(const QString& marcatore, bool selezionata)
{
    if (marcatore == QLatin1String("1")) return QColor(255, 136, 136);
    if (marcatore == QLatin1String("7")) return QColor(136, 136, 255);
    return selezionata ? QColor(102, 102, 102) : QColor(255, 255, 255);
}

bool ListaMese_CellKeyDown2(ListBox* lista, int row, int column, const QString& key,
                            RicevitoreSelezioneArticolo* ricevitore)
{
    if (!lista || row < 0 || row >= lista->ListCount()) return false;
    if (!RigaAcquisto(lista, row)) return true;
    if (key != QString(ListBox::KeyReturn) || (column != 0 && column != 1)) return false;

    DestinazioneSelezioneArticolo destinazione;
    destinazione.pagina = ricevitore;
    destinazione.lista = lista;
    destinazione.colonnaId = ColonnaIdAcquisto;
    destinazione.idRiga = lista->Cell(row, ColonnaIdAcquisto);
    // The search uses the text of the cell being typed in: a description is searched among the
    // descriptions with what was typed there, not with the code.
    const QString testo = lista->Cell(row, column);
    FinestraSelezioneArticolo* picker = IstanzaFinestraSelezioneArticolo();
    picker->show();
    if (column == 0)
        picker->RicercaCodice(testo, 1, -1, destinazione);
    else
        picker->RicercaDescrizione(testo, 1, -1, destinazione);
    return true;
}

} // namespace GrigliaMese
