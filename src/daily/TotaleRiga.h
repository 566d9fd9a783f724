#pragma once

#include <QString>

// The total of a list row, as the default-week lists, the month grids and the day list show it
// while the price or the quantity is typed: both texts read as numbers (the user's locale with or
// without group separators, "." as a fallback decimal mark; an empty text, or one that is no
// number, reads 0), multiplied, and written back through FormattaNumero.
//
//     TotaleRiga("1,250.00", "2") == "2,500.00"   (en_US)
//     TotaleRiga("", "")          == "0.00"
//
// The pages that show such rows each give it as their own member TotaleRiga; this is its one body.
QString TotaleRiga(const QString& prezzo, const QString& quantita);
