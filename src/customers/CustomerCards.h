#pragma once

#include <QString>
#include <QStringList>

class Graphics;
class RecordSet;

// The customer cards: one block of text per customer, drawn one under the other on the printer
// pages, each with a rule under it.
namespace CustomerCards
{
// The card of the record set's current row (a clienti row): name, address, zip code, town and
// province on the first line, the notes from the second. Line breaks are line feeds, also those
// stored in the notes as carriage returns.
QString cardText(const RecordSet& rs);

// Draws the cards on `g` from its current page on, laid out for its width and height. A card that
// does not fit in what is left of a page starts the next one, unless it is the page's first.
void drawCards(Graphics& g, const QStringList& tabs);
} // namespace CustomerCards
