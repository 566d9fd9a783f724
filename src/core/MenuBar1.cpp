#include "core/MenuBar1.h"

#include "core/Lingua.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace
{

enum ItemKind { PlainItem = 0, QuitItem = 1, AboutItem = 2 };

MenuBar1* menuBarSlot = nullptr;

const QStringList& editItems()
{
    static const QStringList names{"EditUndo",  "EditCut",   "EditCopy",
                                   "EditPaste", "EditClear", "EditSelectAll"};
    return names;
}

// The text control that the Edit commands act on: the focused line edit or text area, the line edit
// of a focused editable combo box, or an open cell editor (which is a line edit with the focus).
QWidget* focusedTextField()
{
    QWidget* w = QApplication::focusWidget();
    if (!w) return nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->isEditable() ? combo->lineEdit() : nullptr;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return w;
    // A text area's viewport can hold the focus for its owner.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
        if (qobject_cast<QTextEdit*>(area) || qobject_cast<QPlainTextEdit*>(area)) return area;
    return nullptr;
}

bool isReadOnly(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(field)) return text->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) return plain->isReadOnly();
    return true;
}

// Commands that only read the field work on read-only fields too.
bool readsOnly(const QString& name)
{
    return name == "EditCopy" || name == "EditSelectAll";
}

// Clear takes away the selection, and nothing when there is none (a line edit's own del() would
// take the character after the cursor).
void clearSelection(QLineEdit* line)
{
    if (line->hasSelectedText()) line->del();
}

template <typename TextArea> void clearSelection(TextArea* area)
{
    area->textCursor().removeSelectedText();
}

template <typename Field> void runOnField(Field* field, const QString& name)
{
    if (name == "EditUndo")
        field->undo();
    else if (name == "EditCut")
        field->cut();
    else if (name == "EditCopy")
        field->copy();
    else if (name == "EditPaste")
        field->paste();
    else if (name == "EditClear")
        clearSelection(field);
    else if (name == "EditSelectAll")
        field->selectAll();
}

} // namespace

MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
    Untitled2();

    // Enabled states follow the focus: the Edit items need a text field, the window handlers their
    // window in front.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        connect(app, &QApplication::focusChanged, this, [this] { updateEnabled(); });
        connect(app, &QGuiApplication::focusWindowChanged, this, [this] { updateEnabled(); });
    }
    updateEnabled();
}

MenuBar1::~MenuBar1()
{
    qDeleteAll(m_menus);
}

void MenuBar1::Untitled0()
{
    addMenu("FileMenu", Lingua::kArchivio());
    addItem("FileMenu", "FileQuit", "Esci", QString(), QuitItem);
    addItem("FileMenu", "ArchivioFormatodistampa", Lingua::kFormatoDiStampa(), "Ctrl+Shift+P", PlainItem);
    addItem("FileMenu", "ArchivioInfosuPandix", Lingua::kInfoSu(), QString(), AboutItem);
}

void MenuBar1::Untitled1()
{
    addMenu("EditMenu", Lingua::kEditMenu());
    addItem("EditMenu", "EditUndo", Lingua::kUndo(), "Ctrl+Z", PlainItem);
    addItem("EditMenu", "UntitledMenu1", "-", QString(), PlainItem);
    addItem("EditMenu", "EditCut", Lingua::kTaglia(), "Ctrl+X", PlainItem);
    addItem("EditMenu", "EditCopy", Lingua::kCopia(), "Ctrl+C", PlainItem);
    addItem("EditMenu", "EditPaste", Lingua::kIncolla(), "Ctrl+V", PlainItem);
    addItem("EditMenu", "EditClear", "Elimina", QString(), PlainItem);
    addItem("EditMenu", "UntitledMenu0", "-", QString(), PlainItem);
    addItem("EditMenu", "EditSelectAll", Lingua::kSelezionaTutto(), "Ctrl+A", PlainItem);
}

void MenuBar1::Untitled2()
{
    addMenu("ManutenzioneMenu", Lingua::kManutenzione());
    addItem("ManutenzioneMenu", "ManutenzioneConsolidazone", Lingua::kConsolidaZone(), QString(), PlainItem);
}

QMenu* MenuBar1::addMenu(const QString& name, const QString& caption)
{
    auto* m = new QMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m->menuAction()->setVisible(true);
    connect(m, &QMenu::aboutToShow, this, [this] { updateEnabled(); });
    m_menus << m;
    m_items.insert(name, m->menuAction());
    return m;
}

QAction* MenuBar1::addItem(const QString& menuName, const QString& name, const QString& caption,
                           const QString& shortcut, int kind)
{
    QMenu* m = menu(menuName);
    auto* a = new QAction(caption, m);
    a->setObjectName(name);
    a->setVisible(true);
    a->setMenuRole(kind == QuitItem    ? QAction::QuitRole
                   : kind == AboutItem ? QAction::AboutRole
                                       : QAction::NoRole);
    if (caption == "-") {
        // A separator is drawn as a plain line: a text would show as an item of its own.
        a->setText(QString());
        a->setSeparator(true);
    } else {
        if (!shortcut.isEmpty())
            a->setShortcut(QKeySequence::fromString(shortcut, QKeySequence::PortableText));
        if (kind == QuitItem) {
            // The platform's own quit keys (Ctrl+Q on Linux desktops), from every window of the
            // program; the quit still goes through the main window's question.
            QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
            // A platform with a Windows-style key scheme (or none, headless) names no quit key.
            if (keys.isEmpty()) keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
            a->setShortcuts(keys);
            a->setShortcutContext(Qt::ApplicationShortcut);
        }
        connect(a, &QAction::triggered, this, [this, name] { trigger(name); });
    }
    m->addAction(a);
    m_items.insert(name, a);
    return a;
}

QList<QMenu*> MenuBar1::menus() const
{
    return m_menus;
}

QMenu* MenuBar1::menu(const QString& name) const
{
    for (QMenu* m : m_menus)
        if (m->objectName() == name) return m;
    return nullptr;
}

QAction* MenuBar1::item(const QString& name) const
{
    return m_items.value(name, nullptr);
}

void MenuBar1::installOn(QMainWindow* window)
{
    window->setMenuBar(createMenuBar(window));
}

QMenuBar* MenuBar1::createMenuBar(QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    bar->setObjectName("MenuBar1");
    for (QMenu* m : m_menus)
        bar->addMenu(m);
    return bar;
}

void MenuBar1::addHandler(const QString& name, Handler handler, QWidget* window)
{
    removeHandler(name, window);
    Entry e;
    e.window = window;
    e.forWindow = window != nullptr;
    e.handler = std::move(handler);
    m_handlers[name].append(std::move(e));
    if (window) connect(window, &QObject::destroyed, this, &MenuBar1::windowGone, Qt::UniqueConnection);
    updateEnabled();
}

void MenuBar1::removeHandler(const QString& name, QWidget* window)
{
    auto it = m_handlers.find(name);
    if (it == m_handlers.end()) return;
    it->removeIf(
        [window](const Entry& e) { return e.forWindow == (window != nullptr) && e.window == window; });
    updateEnabled();
}

void MenuBar1::windowGone()
{
    dropDeadEntries();
    updateEnabled();
}

void MenuBar1::dropDeadEntries()
{
    for (auto& list : m_handlers)
        list.removeIf([](const Entry& e) { return e.forWindow && !e.window; });
}

// The handlers that choosing `name` reaches now, in the order they are asked: the active window's,
// then the application's.
QList<MenuBar1::Handler> MenuBar1::handlersNow(const QString& name) const
{
    QList<Handler> result;
    const auto it = m_handlers.constFind(name);
    if (it == m_handlers.constEnd()) return result;
    QWidget* active = QApplication::activeWindow();
    for (const Entry& e : *it)
        if (e.forWindow && e.window && active && e.window->window() == active) result << e.handler;
    for (const Entry& e : *it)
        if (!e.forWindow) result << e.handler;
    return result;
}

bool MenuBar1::platformCommandAvailable(const QString& name) const
{
    if (name == "FileQuit") return true;
    if (!editItems().contains(name)) return false;
    QWidget* field = focusedTextField();
    return field && (readsOnly(name) || !isReadOnly(field));
}

bool MenuBar1::runPlatformCommand(const QString& name)
{
    if (name == "FileQuit") {
        requestQuit();
        return true;
    }
    if (!platformCommandAvailable(name)) return false;
    QWidget* field = focusedTextField();
    if (auto* line = qobject_cast<QLineEdit*>(field))
        runOnField(line, name);
    else if (auto* text = qobject_cast<QTextEdit*>(field))
        runOnField(text, name);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        runOnField(plain, name);
    return true;
}

bool MenuBar1::hasHandler(const QString& name) const
{
    return !handlersNow(name).isEmpty() || platformCommandAvailable(name);
}

bool MenuBar1::trigger(const QString& name)
{
    // A handler that answers false leaves the command to the next one in line.
    for (const Handler& h : handlersNow(name))
        if (h && h()) return true;
    return runPlatformCommand(name);
}

void MenuBar1::updateEnabled()
{
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
        QAction* a = it.value();
        if (a->isSeparator() || a->menu()) continue;
        a->setEnabled(hasHandler(it.key()));
    }
}

MenuBar1* IstanzaMenuBar1()
{
    // Kept for the whole run; the menus live as long as the program.
    if (!menuBarSlot) menuBarSlot = new MenuBar1();
    return menuBarSlot;
}

void requestQuit()
{
    // Sent, not posted, so that it works also outside the event loop; the application's quit closes
    // every window through its close request.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}
