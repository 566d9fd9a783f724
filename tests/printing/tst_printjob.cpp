#include "core/Seams.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "printing/ListboxPrinter.h"

#include "../daily/DailyFixture.h"
#include "PdfTools.h"
#include "PrintDialogAnswer.h"
#include "PrintingFixtures.h"
#include "RecordingSeams.h"
#include "StoredSetup.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QComboBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{
std::shared_ptr<TableList> rows(int count)
{
    auto list =
        std::make_shared<TableList>(QStringList({"Code", "Description", "Total"}), QList<int>{60, 200, 60});
    for (int r = 0; r < count; ++r)
        list->add({QString("C%1").arg(r), "Pane comune", "1.00"});
    return list;
}

// The first visible top-level widget of type T, or nullptr.
template <class T> T* visible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}
} // namespace

// What every print job does around its pages: the printer dialog it shows, its progress and
// Cancel, and a job with nothing in it.
class TstPrintJob : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        if (!PdfTools::available("PDFINFO")) QSKIP("pdfinfo is needed");
    }

    // A list without rows says so, and shows neither dialog.
    void emptyListSaysSo()
    {
        RecordingSeams seams;
        ListboxPrinter printer;
        printer.printColonne(rows(0), true, 2, 10);
        printer.printModificato(rows(0), true, 20, 800, 10);
        QCOMPARE(seams.messages, QStringList(2, "There is nothing to print."));
        QCOMPARE(seams.pageSetups, 0);
        QCOMPARE(seams.printDialogs, 0);
    }

    // A long list print tells its progress page by page; Cancel stops it and leaves no file.
    void progressAndCancelOfAListPrint_data()
    {
        QTest::addColumn<int>("cancelAt"); // 0: never
        QTest::newRow("to the end") << 0;
        QTest::newRow("cancelled on page 3") << 3;
    }
    void progressAndCancelOfAListPrint()
    {
        QFETCH(int, cancelAt);
        RecordingSeams seams;
        const QString pdf = dir.filePath(QString("list-%1.pdf").arg(cancelAt));
        seams.printToPdf(pdf);
        seams.cancelAtStep = cancelAt;
        ListboxPrinter printer;
        printer.printColonne(rows(600), true, 2, 10);
        if (cancelAt) {
            QCOMPARE(seams.progressSteps, QList<int>({1, 2, 3}));
            QVERIFY(!QFile::exists(pdf));
            return;
        }
        const int pages = PdfTools::pageCount(pdf);
        QVERIFY(pages > 5);
        QList<int> steps;
        for (int p = 1; p < pages; ++p)
            steps << p;
        QCOMPARE(seams.progressSteps, steps);
    }

    // A label run stops at Cancel too.
    void cancelledLabelRunLeavesNoFile()
    {
        using namespace giorno;
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        const QDate sampleDay(2021, 3, 5);
        for (int i = 1; i <= 6; ++i)
            purchase(db, customer(db, QString("Cliente%1").arg(i)), sampleDay, "A", "a", 1, 1);
        const QString pdf = dir.filePath("labels.pdf");
        seams.printToPdf(pdf);
        seams.onPageSetup = [](QPrinter& printer) { return printer.setPageLayout(LabelPaper()); };
        seams.cancelAtStep = 2;
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        page.StampaEtichetteDymo();
        QCOMPARE(seams.progressSteps, QList<int>({1, 2}));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(seams.messages.isEmpty());
    }

    // The real progress: nothing before its delay; then a dialog whose Cancel stops the job.
    void progressDialogWithCancel()
    {
        Seams real;
        real.progressDelayMs = 60 * 60 * 1000;
        {
            const auto quiet = real.progress("Printing...", nullptr);
            QVERIFY(quiet->Step(1));
            QVERIFY(!visible<QProgressDialog>());
        }
        real.progressDelayMs = 0;
        const auto progress = real.progress("Printing...", nullptr);
        QVERIFY(progress->Step(1));
        QProgressDialog* dialog = visible<QProgressDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog->labelText().startsWith("Printing..."));
        QVERIFY(dialog->labelText().contains("1"));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QPushButton* cancel = dialog->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QString("Cancel"));
        QVERIFY(progress->Step(2));
        cancel->click();
        QVERIFY(!progress->Step(3));
    }

    // The real printer dialog, opened on a printer set up as a label run sets it (the page setup's
    // 89 x 36 mm paper, a PDF file) and answered by its own controls: the range and the copies it
    // takes are the printer's once it closes, the choices no job honours (selection, current page)
    // cannot be taken, and the paper stays the page setup's, not the dialog's default.
    void printDialogTakesRangeAndCopiesAndKeepsThePaper_data()
    {
        QTest::addColumn<int>("from"); // 0: every page
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::newRow("every page once") << 0 << 0 << 1;
        QTest::newRow("pages 2 to 3") << 2 << 3 << 1;
        QTest::newRow("two copies") << 0 << 0 << 2;
        QTest::newRow("pages 2 to 3, two copies") << 2 << 3 << 2;
    }
    void printDialogTakesRangeAndCopiesAndKeepsThePaper()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        Seams real;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("unused.pdf"));
        const QPageLayout label(
            QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(1, 2, 3, 4), QPageLayout::Millimeter);
        QVERIFY(printer.setPageLayout(label));
        const auto answer = std::make_shared<PrintDialogOutcome>();
        const auto guard = answerPrintDialog({from, to, copies}, answer);
        QVERIFY(real.printDialog(printer, nullptr));
        QVERIFY(answer->opened);
        QVERIFY(answer->closed);
        QCOMPARE(answer->enabled.value("printRange"), true);
        QCOMPARE(answer->enabled.value("printSelection", true), false);
        QCOMPARE(answer->enabled.value("printCurrentPage", true), false);
        // The typed list of pages, which Qt 6.4 refuses whatever is typed.
        QCOMPARE(answer->enabled.value("pagesRadioButton", true), false);
        QCOMPARE(answer->enabled.value("pagesLineEdit", true), false);

        QCOMPARE(printer.printRange(), from > 0 ? QPrinter::PageRange : QPrinter::AllPages);
        if (from > 0) {
            QCOMPARE(printer.fromPage(), from);
            QCOMPARE(printer.toPage(), to);
        }
        QCOMPARE(printer.copyCount(), copies);
        const QPageLayout after = printer.pageLayout();
        QVERIFY2(after.fullRect(QPageLayout::Millimeter).size().toSize() == QSize(89, 36),
                 qPrintable(after.pageSize().name()));
        QCOMPARE(after.orientation(), QPageLayout::Portrait);
        QVERIFY2((after.margins(QPageLayout::Millimeter) - label.margins()).isNull(),
                 qPrintable(QString("%1 %2")
                                .arg(after.margins(QPageLayout::Millimeter).left())
                                .arg(after.margins(QPageLayout::Millimeter).bottom())));
    }
};

PANDIX_TEST_MAIN(TstPrintJob)
#include "tst_printjob.moc"
