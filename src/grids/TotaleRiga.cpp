#include "grids/TotaleRiga.h"

#include "core/FormattaNumero.h"
#include "core/Utilita.h"

QString TotaleRiga(const QString& prezzo, const QString& quantita)
{
    // LeggiNumero gives 0 for a text that is no number, which is what a total shows for it.
    return FormattaNumero(LeggiNumero(prezzo) * LeggiNumero(quantita));
}

QString TotaleRiga(const CellaNumerica& prezzo, const CellaNumerica& quantita, const QString& totaleSalvato)
{
    if (prezzo.testo == prezzo.salvato && quantita.testo == quantita.salvato) return totaleSalvato;
    const auto valore = [](const CellaNumerica& c) {
        if (c.testo == c.salvato && c.numero.isValid()) return c.numero.toDouble();
        return LeggiNumero(c.testo);
    };
    return FormattaNumero(valore(prezzo) * valore(quantita));
}
