#include "CalendarioFixture.h"
#include "RecordingSeams.h"
#include "StrumentiPdf.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace Calendario;

namespace
{
// The text of pages `da` to `a` of a PDF (0: to the end), with runs of blanks made one.
QString testoPdf(const QString& file, int da = 1, int a = 0)
{
    return StrumentiPdf::Testo(file, da, a).simplified();
}

// The page-setup dialog answers `formato`; the printer dialog prints to `file` as PDF.
void stampaSuPdf(RecordingSeams& seams, const QString& file, QPageSize::PageSizeId formato = QPageSize::A4)
{
    seams.onPageSetup = [formato, file](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(formato));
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
QRectF areaStampabile(QPageSize::PageSizeId formato)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(formato));
    return printer.pageLayout().paintRectPoints();
}

// The first word `testo` on page `pagina`; a null box when there is none.
QRectF box(const QList<StrumentiPdf::Parola>& parole, const QString& testo, int pagina = 1)
{
    for (const StrumentiPdf::Parola& p : parole)
        if (p.pagina == pagina && p.testo == testo) return p.box;
    return {};
}

std::unique_ptr<ContainerCalendario> febbraioDiDAmico(TestDb& db)
{
    db.exec("insert into acquisti "
            "(id,idcli,idprodotto,giorno,mese,anno,codice,descrizione,prezzo,quantita,totale,"
            "consegnato,pagato) values (20,1,1,5,2,2024,'PAN01','Pane comune',2.5,2,5.0,1,1)");
    db.exec("insert into acquisti "
            "(id,idcli,idprodotto,giorno,mese,anno,codice,descrizione,prezzo,quantita,totale) "
            "values (21,1,2,29,2,2024,'FOC02','Focaccia all''olio',3.2,1,3.2)");
    auto page = apriPagina();
    mostraMese(*page, 2, 2024);
    selezionaCliente(*page, TestDb::DAmico);
    return page;
}
} // namespace

// The month sheet: the title naming month, year and customer, then the grid's first five columns.
class TstStampaMese : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RICHIEDI_STRUMENTI_PDF("PDFTOTEXT", "PDFINFO"); }
    void cleanup() { chiudiFinestre(); }

    void sheetOfTheMonth()
    {
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("mese.pdf");
        stampaSuPdf(seams, file);
        auto page = febbraioDiDAmico(db);
        QTest::mouseClick(page->BevelButton13(), Qt::LeftButton);
        QCOMPARE(seams.pageSetups, 1);
        QCOMPARE(seams.printDialogs, 1);
        QVERIFY(QFile::exists(file));
        const QString testo = testoPdf(file);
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
        const QString primo = testo;
        QFile::remove(file);
        page->BevelButton17_Action(page->BevelButton17());
        QCOMPARE(testoPdf(file), primo);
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
        stampaSuPdf(seams, file);
        auto page = febbraioDiDAmico(db);
        page->BevelButton13_Action(page->BevelButton13());
        const QList<StrumentiPdf::Parola> parole = StrumentiPdf::Parole(file);
        QVERIFY(!parole.isEmpty());
        const QRectF area = areaStampabile(QPageSize::A4);

        const QRectF titolo = box(parole, "Mese:");
        QVERIFY(!titolo.isNull());
        QVERIFY2(qAbs(titolo.left() - area.left()) < 1.5, qPrintable(QString::number(titolo.left())));
        // Its baseline 13 below the area's top.
        QVERIFY2(titolo.top() > area.top() && titolo.top() < area.top() + 13 &&
                     titolo.bottom() > area.top() + 13 && titolo.bottom() < area.top() + 20,
                 qPrintable(QString("%1..%2").arg(titolo.top()).arg(titolo.bottom())));

        // The columns as the printer stretches the grid's five first columns.
        double somma = 0;
        for (int c = 0; c < 5; ++c)
            somma += page->ListaMese()->ColumnWidthActual(c);
        QVERIFY(somma > 0);
        QList<double> x{area.left()}, w;
        for (int c = 0; c < 5; ++c) {
            w << int(page->ListaMese()->ColumnWidthActual(c) * area.width() / somma);
            x << x.last() + w.last();
        }
        QVERIFY2(qAbs(x.last() - area.right()) < 5, qPrintable(QString::number(x.last())));

        const QStringList titoli{"Code", "Description", "Price", "Q.ty", "Total"};
        for (int c = 0; c < 5; ++c) {
            const QRectF t = box(parole, titoli[c]);
            QVERIFY2(!t.isNull(), qPrintable(titoli[c]));
            QVERIFY2(qAbs(t.center().x() - (x[c] + w[c] / 2)) < 1.5,
                     qPrintable(titoli[c] + ": " + QString::number(t.center().x())));
            QVERIFY2(qAbs(t.top() - (area.top() + 20)) < 2,
                     qPrintable(titoli[c] + ": " + QString::number(t.top())));
        }

        // The 5th's purchase row, one cell per column.
        const QRectF codice = box(parole, "PAN01");
        const QList<QRectF> celle{codice, box(parole, "Pane"), box(parole, "2.50"), box(parole, "2.00"),
                                  box(parole, "5.00")};
        for (int c = 0; c < 5; ++c) {
            QVERIFY2(qAbs(celle[c].left() - (x[c] + 3)) < 1.5,
                     qPrintable(QString("column %1: %2").arg(c).arg(celle[c].left())));
            QCOMPARE(celle[c].top(), codice.top());
        }
        // The first day row starts 3 below the headings' row.
        const QRectF primo = box(parole, "Thursday,");
        const QRectF intestazione = box(parole, "Code");
        QVERIFY2(primo.top() > intestazione.bottom() && primo.top() < intestazione.bottom() + 6,
                 qPrintable(QString::number(primo.top())));
        QVERIFY2(qAbs(primo.left() - (x[1] + 3)) < 1.5, qPrintable(QString::number(primo.left())));
        // Rows follow one another down the page.
        QVERIFY(box(parole, "Friday,").top() > primo.bottom());
        QVERIFY(codice.top() > box(parole, "Monday,").bottom());
    }

    // A long month runs over several pages: the headings come again on each, the title only on the
    // first.
    void severalPages()
    {
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("mese.pdf");
        stampaSuPdf(seams, file, QPageSize::A6);
        auto page = febbraioDiDAmico(db);
        page->BevelButton13_Action(page->BevelButton13());
        const int n = StrumentiPdf::Pagine(file);
        QVERIFY2(n >= 2, qPrintable(QString::number(n)));
        QVERIFY(testoPdf(file, 1, 1).startsWith("Mese: 2"));
        const QList<StrumentiPdf::Parola> parole = StrumentiPdf::Parole(file);
        const QRectF area = areaStampabile(QPageSize::A6);
        for (int p = 2; p <= n; ++p) {
            const QString t = testoPdf(file, p, p);
            QVERIFY(t.startsWith("Code Description Price Q.ty Total"));
            QVERIFY(!t.contains("Mese:"));
            // The table starts again 20 below the area's top; the title's place stays empty.
            const QRectF codice = box(parole, "Code", p);
            QVERIFY2(qAbs(codice.top() - (area.top() + 20)) < 2, qPrintable(QString::number(codice.top())));
        }
        // The rows of a page stay above its bottom edge.
        for (const StrumentiPdf::Parola& w : parole)
            QVERIFY2(w.box.bottom() <= area.bottom() + 1, qPrintable(w.testo));
        QVERIFY(testoPdf(file, n, n).contains("13.20"));
    }

    // A day's heading never stands alone at the foot of a page: when its first purchase does not
    // fit below it, the heading goes to the next page with it.
    void dayHeadingGoesWithItsFirstRow_data()
    {
        QTest::addColumn<int>("prodotti"); // purchases every day of March 2027
        QTest::addColumn<int>("formato");
        // One purchase a day fits one A4 page.
        for (const auto& [prodotti, nome, formato] :
             {std::tuple(1, "A5", QPageSize::A5), std::tuple(2, "A5", QPageSize::A5),
              std::tuple(3, "A5", QPageSize::A5), std::tuple(2, "A4", QPageSize::A4),
              std::tuple(3, "A4", QPageSize::A4)})
            QTest::addRow("%d a day, %s", prodotti, nome) << prodotti << int(formato);
    }
    void dayHeadingGoesWithItsFirstRow()
    {
        QFETCH(int, prodotti);
        QFETCH(int, formato);
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("mese.pdf");
        stampaSuPdf(seams, file, QPageSize::PageSizeId(formato));
        for (int giorno = 1; giorno <= 31; ++giorno)
            for (int k = 1; k <= prodotti; ++k)
                QVERIFY(db.exec("insert into acquisti (idcli,idprodotto,giorno,mese,anno,codice,descrizione,"
                                "prezzo,quantita,totale) values (?,1,?,3,2027,?,'Pane comune',2.5,1,2.5)",
                                {TestDb::DAmico, giorno, QString("P%1").arg(k)}));
        auto page = apriPagina();
        mostraMese(*page, 3, 2027);
        selezionaCliente(*page, TestDb::DAmico);
        page->BevelButton13_Action(page->BevelButton13());
        const int pagine = StrumentiPdf::Pagine(file);
        QVERIFY2(pagine >= 2, qPrintable(QString::number(pagine)));

        // The lowest line of every page but the last is a purchase, never a day's heading.
        const QList<StrumentiPdf::Parola> parole = StrumentiPdf::Parole(file);
        const QStringList giorni = {"Monday,", "Tuesday,",  "Wednesday,", "Thursday,",
                                    "Friday,", "Saturday,", "Sunday,"};
        int intestazioni = 0;
        for (int p = 1; p <= pagine; ++p) {
            StrumentiPdf::Parola ultima;
            for (const StrumentiPdf::Parola& w : parole)
                if (w.pagina == p && (ultima.testo.isEmpty() || w.box.bottom() > ultima.box.bottom() + 1))
                    ultima = w;
            for (const StrumentiPdf::Parola& w : parole)
                if (w.pagina == p && giorni.contains(w.testo)) ++intestazioni;
            if (p < pagine)
                QVERIFY2(!giorni.contains(ultima.testo),
                         qPrintable(QString("page %1 ends with the heading of a day").arg(p)));
        }
        QCOMPARE(intestazioni, 31);
    }

    // The sheet names the customer whose month the grid shows, also when the list has lost the
    // selection since.
    void customerOfTheGrid()
    {
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("mese.pdf");
        stampaSuPdf(seams, file);
        auto page = febbraioDiDAmico(db);
        page->ElencoClienti()->SetListIndex(-1);
        page->BevelButton13_Action(page->BevelButton13());
        QVERIFY(testoPdf(file).startsWith("Mese: 2 - Anno: 2024 - Cliente: D'Amico & Figli 10% Code"));
    }

    // Cancelling either dialog prints nothing.
    void cancelPrintsNothing_data()
    {
        QTest::addColumn<bool>("impostazione");
        QTest::addColumn<int>("dialoghiStampa");
        QTest::newRow("page setup cancelled") << false << 0;
        QTest::newRow("printer dialog cancelled") << true << 1;
    }
    void cancelPrintsNothing()
    {
        QFETCH(bool, impostazione);
        QFETCH(int, dialoghiStampa);
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("mese.pdf");
        seams.onPageSetup = [impostazione, file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return impostazione;
        };
        seams.onPrintDialog = [](QPrinter&) { return false; };
        auto page = febbraioDiDAmico(db);
        page->BevelButton13_Action(page->BevelButton13());
        QCOMPARE(seams.printDialogs, dialoghiStampa);
        QVERIFY(!QFile::exists(file));
    }
};

PANDIX_TEST_MAIN(TstStampaMese)
#include "tst_stampamese.moc"
