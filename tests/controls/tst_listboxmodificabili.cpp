/*
 * Drives an editable list widget with simulated keys and clicks and checks where its cell editor
 * goes, when an edit is written back and what the owner is told. Most tests build a fixture that
 * shows a filled list in an active window and appends each owner callback to a record, then
 * compare those records with expected cells. Callbacks can be swapped after construction, which
 * some tests do to answer keys or to read the cell during write-back. Two tests use a bare list
 * instead, because they check parsing alone or what happens at the first show.
 */
#include "RecordingSeams.h"
#include "TestMain.h"

#include "controls/ListBoxModificabili.h"

#include <QLineEdit>
#include <QPushButton>

namespace
{

using Cell = QPair<int, int>;

// An editable list of `columns` columns and `rows` rows on a shown, active window, recording the
// events its owner gets.
struct EditableList {
    // The records outlive the window: closing it ends an open edit, which is still recorded.
    QList<QPair<Cell, QString>> keys2;
    QList<QList<int>> clicks2;
    QList<Cell> lostFocus;
    // Stays empty unless a test installs its own CellLostFocus handler that fills it.
    QStringList written;
    // Read at the time of each click, so a test can change the owner's answer halfway through.
    bool answer2 = false;
    // Must stand before list and elsewhere: members are initialised in declaration order, and both
    // take this window as their parent, which then owns and deletes them.
    QWidget window;
    ListBoxModificabili* list = new ListBoxModificabili(&window);
    QPushButton* elsewhere = new QPushButton("Ok", &window);

    // The callbacks are installed and the rows filled before the window is shown. An empty widths
    // string leaves the column widths as the list sets them itself. The callbacks capture this, so
    // they work only as long as the object stays where it was built.
    EditableList(int columns, const QString& forbidden, int rows = 5, const QString& widths = QString())
    {
        list->SetColumnCount(columns);
        if (!widths.isEmpty()) list->SetColumnWidths(widths);
        list->SettaggioParametri("", forbidden);
        // Each cell names its own position, for example "r1c2" for row 1, column 2.
        for (int r = 0; r < rows; ++r) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << QString("r%1c%2").arg(r).arg(c);
            list->AddRow(cells);
        }
        // Returning false leaves the key to the list and its editor; true would use it up.
        list->CellKeyDown2 = [this](int r, int c, const QString& key) {
            keys2 << qMakePair(Cell(r, c), key);
            return false;
        };
        list->CellClick2 = [this](int r, int c, int x, int y) {
            clicks2 << QList<int>{r, c, x, y};
            return answer2;
        };
        list->CellLostFocus = [this](int r, int c) { lostFocus << Cell(r, c); };
        // The list ends at y 200 and the button starts at 210, so a click on one cannot land on
        // the other.
        list->setGeometry(0, 0, 600, 200);
        elsewhere->setGeometry(0, 210, 80, 24);
        window.resize(620, 250);
        window.show();
        window.activateWindow();
        // A window that never becomes active gives only a warning, and the test goes on.
        if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
    }
    Cell editing() const { return Cell(list->EditRow(), list->EditColumn()); }
    // The offset counts from the cell's top left corner and comes back to the owner as x and y:
    // click(2, 4, QPoint(6, 9)) is recorded as {2, 4, 6, 9}.
    void click(int row, int col, QPoint offset = QPoint(4, 4))
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(row, col).topLeft() + offset);
    }
};

} // namespace

// Qt Test runs each slot once for every row of the slot with the same name plus _data, or once if
// there is none. A failed QVERIFY or QCOMPARE leaves the function it stands in, so later checks
// may rely on earlier ones.
class TstListBoxModificabili : public QObject
{
    Q_OBJECT
private slots:
    // Values are streamed in the order of the addColumn calls. The key is Key_Tab for Shift+Tab
    // too; the test turns it into Backtab.
    void keysMoveTheEditor_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("forbidden");
        QTest::addColumn<QString>("widths");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<Cell>("from");
        QTest::addColumn<Cell>("to");
        // Five rows in every list; the month lists have zero-width columns 7 to 11.
        const QString month = "10%,30%,20%,15%,*,5%,5%,0,0,0,0,0";
        const int tab = Qt::Key_Tab, left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up,
                  down = Qt::Key_Down, pageUp = Qt::Key_PageUp, pageDown = Qt::Key_PageDown;
        // Column 4 is forbidden, so after (2, 3) row 2 has nothing left and the editor goes to the
        // first allowed cell of row 3.
        QTest::newRow("week: Tab from the last allowed column wraps")
            << 5 << "4"
            << "" << tab << false << Cell(2, 3) << Cell(3, 0);
        QTest::newRow("week: Shift+Tab from column 0 wraps back")
            << 5 << "4"
            << "" << tab << true << Cell(3, 0) << Cell(2, 3);
        // The last row is reached, not only passed by.
        QTest::newRow("week: Tab wraps into the last row") << 5 << "4"
                                                           << "" << tab << false << Cell(3, 3) << Cell(4, 0);
        QTest::newRow("week: Tab to the next column") << 5 << "4"
                                                      << "" << tab << false << Cell(2, 1) << Cell(2, 2);
        // With no row below, the editor stays open where it is instead of closing or going back to
        // row 0.
        QTest::newRow("week: Tab on the last row stays") << 5 << "4"
                                                         << "" << tab << false << Cell(4, 3) << Cell(4, 3);
        QTest::newRow("week: Shift+Tab on row 0 stays") << 5 << "4"
                                                        << "" << tab << true << Cell(0, 0) << Cell(0, 0);
        // Column 11 is not forbidden, but it has no width: typing there would vanish.
        QTest::newRow("month: Tab skips the zero-width column 11")
            << 12 << "4,5,6,7,8,9,10" << month << tab << false << Cell(1, 3) << Cell(2, 0);
        // An editor opened from code may stand in a zero-width column; Tab must still find its way
        // out, here to (2, 0).
        QTest::newRow("month: Tab from column 11 wraps")
            << 12 << "4,5,6,7,8,9,10" << month << tab << false << Cell(1, 11) << Cell(2, 0);
        // Going back from (1, 0) enters row 0 at its end: 11 has no width, 10 down to 4 are
        // forbidden, so 3 is the first column that will do.
        QTest::newRow("month: Shift+Tab wraps past column 11")
            << 12 << "4,5,6,7,8,9,10" << month << tab << true << Cell(1, 0) << Cell(0, 3);
        QTest::newRow("zero width: Tab over it") << 5 << ""
                                                 << "25%,25%,0,25%,*" << tab << false << Cell(1, 1) << Cell(1, 3);
        QTest::newRow("zero width: Shift+Tab over it")
            << 5 << ""
            << "25%,25%,0,25%,*" << tab << true << Cell(1, 3) << Cell(1, 1);
        // Shift with an arrow looks only at the neighbouring cell. Tab would go on from column 1
        // to 3, but this key stays put when column 2 cannot be used.
        QTest::newRow("zero width: Shift+Right refuses it")
            << 5 << ""
            << "25%,25%,0,25%,*" << right << true << Cell(1, 1) << Cell(1, 1);
        QTest::newRow("zero width: Shift+Left refuses it")
            << 5 << ""
            << "25%,25%,0,25%,*" << left << true << Cell(1, 3) << Cell(1, 3);
        QTest::newRow("seven: Tab over the forbidden column")
            << 7 << "4"
            << "" << tab << false << Cell(1, 3) << Cell(1, 5);
        QTest::newRow("seven: Shift+Tab over it back") << 7 << "4"
                                                       << "" << tab << true << Cell(1, 5) << Cell(1, 3);
        // The search for an allowed column has to end even when there is none. The editor, opened
        // from code in a forbidden column, stays there.
        QTest::newRow("all forbidden: Tab stays") << 3 << "0,1,2"
                                                  << "" << tab << false << Cell(1, 0) << Cell(1, 0);
        QTest::newRow("all forbidden: Shift+Tab stays") << 3 << "0,1,2"
                                                        << "" << tab << true << Cell(1, 0) << Cell(1, 0);
        QTest::newRow("Shift+Right refuses a forbidden neighbour")
            << 7 << "4"
            << "" << right << true << Cell(1, 3) << Cell(1, 3);
        QTest::newRow("Shift+Left refuses a forbidden neighbour")
            << 7 << "4"
            << "" << left << true << Cell(1, 5) << Cell(1, 5);
        QTest::newRow("Shift+Left moves one cell") << 7 << "4"
                                                   << "" << left << true << Cell(1, 3) << Cell(1, 2);
        QTest::newRow("Shift+Right moves one cell") << 7 << "4"
                                                    << "" << right << true << Cell(1, 2) << Cell(1, 3);
        QTest::newRow("Shift+Left at column 0 stays") << 7 << "4"
                                                      << "" << left << true << Cell(1, 0) << Cell(1, 0);
        QTest::newRow("Shift+Right at the last column stays")
            << 7 << "4"
            << "" << right << true << Cell(1, 6) << Cell(1, 6);
        QTest::newRow("Shift+Down keeps the column") << 5 << "4"
                                                     << "" << down << true << Cell(1, 2) << Cell(2, 2);
        // Vertical moves do not ask whether the column is forbidden: from (2, 4) the editor goes
        // to (1, 4) although column 4 is forbidden.
        QTest::newRow("Shift+Up ignores forbidden columns") << 5 << "4"
                                                            << "" << up << true << Cell(2, 4) << Cell(1, 4);
        QTest::newRow("Shift+Down on the last row stays") << 5 << "4"
                                                          << "" << down << true << Cell(4, 2) << Cell(4, 2);
        QTest::newRow("Shift+Up on row 0 stays") << 5 << "4"
                                                 << "" << up << true << Cell(0, 2) << Cell(0, 2);
        // The first and last rows are reached, not only passed by.
        QTest::newRow("Shift+Up from row 1 reaches row 0") << 5 << "4"
                                                           << "" << up << true << Cell(1, 2) << Cell(0, 2);
        QTest::newRow("Shift+Down reaches the last row") << 5 << "4"
                                                         << "" << down << true << Cell(3, 2) << Cell(4, 2);
        QTest::newRow("an arrow without Shift moves nothing")
            << 5 << "4"
            << "" << right << false << Cell(1, 2) << Cell(1, 2);
        // Without Shift the keys that move a list's selection keep the editor and the selection.
        QTest::newRow("Up without Shift moves nothing") << 5 << "4"
                                                        << "" << up << false << Cell(2, 1) << Cell(2, 1);
        QTest::newRow("Down without Shift moves nothing")
            << 5 << "4"
            << "" << down << false << Cell(2, 1) << Cell(2, 1);
        QTest::newRow("Page Up without Shift moves nothing")
            << 5 << "4"
            << "" << pageUp << false << Cell(2, 1) << Cell(2, 1);
        QTest::newRow("Page Down without Shift moves nothing")
            << 5 << "4"
            << "" << pageDown << false << Cell(2, 1) << Cell(2, 1);
    }
    void keysMoveTheEditor()
    {
        QFETCH(int, columns);
        QFETCH(QString, forbidden);
        QFETCH(QString, widths);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(Cell, from);
        QFETCH(Cell, to);
        RecordingSeams seams;
        EditableList e(columns, forbidden, 5, widths);
        // Opens the editor from code, not by a click, so it can start in a forbidden or zero-width
        // column and leaves no row selected.
        e.list->SelezionaUltimaRIgaInserita(from.first, from.second);
        QLineEdit* editor = e.list->ActiveCell();
        QVERIFY(editor);
        QCOMPARE(e.editing(), from);

        // Shift+Tab arrives as Backtab, as from a real keyboard.
        const int qtKey = key == Qt::Key_Tab && shift ? int(Qt::Key_Backtab) : key;
        QTest::keyClick(editor, Qt::Key(qtKey), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(e.editing(), to);
        // Asked for again rather than using the old pointer, since after a move the open editor
        // need not be the same object.
        QVERIFY(e.list->ActiveCell());
        QVERIFY(seams.messages.isEmpty());
        // Nothing moves the selection.
        QCOMPARE(e.list->ListIndex(), -1);

        // Tab is the list's own; every other key reaches the owner with the cell it was typed in.
        const QString keyText = ListBox::KeyText(key, QString());
        // The owner hears of the key once, with the cell the editor was in before the move:
        // Shift+Down from (1, 2) to (2, 2) is recorded with (1, 2).
        if (key == Qt::Key_Tab)
            QVERIFY(e.keys2.isEmpty());
        else
            QCOMPARE(e.keys2, (QList<QPair<Cell, QString>>{{from, keyText}}));

        // Every editor that closed was written back once; the open one not yet.
        if (to == from)
            QVERIFY(e.lostFocus.isEmpty());
        else
            QCOMPARE(e.lostFocus, QList<Cell>{from});
    }

    // A true answer from CellKeyDown2 uses the key up, so it neither types nor ends the edit; a
    // false one lets it through.
    void ownerAnswerDecidesOtherKeys()
    {
        EditableList e(5, "4");
        e.list->CellKeyDown2 = [&e](int, int, const QString& key) {
            e.keys2 << qMakePair(Cell(-1, -1), key);
            // Return reaches the owner as the character with code 13, not as a key name.
            return key == QString(QChar(13)) || key == "x";
        };
        e.list->SelezionaUltimaRIgaInserita(1, 0);
        QLineEdit* editor = e.list->ActiveCell();
        QVERIFY(editor);
        // Emptied so that the text compared below holds only what is typed here.
        editor->clear();
        QTest::keyClicks(editor, "axb");
        QCOMPARE(editor->text(), QString("ab"));
        QTest::keyClick(editor, Qt::Key_Return); // used up by the owner (the product picker)
        // Lets queued work run first, so that a commit put off to the event loop would show in the
        // checks below.
        QCoreApplication::processEvents();
        QCOMPARE(e.list->ActiveCell(), editor);
        QVERIFY(e.lostFocus.isEmpty());
        // The four are a, x, b and Return: keys that are used up are recorded as well.
        QCOMPARE(e.keys2.size(), 4);
    }

    void anEditEndsWithOneWriteBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Tab") << "tab";
        QTest::newRow("Shift+Tab") << "backtab";
        QTest::newRow("Return") << "return";
        QTest::newRow("click on another cell") << "click";
        QTest::newRow("click on another control") << "button";
        QTest::newRow("reload of the list") << "reload";
    }
    // Whichever way the edit ends, the owner gets one CellLostFocus for (1, 1). After Tab,
    // Shift+Tab or a click on another cell, the next editor may be open, but it must not be
    // reported yet.
    void anEditEndsWithOneWriteBack()
    {
        QFETCH(QString, how);
        EditableList e(5, "4");
        // Reads the cell inside the callback, which proves that the typed text is already in the
        // list when the owner is told.
        e.list->CellLostFocus = [&e](int r, int c) {
            e.lostFocus << Cell(r, c);
            e.written << e.list->Cell(r, c);
        };
        e.click(1, 1);
        QLineEdit* editor = e.list->ActiveCell();
        QVERIFY(editor);
        QCOMPARE(e.editing(), Cell(1, 1));
        // With everything selected, the typing replaces the old "r1c1" instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, "Pane");

        if (how == "tab")
            QTest::keyClick(editor, Qt::Key_Tab);
        else if (how == "backtab")
            QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (how == "return")
            QTest::keyClick(editor, Qt::Key_Return);
        else if (how == "click")
            e.click(3, 2);
        else if (how == "button")
            QTest::mouseClick(e.elsewhere, Qt::LeftButton);
        else if (how == "reload")
            e.list->DeleteAllRows();
        // Retries while events are processed, because the write-back may come only after the key
        // or click has returned.
        QTRY_COMPARE(e.lostFocus, QList<Cell>{Cell(1, 1)});
        QCOMPARE(e.written, QStringList{"Pane"});
        // Let queued commits and focus changes run out: still one write-back.
        QTest::qWait(20);
        QCOMPARE(e.lostFocus, QList<Cell>{Cell(1, 1)});
        // After the reload the row is gone, so there is no cell left to compare.
        if (how != "reload") QCOMPARE(e.list->Cell(1, 1), QString("Pane"));
    }

    void clickRule()
    {
        EditableList e(7, "4,5");
        // A forbidden column opens nothing, but the owner hears of the click all the same.
        e.click(2, 4, QPoint(6, 9));
        QVERIFY(!e.list->ActiveCell());
        QCOMPARE(e.clicks2, (QList<QList<int>>{{2, 4, 6, 9}}));
        QCOMPARE(e.list->ListIndex(), 2); // the owner did not answer: the list selects the row

        // An allowed column opens the editor and, as answer2 is still false, the row is selected
        // too.
        e.click(3, 1, QPoint(5, 5));
        QVERIFY(e.list->ActiveCell());
        QCOMPARE(e.editing(), Cell(3, 1));
        QCOMPARE(e.list->ListIndex(), 3);
        QCOMPARE(e.clicks2.last(), (QList<int>{3, 1, 5, 5}));

        // An owner answering true keeps the row unselected; the editor still opens.
        e.answer2 = true;
        e.click(0, 2);
        QCOMPARE(e.editing(), Cell(0, 2));
        // Still row 3 from the click before, although the editor is now in row 0.
        QCOMPARE(e.list->ListIndex(), 3);
        // Only the edit in (3, 1) has ended: the click on the forbidden column opened nothing, and
        // (0, 2) is still open.
        QCOMPARE(e.lostFocus, QList<Cell>{Cell(3, 1)});
    }

    void outOfRangeCellGivesTheMessage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("row -1") << -1 << 0;
        // The fixture has rows 0 to 4, so 5 is the first one past the end.
        QTest::newRow("row past the last") << 5 << 0;
        QTest::newRow("column -1") << 0 << -1;
        // Likewise, with columns 0 to 4, column 5 is just past the last.
        QTest::newRow("a hidden cell") << 0 << 5;
    }
    void outOfRangeCellGivesTheMessage()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        RecordingSeams seams;
        // No column is forbidden, so the position alone is the cause of the refusal.
        EditableList e(5, "");
        e.list->SelezionaUltimaRIgaInserita(row, col);
        // Exactly one message for each refused call, and no editor is left open.
        QCOMPARE(seams.messages, QStringList{"Un parametro è a zero, correggere."});
        QVERIFY(!e.list->ActiveCell());
    }

    void dateColumnsTakeTheMask()
    {
        EditableList e(4, "3");
        // Makes column 1 a date column. The forbidden list is given again because each call
        // replaces both lists.
        e.list->SettaggioParametri("1", "3");
        e.list->SetCell(0, 1, "14/02/2024");
        e.list->SelezionaUltimaRIgaInserita(0, 1);
        QVERIFY(e.list->ActiveCell());
        QCOMPARE(e.list->ActiveCell()->inputMask(), QString("99/99/9999"));
        QCOMPARE(e.list->ActiveCell()->text(), QString("14/02/2024"));
        QTest::keyClick(e.list->ActiveCell(), Qt::Key_Tab);
        QCOMPARE(e.editing(), Cell(0, 2));
        // Column 2 is no date column, so the mask must not carry over from the cell just left.
        QCOMPARE(e.list->ActiveCell()->inputMask(), QString());
        // The date comes through the masked editor and its write-back unchanged, slashes included.
        QCOMPARE(e.list->Cell(0, 1), QString("14/02/2024"));
    }

    // Needs neither a window nor rows, as it looks only at how the two strings are turned into
    // column lists.
    void columnListsAreReplaced()
    {
        ListBoxModificabili list;
        QVERIFY(list.ColonneVietate.isEmpty());
        QVERIFY(list.ColonneData.isEmpty());
        list.SettaggioParametri("1", "2,3");
        QCOMPARE(list.ColonneData, QList<qint64>{1});
        QCOMPARE(list.ColonneVietate, (QList<qint64>{2, 3}));
        list.SettaggioParametri("", "4");
        QVERIFY(list.ColonneData.isEmpty());
        QCOMPARE(list.ColonneVietate, QList<qint64>{4});
        QVERIFY(list.ControllaSeVietata(4));
        QVERIFY(!list.ControllaSeVietata(2));
        // Fractions are dropped, order and repeats kept; a stray comma names no column.
        list.SettaggioParametri(" 2.9,-1", "10,4,,4,x");
        // The leading blank is ignored, 2.9 becomes 2, and -1 is kept although no column has that
        // number.
        QCOMPARE(list.ColonneData, (QList<qint64>{2, -1}));
        QCOMPARE(list.ColonneVietate, (QList<qint64>{10, 4, 4}));
        QVERIFY(list.ControllaSeData(2));
        // The empty piece and the "x" were dropped, not read as 0, which would have forbidden the
        // first column.
        QVERIFY(!list.ControllaSeVietata(0));
        list.SettaggioParametri("", "");
        QVERIFY(list.ColonneVietate.isEmpty());
        QVERIFY(list.ColonneData.isEmpty());
    }

    // Builds its own window because the fixture shows its window in the constructor, too early for
    // an Open handler to be set.
    void opensWithRowHeight25()
    {
        QWidget window;
        auto* list = new ListBoxModificabili(&window);
        int opened = 0;
        list->Open = [&] {
            ++opened;
            // The height is already 25 when the owner's Open runs, so a handler can rely on it or
            // change it. A failure here leaves only the lambda, and the test goes on.
            QCOMPARE(list->DefaultRowHeight(), 25);
        };
        list->SetDefaultRowHeight(18); // what a layout may give it before it opens
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(opened, 1);
        QCOMPARE(list->DefaultRowHeight(), 25);
        // Hiding and showing again must not open the list a second time.
        window.hide();
        window.show();
        QCOMPARE(opened, 1);
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file, not
// in a header.
PANDIX_TEST_MAIN(TstListBoxModificabili)
#include "tst_listboxmodificabili.moc"
