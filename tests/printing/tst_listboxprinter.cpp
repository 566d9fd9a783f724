// The list printer's layout, drawn on recorders with fixed metrics (at size 10: characters 6 wide,
// lines 12 high, ascent 9), on a 500 x 300 page.
#include "PrintingFixtures.h"
#include "RecordingSeams.h"
#include "TestMain.h"
#include "printing/ListboxPrinter.h"
#include "printing/RecordingGraphics.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace
{
const QColor kLine(221, 221, 221);
const QColor kShade(245, 245, 245);

// Six columns 100, 50, 50, 50, 50 and 40 wide; column 2 right-aligned, 3 centred, 4 check boxes
// (ticked on odd rows). Cells read "r<row>c<col>".
std::shared_ptr<TableList> sixColumns(int rows)
{
    auto list = std::make_shared<TableList>(QStringList{"Code", "Description", "Price", "Q.ty", "Ok", "Paid"},
                                            QList<int>{100, 50, 50, 50, 50, 40});
    list->alignments = {0, 1, 3, 2, 0, 0};
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << QStringLiteral("r%1c%2").arg(r).arg(c);
        list->add(cells);
        list->at(r, 4).type = PrintableList::TypeCheckbox;
        list->at(r, 4).checked = r % 2 == 1;
    }
    return list;
}

QList<GraphicsCall> onPage(const QList<GraphicsCall>& calls, int page)
{
    QList<GraphicsCall> found;
    for (const GraphicsCall& call : calls)
        if (call.page == page) found << call;
    return found;
}

QList<GraphicsCall> stringsOn(const RecordingGraphics& g, int page = 0)
{
    const QList<GraphicsCall> all = g.callsNamed("DrawString");
    return page ? onPage(all, page) : all;
}

// The DrawString calls of `text`.
QList<GraphicsCall> drawn(const RecordingGraphics& g, const QString& text)
{
    QList<GraphicsCall> found;
    for (const GraphicsCall& call : g.callsNamed("DrawString"))
        if (call.text() == text) found << call;
    return found;
}

// The first of `calls`, which the test needs there. A list that holds none fails the test here
// instead of crashing it; what comes back then is a call on no page.
GraphicsCall firstOf(const QList<GraphicsCall>& calls, const QString& what)
{
    if (!calls.isEmpty()) return calls.first();
    QTest::qFail(qPrintable(QStringLiteral("no %1").arg(what)), __FILE__, __LINE__);
    GraphicsCall none;
    none.page = 0;
    return none;
}

// The first DrawString of `text`.
GraphicsCall firstDrawn(const RecordingGraphics& g, const QString& text)
{
    return firstOf(drawn(g, text), QStringLiteral("\"%1\" drawn").arg(text));
}

// The x of each vertical line on `page`.
QList<double> columnLinesOn(const RecordingGraphics& g, int page)
{
    QList<double> xs;
    for (const GraphicsCall& call : onPage(g.callsNamed("DrawLine"), page))
        if (call.number(0) == call.number(2)) xs << call.number(0);
    return xs;
}

// Runs one print through the printer's own dialogs (both answered OK) onto a recorder.
struct PrintRun {
    RecordingSeams seams;
    RecordPrinterPages pages{500, 300};
    QTemporaryDir dir;
    PrintRun()
    {
        // Nothing reaches a printer while the recorder stands in, but never leave a printer at its
        // default.
        seams.onPrintDialog = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("unused.pdf"));
            return true;
        };
    }
    // The one job printed; a run that printed none or several fails the test, and the checks go
    // on with an empty recording rather than crash.
    RecordingGraphics& only()
    {
        if (pages.jobs.size() == 1) return *pages.jobs.front();
        QTest::qFail(qPrintable(QStringLiteral("expected one print job, got %1").arg(pages.jobs.size())),
                     __FILE__, __LINE__);
        return none;
    }
    RecordingGraphics none;
};
} // namespace

class TstListboxPrinter : public QObject
{
    Q_OBJECT

private slots:
    void constructorSetsTheColours()
    {
        ListboxPrinter printer;
        QCOMPARE(printer.lineColor, kLine);
        QCOMPARE(printer.TextColor, QColor(0, 0, 0));
        QCOMPARE(printer.backColor, kShade);
        QVERIFY(printer.StringaIntestazione.isEmpty());
        QCOMPARE(printer.StringaIntestazioneDimensione, qint64(10));
    }

    void columnPositionsAndScale_data()
    {
        QTest::addColumn<bool>("scale");
        QTest::addColumn<QList<double>>("columnX");
        QTest::addColumn<QList<double>>("cellWidths");
        // 500 / 300 in single precision: 100 -> 166, 50 -> 83, 40 -> 66.
        QTest::newRow("stretched") << true << QList<double>{0, 166, 249, 332, 415}
                                   << QList<double>{166, 83, 83, 83, 83};
        QTest::newRow("on-screen") << false << QList<double>{0, 100, 150, 200, 250}
                                   << QList<double>{100, 50, 50, 50, 50};
    }
    void columnPositionsAndScale()
    {
        QFETCH(bool, scale);
        QFETCH(QList<double>, columnX);
        QFETCH(QList<double>, cellWidths);
        PrintRun run;
        ListboxPrinter printer;
        printer.printColonne(sixColumns(3), scale, 4, 10);
        RecordingGraphics& g = run.only();

        // A line at the left edge of every printed column, down to the bottom.
        QCOMPARE(columnLinesOn(g, 1), columnX);
        for (const GraphicsCall& line : g.callsNamed("DrawLine"))
            if (line.number(0) == line.number(2)) {
                QCOMPARE(line.number(1), 0.0);
                QCOMPARE(line.number(3), 300.0);
                QCOMPARE(line.color, kLine);
            }
        // Row 0's backgrounds give each printed cell's x and width.
        QList<double> xs, widths;
        const double firstRow = firstOf(g.callsNamed("FillRect"), "background").number(1);
        for (const GraphicsCall& fill : g.callsNamed("FillRect"))
            if (fill.number(1) == firstRow) {
                xs << fill.number(0);
                widths << fill.number(2);
            }
        QCOMPARE(xs, columnX.mid(0, 5));
        QCOMPARE(widths, cellWidths);
        // Column 5 does not print, nor does its heading (it would stand past the right edge).
        QVERIFY(drawn(g, "Paid").isEmpty());
        QVERIFY(drawn(g, "r0c5").isEmpty());
    }

    void headingRowAndRule_data()
    {
        QTest::addColumn<int>("textSize");
        QTest::newRow("8") << 8;
        QTest::newRow("10") << 10;
        QTest::newRow("12") << 12;
    }
    void headingRowAndRule()
    {
        QFETCH(int, textSize);
        PrintRun run;
        auto list = sixColumns(1);
        list->headings[1] = "Description of goods"; // 120 wide in a column of 83: wraps to two lines
        ListboxPrinter printer;
        printer.printColonne(list, true, 4, textSize);
        RecordingGraphics& g = run.only();

        struct Expect {
            QString text;
            double x;
        };
        // Centred when narrower than the column, else 3 from its left edge.
        const QList<Expect> headings = {{"Code", 71},
                                        {"Description of goods", 169},
                                        {"Price", 249 + 26},
                                        {"Q.ty", 332 + 29},
                                        {"Ok", 415 + 35}};
        for (const Expect& e : headings) {
            const QList<GraphicsCall> calls = drawn(g, e.text);
            QCOMPARE(calls.size(), 1);
            QCOMPARE(calls[0].number(1), e.x);
            QCOMPARE(calls[0].number(2), 9.0); // top 0 plus the ascent
            QCOMPARE(calls[0].size, 10.0);     // whatever size the cells print at
            QCOMPARE(calls[0].font, QString("Arial"));
        }
        // Wrapped 3 inside either edge of its column, so that it ends inside it.
        QCOMPARE(firstDrawn(g, "Description of goods").number(3), 83.0 - 6);
        QVERIFY(drawn(g, "Paid").isEmpty());

        // The rule under the tallest heading, across the page, then the text colour again.
        int rule = 0;
        while (rule < g.calls.size() && g.calls[rule].name != "DrawLine")
            ++rule;
        QVERIFY2(rule + 1 < g.calls.size(), "no rule under the headings");
        const GraphicsCall line = g.calls[rule];
        QCOMPARE(QList<double>({line.number(0), line.number(1), line.number(2), line.number(3)}),
                 QList<double>({0, 24, 500, 24}));
        QCOMPARE(line.color, kLine);
        QCOMPARE(g.calls[rule + 1].name, QString("SetForeColor"));
        QCOMPARE(g.calls[rule + 1].args[0].value<QColor>(), QColor(0, 0, 0));

        // The first row starts 3 below the rule, its cells at the print's size.
        const GraphicsCall cell = firstDrawn(g, "r0c0");
        QCOMPARE(cell.size, double(textSize));
        QCOMPARE(cell.number(2), 27 + textSize * 0.9);
    }

    void evenRowsAreShadedAsHighAsEachCell()
    {
        PrintRun run;
        auto list = sixColumns(4);
        list->at(0, 1).text = "a text too long"; // two lines in a column of 83
        ListboxPrinter printer;
        printer.printColonne(list, true, 4, 10);
        RecordingGraphics& g = run.only();

        QList<double> tops, heights;
        for (const GraphicsCall& fill : g.callsNamed("FillRect")) {
            QCOMPARE(fill.color, kShade);
            if (!tops.contains(fill.number(1))) tops << fill.number(1);
            if (fill.number(1) == 15) heights << fill.number(3);
        }
        // Rows 0 and 2 only: row 0 at 15 is 24 high at most, row 1 at 41, row 2 at 55.
        QCOMPARE(tops, QList<double>({15, 55}));
        QCOMPARE(heights, QList<double>({12, 24, 12, 12, 12}));
        QCOMPARE(firstDrawn(g, "r1c0").number(2), 41 + 9.0);
        // Every text is drawn in the text colour, after its background.
        for (const GraphicsCall& s : stringsOn(g))
            QCOMPARE(s.color, QColor(0, 0, 0));
    }

    void cellPlacement_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("x");
        // The cell is column 1: x 100, 83 wide.
        QTest::newRow("default") << 0 << 0 << false << "1.50"
                                 << "1.50" << 103.0;
        QTest::newRow("left") << 1 << 0 << false << "1.50"
                              << "1.50" << 103.0;
        QTest::newRow("decimal prints left") << 4 << 0 << false << "1.50"
                                             << "1.50" << 103.0;
        QTest::newRow("right") << 3 << 0 << false << "1.50"
                               << "1.50" << 156.0;
        // Wider than the cell, a text starts at the left inset and wraps: it never leaves its cell.
        QTest::newRow("right, wider than the cell") << 3 << 0 << false << "123456789012345"
                                                    << "123456789012345" << 103.0;
        QTest::newRow("centred") << 2 << 0 << false << "2"
                                 << "2" << 141.0;
        QTest::newRow("centred, wider than the cell") << 2 << 0 << false << "123456789012345"
                                                      << "123456789012345" << 103.0;
        QTest::newRow("ticked box") << 3 << 2 << true << "whatever"
                                    << "X" << 141.0;
        QTest::newRow("unticked box") << 0 << 2 << false << "whatever"
                                      << "O" << 141.0;
    }
    void cellPlacement()
    {
        QFETCH(int, alignment);
        QFETCH(int, type);
        QFETCH(bool, checked);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(double, x);
        PrintRun run;
        auto list = std::make_shared<TableList>(QStringList{"A", "B"}, QList<int>{100, 83});
        list->add({"first", text});
        list->alignments[1] = alignment;
        list->at(0, 1).type = type;
        list->at(0, 1).checked = checked;
        ListboxPrinter printer;
        printer.printColonne(list, false, 1, 10);
        RecordingGraphics& g = run.only();

        const QList<GraphicsCall> calls = drawn(g, shown);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].number(1), x);
        QCOMPARE(calls[0].number(3), 83.0 - 6); // wrapped 3 inside either edge of the cell
        if (shown != text) QVERIFY(drawn(g, text).isEmpty());
    }

    void headingsRepeatOnEveryPage()
    {
        // 20 rows fit a page: the 45 rows take three pages.
        PrintRun run;
        ListboxPrinter printer;
        printer.printColonne(sixColumns(45), true, 4, 10);
        RecordingGraphics& g = run.only();

        QCOMPARE(g.pageCount(), 3);
        for (int page = 1; page <= 3; ++page) {
            QStringList headings;
            for (const GraphicsCall& s : stringsOn(g, page))
                if (s.number(2) == 9) headings << s.text();
            QCOMPARE(headings, QStringList({"Code", "Description", "Price", "Q.ty", "Ok"}));
            // The column lines close every page before the next one begins.
            QCOMPARE(columnLinesOn(g, page).size(), 5);
        }
        const QList<int> firstRows = {0, 20, 40};
        for (int r = 0; r < 45; ++r) {
            const QList<GraphicsCall> calls = drawn(g, QStringLiteral("r%1c0").arg(r));
            QCOMPARE(calls.size(), 1);
            QCOMPARE(calls[0].page, r / 20 + 1);
            if (firstRows.contains(r)) QCOMPARE(calls[0].number(2), 15 + 9.0);
        }
    }

    void lastRowNearTheBottomLeavesAHeadingsOnlyPage()
    {
        PrintRun run;
        ListboxPrinter printer;
        printer.printColonne(sixColumns(40), true, 4, 10);
        RecordingGraphics& g = run.only();

        QCOMPARE(g.pageCount(), 3);
        QCOMPARE(stringsOn(g, 3).size(), 5); // the headings only
        QCOMPARE(columnLinesOn(g, 3).size(), 5);
    }

    void rowThatDoesNotFitMovesToTheNextPage()
    {
        // Row 18 starts at 267 and wraps to three lines (36 high): it would end at 303, past the
        // page's 300.
        PrintRun run;
        auto list = sixColumns(20);
        list->at(18, 1).text = "wrapped text that takes three lines";
        list->at(17, 4).bold = true;
        ListboxPrinter printer;
        printer.printColonne(list, true, 4, 10);
        RecordingGraphics& g = run.only();

        QCOMPARE(firstDrawn(g, "r17c0").page, 1);
        const GraphicsCall tall = firstDrawn(g, "wrapped text that takes three lines");
        QCOMPARE(tall.page, 2);
        QCOMPARE(tall.number(2), 15 + 9.0);
        QCOMPARE(firstDrawn(g, "r18c0").page, 2);
        QCOMPARE(columnLinesOn(g, 1).size(), 5);
        for (const GraphicsCall& fill : onPage(g.callsNamed("FillRect"), 1))
            QVERIFY(fill.number(1) + fill.number(3) <= 300);
        // The heading row on the new page takes the style the last printed cell left, not that of
        // the row measured for the break.
        const QList<GraphicsCall> codes = drawn(g, "Code");
        QCOMPARE(codes.size(), 2);
        QCOMPARE(codes[1].bold, true);
    }

    // A heading row (bold text alone) whose first row would go to the next page goes there with it;
    // a heading over nothing (another heading follows) stays where it fits.
    void headingGoesWithItsFirstRow_data()
    {
        QTest::addColumn<bool>("nextIsHeading");
        QTest::addColumn<int>("page");
        QTest::newRow("over a row") << false << 2;
        QTest::newRow("over another heading") << true << 1;
    }
    void headingGoesWithItsFirstRow()
    {
        QFETCH(bool, nextIsHeading);
        QFETCH(int, page);
        // Rows 0 to 19 fill the first page; row 20 starts the second.
        PrintRun run;
        auto list = sixColumns(22);
        for (const int r : {19, 20}) {
            if (r == 20 && !nextIsHeading) continue;
            for (int c = 0; c < 6; ++c)
                list->at(r, c) = TableList::Entry{};
            list->at(r, 1) = TableList::Entry{QStringLiteral("heading %1").arg(r), true};
        }
        ListboxPrinter printer;
        printer.printColonne(list, true, 4, 10);
        RecordingGraphics& g = run.only();

        QCOMPARE(firstDrawn(g, "r18c0").page, 1);
        const GraphicsCall heading = firstDrawn(g, "heading 19");
        QCOMPARE(heading.page, page);
        if (page == 2) QCOMPARE(heading.number(2), 15 + 9.0);
        QCOMPARE(firstDrawn(g, "r21c0").page, 2);
    }

    void rowEndingAtTheBottomStaysOnItsPage_data()
    {
        QTest::addColumn<double>("pageHeight");
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("pages");
        // Row 1 starts at 29 and is three lines (36) high: it ends at 65, and the next row would
        // start at 67. A page that leaves less than a text ascent (9) there is closed at once: a
        // page of headings only follows.
        QTest::newRow("ends on the bottom edge") << 65.0 << 1 << 29 + 9.0 << 2;
        QTest::newRow("one unit past it") << 64.0 << 2 << 15 + 9.0 << 2;
        QTest::newRow("less than an ascent left below it") << 75.0 << 1 << 29 + 9.0 << 2;
        QTest::newRow("an ascent left below it, to the unit") << 76.0 << 1 << 29 + 9.0 << 1;
        QTest::newRow("more than an ascent left, less than a line") << 77.0 << 1 << 29 + 9.0 << 1;
    }
    void rowEndingAtTheBottomStaysOnItsPage()
    {
        QFETCH(double, pageHeight);
        QFETCH(int, page);
        QFETCH(double, y);
        QFETCH(int, pages);
        RecordingSeams seams;
        RecordPrinterPages printed(500, pageHeight);
        QTemporaryDir dir;
        seams.onPrintDialog = [&dir](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("unused.pdf"));
            return true;
        };
        auto list = sixColumns(2);
        list->at(1, 1).text = "wrapped text that takes three lines";
        ListboxPrinter printer;
        printer.printColonne(list, true, 4, 10);
        QCOMPARE(int(printed.jobs.size()), 1);
        RecordingGraphics& g = *printed.jobs.front();

        QCOMPARE(firstDrawn(g, "r0c0").page, 1);
        const GraphicsCall tall = firstDrawn(g, "r1c0");
        QCOMPARE(tall.page, page);
        QCOMPARE(tall.number(2), y);
        QCOMPARE(g.pageCount(), pages);
    }

    void rowTallerThanAPageIsDrawnWhereItStarts()
    {
        // A row that fits no page is not pushed on for ever: first on its page, it prints there.
        PrintRun run;
        auto list = sixColumns(2);
        list->at(0, 1).text = QString("word ").repeated(60).trimmed();
        ListboxPrinter printer;
        printer.printColonne(list, true, 4, 10);
        RecordingGraphics& g = run.only();

        QCOMPARE(firstDrawn(g, "r0c0").page, 1);
        QCOMPARE(firstDrawn(g, "r1c0").page, 2);
    }

    void cancelledDialogPrintsNothing_data()
    {
        QTest::addColumn<bool>("pageSetupOk");
        QTest::addColumn<bool>("printOk");
        QTest::addColumn<int>("printDialogs");
        QTest::newRow("page setup cancelled") << false << true << 0;
        QTest::newRow("printer dialog cancelled") << true << false << 1;
    }
    void cancelledDialogPrintsNothing()
    {
        QFETCH(bool, pageSetupOk);
        QFETCH(bool, printOk);
        QFETCH(int, printDialogs);
        PrintRun run;
        run.seams.onPageSetup = [&](QPrinter&) { return pageSetupOk; };
        run.seams.onPrintDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(run.dir.filePath("unused.pdf"));
            return printOk;
        };
        ListboxPrinter printer;
        printer.printColonne(sixColumns(3), true, 4, 10);
        printer.print(sixColumns(3), true);
        printer.printModificato(sixColumns(3), true, 20, 300, 8);

        QCOMPARE(run.seams.pageSetups, 3);
        QCOMPARE(run.seams.printDialogs, 3 * printDialogs);
        QVERIFY(run.pages.jobs.empty());
        QVERIFY(run.seams.messages.isEmpty());
    }

    void headingTextOnEveryPage()
    {
        // 18 rows fit below the heading text; the 20 rows take two pages.
        PrintRun run;
        ListboxPrinter printer;
        printer.StringaIntestazione = "Customer list";
        printer.printColonne(sixColumns(20), true, 4, 10);
        RecordingGraphics& g = run.only();

        QCOMPARE(g.pageCount(), 2);
        for (int page = 1; page <= 2; ++page) {
            const QList<GraphicsCall> title = onPage(drawn(g, "Customer list"), page);
            QCOMPARE(title.size(), 1);
            QCOMPARE(title[0].bold, true);
            QCOMPARE(title[0].size, 10.0);
            QCOMPARE(QList<double>({title[0].number(1), title[0].number(2), title[0].number(3)}),
                     QList<double>({0, 15, 490}));
            // The heading row starts at the text's height plus 15; lines run from there.
            QCOMPARE(firstOf(onPage(drawn(g, "Code"), page), "heading").number(2), 27 + 9.0);
            for (const GraphicsCall& line : onPage(g.callsNamed("DrawLine"), page))
                if (line.number(0) == line.number(2)) QCOMPARE(line.number(1), 27.0);
        }
        // The first row starts 5 below the rule at 39.
        QCOMPARE(firstDrawn(g, "r0c0").number(2), 44 + 9.0);
        QCOMPARE(firstDrawn(g, "r18c0").page, 2);
        QCOMPARE(firstDrawn(g, "r18c0").number(2), 44 + 9.0);
    }

    void printPrintsEveryColumnWithoutHeadingText()
    {
        PrintRun run;
        ListboxPrinter printer;
        printer.StringaIntestazione = "not printed";
        printer.print(sixColumns(2), true);
        RecordingGraphics& g = run.only();

        QVERIFY(drawn(g, "not printed").isEmpty());
        // All six columns stretched over the page: 500 / 340.
        const GraphicsCall last = firstDrawn(g, "r0c5");
        QCOMPARE(last.size, 10.0);
        QCOMPARE(last.number(3), 58.0 - 6); // wrapped 3 inside either edge of its cell
        QCOMPARE(firstDrawn(g, "Code").number(2), 9.0);
    }

    void listsThePrinterCannotPlace_data()
    {
        QTest::addColumn<bool>("heading");
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<bool>("zeroWidths");
        QTest::addColumn<QList<double>>("cellX");
        QTest::newRow("no heading row") << false << 4 << false << QList<double>{0, 166, 249, 332, 415};
        // 500 / 340 in single precision: 100 -> 147, 50 -> 73.
        QTest::newRow("last column past the list")
            << true << 9 << false << QList<double>{0, 147, 220, 293, 366, 439};
        QTest::newRow("negative last column")
            << true << -1 << false << QList<double>{0, 147, 220, 293, 366, 439};
        QTest::newRow("no width to stretch") << true << 4 << true << QList<double>{0, 0, 0, 0, 0};
    }
    void listsThePrinterCannotPlace()
    {
        QFETCH(bool, heading);
        QFETCH(int, lastColumn);
        QFETCH(bool, zeroWidths);
        QFETCH(QList<double>, cellX);
        PrintRun run;
        auto list = sixColumns(2);
        list->heading = heading;
        if (zeroWidths) list->widths = {0, 0, 0, 0, 0, 0};
        ListboxPrinter printer;
        printer.printColonne(list, true, lastColumn, 10);
        RecordingGraphics& g = run.only();

        QList<double> xs;
        for (const GraphicsCall& fill : g.callsNamed("FillRect"))
            if (fill.number(1) == (heading ? 15 : 3)) xs << fill.number(0);
        QCOMPARE(xs, cellX);
        // A column without width has no room for its heading or its cells' text: nothing of it
        // could stand inside it.
        QCOMPARE(drawn(g, "Code").size(), heading && !zeroWidths ? 1 : 0);
        if (zeroWidths) QVERIFY(drawn(g, "r0c0").isEmpty());
        QVERIFY(!columnLinesOn(g, 1).isEmpty());
    }

    void monthSheetBelowTheCallersTitle()
    {
        RecordingSeams seams;
        RecordingGraphics g(500, 300);
        g.SetTextSize(12);
        g.SetBold(true);
        g.DrawString("November 2022", 0, 13);
        g.SetBold(false);
        const int before = int(g.calls.size());

        ListboxPrinter printer;
        Graphics& back = printer.printModificatoRitorno(g, sixColumns(3), true, 20, 300, 4, 8);
        QCOMPARE(&back, static_cast<Graphics*>(&g));
        QCOMPARE(seams.pageSetups + seams.printDialogs, 0);

        // Headings of columns 0 to 4 only, at size 8, their top at 20.
        QStringList headings;
        for (const GraphicsCall& s : g.calls.mid(before))
            if (s.name == "DrawString" && qFuzzyCompare(s.number(2), 27.2)) {
                headings << s.text();
                QCOMPARE(s.size, 8.0);
            }
        QCOMPARE(headings, QStringList({"Code", "Description", "Price", "Q.ty", "Ok"}));
        // The rule under them (height 9), the first row 3 below it.
        const GraphicsCall rule = firstOf(g.callsNamed("DrawLine"), "rule");
        QCOMPARE(QList<double>({rule.number(0), rule.number(1), rule.number(2)}),
                 QList<double>({0, 29, 500}));
        QCOMPARE(firstOf(g.callsNamed("FillRect"), "background").number(1), 32.0);
        // Column lines from the table's top down `lineLength`, for the printed columns.
        QList<QList<double>> lines;
        for (const GraphicsCall& line : g.callsNamed("DrawLine"))
            if (line.number(0) == line.number(2))
                lines << QList<double>{line.number(0), line.number(1), line.number(3)};
        QCOMPARE(lines, QList<QList<double>>(
                            {{0, 20, 320}, {166, 20, 320}, {249, 20, 320}, {332, 20, 320}, {415, 20, 320}}));
        QCOMPARE(g.pageCount(), 1);
    }

    void monthSheetOverSeveralPages()
    {
        // At size 8 a row is 9 high and rows are 11 apart: 24 rows fit below the headings.
        RecordingSeams seams;
        RecordingGraphics g(500, 300);
        g.DrawString("November 2022", 0, 13);
        auto list = sixColumns(30);
        list->at(23, 5).bold = true; // the last cell of page 1
        ListboxPrinter printer;
        printer.printModificatoRitorno(g, list, true, 20, 300, -1, 8);

        QCOMPARE(g.pageCount(), 2);
        QCOMPARE(drawn(g, "November 2022").size(), 1);
        QCOMPARE(firstDrawn(g, "r23c0").page, 1);
        const GraphicsCall second = firstDrawn(g, "r24c0");
        QCOMPARE(second.page, 2);
        QCOMPARE(second.number(2), 32 + 8 * 0.9);
        // A negative last column prints every column.
        QVERIFY(!drawn(g, "r0c5").isEmpty());
        // Headings on page 2 at topY again, in the style the last cell of page 1 left.
        const QList<GraphicsCall> codes = drawn(g, "Code");
        QCOMPARE(codes.size(), 2);
        const GraphicsCall heading = codes[1];
        QCOMPARE(heading.page, 2);
        QCOMPARE(heading.number(2), 20 + 8 * 0.9);
        QVERIFY(heading.bold);
    }

    void printModificatoHeadsAtSize10()
    {
        PrintRun run;
        ListboxPrinter printer;
        printer.printModificato(sixColumns(2), true, 20, 300, 8);
        RecordingGraphics& g = run.only();

        QCOMPARE(firstDrawn(g, "Paid").size, 10.0);
        QCOMPARE(firstDrawn(g, "Paid").number(2), 29.0);
        QCOMPARE(firstDrawn(g, "r0c5").size, 8.0);
    }
};

PANDIX_TEST_MAIN(TstListboxPrinter)
#include "tst_listboxprinter.moc"
