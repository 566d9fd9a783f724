#include "core/App.h"
#include "mainwindow/VisoreFilmato.h"

int main(int argc, char** argv)
{
    // The video window's web engine needs its settings before the application object exists.
    prepareWebEngine();
    // Qt 6 scales for high-DPI screens by itself.
    App app(argc, argv);
    return app.Run();
}
