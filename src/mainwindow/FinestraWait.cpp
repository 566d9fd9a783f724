#include "mainwindow/FinestraWait.h"

#include "core/Lingua.h"
#include "mainwindow/WindowControls.h"

#include <QLabel>
#include <QPointer>

namespace
{
QPointer<FinestraWait> openWait;
} // namespace

FinestraWait::FinestraWait(QWidget* parent) : QDialog(parent, WindowControls::kFixedWindowFlags)
{
    WindowControls::setUpFixedWindow(this, "FinestraWait", "Attendere", QSize(239, 100),
                                     Qt::ApplicationModal);

    m_StaticText1 =
        WindowControls::label(this, "StaticText1", QRect(13, 31, 206, 39), Lingua::kDownloadManuale());
    m_StaticText1->setAlignment(Qt::AlignCenter);
    m_StaticText1->setWordWrap(true);

    show();
}

FinestraWait* openWaitWindow()
{
    // A closed window deletes itself later; it no longer counts as open.
    return openWait && openWait->isVisible() ? openWait.data() : nullptr;
}

FinestraWait* IstanzaFinestraWait()
{
    if (FinestraWait* w = openWaitWindow()) return w;
    openWait = new FinestraWait();
    return openWait;
}
