#include "LabelsPdfFixture.h"

using namespace LabelsPdfFixture;

// Real print runs into PDF files: the label printer's pages, its dialog, the A4 sheet, and every
// word inside its label.
class TstLabelsPdf : public LabelRuns
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_PDF_TOOLS("PDFTOTEXT", "PDFINFO"); }

    // The label printer: one 89 x 36 mm page a label, from the stored page setup.
    void labelPrinterPages()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        giorno(db, 2); // 1 + 2 purchase rows
        storePageSetup(
            QPageLayout(QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        const QString pdf = listPrinter(page, seams, "dymo.pdf");
        QVERIFY(seams.messages.isEmpty());
        const QString info = PdfTools::run("PDFINFO", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+252(\\.\\d+)? x 102(\\.\\d+)? pts")),
                 qPrintable(info));
        const QString testo = PdfTools::run("PDFTOTEXT", {"-layout", pdf, "-"});
        for (const char* t :
             {"Cliente01", "Via Verdi 1", "20100 Milano (MI)", "Cliente02",
              "P1 Pane di Altamura n°1 - 1.50 x 1.00No.", "P2 Pane di Altamura n°2 - 3.00 x 2.00No."})
            QVERIFY2(testo.contains(QString::fromUtf8(t)), t);
        // The name stands with its baseline 15 points down and 5 in.
        const QStringList nome = where(words(pdf, 1), "Cliente01");
        QVERIFY(!nome.isEmpty());
        QVERIFY2(qAbs(nome[1].toDouble() - 5) < 1, qPrintable(nome.join(' ')));
        QVERIFY2(nome[4].toDouble() > 15 && nome[4].toDouble() < 19, qPrintable(nome.join(' ')));
    }

    // A run on the label printer through the real printer dialog, answered by its own controls: the
    // labels of the chosen range only, as many times as the copies say, each on the page setup's
    // 89 x 36 mm paper and not on the dialog's default paper.
    void labelPrinterThroughTheRealDialog_data()
    {
        QTest::addColumn<int>("from"); // 0: every label
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QStringList>("names"); // the names on the pages, in order
        QTest::newRow("every label") << 0 << 0 << 1
                                     << QStringList{"Cliente01", "Cliente02", "Cliente03", "Cliente04"};
        QTest::newRow("labels 2 to 3") << 2 << 3 << 1 << QStringList{"Cliente02", "Cliente03"};
        QTest::newRow("two copies of label 4") << 4 << 4 << 2 << QStringList{"Cliente04", "Cliente04"};
        QTest::newRow("labels 2 to 3, two copies")
            << 2 << 3 << 2 << QStringList{"Cliente02", "Cliente03", "Cliente02", "Cliente03"};
    }
    void labelPrinterThroughTheRealDialog()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(QStringList, names);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        for (int i = 1; i <= 4; ++i)
            purchase(db, customer(db, QString("Cliente%1").arg(i, 2, 10, QChar('0'))), sampleDay, "A", "a", 1,
                     1);
        storePageSetup(
            QPageLayout(QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        const QString pdf = folder.filePath(QString("dialogo-%1-%2-%3.pdf").arg(from).arg(to).arg(copies));
        const auto answer = std::make_shared<PrintDialogOutcome>();
        std::unique_ptr<QObject> guard;
        seams.onPrintDialog = [&](QPrinter& p) {
            // Printing to a file, as the dialog's "Print to File (PDF)" does.
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            guard = answerPrintDialog({from, to, copies}, answer);
            return seams.Seams::printDialog(p, nullptr);
        };
        page.BevelButton2_Action();
        QVERIFY(answer->opened && answer->closed);
        QVERIFY(seams.messages.isEmpty());
        const QString info = PdfTools::run("PDFINFO", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+252(\\.\\d+)? x 102(\\.\\d+)? pts")),
                 qPrintable(info));
        QCOMPARE(PdfTools::pageCount(pdf), int(names.size()));
        QStringList found;
        for (const Word& w : allWords(pdf))
            if (w.testo.startsWith("Cliente")) {
                QCOMPARE(w.page, int(found.size()) + 1);
                // Where the label printer puts the name: 5 in, its baseline 15 down.
                QVERIFY2(
                    qAbs(w.box.left() - 5) < 1 && w.box.bottom() > 15 && w.box.bottom() < 19,
                    qPrintable(QString("%1 at %2,%3").arg(w.testo).arg(w.box.left()).arg(w.box.bottom())));
                found << w.testo;
            }
        QCOMPARE(found, names);
    }

    // The printer dialog's Properties show the page setup's paper (Qt shows its first paper), and
    // what the user confirms there goes with the print: unchanged, the 89 x 36 mm labels; a sheet
    // paper chosen there is refused by the label printer, as it would be from the page setup.
    void labelPrinterPaperUnderProperties_data()
    {
        QTest::addColumn<QString>("choice"); // the paper chosen in the Properties; "" none
        QTest::newRow("confirmed unchanged") << "";
        QTest::newRow("A5 chosen") << "A5";
    }
    void labelPrinterPaperUnderProperties()
    {
        QFETCH(QString, choice);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        for (int i = 1; i <= 2; ++i)
            purchase(db, customer(db, QString("Cliente%1").arg(i, 2, 10, QChar('0'))), sampleDay, "A", "a", 1,
                     1);
        storePageSetup(
            QPageLayout(QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        const QString pdf = folder.filePath(QString("proprieta-%1.pdf").arg(choice));
        const auto answer = std::make_shared<PrintDialogOutcome>();
        QString shown;
        QSizeF size;
        QPageLayout::Unit unit = QPageLayout::Millimeter;
        bool closed = false;
        PrintChoice printChoice;
        printChoice.properties = [&](QWidget* dialog) {
            auto* sizes = dialog->findChild<QComboBox*>("pageSizeCombo");
            auto* w = dialog->findChild<QDoubleSpinBox*>("pageWidth");
            auto* h = dialog->findChild<QDoubleSpinBox*>("pageHeight");
            if (sizes) shown = sizes->currentText();
            if (w && h) size = QSizeF(w->value(), h->value());
            if (auto* units = dialog->findChild<QComboBox*>("unitCombo"))
                unit = units->currentData().value<QPageLayout::Unit>();
            if (sizes && !choice.isEmpty()) sizes->setCurrentIndex(sizes->findText(choice));
            QPointer<QWidget> guard(dialog);
            if (auto* box = dialog->findChild<QDialogButtonBox*>())
                for (QAbstractButton* b : box->buttons())
                    if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) b->click();
            closed = guard.isNull() || !guard->isVisible();
        };
        std::unique_ptr<QObject> guard;
        seams.onPrintDialog = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            guard = answerPrintDialog(printChoice, answer);
            return seams.Seams::printDialog(p, nullptr);
        };
        page.BevelButton2_Action();
        QVERIFY(answer->opened && answer->closed);
        QVERIFY(closed);
        QCOMPARE(shown, QString("Custom"));
        // In the units the Properties show.
        const QSizeF label = QPageSize(QSizeF(89, 36), QPageSize::Millimeter).size(QPageSize::Unit(unit));
        QVERIFY2(qAbs(size.width() - label.width()) < 0.01 && qAbs(size.height() - label.height()) < 0.01,
                 qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
        if (choice.isEmpty()) {
            QVERIFY(seams.messages.isEmpty());
            const QString info = PdfTools::run("PDFINFO", {pdf});
            QVERIFY2(info.contains(QRegularExpression("Page size:\\s+252(\\.\\d+)? x 102(\\.\\d+)? pts")),
                     qPrintable(info));
            QCOMPARE(PdfTools::pageCount(pdf), 2);
            return;
        }
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY2(seams.messages[0].contains("A5") && seams.messages[0].contains("89mm x 36mm"),
                 qPrintable(seams.messages[0]));
        QVERIFY(!QFile::exists(pdf));
    }

    // An A4 sheet of 89 x 36 mm labels: fourteen a page, in two columns.
    void a4Sheet()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        giorno(db, 15);
        storePageSetup(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                   QPageLayout::Millimeter));
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(1); // one label per customer, all products
        page.RadioA4()->setChecked(true);
        const QString pdf = listPrinter(page, seams, "a4.pdf");
        QVERIFY(seams.messages.isEmpty());
        const QString info = PdfTools::run("PDFINFO", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        QVERIFY2(
            info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
            qPrintable(info));
        const QList<QStringList> first = words(pdf, 1);
        // Label 2 in the right column, label 14 at the bottom right; label 15 opens page 2.
        const QStringList due = where(first, "Cliente02"), fourteen = where(first, "Cliente14");
        QVERIFY(!due.isEmpty() && !fourteen.isEmpty());
        QVERIFY(qAbs(due[1].toDouble() - 307) < 1 && qAbs(fourteen[1].toDouble() - 307) < 1);
        // Label 14 in the seventh row: 4.5 mm and six 36 mm rows down, its name's baseline 15 below.
        QVERIFY2(fourteen[4].toDouble() > 640 && fourteen[4].toDouble() < 644, qPrintable(fourteen[4]));
        QVERIFY(where(first, "Cliente15").isEmpty());
        QVERIFY(!where(words(pdf, 2), "Cliente15").isEmpty());

        const QString shots = qEnvironmentVariable("PANDIX_SHOTS");
        if (!shots.isEmpty() && QDir(shots).exists() && !qEnvironmentVariableIsEmpty("PDFTOPPM"))
            QProcess::execute(qEnvironmentVariable("PDFTOPPM"), {"-png", "-r", "100", "-f", "1", "-l", "1",
                                                                 "-singlefile", pdf, shots + "/labels-a4"});
    }

    // Every word of a label run lies inside the page and wholly inside one label's cell; no two
    // words print over each other; the labels take one position after another, a list longer than
    // five lines going on at the next positions under "%"; and a line too wide keeps its price and
    // quantity.
    void everyWordInsideItsLabel_data()
    {
        QTest::addColumn<QString>("stock"); // the radio button
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("style");
        for (const char* stock : {"RadioDymo", "RadioA4", "RadioA5"})
            for (int option : {0, 1, 2})
                QTest::newRow((QByteArray(stock) + " option " + QByteArray::number(option)).constData())
                    << QString(stock) << option << 0;
        QTest::newRow("RadioA5 option 1 big name") << "RadioA5" << 1 << 1;
        QTest::newRow("RadioA4 option 2 big name") << "RadioA4" << 2 << 1;
    }
    void everyWordInsideItsLabel()
    {
        QFETCH(QString, stock);
        QFETCH(int, option);
        QFETCH(int, style);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        fillSampleDay(db);
        const bool dymo = stock == "RadioDymo";
        const LabelSheet* sheet = stock == "RadioA4"   ? &LabelSheet::A4_89x36()
                                  : stock == "RadioA5" ? &LabelSheet::A4_70x36()
                                                       : nullptr;
        storePageSetup(dymo ? QPageLayout(QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012",
                                                    QPageSize::ExactMatch),
                                          QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))
                            : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        ContainerCalendarioGiorno page;
        page.whichDate = sampleDay;
        page.RigeneraElencoGiorno();
        page.ImpostazioneEtichetta()->setCurrentIndex(option);
        page.StileEtichetta()->setCurrentIndex(style);
        page.findChild<QRadioButton*>(stock)->setChecked(true);
        const QString pdf =
            listPrinter(page, seams, QString("celle-%1-%2-%3.pdf").arg(stock).arg(option).arg(style));
        QVERIFY(seams.messages.isEmpty());
        const QList<Word> words = allWords(pdf);
        QVERIFY(!words.isEmpty());

        const QSizeF paper = dymo ? QSizeF(252.28, 102.05) : LabelSheet::paper();
        const int perPage = sheet ? sheet->labelsPerPage() : 1;
        const auto cell = [&](int position) {
            return sheet ? sheet->cell(position) : QRectF(QPointF(0, 0), paper);
        };
        // The cell of each word, as the number of the label position counted over the whole run.
        QList<int> places;
        for (const Word& w : words) {
            const QString at = QString("%1 on page %2 at %3,%4 %5x%6")
                                   .arg(w.testo)
                                   .arg(w.page)
                                   .arg(w.box.x())
                                   .arg(w.box.y())
                                   .arg(w.box.width())
                                   .arg(w.box.height());
            QVERIFY2(QRectF(QPointF(0, 0), paper).adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box),
                     qPrintable(at));
            int place = 0;
            for (int n = 1; n <= perPage && !place; ++n)
                if (cell(n).contains(w.box.center())) place = n;
            QVERIFY2(place, qPrintable("outside every cell: " + at));
            QVERIFY2(cell(place).adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box),
                     qPrintable("crosses its cell: " + at));
            places << (w.page - 1) * perPage + place;
        }
        // Words on one line slot that share some width print over each other.
        for (int i = 0; i < words.size(); ++i)
            for (int j = i + 1; j < words.size(); ++j) {
                const Word &a = words[i], &b = words[j];
                if (a.page != b.page) continue;
                const QRectF comune = a.box.intersected(b.box);
                QVERIFY2(comune.width() < 1 || qAbs(a.box.center().y() - b.box.center().y()) > 6,
                         qPrintable(QString("%1 over %2 on page %3").arg(a.testo, b.testo).arg(a.page)));
            }

        // The labels in the order of the list, and the positions each of them takes.
        const QList<QPair<QString, int>> clienti = {{"Aa", 1}, {"Bb", 6}, {"Cc", 7}, {"Dd", 12}, {"Ee", 1}};
        QList<QPair<QString, int>> labels; // first word of the name, cells taken
        for (const auto& [nome, prodotti] : clienti) {
            const int times = option == 1 ? 1 : prodotti;
            for (int v = 0; v < times; ++v)
                labels << qMakePair(nome, option == 0 ? 1 : cellsOf(prodotti));
        }
        QList<QPair<QString, int>> found; // the label words found, and the position of each
        for (int i = 0; i < words.size(); ++i)
            for (const auto& [nome, prodotti] : clienti)
                if (words[i].testo == nome || words[i].testo == "%") {
                    found << qMakePair(words[i].testo, places[i]);
                    break;
                }
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        QList<QPair<QString, int>> expectedTexts;
        int position = 1;
        for (const auto& [nome, cells] : labels) {
            expectedTexts << qMakePair(nome, position++);
            for (int c = 1; c < cells; ++c)
                expectedTexts << qMakePair(QString("%"), position++);
        }
        QCOMPARE(found, expectedTexts);
        QCOMPARE(PdfTools::pageCount(pdf), (position - 2) / perPage + 1);

        // The long line lost some of its description, none of its price, quantity and unit.
        const QString testo = PdfTools::run("PDFTOTEXT", {"-layout", pdf, "-"});
        QVERIFY2(testo.contains(QRegularExpression("PANEGRANDE[A-Z ]*\\.\\.\\. - 1,234\\.50 x 12\\.00No\\.")),
                 qPrintable(testo));
    }
};

PANDIX_TEST_MAIN(TstLabelsPdf)
#include "tst_labelspdf.moc"
