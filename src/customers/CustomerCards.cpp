/*
 * Builds one customer's text from a database row and, separately, stacks a list of finished texts
 * down the pages, so the drawing needs no record set.
 */
#include "customers/CustomerCards.h"

#include "core/GestioneDB.h"
#include "core/Utilita.h"
#include "printing/Graphics.h"

#include <cmath>

namespace CustomerCards
{

QString cardText(const RecordSet& rs)
{
    const auto campo = [&rs](const char* column) { return StringaDaCampo(rs.Field(column)); };
    // Notes typed on other systems may break their lines with CR or CR LF.
    QString note = campo("note");
    // The pair goes first: replacing lone CRs before it would turn one CR LF into two line feeds.
    note.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return "Cliente: " + campo("nome") + " - Indirizzo: " + campo("indirizzo") + " " + campo("cap") + " " +
           campo("comune") + " (" + campo("prov") + ")" + "\n" + "Note: " + note;
}

void drawCards(Graphics& g, const QStringList& tabs)
{
    const double width = std::floor(g.Width());
    const double printHeight = std::floor(g.Height());
    double y = 30;
    bool beforePage = true;
    for (const QString& testo : tabs) {
        g.SetTextFont(QStringLiteral("Arial"));
        g.SetTextSize(12);
        // Measured a little narrower than drawn, so the measure never comes out short.
        double h = g.StringHeight(testo, width - 10);
        // The page break is decided before drawing, so a card moves whole; one taller than a page
        // is still drawn, not split here.
        if (y + h >= printHeight && !beforePage) {
            g.NextPage();
            if (g.Cancelled()) return;
            y = 20;
        }
        g.DrawString(testo, 5, y, width - 5);
        beforePage = false;
        h = g.StringHeight(testo, width - 10);
        y = std::floor(y + h);
        g.SetPenHeight(1);
        g.DrawLine(5, y, width - 5, y);
        // A 40-high card at 30 puts its rule at 70 and the next card at 87; after the last card,
        // the closing line falls at 90.
        y += 17;
    }
    g.SetForeColor(Qt::black);
    g.DrawLine(5, y + 3, width - 5, y + 3);
}

} // namespace CustomerCards
