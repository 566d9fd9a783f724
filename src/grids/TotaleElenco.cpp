#include "grids/TotaleElenco.h"

#include "controls/ListBox.h"
#include "core/FormattaNumero.h"
#include "core/Utilita.h"

namespace TotaleElenco
{
namespace
{
const QString separatore = QStringLiteral("-------");
} // namespace

void Ricorda(ListBox& lista, int row, int colonna, double valore)
{
    lista.SetCellTag(row, colonna, valore);
}

double Valore(const ListBox& lista, int row, int colonna)
{
    const QString testo = lista.Cell(row, colonna);
    const QVariant salvato = lista.CellTag(row, colonna);
    if (salvato.isValid() && FormattaNumero(salvato.toDouble()) == testo) return salvato.toDouble();
    return LeggiNumero(testo);
}

void Aggiorna(ListBox& lista, const Chiusura& chiusura, const std::function<bool(int row)>& conta)
{
    const int col = chiusura.colonna;
    const int n = lista.ListCount();
    const bool presenti = n >= 2 && lista.Cell(n - 2, col) == separatore && !conta(n - 2) && !conta(n - 1);
    double somma = 0;
    for (int r = 0; r < (presenti ? n - 2 : n); ++r)
        if (conta(r)) somma += Valore(lista, r, col);

    if (somma <= 0) {
        if (presenti) {
            lista.RemoveRow(n - 1);
            lista.RemoveRow(n - 2);
        }
        return;
    }
    if (presenti) {
        lista.SetCell(n - 1, col, FormattaNumero(somma));
        return;
    }
    for (const QString& testo : {separatore, FormattaNumero(somma)}) {
        QStringList celle = chiusura.modello;
        while (celle.size() <= col)
            celle << QString();
        celle[col] = testo;
        lista.AddRow(celle);
        const int r = lista.LastIndex();
        lista.SetCellBold(r, col, true);
        for (int c : chiusura.senzaCasella)
            lista.SetCellType(r, c, ListBox::TypeNormal);
    }
}
} // namespace TotaleElenco
