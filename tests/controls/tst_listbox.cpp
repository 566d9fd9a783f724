#include "RecordingSeams.h"
#include "TestMain.h"

#include "controls/ListBox.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>

namespace
{

// A list box on a window of its own, shown and active, with a viewport exactly `viewportWidth`
// pixels wide and no scroll bar.
struct ShownList {
    QWidget window;
    ListBox* list = new ListBox(&window);

    explicit ShownList(int viewportWidth = 400, int height = 300)
    {
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setGeometry(0, 0, viewportWidth + 2 * list->frameWidth(), height);
        window.resize(viewportWidth + 40, height + 40);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
    }
    QPoint cellCenter(int row, int col) { return list->CellRect(row, col).center(); }
};

} // namespace

class TstListBox : public QObject
{
    Q_OBJECT
private slots:
    void widthsFromText_data()
    {
        QTest::addColumn<QString>("widthText");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("widths");
        // The list is 400 pixels wide inside.
        QTest::newRow("percent star zero") << "10%,30%,*,0" << 4 << QList<int>{40, 120, 240, 0};
        QTest::newRow("pixels and shared") << "100,*,*" << 3 << QList<int>{100, 150, 150};
        QTest::newRow("unnamed columns share") << "25%,25%" << 4 << QList<int>{100, 100, 100, 100};
        QTest::newRow("weighted star") << "2*,*" << 2 << QList<int>{266, 134};
        QTest::newRow("no text: equal shares") << "" << 3 << QList<int>{133, 133, 134};
        QTest::newRow("month grid") << "10%,30%,20%,15%,*,5%,5%,0,0,0,0,0" << 12
                                    << QList<int>{40, 120, 80, 60, 60, 20, 20, 0, 0, 0, 0, 0};
        QTest::newRow("fixed over the width") << "300,200,*" << 3 << QList<int>{300, 200, 0};
        QTest::newRow("not understood shares") << "abc,*" << 2 << QList<int>{200, 200};
        QTest::newRow("spaces") << " 50% , * " << 2 << QList<int>{200, 200};
    }
    void widthsFromText()
    {
        QFETCH(QString, widthText);
        QFETCH(int, columns);
        QFETCH(QList<int>, widths);
        ShownList s;
        s.list->SetColumnCount(columns);
        s.list->SetColumnWidths(widthText);
        QCOMPARE(s.list->viewport()->width(), 400);
        QList<int> actual, shown;
        for (int c = 0; c < columns; ++c) {
            actual << s.list->ColumnWidthActual(c);
            shown << s.list->horizontalHeader()->sectionSize(c);
        }
        QCOMPARE(actual, widths);
        QCOMPARE(shown, widths);
        QCOMPARE(s.list->ColumnWidths(), widthText);
    }

    // Each shown column is at least as wide as its heading (and as a text it must show whole);
    // the room comes from the widest column, the columns still fill the list, and a column of no
    // width stays unseen.
    void headingsShowWhole_data()
    {
        QTest::addColumn<QString>("widthText");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("viewport");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("sorted");    // the column showing the sort arrow, -1 none
        QTest::addColumn<QString>("least"); // a text column 0 must show whole
        QTest::addColumn<bool>("room");     // false: too narrow for every heading
        QTest::addColumn<int>("giver");     // the column that gives the room, -1 none
        const QString grid = "10%,30%,20%,15%,*,5%,5%,0,0,0,0,0";
        QTest::newRow("month grid") << grid << 12 << 545 << 10 << -1 << "" << true << 1;
        QTest::newRow("month grid, wide") << grid << 12 << 900 << 10 << -1 << "" << true << -1;
        QTest::newRow("daily list: six columns, seven headings")
            << "10%,30%,20%,15%,*,5%" << 6 << 545 << 10 << -1 << "" << true << -1;
        QTest::newRow("week list") << "10%,30%,20%,15%,*" << 5 << 300 << 10 << -1 << "" << true << 1;
        QTest::newRow("picker") << "10%,70%,*" << 3 << 340 << 12 << -1 << "" << true << 1;
        QTest::newRow("sorted by a narrow column") << "10%,70%,*" << 3 << 340 << 12 << 0 << "" << true << 1;
        QTest::newRow("a date column") << grid << 12 << 545 << 10 << -1 << "10 Feb 2026" << true << 1;
        QTest::newRow("no width under a heading") << "*,0,*" << 3 << 300 << 10 << -1 << "" << true << -1;
        QTest::newRow("too narrow for all") << grid << 12 << 90 << 10 << -1 << "" << false << -1;
    }
    void headingsShowWhole()
    {
        QFETCH(QString, widthText);
        QFETCH(int, columns);
        QFETCH(int, viewport);
        QFETCH(int, points);
        QFETCH(int, sorted);
        QFETCH(QString, least);
        QFETCH(bool, room);
        QFETCH(int, giver);
        ShownList s(viewport);
        ListBox* l = s.list;
        QFont f = l->font();
        f.setPointSize(points);
        l->setFont(f);
        l->SetColumnCount(columns);
        l->SetColumnWidths(widthText);
        QList<int> plain;
        for (int c = 0; c < columns; ++c)
            plain << l->ColumnWidthActual(c);
        l->SetHasHeading(true);
        if (!least.isEmpty()) l->SetColumnLeastText(0, least);
        // Headings given last, as the pages do.
        l->SetHeadings("Code\tDescription\tPrice\tQ.ty\tTotal\tOk\tPaid");
        l->AddRow({least, "Bread", "1.00", "2.00", "2.00"});
        const int unsorted = sorted >= 0 ? l->ColumnWidthActual(sorted) : 0;
        if (sorted >= 0)
            QTest::mouseClick(l->horizontalHeader()->viewport(), Qt::LeftButton, {},
                              QPoint(l->columnViewportPosition(sorted) + 2, 5));
        QCoreApplication::processEvents();
        QCOMPARE(l->viewport()->width(), viewport);

        bool grown = false;
        int sum = 0;
        for (int c = 0; c < columns; ++c) {
            const int w = l->ColumnWidthActual(c);
            sum += w;
            grown = grown || w > plain[c];
            QCOMPARE(l->horizontalHeader()->sectionSize(c), w);
            if (plain[c] == 0) {
                QCOMPARE(w, 0);
                continue;
            }
            if (room) {
                QVERIFY2(!l->HeadingCut(c), qPrintable(QString("%1 in %2 pixels").arg(l->Heading(c)).arg(w)));
                // Only a column that needed room, or the one that gave it, changed.
                if (c != giver && w != plain[c]) QVERIFY2(w > plain[c], qPrintable(l->Heading(c)));
            }
        }
        QCOMPARE(sum, viewport);
        // The sort arrow beside a heading takes room of its own.
        if (sorted >= 0) QVERIFY(l->ColumnWidthActual(sorted) > unsorted);
        if (room) {
            QCOMPARE(grown, giver >= 0);
            if (giver >= 0) QVERIFY(l->ColumnWidthActual(giver) < plain[giver]);
            if (!least.isEmpty()) QVERIFY(!l->CellTextCut(0, 0));
        }
    }

    void widthsOfAListNotYetShown()
    {
        // A list that is printed or measured before it was ever shown reports the widths it
        // will have on screen, scroll bar included.
        QWidget window;
        ListBox list(&window);
        list.setGeometry(0, 0, 500, 200);
        list.SetColumnCount(4);
        list.SetHasHeading(true);
        list.SetColumnWidths("10%,30%,*,0");
        for (int i = 0; i < 50; ++i)
            list.AddRow({"a", "b", "c", "d"});
        QList<int> before;
        for (int c = 0; c < 4; ++c)
            before << list.ColumnWidthActual(c);
        window.resize(600, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY(list.verticalScrollBar()->isVisible());
        QList<int> after;
        for (int c = 0; c < 4; ++c)
            after << list.ColumnWidthActual(c);
        QCOMPARE(before, after);
        QCOMPARE(after[0] + after[1] + after[2] + after[3], list.viewport()->width());
    }

    void rowsCellsAndHiddenCells()
    {
        ListBox list;
        list.SetColumnCount(3);
        list.AddRow({"a", "b", "c", "hidden-id", "hidden-2"});
        list.AddRow({"d"});
        QCOMPARE(list.ColumnCount(), 3);
        QCOMPARE(list.ListCount(), 2);
        QCOMPARE(list.LastIndex(), 1);
        QCOMPARE(list.Cell(0, 3), QString("hidden-id"));
        QCOMPARE(list.Cell(0, 4), QString("hidden-2"));
        QCOMPARE(list.Cell(1, 2), QString());
        QCOMPARE(list.Cell(1, 9), QString());
        QCOMPARE(list.Cell(7, 0), QString());
        QCOMPARE(list.Cell(-1, 0), QString());
        list.SetCell(1, 6, "id-7"); // a hidden cell of a short row
        QCOMPARE(list.Cell(1, 6), QString("id-7"));
        QCOMPARE(list.Cell(1, 5), QString());

        list.InsertRow(1, {"x", "y", "z", "id-x"});
        QCOMPARE(list.LastIndex(), 1);
        QCOMPARE(list.Cell(1, 3), QString("id-x"));
        QCOMPARE(list.Cell(2, 6), QString("id-7"));
        list.RemoveRow(0);
        QCOMPARE(list.ListCount(), 2);
        QCOMPARE(list.Cell(0, 0), QString("x"));

        // The view sees the visible columns only, and every row once the burst is shown.
        list.FlushRows();
        QCOMPARE(list.model()->columnCount(), 3);
        QCOMPARE(list.model()->rowCount(), 2);
        QCOMPARE(list.model()->data(list.model()->index(0, 2)).toString(), QString("z"));

        list.DeleteAllRows();
        QCOMPARE(list.ListCount(), 0);
        QCOMPARE(list.LastIndex(), -1);
        QCOMPARE(list.model()->rowCount(), 0);
    }

    void headingsFromOneText()
    {
        ListBox list;
        list.SetColumnCount(6);
        list.SetHasHeading(true);
        list.SetHeadings("Code\tDescription\tPrice\tQ.ty\tTotal\tOk\tPaid");
        QVERIFY(list.HasHeading());
        QCOMPARE(list.Heading(0), QString("Code"));
        QCOMPARE(list.Heading(5), QString("Ok"));
        QCOMPARE(list.Heading(6), QString("Paid")); // kept, but names no column
        QCOMPARE(list.model()->headerData(5, Qt::Horizontal).toString(), QString("Ok"));
        QCOMPARE(list.horizontalHeader()->count(), 6);
        list.SetHasHeading(false);
        QVERIFY(!list.HasHeading());
    }

    void cellSettingsAndTags()
    {
        ListBox list;
        list.SetColumnCount(7);
        for (int i = 0; i < 3; ++i)
            list.AddRow({"c", "d", "1.00", "2", "2.00", "", ""});
        list.SetColumnType(5, ListBox::TypeCheckbox);
        list.SetColumnType(6, ListBox::TypeCheckbox);
        list.SetCellType(1, 5, ListBox::TypeNormal); // a day row shows no box
        list.SetCellCheck(0, 5, true);
        list.SetCellBold(2, 1, true);
        list.SetCellTag(0, 1, 42);
        list.SetRowTag(2, "row-two");
        list.SetColumnAlignment(2, ListBox::AlignRight);

        QCOMPARE(list.CellType(0, 5), int(ListBox::TypeDefault));
        QCOMPARE(list.EffectiveCellType(0, 5), int(ListBox::TypeCheckbox));
        QCOMPARE(list.EffectiveCellType(1, 5), int(ListBox::TypeNormal));
        QCOMPARE(list.EffectiveCellType(0, 1), int(ListBox::TypeNormal));
        QVERIFY(list.CellCheck(0, 5));
        QVERIFY(!list.CellCheck(0, 6));
        QVERIFY(list.CellBold(2, 1));
        QVERIFY(!list.CellBold(2, 0));
        QCOMPARE(list.CellTag(0, 1), QVariant(42));
        QVERIFY(!list.CellTag(1, 1).isValid());
        QCOMPARE(list.RowTag(2), QVariant("row-two"));
        QCOMPARE(list.ColumnAlignment(2), int(ListBox::AlignRight));
        QCOMPARE(list.ColumnAlignment(3), int(ListBox::AlignDefault));

        list.FlushRows();
        QAbstractItemModel* m = list.model();
        QCOMPARE(m->data(m->index(0, 5), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(!m->data(m->index(1, 5), Qt::CheckStateRole).isValid());
        QVERIFY(m->data(m->index(2, 1), Qt::FontRole).value<QFont>().bold());

        // A new fill starts from plain cells.
        list.DeleteAllRows();
        list.AddRow({"c", "d", "", "", "", "", ""});
        QVERIFY(!list.CellCheck(0, 5));
        QVERIFY(!list.CellBold(0, 1));
        QVERIFY(!list.RowTag(0).isValid());
        QCOMPARE(list.EffectiveCellType(0, 5), int(ListBox::TypeCheckbox)); // the column keeps its type
    }

    void clickingACheckBoxTicksItAndRaisesCellAction()
    {
        ShownList s;
        s.list->SetColumnCount(3);
        s.list->SetColumnWidths("*,40,40");
        s.list->AddRow({"a", "", ""});
        s.list->AddRow({"b", "", ""});
        s.list->SetColumnType(1, ListBox::TypeCheckbox);
        s.list->SetCellType(1, 1, ListBox::TypeNormal);
        QList<QPair<int, int>> actions;
        s.list->CellAction = [&](int r, int c) { actions << qMakePair(r, c); };

        QTest::mouseClick(s.list->viewport(), Qt::LeftButton, {}, s.cellCenter(0, 1));
        QVERIFY(s.list->CellCheck(0, 1));
        QTest::mouseClick(s.list->viewport(), Qt::LeftButton, {}, s.cellCenter(1, 1)); // plain cell
        QVERIFY(!s.list->CellCheck(1, 1));
        QTest::mouseClick(s.list->viewport(), Qt::LeftButton, {}, s.cellCenter(0, 0)); // not a box
        QTest::mouseClick(s.list->viewport(), Qt::LeftButton, {}, s.cellCenter(0, 1));
        QVERIFY(!s.list->CellCheck(0, 1));
        QCOMPARE(actions, (QList<QPair<int, int>>{{0, 1}, {0, 1}}));
    }

    void selectionChangeAndRefill()
    {
        ShownList s;
        s.list->SetColumnCount(2);
        for (int i = 0; i < 5; ++i)
            s.list->AddRow({QString::number(i), "x"});
        QList<int> changes;
        s.list->Change = [&] { changes << s.list->ListIndex(); };

        s.list->SetListIndex(2);
        QCOMPARE(s.list->ListIndex(), 2);
        QVERIFY(s.list->Selected(2));
        QVERIFY(!s.list->Selected(1));

        // Emptying and refilling the list raises no selection change of its own.
        s.list->DeleteAllRows();
        for (int i = 0; i < 5; ++i)
            s.list->AddRow({QString::number(i), "y"});
        QCoreApplication::processEvents();
        QCOMPARE(s.list->ListIndex(), -1);
        QCOMPARE(changes, QList<int>{2});

        QTest::mouseClick(s.list->viewport(), Qt::LeftButton, {}, s.cellCenter(3, 1));
        QCOMPARE(changes, (QList<int>{2, 3}));
        QTest::mouseClick(s.list->viewport(), Qt::LeftButton, {}, s.cellCenter(3, 0)); // same row
        QCOMPARE(changes, (QList<int>{2, 3}));
        s.list->SetSelected(3, false);
        QCOMPARE(s.list->ListIndex(), -1);
        QCOMPARE(changes, (QList<int>{2, 3, -1}));
    }

    void refillStartsAtTheTop()
    {
        ShownList s;
        s.list->SetColumnCount(1);
        for (int i = 0; i < 200; ++i)
            s.list->AddRow({QString::number(i)});
        QCoreApplication::processEvents();
        QScrollBar* bar = s.list->verticalScrollBar();
        bar->setValue(bar->maximum());
        QVERIFY(bar->value() > 0);

        // A new day or a new search shows its list from the first row, not where the old one was.
        s.list->DeleteAllRows();
        for (int i = 0; i < 200; ++i)
            s.list->AddRow({"new " + QString::number(i)});
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), 0);
    }

    void clickEventAnswerDecidesTheSelection()
    {
        ShownList s;
        s.list->SetColumnCount(2);
        for (int i = 0; i < 3; ++i)
            s.list->AddRow({QString::number(i), "x"});
        QList<QList<int>> clicks;
        bool answer = true;
        s.list->CellClick = [&](int r, int c, int x, int y) {
            clicks << QList<int>{r, c, x, y};
            return answer;
        };
        const QRect cell = s.list->CellRect(1, 1);
        QTest::mouseClick(s.list->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(5, 7));
        QCOMPARE(clicks, (QList<QList<int>>{{1, 1, 5, 7}}));
        QCOMPARE(s.list->ListIndex(), -1); // handled: the list does not select
        answer = false;
        QTest::mouseClick(s.list->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(5, 7));
        QCOMPARE(s.list->ListIndex(), 1);
    }

    void doubleClickFollowsTheClick()
    {
        ShownList s;
        s.list->SetColumnCount(1);
        s.list->AddRow({"a"});
        s.list->AddRow({"b"});
        QStringList events;
        s.list->CellClick = [&](int r, int, int, int) {
            events << QString("click %1").arg(r);
            return false;
        };
        s.list->DoubleClick = [&] { events << QString("double %1").arg(s.list->ListIndex()); };
        const QPoint p = s.cellCenter(1, 0);
        QTest::mouseClick(s.list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(s.list->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(events, (QStringList{"click 1", "click 1", "double 1"}));
    }

    void headerPressSortsUnlessAnswered()
    {
        ShownList s;
        s.list->SetColumnCount(2);
        s.list->SetHasHeading(true);
        s.list->SetHeadings("Name\tTown");
        s.list->AddRow({"Rossi", "Roma", "id-1"});
        s.list->AddRow({"bianchi", "Milano", "id-2"});
        s.list->AddRow({"Verdi", "Asti", "id-3"});
        s.list->SetListIndex(0); // Rossi
        int changes = 0;
        s.list->Change = [&] { ++changes; };
        QList<int> pressed;
        bool keep = true;
        s.list->HeaderPressed = [&](int c) {
            pressed << c;
            return keep;
        };
        QHeaderView* h = s.list->horizontalHeader();
        const QPoint town(h->sectionViewportPosition(1) + 5, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, town);
        QCOMPARE(pressed, QList<int>{1});
        QCOMPARE(s.list->Cell(0, 0), QString("Rossi"));

        keep = false;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, town);
        QCOMPARE((QStringList{s.list->Cell(0, 1), s.list->Cell(1, 1), s.list->Cell(2, 1)}),
                 (QStringList{"Asti", "Milano", "Roma"}));
        QCOMPARE(s.list->Cell(0, 2), QString("id-3")); // hidden cells travel with their row
        QCOMPARE(s.list->ListIndex(), 2);              // the same customer stays selected
        QCOMPARE(changes, 0);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, town); // again: the other way
        QCOMPARE(s.list->Cell(0, 1), QString("Roma"));
        const QPoint name(h->sectionViewportPosition(0) + 5, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, name); // text order ignores case
        QCOMPARE((QStringList{s.list->Cell(0, 0), s.list->Cell(1, 0), s.list->Cell(2, 0)}),
                 (QStringList{"bianchi", "Rossi", "Verdi"}));
    }

    void editorFollowsTypingAndEscapeRestores()
    {
        ShownList s;
        s.list->SetColumnCount(3);
        s.list->AddRow({"1.50", "2", "3.00"});
        QList<QPair<int, int>> typed, ended;
        s.list->CellTextChange = [&](int r, int c) {
            typed << qMakePair(r, c);
            // The row's other cells can be worked out from the cell being typed.
            s.list->SetCell(r, 2, s.list->Cell(r, 0) + "*" + s.list->Cell(r, 1));
        };
        s.list->CellLostFocus = [&](int r, int c) { ended << qMakePair(r, c); };

        s.list->EditCell(0, 1);
        QLineEdit* editor = s.list->ActiveCell();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString("2"));
        QCOMPARE(s.list->EditRow(), 0);
        QCOMPARE(s.list->EditColumn(), 1);
        editor->selectAll();
        QTest::keyClicks(editor, "45");
        QCOMPARE(s.list->Cell(0, 1), QString("45"));
        QCOMPARE(s.list->Cell(0, 2), QString("1.50*45"));
        QCOMPARE(typed.size(), 2);
        QCOMPARE(editor->text(), QString("45")); // the editor keeps its own cursor and text

        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!s.list->ActiveCell());
        QCOMPARE(s.list->Cell(0, 1), QString("2"));
        QCOMPARE(ended, (QList<QPair<int, int>>{{0, 1}}));

        // EditCell on the cell being edited keeps the editor; on another cell it ends it first.
        s.list->EditCell(0, 0);
        QLineEdit* first = s.list->ActiveCell();
        s.list->EditCell(0, 0);
        QCOMPARE(s.list->ActiveCell(), first);
        QCOMPARE(ended.size(), 1);
        s.list->EditCell(0, 2);
        QCOMPARE(ended.size(), 2);
        QCOMPARE(s.list->EditColumn(), 2);
        s.list->EditCell(5, 0); // no such row: nothing changes
        QCOMPARE(s.list->EditColumn(), 2);
        s.list->DeleteAllRows(); // the open edit is ended before the rows go
        QCOMPARE(ended.size(), 3);
        QVERIFY(!s.list->ActiveCell());
    }

    void cellKeyDownAnswerKeepsTheKey()
    {
        ShownList s;
        s.list->SetColumnCount(1);
        s.list->AddRow({""});
        QStringList keys;
        s.list->CellKeyDown = [&](int, int, const QString& key) {
            keys << key;
            return key == "x";
        };
        s.list->EditCell(0, 0);
        QLineEdit* editor = s.list->ActiveCell();
        QVERIFY(editor);
        QTest::keyClicks(editor, "axb");
        QCOMPARE(editor->text(), QString("ab"));
        QCOMPARE(keys, (QStringList{"a", "x", "b"}));
    }

    void keyTexts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << QString(QChar(9));
        QTest::newRow("backtab") << int(Qt::Key_Backtab) << "" << QString(QChar(9));
        QTest::newRow("return") << int(Qt::Key_Return) << "\r" << QString(QChar(13));
        QTest::newRow("enter") << int(Qt::Key_Enter) << "\r" << QString(QChar(13));
        QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << QString(QChar(27));
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << QString(QChar(8));
        QTest::newRow("delete") << int(Qt::Key_Delete) << "" << QString(QChar(127));
        QTest::newRow("left") << int(Qt::Key_Left) << "" << QString(QChar(28));
        QTest::newRow("right") << int(Qt::Key_Right) << "" << QString(QChar(29));
        QTest::newRow("up") << int(Qt::Key_Up) << "" << QString(QChar(30));
        QTest::newRow("down") << int(Qt::Key_Down) << "" << QString(QChar(31));
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << QString("a");
        QTest::newRow("accented") << int(Qt::Key_Agrave) << QString::fromUtf8("à") << QString::fromUtf8("à");
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << "" << QString();
        QTest::newRow("function key") << int(Qt::Key_F5) << "" << QString();
    }
    void keyTexts()
    {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QCOMPARE(ListBox::KeyText(key, typed), text);
    }

    void inputMaskInListNotation()
    {
        QCOMPARE(ListBox::QtInputMask("##/##/####"), QString("99/99/9999"));
        QCOMPARE(ListBox::QtInputMask(""), QString());
        QCOMPARE(ListBox::QtInputMask("A-#"), QString("\\A-9")); // Qt's own mask letters stay literal
    }

    void paintEventsDrawTheCell()
    {
        ShownList s(200, 100);
        s.list->SetColumnCount(2);
        s.list->SetColumnWidths("100,100");
        s.list->AddRow({"a", "b"});
        s.list->AddRow({"c", "d"});
        QList<QSize> sizes;
        s.list->CellBackgroundPaint = [&](QPainter& g, int row, int col) {
            if (row != 1 || col != 0) return false;
            sizes << s.list->PaintCellSize();
            g.fillRect(QRect(QPoint(0, 0), s.list->PaintCellSize()), QColor(0xFF, 0x88, 0x88));
            return true;
        };
        s.list->CellTextPaint = [&](QPainter&, int row, int, int, int) { return row == 1; };
        QCoreApplication::processEvents();
        const QImage shot = s.list->viewport()->grab().toImage();
        const QRect cell = s.list->CellRect(1, 0);
        QVERIFY(!sizes.isEmpty());
        QCOMPARE(sizes.last(), cell.size());
        // The whole cell is the page's colour, and no text was drawn over it.
        for (const QPoint& p : {cell.topLeft(), cell.center(), cell.bottomRight()})
            QCOMPARE(shot.pixelColor(p), QColor(0xFF, 0x88, 0x88));
        for (int x = cell.left(); x <= cell.right(); ++x)
            QCOMPARE(shot.pixelColor(x, cell.center().y()), QColor(0xFF, 0x88, 0x88));
        // Its neighbour keeps the list's own background.
        const QRect next = s.list->CellRect(1, 1);
        QVERIFY(shot.pixelColor(next.center() + QPoint(30, 0)) != QColor(0xFF, 0x88, 0x88));
    }

    // A cell or a heading too narrow for its text shows the whole text as a tooltip; one whose
    // text fits shows none. A text that runs on over the empty cells after it is not cut.
    void cutTextsShowATooltip_data()
    {
        QTest::addColumn<bool>("heading");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("runsOn");
        QTest::addColumn<QString>("tooltip"); // empty: none
        QTest::addColumn<int>("viewport");
        QTest::newRow("date in a narrow cell") << false << 0 << false << "12/30/2026" << 300;
        QTest::newRow("date running on") << false << 0 << true << "" << 300;
        QTest::newRow("cell that fits") << false << 2 << false << "" << 300;
        // The narrow column takes the room its heading needs from the wide one...
        QTest::newRow("narrow heading widened") << true << 0 << false << "" << 300;
        // ...unless the list is too narrow to give it.
        QTest::newRow("heading in a list too narrow") << true << 0 << false << "Description" << 60;
        QTest::newRow("heading that fits") << true << 2 << false << "" << 300;
    }
    void cutTextsShowATooltip()
    {
        QFETCH(bool, heading);
        QFETCH(int, column);
        QFETCH(bool, runsOn);
        QFETCH(QString, tooltip);
        QFETCH(int, viewport);
        ShownList s(viewport);
        ListBox* l = s.list;
        l->SetColumnCount(3);
        l->SetHasHeading(true);
        l->SetHeadings("Description\tX\tY");
        l->SetColumnWidths("10%,*,20%");
        l->SetTextRunsOn(runsOn);
        l->AddRow({"12/30/2026", "", "ok"});
        l->FlushRows();
        QCoreApplication::processEvents();
        QCOMPARE(heading ? l->HeadingCut(column) : l->CellTextCut(0, column), !tooltip.isEmpty());

        QWidget* area = heading ? l->horizontalHeader()->viewport() : l->viewport();
        const QPoint at = heading ? QPoint(l->columnViewportPosition(column) + 2, area->height() / 2)
                                  : s.cellCenter(0, column);
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, area->mapToGlobal(at));
        QCoreApplication::sendEvent(area, &help);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tooltip);
        QToolTip::hideText();
    }

    void aBurstOfRowsReachesTheViewAtOnce()
    {
        ShownList s;
        s.list->SetColumnCount(7);
        QSignalSpy inserted(s.list->model(), &QAbstractItemModel::rowsInserted);
        int changes = 0;
        s.list->Change = [&] { ++changes; };
        for (int i = 0; i < 20000; ++i)
            s.list->AddRow({QString::number(i), "b", "c", "d", "e", "f", "g", QString::number(i)});
        QCOMPARE(s.list->ListCount(), 20000);
        QCOMPARE(s.list->Cell(19999, 7), QString("19999"));
        QCoreApplication::processEvents();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(s.list->model()->rowCount(), 20000);
        QCOMPARE(changes, 0);
        // Selecting a row right after a fill works on the rows just added.
        s.list->DeleteAllRows();
        s.list->AddRow({"x"});
        s.list->SetListIndex(0);
        QCOMPARE(s.list->ListIndex(), 0);
    }
};

PANDIX_TEST_MAIN(TstListBox)
#include "tst_listbox.moc"
