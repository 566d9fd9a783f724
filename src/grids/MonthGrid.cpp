#include "grids/MonthGrid.h"

#include "controls/ListBox.h"
#include "core/Lingua.h"
#include "grids/ListTotal.h"
#include "products/FinestraSelezioneArticolo.h"
#include "products/ProductPickReceiver.h"

#include <QFont>

namespace MonthGrid
{

void setUpList(ListBox* lista)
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

bool isPurchaseRow(const ListBox* lista, int row)
{
    return lista && row >= 0 && row < lista->ListCount() && lista->Cell(row, MarkerColumn).isEmpty();
}

void updateMonthTotal(ListBox* lista)
{
    if (!lista) return;
    ListTotal::Closing closing;
    closing.column = 4;
    closing.pattern = QStringList(MarkerColumn + 1);
    closing.pattern[MarkerColumn] = ClosingMarker;
    closing.withoutBox = {5, 6};
    // The purchases and the service cost add up; the service-cost row is the closing row with a
    // caption of its own.
    ListTotal::refresh(*lista, closing, [lista](int r) {
        return isPurchaseRow(lista, r) ||
               (lista->Cell(r, MarkerColumn) == ClosingMarker && !lista->Cell(r, 1).isEmpty());
    });
}

QColor backgroundColor(const QString& marker, bool selected)
{
    if (marker == QLatin1String("1")) return QColor(255, 136, 136);
    if (marker == QLatin1String("7")) return QColor(136, 136, 255);
    return selected ? QColor(102, 102, 102) : QColor(255, 255, 255);
}

bool ListaMese_CellKeyDown2(ListBox* lista, int row, int column, const QString& key,
                            ProductPickReceiver* receiver)
{
    if (!lista || row < 0 || row >= lista->ListCount()) return false;
    if (!isPurchaseRow(lista, row)) return true;
    if (key != QString(ListBox::KeyReturn) || (column != 0 && column != 1)) return false;

    PickTarget target;
    target.page = receiver;
    target.lista = lista;
    target.idColumn = PurchaseIdColumn;
    target.rowId = lista->Cell(row, PurchaseIdColumn);
    // The search uses the text of the cell being typed in: a description is searched among the
    // descriptions with what was typed there, not with the code.
    const QString testo = lista->Cell(row, column);
    FinestraSelezioneArticolo* picker = IstanzaFinestraSelezioneArticolo();
    picker->show();
    if (column == 0)
        picker->RicercaCodice(testo, 1, -1, target);
    else
        picker->RicercaDescrizione(testo, 1, -1, target);
    return true;
}

} // namespace MonthGrid
