#include "core/GestioneStampa.h"
#include "daily/ContainerCalendarioGiorno.h"

#include "../daily/GiornoFixture.h"
#include "RecordingSeams.h"
#include "StrumentiPdf.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

using namespace giorno;

namespace
{
const QDate giornoProva(2021, 3, 5);

// Stores a page setup, as the page-setup dialog would have, for the next print run.
void memorizzaFormato(const QPageLayout& layout)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(layout);
    const QString file = GestioneStampa::FileFormatoDiStampa();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(TestoFormatoDiStampa(printer));
    QVERIFY(out.commit());
}

// The words of a PDF page with their boxes, from pdftotext -bbox: "word xMin yMin xMax yMax".
QList<QStringList> parole(const QString& pdf, int pagina)
{
    const QString html = StrumentiPdf::Esegui(
        "PDFTOTEXT", {"-bbox", "-f", QString::number(pagina), "-l", QString::number(pagina), pdf, "-"});
    QList<QStringList> out;
    static const QRegularExpression re(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto m = re.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        out << QStringList({w.captured(5), w.captured(1), w.captured(2), w.captured(3), w.captured(4)});
    }
    return out;
}

QStringList dove(const QList<QStringList>& parole, const QString& parola)
{
    for (const QStringList& w : parole)
        if (w[0] == parola) return w;
    return {};
}
} // namespace

// Real print runs into PDF files: the pages, their size and the text where it should stand.
class TstEtichettePdf : public QObject
{
    Q_OBJECT

    QTemporaryDir cartella;

    // The day's list with `clienti` customers, the i-th with i products (at most 3).
    void giorno(const TestDb& db, int clienti)
    {
        for (int i = 1; i <= clienti; ++i) {
            const qint64 id = cliente(db, QString("Cliente%1").arg(i, 2, 10, QChar('0')), "NORD",
                                      QString("Via Verdi %1").arg(i), "20100", "Milano", "MI");
            for (int k = 1; k <= 1 + (i - 1) % 3; ++k)
                acquisto(db, id, giornoProva, QString("P%1").arg(k),
                         QString::fromUtf8("Pane di Altamura n°%1").arg(k), 1.5 * k, k);
        }
    }

    QString stampa(ContainerCalendarioGiorno& page, RecordingSeams& seams, const QString& nome)
    {
        const QString pdf = cartella.filePath(nome);
        seams.onPrintDialog = [pdf](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        page.BevelButton2_Action();
        return pdf;
    }

private slots:
    void initTestCase()
    {
        RICHIEDI_STRUMENTI_PDF("PDFTOTEXT", "PDFINFO");
    }

    // The label printer: one 89 x 36 mm page a label, from the stored page setup.
    void labelPrinterPages()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        giorno(db, 2); // 1 + 2 purchase rows
        memorizzaFormato(
            QPageLayout(QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = giornoProva;
        page.RigeneraElencoGiorno();
        const QString pdf = stampa(page, seams, "dymo.pdf");
        QVERIFY(seams.messages.isEmpty());
        const QString info = StrumentiPdf::Esegui("PDFINFO", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+252(\\.\\d+)? x 102(\\.\\d+)? pts")),
                 qPrintable(info));
        const QString testo = StrumentiPdf::Esegui("PDFTOTEXT", {"-layout", pdf, "-"});
        for (const char* t :
             {"Cliente01", "Via Verdi 1", "20100 Milano (MI)", "Cliente02",
              "P1 Pane di Altamura n°1 - 1.50 x 1.00No.", "P2 Pane di Altamura n°2 - 3.00 x 2.00No."})
            QVERIFY2(testo.contains(QString::fromUtf8(t)), t);
        // The name stands with its baseline 15 points down and 5 in.
        const QStringList nome = dove(parole(pdf, 1), "Cliente01");
        QVERIFY(!nome.isEmpty());
        QVERIFY2(qAbs(nome[1].toDouble() - 5) < 1, qPrintable(nome.join(' ')));
        QVERIFY2(nome[4].toDouble() > 15 && nome[4].toDouble() < 19, qPrintable(nome.join(' ')));
    }

    // An A4 sheet of 89 x 36 mm labels: fourteen a page, in two columns.
    void a4Sheet()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        giorno(db, 15);
        memorizzaFormato(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
        ContainerCalendarioGiorno page;
        page.whichDate = giornoProva;
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(1); // one label per customer, all products
        page.RadioA4()->setChecked(true);
        const QString pdf = stampa(page, seams, "a4.pdf");
        QVERIFY(seams.messages.isEmpty());
        const QString info = StrumentiPdf::Esegui("PDFINFO", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        QVERIFY2(
            info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
            qPrintable(info));
        const QList<QStringList> prima = parole(pdf, 1);
        // Label 2 in the right column, label 14 at the bottom right; label 15 opens page 2.
        const QStringList due = dove(prima, "Cliente02"), quattordici = dove(prima, "Cliente14");
        QVERIFY(!due.isEmpty() && !quattordici.isEmpty());
        QVERIFY(qAbs(due[1].toDouble() - 307) < 1 && qAbs(quattordici[1].toDouble() - 307) < 1);
        QVERIFY(quattordici[4].toDouble() > 644 && quattordici[4].toDouble() < 648);
        QVERIFY(dove(prima, "Cliente15").isEmpty());
        QVERIFY(!dove(parole(pdf, 2), "Cliente15").isEmpty());

        const QString shots = qEnvironmentVariable("PANDIX_SHOTS");
        if (!shots.isEmpty() && QDir(shots).exists() && !qEnvironmentVariableIsEmpty("PDFTOPPM"))
            QProcess::execute(qEnvironmentVariable("PDFTOPPM"), {"-png", "-r", "100", "-f", "1", "-l", "1",
                                                                 "-singlefile", pdf, shots + "/labels-a4"});
    }
};

PANDIX_TEST_MAIN(TstEtichettePdf)
#include "tst_etichettepdf.moc"
