#include "mainwindow/Startup.h"

#include "core/App.h"
#include "mainwindow/FinestraWait.h"
#include "mainwindow/Window1.h"

#include <QLabel>

void installWindows(App& app)
{
    App::Windows windows;
    windows.main = []() -> QWidget* { return IstanzaWindow1(); };
    windows.showWait = [](const QString& text) {
        FinestraWait* wait = IstanzaFinestraWait();
        wait->StaticText1()->setText(text);
        wait->show();
        wait->raise();
    };
    windows.hideWait = [] {
        if (FinestraWait* wait = openWaitWindow()) wait->close();
    };
    app.SetWindows(std::move(windows));
}
