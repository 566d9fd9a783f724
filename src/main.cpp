#include "core/App.h"
#include "core/MenuBar1.h"
#include "mainwindow/VisoreFilmato.h"
#include "mainwindow/Window1.h"

int main(int argc, char** argv)
{
    // The video window's web engine needs its settings before the application object exists.
    prepareWebEngine();
    // Qt 6 scales for high-DPI screens by itself.
    App app(argc, argv);
    IstanzaMenuBar1();
    IstanzaMenuBar1()->addHandler(QStringLiteral("ManutenzioneConsolidazone"),
                                  [] { return IstanzaApp()->_ManutenzioneConsolidazone_Action(); });

    // Without its database the program cannot run: it ends here, before any window exists (a quit
    // asked for before the event loop runs would be lost).
    if (!app.Event_Open()) {
        app.Event_Close();
        return 1;
    }
    // The default window: the one Open has shown already.
    IstanzaWindow1();
    const int code = app.exec();
    app.Event_Close();
    return code;
}
