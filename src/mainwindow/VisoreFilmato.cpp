#include "mainwindow/VisoreFilmato.h"

#include "core/MenuBar1.h"
#include "core/Seams.h"
#include "mainwindow/Maker.h"

#include <QLayout>

#ifdef PANDIX_HAVE_WEBENGINE
#include <QCoreApplication>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <unistd.h>
#else
#include <QTextBrowser>
#endif

#ifdef PANDIX_HAVE_WEBENGINE
namespace
{
// Chromium refuses to run as root with its sandbox on and ends the whole process.
void sandboxOffForRoot()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
} // namespace
#endif

VisoreFilmato::VisoreFilmato(QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("VisoreFilmato");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Video");
    IstanzaMenuBar1()->installOn(this);

#ifdef PANDIX_HAVE_WEBENGINE
    // Also here, in case the program started without prepareWebEngine: the engine starts with
    // the first view.
    sandboxOffForRoot();
#endif
    m_HTMLViewer1 = new WebView(this);
    m_HTMLViewer1->setObjectName("HTMLViewer1");
    m_HTMLViewer1->setFixedSize(960, 560);
    m_HTMLViewer1->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(m_HTMLViewer1);
    // Neither smaller nor larger than the view (plus the menu bar).
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The Edit menu works on the view while this window is in front; Clear does nothing in it.
    MenuBar1* menu = IstanzaMenuBar1();
#ifdef PANDIX_HAVE_WEBENGINE
    m_HTMLViewer1->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    auto bind = [this, menu](const char* name, QWebEnginePage::WebAction action) {
        menu->addHandler(
            name,
            [view = m_HTMLViewer1, action] {
                view->triggerPageAction(action);
                return true;
            },
            this);
    };
    bind("EditCut", QWebEnginePage::Cut);
    bind("EditCopy", QWebEnginePage::Copy);
    bind("EditPaste", QWebEnginePage::Paste);
    bind("EditSelectAll", QWebEnginePage::SelectAll);
#else
    m_HTMLViewer1->setReadOnly(true);
    m_HTMLViewer1->setOpenLinks(false);
    connect(m_HTMLViewer1, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { Seams::current().openUrl(url); });
    auto bind = [this, menu](const char* name, void (QTextBrowser::*action)()) {
        menu->addHandler(
            name,
            [view = m_HTMLViewer1, action] {
                (view->*action)();
                return true;
            },
            this);
    };
    bind("EditCut", &QTextBrowser::cut);
    bind("EditCopy", &QTextBrowser::copy);
    bind("EditPaste", &QTextBrowser::paste);
    bind("EditSelectAll", &QTextBrowser::selectAll);
#endif
    menu->addHandler(
        "EditClear", [] { return false; }, this);

    show();
}

QUrl VisoreFilmato::embedAddress(const QString& idVideo)
{
    // The host and the id come from the settings: each stays in its own part of the address, so
    // neither can turn it into another scheme, host or path.
    QUrl url;
    url.setScheme("https");
    url.setHost(Maker::HostVideo());
    if (!url.isValid() || url.host().isEmpty()) url.setHost(QString::fromLatin1(Maker::kDefaultVideoHost));
    url.setPath("/embed/" + QString::fromLatin1(QUrl::toPercentEncoding(idVideo)), QUrl::StrictMode);
    url.setQuery("rel=0&autoplay=1");
    return url;
}

void VisoreFilmato::Run(const QString& idVideo)
{
    LoadURL(embedAddress(idVideo));
}

void VisoreFilmato::LoadURL(const QUrl& url)
{
#ifdef PANDIX_HAVE_WEBENGINE
    m_HTMLViewer1->load(url);
#else
    const QString address = url.toString(QUrl::FullyEncoded).toHtmlEscaped();
    m_HTMLViewer1->setHtml(QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(address));
    Seams::current().openUrl(url);
#endif
}

void prepareWebEngine()
{
#ifdef PANDIX_HAVE_WEBENGINE
    sandboxOffForRoot();
    // Qt WebEngine shares OpenGL contexts with the widgets; this has to be set before QApplication.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
}
