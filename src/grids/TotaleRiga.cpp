#include "grids/TotaleRiga.h"

#include "core/FormattaNumero.h"
#include "core/Utilita.h"

QString TotaleRiga(const QString& prezzo, const QString& quantita)
{
    // readNumber gives 0 for a text that is no number, which is what a total shows for it.
    return FormattaNumero(readNumber(prezzo) * readNumber(quantita));
}

QString TotaleRiga(const NumericCell& prezzo, const NumericCell& quantita, const QString& storedTotal)
{
    if (prezzo.testo == prezzo.stored && quantita.testo == quantita.stored) return storedTotal;
    const auto value = [](const NumericCell& c) {
        if (c.testo == c.stored && c.number.isValid()) return c.number.toDouble();
        return readNumber(c.testo);
    };
    return FormattaNumero(value(prezzo) * value(quantita));
}
