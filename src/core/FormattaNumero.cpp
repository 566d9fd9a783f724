#include "core/FormattaNumero.h"

#include <QLocale>

#include <cmath>

QString FormattaNumero(const QVariant& v)
{
    const int type = v.typeId();
    if (type != QMetaType::Double && type != QMetaType::Float) return v.toString();
    const double value = v.toDouble();
    QLocale locale;
    // Only a locale set to leave out group separators is changed: changing it copies its data,
    // which long lists would pay for every amount they show.
    if (locale.numberOptions() & QLocale::OmitGroupSeparator)
        locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString digits = locale.toString(std::fabs(value), 'f', 2);
    // The sign follows the digits shown: an amount that rounds to zero is no debt.
    const bool belowZero = value < 0 && digits != locale.toString(0.0, 'f', 2);
    return belowZero ? QStringLiteral("-") + digits : digits;
}
