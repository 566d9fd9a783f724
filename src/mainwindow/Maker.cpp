#include "mainwindow/Maker.h"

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

namespace Maker
{

QUrl webSite()
{
    const QUrl url(setting("SitoWeb", kDefaultWebSite), QUrl::StrictMode);
    // Only a web address goes to the browser: a file or script address in the settings is ignored.
    if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty())
        return url;
    return QUrl(QString::fromLatin1(kDefaultWebSite));
}

QString mailAddress()
{
    return setting("Mail", kDefaultMail);
}

QUrl contactLink()
{
    QUrl url;
    url.setScheme("mailto");
    url.setPath(mailAddress());
    return url;
}

QString HostVideo()
{
    return setting("HostVideo", kDefaultVideoHost);
}

QString IdVideo()
{
    return setting("IdVideo", kDefaultVideoId);
}

} // namespace Maker
