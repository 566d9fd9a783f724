/*
 * Drives the shared menu bar from IstanzaMenuBar1() on real windows: the tree of menus, the
 * handlers registered by item name, and the Edit items acting on the text field in focus. Because
 * the bar outlives each test, handlers and clipboard contents would carry over from one to the
 * next, so cleanup() and the destruction of the windows take them away. Tests that depend on the
 * front window or on focus first wait until the window system has granted it, and then trigger
 * items by name or through their QAction.
 */
#include "RecordingSeams.h"
#include "TestMain.h"

#include "core/MenuBar1.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

// A window with the program's menu bar and one text field of each kind.
struct EditWindow {
    QMainWindow window;
    // The fields belong to the window through its central widget and are deleted with it; these
    // pointers are for access and own nothing.
    QLineEdit* line = nullptr;
    QLineEdit* readOnly = nullptr;
    QTextEdit* text = nullptr;
    QPlainTextEdit* plain = nullptr;
    QComboBox* combo = nullptr;
    QTableWidget* table = nullptr;

    EditWindow()
    {
        IstanzaMenuBar1()->installOn(&window);
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        layout->addWidget(line = new QLineEdit);
        layout->addWidget(readOnly = new QLineEdit);
        readOnly->setReadOnly(true);
        layout->addWidget(text = new QTextEdit);
        layout->addWidget(plain = new QPlainTextEdit);
        layout->addWidget(combo = new QComboBox);
        // Making the box editable creates its inner line edit, which cursorAtStart() and
        // setFieldText() rely on.
        combo->setEditable(true);
        layout->addWidget(table = new QTableWidget(1, 1));
        // The cell needs an item, since editCommandsInCellEditor() opens an editor on it.
        table->setItem(0, 0, new QTableWidgetItem("cell"));
        window.setCentralWidget(central);
        window.show();
        // Activation is a request that the window system grants later, so a test must call
        // qWaitForWindowActive() before it relies on focus.
        window.activateWindow();
    }
};

// The field's text whatever its class; a widget of another kind gives a null string.
QString fieldText(QWidget* field)
{
    if (auto* l = qobject_cast<QLineEdit*>(field)) return l->text();
    if (auto* t = qobject_cast<QTextEdit*>(field)) return t->toPlainText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(field)) return p->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(field)) return c->currentText();
    return {};
}

// Setting the whole text this way also empties the field's undo history. An EditUndo after an
// EditClear therefore goes back to "abc", with no earlier step behind it.
void setFieldText(QWidget* field, const QString& text)
{
    if (auto* l = qobject_cast<QLineEdit*>(field))
        l->setText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(field))
        t->setPlainText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(field))
        p->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(field))
        c->setEditText(text);
}

// The cursor before the field's first character, nothing selected.
void cursorAtStart(QWidget* field)
{
    // The combo box is exchanged for its inner line edit, which the next line then handles like a
    // plain one.
    if (auto* c = qobject_cast<QComboBox*>(field)) field = c->lineEdit();
    if (auto* l = qobject_cast<QLineEdit*>(field)) l->setCursorPosition(0);
    if (auto* t = qobject_cast<QTextEdit*>(field)) t->moveCursor(QTextCursor::Start);
    if (auto* p = qobject_cast<QPlainTextEdit*>(field)) p->moveCursor(QTextCursor::Start);
}

} // namespace

// The tests share one MenuBar1, so a handler added without a window must be taken off again before
// the next test.
class TstMenuBar : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test and every data row, also when a check failed and left the test early.
    // The handler for the whole application captures a local counter by reference, so leaving it
    // registered would let a later trigger write to a variable that is gone. The clipboard is
    // emptied because many editCommands rows expect it to be empty at the end.
    void cleanup()
    {
        IstanzaMenuBar1()->removeHandler("ManutenzioneConsolidazone");
        QApplication::clipboard()->clear();
    }

    void menuTree_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("menuCaption");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("separator");
        // Held as int, so that menuTree() compares plain numbers with the item's role.
        QTest::addColumn<int>("role");

        // Adds one row labelled "menu/name", such as "EditMenu/EditCut". The two defaults fit an
        // ordinary item, so only separators and items with a platform role spell them out.
        auto row = [](const char* menu, const char* menuCaption, int position, const char* name,
                      const char* caption, const char* shortcut, bool separator = false,
                      int role = QAction::NoRole) {
            QTest::addRow("%s/%s", menu, name)
                << QString(menu) << QString(menuCaption) << position << QString(name) << QString(caption)
                << QString(shortcut) << separator << role;
        };
        // The quit item has the platform's quit keys; separators are lines with no text.
        row("FileMenu", "File", 0, "FileQuit", "Esci", "Ctrl+Q", false, QAction::QuitRole);
        row("FileMenu", "File", 1, "ArchivioFormatodistampa", "Page Setup", "Ctrl+Shift+P");
        row("FileMenu", "File", 2, "ArchivioInfosuPandix", "About Pandix", "", false, QAction::AboutRole);
        row("EditMenu", "Edit", 0, "EditUndo", "Undo", "Ctrl+Z");
        // A separator has an object name and takes up a position like any item: this one is at 1,
        // so EditCut is at 2.
        row("EditMenu", "Edit", 1, "UntitledMenu1", "", "", true);
        row("EditMenu", "Edit", 2, "EditCut", "Cut", "Ctrl+X");
        row("EditMenu", "Edit", 3, "EditCopy", "Copy", "Ctrl+C");
        row("EditMenu", "Edit", 4, "EditPaste", "Paste", "Ctrl+V");
        row("EditMenu", "Edit", 5, "EditClear", "Elimina", "");
        row("EditMenu", "Edit", 6, "UntitledMenu0", "", "", true);
        row("EditMenu", "Edit", 7, "EditSelectAll", "Select All", "Ctrl+A");
        row("ManutenzioneMenu", "Maintenance", 0, "ManutenzioneConsolidazone", "Consolidate areas", "");
    }

    // The menu tree as a window shows it: menus left to right, items top to bottom.
    void menuTree()
    {
        QFETCH(QString, menu);
        QFETCH(QString, menuCaption);
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, separator);
        QFETCH(int, role);

        QMainWindow window;
        IstanzaMenuBar1()->installOn(&window);
        const QList<QAction*> menus = window.menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        const QStringList order{"FileMenu", "EditMenu", "ManutenzioneMenu"};
        // The place in the order list is the expected place in the bar: "EditMenu" has index 1, so
        // the second menu must carry that name. A menu name missing from the list would give -1,
        // which is no valid index.
        QAction* menuAction = menus.at(order.indexOf(menu));
        QCOMPARE(menuAction->objectName(), menu);
        QCOMPARE(menuAction->text(), menuCaption);
        QVERIFY(menuAction->shortcut().isEmpty());

        const QList<QAction*> items = menuAction->menu()->actions();
        // The counts, 3 + 8 + 1, equal the 12 rows of the table. An item added to a menu without a
        // row fails here, in every row of that menu.
        QCOMPARE(items.size(), menu == "FileMenu" ? 3 : menu == "EditMenu" ? 8 : 1);
        QAction* item = items.at(position);
        QCOMPARE(item->objectName(), name);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->isSeparator(), separator);
        // PortableText writes the keys the same way on every platform and in every language, so
        // "Ctrl+Q" can be compared as a fixed string.
        QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shortcut);
        QCOMPARE(int(item->menuRole()), role);
        QVERIFY(item->isVisible());
        // The lookup by name must return the very action that the window shows, or enabling and
        // triggering by name would miss the visible item.
        QCOMPARE(IstanzaMenuBar1()->item(name), item);
    }

    void oneMenuBarForAllWindows()
    {
        MenuBar1* first = IstanzaMenuBar1();
        QCOMPARE(IstanzaMenuBar1(), first);
        QMainWindow a, b;
        first->installOn(&a);
        first->installOn(&b);
        // Each window has a QMenuBar widget of its own, but both hold the same QAction objects. A
        // change to an item's state thus shows in both windows.
        QVERIFY(a.menuBar() != b.menuBar());
        QCOMPARE(a.menuBar()->actions(), b.menuBar()->actions());
        // Position 1 in the File menu, where menuTree_data() also places Page Setup.
        QCOMPARE(a.menuBar()->actions().first()->menu()->actions().at(1),
                 first->item("ArchivioFormatodistampa"));
    }

    // An item is enabled only while a handler can take it; the application's handler runs from any
    // window, a window's handler only while that window is in front, and goes away with it.
    void handlersByName()
    {
        // Takes the program's messages while the test runs; the last check proves that none was
        // shown, even for the triggers that found no handler.
        RecordingSeams seams;
        MenuBar1* bar = IstanzaMenuBar1();
        QAction* consolidate = bar->item("ManutenzioneConsolidazone");
        QAction* pageSetup = bar->item("ArchivioFormatodistampa");
        // With no handler the item is off and trigger() returns false. This start holds only if
        // earlier tests left no handler for the name.
        QVERIFY(!consolidate->isEnabled());
        QVERIFY(!bar->trigger("ManutenzioneConsolidazone"));

        int appRuns = 0;
        // No window is given, so this handler serves the whole application. The item becomes
        // enabled at once, without a call to updateEnabled().
        bar->addHandler("ManutenzioneConsolidazone", [&] {
            ++appRuns;
            return true;
        });
        QVERIFY(consolidate->isEnabled());

        // Held by pointer so that the window can be destroyed in the middle of the test while
        // behind lives on.
        auto front = std::make_unique<QMainWindow>();
        QMainWindow behind;
        bar->installOn(front.get());
        bar->installOn(&behind);
        int frontRuns = 0, behindRuns = 0;
        // Both windows register a handler for the same name; the two counters show which one ran.
        bar->addHandler(
            "ArchivioFormatodistampa",
            [&] {
                ++frontRuns;
                return true;
            },
            front.get());
        bar->addHandler(
            "ArchivioFormatodistampa",
            [&] {
                ++behindRuns;
                return true;
            },
            &behind);
        front->show();
        front->activateWindow();
        // The handler is chosen by the window in front, so triggering before the activation has
        // arrived could find no window's handler.
        QVERIFY(QTest::qWaitForWindowActive(front.get()));
        QVERIFY(pageSetup->isEnabled());

        pageSetup->trigger();
        consolidate->trigger();
        QCOMPARE(frontRuns, 1);
        QCOMPARE(behindRuns, 0);
        QCOMPARE(appRuns, 1);

        // The shortcut reaches the same handler.
        QTest::keyClick(front.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        // The second run of the front handler: one from trigger(), one from the keys.
        QCOMPARE(frontRuns, 2);

        // Gone with its window: nothing in front handles Page Setup any more.
        front.reset();
        // The window behind still has its handler for this name, but it is not in front, so the
        // item must be off and behindRuns stays 0.
        QVERIFY(!pageSetup->isEnabled());
        QVERIFY(!bar->trigger("ArchivioFormatodistampa"));
        QCOMPARE(behindRuns, 0);

        // A window's handler is taken off with the same pair of name and window that registered
        // it.
        bar->removeHandler("ArchivioFormatodistampa", &behind);
        bar->removeHandler("ManutenzioneConsolidazone");
        QVERIFY(!consolidate->isEnabled());
        QVERIFY(seams.messages.isEmpty());
    }

    // A window's handler that answers "not handled" leaves the command to the platform.
    void unhandledPassesOn()
    {
        EditWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        int asked = 0;
        // Tied to the window, so it goes away when w is destroyed; cleanup() does not take it off.
        IstanzaMenuBar1()->addHandler(
            "EditSelectAll",
            [&] {
                ++asked;
                return false;
            },
            &w.window);
        w.line->setText("abc");
        w.line->setFocus();
        // Starts with nothing selected, so the selection checked at the end can only come from the
        // command.
        w.line->deselect();
        // Returns true although the handler returned false: the command went on to the focused
        // field, which selected its text. The counter shows that the handler was asked first, and
        // once.
        QVERIFY(IstanzaMenuBar1()->trigger("EditSelectAll"));
        QCOMPARE(asked, 1);
        QCOMPARE(w.line->selectedText(), QString("abc"));
    }

    // Each row gives a field, the commands to run in order on the text "abc", and the field's text
    // and the clipboard expected afterwards. Four fields with six rows each, and two rows for the
    // read-only field, make 26.
    void editCommands_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");

        const QStringList fields{"line", "text", "plain", "combo"};
        for (const QString& f : fields) {
            // Keeps the bytes alive while addRow() reads them through the char pointer.
            const QByteArray n = f.toLatin1();
            // Clear removes the selection without putting it on the clipboard, which is what sets
            // it apart from the cut in the next row.
            QTest::addRow("%s: select all, clear", n.data())
                << f << QStringList{"EditSelectAll", "EditClear"} << ""
                << "";
            QTest::addRow("%s: select all, cut", n.data())
                << f << QStringList{"EditSelectAll", "EditCut"} << ""
                << "abc";
            QTest::addRow("%s: select all, copy", n.data())
                << f << QStringList{"EditSelectAll", "EditCopy"} << "abc"
                << "abc";
            // The cut leaves an empty field and "abc" on the clipboard. Each paste inserts it at
            // the cursor, giving "abcabc", and the clipboard keeps its text.
            QTest::addRow("%s: cut, paste twice", n.data())
                << f << QStringList{"EditSelectAll", "EditCut", "EditPaste", "EditPaste"} << "abcabc"
                << "abc";
            QTest::addRow("%s: clear, undo", n.data())
                << f << QStringList{"EditSelectAll", "EditClear", "EditUndo"} << "abc"
                << "";
            // With nothing selected there is nothing to clear, wherever the cursor stands.
            QTest::addRow("%s: cursor at the start, clear", n.data())
                << f << QStringList{"CursorAtStart", "EditClear"} << "abc"
                << "";
        }
        // A read-only field can be copied from, not changed.
        QTest::addRow("read-only: cut") << "readOnly" << QStringList{"EditSelectAll", "EditCut"} << "abc"
                                        << "";
        // The clear changes neither the text nor the selection, so the copy after it still finds
        // "abc" selected.
        QTest::addRow("read-only: clear, copy")
            << "readOnly" << QStringList{"EditSelectAll", "EditClear", "EditCopy"} << "abc"
            << "abc";
    }

    // The Edit items act on the focused text field, also inside an editable combo box.
    void editCommands()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, commands);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);

        EditWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The casts give all branches one type, which the conditional operator needs.
        QWidget* target = field == "line"       ? static_cast<QWidget*>(w.line)
                          : field == "readOnly" ? static_cast<QWidget*>(w.readOnly)
                          : field == "text"     ? static_cast<QWidget*>(w.text)
                          : field == "plain"    ? static_cast<QWidget*>(w.plain)
                                                : static_cast<QWidget*>(w.combo);
        setFieldText(target, "abc");
        target->setFocus();
        // The commands go to the widget in focus, so none may run before the field has it.
        QTRY_VERIFY(target->hasFocus());
        for (const QString& command : commands) {
            // Not a menu item but a step of the test itself: it drops the selection and puts the
            // cursor before the first character.
            if (command == "CursorAtStart") {
                cursorAtStart(target);
                continue;
            }
            // Brings the items up to date with the field now in focus before their enabled state
            // is read.
            IstanzaMenuBar1()->updateEnabled();
            QAction* item = IstanzaMenuBar1()->item(command);
            // Every command but copy and select all counts as changing the text. For the read-only
            // field EditCut is thus expected off and EditCopy on; for the other fields every item
            // is expected on, even EditClear with nothing selected.
            const bool changes = command != "EditCopy" && command != "EditSelectAll";
            QCOMPARE(item->isEnabled(), !(field == "readOnly" && changes));
            // Triggering a disabled QAction does nothing, which is why the read-only field keeps
            // "abc" and its cut leaves the clipboard empty.
            item->trigger();
        }
        QCOMPARE(fieldText(target), text);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    // An open cell editor is a text field like the others; with no text field in focus the Edit
    // items are off and leave the list's own keys alone.
    void editCommandsInCellEditor()
    {
        EditWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.table->setFocus();
        w.table->setCurrentCell(0, 0);
        QTRY_VERIFY(w.table->hasFocus());
        IstanzaMenuBar1()->updateEnabled();
        // The table has the focus and a current cell but no open editor, so there is no text field
        // to copy from.
        QVERIFY(!IstanzaMenuBar1()->item("EditCopy")->isEnabled());

        w.table->editItem(w.table->item(0, 0));
        // Opening the cell's editor moves the focus into it, so the focused widget is the new line
        // edit; the table has no direct call that returns it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QVERIFY(IstanzaMenuBar1()->trigger("EditSelectAll"));
        // Acts on the text selected by the line before. Without that selection the clear would
        // leave "cell" in the editor.
        QVERIFY(IstanzaMenuBar1()->trigger("EditClear"));
        // Reads the editor, not the table's item, because the edit has not been committed to the
        // cell.
        QCOMPARE(editor->text(), QString());
    }
};

// The generated moc code is included after the class because Q_OBJECT stands in a .cpp file.
PANDIX_TEST_MAIN(TstMenuBar)
#include "tst_menubar.moc"
