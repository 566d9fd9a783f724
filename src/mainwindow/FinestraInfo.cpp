#include "mainwindow/FinestraInfo.h"

#include "core/App.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "mainwindow/Maker.h"
#include "mainwindow/WindowControls.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace
{
QPointer<FinestraInfo> openInfo;
} // namespace

FinestraInfo::FinestraInfo(QWidget* parent) : QDialog(parent, WindowControls::kFixedWindowFlags)
{
    // Modal over the window it belongs to.
    WindowControls::setUpFixedWindow(this, "FinestraInfo", "About", QSize(600, 308), Qt::WindowModal);

    m_Canvas1 = WindowControls::canvas(this, "Canvas1", QRect(0, 0, 600, 158), logo_Kelvora());
    m_TestoVersione = WindowControls::versionLabel(m_Canvas1, QRect(3, 135, 100, 20));

    m_StaticText1 = WindowControls::label(this, "StaticText1", QRect(0, 160, 600, 20), "Kelvora - Pandix");
    m_StaticText1->setFont(WindowControls::arial10());
    m_StaticText1->setAlignment(Qt::AlignCenter);

    m_StaticText2 = WindowControls::label(this, "StaticText2", QRect(20, 192, 560, 82),
                                          WindowControls::multiline(Lingua::kTestoFinestraInfo()));
    m_StaticText2->setWordWrap(true);
    m_StaticText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_StaticText2->setFont(WindowControls::uiFont(12, false));

    m_BevelButton2 = WindowControls::bevelButton(this, "BevelButton2", QRect(128, 286, 129, 22),
                                                 Lingua::kContattaci(), false);
    m_BevelButton3 = WindowControls::bevelButton(this, "BevelButton3", QRect(256, 286, 216, 22),
                                                 Lingua::kAltriProgrammi(), true);
    m_BevelButton4 =
        WindowControls::bevelButton(this, "BevelButton4", QRect(471, 286, 129, 22), Lingua::kChiudi(), false);
    connect(m_BevelButton2, &QPushButton::clicked, this, &FinestraInfo::BevelButton2_Action);
    connect(m_BevelButton3, &QPushButton::clicked, this, &FinestraInfo::BevelButton3_Action);
    connect(m_BevelButton4, &QPushButton::clicked, this, &FinestraInfo::BevelButton4_Action);

    Event_Open();
    show();
}

void FinestraInfo::Event_Open()
{
    m_TestoVersione->setText(WindowControls::versionText());
}

void FinestraInfo::BevelButton2_Action()
{
    Seams::current().openUrl(Maker::contactLink());
}

void FinestraInfo::BevelButton3_Action()
{
    Seams::current().openUrl(Maker::webSite());
}

void FinestraInfo::BevelButton4_Action()
{
    close();
}

FinestraInfo* IstanzaFinestraInfo(QWidget* parent)
{
    // A closed window is on its way out (it deletes itself); the next request builds a new one.
    if (openInfo && openInfo->isVisible()) return openInfo;
    openInfo = new FinestraInfo(parent ? parent : QApplication::activeWindow());
    return openInfo;
}
