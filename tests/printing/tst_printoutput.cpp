// Real output: lists printed through the printer dialog's answer into PDF files, read back with
// pdftotext and pdfinfo.
#include "PrintingFixtures.h"
#include "RecordingSeams.h"
#include "StrumentiPdf.h"
#include "TestMain.h"
#include "controls/ListBox.h"
#include "printing/ListboxPrinter.h"
#include "printing/PrinterGraphics.h"

#include <QFile>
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
    QStringList pages = StrumentiPdf::Testo(file).split(QLatin1Char('\f'));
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

        const QString info = StrumentiPdf::Esegui("PDFINFO", {file});
        QVERIFY2(
            info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
            qPrintable(info));
        const QStringList pages = pdfPages(file);
        QVERIFY(pages.size() >= 2);
        QCOMPARE(StrumentiPdf::Pagine(file), int(pages.size()));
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

        const QList<StrumentiPdf::Parola> words = StrumentiPdf::Parole(file);
        QVERIFY(!words.isEmpty());
        const auto find = [&](const QString& text) {
            for (const StrumentiPdf::Parola& w : words)
                if (w.testo == text) return w;
            return StrumentiPdf::Parola{};
        };
        // The columns stretched over the printable width: 261.5, 130.75 and 130.75 pt.
        const double w0 = 523.0 * list.ColumnWidthActual(0) /
                          (list.ColumnWidthActual(0) + list.ColumnWidthActual(1) + list.ColumnWidthActual(2));
        const double left = 36;
        const StrumentiPdf::Parola name = find("Name01"), town = find("Milano"), phone = find("02-1001");
        QCOMPARE(name.pagina, 1);
        QVERIFY2(qAbs(name.box.left() - (left + 3)) < 1.5, qPrintable(QString::number(name.box.left())));
        QVERIFY2(qAbs(town.box.left() - (left + w0 + 3)) < 2, qPrintable(QString::number(town.box.left())));
        // Right-aligned, 3 pt inside the printable area's right edge.
        QVERIFY2(qAbs(phone.box.right() - (left + 523 - 3)) < 2,
                 qPrintable(QString::number(phone.box.right())));
        // Headings above the first row, at the top of the printable area.
        const StrumentiPdf::Parola heading = find("Name");
        QVERIFY2(heading.box.top() >= 36 && heading.box.top() < 40,
                 qPrintable(QString::number(heading.box.top())));
        QVERIFY(name.box.top() > heading.box.bottom());

        // Rows a line of 10 pt text (plus 2) apart, down to the printable area's bottom, then on
        // the next page under the headings again.
        QList<StrumentiPdf::Parola> firstColumn;
        for (const StrumentiPdf::Parola& w : words)
            if (w.testo.startsWith("Name") && w.testo != "Name") firstColumn << w;
        QCOMPARE(firstColumn.size(), 80);
        const double pitch = firstColumn[1].box.top() - firstColumn[0].box.top();
        QVERIFY2(pitch >= 12 && pitch <= 15, qPrintable(QString::number(pitch)));
        int lastOnPage1 = 0;
        for (int i = 1; i < firstColumn.size() && firstColumn[i].pagina == 1; ++i) {
            QVERIFY(qAbs(firstColumn[i].box.top() - firstColumn[i - 1].box.top() - pitch) < 0.5);
            lastOnPage1 = i;
        }
        QVERIFY2(firstColumn[lastOnPage1].box.bottom() <= 36 + 770,
                 qPrintable(QString::number(firstColumn[lastOnPage1].box.bottom())));
        QVERIFY2(firstColumn[lastOnPage1].box.bottom() > 36 + 770 - 2 * pitch,
                 qPrintable(QString::number(firstColumn[lastOnPage1].box.bottom())));
        const StrumentiPdf::Parola next = firstColumn[lastOnPage1 + 1];
        QCOMPARE(next.pagina, 2);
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
