#include "core/Seams.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "printing/ListboxPrinter.h"

#include "../daily/GiornoFixture.h"
#include "PrintingFixtures.h"
#include "RecordingSeams.h"
#include "StrumentiPdf.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QComboBox>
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
        if (!StrumentiPdf::Disponibile("PDFINFO")) QSKIP("pdfinfo is needed");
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
        const int pages = StrumentiPdf::Pagine(pdf);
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
        const QDate giornoProva(2021, 3, 5);
        for (int i = 1; i <= 6; ++i)
            acquisto(db, cliente(db, QString("Cliente%1").arg(i)), giornoProva, "A", "a", 1, 1);
        const QString pdf = dir.filePath("labels.pdf");
        seams.printToPdf(pdf);
        seams.cancelAtStep = 2;
        ContainerCalendarioGiorno page;
        page.whichDate = giornoProva;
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

    // The real printer dialog offers no page range, selection or current page: every job prints
    // all its pages.
    void printDialogOffersOnlyWholeJobs()
    {
        Seams real;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("unused.pdf"));
        bool seen = false;
        QList<bool> offered;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen = true;
            for (auto option : {QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintSelection,
                                QAbstractPrintDialog::PrintCurrentPage})
                offered << dialog->testOption(option);
            dialog->reject();
        });
        QVERIFY(!real.printDialog(printer, nullptr));
        QVERIFY(seen);
        QCOMPARE(offered, QList<bool>({false, false, false}));
    }
};

PANDIX_TEST_MAIN(TstPrintJob)
#include "tst_printjob.moc"
