#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The main window's HTTP client control. It holds its connection settings and reports connected,
// error and download-complete; nothing in the program starts a request on it, so it opens no
// connection of its own.
class HTTPSocket : public QObject
{
    Q_OBJECT
public:
    explicit HTTPSocket(QObject* parent = nullptr);

    QString Address;
    int Port = 0;
    QString httpProxyAddress;
    int httpProxyPort = 0;
    bool yield = false;

    // The manual's file names as the control carries them (nothing reads them).
    static QString NomeFileManuale();
    static QString NomeFileManualeRemoto();

signals:
    void Connected();
    void Error(int code);
    // The address, the HTTP status, the response headers and the file the transfer was saved to.
    void DownloadComplete(const QString& url, int httpStatus, const QStringList& headers,
                          const QString& file);
};
