#include "mainwindow/Produttore.h"

#include <QSettings>

namespace
{

QString setting(const char* key, const char* fallback)
{
    QSettings settings("Pandix", "Pandix");
    const QString value = settings.value(QStringLiteral("Produttore/") + key).toString().trimmed();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

namespace Produttore
{

QUrl SitoWeb()
{
    const QUrl url(setting("SitoWeb", kSitoWebPredefinito), QUrl::StrictMode);
    // Only a web address goes to the browser: a file or script address in the settings is ignored.
    if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty())
        return url;
    return QUrl(QString::fromLatin1(kSitoWebPredefinito));
}

QString IndirizzoMail()
{
    return setting("Mail", kMailPredefinita);
}

QUrl LinkContatto()
{
    QUrl url;
    url.setScheme("mailto");
    url.setPath(IndirizzoMail());
    return url;
}

QString HostVideo()
{
    return setting("HostVideo", kHostVideoPredefinito);
}

QString IdVideo()
{
    return setting("IdVideo", kIdVideoPredefinito);
}

} // namespace Produttore
