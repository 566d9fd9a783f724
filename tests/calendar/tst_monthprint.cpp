#include "CalendarFixture.h"
#include "PdfTools.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace CalendarFixture;

namespace
{
// The text of pages `from` to `to` of a PDF (0: to the end), with runs of blanks made one.
QString pdfText(const QString& file, int from = 1, int to = 0)
{
    return PdfTools::pdfText(file, from, to).simplified();
}

// The page-setup dialog answers `setup`; the printer dialog prints to `file` as PDF.
void printToPdf(RecordingSeams& seams, const QString& file, QPageSize::PageSizeId setup = QPageSize::A4)
{
    seams.onPageSetup = [setup, file](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(setup));
        return true;
    };
    seams.onPrintDialog = [file](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
}

// The printable area of a page of that size, in points from the paper's corner, as the printer
// dialog's printer gives it.
QRectF printableArea(QPageSize::PageSizeId setup)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(setup));
    return printer.pageLayout().paintRectPoints();
}

// The first word `testo` on page `page`; a null box when there is none.
QRectF box(const QList<PdfTools::Word>& words, const QString& testo, int page = 1)
{
    for (const PdfTools::Word& p : words)
        if (p.page == page && p.testo == testo) return p.box;
    return {};
}

std::unique_ptr<ContainerCalendario> damicoFebruary(TestDb& db)
{
    db.exec("insert into acquisti "
            "(id,idcli,idprodotto,giorno,mese,anno,codice,descrizione,prezzo,quantita,totale,"
            "consegnato,pagato) values (20,1,1,5,2,2024,'PAN01','Pane comune',2.5,2,5.0,1,1)");
    db.exec("insert into acquisti "
            "(id,idcli,idprodotto,giorno,mese,anno,codice,descrizione,prezzo,quantita,totale) "
            "values (21,1,2,29,2,2024,'FOC02','Focaccia all''olio',3.2,1,3.2)");
    auto page = openPage();
    showMonth(*page, 2, 2024);
    selectCustomer(*page, TestDb::DAmico);
    return page;
}
} // namespace

// The month sheet: the title naming month, year and customer, then the grid's first five columns.
class TstMonthPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_PDF_TOOLS("PDFTOTEXT", "PDFINFO"); }
    void cleanup() { closeWindows(); }

    void sheetOfTheMonth()
    {
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("mese.pdf");
        printToPdf(seams, file);
        auto page = damicoFebruary(db);
        QTest::mouseClick(page->BevelButton13(), Qt::LeftButton);
        QCOMPARE(seams.pageSetups, 1);
        QCOMPARE(seams.printDialogs, 1);
        QVERIFY(QFile::exists(file));
        const QString testo = pdfText(file);
        QVERIFY2(testo.startsWith("Mese: 2 - Anno: 2024 - Cliente: D'Amico & Figli 10%"),
                 qPrintable(testo.left(200)));
        QVERIFY(testo.contains("Code Description Price Q.ty Total"));
        QVERIFY(testo.contains("Thursday, February 1, 2024"));
        QVERIFY(testo.contains("Thursday, February 29, 2024"));
        QVERIFY(testo.contains("PAN01 Pane comune 2.50 2.00 5.00"));
        QVERIFY(testo.contains("Monthly service cost: 5.00"));
        QVERIFY(testo.contains("------- 13.20"));
        // The ticks and their headings are not printed.
        QVERIFY(!testo.contains("Paid"));
        QVERIFY(!testo.contains(QRegularExpression("\\bOk\\b")));
        QVERIFY(!testo.contains(QRegularExpression("\\b[XO]\\b")));

        // "Print all" prints the same sheet.
        const QString firstOne = testo;
        QFile::remove(file);
        page->BevelButton17_Action(page->BevelButton17());
        QCOMPARE(pdfText(file), firstOne);
        QCOMPARE(seams.pageSetups, 2);
    }

    // Where things stand on the sheet: the title at the printable area's top left, the table 20
    // below the area's top with the five columns stretched over the area's width, each heading
    // centred on its column and each cell 3 inside its column's left edge.
    void sheetLayout()
    {
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("mese.pdf");
        printToPdf(seams, file);
        auto page = damicoFebruary(db);
        page->BevelButton13_Action(page->BevelButton13());
        const QList<PdfTools::Word> words = PdfTools::words(file);
        QVERIFY(!words.isEmpty());
        const QRectF area = printableArea(QPageSize::A4);

        const QRectF title = box(words, "Mese:");
        QVERIFY(!title.isNull());
        QVERIFY2(qAbs(title.left() - area.left()) < 1.5, qPrintable(QString::number(title.left())));
        // Its baseline 13 below the area's top.
        QVERIFY2(title.top() > area.top() && title.top() < area.top() + 13 &&
                     title.bottom() > area.top() + 13 && title.bottom() < area.top() + 20,
                 qPrintable(QString("%1..%2").arg(title.top()).arg(title.bottom())));

        // The columns as the printer stretches the grid's five first columns.
        double sum = 0;
        for (int c = 0; c < 5; ++c)
            sum += page->ListaMese()->ColumnWidthActual(c);
        QVERIFY(sum > 0);
        QList<double> x{area.left()}, w;
        for (int c = 0; c < 5; ++c) {
            w << int(page->ListaMese()->ColumnWidthActual(c) * area.width() / sum);
            x << x.last() + w.last();
        }
        QVERIFY2(qAbs(x.last() - area.right()) < 5, qPrintable(QString::number(x.last())));

        const QStringList titles{"Code", "Description", "Price", "Q.ty", "Total"};
        for (int c = 0; c < 5; ++c) {
            const QRectF t = box(words, titles[c]);
            QVERIFY2(!t.isNull(), qPrintable(titles[c]));
            QVERIFY2(qAbs(t.center().x() - (x[c] + w[c] / 2)) < 1.5,
                     qPrintable(titles[c] + ": " + QString::number(t.center().x())));
            QVERIFY2(qAbs(t.top() - (area.top() + 20)) < 2,
                     qPrintable(titles[c] + ": " + QString::number(t.top())));
        }

        // The 5th's purchase row, one cell per column.
        const QRectF codice = box(words, "PAN01");
        const QList<QRectF> cells{codice, box(words, "Pane"), box(words, "2.50"), box(words, "2.00"),
                                  box(words, "5.00")};
        for (int c = 0; c < 5; ++c) {
            QVERIFY2(qAbs(cells[c].left() - (x[c] + 3)) < 1.5,
                     qPrintable(QString("column %1: %2").arg(c).arg(cells[c].left())));
            QCOMPARE(cells[c].top(), codice.top());
        }
        // The first day row starts 3 below the headings' row.
        const QRectF firstOne = box(words, "Thursday,");
        const QRectF heading = box(words, "Code");
        QVERIFY2(firstOne.top() > heading.bottom() && firstOne.top() < heading.bottom() + 6,
                 qPrintable(QString::number(firstOne.top())));
        QVERIFY2(qAbs(firstOne.left() - (x[1] + 3)) < 1.5, qPrintable(QString::number(firstOne.left())));
        // Rows follow one another down the page.
        QVERIFY(box(words, "Friday,").top() > firstOne.bottom());
        QVERIFY(codice.top() > box(words, "Monday,").bottom());
    }

    // A long month runs over several pages: the headings come again on each, the title only on the
    // first.
    void severalPages()
    {
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("mese.pdf");
        printToPdf(seams, file, QPageSize::A6);
        auto page = damicoFebruary(db);
        page->BevelButton13_Action(page->BevelButton13());
        const int n = PdfTools::pageCount(file);
        QVERIFY2(n >= 2, qPrintable(QString::number(n)));
        QVERIFY(pdfText(file, 1, 1).startsWith("Mese: 2"));
        const QList<PdfTools::Word> words = PdfTools::words(file);
        const QRectF area = printableArea(QPageSize::A6);
        for (int p = 2; p <= n; ++p) {
            const QString t = pdfText(file, p, p);
            QVERIFY(t.startsWith("Code Description Price Q.ty Total"));
            QVERIFY(!t.contains("Mese:"));
            // The table starts again 20 below the area's top; the title's place stays empty.
            const QRectF codice = box(words, "Code", p);
            QVERIFY2(qAbs(codice.top() - (area.top() + 20)) < 2, qPrintable(QString::number(codice.top())));
        }
        // The rows of a page stay above its bottom edge.
        for (const PdfTools::Word& w : words)
            QVERIFY2(w.box.bottom() <= area.bottom() + 1, qPrintable(w.testo));
        QVERIFY(pdfText(file, n, n).contains("13.20"));
    }

    // A day's heading never stands alone at the foot of a page: when its first purchase does not
    // fit below it, the heading goes to the next page with it.
    void dayHeadingGoesWithItsFirstRow_data()
    {
        QTest::addColumn<int>("prodotti"); // purchases every day of March 2027
        QTest::addColumn<int>("setup");
        // One purchase a day fits one A4 page.
        for (const auto& [prodotti, nome, setup] :
             {std::tuple(1, "A5", QPageSize::A5), std::tuple(2, "A5", QPageSize::A5),
              std::tuple(3, "A5", QPageSize::A5), std::tuple(2, "A4", QPageSize::A4),
              std::tuple(3, "A4", QPageSize::A4)})
            QTest::addRow("%d a day, %s", prodotti, nome) << prodotti << int(setup);
    }
    void dayHeadingGoesWithItsFirstRow()
    {
        QFETCH(int, prodotti);
        QFETCH(int, setup);
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("mese.pdf");
        printToPdf(seams, file, QPageSize::PageSizeId(setup));
        for (int giorno = 1; giorno <= 31; ++giorno)
            for (int k = 1; k <= prodotti; ++k)
                QVERIFY(db.exec("insert into acquisti (idcli,idprodotto,giorno,mese,anno,codice,descrizione,"
                                "prezzo,quantita,totale) values (?,1,?,3,2027,?,'Pane comune',2.5,1,2.5)",
                                {TestDb::DAmico, giorno, QString("P%1").arg(k)}));
        auto page = openPage();
        showMonth(*page, 3, 2027);
        selectCustomer(*page, TestDb::DAmico);
        page->BevelButton13_Action(page->BevelButton13());
        const int pages = PdfTools::pageCount(file);
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));

        // The lowest line of every page but the last is a purchase, never a day's heading.
        const QList<PdfTools::Word> words = PdfTools::words(file);
        const QStringList days = {"Monday,", "Tuesday,",  "Wednesday,", "Thursday,",
                                  "Friday,", "Saturday,", "Sunday,"};
        int headings = 0;
        for (int p = 1; p <= pages; ++p) {
            PdfTools::Word lastWord;
            for (const PdfTools::Word& w : words)
                if (w.page == p && (lastWord.testo.isEmpty() || w.box.bottom() > lastWord.box.bottom() + 1))
                    lastWord = w;
            for (const PdfTools::Word& w : words)
                if (w.page == p && days.contains(w.testo)) ++headings;
            if (p < pages)
                QVERIFY2(!days.contains(lastWord.testo),
                         qPrintable(QString("page %1 ends with the heading of a day").arg(p)));
        }
        QCOMPARE(headings, 31);
    }

    // The sheet names the customer whose month the grid shows, also when the list has lost the
    // selection since.
    void customerOfTheGrid()
    {
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("mese.pdf");
        printToPdf(seams, file);
        auto page = damicoFebruary(db);
        page->ElencoClienti()->SetListIndex(-1);
        page->BevelButton13_Action(page->BevelButton13());
        QVERIFY(pdfText(file).startsWith("Mese: 2 - Anno: 2024 - Cliente: D'Amico & Figli 10% Code"));
    }

    // Cancelling either dialog prints nothing.
    void cancelPrintsNothing_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<int>("printDialogs");
        QTest::newRow("page setup cancelled") << false << 0;
        QTest::newRow("printer dialog cancelled") << true << 1;
    }
    void cancelPrintsNothing()
    {
        QFETCH(bool, setting);
        QFETCH(int, printDialogs);
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("mese.pdf");
        seams.onPageSetup = [setting, file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return setting;
        };
        seams.onPrintDialog = [](QPrinter&) { return false; };
        auto page = damicoFebruary(db);
        page->BevelButton13_Action(page->BevelButton13());
        QCOMPARE(seams.printDialogs, printDialogs);
        QVERIFY(!QFile::exists(file));
    }
};

PANDIX_TEST_MAIN(TstMonthPrint)
#include "tst_monthprint.moc"
