#pragma once

#include <QString>
#include <QVariant>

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

// A price or quantity cell of a row that shows a stored record: the text it shows now, the text
// it showed when it was loaded or last written, and the number stored (left invalid when only
// the text is known).
struct NumericCell {
    QString testo;
    QString stored;
    QVariant number = {};
};

// The total of such a row while it is edited, one rule for every grid: the stored total
// `storedTotal` as long as neither price nor quantity differs from what is stored (a discounted
// total survives an edit of the description); otherwise price times quantity, through
// FormattaNumero, an untouched one taken at its stored number when it is known.
QString TotaleRiga(const NumericCell& prezzo, const NumericCell& quantita, const QString& storedTotal);
