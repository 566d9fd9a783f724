#include "customers/SchedeClienti.h"

#include "core/GestioneDB.h"
#include "core/Utilita.h"
#include "printing/Graphics.h"

#include <cmath>

namespace SchedeClienti
{

QString TestoScheda(const RecordSet& rs)
{
    const auto campo = [&rs](const char* colonna) { return StringaDaCampo(rs.Field(colonna)); };
    // Notes typed on other systems may break their lines with CR or CR LF.
    QString note = campo("note");
    note.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return "Cliente: " + campo("nome") + " - Indirizzo: " + campo("indirizzo") + " " + campo("cap") + " " +
           campo("comune") + " (" + campo("prov") + ")" + "\n" + "Note: " + note;
}

void DisegnaSchede(Graphics& g, const QStringList& schede)
{
    const double larghezza = std::floor(g.Width());
    const double altezza = std::floor(g.Height());
    double y = 30;
    bool primaDellaPagina = true;
    for (const QString& testo : schede) {
        g.SetTextFont(QStringLiteral("Arial"));
        g.SetTextSize(12);
        // Measured a little narrower than drawn, so the measure never comes out short.
        double h = g.StringHeight(testo, larghezza - 10);
        if (y + h >= altezza && !primaDellaPagina) {
            g.NextPage();
            if (g.Cancelled()) return;
            y = 20;
        }
        g.DrawString(testo, 5, y, larghezza - 5);
        primaDellaPagina = false;
        h = g.StringHeight(testo, larghezza - 10);
        y = std::floor(y + h);
        g.SetPenHeight(1);
        g.DrawLine(5, y, larghezza - 5, y);
        y += 17;
    }
    g.SetForeColor(Qt::black);
    g.DrawLine(5, y + 3, larghezza - 5, y + 3);
}

} // namespace SchedeClienti
