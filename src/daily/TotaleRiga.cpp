#include "daily/TotaleRiga.h"

#include "core/FormattaNumero.h"
#include "core/Utilita.h"

QString TotaleRiga(const QString& prezzo, const QString& quantita)
{
    // LeggiNumero gives 0 for a text that is no number, which is what a total shows for it.
    return FormattaNumero(LeggiNumero(prezzo) * LeggiNumero(quantita));
}
