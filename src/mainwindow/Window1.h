#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>

class QLabel;
class QPainter;
class QPushButton;
class QStackedWidget;

class ContainerManuale;
class ContainerClienti;
class ContainerCalendario;
class ContainerProdotti;
class ContainerCalendarioGiorno;
class ContainerScadenziario;
class HTTPSocket;
class OrviSourceList;
class OrviSourceListItem;
using OrviSourceListItemPtr = std::shared_ptr<OrviSourceListItem>;

// The main window: the navigation list on the left with a picture below it, and the page panel with
// the home page (page 0) and the program's six pages (1 to 6). It exists once for the run; closing it
// asks first and then ends the program.
class Window1 : public QMainWindow
{
    Q_OBJECT
public:
    // Lays out the frame with the menu bar, creates the controls, registers the menu handlers and
    // runs Open (which creates the six pages). Use IstanzaWindow1 instead of creating one.
    Window1();
    ~Window1() override;

    // The six pages, created by Event_Open and kept for the run.
    QPointer<ContainerManuale> myccContainerManuale;
    QPointer<ContainerClienti> myccContainerClienti;
    QPointer<ContainerCalendario> myccContainerCalendario;
    QPointer<ContainerProdotti> myccContainerProdotti;
    QPointer<ContainerCalendarioGiorno> myccContainerCalendarioGiorno;
    QPointer<ContainerScadenziario> myccContainerScadenziario;
    bool isDark = false;

    // The controls.
    QLabel* Canvas1() const { return m_Canvas1; }
    QStackedWidget* PannelloPrincipale() const { return m_PannelloPrincipale; }
    QLabel* StaticText2() const { return m_StaticText2; }
    QLabel* StaticText1() const { return m_StaticText1; }
    QLabel* Canvas2() const { return m_Canvas2; }
    QLabel* TestoVersione() const { return m_TestoVersione; }
    QPushButton* BevelButton2() const { return m_BevelButton2; }
    QPushButton* BevelButton1() const { return m_BevelButton1; }
    OrviSourceList* MenuPrincipale() const { return m_MenuPrincipale; }
    HTTPSocket* MySocket() const { return m_MySocket; }

    // Control events.
    void PannelloPrincipale_Change();
    void BevelButton2_Action(); // "Other softwares": the maker's web site
    void BevelButton1_Action(); // "Contact us": a new mail to the maker
    void MenuPrincipale_DoubleClickedItem(const OrviSourceListItemPtr& item);
    void MenuPrincipale_SelectedItem(const OrviSourceListItemPtr& item);
    void MenuPrincipale_Open();
    void MenuPrincipale_CellTextPaint(QPainter& g, int row, int column, int x, int y);
    void MenuPrincipale_CellBackgroundPaint(QPainter& g, int row, int column);
    void MySocket_Connected();
    void MySocket_Error(int code);
    void MySocket_DownloadComplete(const QString& url, int httpStatus, const QStringList& headers,
                                   const QString& file);

    // Window events and menu commands.
    void AddMenuHandlers();
    void Event_Open();
    // True refuses the close. `appQuitting` tells a quit of the application from the close box.
    bool Event_CancelClose(bool appQuitting);
    bool _ArchivioFormatodistampa_Action();
    bool _ArchivioInfosuPandix_Action();

    // The navigation list's sections.
    void SL_AggiungiFunzioni();
    void SL_AggiungiPrincipale();
    void SL_AggiungiVideo();

    // Opens the user's manual with its default application, or says it is missing.
    void ApriManuale();

    // The manual's file names (localisable): the file ApriManuale opens, and the downloaded copy in
    // the user's documents folder.
    static QString NomeFileManuale();
    static QString NomeFileManualeRemoto();

    // The navigation codes of the list's items.
    enum Tags {
        ManualTag = 99997,
        WebSiteTag = 99998,
        QuitTag = 99999,
        VideoTag = 88887,
    };

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createNavigation(QWidget* content);
    void addItem(const QString& section, const QString& nome, int codice);

    QLabel* m_Canvas1 = nullptr;
    QStackedWidget* m_PannelloPrincipale = nullptr;
    QLabel* m_StaticText2 = nullptr;
    QLabel* m_StaticText1 = nullptr;
    QLabel* m_Canvas2 = nullptr;
    QLabel* m_TestoVersione = nullptr;
    QPushButton* m_BevelButton2 = nullptr;
    QPushButton* m_BevelButton1 = nullptr;
    OrviSourceList* m_MenuPrincipale = nullptr;
    HTTPSocket* m_MySocket = nullptr;

    bool m_quitConfirmed = false; // "Quit!" was chosen: the program is ending
    bool m_appQuitting = false;   // the close request comes from the application's quit
};

// The main window: the open one, or a new one (which shows itself).
Window1* IstanzaWindow1();
// The open main window, or nullptr; never creates one (for windows that outlive it while the program
// ends).
Window1* openWindow1();
