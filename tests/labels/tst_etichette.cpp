#include "controls/Canvas.h"
#include "controls/ListBoxModificabili.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "labels/AnteprimaEtichetta.h"
#include "labels/Etichetta.h"
#include "labels/FoglioEtichette.h"
#include "printing/PrinterGraphics.h"
#include "printing/RecordingGraphics.h"

#include "../daily/GiornoFixture.h"
#include "FormatoMemorizzato.h"
#include "RecordingSeams.h"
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
const QDate giornoProva(2021, 3, 5);
const QString indirizzoRossi = "Via Roma 1\n20121 Milano (MI)";

// Two customers of one day: Bianchi (no address) with one purchase, Rossi with two; the list
// reads Bianchi, FOC02, Rossi Mario, PAN01, CRO03, separator, total.
struct Giorno {
    TestDb db{TestDb::NoSample};
    qint64 rossi = 0, bianchi = 0;

    Giorno()
    {
        rossi = cliente(db, "Rossi Mario", "NORD", "Via Roma 1", "20121", "Milano", "MI");
        bianchi = cliente(db, "Bianchi");
        acquisto(db, rossi, giornoProva, "PAN01", "Pane comune", 2.5, 2);
        acquisto(db, bianchi, giornoProva, "FOC02", "Focaccia", 3.2, 1);
        acquisto(db, rossi, giornoProva, "CRO03", "Croissant", 1.1, 3);
        acquisto(db, rossi, giornoProva.addMonths(1), "ALT", "Altro mese", 1, 1);
    }
};

struct Pagina {
    RecordingSeams seams;
    ContainerCalendarioGiorno page;

    explicit Pagina(int opzione = 0, int stile = 0)
    {
        seams.onPrintDialog = [](QPrinter&) { return true; };
        page.whichDate = giornoProva;
        page.update();
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(opzione);
        page.StileEtichetta()->setCurrentIndex(stile);
        fogli();
    }
    // The paper each stock takes in the page setup: label paper, or A4 for the sheets.
    void etichettatrice() { MemorizzaFormato(CartaEtichetta()); }
    void fogli() { MemorizzaFormato(CartaA4()); }
};

QString prodotto(const QString& testo)
{
    return testo + "No.";
}

// The texts of one recorded job, or none when no job was sent.
QStringList stampato(const RecordPrinterPages& pages)
{
    return pages.jobs.empty() ? QStringList() : testi(*pages.jobs.front());
}
} // namespace

// The delivery labels: their texts and where they stand, label by label, on the label printer
// and on both sheets, in every option and style; long product lists; failures; the preview.
class TstEtichette : public QObject
{
    Q_OBJECT

private slots:
    void truncation_data()
    {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("stampata");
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
        QFETCH(QString, stampata);
        QCOMPARE(TroncaRigaPerStampa(riga), stampata);
        // Price and quantity are never cut, and the unit follows the quantity directly.
        QCOMPARE(RigaProdotto(riga.left(10), riga.mid(10), "1,234.50", "2.00"),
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
        const RigaEtichetta riga{codice, descrizione, prezzo, quantita};
        const QString coda = " - " + prezzo + " x " + quantita + "No.";
        const QList<uint> parte = (codice + " " + descrizione).toUcs4();
        const int lunga = parte.size() > 35 ? 32 : int(parte.size());
        const int codiceIntero = std::min(int(codice.toUcs4().size()), lunga);
        const auto tagliata = [&](int n) {
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(parte.constData()), n).trimmed() +
                   "..." + coda;
        };
        for (const auto& [size, bold] : {qMakePair(10.0, false), qMakePair(25.0, true)}) {
            g.SetTextSize(size);
            g.SetBold(bold);
            QList<double> larghezze{g.StringWidth(riga.Testo())};
            for (int n = codiceIntero; n < lunga; ++n)
                larghezze << g.StringWidth(tagliata(n));
            for (const double bordo : std::as_const(larghezze))
                for (const double larghezza : {bordo - 1e-3, bordo + 1e-3}) {
                    QString attesa = riga.Testo();
                    if (g.StringWidth(attesa) > larghezza) {
                        int n = codiceIntero;
                        while (n + 1 < lunga && g.StringWidth(tagliata(n + 1)) <= larghezza)
                            ++n;
                        attesa = lunga - 1 < codiceIntero ? riga.Testo() : tagliata(n);
                    }
                    const QString at = QString(" at %1, %2 wide").arg(size).arg(larghezza);
                    QVERIFY2(riga.Adattata(g, larghezza) == attesa,
                             qPrintable(riga.Adattata(g, larghezza) + at));
                }
        }
    }

    // A name or address line that does not fit shrinks, to 70 % of its size at the least; beyond
    // that it is cut after its last whole word that fits and marked "…"; a first word too long
    // alone is cut within it, still marked.
    void fittingALine_data()
    {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<double>("dimensione");
        QTest::addColumn<double>("larghezza");
        QTest::addColumn<QString>("esito"); // "whole", "smaller", "word" or "letters"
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
        QFETCH(double, dimensione);
        QFETCH(double, larghezza);
        QFETCH(QString, esito);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("fit.pdf"));
        PrinterGraphics g(printer);
        g.SetTextFont("Arial");
        g.SetBold(true);
        g.SetTextSize(dimensione);
        const RigaAdattata r = AdattaRiga(g, riga, larghezza);
        QCOMPARE(g.TextSize(), dimensione); // the font is left as it was
        const QString ellissi(QChar(0x2026));
        if (esito == "whole" || esito == "smaller") {
            QCOMPARE(r.testo, riga);
            QVERIFY(esito == "whole" ? r.dimensione == dimensione
                                     : r.dimensione < dimensione && r.dimensione >= dimensione * 0.7);
        } else {
            QCOMPARE(r.dimensione, dimensione * kRiduzioneMassima);
            QVERIFY2(r.testo.endsWith(ellissi) && r.testo.size() > 1, qPrintable(r.testo));
            const QString tenuto = r.testo.chopped(1);
            if (esito == "word")
                QVERIFY2(riga.startsWith(tenuto + " "), qPrintable(r.testo));
            else
                QVERIFY2(riga.startsWith(tenuto) && !tenuto.contains(' '), qPrintable(r.testo));
        }
        // What is drawn fits its room on the page, and the next word (or letter) would not.
        g.SetTextSize(r.dimensione);
        QVERIFY2(g.StringWidth(r.testo) <= larghezza + 0.05, qPrintable(r.testo));
        if (esito == "word") {
            const QString tenuto = r.testo.chopped(1);
            const QString conAltra = riga.left(riga.indexOf(' ', tenuto.size() + 1)) + ellissi;
            QVERIFY2(g.StringWidth(conAltra) > larghezza - 0.05, qPrintable(conAltra));
        }
        if (esito == "smaller") {
            g.SetTextSize(r.dimensione + 0.2);
            QVERIFY2(g.StringWidth(riga) > larghezza - 0.05, qPrintable(QString::number(r.dimensione)));
        }
    }

    // The address is fitted line by line: a street too long shrinks or is cut, and the town line
    // below it keeps its size and its place a line of its own size lower.
    void addressLinesFitOnTheirOwn()
    {
        RecordingGraphics g(252, 102);
        const ClienteEtichetta cliente{
            "Rossi Mario",
            "Via Lunghissima dei Caduti sul Lavoro e della Resistenza Partigiana 1234\n20100 Milano (MI)"};
        DisegnaBloccoCliente(g, cliente, 0, {QPoint(5, 15), QRectF(0, 0, 252, 102)});
        const QList<GraphicsCall> scritti = g.callsNamed("DrawString");
        QCOMPARE(scritti.size(), 3);
        QCOMPARE(scritti[0].text(), QString("Rossi Mario"));
        QCOMPARE(scritti[0].size, 12.0);
        QVERIFY2(scritti[1].text().endsWith(QChar(0x2026)), qPrintable(scritti[1].text()));
        QCOMPARE(scritti[1].size, 12 * kRiduzioneMassima);
        QCOMPARE(scritti[1].number(2), 30.0);
        QCOMPARE(scritti[2].text(), QString("20100 Milano (MI)"));
        QCOMPARE(scritti[2].size, 12.0);
        QCOMPARE(scritti[2].number(2), 30 + 12 * 1.2); // the recorder's line at size 12
        QVERIFY(!scritti[1].bold && !scritti[2].bold);
        QCOMPARE(g.TextSize(), 12.0);
    }

    void sheetPositions_data()
    {
        QTest::addColumn<bool>("stretto"); // the 70 x 36 mm sheet
        QTest::addColumn<int>("posizione");
        QTest::addColumn<QPoint>("origine"); // (-1, -1): the origin stays as it was
        const QPoint resta(-1, -1);
        const QList<QPair<int, QPoint>> largo = {
            {1, {10, 28}},    {2, {307, 28}},  {3, {10, 130}},   {7, {10, 334}}, {8, {307, 334}},
            {14, {307, 640}}, {15, {10, 742}}, {16, {307, 742}}, {0, resta},     {17, resta}};
        const QList<QPair<int, QPoint>> stretto = {{1, {10, 28}},  {2, {208, 28}},   {3, {406, 28}},
                                                   {4, {10, 130}}, {15, {406, 436}}, {24, {406, 742}},
                                                   {0, resta},     {25, resta}};
        for (const auto& [n, p] : largo)
            QTest::addRow("89x36 %d", n) << false << n << p;
        for (const auto& [n, p] : stretto)
            QTest::addRow("70x36 %d", n) << true << n << p;
    }
    void sheetPositions()
    {
        QFETCH(bool, stretto);
        QFETCH(int, posizione);
        QFETCH(QPoint, origine);
        RecordingSeams seams;
        TestDb db;
        ContainerCalendarioGiorno page;
        page.xEtichettaA4 = 999;
        page.yEtichettaA4 = 888;
        stretto ? page.ImpostaPosizioneEtichettaA4NEW(posizione)
                : page.ImpostaPosizioneEtichettaA4(posizione);
        const QPoint atteso = origine == QPoint(-1, -1) ? QPoint(999, 888) : origine;
        QCOMPARE(QPoint(int(page.xEtichettaA4), int(page.yEtichettaA4)), atteso);
    }

    // The cells of both sheets lie on the A4 paper side by side, none over another; the 70 x 36 mm
    // cells fill the paper's width.
    void cellsLieOnThePaper()
    {
        const QRectF carta(QPointF(0, 0), FoglioEtichette::Carta());
        QCOMPARE(carta.size().toSize(), QSize(595, 842));
        for (const FoglioEtichette* foglio : {&FoglioEtichette::A4_89x36(), &FoglioEtichette::A4_70x36()}) {
            double destra = 0;
            for (int n = 1; n <= foglio->Posizioni(); ++n) {
                const QRectF cella = foglio->Cella(n);
                QVERIFY2(carta.contains(cella), qPrintable(QString::number(n)));
                QVERIFY(cella.contains(foglio->Origine(n)));
                destra = std::max(destra, cella.right());
                for (int m = 1; m < n; ++m)
                    QVERIFY(!cella.intersects(foglio->Cella(m).adjusted(0.01, 0.01, -0.01, -0.01)));
            }
            if (foglio->Posizioni() == 24) QVERIFY(destra > carta.right() - 1);
        }
    }

    // Every label of the day on the label printer, one to a page, for each option and style.
    void labelPrinterOptionsAndStyles_data()
    {
        QTest::addColumn<int>("opzione");
        QTest::addColumn<int>("stile");
        QTest::addColumn<QStringList>("attesi");
        const QString foc = prodotto("FOC02 Focaccia - 3.20 x 1.00");
        const QString pan = prodotto("PAN01 Pane comune - 2.50 x 2.00");
        const QString cro = prodotto("CRO03 Croissant - 1.10 x 3.00");
        QTest::newRow("per product, name and address")
            << 0 << 0
            << QStringList({"1:5,15:Bianchi", "1:5,30:\n  ()", "1:5,60:" + foc, "2:5,15:Rossi Mario",
                            "2:5,30:" + indirizzoRossi, "2:5,60:" + pan, "3:5,15:Rossi Mario",
                            "3:5,30:" + indirizzoRossi, "3:5,60:" + cro});
        QTest::newRow("per product, big name")
            << 0 << 1
            << QStringList({"1:5,30:Bianchi", "1:5,60:" + foc, "2:5,30:Rossi Mario", "2:5,60:" + pan,
                            "3:5,30:Rossi Mario", "3:5,60:" + cro});
        QTest::newRow("per customer with all products")
            << 1 << 0
            << QStringList({"1:5,15:Bianchi", "1:5,30:\n  ()", "1:5,60:" + foc, "2:5,15:Rossi Mario",
                            "2:5,30:" + indirizzoRossi, "2:5,60:" + pan, "2:5,70:" + cro});
        QTest::newRow("per product with all products, big name")
            << 2 << 1
            << QStringList({"1:5,30:Bianchi", "1:5,60:" + foc, "2:5,30:Rossi Mario", "2:5,60:" + pan,
                            "2:5,70:" + cro, "3:5,30:Rossi Mario", "3:5,60:" + pan, "3:5,70:" + cro});
    }
    void labelPrinterOptionsAndStyles()
    {
        QFETCH(int, opzione);
        QFETCH(int, stile);
        QFETCH(QStringList, attesi);
        Giorno g;
        Pagina p(opzione, stile);
        RecordPrinterPages pages(252, 102);
        p.etichettatrice();
        p.page.StampaEtichetteDymo();
        QCOMPARE(pages.jobs.size(), size_t(1));
        QCOMPARE(stampato(pages), attesi);
        QCOMPARE(pages.jobs[0]->pageCount(), attesi.last().section(':', 0, 0).toInt());
        QVERIFY(p.seams.messages.isEmpty());
    }

    // Name bold in 12 or 25, address and products plain, all black "Arial".
    void textStyles()
    {
        Giorno g;
        for (int stile : {0, 1}) {
            Pagina p(0, stile);
            RecordPrinterPages pages(252, 102);
            p.etichettatrice();
            p.page.StampaEtichetteDymo();
            const QList<GraphicsCall> scritti = pages.jobs[0]->callsNamed("DrawString");
            const GraphicsCall& nome = scritti[0];
            const GraphicsCall& ultimo = scritti[stile == 0 ? 2 : 1];
            QCOMPARE(nome.size, stile == 0 ? 12.0 : 25.0);
            QVERIFY(nome.bold);
            if (stile == 0) QVERIFY(scritti[1].size == 12 && !scritti[1].bold);
            QVERIFY(ultimo.size == 10 && !ultimo.bold);
            for (const GraphicsCall& c : scritti) {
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
        Giorno g;
        for (int i = 1; i <= 11; ++i)
            acquisto(g.db, g.bianchi, giornoProva, QString("P%1").arg(i), "x", 1, 1);
        Pagina p(1, 0);
        RecordPrinterPages pages(252, 102);
        p.etichettatrice();
        p.page.StampaEtichetteDymo();
        const QStringList t = stampato(pages);
        // Bianchi: 12 products, lines 1-5, "%" + 6-10, "%" + 11-12; then Rossi on page 4.
        QCOMPARE(pages.jobs[0]->pageCount(), 4);
        QCOMPARE(t.filter(QRegularExpression("^1:")).size(), 2 + 5);
        QVERIFY(t.contains("1:5,100:" + prodotto("P4 x - 1.00 x 1.00")));
        QCOMPARE(t.filter(QRegularExpression("^2:")),
                 QStringList({"2:5,50:%", "2:5,60:" + prodotto("P5 x - 1.00 x 1.00"),
                              "2:5,70:" + prodotto("P6 x - 1.00 x 1.00"),
                              "2:5,80:" + prodotto("P7 x - 1.00 x 1.00"),
                              "2:5,90:" + prodotto("P8 x - 1.00 x 1.00"),
                              "2:5,100:" + prodotto("P9 x - 1.00 x 1.00")}));
        QCOMPARE(t.filter(QRegularExpression("^3:")).size(), 3);
        QCOMPARE(t.filter(QRegularExpression("^4:")).mid(0, 3),
                 QStringList({"4:5,15:Rossi Mario", "4:5,30:" + indirizzoRossi,
                              "4:5,60:" + prodotto("PAN01 Pane comune - 2.50 x 2.00")}));
    }

    // On sheets each label takes the next position; a page takes 14 or 24, and the next label
    // starts a new page at position 1.
    void sheetsFillPositionsThenPages_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<int>("etichette");
        QTest::addColumn<QStringList>("nomi"); // "page:x,y" of the names of the labels asked for
        QTest::addColumn<QList<int>>("quali"); // which labels, from 1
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
        QFETCH(int, etichette);
        QFETCH(QStringList, nomi);
        QFETCH(QList<int>, quali);
        TestDb db(TestDb::NoSample);
        // One purchase for each of `etichette` customers: name rows lie between the label rows.
        for (int i = 1; i <= etichette; ++i)
            acquisto(db,
                     cliente(db, QString("Cliente %1").arg(i, 2, 10, QChar('0')), {}, "Via", "1", "C", "P"),
                     giornoProva, "A", "a", 1, 1);
        Pagina p;
        p.page.findChild<QRadioButton*>(stock)->setChecked(true);
        RecordPrinterPages pages(595, 842);
        p.page.BevelButton2_Action();
        const QStringList t = stampato(pages);
        for (int k = 0; k < quali.size(); ++k) {
            const QString nome = QString("Cliente %1").arg(quali[k], 2, 10, QChar('0'));
            const QStringList at = t.filter(":" + nome);
            QCOMPARE(at.size(), 1);
            QCOMPARE(at.first(), nomi[k] + ":" + nome);
        }
        QCOMPARE(pages.jobs[0]->pageCount(), 2);
        // Address and product 15 and 45 below the origin of the label.
        QVERIFY(t.contains("2:10,43:Via\n1 C (P)"));
        QVERIFY(t.contains("2:10,73:" + prodotto("A a - 1.00 x 1.00")));
        // A second run starts again at position 1.
        p.page.BevelButton2_Action();
        QCOMPARE(testi(*pages.jobs[1]).first(), "1:10,28:Cliente 01");
    }

    // On a sheet a list longer than its label goes on at the next positions under "%", without the
    // customer block; the next customer takes the position after. Every label is cut at its cell.
    void sheetListGoesOnAtTheNextPosition()
    {
        Giorno g;
        for (int i = 1; i <= 10; ++i)
            acquisto(g.db, g.bianchi, giornoProva, QString("P%1").arg(i), "x", 1, 1);
        Pagina p(1, 1);
        p.fogli();
        p.page.RadioA4()->setChecked(true);
        RecordPrinterPages pages(595, 842);
        p.page.BevelButton2_Action();
        const QStringList t = stampato(pages);
        const QString foc = prodotto("FOC02 Focaccia - 3.20 x 1.00");
        const auto riga = [](int i) { return prodotto(QString("P%1 x - 1.00 x 1.00").arg(i)); };
        QCOMPARE(t, QStringList(
                        {// Bianchi: the big name and five lines at position 1
                         "1:10,43:Bianchi", "1:10,73:" + foc, "1:10,83:" + riga(1), "1:10,93:" + riga(2),
                         "1:10,103:" + riga(3), "1:10,113:" + riga(4),
                         // five more at position 2, the last one at position 3
                         "1:307,63:%", "1:307,73:" + riga(5), "1:307,83:" + riga(6), "1:307,93:" + riga(7),
                         "1:307,103:" + riga(8), "1:307,113:" + riga(9), "1:10,165:%", "1:10,175:" + riga(10),
                         // Rossi at position 4
                         "1:307,145:Rossi Mario", "1:307,175:" + prodotto("PAN01 Pane comune - 2.50 x 2.00"),
                         "1:307,185:" + prodotto("CRO03 Croissant - 1.10 x 3.00")}));
        QCOMPARE(pages.jobs[0]->pageCount(), 1);
        // Each label is cut at its own cell, the stock's 89 x 36 mm label: rows 36 mm apart from
        // 4.5 mm (12.76 and 114.80 points).
        QStringList celle;
        for (const GraphicsCall& c : pages.jobs[0]->callsNamed("SetClip"))
            celle << QString("%1,%2 %3x%4")
                         .arg(c.number(0))
                         .arg(c.number(1), 0, 'f', 2)
                         .arg(c.number(2), 0, 'f', 1)
                         .arg(c.number(3), 0, 'f', 1);
        QCOMPARE(celle, QStringList({"5,12.76 252.3x102.0", "302,12.76 252.3x102.0", "5,114.80 252.3x102.0",
                                     "302,114.80 252.3x102.0"}));
    }

    // Nothing is sent when the dialog is cancelled or when no row makes a label; the latter is said.
    void nothingToPrintSendsNoJob()
    {
        Giorno g;
        Pagina p;
        RecordPrinterPages pages(252, 102);
        p.seams.onPrintDialog = [](QPrinter&) { return false; };
        // A cancelled run looks nothing up: a broken table shows no message.
        QVERIFY(g.db.exec("alter table clienti rename to altri"));
        p.etichettatrice();
        p.page.StampaEtichetteDymo();
        p.fogli();
        p.page.StampaEtichetteA4();
        QVERIFY(pages.jobs.empty());
        QVERIFY(p.seams.messages.isEmpty());
        QVERIFY(g.db.exec("alter table altri rename to clienti"));

        // No option, or a day without purchases: said at once, without the printer dialog.
        p.seams.onPrintDialog = [](QPrinter&) { return true; };
        p.page.ImpostazioneEtichetta()->setCurrentIndex(-1);
        p.etichettatrice();
        p.page.StampaEtichetteDymo();
        p.page.ImpostazioneEtichetta()->setCurrentIndex(0);
        p.page.whichDate = giornoProva.addDays(1);
        p.page.RigeneraElencoGiorno();
        p.fogli();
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
        QTest::addColumn<int>("opzione");
        QTest::addColumn<QString>("guasto"); // SQL that breaks the database after the list is filled
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("ripara");
        const QString tabella = "alter table clienti rename to altri";
        const QString tabellaRipara = "alter table altri rename to clienti";
        // Rossi's second product (after Bianchi's label and Rossi's first product were read) fails
        // while it is stepped over.
        const QString vista =
            "alter table acquisti rename to vecchi; create view acquisti as select idcli,giorno,mese,anno,"
            "codice,descrizione,case when codice='CRO03' then abs(-9223372036854775808) else prezzo end "
            "as prezzo,quantita from vecchi";
        const QString vistaRipara = "drop view acquisti; alter table vecchi rename to acquisti";
        QTest::newRow("customers, per product") << 0 << tabella << "clienti" << tabellaRipara;
        QTest::newRow("customers, per customer") << 1 << tabella << "clienti" << tabellaRipara;
        QTest::newRow("purchases, all products") << 2 << "alter table acquisti rename to vecchi"
                                                 << "acquisti"
                                                 << "alter table vecchi rename to acquisti";
        QTest::newRow("a later product, per customer") << 1 << vista << "integer overflow" << vistaRipara;
        QTest::newRow("a later product, all products") << 2 << vista << "integer overflow" << vistaRipara;
    }
    void failuresAbandonTheRun()
    {
        QFETCH(int, opzione);
        QFETCH(QString, guasto);
        QFETCH(QString, messaggio);
        QFETCH(QString, ripara);
        Giorno g;
        Pagina p(opzione, 0);
        for (const QString& sql : guasto.split("; "))
            QVERIFY(g.db.exec(sql));
        RecordPrinterPages pages(252, 102);
        p.etichettatrice();
        p.page.StampaEtichetteDymo();
        p.fogli();
        p.page.RadioA4()->setChecked(true);
        p.page.BevelButton2_Action();
        QCOMPARE(p.seams.printDialogs, 2);
        QCOMPARE(p.seams.messages.size(), 2); // one for each run
        for (const QString& m : std::as_const(p.seams.messages))
            QVERIFY2(m.contains(messaggio), qPrintable(m));
        QVERIFY(pages.jobs.empty());

        // Once the database is whole again the same page prints every label.
        for (const QString& sql : ripara.split("; "))
            QVERIFY(g.db.exec(sql));
        p.seams.messages.clear();
        p.page.BevelButton2_Action();
        QVERIFY(p.seams.messages.isEmpty());
        QCOMPARE(pages.jobs.size(), size_t(1));
        QCOMPARE(stampato(pages).filter(":Rossi Mario").size(), opzione == 1 ? 1 : 2);
    }

    void missingCustomersPrintAnEmptyBlock()
    {
        Giorno g;
        Pagina p(0, 0);
        QVERIFY(g.db.exec("delete from clienti where id=?", {g.bianchi}));
        RecordPrinterPages pages(252, 102);
        p.etichettatrice();
        p.page.StampaEtichetteDymo();
        QVERIFY(p.seams.messages.isEmpty());
        const QStringList t = stampato(pages);
        QCOMPARE(t.mid(0, 4),
                 QStringList({"1:5,15:", "1:5,30:", "1:5,60:" + prodotto("FOC02 Focaccia - 3.20 x 1.00"),
                              "2:5,15:Rossi Mario"}));
    }

    // The preview of a label whose products cannot be read shows the message once and draws the
    // customer without products, never half of its list.
    void previewOfAFailingDatabase()
    {
        Giorno g;
        Pagina p(2, 0);
        ListBox* l = p.page.ListaGiorno();
        const int pane = rigaCon(l, 0, "PAN01");
        QVERIFY(g.db.exec("alter table acquisti rename to vecchi"));
        QVERIFY(g.db.exec("create view acquisti as select idcli,giorno,mese,anno,codice,descrizione,case "
                          "when codice='CRO03' then abs(-9223372036854775808) else prezzo end as prezzo,"
                          "quantita from vecchi"));
        l->SetListIndex(pane);
        QCOMPARE(p.seams.messages.size(), 1);
        QVERIFY(p.seams.messages.first().contains("integer overflow"));
        const ClienteEtichetta rossi{"Rossi Mario", indirizzoRossi};
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(),
                 AnteprimaEtichetta(QSize(252, 102), rossi, 0, 2, {}, {}));

        // Customer and products both unreadable: still one message, and a blank block.
        QVERIFY(g.db.exec("alter table clienti rename to altri"));
        p.seams.messages.clear();
        p.page.StileEtichetta()->setCurrentIndex(1);
        QCOMPARE(p.seams.messages.size(), 1);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), AnteprimaEtichetta(QSize(252, 102), {}, 1, 2, {}, {}));
    }

    // The labels list the products of the day the list shows, also once the calendar has moved
    // on to another month.
    void productsOfTheListedDay()
    {
        Giorno g;
        Pagina p(1, 0);
        p.page.PushButton1()->click(); // April: whichDate is 5 April, the list still 5 March
        QCOMPARE(p.page.whichDate, giornoProva.addMonths(1));
        RecordPrinterPages pages(252, 102);
        p.etichettatrice();
        p.page.StampaEtichetteDymo();
        const QStringList t = stampato(pages);
        QVERIFY(t.contains("2:5,70:" + prodotto("CRO03 Croissant - 1.10 x 3.00")));
        QVERIFY(t.filter("Altro mese").isEmpty());
    }

    // The preview lists the products of the day the list shows, like the printed labels, also once
    // the calendar has moved to another month (where Rossi has another product).
    void previewOfTheListedDay()
    {
        Giorno g;
        Pagina p(1, 0);
        p.page.PushButton1()->click();
        QCOMPARE(p.page.whichDate, giornoProva.addMonths(1));
        ListBox* l = p.page.ListaGiorno();
        l->SetListIndex(rigaCon(l, 0, "CRO03"));
        const ClienteEtichetta rossi{"Rossi Mario", indirizzoRossi};
        const QList<RigaEtichetta> marzo = {{"PAN01", "Pane comune", "2.50", "2.00"},
                                            {"CRO03", "Croissant", "1.10", "3.00"}};
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(),
                 AnteprimaEtichetta(QSize(252, 102), rossi, 0, 1, {}, marzo));
        QVERIFY(
            p.page.CanvasAnteprima()->Backdrop() !=
            AnteprimaEtichetta(QSize(252, 102), rossi, 0, 1, {}, {{"ALT", "Altro mese", "1.00", "1.00"}}));
    }

    // The preview: a grey rounded label when no purchase row is selected; the selected row's label
    // in the chosen option and style otherwise, at most five products.
    void preview()
    {
        Giorno g;
        Pagina p;
        ListBox* l = p.page.ListaGiorno();
        const QSize size(252, 102);
        const QImage vuota = p.page.CanvasAnteprima()->Backdrop();
        QCOMPARE(vuota, AnteprimaVuota(size));
        QCOMPARE(vuota.pixelColor(126, 51), QColor(204, 204, 204));
        QCOMPARE(vuota.pixelColor(0, 0).alpha(), 0);
        // Changing option or style with no purchase row selected leaves the blank label.
        p.page.StileEtichetta()->setCurrentIndex(1);
        p.page.ImpostazioneEtichetta()->setCurrentIndex(2);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), vuota);

        const int pane = rigaCon(l, 0, "PAN01"), croissant = rigaCon(l, 0, "CRO03");
        const ClienteEtichetta rossi{"Rossi Mario", indirizzoRossi};
        const QList<RigaEtichetta> tutti = {{"PAN01", "Pane comune", "2.50", "2.00"},
                                            {"CRO03", "Croissant", "1.10", "3.00"}};
        l->SetListIndex(pane);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), AnteprimaEtichetta(size, rossi, 1, 2, {}, tutti));
        // Options 1 and 2 draw the same for every row of the customer.
        l->SetListIndex(croissant);
        const QImage elenco = p.page.CanvasAnteprima()->Backdrop();
        p.page.ImpostazioneEtichetta()->setCurrentIndex(1);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), elenco);
        p.page.ImpostazioneEtichetta()->setCurrentIndex(0);
        p.page.StileEtichetta()->setCurrentIndex(0);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), AnteprimaEtichetta(size, rossi, 0, 0, tutti[1], {}));
        // No option chosen: the preview stays as it is.
        const QImage prima = p.page.CanvasAnteprima()->Backdrop();
        p.page.ImpostazioneEtichetta()->setCurrentIndex(-1);
        l->SetListIndex(pane);
        QCOMPARE(p.page.CanvasAnteprima()->Backdrop(), prima);
        QVERIFY(p.seams.messages.isEmpty());
    }

    // A line fitted to its room stays inside the preview's picture as it does on paper: nothing of
    // the text reaches the last columns of pixels beyond the room (5 in from the edge).
    void previewTextStaysInsideThePicture_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("via");
        QTest::addColumn<int>("stile");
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
        QFETCH(int, stile);
        const QImage anteprima = AnteprimaEtichetta(QSize(252, 102), {nome, via + "\n20100 Milano (MI)"},
                                                    stile, 0, {"P1", "Pane", "1.50", "1.00"}, {});
        QCOMPARE(anteprima.size(), QSize(252, 102));
        int scure = 0;
        for (int y = 8; y < 94; ++y)
            for (int x = 0; x < 252; ++x) {
                const QColor c = anteprima.pixelColor(x, y);
                if (c.alpha() < 255 || qGray(c.rgb()) > 150) continue;
                ++scure;
                QVERIFY2(x < 249, qPrintable(QString("text at %1,%2").arg(x).arg(y)));
            }
        QVERIFY(scure > 100); // the label's texts are there
    }

    void previewDrawing_data()
    {
        QTest::addColumn<int>("stile");
        QTest::addColumn<int>("opzione");
        QTest::addColumn<int>("righe");
        QTest::addColumn<QStringList>("attesi"); // after the background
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
        QFETCH(int, stile);
        QFETCH(int, opzione);
        QFETCH(int, righe);
        QFETCH(QStringList, attesi);
        QList<RigaEtichetta> prodotti;
        for (int i = 1; i <= righe; ++i)
            prodotti << RigaEtichetta{QString("p%1").arg(i), "", "1", "2"};
        RecordingGraphics g(252, 102);
        DisegnaAnteprima(g, {"N", "A\nB"}, stile, opzione, {"riga", "del prodotto", "3", "4"}, prodotti);
        const QList<GraphicsCall> sfondo = g.callsNamed("FillRoundRect");
        QCOMPARE(sfondo.size(), 1);
        QCOMPARE(sfondo[0].args, QVariantList({0.0, 0.0, 252.0, 102.0, 10.0, 10.0}));
        QCOMPARE(sfondo[0].color, QColor(204, 204, 204));
        QCOMPARE(testi(g), attesi);
        QCOMPARE(g.pageCount(), 1);
    }
};

PANDIX_TEST_MAIN(TstEtichette)
#include "tst_etichette.moc"
