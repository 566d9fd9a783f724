// Jobs for a printer of the print system: drawn whole into a file of their own and handed to the
// printer's queue (here a recording seam in its place) only when they end; the order, the copies
// and the job's name as the queue gets them; a job the queue refuses; prints that send nothing.
#include "daily/ContainerCalendarioGiorno.h"
#include "printing/PrinterGraphics.h"

#include "../daily/DailyFixture.h"
#include "PdfTools.h"
#include "RecordingSeams.h"
#include "StoredSetup.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// The option `name` of `job`, or a null text when it has none.
QByteArray option(const Seams::PrintJob& job, const QByteArray& name)
{
    for (const auto& [n, v] : job.options)
        if (n == name) return v.isNull() ? QByteArray("") : v;
    return {};
}

// The page numbers ("Page<n>") of a job's file, in the order of its pages.
QList<int> pagesOf(const QString& file)
{
    QList<int> pages;
    for (const PdfTools::Word& w : PdfTools::words(file))
        if (w.testo.startsWith("Page")) pages << w.testo.mid(4).toInt();
    return pages;
}

void pdfPrinter(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}
} // namespace

class TstPrintQueue : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        if (!PdfTools::available("PDFTOTEXT")) QSKIP("pdftotext is needed");
    }

    // Qt tells the print system no page order: "Reverse" is drawn here, also on a queue that makes
    // its own copies (which it is left to make, in sets when collated). A queue without copies of
    // its own gets them drawn. The range is the job's already: the queue is not told it again.
    void orderAndCopiesOnAQueue_data()
    {
        QTest::addColumn<bool>("makesCopies");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("from"); // 0: every page
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("sent"); // the pages in the job's file
        QTest::newRow("in order") << true << 1 << true << false << 0 << 0 << QList<int>{1, 2, 3, 4};
        QTest::newRow("reversed") << true << 1 << true << true << 0 << 0 << QList<int>{4, 3, 2, 1};
        QTest::newRow("reversed, the queue makes two copies")
            << true << 2 << true << true << 0 << 0 << QList<int>{4, 3, 2, 1};
        QTest::newRow("pages 2 to 3 reversed, the queue makes three copies not collated")
            << true << 3 << false << true << 2 << 3 << QList<int>{3, 2};
        QTest::newRow("reversed, two copies drawn for a queue without copies")
            << false << 2 << true << true << 0 << 0 << QList<int>{4, 3, 2, 1, 4, 3, 2, 1};
    }
    void orderAndCopiesOnAQueue()
    {
        QFETCH(bool, makesCopies);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, reverse);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, sent);
        RecordingSeams seams;
        QTemporaryDir kept;
        seams.keepJobsIn = kept.path();
        QPrinter printer(QPrinter::HighResolution);
        pdfPrinter(printer, dir.filePath("not-this-file.pdf"));
        printer.setDocName("Labels 2021-03-05");
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        printer.setPageOrder(reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        const PrinterGraphics::Queue queue{
            "Label", makesCopies, {"page-ranges", "2-3", "media-type", "labels"}, int(QPrinter::DuplexNone)};
        {
            PrinterGraphics g(printer, queue);
            for (int page = 1; page <= 4; ++page) {
                if (page > 1) g.NextPage();
                g.DrawString(QString("Page%1").arg(page), 20, 30);
            }
            QVERIFY(seams.sentJobs.isEmpty()); // nothing goes before the job is whole
        }
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(seams.sentJobs.size(), 1);
        const Seams::PrintJob& job = seams.sentJobs.first();
        QCOMPARE(job.printer, QString("Label"));
        QCOMPARE(job.title, QString("Labels 2021-03-05"));
        QCOMPARE(pagesOf(job.file), sent);
        QCOMPARE(option(job, "copies"),
                 makesCopies && copies > 1 ? QByteArray::number(copies) : QByteArray());
        QCOMPARE(option(job, "Collate"),
                 makesCopies && copies > 1 && collate ? QByteArray("True") : QByteArray());
        QCOMPARE(option(job, "media"), printer.pageLayout().pageSize().key().toUtf8());
        QCOMPARE(option(job, "media-type"), QByteArray("labels"));
        QVERIFY(option(job, "page-ranges").isNull());
        QVERIFY(!QFile::exists(dir.filePath("not-this-file.pdf")));
    }

    // Cancel while a job for a queue is drawn: nothing reaches the queue, nothing is said.
    void cancelledJobSendsNothingToTheQueue()
    {
        RecordingSeams seams;
        seams.cancelAtStep = 2;
        QPrinter printer(QPrinter::HighResolution);
        pdfPrinter(printer, dir.filePath("unused.pdf"));
        QString spool;
        {
            PrinterGraphics g(printer, PrinterGraphics::Queue{"Office", true, {}, 0});
            spool = printer.outputFileName();
            for (int page = 1; page <= 6 && !g.Cancelled(); ++page) {
                if (page > 1) g.NextPage();
                g.DrawString(QString("Page%1").arg(page), 20, 30);
            }
            QVERIFY(g.Cancelled());
        }
        QCOMPARE(seams.progressSteps, QList<int>({1, 2}));
        QVERIFY(seams.sentJobs.isEmpty());
        QVERIFY(seams.messages.isEmpty());
        QVERIFY(!QFile::exists(spool));
    }

    // A queue that does not take the job (it rejects jobs, or the printer is gone): said, with the
    // print system's reason.
    void refusedJobIsSaid()
    {
        RecordingSeams seams;
        seams.refuseJobs = "The printer or class does not exist.";
        QPrinter printer(QPrinter::HighResolution);
        pdfPrinter(printer, dir.filePath("unused.pdf"));
        {
            PrinterGraphics g(printer, PrinterGraphics::Queue{"Office", true, {}, 0});
            g.DrawString("Page1", 20, 30);
        }
        QCOMPARE(seams.sentJobs.size(), 1);
        QCOMPARE(seams.messages,
                 QStringList("The printer \"Office\" did not take the job (The printer or class "
                             "does not exist.): nothing was printed."));
    }

    // A print that sends nothing says so: a range wholly past the last page, or one whose pages
    // hold nothing drawn, never sends blank pages, whatever the copies, the order or the device.
    void rangeWithoutADrawnPage_data()
    {
        QTest::addColumn<QList<bool>>("drawn"); // what each page of the job has on it
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("queue");
        QTest::addColumn<QString>("said");
        const QString past = "No printed page is in the range 2 to 2 (the print ends at page 1): nothing "
                             "was printed.";
        const QString blank = "No printed page is in the range 2 to 2 (the print ends at page 3): nothing "
                              "was printed.";
        QTest::newRow("past a one-page job, two copies")
            << QList<bool>{true} << 2 << 2 << false << false << past;
        QTest::newRow("past a one-page job, one copy")
            << QList<bool>{true} << 2 << 1 << false << false << past;
        QTest::newRow("a blank page, two copies")
            << QList<bool>{true, false, true} << 2 << 2 << false << false << blank;
        QTest::newRow("a blank page, one copy")
            << QList<bool>{true, false, true} << 2 << 1 << false << false << blank;
        QTest::newRow("a blank page, reversed")
            << QList<bool>{true, false, true} << 2 << 1 << true << false << blank;
        QTest::newRow("a blank page on a queue, two copies")
            << QList<bool>{true, false, true} << 2 << 2 << false << true << blank;
    }
    void rangeWithoutADrawnPage()
    {
        QFETCH(QList<bool>, drawn);
        QFETCH(int, from);
        QFETCH(int, copies);
        QFETCH(bool, reverse);
        QFETCH(bool, queue);
        QFETCH(QString, said);
        RecordingSeams seams;
        const QString file = dir.filePath(QString("range-%1.pdf").arg(QTest::currentDataTag()));
        QPrinter printer(QPrinter::HighResolution);
        pdfPrinter(printer, file);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, from);
        printer.setCopyCount(copies);
        printer.setPageOrder(reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        QString written;
        {
            std::unique_ptr<PrinterGraphics> g =
                queue ? std::make_unique<PrinterGraphics>(printer,
                                                          PrinterGraphics::Queue{"Office", false, {}, 0})
                      : std::make_unique<PrinterGraphics>(printer);
            written = printer.outputFileName();
            for (int page = 1; page <= drawn.size(); ++page) {
                if (page > 1) g->NextPage();
                if (drawn[page - 1]) g->DrawString(QString("Page%1").arg(page), 20, 30);
            }
        }
        QVERIFY2(!QFile::exists(written),
                 qPrintable(QString("%1 pages sent").arg(PdfTools::pageCount(written))));
        QVERIFY(seams.sentJobs.isEmpty());
        QCOMPARE(seams.messages, QStringList(said));
    }

    // Every job is named by what it prints, in the queue and as a PDF file's title.
    void jobsAreNamed()
    {
        using namespace giorno;
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        const QDate sampleDay(2021, 3, 5);
        purchase(db, customer(db, "Rossi Mario", "NORD"), sampleDay, "PAN01", "Pane", 1, 1);
        QStringList names;
        const QString pdf = dir.filePath("named.pdf");
        seams.printToPdf(pdf);
        seams.onPrintDialog = [&names, pdf](QPrinter& printer) {
            names << printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        storePageSetup(LabelPaper());
        page.StampaEtichetteDymo();
        page.BevelButton3_Action();
        QCOMPARE(names, QStringList({"Labels 2021-03-05", "Delivery list 2021-03-05"}));
        QVERIFY(seams.messages.isEmpty());
        const QString info = PdfTools::run("PDFINFO", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Delivery list 2021-03-05\\n")),
                 qPrintable(info));
    }
};

PANDIX_TEST_MAIN(TstPrintQueue)
#include "tst_printqueue.moc"
