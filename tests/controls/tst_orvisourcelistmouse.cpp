#include "SourceListFixture.h"
#include "TestMain.h"

#include "controls/OrviSourceList.h"

#include <QScreen>

namespace
{

constexpr int kWidth = 200;

// A shown list, 200 pixels wide inside, that records every event about its items.
struct ShownList {
    QWidget window;
    OrviSourceList* list = new OrviSourceList(&window);
    QStringList events;

    explicit ShownList(int style = 1)
    {
        list->setFrameShape(QFrame::NoFrame);
        list->setGeometry(0, 0, kWidth, 300);
        list->SetStyle(style);
        auto record = [this](const char* event) {
            return
                [this, event](const OrviSourceListItemPtr& n) { events << QString(event) + ":" + named(n); };
        };
        list->SelectedItem = record("SelectedItem");
        list->CollapsedItem = record("CollapsedItem");
        list->ExpandedItem = record("ExpandedItem");
        list->ClickedButton = record("ClickedButton");
        list->ClickedEjectButton = record("ClickedEjectButton");
        list->ContextualClickedItem = record("ContextualClickedItem");
        list->DoubleClickedItem = record("DoubleClickedItem");
        list->DraggingItem = record("DraggingItem");
        window.resize(kWidth + 20, 320);
        window.show();
        list->Event_Open();
    }

    void click(int row, int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(list->viewport(), button, {}, QPoint(x, row * list->DefaultRowHeight() + y));
    }
};

// Row 0 Fixed (a section that does not fold) > 1 Plain (an item without children);
// row 2 Open (folds) > 3 Parent > 4 Child > 5 Leaf; 6 Button (a 16-pixel picture, badge flag but
// no count), 7 Counted (own count 3 and a picture), 8 Inactive (a picture that does not act).
struct Navigation : ShownList {
    explicit Navigation(int style) : ShownList(style)
    {
        list->AppendSection("Fixed", false, false);
        list->AppendItem(item("Plain"), "Fixed", -1, -1);
        list->AppendSection("Open", true, true);
        list->AppendItem(item("Parent"), "Open", -1, -1);
        list->AppendItem(item("Child"), "Open", 0, -1);
        list->AppendItem(item("Leaf"), "Open", 0, 0);
        auto button = item("Button");
        button->Button = true;
        button->ButtonImage = picture(16);
        list->AppendItem(button, "Open", -1, -1);
        auto counted = item("Counted");
        counted->Button = true;
        counted->ButtonImage = picture(16);
        counted->BadgeCount = 3;
        list->AppendItem(counted, "Open", -1, -1);
        auto inactive = item("Inactive");
        inactive->Button = true;
        inactive->ButtonImage = picture(16);
        inactive->ButtonActive = false;
        list->AppendItem(inactive, "Open", -1, -1);
        list->ExpandItemAtIndex(true, "Open", 0, -1);
        events.clear();
    }
};

} // namespace

class TstOrviSourceListMouse : public QObject
{
    Q_OBJECT
private slots:
    void fixtureRows()
    {
        Navigation n(1);
        QCOMPARE(rows(*n.list), (QStringList{"Fixed", "Plain", "Open", "Parent", "Child", "Leaf", "Button",
                                             "Counted", "Inactive"}));
        QCOMPARE(n.list->ControlWidth(), kWidth);
    }

    // A press at (x, y) of a row: the events the owner gets and the row selected afterwards. A
    // click the list uses up leaves no row selected; one it passes on selects the row.
    void clickZones_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("x"); // from the left, or from the badge's left edge when fromBadge
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("fromBadge");
        QTest::addColumn<bool>("contextual");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("selected");

        const int c = kWidth;
        auto row = [](const char* tag) -> QTestData& { return QTest::newRow(tag); };
        // Style 1, the main window's look.
        row("1 section triangle folds")
            << 1 << 2 << 3 << 6 << false << false << QStringList{"CollapsedItem:Open"} << -1;
        row("1 section beside the triangle") << 1 << 2 << 12 << 10 << false << false << QStringList{} << 2;
        row("1 section left edge") << 1 << 2 << 0 << 10 << false << false << QStringList{} << -1;
        row("1 fixed section header") << 1 << 0 << 5 << 10 << false << false << QStringList{} << -1;
        row("1 item without children, triangle place")
            << 1 << 1 << 5 << 10 << false << false << QStringList{"ExpandedItem:Plain"} << -1;
        row("1 item above the triangle place")
            << 1 << 1 << 5 << 3 << false << false << QStringList{"SelectedItem:Plain"} << 1;
        row("1 level 2 triangle") << 1 << 4 << 19 << 6 << false << false << QStringList{"CollapsedItem:Child"}
                                  << -1;
        row("1 level 2 indentation") << 1 << 4 << 16 << 10 << false << false << QStringList{} << -1;
        row("1 level 2 name") << 1 << 4 << 30 << 10 << false << false << QStringList{"SelectedItem:Child"}
                              << 4;
        row("1 level 3 does not fold")
            << 1 << 5 << 5 << 10 << false << false << QStringList{"SelectedItem:Leaf"} << 5;
        row("1 button at the right edge")
            << 1 << 6 << c - 12 << 10 << false << false << QStringList{"ClickedButton:Button"} << -1;
        row("1 right of the button") << 1 << 6 << c - 5 << 10 << false << false
                                     << QStringList{"SelectedItem:Button"} << 6;
        row("1 button beside the badge")
            << 1 << 7 << -18 << 10 << true << false << QStringList{"ClickedButton:Counted"} << -1;
        row("1 over the badge") << 1 << 7 << 2 << 10 << true << false << QStringList{"SelectedItem:Counted"}
                                << 7;
        row("1 inactive button") << 1 << 8 << c - 12 << 10 << false << false
                                 << QStringList{"SelectedItem:Inactive"} << 8;
        row("1 contextual on an item")
            << 1 << 1 << 30 << 10 << false << true << QStringList{"ContextualClickedItem:Plain"} << -1;
        row("1 contextual on a triangle")
            << 1 << 2 << 3 << 6 << false << true << QStringList{"ContextualClickedItem:Open"} << -1;
        row("1 contextual on a button")
            << 1 << 6 << c - 12 << 10 << false << true << QStringList{"ContextualClickedItem:Button"} << -1;
        row("1 below the last row") << 1 << 12 << 30 << 10 << false << false << QStringList{} << -1;
        // Style 2: the section's zone lies right of its drawn triangle.
        row("2 section drawn triangle") << 2 << 2 << 7 << 10 << false << false << QStringList{} << 2;
        row("2 section triangle zone")
            << 2 << 2 << 9 << 10 << false << false << QStringList{"CollapsedItem:Open"} << -1;
        row("2 level 2 triangle") << 2 << 4 << 32 << 6 << false << false << QStringList{"CollapsedItem:Child"}
                                  << -1;
        row("2 level 2 indentation") << 2 << 4 << 29 << 10 << false << false << QStringList{} << -1;
        // Style 0: the Show/Hide label folds and the row is still selected.
        row("0 Hide label") << 0 << 2 << c - 20 << 10 << false << false << QStringList{"CollapsedItem:Open"}
                            << 2;
        row("0 right of the label") << 0 << 2 << c - 5 << 10 << false << false << QStringList{} << 2;
        row("0 no triangle") << 0 << 2 << 3 << 6 << false << false << QStringList{} << 2;
        row("0 contextual on the label")
            << 0 << 2 << c - 20 << 10 << false << true << QStringList{"ContextualClickedItem:Open"} << -1;
        row("0 level 2 triangle") << 0 << 4 << 19 << 6 << false << false << QStringList{"CollapsedItem:Child"}
                                  << -1;
        // The zones' edges: a bound with <= is inside, one with < outside.
        row("1 section triangle, far corner")
            << 1 << 2 << 11 << 14 << false << false << QStringList{"CollapsedItem:Open"} << -1;
        row("1 section under the triangle") << 1 << 2 << 5 << 15 << false << false << QStringList{} << 2;
        row("1 section over the triangle") << 1 << 2 << 5 << 5 << false << false << QStringList{} << 2;
        row("2 section triangle zone, right edge")
            << 2 << 2 << 17 << 14 << false << false << QStringList{"CollapsedItem:Open"} << -1;
        row("2 right of the section triangle zone")
            << 2 << 2 << 18 << 10 << false << false << QStringList{} << 2;
        row("1 level 2 triangle, far corner")
            << 1 << 4 << 27 << 14 << false << false << QStringList{"CollapsedItem:Child"} << -1;
        row("1 level 2 right of the triangle")
            << 1 << 4 << 28 << 10 << false << false << QStringList{"SelectedItem:Child"} << 4;
        row("0 Hide label, left edge")
            << 0 << 2 << c - 31 << 10 << false << false << QStringList{"CollapsedItem:Open"} << 2;
        row("0 left of the Hide label") << 0 << 2 << c - 32 << 10 << false << false << QStringList{} << 2;
        row("0 Hide label, right edge")
            << 0 << 2 << c - 6 << 10 << false << false << QStringList{"CollapsedItem:Open"} << 2;
    }

    void clickZones()
    {
        QFETCH(int, style);
        QFETCH(int, row);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, fromBadge);
        QFETCH(bool, contextual);
        Navigation n(style);
        if (fromBadge) x += kWidth - n.list->ItemAtRowNumber(row)->BadgeWidth();
        n.click(row, x, y, contextual ? Qt::RightButton : Qt::LeftButton);
        QTEST(n.events, "events");
        QTEST(n.list->ListIndex(), "selected");
    }

    // A contextual click reports the node it lands on and leaves no row selected: neither the one
    // selected before it nor the clicked one, and no row is painted with the selection band.
    void contextualClickLeavesNoSelection_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("before"); // row selected by a plain click first
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("event");
        const int c = kWidth;
        QTest::newRow("item, another row selected") << 1 << 4 << 1 << 30 << "ContextualClickedItem:Plain";
        QTest::newRow("item, a row below it selected") << 1 << 1 << 5 << 30 << "ContextualClickedItem:Leaf";
        QTest::newRow("item, its own row selected") << 1 << 1 << 1 << 30 << "ContextualClickedItem:Plain";
        QTest::newRow("section, an item selected") << 1 << 4 << 2 << 30 << "ContextualClickedItem:Open";
        QTest::newRow("button, an item selected") << 1 << 4 << 6 << c - 12 << "ContextualClickedItem:Button";
        QTest::newRow("0 label, an item selected") << 0 << 4 << 2 << c - 20 << "ContextualClickedItem:Open";
    }

    void contextualClickLeavesNoSelection()
    {
        QFETCH(int, style);
        QFETCH(int, before);
        QFETCH(int, row);
        QFETCH(int, x);
        QFETCH(QString, event);
        Navigation n(style);
        n.click(before, 30, 10);
        QCOMPARE(n.list->ListIndex(), before);
        n.events.clear();

        n.click(row, x, 10, Qt::RightButton);
        QCOMPARE(n.events, QStringList{event});
        QCOMPARE(n.list->ListIndex(), -1);
        // Row 3 is never selected here: every row looks like it at a point right of the names.
        const QRgb plain = n.list->CellImage(3).pixel(120, 10);
        for (int r = 0; r < n.list->ListCount(); ++r)
            QCOMPARE(n.list->CellImage(r).pixel(120, 10), plain);
    }

    void rowsAfterAFoldingClick()
    {
        Navigation n(1);
        n.click(2, 3, 6); // fold Open
        QCOMPARE(rows(*n.list), (QStringList{"Fixed", "Plain", "Open"}));
        n.click(2, 3, 6);
        QCOMPARE(n.list->ListCount(), 9);
        QCOMPARE(n.events, (QStringList{"CollapsedItem:Open", "ExpandedItem:Open"}));
    }

    void pressOnEmptySpaceKeepsTheLastClickedRow()
    {
        Navigation n(1);
        n.click(12, 30, 10); // nothing clicked yet: nothing to keep
        QCOMPARE(n.list->ListIndex(), -1);
        n.click(4, 30, 10);
        n.list->SetListIndex(-1);
        n.click(12, 30, 10);
        QCOMPARE(n.list->ListIndex(), 4);
        n.click(0, 30, 10); // the fixed header keeps it too
        QCOMPARE(n.list->ListIndex(), 4);
        QCOMPARE(n.events, QStringList{"SelectedItem:Child"});
    }

    void doubleClickReportsTheLastClickedItem()
    {
        Navigation n(1);
        QTest::mouseDClick(n.list->viewport(), Qt::LeftButton, {}, QPoint(30, 12 * 20));
        QVERIFY(n.events.isEmpty()); // no row clicked yet

        QTest::mouseDClick(n.list->viewport(), Qt::LeftButton, {}, QPoint(30, 2 * 20 + 10));
        QCOMPARE(n.events, QStringList{"DoubleClickedItem:Open"});

        // The main window folds the double-clicked item by its row, which it reads as selected.
        n.events.clear();
        int selectedWhenDoubleClicked = -2;
        n.list->DoubleClickedItem = [&](const OrviSourceListItemPtr& item) {
            selectedWhenDoubleClicked = n.list->ListIndex();
            n.events << "DoubleClickedItem:" + named(item);
        };
        QTest::mouseDClick(n.list->viewport(), Qt::LeftButton, {}, QPoint(40, 1 * 20 + 10));
        QCOMPARE(n.events, (QStringList{"SelectedItem:Plain", "DoubleClickedItem:Plain"}));
        QCOMPARE(selectedWhenDoubleClicked, 1);
    }

    void eventsKeepTheirItemAfterItLeavesTheList()
    {
        Navigation n(1);
        OrviSourceListItemPtr seen;
        n.list->SelectedItem = [&](const OrviSourceListItemPtr& item) {
            n.list->Clear(); // the whole tree goes while the item is being reported
            seen = item;
        };
        n.click(5, 30, 10);
        QCOMPARE(named(seen), QString("Leaf"));
        QCOMPARE(n.list->ListCount(), 0);
        // The last clicked item outlives the tree as well.
        QTest::mouseDClick(n.list->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        QCOMPARE(n.events, QStringList{"DoubleClickedItem:Leaf"});
    }

    // Dragging the item of one row onto another: the rows afterwards, or the refusal.
    // Rows: 0 S > 1 A > (2 A1, 3 A2), 4 B, 5 C; 6 T (no reordering) > 7 D, 8 E.
    void dragReorder_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("onto");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("after");

        const QStringList start{"S", "A", "A1", "A2", "B", "C", "T", "D", "E"};
        QTest::newRow("first onto third")
            << 1 << 5 << "" << false << QStringList{"S", "B", "C", "A", "A1", "A2", "T", "D", "E"};
        QTest::newRow("third onto first")
            << 5 << 1 << "" << false << QStringList{"S", "C", "A", "A1", "A2", "B", "T", "D", "E"};
        QTest::newRow("child onto its sibling")
            << 2 << 3 << "" << false << QStringList{"S", "A", "A2", "A1", "B", "C", "T", "D", "E"};
        QTest::newRow("onto a child of a sibling") << 4 << 2 << "" << true << start;
        QTest::newRow("onto another section") << 4 << 7 << "" << true << start;
        QTest::newRow("onto a section") << 4 << 0 << "" << true << start;
        QTest::newRow("onto itself") << 4 << 4 << "" << true << start;
        QTest::newRow("below the last row") << 4 << 9 << "" << true << start;
        QTest::newRow("in a section without reordering") << 7 << 8 << "" << true << start;
        QTest::newRow("under a parent without reordering") << 2 << 3 << "locked parent" << true << start;
        QTest::newRow("level 2 in a section without reordering")
            << 2 << 3 << "locked section" << true << start;
        QTest::newRow("a section") << 0 << 6 << "" << true << start;
        QTest::newRow("nothing dragged") << -1 << 5 << "" << true << start;
    }

    void dragReorder()
    {
        QFETCH(int, from);
        QFETCH(int, onto);
        QFETCH(QString, setup);
        ShownList s;
        OrviSourceList& list = *s.list;
        list.AppendSection("S", true, true);
        for (const char* name : {"A", "B", "C"})
            list.AppendItem(item(name), "S", -1, -1);
        list.AppendItem(item("A1"), "S", 0, -1);
        list.AppendItem(item("A2"), "S", 0, -1);
        list.AppendSection("T", true, false);
        for (const char* name : {"D", "E"})
            list.AppendItem(item(name), "T", -1, -1);
        list.ExpandItemAtIndex(false, "S", 0, -1);
        if (setup == "locked parent") list.ItemAtRowNumber(1)->AllowChildDragReordering = false;
        // The section forbids it although the item's own parent allows it.
        if (setup == "locked section") list.ItemAtRowNumber(0)->AllowChildDragReordering = false;
        s.events.clear();
        const QString dragged = list.Cell(from, 0);

        if (from >= 0) QVERIFY(list.Event_DragRow(from));
        QTEST(list.Event_DragReorderRows(onto, -1), "refused");
        QTEST(rows(list), "after");
        if (from >= 0) QCOMPARE(s.events, QStringList{"DraggingItem:" + dragged});
    }

    void dragWithTheMouse()
    {
        ShownList s;
        OrviSourceList& list = *s.list;
        list.EnableDragReorder = true;
        list.AppendSection("S", false, true);
        for (const char* name : {"A", "B", "C"})
            list.AppendItem(item(name), "S", -1, -1);
        QWidget* v = list.viewport();
        QTest::mousePress(v, Qt::LeftButton, {}, QPoint(40, 30));
        QTest::mouseMove(v, QPoint(40, 50));
        QTest::mouseMove(v, QPoint(40, 70));
        QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(40, 70));
        QCOMPARE(rows(list), (QStringList{"S", "B", "C", "A"}));
        QCOMPARE(s.events, (QStringList{"SelectedItem:A", "DraggingItem:A"}));

        // Without reordering switched on, a drag moves nothing.
        list.EnableDragReorder = false;
        QTest::mousePress(v, Qt::LeftButton, {}, QPoint(40, 30));
        QTest::mouseMove(v, QPoint(40, 70));
        QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(40, 70));
        QCOMPARE(rows(list), (QStringList{"S", "B", "C", "A"}));
    }

    // Moving the mouse repaints the rows whose hover state it changes, and only the list's own
    // repaints reach the screen: the window's pixels are read back as they were last painted.
    // Rows: 0 S > 1 A, 2 B, each with a red picture button that turns blue under the mouse.
    void hoverRepaintsWhatItChanges()
    {
        ShownList s;
        s.list->AppendSection("S", false, false);
        for (const char* name : {"A", "B"}) {
            auto n = item(name);
            n->Button = true;
            n->ButtonImage = picture(16, Qt::red);
            n->ButtonHoverImage = picture(16, Qt::blue);
            s.list->AppendItem(n, "S", -1, -1);
        }
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QWidget* v = s.list->viewport();
        const int button = kWidth - 13; // the middle of the picture's place
        const QRgb red = 0xFF0000, blue = 0x0000FF;
        auto shown = [&](int row) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            const QImage screen = s.window.screen()->grabWindow(s.window.winId()).toImage();
            return screen.pixel(v->mapTo(&s.window, QPoint(button, row * 20 + 10))) & 0xFFFFFF;
        };
        QTest::mouseMove(v, QPoint(button, 10)); // over the section
        QCOMPARE(shown(1), red);
        QCOMPARE(shown(2), red);

        QTest::mouseMove(v, QPoint(button, 30)); // from the row above straight onto A's picture
        QCOMPARE(shown(1), blue);
        QTest::mouseMove(v, QPoint(button, 50)); // down onto B's: A goes back
        QCOMPARE(shown(1), red);
        QCOMPARE(shown(2), blue);
        QTest::mouseMove(v, QPoint(40, 50)); // along the row, off the picture
        QCOMPARE(shown(2), red);
        QTest::mouseMove(v, QPoint(button, 50));
        QCOMPARE(shown(2), blue);

        // Leaving the list repaints the row it was over.
        QTest::mouseMove(&s.window, QPoint(kWidth + 10, 50));
        QCOMPARE(shown(2), red);
    }

    void focusAndPointerEvents()
    {
        QStringList plain; // outlives the list, which reports losing the focus as it goes
        Navigation n(1);
        n.list->GotFocus = [&] { plain << "GotFocus"; };
        n.list->LostFocus = [&] { plain << "LostFocus"; };
        n.list->MouseEnter = [&] { plain << "MouseEnter"; };
        n.list->MouseExit = [&] { plain << "MouseExit"; };
        n.list->MouseMove = [&](int x, int y) { plain << QString("MouseMove %1,%2").arg(x).arg(y); };
        n.list->Event_LostFocus();
        n.list->Event_GotFocus();
        n.list->Event_MouseEnter();
        n.list->Event_MouseMove(30, 45);
        n.list->Event_MouseExit();
        QCOMPARE(plain, (QStringList{"LostFocus", "GotFocus", "MouseEnter", "MouseMove 30,45", "MouseExit"}));
    }
};

PANDIX_TEST_MAIN(TstOrviSourceListMouse)
#include "tst_orvisourcelistmouse.moc"
