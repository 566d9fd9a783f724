#include "core/App.h"
#include "mainwindow/Startup.h"
#include "mainwindow/VisoreFilmato.h"
#include "mainwindow/Window1.h"

#include <QEvent>
#include <QWindow>

namespace
{
// For timing the start-up from outside: with PANDIX_QUIT_WHEN_SHOWN set, the program ends as soon
// as its main window is on screen.
class QuitWhenShown : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            const Window1* main = openWindow1();
            // exit(), not quit(): quit() would close the window, which asks the user first.
            if (main && main->windowHandle() == watched && main->windowHandle()->isExposed())
                QCoreApplication::exit(0);
        }
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    // The video window's web engine needs its settings before the application object exists.
    prepareWebEngine();
    // Qt 6 scales for high-DPI screens by itself.
    App app(argc, argv);
    QuitWhenShown quitWhenShown;
    if (qEnvironmentVariableIsSet("PANDIX_QUIT_WHEN_SHOWN")) app.installEventFilter(&quitWhenShown);
    installWindows(app);
    return app.Run();
}
