#pragma once

#include <QString>

#include <limits>

// The whole number that a text begins with, as the pickers read a day, an id or a customer:
// leading blanks and a sign are allowed, a fraction is dropped, "12abc" gives 12 and a text that
// begins with no digit gives 0.
inline qint64 leadingNumber(const QString& testo)
{
    int i = 0;
    const int n = int(testo.size());
    while (i < n && testo.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (testo.at(i) == u'-' || testo.at(i) == u'+')) {
        negative = testo.at(i) == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < n && testo.at(i) >= u'0' && testo.at(i) <= u'9'; ++i) {
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            break; // longer than any id or day: keep what fits
        value = value * 10 + (testo.at(i).unicode() - u'0');
    }
    return negative ? -value : value;
}
