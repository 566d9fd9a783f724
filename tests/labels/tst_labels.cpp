#include "controls/Canvas.h"
#include "controls/ListBoxModificabili.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "labels/Label.h"
#include "labels/LabelPreview.h"
#include "labels/LabelSheet.h"
#include "printing/PrinterGraphics.h"
#include "printing/RecordingGraphics.h"

#include "../daily/DailyFixture.h"
#include "RecordingSeams.h"
#include "StoredSetup.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace giorno;

namespace
{
const QDate sampleDay(2021, 3, 5);
const QString rossiAddress = "Via Roma 1\n20121 Milano (MI)";

// Two customers of one day: Bianchi (no address) with one purchase, Rossi with two; the list
// reads Bianchi, FOC02, Rossi Mario, PAN01, CRO03, separator, total.
struct Day {
    TestDb db{TestDb::NoSample};
    qint64 reds = 0, whites = 0;

    Day()
    {
        reds = customer(db, "Rossi Mario", "NORD", "Via Roma 1", "20121", "Milano", "MI");
        whites = customer(db, "Bianchi");
        purchase(db, reds, sampleDay, "PAN01", "Pane comune", 2.5, 2);
        purchase(db, whites, sampleDay, "FOC02", "Focaccia", 3.2, 1);
        purchase(db, reds, sampleDay, "CRO03", "Croissant", 1.1, 3);
        purchase(db, reds, sampleDay.addMonths(1), "ALT", "Altro mese", 1, 1);
    }
};

struct LabelPage {
    RecordingSeams seams;
    ContainerCalendarioGiorno page;

    explicit LabelPage(int option = 0, int style = 0)
    {
        seams.onPrintDialog = [](QPrinter&) { return true; };
        page.whichDate = sampleDay;
        page.update();
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(option);
        page.StileEtichetta()->setCurrentIndex(style);
        sheetsSetup();
    }
    // The paper each stock takes in the page setup: label paper, or A4 for the sheets.
    void labelPrinter() { storePageSetup(LabelPaper()); }
    void sheetsSetup() { storePageSetup(A4Paper()); }
};

QString product(const QString& testo)
{
    return testo + "No.";
}

// The texts of one recorded job, or none when no job was sent.
QStringList printedText(const RecordPrinterPages& pages)
{
    return pages.jobs.empty() ? QStringList() : texts(*pages.jobs.front());
}
} // namespace

// The delivery labels: their texts and where they stand, label by label, on the label printer
// and on both sheets, in every option and style; long product lists; failures; the preview.
class TstLabels : public QObject
{
    Q_OBJECT

private slots:
    void truncation_data()
    {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("printed");
        const QString s35 = QString(35, 'a');
        const QString e36 = QString(36, QChar(0xE8)); // "è"
        QString pane36;
        for (int i = 0; i < 36; ++i)
            pane36 += QString::fromUcs4(U"\U0001F956"); // a character beyond 16 bits
        QString pane32;
        for (int i = 0; i < 32; ++i)
            pane32 += QString::fromUcs4(U"\U0001F956");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("35 characters") << s35 << s35;
        QTest::newRow("36 characters") << s35 + "b" << QString(32, 'a') + "...";
        QTest::newRow("36 accented") << e36 << QString(32, QChar(0xE8)) + "...";
        QTest::newRow("36 beyond 16 bits") << pane36 << pane32 + "...";
        QTest::newRow("100 characters") << QString(100, 'x') << QString(32, 'x') + "...";
    }
    void truncation()
    {
        QFETCH(QString, riga);
        QFETCH(QString, printed);
        QCOMPARE(TroncaRigaPerStampa(riga), printed);
        // Price and quantity are never cut, and the unit follows the quantity directly.
        QCOMPARE(productLine(riga.left(10), riga.mid(10), "1,234.50", "2.00"),
                 TroncaRigaPerStampa(riga.left(10) + " " + riga.mid(10)) + " - 1,234.50 x 2.00No.");
    }

    // A line too wide for its label keeps the longest start of its product that fits with the dots,
    // the price and the quantity, and never less than its whole code. Each is what measuring every
    // cut whole would choose, at widths just either side of every cut's width.
    void cutsAreTheLongestThatFit_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<QString>("prezzo");
        QTest::addColumn<QString>("quantita");
        QTest::newRow("product line") << "P300"
                                      << "Prodotto da forno n. 300"
                                      << "1.92"
                                      << "6.00";
        QTest::newRow("long, cut at 32") << "PANEGRANDE"
                                         << "PANE CASERECCIO DI SEMOLA RIMACINATA"
                                         << "1,234.50"
                                         << "12.00";
        QTest::newRow("kerned capitals") << "AV"
                                         << "AVAWAY T.P., F. VA'LT Yo Te, P.Y."
                                         << "11.11"
                                         << "111.00";
        QTest::newRow("joined letters") << "FI"
                                        << "Sfoglia fine ffi ffl affiliata"
                                        << "0.50"
                                        << "1.00";
        QTest::newRow("spaces kept out") << ""
                                         << "  Senza codice   con spazi   "
                                         << "2.00"
                                         << "1.00";
        QTest::newRow("beyond 16 bits")
            << QString::fromUtf8("😀1") << QString::fromUtf8("Pane 🍞 e 𝒜 fino a sera") << "3.10"
            << "2.00";
    }
    void cutsAreTheLongestThatFit()
    {
        QFETCH(QString, codice);
        QFETCH(QString, descrizione);
        QFETCH(QString, prezzo);
        QFETCH(QString, quantita);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("cuts.pdf"));
        PrinterGraphics g(printer);
        g.SetTextFont("Arial");
        const LabelLine riga{codice, descrizione, prezzo, quantita};
        const QString tail = " - " + prezzo + " x " + quantita + "No.";
        const QList<uint> part = (codice + " " + descrizione).toUcs4();
        const int longLength = part.size() > 35 ? 32 : int(part.size());
        const int wholeCode = std::min(int(codice.toUcs4().size()), longLength);
        const auto cut = [&](int n) {
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(part.constData()), n).trimmed() +
                   "..." + tail;
        };
        for (const auto& [size, bold] : {qMakePair(10.0, false), qMakePair(25.0, true)}) {
            g.SetTextSize(size);
            g.SetBold(bold);
            QList<double> widths{g.StringWidth(riga.text())};
            for (int n = wholeCode; n < longLength; ++n)
                widths << g.StringWidth(cut(n));
            for (const double border : std::as_const(widths))
                for (const double width : {border - 1e-3, border + 1e-3}) {
                    QString waiting = riga.text();
                    if (g.StringWidth(waiting) > width) {
                        int n = wholeCode;
                        while (n + 1 < longLength && g.StringWidth(cut(n + 1)) <= width)
                            ++n;
                        waiting = longLength - 1 < wholeCode ? riga.text() : cut(n);
                    }
                    const QString at = QString(" at %1, %2 wide").arg(size).arg(width);
                    QVERIFY2(riga.fitted(g, width) == waiting, qPrintable(riga.fitted(g, width) + at));
                }
        }
    }

    // A name or address line that does not fit shrinks, to 70 % of its size at the least; beyond
    // that it is cut after its last whole word that fits and marked "…"; a first word too long
    // alone is cut within it, still marked.
    void fittingALine_data()
    {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("outcome"); // "whole", "smaller", "word" or "letters"
        const QString via = "Via Lunghissima dei Caduti sul Lavoro e della Resistenza Partigiana 1234";
        QTest::newRow("fits") << "Rossi Mario" << 12.0 << 242.0 << "whole";
        QTest::newRow("empty") << "" << 12.0 << 10.0 << "whole";
        QTest::newRow("a little too long")
            << "Mancini Giovanni Battista Alessandro" << 12.0 << 183.43 << "smaller";
        QTest::newRow("big name a little too long")
            << QString::fromUtf8("D'Angelo Niccolò") << 25.0 << 183.43 << "smaller";
        QTest::newRow("far too long") << via << 12.0 << 242.28 << "word";
        QTest::newRow("far too long, narrow") << via << 12.0 << 60.0 << "word";
        QTest::newRow("one long word") << "Supercalifragilistichespiralidoso" << 25.0 << 100.0 << "letters";
    }
    void fittingALine()
    {
        QFETCH(QString, riga);
        QFETCH(double, size);
        QFETCH(double, width);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("fit.pdf"));
        PrinterGraphics g(printer);
        g.SetTextFont("Arial");
        g.SetBold(true);
        g.SetTextSize(size);
        const FittedLine r = fitLine(g, riga, width);
        QCOMPARE(g.TextSize(), size); // the font is left as it was
        const QString ellipsis(QChar(0x2026));
        if (outcome == "whole" || outcome == "smaller") {
            QCOMPARE(r.testo, riga);
            QVERIFY(outcome == "whole" ? r.size == size : r.size < size && r.size >= size * 0.7);
        } else {
            QCOMPARE(r.size, size * kMaxShrink);
            QVERIFY2(r.testo.endsWith(ellipsis) && r.testo.size() > 1, qPrintable(r.testo));
            const QString keptText = r.testo.chopped(1);
            if (outcome == "word")
                QVERIFY2(riga.startsWith(keptText + " "), qPrintable(r.testo));
            else
                QVERIFY2(riga.startsWith(keptText) && !keptText.contains(' '), qPrintable(r.testo));
        }
        // What is drawn fits its room on the page, and the next word (or letter) would not.
        g.SetTextSize(r.size);
        QVERIFY2(g.StringWidth(r.testo) <= width + 0.05, qPrintable(r.testo));
        if (outcome == "word") {
            const QString keptText = r.testo.chopped(1);
            const QString withOther = riga.left(riga.indexOf(' ', keptText.size() + 1)) + ellipsis;
            QVERIFY2(g.StringWidth(withOther) > width - 0.05, qPrintable(withOther));
        }
        if (outcome == "smaller") {
            g.SetTextSize(r.size + 0.2);
            QVERIFY2(g.StringWidth(riga) > width - 0.05, qPrintable(QString::number(r.size)));
        }
    }

    // The address is fitted line by line: a street too long shrinks or is cut, and the town line
    // below it keeps its size and its place a line of its own size lower.
    void addressLinesFitOnTheirOwn()
    {
        RecordingGraphics g(252, 102);
        const LabelCustomer customer{
            "Rossi Mario",
            "Via Lunghissima dei Caduti sul Lavoro e della Resistenza Partigiana 1234\n20100 Milano (MI)"};
        drawCustomerBlock(g, customer, 0, {QPoint(5, 15), QRectF(0, 0, 252, 102)});
        const QList<GraphicsCall> written = g.callsNamed("DrawString");
        QCOMPARE(written.size(), 3);
        QCOMPARE(written[0].text(), QString("Rossi Mario"));
        QCOMPARE(written[0].size, 12.0);
        QVERIFY2(written[1].text().endsWith(QChar(0x2026)), qPrintable(written[1].text()));
        QCOMPARE(written[1].size, 12 * kMaxShrink);
        QCOMPARE(written[1].number(2), 30.0);
        QCOMPARE(written[2].text(), QString("20100 Milano (MI)"));
        QCOMPARE(written[2].size, 12.0);
        QCOMPARE(written[2].number(2), 30 + 12 * 1.2); // the recorder's line at size 12
        QVERIFY(!written[1].bold && !written[2].bold);
        QCOMPARE(g.TextSize(), 12.0);
    }

    void sheetPositions_data()
    {
        QTest::addColumn<bool>("narrow"); // the 70 x 36 mm sheet
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("origin"); // (-1, -1): the origin stays as it was
        const QPoint stays(-1, -1);
        const QList<QPair<int, QPoint>> wide = {
            {1, {10, 28}},    {2, {307, 28}},  {3, {10, 130}},   {7, {10, 334}}, {8, {307, 334}},
            {14, {307, 640}}, {15, {10, 742}}, {16, {307, 742}}, {0, stays},     {17, stays}};
        const QList<QPair<int, QPoint>> narrow = {{1, {10, 28}},  {2, {208, 28}},   {3, {406, 28}},
                                                  {4, {10, 130}}, {15, {406, 436}}, {24, {406, 742}},
                                                  {0, stays},     {25, stays}};
        for (const auto& [n, p] : wide)
            QTest::addRow("89x36 %d", n) << false << n << p;
        for (const auto& [n, p] : narrow)
            QTest::addRow("70x36 %d", n) << true << n << p;
    }
    void sheetPositions()
    {
        QFETCH(bool, narrow);
        QFETCH(int, position);
        QFETCH(QPoint, origin);
        RecordingSeams seams;
        TestDb db;
        ContainerCalendarioGiorno page;
        page.xEtichettaA4 = 999;
        page.yEtichettaA4 = 888;
        narrow ? page.ImpostaPosizioneEtichettaA4NEW(position) : page.ImpostaPosizioneEtichettaA4(position);
        const QPoint expected = origin == QPoint(-1, -1) ? QPoint(999, 888) : origin;
        QCOMPARE(QPoint(int(page.xEtichettaA4), int(page.yEtichettaA4)), expected);
    }

    // The cells of both sheets lie on the A4 paper side by side, none over another; the 70 x 36 mm
    // cells fill the paper's width.
    void cellsLieOnThePaper()
    {
        const QRectF paper(QPointF(0, 0), LabelSheet::paper());
        QCOMPARE(paper.size().toSize(), QSize(595, 842));
        for (const LabelSheet* sheet : {&LabelSheet::A4_89x36(), &LabelSheet::A4_70x36()}) {
            double right = 0;
            for (int n = 1; n <= sheet->positions(); ++n) {
                const QRectF cell = sheet->cell(n);
                QVERIFY2(paper.contains(cell), qPrintable(QString::number(n)));
                QVERIFY(cell.contains(sheet->origin(n)));
                right = std::max(right, cell.right());
                for (int m = 1; m < n; ++m)
                    QVERIFY(!cell.intersects(sheet->cell(m).adjusted(0.01, 0.01, -0.01, -0.01)));
            }
            if (sheet->positions() == 24) QVERIFY(right > paper.right() - 1);
        }
    }

    // Every label of the day on the label printer, one to a page, for each option and style.
    void labelPrinterOptionsAndStyles_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("expectedItems");
        const QString foc = product("FOC02 Focaccia - 3.20 x 1.00");
        const QString pan = product("PAN01 Pane comune - 2.50 x 2.00");
        const QString cro = product("CRO03 Croissant - 1.10 x 3.00");
        QTest::newRow("per product, name and address")
            << 0 << 0
            << QStringList({"1:5,15:Bianchi", "1:5,30:\n  ()", "1:5,60:" + foc, "2:5,15:Rossi Mario",
                            "2:5,30:" + rossiAddress, "2:5,60:" + pan, "3:5,15:Rossi Mario",
                            "3:5,30:" + rossiAddress, "3:5,60:" + cro});
        QTest::newRow("per product, big name")
            << 0 << 1
            << QStringList({"1:5,30:Bianchi", "1:5,60:" + foc, "2:5,30:Rossi Mario", "2:5,60:" + pan,
                            "3:5,30:Rossi Mario", "3:5,60:" + cro});
        QTest::newRow("per customer with all products")
            << 1 << 0
            << QStringList({"1:5,15:Bianchi", "1:5,30:\n  ()", "1:5,60:" + foc, "2:5,15:Rossi Mario",
                            "2:5,30:" + rossiAddress, "2:5,60:" + pan, "2:5,70:" + cro});
        QTest::newRow("per product with all products, big name")
            << 2 << 1
            << QStringList({"1:5,30:Bianchi", "1:5,60:" + foc, "2:5,30:Rossi Mario", "2:5,60:" + pan,
                            "2:5,70:" + cro, "3:5,30:Rossi Mario", "3:5,60:" + pan, "3:5,70:" + cro});
    }
    void labelPrinterOptionsAndStyles()
    {
        QFETCH(int, option);
        QFETCH(int, style);
        QFETCH(QStringList, expectedItems);
        Day g;
        LabelPage p(option, style);
        RecordPrinterPages pages(252, 102);
        p.labelPrinter();
        p.page.StampaEtichetteDymo();
        QCOMPARE(pages.jobs.size(), size_t(1));
        QCOMPARE(printedText(pages), expectedItems);
        QCOMPARE(pages.jobs[0]->pageCount(), expectedItems.last().section(':', 0, 0).toInt());
        QVERIFY(p.seams.messages.isEmpty());
    }

    // Name bold in 12 or 25, address and products plain, all black "Arial".
    void textStyles()
    {
        Day g;
        for (int style : {0, 1}) {
            LabelPage p(0, style);
            RecordPrinterPages pages(252, 102);
            p.labelPrinter();
            p.page.StampaEtichetteDymo();
            const QList<GraphicsCall> written = pages.jobs[0]->callsNamed("DrawString");
            const GraphicsCall& nome = written[0];
            const GraphicsCall& last = written[style == 0 ? 2 : 1];
            QCOMPARE(nome.size, style == 0 ? 12.0 : 25.0);
            QVERIFY(nome.bold);
            if (style == 0) QVERIFY(written[1].size == 12 && !written[1].bold);
            QVERIFY(last.size == 10 && !last.bold);
            for (const GraphicsCall& c : written) {
                QCOMPARE(c.font, QString("Arial"));
                QCOMPARE(c.color, QColor(Qt::black));
                QCOMPARE(c.number(3), 0.0); // never wrapped
            }
        }
    }

    // A list longer than the label goes on on further labels under "%"; the next customer starts
    // a label of its own with its first line at the top of the list.
    void longListsGoOnUnderPercent()
    {
        Day g;
        for (int i = 1; i <= 11; ++i)
            purchase(g.db, g.whites, sampleDay, QString("P%1").arg(i), "x", 1, 1);
        LabelPage p(1, 0);
        RecordPrinterPages pages(252, 102);
        p.labelPrinter();
        p.page.StampaEtichetteDymo();
        const QStringList t = printedText(pages);
        // Bianchi: 12 products, lines 1-5, "%" + 6-10, "%" + 11-12; then Rossi on page 4.
        QCOMPARE(pages.jobs[0]->pageCount(), 4);
        QCOMPARE(t.filter(QRegularExpression("^1:")).size(), 2 + 5);
        QVERIFY(t.contains("1:5,100:" + product("P4 x - 1.00 x 1.00")));
        QCOMPARE(
            t.filter(QRegularExpression("^2:")),
            QStringList({"2:5,50:%", "2:5,60:" + product("P5 x - 1.00 x 1.00"),
                         "2:5,70:" + product("P6 x - 1.00 x 1.00"), "2:5,80:" + product("P7 x - 1.00 x 1.00"),
                         "2:5,90:" + product("P8 x - 1.00 x 1.00"),
                         "2:5,100:" + product("P9 x - 1.00 x 1.00")}));
        QCOMPARE(t.filter(QRegularExpression("^3:")).size(), 3);
        QCOMPARE(t.filter(QRegularExpression("^4:")).mid(0, 3),
                 QStringList({"4:5,15:Rossi Mario", "4:5,30:" + rossiAddress,
                              "4:5,60:" + product("PAN01 Pane comune - 2.50 x 2.00")}));
    }

    // On sheets each label takes the next position; a page takes 14 or 24, and the next label
    // starts a new page at position 1.
    void sheetsFillPositionsThenPages_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<int>("labels");
        QTest::addColumn<QStringList>("names"); // "page:x,y" of the names of the labels asked for
        QTest::addColumn<QList<int>>("which");  // which labels, from 1
        QTest::newRow("89x36, 15 labels")
            << "RadioA4" << 15 << QStringList({"1:10,28", "1:307,28", "1:307,640", "2:10,28"})
            << QList<int>{1, 2, 14, 15};
        QTest::newRow("70x36, 25 labels")
            << "RadioA5" << 25
            << QStringList({"1:10,28", "1:208,28", "1:406,28", "1:10,130", "1:406,742", "2:10,28"})
            << QList<int>{1, 2, 3, 4, 24, 25};
    }
    void sheetsFillPositionsThenPages()
    {
        QFETCH(QString, stock);
        QFETCH(int, labels);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, which);
        TestDb db(TestDb::NoSample);
        // One purchase for each of `labels` customers: name rows lie between the label rows.
        for (int i = 1; i <= labels; ++i)
            purchase(db,
                     customer(db, QString("Cliente %1").arg(i, 2, 10, QChar('0')), {}, "Via", "1", "C", "P"),
                     sampleDay, "A", "a", 1, 1);
        LabelPage p;
        p.page.findChild<QRadioButton*>(stock)->setChecked(true);
        RecordPrinterPages pages(595, 842);
        p.page.BevelButton2_Action();
        const QStringList t = printedText(pages);
        for (int k = 0; k < which.size(); ++k) {
            const QString nome = QString("Cliente %1").arg(which[k], 2, 10, QChar('0'));
            const QStringList at = t.filter(":" + nome);
            QCOMPARE(at.size(), 1);
            QCOMPARE(at.first(), names[k] + ":" + nome);
        }
        QCOMPARE(pages.jobs[0]->pageCount(), 2);
        // Address and product 15 and 45 below the origin of the label.
        QVERIFY(t.contains("2:10,43:Via\n1 C (P)"));
        QVERIFY(t.contains("2:10,73:" + product("A a - 1.00 x 1.00")));
        // A second run starts again at position 1.
        p.page.BevelButton2_Action();
        QCOMPARE(texts(*pages.jobs[1]).first(), "1:10,28:Cliente 01");
    }

    // On a sheet a list longer than its label goes on at the next positions under "%", without the
    // customer block; the next customer takes the position after. Every label is cut at its cell.
    void sheetListGoesOnAtTheNextPosition()
    {
        Day g;
        for (int i = 1; i <= 10; ++i)
            purchase(g.db, g.whites, sampleDay, QString("P%1").arg(i), "x", 1, 1);
        LabelPage p(1, 1);
        p.sheetsSetup();
        p.page.RadioA4()->setChecked(true);
        RecordPrinterPages pages(595, 842);
        p.page.BevelButton2_Action();
        const QStringList t = printedText(pages);
        const QString foc = product("FOC02 Focaccia - 3.20 x 1.00");
        const auto riga = [](int i) { return product(QString("P%1 x - 1.00 x 1.00").arg(i)); };
        QCOMPARE(t, QStringList(
                        {// Bianchi: the big name and five lines at position 1
                         "1:10,43:Bianchi", "1:10,73:" + foc, "1:10,83:" + riga(1), "1:10,93:" + riga(2),
                         "1:10,103:" + riga(3), "1:10,113:" + riga(4),
                         // five more at position 2, the last one at position 3
                         "1:307,63:%", "1:307,73:" + riga(5), "1:307,83:" + riga(6), "1:307,93:" + riga(7),
                         "1:307,103:" + riga(8), "1:307,113:" + riga(9), "1:10,165:%", "1:10,175:" + riga(10),
                         // Rossi at position 4
                         "1:307,145:Rossi Mario", "1:307,175:" + product("PAN01 Pane comune - 2.50 x 2.00"),
                         "1:307,185:" + product("CRO03 Croissant - 1.10 x 3.00")}));
        QCOMPARE(pages.jobs[0]->pageCount(), 1);
        // Each label is cut at its own cell, the stock's 89 x 36 mm label: rows 36 mm apart from
        // 4.5 mm (12.76 and 114.80 points).
        QStringList cells;
        for (const GraphicsCall& c : pages.jobs[0]->callsNamed("SetClip"))
            cells << QString("%1,%2 %3x%4")
                         .arg(c.number(0))
                         .arg(c.number(1), 0, 'f', 2)
                         .arg(c.number(2), 0, 'f', 1)
                         .arg(c.number(3), 0, 'f', 1);
        QCOMPARE(cells, QStringList({"5,12.76 252.3x102.0", "302,12.76 252.3x102.0", "5,114.80 252.3x102.0",
                                     "302,114.80 252.3x102.0"}));
    }

    // Nothing is sent when the dialog is cancelled or when no row makes a label; the latter is said.
    void nothingToPrintSendsNoJob()
    {
        Day g;
        LabelPage p;
        RecordPrinterPages pages(252, 102);
        p.seams.onPrintDialog = [](QPrinter&) { return false; };
        // A cancelled run looks nothing up: a broken table shows no message.
        QVERIFY(g.db.exec("alter table clienti rename to altri"));
        p.labelPrinter();
        p.page.StampaEtichetteDymo();
        p.sheetsSetup();
        p.page.StampaEtichetteA4();
        QVERIFY(pages.jobs.empty());
        QVERIFY(p.seams.messages.isEmpty());
        QVERIFY(g.db.exec("alter table altri rename to clienti"));

        // No option, or a day without purchases: said at once, without the printer dialog.
        p.seams.onPrintDialog = [](QPrinter&) { return true; };
        p.page.ImpostazioneEtichetta()->setCurrentIndex(-1);
        p.labelPrinter();
        p.page.StampaEtichetteDymo();
        p.page.ImpostazioneEtichetta()->setCurrentIndex(0);
        p.page.whichDate = sampleDay.addDays(1);
        p.page.RigeneraElencoGiorno();
        p.sheetsSetup();
        p.page.StampaEtichetteA4NEW();
        QVERIFY(pages.jobs.empty());
        QCOMPARE(p.seams.printDialogs, 2);
        QCOMPARE(p.seams.messages, QStringList(2, "There is nothing to print."));
    }

    // A query that fails shows the database's message once and abandons the run: no job is sent,
    // not even the labels read before the failure. A customer deleted meanwhile gets an empty block,
    // quietly.
    void failuresAbandonTheRun_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("damaged"); // SQL that breaks the database after the list is filled
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("repair");
        const QString tabella = "alter table clienti rename to altri";
        const QString repairTable = "alter table altri rename to clienti";
        // Rossi's second product (after Bianchi's label and Rossi's first product were read) fails
        // while it is stepped over.
        const QString view =
            "alter table acquisti rename to vecchi; create view acquisti as select idcli,giorno,mese,anno,"
            "codice,descrizione,case when codice='CRO03' then abs(-9223372036854775808) else prezzo end "
            "as prezzo,quantita from vecchi";
        const QString repairView = "drop view acquisti; alter table vecchi rename to acquisti";
        QTest::newRow("customers, per product") << 0 << tabella << "clienti" << repairTable;
        QTest::newRow("customers, per customer") << 1 << tabella << "clienti" << repairTable;
        QTest::newRow("purchases, all products") << 2 << "alter table acquisti rename to vecchi"
                                                 << "acquisti"
                                                 << "alter table vecchi rename to acquisti";
        QTest::newRow("a later product, per customer") << 1 << view << "integer overflow" << repairView;
        QTest::newRow("a later product, all products") << 2 << view << "integer overflow" << repairView;
    }
    void failuresAbandonTheRun()
    {
        QFETCH(int, option);
        QFETCH(QString, damaged);
        QFETCH(QString, message);
        QFETCH(QString, repair);
        Day g;
        LabelPage p(option, 0);
        for (const QString& sql : damaged.split("; "))
            QVERIFY(g.db.exec(sql));
        RecordPrinterPages pages(252, 102);
        p.labelPrinter();
        p.page.StampaEtichetteDymo();
        p.sheetsSetup();
        p.page.RadioA4()->setChecked(true);
        p.page.BevelButton2_Action();
        QCOMPARE(p.seams.printDialogs, 2);
        QCOMPARE(p.seams.messages.size(), 2); // one for each run
        for (const QString& m : std::as_const(p.seams.messages))
            QVERIFY2(m.contains(message), qPrintable(m));
        QVERIFY(pages.jobs.empty());

        // Once the database is whole again the same page prints every label.
        for (const QString& sql : repair.split("; "))
            QVERIFY(g.db.exec(sql));
        p.seams.messages.clear();
        p.page.BevelButton2_Action();
        QVERIFY(p.seams.messages.isEmpty());
        QCOMPARE(pages.jobs.size(), size_t(1));
        QCOMPARE(printedText(pages).filter(":Rossi Mario").size(), option == 1 ? 1 : 2);
    }

    void missingCustomersPrintAnEmptyBlock()
    {
        Day g;
        LabelPage p(0, 0);
        QVERIFY(g.db.exec("delete from clienti where id=?", {g.whites}));
        RecordPrinterPages pages(252, 102);
        p.labelPrinter();
        p.page.StampaEtichetteDymo();
        QVERIFY(p.seams.messages.isEmpty());
        const QStringList t = printedText(pages);
        QCOMPARE(t.mid(0, 4),
                 QStringList({"1:5,15:", "1:5,30:", "1:5,60:" + product("FOC02 Focaccia - 3.20 x 1.00"),
                              "2:5,15:Rossi Mario"}));
    }

    // The preview of a label whose products cannot be read shows the message once and draws the
    // customer without products, never half of its list.
    void previewOfAFailingDatabase()
    {
        Day g;
        LabelPage p(2, 0);
        ListBox* l = p.page.ListaGiorno();
        const int pane = rowWithText(l, 0, "PAN01");
        QVERIFY(g.db.exec("alter table acquisti rename to vecchi"));
        QVERIFY(g.db.exec("create view acquisti as select idcli,giorno,mese,anno,codice,descrizione,case "
                          "when codice='CRO03' then abs(-9223372036854775808) else prezzo end as prezzo,"
                          "quantita from vecchi"));
        l->SetListIndex(pane);
        QCOMPARE(p.seams.messages.size(), 1);
        QVERIFY(p.seams.messages.first().contains("integer overflow"));
        const LabelCustomer reds{"Rossi Mario", rossiAddress};
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), labelPreview(QSize(252, 102), reds, 0, 2, {}, {}));

        // Customer and products both unreadable: still one message, and a blank block.
        QVERIFY(g.db.exec("alter table clienti rename to altri"));
        p.seams.messages.clear();
        p.page.StileEtichetta()->setCurrentIndex(1);
        QCOMPARE(p.seams.messages.size(), 1);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), labelPreview(QSize(252, 102), {}, 1, 2, {}, {}));
    }

    // The labels list the products of the day the list shows, also once the calendar has moved
    // on to another month.
    void productsOfTheListedDay()
    {
        Day g;
        LabelPage p(1, 0);
        p.page.PushButton1()->click(); // April: whichDate is 5 April, the list still 5 March
        QCOMPARE(p.page.whichDate, sampleDay.addMonths(1));
        RecordPrinterPages pages(252, 102);
        p.labelPrinter();
        p.page.StampaEtichetteDymo();
        const QStringList t = printedText(pages);
        QVERIFY(t.contains("2:5,70:" + product("CRO03 Croissant - 1.10 x 3.00")));
        QVERIFY(t.filter("Altro mese").isEmpty());
    }

    // The preview lists the products of the day the list shows, like the printed labels, also once
    // the calendar has moved to another month (where Rossi has another product).
    void previewOfTheListedDay()
    {
        Day g;
        LabelPage p(1, 0);
        p.page.PushButton1()->click();
        QCOMPARE(p.page.whichDate, sampleDay.addMonths(1));
        ListBox* l = p.page.ListaGiorno();
        l->SetListIndex(rowWithText(l, 0, "CRO03"));
        const LabelCustomer reds{"Rossi Mario", rossiAddress};
        const QList<LabelLine> march = {{"PAN01", "Pane comune", "2.50", "2.00"},
                                        {"CRO03", "Croissant", "1.10", "3.00"}};
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), labelPreview(QSize(252, 102), reds, 0, 1, {}, march));
        QVERIFY(p.page.CanvasAnteprima()->Backdrop() !=
                labelPreview(QSize(252, 102), reds, 0, 1, {}, {{"ALT", "Altro mese", "1.00", "1.00"}}));
    }

    // The preview: a grey rounded label when no purchase row is selected; the selected row's label
    // in the chosen option and style otherwise, at most five products.
    void preview()
    {
        Day g;
        LabelPage p;
        ListBox* l = p.page.ListaGiorno();
        const QSize size(252, 102);
        const QImage empty = p.page.CanvasAnteprima()->Backdrop();
        QCOMPARE(empty, blankPreview(size));
        QCOMPARE(empty.pixelColor(126, 51), QColor(204, 204, 204));
        QCOMPARE(empty.pixelColor(0, 0).alpha(), 0);
        // Changing option or style with no purchase row selected leaves the blank label.
        p.page.StileEtichetta()->setCurrentIndex(1);
        p.page.ImpostazioneEtichetta()->setCurrentIndex(2);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), empty);

        const int pane = rowWithText(l, 0, "PAN01"), croissant = rowWithText(l, 0, "CRO03");
        const LabelCustomer reds{"Rossi Mario", rossiAddress};
        const QList<LabelLine> everyone = {{"PAN01", "Pane comune", "2.50", "2.00"},
                                           {"CRO03", "Croissant", "1.10", "3.00"}};
        l->SetListIndex(pane);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), labelPreview(size, reds, 1, 2, {}, everyone));
        // Options 1 and 2 draw the same for every row of the customer.
        l->SetListIndex(croissant);
        const QImage list = p.page.CanvasAnteprima()->Backdrop();
        p.page.ImpostazioneEtichetta()->setCurrentIndex(1);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), list);
        p.page.ImpostazioneEtichetta()->setCurrentIndex(0);
        p.page.StileEtichetta()->setCurrentIndex(0);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), labelPreview(size, reds, 0, 0, everyone[1], {}));
        // No option chosen: the preview stays as it is.
        const QImage first = p.page.CanvasAnteprima()->Backdrop();
        p.page.ImpostazioneEtichetta()->setCurrentIndex(-1);
        l->SetListIndex(pane);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), first);
        QVERIFY(p.seams.messages.isEmpty());
    }

    // A line fitted to its room stays inside the preview's picture as it does on paper: nothing of
    // the text reaches the last columns of pixels beyond the room (5 in from the edge).
    void previewTextStaysInsideThePicture_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("via");
        QTest::addColumn<int>("style");
        QTest::newRow("street shrunk")
            << "Rossi"
            << "Via Lunghissima dei Caduti sul Lavoro e della Resistenza 1234" << 0;
        QTest::newRow("name shrunk") << "Mancini Giovanni Battista Alessandro Maria"
                                     << "Via Roma 1" << 0;
        QTest::newRow("big name cut")
            << QString::fromUtf8("D'Angelo Niccolò Ferdinando Maria Pio") << "" << 1;
    }
    void previewTextStaysInsideThePicture()
    {
        QFETCH(QString, nome);
        QFETCH(QString, via);
        QFETCH(int, style);
        const QImage preview = labelPreview(QSize(252, 102), {nome, via + "\n20100 Milano (MI)"}, style, 0,
                                            {"P1", "Pane", "1.50", "1.00"}, {});
        QCOMPARE(preview.size(), QSize(252, 102));
        int darkPixels = 0;
        for (int y = 8; y < 94; ++y)
            for (int x = 0; x < 252; ++x) {
                const QColor c = preview.pixelColor(x, y);
                if (c.alpha() < 255 || qGray(c.rgb()) > 150) continue;
                ++darkPixels;
                QVERIFY2(x < 249, qPrintable(QString("text at %1,%2").arg(x).arg(y)));
            }
        QVERIFY(darkPixels > 100); // the label's texts are there
    }

    void previewDrawing_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("expectedItems"); // after the background
        QTest::newRow("one product") << 0 << 0 << 0
                                     << QStringList({"1:5,15:N", "1:5,30:A\nB",
                                                     "1:5,60:riga del prodotto - 3 x 4No."});
        QTest::newRow("big name, no products") << 1 << 1 << 0 << QStringList({"1:5,30:N"});
        QTest::newRow("seven products, five shown")
            << 1 << 2 << 7
            << QStringList({"1:5,30:N", "1:5,60:p1  - 1 x 2No.", "1:5,70:p2  - 1 x 2No.",
                            "1:5,80:p3  - 1 x 2No.", "1:5,90:p4  - 1 x 2No.", "1:5,100:p5  - 1 x 2No."});
    }
    void previewDrawing()
    {
        QFETCH(int, style);
        QFETCH(int, option);
        QFETCH(int, rows);
        QFETCH(QStringList, expectedItems);
        QList<LabelLine> prodotti;
        for (int i = 1; i <= rows; ++i)
            prodotti << LabelLine{QString("p%1").arg(i), "", "1", "2"};
        RecordingGraphics g(252, 102);
        drawPreview(g, {"N", "A\nB"}, style, option, {"riga", "del prodotto", "3", "4"}, prodotti);
        const QList<GraphicsCall> background = g.callsNamed("FillRoundRect");
        QCOMPARE(background.size(), 1);
        QCOMPARE(background[0].args, QVariantList({0.0, 0.0, 252.0, 102.0, 10.0, 10.0}));
        QCOMPARE(background[0].color, QColor(204, 204, 204));
        QCOMPARE(texts(g), expectedItems);
        QCOMPARE(g.pageCount(), 1);
    }
};

PANDIX_TEST_MAIN(TstLabels)
#include "tst_labels.moc"
