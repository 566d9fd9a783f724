#include "SourceListFixture.h"
#include "TestMain.h"

#include "controls/OrviSourceList.h"

namespace
{

// An opened list that records the two events its own operations raise.
struct OpenList {
    OrviSourceList list;
    QStringList events;
    OpenList()
    {
        list.ExpandedItem = [this](const OrviSourceListItemPtr& n) { events << "Expanded:" + named(n); };
        list.CollapsedItem = [this](const OrviSourceListItemPtr& n) { events << "Collapsed:" + named(n); };
        list.Event_Open();
    }
};

// Library (collapsible): Music > (Rock > Punk, Jazz), Movies; Devices (fixed, empty). Everything
// shown: Library, Music, Rock, Punk, Jazz, Movies, Devices. LastItemIndex ends at 1.
struct Fixture : OpenList {
    Fixture()
    {
        list.AppendSection("Library", true, true);
        list.AppendSection("Devices", false, false);
        list.AppendItem(item("Music"), "Library", -1, -1);
        list.AppendItem(item("Movies"), "Library", -1, -1);
        list.AppendItem(item("Rock"), "Library", 0, -1);
        list.AppendItem(item("Punk"), "Library", 0, 0);
        list.AppendItem(item("Jazz"), "Library", 0, -1);
        list.ExpandItemAtIndex(true, "Library", 0, -1);
    }
};

const QStringList kAll{"Library", "Music", "Rock", "Punk", "Jazz", "Movies", "Devices"};

} // namespace

class TstOrviSourceList : public QObject
{
    Q_OBJECT
private slots:
    void fixtureShowsTheWholeTree()
    {
        Fixture f;
        QCOMPARE(rows(f.list), kAll);
        QCOMPARE(f.list.LastItemIndex(), 1);
        QCOMPARE(f.list.ErrorCode(), 0);
    }

    // Every operation by name and index path: the code and message it leaves, the rows after it
    // and LastItemIndex. A refused call changes neither the rows nor LastItemIndex.
    void operationsByPath_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("kind"); // the item passed: "icon", "noicon", "nil"
        QTest::addColumn<QString>("name"); // the item's or the section's name
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("last");

        const QString nowhere = "Nowhere";
        auto row = [](const char* tag) -> QTestData& { return QTest::newRow(tag); };
        auto with = [](QStringList l, int at, const QString& s) {
            l.insert(at, s);
            return l;
        };
        auto without = [](QStringList l, const QStringList& gone) {
            for (const auto& s : gone)
                l.removeAll(s);
            return l;
        };

        // AppendItem
        row("append level 1") << "AppendItem"
                              << "icon"
                              << "New"
                              << "Library" << -1 << -1 << 0 << 0 << "" << with(kAll, 6, "New") << 2;
        row("append level 2") << "AppendItem"
                              << "icon"
                              << "New"
                              << "library" << 0 << -1 << 0 << 0 << "" << with(kAll, 5, "New") << 2;
        row("append level 3") << "AppendItem"
                              << "icon"
                              << "New"
                              << "Library" << 0 << 0 << 0 << 0 << "" << with(kAll, 4, "New") << 1;
        row("append to a fixed section")
            << "AppendItem"
            << "icon"
            << "New"
            << "Devices" << -1 << -1 << 0 << 0 << "" << (kAll + QStringList{"New"}) << 0;
        row("append nil") << "AppendItem"
                          << "nil"
                          << ""
                          << "Library" << -1 << -1 << 0 << 5
                          << "Unable to append the passed item as item = nil." << kAll << 1;
        row("append without name") << "AppendItem"
                                   << "icon"
                                   << ""
                                   << "Library" << -1 << -1 << 0 << 8 << "Invalid item name." << kAll << 1;
        row("append without icon, before the section")
            << "AppendItem"
            << "noicon"
            << "New" << nowhere << -1 << -1 << 0 << 9 << "You must specify an icon for this item." << kAll
            << 1;
        row("append to no section")
            << "AppendItem"
            << "icon"
            << "New" << nowhere << -1 << -1 << 0 << 4
            << "Unable to append the passed item to the section named \"Nowhere\" as this "
               "section does not exist in the source list."
            << kAll << 1;
        row("append with only level 2")
            << "AppendItem"
            << "icon"
            << "New"
            << "Library" << -1 << 0 << 0 << 7 << "Invalid Level1Index parameter." << kAll << 1;
        row("append past the level-1 items")
            << "AppendItem"
            << "icon"
            << "New"
            << "Library" << 2 << -1 << 0 << 7 << "Invalid Level1Index parameter." << kAll << 1;
        row("append with a bad level 2")
            << "AppendItem"
            << "icon"
            << "New"
            << "Library" << 0 << -2 << 0 << 7 << "Invalid Level2Index parameter." << kAll << 1;

        // InsertItem
        row("insert first") << "InsertItem"
                            << "icon"
                            << "New"
                            << "Library" << 0 << -1 << 5 << 0 << "" << with(kAll, 1, "New") << 1;
        row("insert after the last") << "InsertItem"
                                     << "icon"
                                     << "New"
                                     << "Library" << 2 << -1 << -1 << 0 << "" << with(kAll, 6, "New") << 1;
        row("insert one past the end") << "InsertItem"
                                       << "icon"
                                       << "New"
                                       << "Library" << 3 << -1 << -1 << 10
                                       << "Unable to insert item as Level1Index is invalid." << kAll << 1;
        row("insert with no position") << "InsertItem"
                                       << "icon"
                                       << "New"
                                       << "Library" << -1 << -1 << -1 << 10
                                       << "Unable to insert item as Level1Index is invalid." << kAll << 1;
        row("insert level 2") << "InsertItem"
                              << "icon"
                              << "New"
                              << "Library" << 0 << 1 << -1 << 0 << "" << with(kAll, 4, "New") << 1;
        row("insert level 2 under no item")
            << "InsertItem"
            << "icon"
            << "New"
            << "Library" << 5 << 0 << -1 << 7 << "Invalid Level1Index." << kAll << 1;
        row("insert level 2 too far") << "InsertItem"
                                      << "icon"
                                      << "New"
                                      << "Library" << 0 << 3 << -1 << 10
                                      << "Unable to insert item as Level2Index is invalid." << kAll << 1;
        row("insert level 3") << "InsertItem"
                              << "icon"
                              << "New"
                              << "Library" << 0 << 0 << 1 << 0 << "" << with(kAll, 4, "New") << 1;
        row("insert level 3 under no item") << "InsertItem"
                                            << "icon"
                                            << "New"
                                            << "Library" << 0 << 5 << 0 << 11
                                            << "There is no item at the specified Level2Index." << kAll << 1;
        row("insert level 3 too far") << "InsertItem"
                                      << "icon"
                                      << "New"
                                      << "Library" << 0 << 0 << 2 << 10
                                      << "Unable to insert item as Level3Index is invalid." << kAll << 1;
        row("insert nil into no section")
            << "InsertItem"
            << "nil"
            << "" << nowhere << 0 << -1 << -1 << 4
            << "Unable to insert item as the section named \"Nowhere\" does not "
               "exist in the source list."
            << kAll << 1;
        row("insert nil") << "InsertItem"
                          << "nil"
                          << ""
                          << "Library" << 0 << -1 << -1 << 5
                          << "Unable to insert the passed item as item = nil." << kAll << 1;
        row("insert without name") << "InsertItem"
                                   << "icon"
                                   << ""
                                   << "Library" << 0 << -1 << -1 << 8
                                   << "Unable to insert item as it's name is invalid" << kAll << 1;
        row("insert without icon") << "InsertItem"
                                   << "noicon"
                                   << "New"
                                   << "Library" << 0 << -1 << -1 << 0 << "" << with(kAll, 1, "New") << 1;

        // RemoveItem by path
        row("remove level 1") << "RemoveItemAt"
                              << ""
                              << ""
                              << "Library" << 1 << -1 << -1 << 0 << "" << without(kAll, {"Movies"}) << 1;
        row("remove level 1, level 3 not looked at")
            << "RemoveItemAt"
            << ""
            << ""
            << "Library" << 0 << -1 << 7 << 0 << "" << without(kAll, {"Music", "Rock", "Punk", "Jazz"}) << 1;
        row("remove level 2") << "RemoveItemAt"
                              << ""
                              << ""
                              << "Library" << 0 << 1 << -1 << 0 << "" << without(kAll, {"Jazz"}) << 1;
        row("remove level 3") << "RemoveItemAt"
                              << ""
                              << ""
                              << "Library" << 0 << 0 << 0 << 0 << "" << without(kAll, {"Punk"}) << 1;
        row("remove from an empty section") << "RemoveItemAt"
                                            << ""
                                            << ""
                                            << "Devices" << 0 << -1 << -1 << 11
                                            << "There is no item at the specified Level1Index." << kAll << 1;
        row("remove under no level-1 item")
            << "RemoveItemAt"
            << ""
            << ""
            << "Library" << 5 << 0 << -1 << 7 << "Invalid Level1Index." << kAll << 1;
        row("remove no level-2 item") << "RemoveItemAt"
                                      << ""
                                      << ""
                                      << "Library" << 0 << 2 << -1 << 11
                                      << "There is no item at the specified Level2Index." << kAll << 1;
        row("remove no level-3 item") << "RemoveItemAt"
                                      << ""
                                      << ""
                                      << "Library" << 0 << 0 << 1 << 11
                                      << "There is no item at the specified Level3Index." << kAll << 1;
        row("remove from no section")
            << "RemoveItemAt"
            << ""
            << "" << nowhere << 0 << -1 << -1 << 4
            << "Unable to remove item as the section named \"Nowhere\" does not exist "
               "in the source list."
            << kAll << 1;

        // ExpandItemAtIndex and CollapseItemAtIndex (c: include the children)
        row("collapse level 1") << "CollapseItemAtIndex"
                                << ""
                                << ""
                                << "Library" << 0 << -1 << 0 << 0 << ""
                                << without(kAll, {"Rock", "Punk", "Jazz"}) << 1;
        row("collapse level 2") << "CollapseItemAtIndex"
                                << ""
                                << ""
                                << "Library" << 0 << 0 << 0 << 0 << "" << without(kAll, {"Punk"}) << 1;
        row("expand with a bad level 2")
            << "ExpandItemAtIndex"
            << ""
            << ""
            << "Library" << 0 << -2 << 0 << 10 << "Invalid Level1Index." << kAll << 1;
        row("expand a missing level 1")
            << "ExpandItemAtIndex"
            << ""
            << ""
            << "Library" << 9 << -1 << 0 << 10 << "Invalid Level1Index." << kAll << 1;
        row("collapse in no section")
            << "CollapseItemAtIndex"
            << ""
            << "" << nowhere << 0 << -1 << 0 << 4
            << "There is no section named \"Nowhere\" in the source list." << kAll << 1;

        // Sections
        row("append a section without name")
            << "AppendSection"
            << ""
            << ""
            << "" << 0 << 0 << 0 << 3 << "Section names cannot be nil." << kAll << 1;
        row("append a section twice")
            << "AppendSection"
            << ""
            << "library"
            << "" << 0 << 0 << 0 << 1 << "Section names must be unique within a source list." << kAll << 1;
        row("insert an empty section") << "InsertEmptySection"
                                       << ""
                                       << "Shared"
                                       << "" << 1 << 0 << 0 << 0 << "" << with(kAll, 6, "Shared") << 1;
        row("insert an empty section last")
            << "InsertEmptySection"
            << ""
            << "Shared"
            << "" << 2 << 0 << 0 << 0 << "" << (kAll + QStringList{"Shared"}) << 2;
        row("insert an empty section too far")
            << "InsertEmptySection"
            << ""
            << "Shared"
            << "" << 3 << 0 << 0 << 10 << "Cannot insert section as specified index is invalid." << kAll << 1;
        row("insert an empty section without name")
            << "InsertEmptySection"
            << ""
            << ""
            << "" << 99 << 0 << 0 << 3 << "Section names cannot be nil." << kAll << 1;
        row("insert an empty section twice")
            << "InsertEmptySection"
            << ""
            << "DEVICES"
            << "" << 99 << 0 << 0 << 1 << "Section names must be unique within a source list." << kAll << 1;
        row("insert a filled section")
            << "InsertSection"
            << "icon"
            << "Shared"
            << "" << 0 << 0 << 0 << 0 << "" << (QStringList{"Shared", "Inside"} + kAll) << 0;
        row("insert a section too far")
            << "InsertSection"
            << "icon"
            << "Shared"
            << "" << -1 << 0 << 0 << 10 << "Cannot insert section as specified index is invalid." << kAll
            << 1;
        row("insert a nil section") << "InsertSection"
                                    << "nil"
                                    << ""
                                    << "" << 0 << 0 << 0 << 5
                                    << "Unable to insert the passed section as section = nil." << kAll << 1;
        row("remove a section") << "RemoveSection"
                                << ""
                                << "devices"
                                << "" << 0 << 0 << 0 << 0 << "" << without(kAll, {"Devices"}) << 1;
        row("remove no section")
            << "RemoveSection"
            << "" << nowhere << "" << 0 << 0 << 0 << 4
            << "Cannot remove section named \"Nowhere\" as it does not exist in the source "
               "list."
            << kAll << 1;
        row("get no section") << "GetSection"
                              << "" << nowhere << "" << 0 << 0 << 0 << 4
                              << "There is no section named \"Nowhere\"." << kAll << 1;
        row("expand no section")
            << "ExpandSection"
            << "" << nowhere << "" << 0 << 0 << 0 << 4
            << "Unable to expand section \"Nowhere\" as there is no section with this name in "
               "the source list."
            << kAll << 1;
        row("collapse no section")
            << "CollapseSection"
            << "" << nowhere << "" << 0 << 0 << 0 << 4
            << "Unable to collapse section \"Nowhere\" as there is no section with this name "
               "in the source list."
            << kAll << 1;
        row("collapse a fixed section")
            << "CollapseSection"
            << ""
            << "devices"
            << "" << 0 << 0 << 0 << 6 << "Section \"devices\" is not collapsible." << kAll << 1;
        row("collapse a section") << "CollapseSection"
                                  << ""
                                  << "LIBRARY"
                                  << "" << 0 << 0 << 0 << 0 << "" << QStringList{"Library", "Devices"} << 1;

        // RemoveItem of an object: the rows stay until the caller rebuilds them.
        row("remove nil") << "RemoveItem"
                          << "nil"
                          << ""
                          << "" << 0 << 0 << 0 << 5 << "Unable to remove item from source list as item = nil."
                          << kAll << 1;
        row("remove the root") << "RemoveItem"
                               << "root"
                               << ""
                               << "" << 0 << 0 << 0 << 12 << "You cannot remove the root item." << kAll << 1;
        row("remove a stranger") << "RemoveItem"
                                 << "icon"
                                 << "Stranger"
                                 << "" << 0 << 0 << 0 << 14
                                 << "Unable to remove item as it is not present in the source list." << kAll
                                 << 1;
        row("remove from an empty list")
            << "RemoveItem"
            << "empty"
            << "Rock"
            << "" << 0 << 0 << 0 << 13 << "Unable to remove item as the source list is empty."
            << QStringList{} << 1;
        row("remove a level-2 item") << "RemoveItem"
                                     << "tree"
                                     << "Rock"
                                     << "" << 0 << 0 << 0 << 0 << "" << kAll << 1;
    }

    void operationsByPath()
    {
        QFETCH(QString, op);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, section);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        Fixture f;
        OrviSourceList& list = f.list;

        OrviSourceListItemPtr given;
        if (kind == "icon" || kind == "noicon") {
            given = item(name);
            if (kind == "noicon") given->Icon = QPixmap();
        }
        if (kind == "root") given = list.GetSection("Library")->Parent.lock();
        if (kind == "tree" || kind == "empty") given = list.ItemAtRowNumber(kAll.indexOf(name));
        if (kind == "empty") list.Clear();

        if (op == "AppendItem")
            list.AppendItem(given, section, a, b);
        else if (op == "InsertItem")
            list.InsertItem(given, section, a, b, c);
        else if (op == "RemoveItemAt")
            list.RemoveItem(section, a, b, c);
        else if (op == "ExpandItemAtIndex")
            list.ExpandItemAtIndex(c != 0, section, a, b);
        else if (op == "CollapseItemAtIndex")
            list.CollapseItemAtIndex(c != 0, section, a, b);
        else if (op == "AppendSection")
            list.AppendSection(name, true, true);
        else if (op == "InsertEmptySection")
            list.InsertEmptySection(name, a, false);
        else if (op == "InsertSection") {
            if (given) {
                given->SetExpanded(true); // not collapsible: open for good
                auto inside = item("Inside");
                inside->Level = 1;
                inside->Parent = given;
                given->Children.push_back(inside);
            }
            list.InsertSection(given, a);
        } else if (op == "RemoveSection")
            list.RemoveSection(name);
        else if (op == "GetSection")
            QVERIFY(!list.GetSection(name));
        else if (op == "ExpandSection")
            list.ExpandSection(name);
        else if (op == "CollapseSection")
            list.CollapseSection(name);
        else if (op == "RemoveItem")
            list.RemoveItem(given);
        else
            QFAIL("unknown operation");

        QTEST(int(list.ErrorCode()), "code");
        QTEST(list.ErrorMessage(), "message");
        QTEST(rows(list), "after");
        QTEST(list.LastItemIndex(), "last");
    }

    void appendSetsTheItemsPlace()
    {
        Fixture f;
        auto withKids = item("Kids");
        withKids->Children = {item("k1"), item("k2")};
        withKids->Section = true;
        f.list.AppendItem(withKids, "Devices", -1, -1);
        QCOMPARE(withKids->Level, 1);
        QCOMPARE(withKids->Parent.lock(), f.list.GetSection("Devices"));
        QVERIFY(withKids->Collapsible);
        QCOMPARE(withKids->Children.size(), size_t(2)); // level 1 keeps what the caller gave
        QVERIFY(withKids->Section);

        auto deep = item("Deep");
        deep->Children = {item("d1")};
        deep->Section = true;
        f.list.AppendItem(deep, "Library", 0, 0);
        QCOMPARE(deep->Level, 3);
        QCOMPARE(deep->Parent.lock()->Name, QString("Rock"));
        QVERIFY(!deep->Collapsible);
        QVERIFY(!deep->Section);
        QVERIFY(deep->Children.empty());

        // InsertItem places only: the flags stay as the caller left them.
        auto inserted = item("Inserted");
        f.list.InsertItem(inserted, "Library", 1, 0, -1);
        QCOMPARE(inserted->Level, 2);
        QCOMPARE(inserted->Parent.lock()->Name, QString("Movies"));
        QVERIFY(!inserted->Collapsible);
        QCOMPARE(f.list.LastItemIndex(), 1); // where Deep went, under Rock
    }

    void sectionsStartExpanded()
    {
        OpenList o;
        for (const char* name : {"One", "Two", "Three"})
            o.list.AppendSection(name, true, false);
        QCOMPARE(rows(o.list), (QStringList{"One", "Two", "Three"}));
        QCOMPARE(o.list.SectionCount(), 3);
        QCOMPARE(o.list.LastItemIndex(), 2);
        for (const char* name : {"One", "Two", "Three"})
            QVERIFY(o.list.GetSection(name)->Expanded());
        QCOMPARE(named(o.list.GetSection("two")), QString("Two"));
        QVERIFY(o.events.isEmpty());
    }

    void expandAndCollapseRaiseTheirEvents()
    {
        Fixture f;
        f.events.clear();
        f.list.CollapseSection("Devices"); // fixed: refused, no event
        QCOMPARE(f.list.ErrorCode(), 6);
        f.list.ExpandSection("Devices"); // already open: rebuilt all the same
        f.list.CollapseSection("Library");
        QCOMPARE(rows(f.list), (QStringList{"Library", "Devices"}));
        f.list.CollapseItemAtIndex(false, "Library", 0, 0); // Rock, out of sight
        f.list.ExpandSection("Library");
        // The descendants come back as their own flags say.
        QCOMPARE(rows(f.list), (QStringList{"Library", "Music", "Rock", "Jazz", "Movies", "Devices"}));
        QCOMPARE(f.events, (QStringList{"Expanded:Devices", "Collapsed:Library", "Expanded:Library"}));
    }

    // The owner's handler runs once the rows are rebuilt: what it reads of the list is what the
    // change shows, and the node already has its new state.
    void eventsSeeTheRebuiltRows_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("seen");
        const QStringList folded{"Library", "Music", "Movies", "Devices"};
        QTest::newRow("CollapseSection") << "collapse section" << QStringList{"Library", "Devices"};
        QTest::newRow("ExpandSection") << "expand section" << kAll;
        QTest::newRow("CollapseItemAtRow") << "collapse row" << folded;
        QTest::newRow("ExpandItemAtRow") << "expand row" << kAll;
    }

    void eventsSeeTheRebuiltRows()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, seen);
        Fixture f;
        const bool expand = operation.startsWith("expand");
        const bool section = operation.endsWith("section");
        if (expand) { // start from the folded state
            if (section)
                f.list.CollapseSection("Library");
            else
                f.list.CollapseItemAtRow(1);
        }
        QStringList shown;
        QString lastRow;
        int calls = 0;
        bool state = !expand;
        auto look = [&](const OrviSourceListItemPtr& n) {
            ++calls;
            shown = rows(f.list);
            lastRow = named(f.list.ItemAtRowNumber(f.list.ListCount() - 1));
            state = n->Expanded();
        };
        f.list.ExpandedItem = look;
        f.list.CollapsedItem = look;

        if (section)
            expand ? f.list.ExpandSection("Library") : f.list.CollapseSection("Library");
        else
            expand ? f.list.ExpandItemAtRow(1) : f.list.CollapseItemAtRow(1);
        QCOMPARE(calls, 1);
        QCOMPARE(shown, seen);
        QCOMPARE(lastRow, QString("Devices"));
        QCOMPARE(state, expand);
    }

    void rowOperationsOutsideTheList_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("before the first") << -1;
        QTest::newRow("after the last") << int(kAll.size());
    }

    void rowOperationsOutsideTheList()
    {
        QFETCH(int, row);
        Fixture f;
        f.events.clear();
        QVERIFY(!f.list.ItemAtRowNumber(row));
        QCOMPARE(f.list.ErrorCode(), 2);
        QCOMPARE(f.list.ErrorMessage(), QString("ItemAtRowNumber: invalid row number"));

        f.list.SetListIndex(1);
        f.list.ExpandItemAtRow(row);
        QCOMPARE(f.events, QStringList{"Expanded:<none>"});
        QCOMPARE(f.list.ErrorCode(), 0); // the rebuild cleared the lookup's code
        QCOMPARE(f.list.ListIndex(), -1);
        f.list.CollapseItemAtRow(row);
        QCOMPARE(f.events, (QStringList{"Expanded:<none>", "Collapsed:<none>"}));
        QCOMPARE(rows(f.list), kAll);
    }

    void expandAndCollapseByRow()
    {
        Fixture f;
        f.events.clear();
        f.list.SetListIndex(1);
        f.list.CollapseItemAtRow(1); // Music
        QCOMPARE(rows(f.list), (QStringList{"Library", "Music", "Movies", "Devices"}));
        QCOMPARE(f.list.ListIndex(), -1); // rebuilt: nothing stays selected
        f.list.ExpandItemAtRow(1);
        QCOMPARE(rows(f.list), kAll);
        QCOMPARE(named(f.list.ItemAtRowNumber(3)), QString("Punk"));

        // A node that is not collapsible stays open, and its event still comes.
        auto fixed = item("Fixed");
        fixed->Children = {item("Under")};
        fixed->Children[0]->Parent = fixed;
        fixed->Children[0]->Level = 2;
        f.list.InsertItem(fixed, "Devices", 0, -1, -1);
        f.list.ExpandItemAtRow(7);
        QCOMPARE(rows(f.list), (kAll + QStringList{"Fixed", "Under"}));
        f.list.CollapseItemAtRow(7);
        QCOMPARE(rows(f.list), (kAll + QStringList{"Fixed", "Under"}));
        f.list.CollapseItemAtIndex(true, "Devices", 0, -1);
        QCOMPARE(f.list.ErrorCode(), 0);
        QVERIFY(fixed->Expanded());
        QCOMPARE(f.events,
                 (QStringList{"Collapsed:Music", "Expanded:Music", "Expanded:Fixed", "Collapsed:Fixed"}));
    }

    void insertEmptySectionAddsOneRowInPlace()
    {
        Fixture f;
        // The rows already shown are not rebuilt: a row that is not in the tree stays.
        f.list.AddRow("Extra");
        f.list.InsertEmptySection("Shared", 2, false);
        QCOMPARE(rows(f.list), (kAll + QStringList{"Shared", "Extra"}));
        QVERIFY(f.list.GetSection("Shared")->Expanded());
        QCOMPARE(f.list.LastItemIndex(), 2);
    }

    void clearEmptiesTheList()
    {
        Fixture f;
        f.list.Clear();
        QCOMPARE(f.list.ListCount(), 0);
        QCOMPARE(f.list.SectionCount(), 0);
        QCOMPARE(f.list.ErrorCode(), 0);
        QCOMPARE(f.list.LastItemIndex(), 1);
        f.list.AppendSection("Library", true, true);
        QCOMPARE(f.list.ErrorCode(), 0);
        QCOMPARE(rows(f.list), QStringList{"Library"});
    }

    void nothingHappensBeforeOpen()
    {
        OrviSourceList list;
        list.AddRow("Left by the layout");
        list.Rebuild();
        list.AppendSection("Library", true, true);
        list.AppendItem(item("Music"), "Library", -1, -1);
        list.Clear();
        QCOMPARE(rows(list), QStringList{"Left by the layout"});
        QCOMPARE(list.SectionCount(), 0);
        QVERIFY(!list.ItemAtRowNumber(0));
    }

    void openRunsOnceAndPreparesTheList()
    {
        OrviSourceList list;
        int opened = 0;
        list.Open = [&] {
            ++opened;
            list.AppendSection("Library", false, false); // the owner fills the list here
        };
        list.Event_Open();
        list.show();
        list.Event_Open();
        QCOMPARE(opened, 1);
        QCOMPARE(list.DefaultRowHeight(), 20);
        QVERIFY(!list.ScrollBarVertical());
        QCOMPARE(rows(list), QStringList{"Library"});
    }
};

PANDIX_TEST_MAIN(TstOrviSourceList)
#include "tst_orvisourcelist.moc"
