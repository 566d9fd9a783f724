#include "LabelsPdfFixture.h"

using namespace LabelsPdfFixture;

// Where texts and labels land in real print runs: long texts shrunk or cut after a word as the
// preview shows them, the pages of a sheet and the labels on the paper whatever its setup.
class TstLabelLayout : public LabelRuns
{
    Q_OBJECT

private slots:
    void initTestCase() { RICHIEDI_STRUMENTI_PDF("PDFTOTEXT", "PDFINFO"); }

    // A name or a street too long for its line shows whole at a smaller size, or, too long even
    // so, cut after a whole word and ended by "…": never a house number or a name cut unseen. The
    // same customer's label reads the same, at the same size, in every column of a sheet.
    void longTextsWholeOrCutAfterAWord_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<int>("stile");
        // Whether each customer's name (in the list's order) and street end cut after a word.
        QTest::addColumn<QList<bool>>("nomiTagliati");
        QTest::addColumn<QList<bool>>("vieTagliate");
        for (const char* stock : {"RadioDymo", "RadioA4", "RadioA5"}) {
            QTest::addRow("%s, name and address", stock)
                << QString(stock) << 0 << QList<bool>{false, false, false} << QList<bool>{false, false, true};
            QTest::addRow("%s, big name", stock)
                << QString(stock) << 1 << QList<bool>{false, true, true} << QList<bool>{};
        }
    }
    void longTextsWholeOrCutAfterAWord()
    {
        QFETCH(QString, stock);
        QFETCH(int, stile);
        QFETCH(QList<bool>, nomiTagliati);
        QFETCH(QList<bool>, vieTagliate);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        // In the list's order (by name); three labels each (one per product), so that on a sheet
        // every customer takes every column.
        const QList<QPair<QString, QString>> clienti = {
            {QString::fromUtf8("D'Angelo Niccolò"), "Via Lavoro 1234"},
            {QString::fromUtf8("D'Angelo Niccolò Ferdinando Maria Pio"), "Via Lavoro 1234"},
            {"Mancini Giovanni Battista Alessandro",
             "Via Lunghissima dei Caduti sul Lavoro e della Resistenza Partigiana 1234"}};
        for (const auto& [nome, via] : clienti) {
            const qint64 id = cliente(db, nome, "NORD", via, "20100", "Milano", "MI");
            for (int k = 1; k <= 3; ++k)
                acquisto(db, id, giornoProva, QString("P%1").arg(k), "Pane", 1.5, k);
        }
        const bool dymo = stock == "RadioDymo";
        const FoglioEtichette* foglio = stock == "RadioA4"   ? &FoglioEtichette::A4_89x36()
                                        : stock == "RadioA5" ? &FoglioEtichette::A4_70x36()
                                                             : nullptr;
        memorizzaFormato(
            dymo ? QPageLayout(
                       QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))
                 : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = giornoProva;
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(0);
        page.StileEtichetta()->setCurrentIndex(stile);
        page.findChild<QRadioButton*>(stock)->setChecked(true);
        const QString pdf = stampa(page, seams, QString("lunghi-%1-%2.pdf").arg(stock).arg(stile));
        QVERIFY(seams.messages.isEmpty());

        // The printed lines of each label, top to bottom: the words of its cell on one baseline,
        // left to right, with the height of their boxes (which follows the size they print at).
        struct Riga {
            QString testo;
            QRectF box;
        };
        const int perPagina = foglio ? foglio->EtichettePerPagina() : 1;
        QMap<int, QList<Riga>> etichette;
        for (Parola w : tutteLeParole(pdf)) {
            w.testo.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">");
            w.testo.replace("&amp;", "&");
            int posto = 1;
            if (foglio)
                for (int n = 1; n <= perPagina; ++n)
                    if (foglio->Cella(n).contains(w.box.center())) posto = n;
            QList<Riga>& righe = etichette[(w.pagina - 1) * perPagina + posto];
            auto riga = std::find_if(righe.begin(), righe.end(), [&](const Riga& r) {
                return qAbs(r.box.bottom() - w.box.bottom()) < 1.5;
            });
            if (riga == righe.end())
                righe << Riga{w.testo, w.box};
            else {
                riga->testo += " " + w.testo;
                riga->box |= w.box;
            }
        }
        QCOMPARE(etichette.size(), 9);
        const QString ellissi = QString(QChar(0x2026));
        for (int c = 0; c < clienti.size(); ++c) {
            QList<std::tuple<QString, bool, int>> attese{{clienti[c].first, nomiTagliati[c], 0}};
            if (stile == 0) attese.append({clienti[c].second, vieTagliate[c], 1});
            for (const auto& [intero, taglio, quale] : attese) {
                QList<Riga> stampate;
                for (int e = 1; e <= 3; ++e) {
                    QList<Riga> righe = etichette.value(3 * c + e);
                    std::sort(righe.begin(), righe.end(),
                              [](const Riga& a, const Riga& b) { return a.box.bottom() < b.box.bottom(); });
                    QVERIFY2(quale < righe.size(), qPrintable(intero));
                    stampate << righe[quale];
                }
                for (const Riga& r : std::as_const(stampate)) {
                    const QString at = QString("\"%1\" for \"%2\"").arg(r.testo, intero);
                    // The same text, at the same size, on every label of the customer, in every column.
                    QVERIFY2(r.testo == stampate.first().testo,
                             qPrintable(at + " differs from " + stampate.first().testo));
                    QVERIFY2(qAbs(r.box.height() - stampate.first().box.height()) < 0.05,
                             qPrintable(at + ": another size"));
                    if (!taglio) {
                        QVERIFY2(r.testo == intero, qPrintable(at + ": not whole"));
                        continue;
                    }
                    // Cut after a whole word, and marked.
                    QVERIFY2(r.testo.endsWith(ellissi), qPrintable(at + ": no mark"));
                    QVERIFY2(intero.startsWith(r.testo.chopped(1) + " "),
                             qPrintable(at + ": not after a whole word"));
                }
            }
        }
    }

    // The preview shows a long name or street as the label printer prints it: the same text, shrunk
    // to the same size or cut at the same word.
    void previewFitsAsThePrint_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("via");
        QTest::addColumn<int>("stile");
        const QString via = "Via Lunghissima dei Caduti sul Lavoro e della Resistenza Partigiana 1234";
        const QString mancini = "Mancini Giovanni Battista Alessandro";
        for (const char* stock : {"RadioDymo", "RadioA4", "RadioA5"}) {
            QTest::addRow("%s, name and a street cut", stock) << stock << mancini << via << 0;
            QTest::addRow("%s, name and a street shrunk", stock)
                << stock << QString::fromUtf8("D'Angelo Niccolò")
                << "Via Lunghissima dei Caduti sul Lavoro 1234 bis" << 0;
            QTest::addRow("%s, big name shrunk", stock)
                << stock << QString::fromUtf8("D'Angelo Niccolò Maria") << via << 1;
            QTest::addRow("%s, big name cut", stock)
                << stock << QString::fromUtf8("D'Angelo Niccolò Ferdinando Maria Pio") << via << 1;
        }
    }
    void previewFitsAsThePrint()
    {
        QFETCH(QString, stock);
        QFETCH(QString, nome);
        QFETCH(QString, via);
        QFETCH(int, stile);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        acquisto(db, cliente(db, nome, "NORD", via, "20100", "Milano", "MI"), giornoProva, "P1", "Pane", 1.5,
                 1);
        const FoglioEtichette* foglio = stock == "RadioA4"   ? &FoglioEtichette::A4_89x36()
                                        : stock == "RadioA5" ? &FoglioEtichette::A4_70x36()
                                                             : nullptr;
        memorizzaFormato(
            foglio ? QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))
                   : QPageLayout(QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012",
                                           QPageSize::ExactMatch),
                                 QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = giornoProva;
        page.RigeneraElencoGiorno();
        page.StileEtichetta()->setCurrentIndex(stile);
        page.findChild<QRadioButton*>(stock)->setChecked(true);
        const QString pdf = stampa(page, seams, QString("anteprima-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(seams.messages.isEmpty());
        const QPoint origine = foglio ? foglio->Origine(1) : QPoint(5, 15);
        const QRectF cella = foglio ? foglio->Cella(1) : QRectF(0, 0, 1000, 1000);

        // The printed lines of the first label above its product line, top to bottom, with their boxes.
        QList<QPair<QString, QRectF>> stampate;
        for (Parola w : tutteLeParole(pdf)) {
            if (w.pagina != 1 || !cella.contains(w.box.center()) || w.box.bottom() > origine.y() + 38)
                continue;
            w.testo.replace("&apos;", "'").replace("&amp;", "&");
            auto riga = std::find_if(stampate.begin(), stampate.end(), [&](const auto& r) {
                return qAbs(r.second.bottom() - w.box.bottom()) < 1.5;
            });
            if (riga == stampate.end())
                stampate << qMakePair(w.testo, w.box);
            else {
                riga->first += " " + w.testo;
                riga->second |= w.box;
            }
        }
        std::sort(stampate.begin(), stampate.end(),
                  [](const auto& a, const auto& b) { return a.second.bottom() < b.second.bottom(); });

        // The page's preview of the row is the label drawn for the chosen stock's room...
        const ClienteEtichetta cliente{nome, via + "\n20100 Milano (MI)"};
        const RigaEtichetta riga{"P1", "Pane", "1.50", "1.00"};
        page.ListaGiorno()->SetListIndex(rigaCon(page.ListaGiorno(), 0, "P1"));
        QCOMPARE(
            page.CanvasAnteprima()->Backdrop(),
            AnteprimaEtichetta(QSize(252, 102), cliente, stile, 0, riga, {}, LarghezzaRigaStampata(foglio)));
        // ... and it is the page's own: choosing another stock draws it again for that one.
        const QString altro = stock == "RadioA5" ? "RadioDymo" : "RadioA5";
        page.findChild<QRadioButton*>(altro)->setChecked(true);
        QCOMPARE(page.CanvasAnteprima()->Backdrop(),
                 AnteprimaEtichetta(
                     QSize(252, 102), cliente, stile, 0, riga, {},
                     LarghezzaRigaStampata(altro == "RadioA5" ? &FoglioEtichette::A4_70x36() : nullptr)));

        // ...whose lines, with the size each is drawn at, are the printed ones.
        RecordingGraphics g(252, 102);
        DisegnaAnteprima(g, cliente, stile, 0, riga, {}, LarghezzaRigaStampata(foglio));
        QList<QPair<QString, double>> anteprima;
        for (const GraphicsCall& c : g.callsNamed("DrawString"))
            if (!c.text().startsWith("P1 "))
                for (const QString& r : c.text().split('\n'))
                    anteprima << qMakePair(r, c.size);

        QCOMPARE(stampate.size(), anteprima.size());
        // A box's height follows the size its text prints at: the same share of it on every line.
        const double quota = stampate.first().second.height() / anteprima.first().second;
        for (int i = 0; i < anteprima.size(); ++i) {
            QCOMPARE(stampate[i].first, anteprima[i].first);
            QVERIFY2(qAbs(stampate[i].second.height() / anteprima[i].second - quota) < 0.01 * quota,
                     qPrintable(QString("%1: printed %2 high, previewed at %3")
                                    .arg(anteprima[i].first)
                                    .arg(stampate[i].second.height())
                                    .arg(anteprima[i].second)));
        }
        // Something was fitted: a line shrunk or cut.
        bool adattata = false;
        for (int i = 0; i < anteprima.size(); ++i)
            adattata |=
                anteprima[i].second < (stile == 0 ? 12 : 25) || anteprima[i].first.endsWith(QChar(0x2026));
        QVERIFY(adattata);
    }

    // The 70 x 36 mm sheet takes 24 labels a page in every option: the 25th opens page 2 at its
    // top left.
    void twentyFifthLabelOpensPageTwo_data()
    {
        QTest::addColumn<int>("opzione");
        for (int opzione : {0, 1, 2})
            QTest::addRow("option %d", opzione) << opzione;
    }
    void twentyFifthLabelOpensPageTwo()
    {
        QFETCH(int, opzione);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        for (int i = 1; i <= 25; ++i)
            acquisto(db,
                     cliente(db, QString("Cliente%1").arg(i, 2, 10, QChar('0')), {}, "Via", "1", "C", "P"),
                     giornoProva, "A", "a", 1, 1);
        memorizzaFormato(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = giornoProva;
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(opzione);
        page.RadioA5()->setChecked(true);
        const QString pdf = stampa(page, seams, QString("venticinque-%1.pdf").arg(opzione));
        QCOMPARE(StrumentiPdf::Pagine(pdf), 2);
        const FoglioEtichette& foglio = FoglioEtichette::A4_70x36();
        for (const Parola& w : tutteLeParole(pdf)) {
            if (!w.testo.startsWith("Cliente")) continue;
            const int n = w.testo.mid(7).toInt();
            const int posizione = n <= 24 ? n : n - 24;
            QCOMPARE(w.pagina, n <= 24 ? 1 : 2);
            // The name stands at the origin of its position: x there, baseline there.
            const QPoint origine = foglio.Origine(posizione);
            QVERIFY2(qAbs(w.box.left() - origine.x()) < 1 && w.box.bottom() > origine.y() &&
                         w.box.bottom() < origine.y() + 4,
                     qPrintable(QString("%1 at %2,%3").arg(w.testo).arg(w.box.left()).arg(w.box.bottom())));
        }
        QCOMPARE(foglio.Origine(1), QPoint(10, 28));
    }

    // A full page of either sheet, each label with five product lines: every word lies inside the
    // label of its position on the stock, whose 36 mm rows start 4.5 mm from the top of the paper,
    // each label's fifth line too.
    void fullPageInsideTheLabelsOfTheStock_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QList<double>>("colonne"); // the left edges of the labels, in mm
        QTest::addColumn<double>("larghezza");      // of a label, in mm
        QTest::newRow("89 x 36, 14 up") << "RadioA4" << QList<double>{5 * 25.4 / 72, 302 * 25.4 / 72} << 89.0;
        QTest::newRow("70 x 36, 24 up") << "RadioA5" << QList<double>{0, 70, 140} << 70.0;
    }
    void fullPageInsideTheLabelsOfTheStock()
    {
        QFETCH(QString, stock);
        QFETCH(QList<double>, colonne);
        QFETCH(double, larghezza);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        const int perPagina = stock == "RadioA4" ? 14 : 24;
        for (int i = 1; i <= perPagina; ++i) {
            const qint64 id = cliente(db, QString("Cliente%1").arg(i, 2, 10, QChar('0')), "NORD",
                                      "Via Verdi 1", "20100", "Milano", "MI");
            for (int k = 1; k <= 5; ++k)
                acquisto(db, id, giornoProva, QString("R%1x%2").arg(k).arg(i), "Pane", 1.5, k);
        }
        memorizzaFormato(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = giornoProva;
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(1); // one label per customer, all products
        page.findChild<QRadioButton*>(stock)->setChecked(true);
        const QString pdf = stampa(page, seams, "piena-" + stock + ".pdf");
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(StrumentiPdf::Pagine(pdf), 1);

        constexpr double mm = 72 / 25.4;
        const auto etichetta = [&](int n) { // the label of position n on the stock, in points
            const int riga = (n - 1) / int(colonne.size()), colonna = (n - 1) % int(colonne.size());
            return QRectF(colonne[colonna] * mm, (4.5 + 36 * riga) * mm, larghezza * mm, 36 * mm);
        };
        int quinte = 0;
        for (const Parola& w : tutteLeParole(pdf)) {
            int n = 0;
            // The label a word belongs to: the customer's number in its name or its product codes.
            static const QRegularExpression numero("^(?:Cliente|R\\dx)(\\d+)$");
            const auto m = numero.match(w.testo);
            if (!m.hasMatch()) continue;
            n = m.captured(1).toInt();
            const QString at = QString("%1 at %2,%3 - %4,%5")
                                   .arg(w.testo)
                                   .arg(w.box.left())
                                   .arg(w.box.top())
                                   .arg(w.box.right())
                                   .arg(w.box.bottom());
            // Half a point of play, as for the cells: a word's box takes in its font's whole descent.
            QVERIFY2(etichetta(n).adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box),
                     qPrintable(at + " outside its label"));
            if (w.testo.startsWith("R5x")) ++quinte;
        }
        QCOMPARE(quinte, perPagina);
    }

    // Sheet labels stand on the paper where the cells are, whatever margins the page setup has.
    void marginsDoNotMoveTheLabels_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::newRow("89 x 36") << "RadioA4";
        QTest::newRow("70 x 36") << "RadioA5";
    }
    void marginsDoNotMoveTheLabels()
    {
        QFETCH(QString, stock);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        giornoDiProva(db);
        ContainerCalendarioGiorno page;
        page.whichDate = giornoProva;
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(1);
        page.findChild<QRadioButton*>(stock)->setChecked(true);
        QList<QList<Parola>> stampe;
        for (double margine : {0.0, 10.0}) {
            memorizzaFormato(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(margine, margine, margine, margine),
                                         QPageLayout::Millimeter));
            stampe << tutteLeParole(
                stampa(page, seams, QString("margini-%1-%2.pdf").arg(stock).arg(margine)));
        }
        QVERIFY(!stampe[0].isEmpty());
        QCOMPARE(stampe[1].size(), stampe[0].size());
        for (int i = 0; i < stampe[0].size(); ++i) {
            QCOMPARE(stampe[1][i].testo, stampe[0][i].testo);
            QCOMPARE(stampe[1][i].pagina, stampe[0][i].pagina);
            QVERIFY2((stampe[1][i].box.topLeft() - stampe[0][i].box.topLeft()).manhattanLength() < 0.01,
                     qPrintable(stampe[0][i].testo));
        }
        // The first label's name at its origin, (10, 28) on the paper.
        QVERIFY(qAbs(stampe[1][0].box.left() - 10) < 1);
    }

    // A sheet run on paper that does not hold an A4 sheet says so and prints nothing, before the
    // printer dialog: the label printer's setup, or Letter (wider than A4 but shorter, the default
    // paper of an en_US set-up).
    void smallPaperOnASheetSendsNothing_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QPageLayout>("carta");
        const QPageLayout dymo(
            QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
        const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
        QTest::newRow("89 x 36") << "RadioA4" << dymo;
        QTest::newRow("70 x 36") << "RadioA5" << dymo;
        QTest::newRow("89 x 36 on Letter") << "RadioA4" << letter;
        QTest::newRow("70 x 36 on Letter") << "RadioA5" << letter;
    }
    void smallPaperOnASheetSendsNothing()
    {
        QFETCH(QString, stock);
        QFETCH(QPageLayout, carta);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        giorno(db, 3);
        memorizzaFormato(carta);
        ContainerCalendarioGiorno page;
        page.whichDate = giornoProva;
        page.RigeneraElencoGiorno();
        page.findChild<QRadioButton*>(stock)->setChecked(true);
        const QString pdf = stampa(page, seams, "piccola-" + stock + carta.pageSize().key() + ".pdf");
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY2(seams.messages[0].contains("A4"), qPrintable(seams.messages[0]));
        QCOMPARE(seams.printDialogs, 0);
        QVERIFY(!QFile::exists(pdf));

        // Paper chosen smaller in the printer dialog: the same.
        memorizzaFormato(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        seams.onPrintDialog = [pdf](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(QPageSize(QPageSize::A5));
            return true;
        };
        page.BevelButton2_Action();
        QCOMPARE(seams.messages.size(), 2);
        QCOMPARE(seams.printDialogs, 1);
        QVERIFY(!QFile::exists(pdf));
    }

    // The label printer on sheet paper (A4 or Letter in the page setup, or given by the printer
    // dialog) says which paper it needs and prints nothing; a label size prints.
    void sheetPaperOnTheLabelPrinterSendsNothing_data()
    {
        QTest::addColumn<QPageLayout>("carta");
        QTest::addColumn<bool>("stampabile");
        QTest::newRow("A4") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(0, 0, 0, 0))
                            << false;
        QTest::newRow("Letter") << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                               QMarginsF(0, 0, 0, 0))
                                << false;
        QTest::newRow("A4 landscape")
            << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)) << false;
        QTest::newRow("89 x 36 label") << QPageLayout(QPageSize(QSizeF(89, 36), QPageSize::Millimeter,
                                                                "Dymo 99012", QPageSize::ExactMatch),
                                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))
                                       << true;
        QTest::newRow("4 x 6 in shipping label")
            << QPageLayout(QPageSize(QSizeF(4, 6), QPageSize::Inch, "4x6", QPageSize::ExactMatch),
                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))
            << true;
    }
    void sheetPaperOnTheLabelPrinterSendsNothing()
    {
        QFETCH(QPageLayout, carta);
        QFETCH(bool, stampabile);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        giorno(db, 3);
        memorizzaFormato(carta);
        ContainerCalendarioGiorno page;
        page.whichDate = giornoProva;
        page.RigeneraElencoGiorno();
        page.RadioDymo()->setChecked(true);
        const QString pdf = stampa(
            page, seams, QString("etichettatrice-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
        if (stampabile) {
            QVERIFY(seams.messages.isEmpty());
            QVERIFY(StrumentiPdf::Pagine(pdf) > 0);
            return;
        }
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY2(seams.messages[0].contains("89mm x 36mm") &&
                     seams.messages[0].contains(carta.pageSize().name()),
                 qPrintable(seams.messages[0]));
        QCOMPARE(seams.printDialogs, 0);
        QVERIFY(!QFile::exists(pdf));

        // Label paper in the page setup, sheet paper from the printer dialog: the same.
        memorizzaFormato(
            QPageLayout(QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        seams.onPrintDialog = [pdf, carta](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageLayout(carta);
            return true;
        };
        page.BevelButton2_Action();
        QCOMPARE(seams.messages.size(), 2);
        QCOMPARE(seams.printDialogs, 1);
        QVERIFY(!QFile::exists(pdf));
    }
};

PANDIX_TEST_MAIN(TstLabelLayout)
#include "tst_labellayout.moc"
