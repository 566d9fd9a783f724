#include "mainwindow/WindowTexts.h"

#include <QCoreApplication>

namespace WindowTexts
{

QString text(const char* key, const char* fallback)
{
    const QString found = qtTrId(key);
    // Without a translation qtTrId gives the key back.
    return found == QLatin1String(key) ? QString::fromUtf8(fallback) : found;
}

} // namespace WindowTexts
