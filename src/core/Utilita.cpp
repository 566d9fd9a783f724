#include "core/Utilita.h"

#include "core/GestioneDB.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <limits>

namespace Utilita
{
QString StringaDaCampo(const DatabaseField& campo)
{
    return campo.StringValue();
}

QString PulisciStringaPerSQL(const QString& s)
{
    if (s.isEmpty()) return {};
    QString r = s;
    r.replace(QLatin1String("'"), QLatin1String("''"));
    r.replace(QLatin1String("&"), QLatin1String("\\&"));
    r.replace(QLatin1String("%"), QLatin1String("\\%"));
    return r;
}

QString PulisciCampoPerSQL(const QLineEdit* campo)
{
    return campo ? PulisciStringaPerSQL(campo->text()) : QString();
}

void SelezionaVocePopup(const QString& testo, QComboBox* popup)
{
    if (!popup) return;
    for (int i = 0; i < popup->count(); ++i) {
        if (popup->itemText(i).compare(testo, Qt::CaseInsensitive) == 0) {
            popup->setCurrentIndex(i);
            return;
        }
    }
}

QString likeEscaped(const QString& testo)
{
    QString r;
    r.reserve(testo.size());
    for (const QChar c : testo) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

double readNumber(const QString& testo, bool* ok)
{
    const QString t = testo.trimmed();
    bool read = true;
    double value = 0;
    if (!t.isEmpty()) {
        value = QLocale().toDouble(t, &read);
        if (!read) value = QLocale::c().toDouble(t, &read);
        // "nan", "inf" and numbers too large to keep their cents are no amount or quantity.
        if (read && !(std::fabs(value) < NumberLimit)) read = false;
        if (!read) value = 0;
    }
    if (ok) *ok = read;
    return value;
}

bool numberOverLimit(const QString& testo)
{
    const QString t = testo.trimmed();
    bool read = false;
    double value = QLocale().toDouble(t, &read);
    if (!read) value = QLocale::c().toDouble(t, &read);
    // Infinity, and a number beyond what a double holds, stay no number at all.
    return read && std::isfinite(value) && !(std::fabs(value) < NumberLimit);
}

QString numberText(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

bool isValidYear(qint64 anno)
{
    return anno >= FirstYear && anno <= LastYear;
}

int readYear(const QString& testo)
{
    const QString t = testo.trimmed();
    if (t.size() != 4) return 0;
    int anno = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') return 0;
        anno = anno * 10 + (c.unicode() - u'0');
    }
    return isValidYear(anno) ? anno : 0;
}

void liftLengthLimit(QLineEdit* campo)
{
    if (campo) campo->setMaxLength(std::numeric_limits<int>::max());
}

QString normalizedZone(const QString& zona)
{
    return zona.trimmed().toUpper();
}

int weekdayNumber(const QDate& data)
{
    return data.dayOfWeek() % 7 + 1;
}

QString shortDateText(const QDate& data)
{
    if (!data.isValid()) return {};
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(data, format);
}
} // namespace Utilita
