#include "LabelsPdfFixture.h"

using namespace LabelsPdfFixture;

// Where texts and labels land in real print runs: long texts shrunk or cut after a word as the
// preview shows them, the pages of a sheet and the labels on the paper whatever its setup.
class TstLabelLayout : public LabelRuns
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_PDF_TOOLS("PDFTOTEXT", "PDFINFO"); }

    // A name or a street too long for its line shows whole at a smaller size, or, too long even
    // so, cut after a whole word and ended by "…": never a house number or a name cut unseen. The
    // same customer's label reads the same, at the same size, in every column of a sheet.
    void longTextsWholeOrCutAfterAWord_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<int>("style");
        // Whether each customer's name (in the list's order) and street end cut after a word.
        QTest::addColumn<QList<bool>>("cutNames");
        QTest::addColumn<QList<bool>>("cutStreets");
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
        QFETCH(int, style);
        QFETCH(QList<bool>, cutNames);
        QFETCH(QList<bool>, cutStreets);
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
            const qint64 id = customer(db, nome, "NORD", via, "20100", "Milano", "MI");
            for (int k = 1; k <= 3; ++k)
                purchase(db, id, sampleDay, QString("P%1").arg(k), "Pane", 1.5, k);
        }
        const bool dymo = stock == "RadioDymo";
        const LabelSheet* sheet = stock == "RadioA4"   ? &LabelSheet::A4_89x36()
                                  : stock == "RadioA5" ? &LabelSheet::A4_70x36()
                                                       : nullptr;
        storePageSetup(
            dymo ? QPageLayout(
                       QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))
                 : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(0);
        page.StileEtichetta()->setCurrentIndex(style);
        page.findChild<QRadioButton*>(stock)->setChecked(true);
        const QString pdf = listPrinter(page, seams, QString("lunghi-%1-%2.pdf").arg(stock).arg(style));
        QVERIFY(seams.messages.isEmpty());

        // The printed lines of each label, top to bottom: the words of its cell on one baseline,
        // left to right, with the height of their boxes (which follows the size they print at).
        struct RowCase {
            QString testo;
            QRectF box;
        };
        const int perPage = sheet ? sheet->labelsPerPage() : 1;
        QMap<int, QList<RowCase>> labels;
        for (Word w : allWords(pdf)) {
            w.testo.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">");
            w.testo.replace("&amp;", "&");
            int place = 1;
            if (sheet)
                for (int n = 1; n <= perPage; ++n)
                    if (sheet->cell(n).contains(w.box.center())) place = n;
            QList<RowCase>& rows = labels[(w.page - 1) * perPage + place];
            auto riga = std::find_if(rows.begin(), rows.end(), [&](const RowCase& r) {
                return qAbs(r.box.bottom() - w.box.bottom()) < 1.5;
            });
            if (riga == rows.end())
                rows << RowCase{w.testo, w.box};
            else {
                riga->testo += " " + w.testo;
                riga->box |= w.box;
            }
        }
        QCOMPARE(labels.size(), 9);
        const QString ellipsis = QString(QChar(0x2026));
        for (int c = 0; c < clienti.size(); ++c) {
            QList<std::tuple<QString, bool, int>> expectedTexts{{clienti[c].first, cutNames[c], 0}};
            if (style == 0) expectedTexts.append({clienti[c].second, cutStreets[c], 1});
            for (const auto& [wholeText, cutForm, which] : expectedTexts) {
                QList<RowCase> printedRows;
                for (int e = 1; e <= 3; ++e) {
                    QList<RowCase> rows = labels.value(3 * c + e);
                    std::sort(rows.begin(), rows.end(), [](const RowCase& a, const RowCase& b) {
                        return a.box.bottom() < b.box.bottom();
                    });
                    QVERIFY2(which < rows.size(), qPrintable(wholeText));
                    printedRows << rows[which];
                }
                for (const RowCase& r : std::as_const(printedRows)) {
                    const QString at = QString("\"%1\" for \"%2\"").arg(r.testo, wholeText);
                    // The same text, at the same size, on every label of the customer, in every column.
                    QVERIFY2(r.testo == printedRows.first().testo,
                             qPrintable(at + " differs from " + printedRows.first().testo));
                    QVERIFY2(qAbs(r.box.height() - printedRows.first().box.height()) < 0.05,
                             qPrintable(at + ": another size"));
                    if (!cutForm) {
                        QVERIFY2(r.testo == wholeText, qPrintable(at + ": not whole"));
                        continue;
                    }
                    // Cut after a whole word, and marked.
                    QVERIFY2(r.testo.endsWith(ellipsis), qPrintable(at + ": no mark"));
                    QVERIFY2(wholeText.startsWith(r.testo.chopped(1) + " "),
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
        QTest::addColumn<int>("style");
        const QString via = "Via Lunghissima dei Caduti sul Lavoro e della Resistenza Partigiana 1234";
        const QString longName = "Mancini Giovanni Battista Alessandro";
        for (const char* stock : {"RadioDymo", "RadioA4", "RadioA5"}) {
            QTest::addRow("%s, name and a street cut", stock) << stock << longName << via << 0;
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
        QFETCH(int, style);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        purchase(db, customer(db, nome, "NORD", via, "20100", "Milano", "MI"), sampleDay, "P1", "Pane", 1.5,
                 1);
        const LabelSheet* sheet = stock == "RadioA4"   ? &LabelSheet::A4_89x36()
                                  : stock == "RadioA5" ? &LabelSheet::A4_70x36()
                                                       : nullptr;
        storePageSetup(
            sheet ? QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))
                  : QPageLayout(
                        QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        page.StileEtichetta()->setCurrentIndex(style);
        page.findChild<QRadioButton*>(stock)->setChecked(true);
        const QString pdf =
            listPrinter(page, seams, QString("anteprima-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(seams.messages.isEmpty());
        const QPoint origin = sheet ? sheet->origin(1) : QPoint(5, 15);
        const QRectF cell = sheet ? sheet->cell(1) : QRectF(0, 0, 1000, 1000);

        // The printed lines of the first label above its product line, top to bottom, with their boxes.
        QList<QPair<QString, QRectF>> printedRows;
        for (Word w : allWords(pdf)) {
            if (w.page != 1 || !cell.contains(w.box.center()) || w.box.bottom() > origin.y() + 38) continue;
            w.testo.replace("&apos;", "'").replace("&amp;", "&");
            auto riga = std::find_if(printedRows.begin(), printedRows.end(), [&](const auto& r) {
                return qAbs(r.second.bottom() - w.box.bottom()) < 1.5;
            });
            if (riga == printedRows.end())
                printedRows << qMakePair(w.testo, w.box);
            else {
                riga->first += " " + w.testo;
                riga->second |= w.box;
            }
        }
        std::sort(printedRows.begin(), printedRows.end(),
                  [](const auto& a, const auto& b) { return a.second.bottom() < b.second.bottom(); });

        // The page's preview of the row is the label drawn for the chosen stock's room...
        const LabelCustomer customer{nome, via + "\n20100 Milano (MI)"};
        const LabelLine riga{"P1", "Pane", "1.50", "1.00"};
        page.ListaGiorno()->SetListIndex(rowWithText(page.ListaGiorno(), 0, "P1"));
        QCOMPARE(page.CanvasAnteprima()->Backdrop(),
                 labelPreview(QSize(252, 102), customer, style, 0, riga, {}, printedLineWidth(sheet)));
        // ... and it is the page's own: choosing another stock draws it again for that one.
        const QString another = stock == "RadioA5" ? "RadioDymo" : "RadioA5";
        page.findChild<QRadioButton*>(another)->setChecked(true);
        QCOMPARE(page.CanvasAnteprima()->Backdrop(),
                 labelPreview(QSize(252, 102), customer, style, 0, riga, {},
                              printedLineWidth(another == "RadioA5" ? &LabelSheet::A4_70x36() : nullptr)));

        // ...whose lines, with the size each is drawn at, are the printed ones.
        RecordingGraphics g(252, 102);
        drawPreview(g, customer, style, 0, riga, {}, printedLineWidth(sheet));
        QList<QPair<QString, double>> preview;
        for (const GraphicsCall& c : g.callsNamed("DrawString"))
            if (!c.text().startsWith("P1 "))
                for (const QString& r : c.text().split('\n'))
                    preview << qMakePair(r, c.size);

        QCOMPARE(printedRows.size(), preview.size());
        // A box's height follows the size its text prints at: the same share of it on every line.
        const double ratio = printedRows.first().second.height() / preview.first().second;
        for (int i = 0; i < preview.size(); ++i) {
            QCOMPARE(printedRows[i].first, preview[i].first);
            QVERIFY2(qAbs(printedRows[i].second.height() / preview[i].second - ratio) < 0.01 * ratio,
                     qPrintable(QString("%1: printed %2 high, previewed at %3")
                                    .arg(preview[i].first)
                                    .arg(printedRows[i].second.height())
                                    .arg(preview[i].second)));
        }
        // Something was fitted: a line shrunk or cut.
        bool fittedLine = false;
        for (int i = 0; i < preview.size(); ++i)
            fittedLine |=
                preview[i].second < (style == 0 ? 12 : 25) || preview[i].first.endsWith(QChar(0x2026));
        QVERIFY(fittedLine);
    }

    // The 70 x 36 mm sheet takes 24 labels a page in every option: the 25th opens page 2 at its
    // top left.
    void twentyFifthLabelOpensPageTwo_data()
    {
        QTest::addColumn<int>("option");
        for (int option : {0, 1, 2})
            QTest::addRow("option %d", option) << option;
    }
    void twentyFifthLabelOpensPageTwo()
    {
        QFETCH(int, option);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        for (int i = 1; i <= 25; ++i)
            purchase(db,
                     customer(db, QString("Cliente%1").arg(i, 2, 10, QChar('0')), {}, "Via", "1", "C", "P"),
                     sampleDay, "A", "a", 1, 1);
        storePageSetup(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(option);
        page.RadioA5()->setChecked(true);
        const QString pdf = listPrinter(page, seams, QString("venticinque-%1.pdf").arg(option));
        QCOMPARE(PdfTools::pageCount(pdf), 2);
        const LabelSheet& sheet = LabelSheet::A4_70x36();
        for (const Word& w : allWords(pdf)) {
            if (!w.testo.startsWith("Cliente")) continue;
            const int n = w.testo.mid(7).toInt();
            const int position = n <= 24 ? n : n - 24;
            QCOMPARE(w.page, n <= 24 ? 1 : 2);
            // The name stands at the origin of its position: x there, baseline there.
            const QPoint origin = sheet.origin(position);
            QVERIFY2(qAbs(w.box.left() - origin.x()) < 1 && w.box.bottom() > origin.y() &&
                         w.box.bottom() < origin.y() + 4,
                     qPrintable(QString("%1 at %2,%3").arg(w.testo).arg(w.box.left()).arg(w.box.bottom())));
        }
        QCOMPARE(sheet.origin(1), QPoint(10, 28));
    }

    // A full page of either sheet, each label with five product lines: every word lies inside the
    // label of its position on the stock, whose 36 mm rows start 4.5 mm from the top of the paper,
    // each label's fifth line too.
    void fullPageInsideTheLabelsOfTheStock_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QList<double>>("columns"); // the left edges of the labels, in mm
        QTest::addColumn<double>("width");          // of a label, in mm
        QTest::newRow("89 x 36, 14 up") << "RadioA4" << QList<double>{5 * 25.4 / 72, 302 * 25.4 / 72} << 89.0;
        QTest::newRow("70 x 36, 24 up") << "RadioA5" << QList<double>{0, 70, 140} << 70.0;
    }
    void fullPageInsideTheLabelsOfTheStock()
    {
        QFETCH(QString, stock);
        QFETCH(QList<double>, columns);
        QFETCH(double, width);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        const int perPage = stock == "RadioA4" ? 14 : 24;
        for (int i = 1; i <= perPage; ++i) {
            const qint64 id = customer(db, QString("Cliente%1").arg(i, 2, 10, QChar('0')), "NORD",
                                       "Via Verdi 1", "20100", "Milano", "MI");
            for (int k = 1; k <= 5; ++k)
                purchase(db, id, sampleDay, QString("R%1x%2").arg(k).arg(i), "Pane", 1.5, k);
        }
        storePageSetup(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(1); // one label per customer, all products
        page.findChild<QRadioButton*>(stock)->setChecked(true);
        const QString pdf = listPrinter(page, seams, "piena-" + stock + ".pdf");
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(PdfTools::pageCount(pdf), 1);

        constexpr double mm = 72 / 25.4;
        const auto label = [&](int n) { // the label of position n on the stock, in points
            const int riga = (n - 1) / int(columns.size()), column = (n - 1) % int(columns.size());
            return QRectF(columns[column] * mm, (4.5 + 36 * riga) * mm, width * mm, 36 * mm);
        };
        int fifths = 0;
        for (const Word& w : allWords(pdf)) {
            int n = 0;
            // The label a word belongs to: the customer's number in its name or its product codes.
            static const QRegularExpression number("^(?:Cliente|R\\dx)(\\d+)$");
            const auto m = number.match(w.testo);
            if (!m.hasMatch()) continue;
            n = m.captured(1).toInt();
            const QString at = QString("%1 at %2,%3 - %4,%5")
                                   .arg(w.testo)
                                   .arg(w.box.left())
                                   .arg(w.box.top())
                                   .arg(w.box.right())
                                   .arg(w.box.bottom());
            // Half a point of play, as for the cells: a word's box takes in its font's whole descent.
            QVERIFY2(label(n).adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box),
                     qPrintable(at + " outside its label"));
            if (w.testo.startsWith("R5x")) ++fifths;
        }
        QCOMPARE(fifths, perPage);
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
        fillSampleDay(db);
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(1);
        page.findChild<QRadioButton*>(stock)->setChecked(true);
        QList<QList<Word>> prints;
        for (double margin : {0.0, 10.0}) {
            storePageSetup(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter));
            prints << allWords(listPrinter(page, seams, QString("margini-%1-%2.pdf").arg(stock).arg(margin)));
        }
        QVERIFY(!prints[0].isEmpty());
        QCOMPARE(prints[1].size(), prints[0].size());
        for (int i = 0; i < prints[0].size(); ++i) {
            QCOMPARE(prints[1][i].testo, prints[0][i].testo);
            QCOMPARE(prints[1][i].page, prints[0][i].page);
            QVERIFY2((prints[1][i].box.topLeft() - prints[0][i].box.topLeft()).manhattanLength() < 0.01,
                     qPrintable(prints[0][i].testo));
        }
        // The first label's name at its origin, (10, 28) on the paper.
        QVERIFY(qAbs(prints[1][0].box.left() - 10) < 1);
    }

    // A sheet run on paper that does not hold an A4 sheet says so and prints nothing, before the
    // printer dialog: the label printer's setup, or Letter (wider than A4 but shorter, the default
    // paper of an en_US set-up).
    void smallPaperOnASheetSendsNothing_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QPageLayout>("paper");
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
        QFETCH(QPageLayout, paper);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        giorno(db, 3);
        storePageSetup(paper);
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        page.findChild<QRadioButton*>(stock)->setChecked(true);
        const QString pdf = listPrinter(page, seams, "piccola-" + stock + paper.pageSize().key() + ".pdf");
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY2(seams.messages[0].contains("A4"), qPrintable(seams.messages[0]));
        QCOMPARE(seams.printDialogs, 0);
        QVERIFY(!QFile::exists(pdf));

        // Paper chosen smaller in the printer dialog: the same.
        storePageSetup(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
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
        QTest::addColumn<QPageLayout>("paper");
        QTest::addColumn<bool>("printable");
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
        QFETCH(QPageLayout, paper);
        QFETCH(bool, printable);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        giorno(db, 3);
        storePageSetup(paper);
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        page.RadioDymo()->setChecked(true);
        const QString pdf = listPrinter(
            page, seams, QString("etichettatrice-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
        if (printable) {
            QVERIFY(seams.messages.isEmpty());
            QVERIFY(PdfTools::pageCount(pdf) > 0);
            return;
        }
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY2(seams.messages[0].contains("89mm x 36mm") &&
                     seams.messages[0].contains(paper.pageSize().name()),
                 qPrintable(seams.messages[0]));
        QCOMPARE(seams.printDialogs, 0);
        QVERIFY(!QFile::exists(pdf));

        // Label paper in the page setup, sheet paper from the printer dialog: the same.
        storePageSetup(
            QPageLayout(QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        seams.onPrintDialog = [pdf, paper](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageLayout(paper);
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
