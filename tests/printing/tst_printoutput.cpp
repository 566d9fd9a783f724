// Real output: lists printed through the printer dialog's answer into PDF files, read back with
// pdftotext and pdfinfo.
#include "PdfTools.h"
#include "PrintingFixtures.h"
#include "RecordingSeams.h"
#include "TestMain.h"
#include "controls/ListBox.h"
#include "printing/ListboxPrinter.h"
#include "printing/PrinterGraphics.h"

#include <QFile>
#include <QHash>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// The pages of a PDF's text, in order.
QStringList pdfPages(const QString& file)
{
    QStringList pages = PdfTools::pdfText(file).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}
} // namespace

class TstPrintOutput : public QObject
{
    Q_OBJECT

private slots:
    void longListPrintsEveryRowOnceUnderItsHeadings()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("customers.pdf");
        RecordingSeams seams;
        seams.printToPdf(file);

        ListBox list;
        list.resize(618, 400);
        list.SetColumnCount(6);
        list.SetHeadings("Name\tAddress\tZip\tTown\tPhone\tid");
        list.SetHasHeading(true);
        list.SetColumnWidths("30%,30%,10%,15%,*,0");
        list.SetColumnAlignment(2, ListBox::AlignCenter);
        list.SetColumnAlignment(4, ListBox::AlignRight);
        for (int i = 1; i <= 120; ++i)
            list.AddRow({QStringLiteral("Customer %1").arg(i, 3, 10, QLatin1Char('0')),
                         QStringLiteral("Via Roma %1").arg(i), "20100", "Milano",
                         QStringLiteral("02-%1").arg(1000 + i),
                         QStringLiteral("ID%1").arg(i, 4, 10, QLatin1Char('0'))});
        list.SetCellBold(0, 0, true);
        QVERIFY(list.ColumnWidthActual(0) > 0);

        ListboxPrinter printer;
        printer.printColonne(list, true, 4, 10);
        QVERIFY(seams.messages.isEmpty());
        QVERIFY(QFile::exists(file));
        keep(file, "listprint.pdf");

        const QString info = PdfTools::run("PDFINFO", {file});
        QVERIFY2(
            info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
            qPrintable(info));
        const QStringList pages = pdfPages(file);
        QVERIFY(pages.size() >= 2);
        QCOMPARE(PdfTools::pageCount(file), int(pages.size()));
        for (const QString& page : pages)
            for (const QString heading : {"Name", "Address", "Zip", "Town", "Phone"})
                QVERIFY2(page.contains(QRegularExpression("\\b" + heading + "\\b")),
                         qPrintable(QString("%1 missing on a page").arg(heading)));
        const QString all = pages.join(QLatin1Char('\n'));
        for (int i = 1; i <= 120; ++i) {
            const QString name = QStringLiteral("Customer %1").arg(i, 3, 10, QLatin1Char('0'));
            QCOMPARE(all.count(name), 1);
            QCOMPARE(all.count(QStringLiteral("02-%1").arg(1000 + i)), 1);
        }
        // The unseen id column's cells do not print.
        QVERIFY(!all.contains("ID0"));
    }

    void listStandsWhereItsColumnsAndRowsSayOnThePaper()
    {
        // A4 with 36 pt margins: the printable area is 523 x 770 pt from (36, 36).
        QTemporaryDir dir;
        const QString file = dir.filePath("placed.pdf");
        RecordingSeams seams;
        seams.onPrintDialog = [file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(36, 36, 36, 36), QPageLayout::Point));
            return true;
        };
        ListBox list;
        list.resize(600, 400);
        list.SetColumnCount(4);
        list.SetHeadings("Name\tTown\tPhone\tid");
        list.SetHasHeading(true);
        list.SetColumnWidths("50%,25%,25%,0");
        list.SetColumnAlignment(2, ListBox::AlignRight);
        for (int i = 1; i <= 80; ++i)
            list.AddRow({QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')), "Milano",
                         QStringLiteral("02-%1").arg(1000 + i), QString::number(i)});
        ListboxPrinter printer;
        printer.printColonne(list, true, 2, 10);
        QVERIFY(seams.messages.isEmpty());
        keep(file, "listplaced.pdf");

        const QList<PdfTools::Word> words = PdfTools::words(file);
        QVERIFY(!words.isEmpty());
        const auto find = [&](const QString& text) {
            for (const PdfTools::Word& w : words)
                if (w.testo == text) return w;
            return PdfTools::Word{};
        };
        // The columns stretched over the printable width: 261.5, 130.75 and 130.75 pt.
        const double w0 = 523.0 * list.ColumnWidthActual(0) /
                          (list.ColumnWidthActual(0) + list.ColumnWidthActual(1) + list.ColumnWidthActual(2));
        const double left = 36;
        const PdfTools::Word name = find("Name01"), town = find("Milano"), phone = find("02-1001");
        QCOMPARE(name.page, 1);
        QVERIFY2(qAbs(name.box.left() - (left + 3)) < 1.5, qPrintable(QString::number(name.box.left())));
        QVERIFY2(qAbs(town.box.left() - (left + w0 + 3)) < 2, qPrintable(QString::number(town.box.left())));
        // Right-aligned, 3 pt inside the printable area's right edge.
        QVERIFY2(qAbs(phone.box.right() - (left + 523 - 3)) < 2,
                 qPrintable(QString::number(phone.box.right())));
        // Headings above the first row, at the top of the printable area.
        const PdfTools::Word heading = find("Name");
        QVERIFY2(heading.box.top() >= 36 && heading.box.top() < 40,
                 qPrintable(QString::number(heading.box.top())));
        QVERIFY(name.box.top() > heading.box.bottom());

        // Rows a line of 10 pt text (plus 2) apart, down to the printable area's bottom, then on
        // the next page under the headings again.
        QList<PdfTools::Word> firstColumn;
        for (const PdfTools::Word& w : words)
            if (w.testo.startsWith("Name") && w.testo != "Name") firstColumn << w;
        QCOMPARE(firstColumn.size(), 80);
        const double pitch = firstColumn[1].box.top() - firstColumn[0].box.top();
        QVERIFY2(pitch >= 12 && pitch <= 15, qPrintable(QString::number(pitch)));
        int lastOnPage1 = 0;
        for (int i = 1; i < firstColumn.size() && firstColumn[i].page == 1; ++i) {
            QVERIFY(qAbs(firstColumn[i].box.top() - firstColumn[i - 1].box.top() - pitch) < 0.5);
            lastOnPage1 = i;
        }
        QVERIFY2(firstColumn[lastOnPage1].box.bottom() <= 36 + 770,
                 qPrintable(QString::number(firstColumn[lastOnPage1].box.bottom())));
        QVERIFY2(firstColumn[lastOnPage1].box.bottom() > 36 + 770 - 2 * pitch,
                 qPrintable(QString::number(firstColumn[lastOnPage1].box.bottom())));
        const PdfTools::Word next = firstColumn[lastOnPage1 + 1];
        QCOMPARE(next.page, 2);
        QVERIFY(qAbs(next.box.top() - name.box.top()) < 0.5);
        QVERIFY(qAbs(next.box.left() - name.box.left()) < 0.5);
    }

    void contextOnWhichNothingIsDrawnSendsNoJob()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("blank.pdf"));
        {
            PrinterGraphics g(printer);
            g.NextPage();
            QCOMPARE(g.Width(), printer.pageLayout().paintRect(QPageLayout::Point).width());
        }
        QVERIFY(!QFile::exists(dir.filePath("blank.pdf")));

        // Pages asked for before the first drawing still come out once something is drawn.
        printer.setOutputFileName(dir.filePath("second.pdf"));
        {
            PrinterGraphics g(printer);
            g.NextPage();
            g.DrawString("on the second page", 10, 20);
        }
        const QStringList pages = pdfPages(dir.filePath("second.pdf"));
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].trimmed().isEmpty());
        QVERIFY(pages[1].contains("on the second page"));
    }

    // A job sends the pages of the range the printer dialog chose, and draws again the copies that
    // the device does not make itself (a PDF file holds them one after the other): in sets when
    // collated, each page its number of times when not, from the last page when reversed. A copy
    // is the same page: every word at the same place, in the same font and size.
    void rangeAndCopiesOfAJob_data()
    {
        QTest::addColumn<int>("from"); // 0: every page
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QList<int>>("sent"); // the job's pages in the file, in order
        QTest::newRow("every page once") << 0 << 0 << 1 << true << false << QList<int>{1, 2, 3, 4};
        QTest::newRow("pages 2 to 3") << 2 << 3 << 1 << true << false << QList<int>{2, 3};
        QTest::newRow("first page only") << 1 << 1 << 1 << true << false << QList<int>{1};
        QTest::newRow("range past the last page") << 3 << 9 << 1 << true << false << QList<int>{3, 4};
        QTest::newRow("two copies collated")
            << 0 << 0 << 2 << true << false << QList<int>{1, 2, 3, 4, 1, 2, 3, 4};
        QTest::newRow("two copies not collated")
            << 0 << 0 << 2 << false << false << QList<int>{1, 1, 2, 2, 3, 3, 4, 4};
        QTest::newRow("pages 2 to 3, three copies")
            << 2 << 3 << 3 << true << false << QList<int>{2, 3, 2, 3, 2, 3};
        QTest::newRow("last page first") << 0 << 0 << 1 << true << true << QList<int>{4, 3, 2, 1};
        QTest::newRow("pages 2 to 3 reversed, two copies not collated")
            << 2 << 3 << 2 << false << true << QList<int>{3, 3, 2, 2};
        QTest::newRow("range wholly past the last page") << 5 << 9 << 2 << true << false << QList<int>{};
    }
    void rangeAndCopiesOfAJob()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, reverse);
        QFETCH(QList<int>, sent);
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("job.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        printer.setPageOrder(reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        {
            PrinterGraphics g(printer);
            g.SetTextFont("Arial");
            for (int page = 1; page <= 4; ++page) {
                if (page > 1) g.NextPage();
                // Each page ends in another style than it started in.
                g.SetTextSize(10);
                g.SetBold(false);
                g.DrawString(QString("Page%1").arg(page), 20, 30);
                g.SetTextSize(10 + 4 * page);
                g.SetBold(page % 2 == 0);
                g.DrawString(QString("Big%1").arg(page), 20, 80);
                g.FillRect(20, 100, 50, 10);
                g.SetClip(0, 0, 200, 200);
                g.DrawString(QString("Clipped%1").arg(page), 20, 150);
                g.ClearClip();
            }
        }
        if (sent.isEmpty()) {
            QVERIFY(!QFile::exists(file));
            QCOMPARE(seams.messages,
                     QStringList("No printed page is in the range 5 to 9 (the print ends at page 4): nothing "
                                 "was printed."));
            return;
        }
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(PdfTools::pageCount(file), int(sent.size()));
        QList<QList<PdfTools::Word>> pages(sent.size());
        for (const PdfTools::Word& w : PdfTools::words(file))
            pages[w.page - 1] << w;
        QHash<int, QList<PdfTools::Word>> firstSeen;
        for (int i = 0; i < sent.size(); ++i) {
            const QList<PdfTools::Word>& words = pages[i];
            QCOMPARE(words.size(), 3);
            QCOMPARE(words[0].testo, QString("Page%1").arg(sent[i]));
            QCOMPARE(words[1].testo, QString("Big%1").arg(sent[i]));
            QCOMPARE(words[2].testo, QString("Clipped%1").arg(sent[i]));
            // Each word in the size it was drawn in.
            const double ratio = words[1].box.height() / words[0].box.height();
            QVERIFY2(qAbs(ratio - (10 + 4 * sent[i]) / 10.0) < 0.05, qPrintable(QString::number(ratio)));
            if (!firstSeen.contains(sent[i])) {
                firstSeen.insert(sent[i], words);
                continue;
            }
            for (int k = 0; k < 3; ++k)
                QVERIFY2((words[k].box.topLeft() - firstSeen[sent[i]][k].box.topLeft()).manhattanLength() <
                                 0.01 &&
                             qAbs(words[k].box.height() - firstSeen[sent[i]][k].box.height()) < 0.01 &&
                             qAbs(words[k].box.width() - firstSeen[sent[i]][k].box.width()) < 0.01,
                         qPrintable(QString("%1 on page %2").arg(words[k].testo).arg(i + 1)));
        }
    }

    void unwritableOutputIsReported()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("no such folder/list.pdf");
        RecordingSeams seams;
        seams.printToPdf(file);
        auto list = std::make_unique<ListBox>();
        list->resize(400, 200);
        list->SetColumnCount(2);
        list->SetHeadings("A\tB");
        list->AddRow({"one", "two"});

        ListboxPrinter printer;
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        printer.printColonne(*list, true, 1, 10);
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY(seams.messages[0].contains(file));
        QVERIFY(!QFile::exists(file));
    }
};

PANDIX_TEST_MAIN(TstPrintOutput)
#include "tst_printoutput.moc"
