#include "core/App.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

App* IstanzaApp()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}
