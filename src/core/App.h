#pragma once

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;
class QWidget;

// The program's one application object: its version data, the opening and closing of the database
// for the run, the database upgrade and the maintenance command that tidies the customers' zones.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int& argc, char** argv);

    int MajorVersion = 2022;
    int MinorVersion = 11;
    int BugVersion = 1;
    int NonReleaseVersion = 122;
    int StageCode = 3; // final release
    QString ShortVersion = QStringLiteral("2022.11.1");
    QString LongVersion =
        QStringLiteral("Pandix 2022.11.1 - accounts of a bakery's home deliveries, by Kelvora");
    QString PackageInfo;
    // Antialiased drawing switch; the badge drawing turns it on while it draws.
    bool UseGDIPlus = false;

    // The application quits when its last window closes.
    bool AllowAutoQuit() const { return quitOnLastWindowClosed(); }
    void SetAllowAutoQuit(bool on) { setQuitOnLastWindowClosed(on); }

    // The windows the application object opens but does not know: the main window (made once, then
    // handed back again on later calls) and the wait window shown while the program is busy. main()
    // and the tests hand them over before Start or Open.
    struct Windows {
        std::function<QWidget*()> main;
        std::function<void(const QString&)> showWait;
        std::function<void()> hideWait;
    };
    void SetWindows(Windows windows) { m_windows = std::move(windows); }

    // The run once the application object exists: the menu bar and the application's menu handler,
    // Open, then the default window. False when the program must end (Open has said why).
    bool Start();
    // The whole run: Start, the event loop until the program quits, then Close, which runs also when
    // Start failed. The process's exit code.
    int Run();

    // Opens the database for the run, then creates and shows the main window. False when the
    // database could not be connected: the message was shown, no window exists, and the program
    // must end (Event_Close still runs).
    virtual bool Event_Open();
    // Commits and closes the connection; runs once per run, also when Open failed.
    virtual void Event_Close();
    virtual void Event_AppearanceChanged() {}
    // Maintenance > Consolidate areas: every stored zone trimmed and in upper case, in one
    // transaction; "Zone consolidate" only when all of it was stored. Always handled (true).
    virtual bool _ManutenzioneConsolidazone_Action();
    // Brings an existing file up to date while it is connected: tables that are missing, the
    // monthly service cost of the customers, the indexes of the purchase lookups.
    virtual void AggiornamentoDatabase();

    // The database steps of Open: the file "pandix_db.sdb" directly in the user's data folder is
    // upgraded, or created with its four tables, and ConnessioneDB is connected for the run. False
    // (with the message shown) when that connection fails.
    bool openDatabase();

    // The four CREATE TABLE statements of a new file, in their order, and the statements of the
    // lookup indexes that every file gets.
    static QStringList tableSchema();
    static QStringList indexSchema();
    // Where the lock of the data file `dataFile` is kept when its own folder cannot be written: in the
    // temporary folder, under a name taken from the file's path.
    static QString lockOutsideFolder(const QString& dataFile);

    ~App() override;

private:
    Windows m_windows;
    bool m_closed = false;
    // Held from the start of Open to Close: the data file is this program's.
    std::unique_ptr<QLockFile> m_lock;
};

// The running application object.
App* IstanzaApp();

// One of the program's pictures, loaded by name on first use: from the resources folder beside the
// program, else from the copy built into it. A picture that could not be loaded is tried again on the
// next call.
class PictureSlot
{
public:
    explicit PictureSlot(const QString& name) : m_name(name) {}
    QPixmap get();

private:
    QString m_name;
    QPixmap m_picture;
};

// The three pictures: the navigation icons, the main window's backdrop and the maker's logo. A null
// pixmap when the picture cannot be found.
QPixmap books();
QPixmap Quibon();
QPixmap logo_Kelvora();
