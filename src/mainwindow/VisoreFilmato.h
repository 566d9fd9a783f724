#pragma once

#include <QMainWindow>
#include <QUrl>

#ifdef PANDIX_HAVE_WEBENGINE
class QWebEngineView;
using WebView = QWebEngineView;
#else
class QTextBrowser;
using WebView = QTextBrowser;
#endif

// The video window: a fixed 960 x 560 window whose whole content is a web view that plays the
// program's video from a public video site. Every request opens a new one; it deletes itself when
// closed.
//
// Built without Qt WebEngine, the view cannot play the site's player: the window then shows the
// address as a link and Run hands it to the user's browser.
class VisoreFilmato : public QMainWindow
{
    Q_OBJECT
public:
    // Builds the window with an empty view and shows it.
    explicit VisoreFilmato(QWidget* parent = nullptr);

    // Loads the embed page of the video `idVideo`; the player starts by itself.
    void Run(const QString& idVideo);

    WebView* HTMLViewer1() const { return m_HTMLViewer1; }

    // https://<video host>/embed/<id>?rel=0&autoplay=1
    static QUrl embedAddress(const QString& idVideo);

private:
    void LoadURL(const QUrl& url);

    WebView* m_HTMLViewer1 = nullptr;
};

// Call before the application object exists. Chromium refuses to start as root with its sandbox on,
// so for root (and only for root) the sandbox is switched off; for other users nothing changes.
// Does nothing when the program is built without Qt WebEngine.
void prepareWebEngine();
