#pragma once

#include "products/FinestraSelezionaGIorno.h"
#include "products/FinestraSelezioneArticolo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

// The product and day pickers that a test opened: the one on screen, and all of them closed again.
// The product picker on the screen, if any.
inline FinestraSelezioneArticolo* openPicker()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FinestraSelezioneArticolo*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// Closes what the last test left open.
inline void closeWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<FinestraSelezioneArticolo*>(w) || qobject_cast<FinestraSelezionaGIorno*>(w))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
