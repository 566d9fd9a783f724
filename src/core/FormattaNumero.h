#pragma once

#include <QString>
#include <QVariant>

// The text of an amount as lists, labels and prints show it: a double becomes "#,###,###,##0.00"
// in the marks of the user's locale, with a leading "-" when it is below zero once rounded to two
// decimals (so -0.004 shows "0.00"). Any other value gives its plain text: an integer its decimal
// text, nothing the empty text.
QString FormattaNumero(const QVariant& v);
