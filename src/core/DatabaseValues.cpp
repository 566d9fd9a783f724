#include "core/GestioneDB.h"

// The values a record set's field gives and a record's columns hold: nothing here reaches the file.

// ---------------------------------------------------------------------------------------------------
// DatabaseField

bool DatabaseField::BooleanValue() const
{
    switch (m_storage) {
    case Null:
        return false;
    case Integer:
        return m_integer != 0;
    case Real:
        return m_double != 0;
    case Text:
    case Blob:
        break;
    }
    const QString t = m_text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && d != 0;
}

namespace
{
// The number written with `count` digits at `from` of `t`, or -1.
int digits(const QString& t, int from, int count)
{
    int n = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = t[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

// "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" (also with a "T"); false for anything else. Read by hand:
// lists read thousands of dates, and neither a format parser nor the local time zone is needed.
bool parseStoredDate(const QString& text, QDate* date, QTime* time)
{
    const QString t = text.trimmed();
    if (t.size() != 10 && t.size() != 19) return false;
    if (t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-')) return false;
    const int year = digits(t, 0, 4), month = digits(t, 5, 2), day = digits(t, 8, 2);
    if (year < 0 || month < 0 || day < 0) return false;
    const QDate d(year, month, day);
    if (!d.isValid()) return false;
    QTime h(0, 0);
    if (t.size() == 19) {
        if ((t[10] != QLatin1Char(' ') && t[10] != QLatin1Char('T')) || t[13] != QLatin1Char(':') ||
            t[16] != QLatin1Char(':'))
            return false;
        h = QTime(digits(t, 11, 2), digits(t, 14, 2), digits(t, 17, 2));
        if (!h.isValid()) return false;
    }
    *date = d;
    *time = h;
    return true;
}
} // namespace

QDateTime DatabaseField::DateTimeValue() const
{
    QDate date;
    QTime time;
    if (m_storage != Text || !parseStoredDate(m_text, &date, &time)) return {};
    return QDateTime(date, time);
}

QDate DatabaseField::DateValue() const
{
    QDate date;
    QTime time;
    if (m_storage != Text || !parseStoredDate(m_text, &date, &time)) return {};
    return date;
}

QVariant DatabaseField::Value() const
{
    switch (m_storage) {
    case Null:
        return {};
    case Integer:
        return QVariant(qlonglong(m_integer));
    case Real:
        return QVariant(m_double);
    case Text:
        return QVariant(m_text);
    case Blob:
        return QVariant(m_blob);
    }
    return {};
}

// ---------------------------------------------------------------------------------------------------
// DatabaseRecord

void DatabaseRecord::set(const QString& name, const QVariant& value)
{
    for (auto& entry : m_values) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    m_values.append({name, value});
}

QVariant DatabaseRecord::Value(const QString& name) const
{
    for (const auto& entry : m_values) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) return entry.second;
    }
    return {};
}
