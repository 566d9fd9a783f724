#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

// The program's one menu bar: File, Edit and Maintenance. It only describes the menus; every item
// carries a name, and the commands are carried out by handlers registered for those names by the
// application object and by the windows.
//
// Qt on Linux has no application-wide menu bar, so this object owns the menus and their actions and
// gives each window that shows them a menu-bar widget of its own (`installOn`, `createMenuBar`); all
// of them share the same actions.
//
// A handler takes no arguments and answers true when it has handled the command. A handler registered
// for a window runs only while that window is the active one; an application handler runs from any
// window. An item is enabled only while a handler for it is available. The quit item and the Edit
// items have the platform's own commands behind them: quitting asks the application to quit (every
// window's close request runs), and the Edit commands act on the focused text field.
class MenuBar1 : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<bool()>;

    // Builds the three menus (Untitled0, Untitled1, Untitled2 in this order).
    MenuBar1();
    ~MenuBar1() override;

    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Maintenance

    // The menus, left to right; a menu by its name ("FileMenu", "EditMenu", "ManutenzioneMenu").
    QList<QMenu*> menus() const;
    QMenu* menu(const QString& name) const;
    // A menu item (or a menu's own action) by its name; nullptr when there is none.
    QAction* item(const QString& name) const;

    // Gives `window` a menu bar showing these menus.
    void installOn(QMainWindow* window);
    // A new menu-bar widget showing these menus, owned by `parent`.
    QMenuBar* createMenuBar(QWidget* parent);

    // Registers `handler` for the item `name`, for `window` (or for the application when nullptr),
    // replacing one registered before for the same item and window. A window's handlers go away with
    // the window.
    void addHandler(const QString& name, Handler handler, QWidget* window = nullptr);
    void removeHandler(const QString& name, QWidget* window = nullptr);
    // Whether choosing the item now would reach a handler (a registered one or a platform command).
    bool hasHandler(const QString& name) const;
    // Runs the item as if the user chose it: the active window's handler, then the application's,
    // then the platform command. Returns true when one of them handled it.
    bool trigger(const QString& name);

    // Brings every item's enabled state up to date (done by itself on focus and window changes and
    // before a menu opens).
    void updateEnabled();

private slots:
    void windowGone();

private:
    struct Entry {
        QPointer<QWidget> window; // null for the application's handler
        bool forWindow = false;
        Handler handler;
    };

    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addItem(const QString& menuName, const QString& name, const QString& caption,
                     const QString& shortcut, int kind);
    QList<Handler> handlersNow(const QString& name) const;
    bool platformCommandAvailable(const QString& name) const;
    bool runPlatformCommand(const QString& name);
    void dropDeadEntries();

    QList<QMenu*> m_menus;
    QHash<QString, QAction*> m_items;
    QHash<QString, QList<Entry>> m_handlers;
};

// The one menu bar, created on the first call.
MenuBar1* IstanzaMenuBar1();

// Asks the application to quit, as the platform's quit item does: the windows' close requests run
// and any of them may refuse.
void requestQuit();
