/*
 * Drives the customer window's three print buttons and checks what reaches the printer: the
 * customer list, one customer's monthly billing, and the address cards. Most tests click a button
 * while RecordingSeams answers the dialogs and RecordPrinterPages captures the drawing calls, so
 * texts and positions can be compared without paper. Others print to a PDF in a temporary folder
 * and read its words back to measure them against the printable area. Two tests skip the window
 * and call the card text and card layout functions directly. The tests share the static print
 * format, which is why it is emptied before each one.
 */
#include "CustomersFixture.h"

using namespace CustomersFixture;

// Qt Test runs each private slot as a test. A slot whose name ends in _data instead supplies the
// rows for the test of the same name, which then runs once per row with init() and cleanup()
// around it.
class TstCustomerPrints : public QObject
{
    Q_OBJECT

private slots:
    // The format is static, so a page setup confirmed in one test would still be there in the next
    // and change what the isEmpty() checks see.
    void init() { GestioneStampa::FormatoDiStampa.clear(); }

    void cleanup()
    {
        // The product picker is one window for the run; close it between tests.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FinestraSelezioneArticolo*>(w)) w->close();
        // Objects released with deleteLater() are destroyed only when their DeferredDelete event
        // is delivered. The null receiver delivers those events for every object now, so no closed
        // window lingers into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ------------------------------------------------------------ prints

    void listPrintsGoThroughTheListPrinter()
    {
        // The database, seams and page recorder are declared before the window, so they are
        // destroyed after it and stay valid for as long as it can use them.
        TestDb db;
        RecordingSeams seams;
        RecordPrinterPages pages(500, 700);
        QTemporaryDir dir;
        seams.printToPdf(dir.filePath("unused.pdf"));
        ContainerClienti p;
        QTest::mouseClick(p.BevelButton5(), Qt::LeftButton);
        pick(p, "D'Amico & Figli 10%");
        showMonth(p, 11, 2022);
        QTest::mouseClick(p.BevelButton7(), Qt::LeftButton);
        // Both prints went through page setup and the printer dialog, once each. Nothing was
        // stored as the format in between, as the next check but one confirms.
        QCOMPARE(seams.pageSetups, 2);
        QCOMPARE(seams.printDialogs, 2);
        QVERIFY(GestioneStampa::FormatoDiStampa.isEmpty());
        QCOMPARE(int(pages.jobs.size()), 2);
        // Jobs are kept in the order of the clicks: job 0 is the customer list, job 1 the billing
        // for November 2022.
        QStringList list, mese;
        for (const GraphicsCall& c : pages.jobs[0]->callsNamed("DrawString"))
            list << c.text();
        for (const GraphicsCall& c : pages.jobs[1]->callsNamed("DrawString"))
            mese << c.text();
        QVERIFY(list.contains("Rossi Mario"));
        QVERIFY(list.contains("02 123456"));
        QVERIFY(mese.contains("Focaccia all'olio"));
        QVERIFY(mese.contains("13.20")); // 5.00 and 3.20 unpaid, and a service cost of 5.00
    }

    // Both rows keep November as the month and change only the text of the year box. With today
    // fixed at 14 March 2025, an empty box must give 2025 in the title.
    void billingPrintNamesTheCustomerAndMonthShown_data()
    {
        QTest::addColumn<QString>("anno");
        QTest::addColumn<QString>("title");
        QTest::newRow("typed year") << "2022"
                                    << "D'Amico & Figli 10% - November 2022";
        // An empty box shows the current year, and the title says which.
        QTest::newRow("empty year box") << ""
                                        << "D'Amico & Figli 10% - November 2025";
    }

    // Changes customer and then year after the month is already shown, so a title or rows left
    // over from an earlier selection would be caught.
    void billingPrintNamesTheCustomerAndMonthShown()
    {
        QFETCH(QString, anno);
        QFETCH(QString, title);
        TestDb db;
        RecordingSeams seams;
        RecordPrinterPages pages(500, 700);
        QTemporaryDir dir;
        seams.printToPdf(dir.filePath("unused.pdf"));
        ContainerClienti p;
        // Another customer first: the print must name the one shown when it is pressed.
        seams.fixedToday = QDate(2025, 3, 14);
        pick(p, "Rossi Mario");
        showMonth(p, 11, 2022);
        pick(p, "D'Amico & Figli 10%");
        // Set last, just before the click, so the text standing in the box at that moment decides
        // the year printed.
        p.MenuAnno()->setEditText(anno);
        QTest::mouseClick(p.BevelButton7(), Qt::LeftButton);
        QCOMPARE(int(pages.jobs.size()), 1);
        const QList<GraphicsCall> texts = pages.jobs[0]->callsNamed("DrawString");
        QVERIFY(!texts.isEmpty());
        // The title comes first, above the headings and the rows.
        QCOMPARE(texts.first().text(), title);
        // Argument 2 of a DrawString call is its y position. The -1 stays if no "Code" heading was
        // drawn, and the comparison below then fails instead of passing unnoticed.
        double firstHeading = -1;
        for (const GraphicsCall& c : texts)
            if (c.text() == "Code") firstHeading = c.number(2);
        QVERIFY(firstHeading > texts.first().number(2));
        for (const GraphicsCall& c : texts)
            QVERIFY2(!c.text().contains("Rossi"), qPrintable(c.text()));
    }

    // Customer and month are chosen while the database is still readable. The lock comes only
    // afterwards, so the failure can arise only in the reading done by the print itself.
    void billingPrintStopsWhenTheNameCannotBeRead()
    {
        TestDb db;
        RecordingSeams seams;
        RecordPrinterPages pages(500, 700);
        QTemporaryDir dir;
        seams.printToPdf(dir.filePath("unused.pdf"));
        ContainerClienti p;
        pick(p, "D'Amico & Figli 10%");
        showMonth(p, 11, 2022);
        // Declared after db, so it is destroyed first and the second connection is gone before the
        // test database is torn down.
        OtherConnection other(db.path());
        QVERIFY(other.lockForWriting());
        // Drops anything said during the setup, so the count below covers the click alone.
        seams.messages.clear();
        QTest::mouseClick(p.BevelButton7(), Qt::LeftButton);
        // A bill without its customer's name is not sent: one message, no job.
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.printDialogs, 0);
        QVERIFY(pages.jobs.empty());
    }

    // Each row gives the six bound column values in the order of the insert statement, and the
    // exact card text expected from them.
    void cardTextHoldsTheAddressAndNotes_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("tab");
        QTest::newRow("full") << QVariantList{"Mario Rossi", "Via Roma 1", "00100", "Roma", "RM", "abc"}
                              << "Cliente: Mario Rossi - Indirizzo: Via Roma 1 00100 Roma (RM)\nNote: abc";
        // Null columns become empty text but the separators stay. After "Indirizzo:" come four
        // spaces: one after the colon, one after the address, one after the zip and one before the
        // bracket.
        QTest::newRow("name only") << QVariantList{"X",        QVariant(), QVariant(),
                                                   QVariant(), QVariant(), QVariant()}
                                   << "Cliente: X - Indirizzo:    ()\nNote: ";
        // A lone CR and a CR LF pair must each give exactly one line break, so three note lines
        // come out and not four.
        QTest::newRow("notes with CR and CR LF") << QVariantList{"Y", "", "", "", "", "uno\rdue\r\ntre"}
                                                 << "Cliente: Y - Indirizzo:    ()\nNote: uno\ndue\ntre";
    }

    void cardTextHoldsTheAddressAndNotes()
    {
        QFETCH(QVariantList, values);
        QFETCH(QString, tab);
        // Starts without the sample customers, so the select below can return only the row
        // inserted here.
        TestDb db(TestDb::NoSample);
        // The phone is fixed at 999 and appears in none of the expected texts, so the exact
        // comparison also proves that the card leaves it out.
        db.exec(
            "insert into clienti (nome, indirizzo, cap, comune, prov, note, tel) values (?,?,?,?,?,?,'999')",
            values);
        const auto rs = ConnessioneDB.SQLSelect("select * from clienti");
        QVERIFY(rs && !rs->AtEnd());
        QCOMPARE(CustomerCards::cardText(*rs), tab);
    }

    // Positions follow from a few distances. The first text is at 30, or 20 on a later page; a
    // card's line lies at its text's y plus its height; the next text is 17 below that line. Two
    // cards 24 high therefore give 30, 54, then 54 + 17 = 71 and 71 + 24 = 95.
    void cardsAreLaidOutDownThePage_data()
    {
        QTest::addColumn<double>("printHeight");
        QTest::addColumn<QStringList>("tabs");
        // Each card: page, y of its text, y of its line.
        QTest::addColumn<QList<QList<double>>>("places");
        // The y of one extra line drawn after the last card, 20 below that card's own line: 95 +
        // 20 = 115.
        QTest::addColumn<double>("closing");
        const QString twoRows = "a\nb"; // 24 high at these metrics
        QTest::newRow("two cards on one page") << 790.0 << QStringList{twoRows, twoRows}
                                               << QList<QList<double>>{{1, 30, 54}, {1, 71, 95}} << 115.0;
        // The second card's line would fall at 95, equal to the page height, and that already
        // counts as not fitting. The card moves to page 2 at 20, its line to 44 and the closing
        // line to 64. At 96 the same card stays.
        QTest::newRow("reaching the bottom exactly breaks")
            << 95.0 << QStringList{twoRows, twoRows} << QList<QList<double>>{{1, 30, 54}, {2, 20, 44}}
            << 64.0;
        QTest::newRow("one point more fits") << 96.0 << QStringList{twoRows, twoRows}
                                             << QList<QList<double>>{{1, 30, 54}, {1, 71, 95}} << 115.0;
        // The first card ends at 54 on a page 50 high, yet moving it would only leave an empty
        // page. The second one would end at 71 + 12 = 83, so it breaks to page 2 and ends at 20 +
        // 12 = 32.
        QTest::newRow("a first card taller than the page stays on page one")
            << 50.0 << QStringList{twoRows, "c"} << QList<QList<double>>{{1, 30, 54}, {2, 20, 32}} << 52.0;
        // The text has no line break of its own, but its two 60-letter words do not fit side by
        // side. It must measure as two lines, 24 high, putting the card's line at 54.
        QTest::newRow("wrapped card") << 790.0 << QStringList{QString(60, 'w') + " " + QString(60, 'w')}
                                      << QList<QList<double>>{{1, 30, 54}} << 74.0;
    }

    // Draws onto a recording surface with a fixed line height, so the expected positions do not
    // depend on the fonts installed.
    void cardsAreLaidOutDownThePage()
    {
        QFETCH(double, printHeight);
        QFETCH(QStringList, tabs);
        QFETCH(QList<QList<double>>, places);
        QFETCH(double, closing);
        RecordingGraphics g(538, printHeight);
        g.lineHeightAt10 = 10; // 12 a line at size 12
        CustomerCards::drawCards(g, tabs);
        const QList<GraphicsCall> texts = g.callsNamed("DrawString");
        const QList<GraphicsCall> lines = g.callsNamed("DrawLine");
        QCOMPARE(texts.size(), places.size());
        // One line per card plus the closing one.
        QCOMPARE(lines.size(), places.size() + 1);
        for (int i = 0; i < places.size(); ++i) {
            QCOMPARE(texts[i].page, int(places[i][0]));
            QCOMPARE(texts[i].text(), tabs[i]);
            QCOMPARE(texts[i].font, QString("Arial"));
            QCOMPARE(texts[i].size, 12.0);
            QCOMPARE(texts[i].number(1), 5.0);
            QCOMPARE(texts[i].number(2), places[i][1]);
            // The right limit is the page width less the same 5 used on the left: 538 - 5 = 533.
            QCOMPARE(texts[i].number(3), 533.0);
            QCOMPARE(lines[i].args, QVariantList({5.0, places[i][2], 533.0, places[i][2]}));
        }
        QCOMPARE(lines.last().args, QVariantList({5.0, closing, 533.0, closing}));
        QCOMPARE(lines.last().color, QColor(Qt::black));
    }

    // One window is clicked four times, so the job count carries on from step to step: 1, 2, then
    // still 2 when nothing matches and when the dialog is cancelled.
    void cardsFollowTheSearchFieldsAsTheyStand()
    {
        TestDb db;
        RecordingSeams seams;
        RecordPrinterPages pages(538, 790);
        QTemporaryDir dir;
        seams.printToPdf(dir.filePath("unused.pdf"));
        ContainerClienti p;
        // Every customer, in name order.
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        QCOMPARE(int(pages.jobs.size()), 1);
        QStringList names;
        for (const GraphicsCall& c : pages.jobs[0]->callsNamed("DrawString"))
            names << c.text().section(" - ", 0, 0);
        QCOMPARE(names, QStringList({"Cliente: Bianchi Luca", "Cliente: Città Bianca Srl",
                                     "Cliente: D'Amico & Figli 10%", "Cliente: Rossi Mario"}));
        QCOMPARE(pages.jobs[0]->callsNamed("DrawString")[2].text(),
                 QString("Cliente: D'Amico & Figli 10% - Indirizzo: Via dell'Orto 3 20100 Milano (MI)\n"
                         "Note: Suona due volte"));

        // Typed but not searched: the cards follow the field, the list does not.
        p.CampoRicerca()->setText("10%");
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        QCOMPARE(int(pages.jobs.size()), 2);
        // Only one of the four sample names holds "10%", so one card is drawn.
        QCOMPARE(pages.jobs[1]->callsNamed("DrawString").size(), 1);
        QCOMPARE(p.ElencoClienti()->ListCount(), 4);

        // Nobody matches: said, with no dialog and no job.
        seams.pageSetups = seams.printDialogs = 0;
        p.CampoRicerca()->setText("nessuno");
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        QCOMPARE(seams.pageSetups, 0);
        QCOMPARE(seams.printDialogs, 0);
        QCOMPARE(int(pages.jobs.size()), 2);
        QCOMPARE(seams.messages, QStringList("There is nothing to print."));
        seams.messages.clear();

        // The printer dialog cancelled: nothing printed.
        seams.onPrintDialog = [](QPrinter&) { return false; };
        // The field must match customers again, or the print would stop at the empty result before
        // reaching the dialog under test.
        p.CampoRicerca()->clear();
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        // Page setup comes before the printer dialog, so it is still counted once although the
        // print is then cancelled.
        QCOMPARE(seams.pageSetups, 1);
        QCOMPARE(int(pages.jobs.size()), 2);
    }

    // The cards through the real printer dialog with two copies: a PDF file holds them twice, one
    // set after the other, each card where the first set has it; a range sends only its pages.
    void cardsThroughTheRealDialog_data()
    {
        QTest::addColumn<int>("from"); // 0: every page
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("sets"); // the cards found, in sets of all four
        QTest::newRow("two copies") << 0 << 2 << 2;
        // All the cards fit on page 1, so a range of page 2 alone selects nothing: zero sets, and
        // no file is expected.
        QTest::newRow("page 2 only") << 2 << 1 << 0;
        QTest::newRow("page 1, three copies") << 1 << 3 << 3;
    }
    void cardsThroughTheRealDialog()
    {
        QFETCH(int, from);
        QFETCH(int, copies);
        QFETCH(int, sets);
        REQUIRE_PDF_TOOLS("PDFTOTEXT", "PDFINFO");
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("schede.pdf");
        seams.onPageSetup = [](QPrinter& printer) {
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
        // Shared with the helper that answers the dialog, so the outcome can still be read here
        // after the print is over.
        const auto answer = std::make_shared<PrintDialogOutcome>();
        std::unique_ptr<QObject> guard;
        seams.onPrintDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            // Set up before the dialog opens, because the call below does not return until the
            // dialog is closed. The guard lives outside the lambda so that it outlasts this call.
            guard = answerPrintDialog({from, from, copies}, answer);
            // The qualified name calls the base class version directly, without virtual dispatch,
            // so the real dialog opens instead of the recorded answer.
            return seams.Seams::printDialog(printer, nullptr);
        };
        ContainerClienti p;
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        QVERIFY(answer->opened && answer->closed);
        // The four sample cards take one page.
        if (sets == 0) {
            QVERIFY(!QFile::exists(file));
            return;
        }
        // Each set fills one page, so the page count equals the number of sets.
        QCOMPARE(PdfTools::pageCount(file), sets);
        QList<PdfTools::Word> tabs;
        for (const PdfTools::Word& w : PdfTools::words(file))
            if (w.testo == "Cliente:") tabs << w;
        QCOMPARE(tabs.size(), 4 * sets);
        // Starts at the second set and compares each card with its twin in the first. Card 4 must
        // be on page 4 / 4 + 1 = 2 and match card 0; card 11 must be on page 3 and match card 3.
        for (int i = 4; i < tabs.size(); ++i) {
            QCOMPARE(tabs[i].page, i / 4 + 1);
            QVERIFY((tabs[i].box.topLeft() - tabs[i % 4].box.topLeft()).manhattanLength() < 0.01);
        }
    }

    // Checks the whole path from database to paper: first the extracted text, then the position of
    // each word on the page.
    void cardsPrintToPdf()
    {
        REQUIRE_PDF_TOOLS("PDFTOTEXT");
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("schede.pdf");
        seams.onPageSetup = [](QPrinter& printer) {
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
        seams.onPrintDialog = [file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        };
        // A bare CR in the stored note must split it into two printed lines, so its halves are
        // searched for separately below.
        db.exec("update clienti set note=? where id=?", {"Cancello verde\rcitofono 2", TestDb::Rossi});
        // A card too long for one line wraps inside the area.
        db.exec("update clienti set note=? where id=?",
                {QString("Scala B interno 7, ").repeated(12), TestDb::Bianchi});
        ContainerClienti p;
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        // The confirmed page setup is kept for the next prints.
        QVERIFY(!GestioneStampa::FormatoDiStampa.isEmpty());
        const QString testo = PdfTools::pdfText(file);
        QVERIFY2(
            testo.contains("Cliente: D'Amico & Figli 10% - Indirizzo: Via dell'Orto 3 20100 Milano (MI)"),
            qPrintable(testo));
        QVERIFY(testo.contains("Note: Suona due volte"));
        QVERIFY(
            testo.contains("Cliente: Città Bianca Srl - Indirizzo: Piazza Università 2 10121 Torino (TO)"));
        QVERIFY(testo.contains("Note: Cancello verde"));
        QVERIFY(testo.contains("citofono 2"));
        QVERIFY(testo.indexOf("Bianchi Luca") < testo.indexOf("Città Bianca") &&
                testo.indexOf("Città Bianca") < testo.indexOf("Rossi Mario"));
        // On paper: each card 5 inside the printable area's left edge, the first one's baseline 30
        // below its top, each card below the one before, in name order.
        const QList<PdfTools::Word> words = PdfTools::words(file);
        const QRectF area = printableArea();
        QList<QRectF> tabs;
        for (const PdfTools::Word& w : words)
            if (w.testo == "Cliente:") tabs << w.box;
        QCOMPARE(tabs.size(), 4);
        // A word's box reaches from above its baseline to below it, so the baseline at 30 must lie
        // between the box's top and bottom.
        QVERIFY2(tabs[0].top() < area.top() + 30 && tabs[0].bottom() > area.top() + 30,
                 qPrintable(QString("%1..%2").arg(tabs[0].top()).arg(tabs[0].bottom())));
        for (int i = 0; i < tabs.size(); ++i) {
            QVERIFY2(qAbs(tabs[i].left() - (area.left() + 5)) < 1.5,
                     qPrintable(QString::number(tabs[i].left())));
            // The gap between two names must exceed 17 because the upper card's notes also stand
            // in it.
            if (i > 0) QVERIFY(tabs[i].top() > tabs[i - 1].bottom() + 17);
        }
        // The first and last names must share a line with the first and fourth "Cliente:" labels,
        // which ties the name order to the positions.
        const QRectF whites = word(words, "Bianchi"), reds = word(words, "Rossi");
        QVERIFY(qAbs(whites.top() - tabs[0].top()) < 1 && qAbs(reds.top() - tabs[3].top()) < 1);
        // Each card's notes on the line below its name.
        const QRectF note = word(words, "Note:");
        QVERIFY(note.top() > tabs[0].bottom() - 1 && note.top() < tabs[1].top());
        // Bianchi's note is 228 characters long, so this fails if it runs on instead of wrapping.
        // The limit is the 5 inset on the right, with 1 of tolerance.
        for (const PdfTools::Word& w : words)
            QVERIFY2(w.box.right() <= area.right() - 5 + 1, qPrintable(w.testo));
        const QString folder = qEnvironmentVariable("PANDIX_SHOTS");
        if (!folder.isEmpty()) {
            // QFile::copy() refuses to overwrite, so a copy from an earlier run has to go first.
            // The original disappears with the temporary folder.
            QFile::remove(folder + "/customer-cards.pdf");
            QFile::copy(file, folder + "/customer-cards.pdf");
        }
    }

    // The customer list on paper: the headings on the printable area's top edge, each centred on
    // its column, the six columns stretched over the area's width, each cell 3 inside its
    // column's left edge, the rows down the page in the list's order.
    void customerListPrintsItsColumnsAcrossThePage()
    {
        REQUIRE_PDF_TOOLS("PDFTOTEXT");
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("elenco.pdf");
        seams.printToPdf(file);
        ContainerClienti p;
        QTest::mouseClick(p.BevelButton5(), Qt::LeftButton);
        const QList<PdfTools::Word> words = PdfTools::words(file);
        QVERIFY(!words.isEmpty());
        const QRectF area = printableArea();

        const ListBox* l = p.ElencoClienti();
        // Rebuilds the expected column edges from the widths on screen. x collects the left edges
        // and ends with the right edge of the last column; w holds the widths.
        double sum = 0;
        for (int c = 0; c < 6; ++c)
            sum += l->ColumnWidthActual(c);
        QList<double> x{area.left()}, w;
        for (int c = 0; c < 6; ++c) {
            // Scaled to the area and cut to a whole number: a column of 100 out of 600 on an area
            // 500 wide becomes 83, not 83.33.
            w << int(l->ColumnWidthActual(c) * area.width() / sum);
            x << x.last() + w.last();
        }
        // Each of the six widths loses less than 1 to the cut, so the last edge falls short of the
        // area by less than 6.
        QVERIFY2(qAbs(x.last() - area.right()) < 6, qPrintable(QString::number(x.last())));
        const QStringList titles{"Customer", "Address", "Zip", "City", "State", "Phone"};
        for (int c = 0; c < 6; ++c) {
            const QRectF t = word(words, titles[c]);
            QVERIFY2(!t.isNull(), qPrintable(titles[c]));
            QVERIFY2(qAbs(t.center().x() - (x[c] + w[c] / 2)) < 1.5,
                     qPrintable(titles[c] + ": " + QString::number(t.center().x())));
            QVERIFY2(qAbs(t.top() - area.top()) < 2, qPrintable(titles[c] + ": " + QString::number(t.top())));
        }
        // Rossi Mario's row: one cell in each column, all on one line.
        const QRectF nome = word(words, "Rossi");
        // "Via", "Milano" and "MI" also occur in D'Amico's row, so those lookups pass the top of
        // Rossi's line to pick the right one.
        const QList<QRectF> cells{nome,
                                  word(words, "Via", 1, nome.top()),
                                  word(words, "20121"),
                                  word(words, "Milano", 1, nome.top()),
                                  word(words, "MI", 1, nome.top()),
                                  word(words, "333")};
        for (int c = 0; c < 6; ++c) {
            QVERIFY2(!cells[c].isNull(), qPrintable(QString::number(c)));
            QVERIFY2(qAbs(cells[c].left() - (x[c] + 3)) < 1.5,
                     qPrintable(QString("column %1: %2").arg(c).arg(cells[c].left())));
        }
        // The rows go down the page in the order the list shows them.
        QList<double> rows;
        // Rows are located by their zip, a single word on paper, whereas names and addresses are
        // split into several.
        for (int r = 0; r < l->ListCount(); ++r) {
            const QRectF b = word(words, l->Cell(r, 2));
            QVERIFY2(!b.isNull(), qPrintable(l->Cell(r, 2)));
            QVERIFY2(qAbs(b.left() - (x[2] + 3)) < 1.5, qPrintable(l->Cell(r, 2)));
            rows << b.top();
        }
        // The rows start below the headings, and each must be more than 8 lower than the one
        // before, so two rows sharing a line or printed out of order would fail.
        QVERIFY(rows.first() > word(words, "Zip").bottom());
        for (int r = 1; r < rows.size(); ++r)
            QVERIFY(rows[r] > rows[r - 1] + 8);
    }
};

PANDIX_TEST_MAIN(TstCustomerPrints)
#include "tst_customerprints.moc"
