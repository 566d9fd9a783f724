#include "mainwindow/Window1.h"

#include "calendar/ContainerCalendario.h"
#include "controls/Anchor.h"
#include "controls/OrviSourceList.h"
#include "core/App.h"
#include "core/GestioneStampa.h"
#include "core/Lingua.h"
#include "core/MenuBar1.h"
#include "core/Seams.h"
#include "customers/ContainerClienti.h"
#include "customers/ContainerScadenziario.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "mainwindow/ContainerManuale.h"
#include "mainwindow/FinestraInfo.h"
#include "mainwindow/FinestraWait.h"
#include "mainwindow/HTTPSocket.h"
#include "mainwindow/Maker.h"
#include "mainwindow/VisoreFilmato.h"
#include "mainwindow/WindowControls.h"
#include "mainwindow/WindowTexts.h"
#include "products/ContainerProdotti.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace
{

QPointer<Window1> openWindow;

// The window's content area and the page panel's left edge.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kPanelLeft = 182;

// Creates a page of the program and embeds it in page `index` of the panel, which it fills.
template <typename Page> Page* embed(QStackedWidget* panel, int index)
{
    auto* page = new Page;
    QWidget* holder = panel->widget(index);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    return page;
}

} // namespace

Window1::Window1()
{
    setObjectName("Window1");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Pandix");
    // Close and minimise; no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    IstanzaMenuBar1()->installOn(this);

    createControls();
    AddMenuHandlers();
    // Every way of ending the program comes through the close request of this window.
    qApp->installEventFilter(this);

    Event_Open();
}

Window1::~Window1()
{
    if (openWindow == this) openWindow = nullptr;
}

void Window1::createControls()
{
    auto* content = new QWidget(this);
    content->setObjectName("Content");
    content->setMinimumSize(kWidth, kHeight);
    content->setMaximumSize(32000, 32000);
    setCentralWidget(content);
    resize(kWidth, kHeight + (menuWidget() ? menuWidget()->sizeHint().height() : 0));

    const QSize designed(kWidth, kHeight);
    m_Canvas1 = WindowControls::canvas(content, "Canvas1", QRect(7, 452, 163, 148), Quibon());
    Anchor::lock(m_Canvas1, m_Canvas1->geometry(), Anchor::Left | Anchor::Bottom, designed);

    m_PannelloPrincipale = new QStackedWidget(content);
    m_PannelloPrincipale->setObjectName("PannelloPrincipale");
    m_PannelloPrincipale->setGeometry(kPanelLeft, 0, 618, 600);
    Anchor::lock(m_PannelloPrincipale, m_PannelloPrincipale->geometry(),
                 Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom, designed);
    for (int i = 0; i < 7; ++i) {
        auto* page = new QWidget(m_PannelloPrincipale);
        page->setObjectName(QStringLiteral("Page%1").arg(i));
        m_PannelloPrincipale->addWidget(page);
    }
    m_PannelloPrincipale->setCurrentIndex(0);
    connect(m_PannelloPrincipale, &QStackedWidget::currentChanged, this,
            [this] { PannelloPrincipale_Change(); });

    // The home page; its controls are placed in window coordinates, the page starts at the panel.
    QWidget* home = m_PannelloPrincipale->widget(0);
    auto at = [](int left, int top, int width, int height) {
        return QRect(left - kPanelLeft, top, width, height);
    };

    m_StaticText2 = WindowControls::label(home, "StaticText2", at(211, 206, 560, 82),
                                          WindowControls::multiline(Lingua::kTestoFinestraInfo()));
    m_StaticText2->setWordWrap(true);
    m_StaticText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_StaticText2->setFont(WindowControls::uiFont(12, false));

    m_StaticText1 = WindowControls::label(home, "StaticText1", at(191, 174, 600, 20), "Kelvora - Pandix");
    m_StaticText1->setFont(WindowControls::arial10());
    m_StaticText1->setAlignment(Qt::AlignCenter);

    m_Canvas2 = WindowControls::canvas(home, "Canvas2", at(191, 14, 600, 158), logo_Kelvora());
    m_TestoVersione = WindowControls::versionLabel(m_Canvas2, QRect(194 - 191, 149 - 14, 100, 20));

    m_BevelButton2 = WindowControls::bevelButton(home, "BevelButton2", at(447, 539, 216, 22),
                                                 Lingua::kAltriProgrammi(), true);
    m_BevelButton1 = WindowControls::bevelButton(home, "BevelButton1", at(319, 539, 129, 22),
                                                 Lingua::kContattaci(), false);
    connect(m_BevelButton2, &QPushButton::clicked, this, &Window1::BevelButton2_Action);
    connect(m_BevelButton1, &QPushButton::clicked, this, &Window1::BevelButton1_Action);

    createNavigation(content);

    m_MySocket = new HTTPSocket(this);
    m_MySocket->setObjectName("MySocket");
    connect(m_MySocket, &HTTPSocket::Connected, this, &Window1::MySocket_Connected);
    connect(m_MySocket, &HTTPSocket::Error, this, &Window1::MySocket_Error);
    connect(m_MySocket, &HTTPSocket::DownloadComplete, this, &Window1::MySocket_DownloadComplete);
}

void Window1::createNavigation(QWidget* content)
{
    m_MenuPrincipale = new OrviSourceList(content);
    m_MenuPrincipale->setObjectName("MenuPrincipale");
    m_MenuPrincipale->setGeometry(0, 0, 174, 431);
    Anchor::lock(m_MenuPrincipale, m_MenuPrincipale->geometry(), Anchor::Left | Anchor::Top | Anchor::Bottom,
                 QSize(kWidth, kHeight));
    m_MenuPrincipale->SetStyle(1);
    m_MenuPrincipale->setFrameShape(QFrame::StyledPanel);
    m_MenuPrincipale->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Skipped by the Tab key, no focus ring.
    m_MenuPrincipale->setFocusPolicy(Qt::NoFocus);

    m_MenuPrincipale->Open = [this] { MenuPrincipale_Open(); };
    m_MenuPrincipale->SelectedItem = [this](const OrviSourceListItemPtr& item) {
        MenuPrincipale_SelectedItem(item);
    };
    m_MenuPrincipale->DoubleClickedItem = [this](const OrviSourceListItemPtr& item) {
        MenuPrincipale_DoubleClickedItem(item);
    };
    m_MenuPrincipale->CellBackgroundPaint = [this](QPainter& g, int row, int column) {
        MenuPrincipale_CellBackgroundPaint(g, row, column);
    };
    m_MenuPrincipale->CellTextPaint = [this](QPainter& g, int row, int column, int x, int y) {
        MenuPrincipale_CellTextPaint(g, row, column, x, y);
    };
    // Filled now rather than when first shown, so that the window is complete once built.
    m_MenuPrincipale->Event_Open();
}

void Window1::AddMenuHandlers()
{
    MenuBar1* menu = IstanzaMenuBar1();
    menu->addHandler(
        "ArchivioFormatodistampa", [this] { return _ArchivioFormatodistampa_Action(); }, this);
    menu->addHandler(
        "ArchivioInfosuPandix", [this] { return _ArchivioInfosuPandix_Action(); }, this);
}

void Window1::Event_Open()
{
    // In this order; each page prepares itself (and reads the database) as it is created.
    myccContainerManuale = embed<ContainerManuale>(m_PannelloPrincipale, 1);
    myccContainerClienti = embed<ContainerClienti>(m_PannelloPrincipale, 2);
    myccContainerCalendario = embed<ContainerCalendario>(m_PannelloPrincipale, 3);
    myccContainerProdotti = embed<ContainerProdotti>(m_PannelloPrincipale, 4);
    myccContainerCalendarioGiorno = embed<ContainerCalendarioGiorno>(m_PannelloPrincipale, 5);
    myccContainerScadenziario = embed<ContainerScadenziario>(m_PannelloPrincipale, 6);
}

void Window1::PannelloPrincipale_Change()
{
    const int page = m_PannelloPrincipale->currentIndex();
    if (page == 6 && myccContainerScadenziario) myccContainerScadenziario->RecuperadatidadbElencoMese();
    // Lists another page may have changed meanwhile show the file as it is.
    if (page == 2 && myccContainerClienti) myccContainerClienti->pageShown();
    if (page == 3 && myccContainerCalendario) myccContainerCalendario->pageShown();
}

void Window1::BevelButton2_Action()
{
    Seams::current().openUrl(Maker::webSite());
}

void Window1::BevelButton1_Action()
{
    Seams::current().openUrl(Maker::contactLink());
}

void Window1::MenuPrincipale_Open()
{
    SL_AggiungiPrincipale();
    SL_AggiungiFunzioni();
    SL_AggiungiVideo();
}

void Window1::addItem(const QString& section, const QString& nome, int codice)
{
    auto item = std::make_shared<OrviSourceListItem>();
    item->Name = nome;
    item->Icon = books();
    item->Tag = codice;
    m_MenuPrincipale->AppendItem(item, section, -1, -1);
}

void Window1::SL_AggiungiPrincipale()
{
    const QString section = QStringLiteral("Pandix ") + WindowControls::versionText();
    m_MenuPrincipale->AppendSection(section, false, false);
    addItem(section, Lingua::kMenuManuale(), ManualTag);
    addItem(section, Lingua::kMenuSito(), WebSiteTag);
    addItem(section, "Quit", QuitTag);
}

void Window1::SL_AggiungiFunzioni()
{
    const QString section = Lingua::kMenuFunzioni();
    m_MenuPrincipale->AppendSection(section, false, false);
    addItem(section, Lingua::kClientiHead(), 2);
    addItem(section, Lingua::kProdottiHead(), 4);
    addItem(section, Lingua::kCalendarioHead(), 3);
    addItem(section, Lingua::kCalendarioGiornoHead(), 5);
    addItem(section, Lingua::kScadenziarioHead(), 6);
}

void Window1::SL_AggiungiVideo()
{
    m_MenuPrincipale->AppendSection("Video", false, false);
    addItem("Video", "Video", VideoTag);
}

void Window1::MenuPrincipale_SelectedItem(const OrviSourceListItemPtr& item)
{
    if (!item) return;
    const int codice = item->Tag.toInt();
    switch (codice) {
    case WebSiteTag:
        Seams::current().openUrl(Maker::webSite());
        return;
    case QuitTag:
        // The quit reaches this window as a close request, which asks first.
        requestQuit();
        return;
    case ManualTag:
        ApriManuale();
        return;
    case VideoTag: {
        auto* video = new VisoreFilmato;
        video->Run(Maker::IdVideo());
        return;
    }
    default:
        m_PannelloPrincipale->setCurrentIndex(codice);
        if (codice == 5 && myccContainerCalendarioGiorno) myccContainerCalendarioGiorno->RigeneraMenuZona();
    }
}

void Window1::MenuPrincipale_DoubleClickedItem(const OrviSourceListItemPtr& item)
{
    const int row = m_MenuPrincipale->ListIndex();
    if (row < 0 || !item || !item->Collapsible) return;
    if (item->Expanded())
        m_MenuPrincipale->CollapseItemAtRow(row);
    else
        m_MenuPrincipale->ExpandItemAtRow(row);
}

void Window1::MenuPrincipale_CellBackgroundPaint(QPainter& g, int, int)
{
    // Flat light grey under every row: it covers the list's own selection band and divider.
    g.fillRect(QRect(QPoint(0, 0), m_MenuPrincipale->PaintCellSize()), QColor(0xCC, 0xCC, 0xCC));
}

void Window1::MenuPrincipale_CellTextPaint(QPainter&, int, int, int, int) {}

void Window1::MySocket_Connected()
{
    IstanzaFinestraWait()->show();
}

void Window1::MySocket_Error(int)
{
    if (FinestraWait* wait = openWaitWindow()) wait->close();
    MsgBox("Error");
}

void Window1::MySocket_DownloadComplete(const QString&, int, const QStringList&, const QString&)
{
    if (FinestraWait* wait = openWaitWindow()) wait->close();
    const QString file = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                         QLatin1Char('/') + NomeFileManuale();
    if (!QFileInfo(file).isFile()) {
        MsgBox("Errore download manuale");
        return;
    }
    Seams::current().openFile(file);
}

QString Window1::NomeFileManuale()
{
    return WindowTexts::text("Window1.NomeFileManuale", "Pandix user manual 1_0_0_en.pdf");
}

QString Window1::NomeFileManualeRemoto()
{
    return WindowTexts::text("Window1.NomeFileManualeRemoto", "manualepandix1_0_0_en.pdf");
}

void Window1::ApriManuale()
{
    const QString name = NomeFileManualeRemoto();
    // The bare name first (the working folder), then beside the program and in its installed data
    // folder: started from a desktop launcher the working folder is the home folder.
    const QStringList candidates{name, QCoreApplication::applicationDirPath() + QLatin1Char('/') + name,
                                 QStringLiteral(PANDIX_DATA_DIR) + QLatin1Char('/') + name};
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (!name.isEmpty() && info.isFile()) {
            Seams::current().openFile(info.absoluteFilePath());
            return;
        }
    }
    MsgBox("Errore: manuale non trovato");
}

bool Window1::_ArchivioFormatodistampa_Action()
{
    ImpostaFormatoDiStampa();
    return true;
}

bool Window1::_ArchivioInfosuPandix_Action()
{
    FinestraInfo* info = IstanzaFinestraInfo(this);
    info->show();
    info->raise();
    info->activateWindow();
    return true;
}

bool Window1::Event_CancelClose(bool)
{
    Seams::Question question;
    question.icon = 1;
    question.message = Lingua::kConfermaQuit1();
    question.explanation = Lingua::kConfermaQuit2();
    question.buttons = QStringList{"Cancel", "Quit!"};
    // "Cancel" is the default and also what Escape or closing the question means: only an explicit
    // "Quit!" ends the program, since unconfirmed data is lost then.
    question.defaultButton = 0;
    question.escapeButton = 0;
    return Seams::current().ask(question, nullptr) != 1;
}

void Window1::closeEvent(QCloseEvent* event)
{
    if (!m_quitConfirmed) {
        if (Event_CancelClose(m_appQuitting)) {
            event->ignore();
            return;
        }
        m_quitConfirmed = true;
    }
    event->accept();
    if (openWindow == this) openWindow = nullptr;
    // The program ends with this window: the other windows (video, pickers, About) go with it, and
    // the application quits even while one of them would have stayed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
    QCoreApplication::quit();
}

bool Window1::eventFilter(QObject* watched, QEvent* event)
{
    // The application's quit (the quit item, the "Quit" navigation item, the desktop session) is a
    // close request of this window first, so that the question is asked before any window goes.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && !m_quitConfirmed) {
        m_appQuitting = true;
        close();
        m_appQuitting = false;
        // Refused: the quit stops here. Accepted: closing has already asked the application to quit.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

Window1* IstanzaWindow1()
{
    if (!openWindow) {
        openWindow = new Window1();
        openWindow->show();
    }
    return openWindow;
}

Window1* openWindow1()
{
    return openWindow;
}
