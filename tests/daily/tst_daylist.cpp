#include "controls/Canvas.h"
#include "controls/ListBoxModificabili.h"
#include "core/GestioneDB.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "labels/LabelPreview.h"
#include "printing/RecordingGraphics.h"

#include "DailyFixture.h"
#include "PdfTools.h"
#include "RecordingSeams.h"
#include "StoredSetup.h"
#include "TestDb.h"
#include "TestMain.h"
#include "Typing.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

using namespace giorno;

namespace
{
const QDate sampleDay(2021, 3, 5);
const QString zoneWithApostrophe = QString::fromUtf8("L'AQUILA CITTÀ");

// The day used by most tests: three customers with purchases, one without, and purchases of
// other days that must stay out.
struct Day {
    TestDb db;
    qint64 zeta = 0;
    qint64 rossiBread = 0, rossiCroissant = 0, damicoFocaccia = 0, zetaPane = 0;

    Day()
    {
        purchase(db, TestDb::Rossi, sampleDay, "PAN01", "Pane comune", 2.5, 2, 1);
        rossiBread = lastPurchase(db);
        purchase(db, TestDb::Rossi, sampleDay, "CRO03", "Croissant", 1.126, 3);
        rossiCroissant = lastPurchase(db);
        purchase(db, TestDb::DAmico, sampleDay, "FOC02", "Focaccia all'olio", 3.2, 1, 0);
        damicoFocaccia = lastPurchase(db);
        zeta = customer(db, "Zeta Bar", zoneWithApostrophe, "Via Bassa 4", "67100", "L'Aquila", "AQ");
        purchase(db, zeta, sampleDay, "PAN01", "Pane comune", 2.5, 4, 1);
        zetaPane = lastPurchase(db);
        // Same day of another month or year, another day of the month.
        purchase(db, TestDb::Rossi, QDate(2021, 3, 15), "X", "altro giorno", 1, 1);
        purchase(db, TestDb::Rossi, QDate(2021, 4, 5), "X", "altro mese", 1, 1);
        purchase(db, TestDb::Rossi, QDate(2022, 3, 5), "X", "altro anno", 1, 1);
    }
};

void show(ContainerCalendarioGiorno& page, const QDate& d)
{
    page.whichDate = d;
    page.RigeneraElencoGiorno();
}

void chooseZone(ContainerCalendarioGiorno& page, const QString& zona)
{
    const int i = page.Zona()->findText(zona);
    QVERIFY2(i >= 0, qPrintable(zona));
    page.Zona()->setCurrentIndex(i);
}

QVariant campo(const TestDb& db, const QString& column, qint64 id)
{
    return db.value("select " + column + " from acquisti where id=?", {id});
}

// Every write to acquisti fails from now on, with this message.
void blockWrites(const TestDb& db)
{
    QVERIFY(db.exec("create trigger blocco before update on acquisti begin select raise(abort, 'scrittura "
                    "bloccata'); end"));
}
} // namespace

// The list of one day's deliveries: its rows, the zone filter, edits and ticks written back, the
// selection and the preview, and printing.
class TstDayList : public QObject
{
    Q_OBJECT

private slots:
    void listsTheDayByCustomerName()
    {
        RecordingSeams seams;
        Day g;
        // Ids that do not follow the names: the newest customer comes first by name, and Bianchi
        // (id 4) before D'Amico (id 1).
        const qint64 abateBakery = customer(g.db, "Abate Forno");
        purchase(g.db, abateBakery, sampleDay, "CRO03", "Croissant", 1, 1);
        purchase(g.db, TestDb::Bianchi, sampleDay, "FOC02", "Focaccia all'olio", 3.2, 2);
        ContainerCalendarioGiorno page;
        show(page, sampleDay);
        const ListBox* l = page.ListaGiorno();
        QCOMPARE(rows(l), QStringList({"|Abate Forno|||", "CRO03|Croissant|1.00|1.00|1.00",
                                       "|Bianchi Luca|||", "FOC02|Focaccia all'olio|3.20|2.00|6.40",
                                       "|D'Amico & Figli 10%|||", "FOC02|Focaccia all'olio|3.20|1.00|3.20",
                                       "|Rossi Mario|||", "PAN01|Pane comune|2.50|2.00|5.00",
                                       "CRO03|Croissant|1.13|3.00|3.38", "|Zeta Bar|||",
                                       "PAN01|Pane comune|2.50|4.00|10.00", "||||-------", "||||28.98"}));
        QCOMPARE(page.DataSelezionata()->text(), QString("Friday, March 5, 2021"));
        // Hidden cells: the purchase and the customer on purchase rows only.
        QCOMPARE(riga(l, 5).mid(6), QStringList({QString::number(g.damicoFocaccia), "1"}));
        QCOMPARE(riga(l, 8).mid(6), QStringList({QString::number(g.rossiCroissant), "2"}));
        QCOMPARE(riga(l, 1).mid(7), QStringList{QString::number(abateBakery)});
        for (int r : {0, 2, 4, 6, 9, 11, 12})
            QCOMPARE(riga(l, r).mid(6), QStringList({"", ""}));
        // Names, separator and total bold, without a box; the boxes show what is stored.
        QVERIFY(l->CellBold(4, 1) && l->CellBold(11, 4) && l->CellBold(12, 4) && !l->CellBold(5, 1));
        for (int r : {0, 2, 4, 6, 9, 11, 12})
            QCOMPARE(l->EffectiveCellType(r, 5), int(ListBox::TypeNormal));
        QCOMPARE(l->EffectiveCellType(5, 5), int(ListBox::TypeCheckbox));
        QCOMPARE(
            QList<bool>({l->CellCheck(5, 5), l->CellCheck(7, 5), l->CellCheck(8, 5), l->CellCheck(10, 5)}),
            QList<bool>({false, true, false, true}));
        QVERIFY(seams.messages.isEmpty());
    }

    void totalsAndEmptyDays_data()
    {
        QTest::addColumn<QList<double>>("totals");
        QTest::addColumn<QStringList>("tail"); // the last rows of the list
        QTest::newRow("no purchases") << QList<double>{} << QStringList();
        QTest::newRow("zero") << QList<double>{0.0} << QStringList({"|Rossi Mario|||", "A|a|0.00|1.00|0.00"});
        QTest::newRow("negative") << QList<double>{-2.0, 1.5}
                                  << QStringList({"A|a|-2.00|1.00|-2.00", "A|a|1.50|1.00|1.50"});
        QTest::newRow("above zero") << QList<double>{0.01}
                                    << QStringList({"A|a|0.01|1.00|0.01", "||||-------", "||||0.01"});
    }
    void totalsAndEmptyDays()
    {
        QFETCH(QList<double>, totals);
        QFETCH(QStringList, tail);
        RecordingSeams seams;
        TestDb db;
        const QDate d(2021, 3, 6);
        for (double t : totals)
            purchase(db, TestDb::Rossi, d, "A", "a", t, 1);
        ContainerCalendarioGiorno page;
        show(page, d);
        const QStringList all = rows(page.ListaGiorno());
        QCOMPARE(all.mid(all.size() - tail.size()), tail);
        QCOMPARE(all.isEmpty(), totals.isEmpty());
        QCOMPARE(page.DataSelezionata()->text(), QString("Saturday, March 6, 2021"));
    }

    // A day that cannot be read shows the database's message once; the day shown keeps its rows, and
    // another day shows none (never the rows of the day before under its date).
    void unreadableDay()
    {
        RecordingSeams seams;
        Day g;
        ContainerCalendarioGiorno page;
        show(page, sampleDay);
        const QStringList shownRows = rows(page.ListaGiorno());
        QVERIFY(!shownRows.isEmpty());
        QVERIFY(g.db.exec("alter table acquisti rename to vecchi"));
        page.RigeneraElencoGiorno();
        QCOMPARE(rows(page.ListaGiorno()), shownRows);
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY(seams.messages.first().contains("acquisti"));
        QCoreApplication::processEvents();
        show(page, sampleDay.addDays(1));
        QCOMPARE(page.ListaGiorno()->ListCount(), 0);
        QCOMPARE(seams.messages.size(), 2);
    }

    // The zone menu holds the zones as stored, then "Select all"; a zone lists only its customers
    // (quotes and accents included), and every rebuild of the menu lists everyone again.
    void zoneFilter()
    {
        RecordingSeams seams;
        Day g;
        ContainerCalendarioGiorno page;
        show(page, sampleDay);
        QCOMPARE(menuItems(page.Zona()),
                 QStringList({"", zoneWithApostrophe, "NORD", "SUD", "", "Select all"}));
        QCOMPARE(page.Zona()->currentText(), QString("Select all"));

        chooseZone(page, zoneWithApostrophe);
        QCOMPARE(rows(page.ListaGiorno()), QStringList({"|Zeta Bar|||", "PAN01|Pane comune|2.50|4.00|10.00",
                                                        "||||-------", "||||10.00"}));
        chooseZone(page, "NORD");
        QCOMPARE(page.ListaGiorno()->ListCount(), 7);
        QCOMPARE(page.ListaGiorno()->Cell(6, 4), QString("11.58"));
        // The empty zone row (customers without a zone) means everyone, as "Select all" does.
        page.Zona()->setCurrentIndex(0);
        QCOMPARE(page.ListaGiorno()->ListCount(), 9);

        // A zone added meanwhile shows up, and the list is everyone's again.
        chooseZone(page, "SUD");
        QCOMPARE(page.ListaGiorno()->ListCount(), 0);
        customer(g.db, "Nuovo", "EST");
        page.RigeneraMenuZona();
        QVERIFY(page.Zona()->findText("EST") >= 0);
        QCOMPARE(page.Zona()->currentText(), QString("Select all"));
        QCOMPARE(page.ListaGiorno()->ListCount(), 9);
        QVERIFY(seams.messages.isEmpty());

        // A long zone widens the closed menu, so that it shows whole once chosen.
        const QString longLength = "ZONA ARTIGIANALE DI PONENTE";
        customer(g.db, "Lontano", longLength);
        page.RigeneraMenuZona();
        QStyleOptionComboBox options;
        options.initFrom(page.Zona());
        options.rect = page.Zona()->rect();
        const QRect campo = page.Zona()->style()->subControlRect(QStyle::CC_ComboBox, &options,
                                                                 QStyle::SC_ComboBoxEditField, page.Zona());
        QVERIFY2(page.Zona()->fontMetrics().horizontalAdvance(longLength) <= campo.width() - 4,
                 qPrintable(QString("a menu %1 wide").arg(page.Zona()->width())));
        QVERIFY(page.Zona()->geometry().right() < page.width());
    }

    // The edited row is written into its own purchase, whichever row is selected, and only the
    // cells that changed: an untouched price keeps its stored digits.
    void editWritesTheEditedRow()
    {
        RecordingSeams seams;
        Day g;
        ContainerCalendarioGiorno page;
        page.show();
        show(page, sampleDay);
        ListBoxModificabili* l = page.ListaGiorno();
        l->SetListIndex(rowWithText(l, 0, "FOC02"));
        const int r = rowWithText(l, 0, "CRO03");
        editCell(l, r, 3, "4");
        QCOMPARE(l->Cell(r, 4), QString("4.52")); // 1.13 x 4, as typed
        QCOMPARE(campo(g.db, "quantita", g.rossiCroissant).toDouble(), 4.0);
        QCOMPARE(campo(g.db, "totale", g.rossiCroissant).toDouble(), 4.52);
        QCOMPARE(campo(g.db, "prezzo", g.rossiCroissant).toDouble(), 1.126);
        QVERIFY(campo(g.db, "consegnato", g.rossiCroissant).isNull());
        editCell(l, r, 1, "Cornetto");
        QCOMPARE(campo(g.db, "descrizione", g.rossiCroissant).toString(), QString("Cornetto"));
        // The selected row was not touched; the day's total follows the edited row (3.378 before).
        QCOMPARE(campo(g.db, "quantita", g.damicoFocaccia).toDouble(), 1.0);
        QCOMPARE(l->Cell(l->ListCount() - 1, 4), QString("22.72"));
        QVERIFY(seams.messages.isEmpty());
    }

    // A price that is no number, or a write the database refuses, puts the row back as stored.
    void refusedEditsRestoreTheRow()
    {
        RecordingSeams seams;
        Day g;
        ContainerCalendarioGiorno page;
        page.show();
        show(page, sampleDay);
        ListBoxModificabili* l = page.ListaGiorno();
        const int r = rowWithText(l, 0, "PAN01");
        const QStringList stored = riga(l, r);

        editCell(l, r, 2, "due euro");
        QCOMPARE(riga(l, r), stored);
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(campo(g.db, "prezzo", g.rossiBread).toDouble(), 2.5);

        blockWrites(g.db);
        editCell(l, r, 2, "3");
        QCOMPARE(riga(l, r), stored);
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY(seams.messages.first().contains("scrittura bloccata"));
    }

    // Rows that are no purchase take no typing and are never written.
    void markerRowsTakeNoTyping()
    {
        RecordingSeams seams;
        Day g;
        ContainerCalendarioGiorno page;
        page.show();
        show(page, sampleDay);
        ListBoxModificabili* l = page.ListaGiorno();
        for (int r : {0, 7}) {
            const QStringList first = riga(l, r);
            editCell(l, r, 1, "zz");
            QCOMPARE(riga(l, r), first);
        }
        QCOMPARE(g.db.value("select nome from clienti where id=?", {TestDb::DAmico}).toString(),
                 QString("D'Amico & Figli 10%"));
        QCOMPARE(g.db.count("acquisti", "descrizione='zz'"), 0);
    }

    void tickWritesDeliveredAndRevertsOnFailure()
    {
        RecordingSeams seams;
        Day g;
        ContainerCalendarioGiorno page;
        page.show();
        show(page, sampleDay);
        ListBoxModificabili* l = page.ListaGiorno();
        const int r = rowWithText(l, 0, "CRO03");
        auto clickAt = [&] {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(r, 5).center());
        };
        clickAt();
        QVERIFY(l->CellCheck(r, 5));
        QCOMPARE(campo(g.db, "consegnato", g.rossiCroissant), QVariant(1));
        clickAt();
        QVERIFY(!l->CellCheck(r, 5));
        QCOMPARE(campo(g.db, "consegnato", g.rossiCroissant), QVariant(0));

        blockWrites(g.db);
        clickAt();
        QVERIFY(!l->CellCheck(r, 5));
        QCOMPARE(campo(g.db, "consegnato", g.rossiCroissant), QVariant(0));
        QCOMPARE(seams.messages.size(), 1);
    }

    // A purchase row selected: its id and its label in the preview; any other row, or a rebuild:
    // no id and the blank label.
    void selectionDrivesIdAndPreview()
    {
        RecordingSeams seams;
        Day g;
        ContainerCalendarioGiorno page;
        show(page, sampleDay);
        ListBox* l = page.ListaGiorno();
        const QImage empty = blankPreview(QSize(252, 102));
        QCOMPARE(page.CanvasAnteprima()->Backdrop(), empty);

        l->SetListIndex(rowWithText(l, 0, "FOC02"));
        QCOMPARE(page.IdRigaGiorno, QString::number(g.damicoFocaccia));
        QVERIFY(page.CanvasAnteprima()->Backdrop() != empty);
        for (int r : {0, 7, 8}) {
            l->SetListIndex(r);
            QCOMPARE(page.IdRigaGiorno, QString());
            QCOMPARE(page.CanvasAnteprima()->Backdrop(), empty);
        }
        l->SetListIndex(rowWithText(l, 0, "CRO03"));
        QCOMPARE(page.IdRigaGiorno, QString::number(g.rossiCroissant));
        page.RigeneraElencoGiorno();
        QCOMPARE(l->ListIndex(), -1);
        QCOMPARE(page.IdRigaGiorno, QString());
        QCOMPARE(page.CanvasAnteprima()->Backdrop(), empty);
    }

    // "Print list": codes, descriptions, prices, quantities and totals of every row, name, separator
    // and total rows included, and not the delivered column; a cancelled dialog prints nothing.
    void printList()
    {
        RecordingSeams seams;
        Day g;
        ContainerCalendarioGiorno page;
        show(page, sampleDay);
        RecordPrinterPages pages(540, 780);
        page.BevelButton3_Action();
        QVERIFY(pages.jobs.empty());
        QCOMPARE(seams.pageSetups, 1);

        seams.onPrintDialog = [](QPrinter&) { return true; };
        page.BevelButton3_Action();
        QCOMPARE(pages.jobs.size(), size_t(1));
        QStringList drawn;
        for (const GraphicsCall& c : pages.jobs[0]->callsNamed("DrawString"))
            drawn << c.text();
        for (const char* t :
             {"D'Amico & Figli 10%", "Zeta Bar", "FOC02", "Croissant", "1.13", "3.38", "-------", "21.58"})
            QVERIFY2(drawn.contains(t), qPrintable(t));
        QVERIFY(!drawn.contains("X") && !drawn.contains("O"));
    }

    // Every printed word stands inside its own column: a long bold name, or a word longer than its
    // column, wraps inside the column and never reaches the next one.
    void printedTextsStayInsideTheirColumns()
    {
        REQUIRE_PDF_TOOLS("PDFTOTEXT");
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString pdf = dir.filePath("colonne.pdf");
        seams.printToPdf(pdf);
        // A4 with 36 pt margins: the table is 523 pt wide from x 36.
        seams.onPageSetup = [](QPrinter& printer) {
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(36, 36, 36, 36), QPageLayout::Point));
            return true;
        };
        Day g;
        const QString nome = "Panetteria Pasticceria Bonaventura di Sotto il Monte";
        const QString loafName = "Filonecasarecciodisemolarimacinatadigranoduro";
        purchase(g.db, customer(g.db, nome, "NORD", "Via", "1", "C", "P"), sampleDay, "FIL", loafName, 2.5,
                 1);
        // A bold name that wraps within a word, as far into its line as a text can reach.
        const QString firmName = "Supermercatifratellibonaventuradisottoilmonte Srl";
        purchase(g.db, customer(g.db, firmName, "NORD", "Via", "1", "C", "P"), sampleDay, "PAN01", "Pane",
                 2.5, 1);
        ContainerCalendarioGiorno page;
        page.resize(1018, 900);
        show(page, sampleDay);
        page.BevelButton3_Action();
        QVERIFY(seams.messages.isEmpty());

        // The printed columns, 0 to 4, stretched over the width as the printer does.
        const ListBox* l = page.ListaGiorno();
        int sum = 0;
        for (int c = 0; c <= 4; ++c)
            sum += l->ColumnWidthActual(c);
        const float factor = float(523.0 / sum);
        QList<QPair<double, double>> columns;
        int x = 0;
        for (int c = 0; c <= 4; ++c) {
            const int w = int(l->ColumnWidthActual(c) * double(factor));
            columns << qMakePair(36.0 + x, 36.0 + x + w);
            x += w;
        }
        const QList<PdfTools::Word> words = PdfTools::words(pdf);
        double belowHeadings = 0;
        for (const PdfTools::Word& w : words)
            if (w.testo == "Code") belowHeadings = w.box.bottom();
        QVERIFY(belowHeadings > 0);
        QStringList longOnes;
        for (const PdfTools::Word& w : words) {
            if (w.page != 1 || w.box.top() < belowHeadings) continue;
            const auto column = std::find_if(columns.cbegin(), columns.cend(), [&](const auto& c) {
                return w.box.center().x() >= c.first && w.box.center().x() < c.second;
            });
            QVERIFY2(column != columns.cend(), qPrintable(w.testo));
            // Clear of the column lines on either side, which the texts keep 3 points from.
            QVERIFY2(w.box.left() >= column->first + 1 && w.box.right() <= column->second - 1,
                     qPrintable(QString("%1 from %2 to %3, its column from %4 to %5")
                                    .arg(w.testo)
                                    .arg(w.box.left())
                                    .arg(w.box.right())
                                    .arg(column->first)
                                    .arg(column->second)));
            if (column - columns.cbegin() == 1 &&
                (nome.contains(w.testo) || loafName.contains(w.testo) || firmName.contains(w.testo)))
                longOnes << w.testo;
        }
        // The long texts printed whole, wrapped over lines of their column.
        QVERIFY2(longOnes.join(' ').contains(nome), qPrintable(longOnes.join(' ')));
        QVERIFY2(longOnes.join("").contains(loafName), qPrintable(longOnes.join(' ')));
        QVERIFY2(longOnes.join("").contains(QString(firmName).remove(' ')), qPrintable(longOnes.join(' ')));
    }

    // The printed list names its day, and its zone when one is chosen, on a line above the headings,
    // so that a driver's list cannot be taken for another day's or another round's.
    void printedListNamesItsDayAndZone_data()
    {
        QTest::addColumn<QString>("zona");  // chosen in the menu
        QTest::addColumn<QString>("after"); // what follows the day on the line
        QTest::newRow("every customer") << "Select all" << QString();
        QTest::newRow("one zone") << "NORD"
                                  << " - NORD";
        QTest::newRow("customers without a zone") << QString() << QString();
    }
    void printedListNamesItsDayAndZone()
    {
        QFETCH(QString, zona);
        QFETCH(QString, after);
        REQUIRE_PDF_TOOLS("PDFTOTEXT");
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString pdf = dir.filePath("giorno.pdf");
        seams.printToPdf(pdf);
        Day g;
        ContainerCalendarioGiorno page;
        show(page, sampleDay);
        chooseZone(page, zona);
        // The day and zone the list shows, also when the calendar has moved on since.
        page.whichDate = sampleDay.addDays(1);
        page.BevelButton3_Action();
        QVERIFY(seams.messages.isEmpty());

        const QList<PdfTools::Word> words = PdfTools::words(pdf);
        QVERIFY(!words.isEmpty());
        const QString expected = QLocale().toString(sampleDay, QLocale::LongFormat) + after;
        const QStringList expectedTexts = expected.split(' ');
        QStringList riga;
        double bottom = 0;
        for (int i = 0; i < expectedTexts.size() && i < words.size(); ++i) {
            QCOMPARE(words[i].page, 1);
            riga << words[i].testo;
            bottom = std::max(bottom, words[i].box.bottom());
            // One line, from the left edge of the printable area.
            QVERIFY(qAbs(words[i].box.top() - words[0].box.top()) < 1);
        }
        QCOMPARE(riga.join(' '), expected);
        const PdfTools::Word heading = words.value(expectedTexts.size());
        QCOMPARE(heading.testo, QString("Code"));
        QVERIFY2(heading.box.top() > bottom,
                 qPrintable(QString("%1 above %2").arg(heading.box.top()).arg(bottom)));
    }

    // "Print" prints with the method of the chosen stock: the second label of the day tells which.
    void printButtonFollowsTheStock_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("secondName"); // page:x,y of the second label's name
        QTest::newRow("Dymo 99012") << "RadioDymo"
                                    << "2:5,15";
        QTest::newRow("89mm x 36mm su A4") << "RadioA4"
                                           << "1:307,28";
        QTest::newRow("70mm x 36mm su A4") << "RadioA5"
                                           << "1:208,28";
    }
    void printButtonFollowsTheStock()
    {
        QFETCH(QString, radio);
        QFETCH(QString, secondName);
        RecordingSeams seams;
        seams.onPrintDialog = [](QPrinter&) { return true; };
        Day g;
        ContainerCalendarioGiorno page;
        show(page, sampleDay);
        page.findChild<QRadioButton*>(radio)->setChecked(true);
        QVERIFY(page.RadioDymo()->isChecked() + page.RadioA4()->isChecked() + page.RadioA5()->isChecked() ==
                1);
        // Each stock on its own paper.
        storePageSetup(page.RadioDymo()->isChecked() ? LabelPaper() : A4Paper());
        RecordPrinterPages pages(595, 842);
        page.BevelButton2_Action();
        QCOMPARE(pages.jobs.size(), size_t(1));
        QVERIFY2(texts(*pages.jobs[0]).contains(secondName + ":Rossi Mario"),
                 qPrintable(texts(*pages.jobs[0]).join('\n')));
    }

    // The page as the user sees it, with a label in the preview (saved for a look by eye in the
    // shots folder when it exists).
    void pictureOfThePage()
    {
        RecordingSeams seams;
        Day g;
        ContainerCalendarioGiorno page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.whichDate = sampleDay;
        page.update();
        page.RigeneraElencoGiorno();
        page.ListaGiorno()->SetListIndex(rowWithText(page.ListaGiorno(), 0, "CRO03"));
        const QImage image = page.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image.size(), QSize(618, 600));
        // The canvas shows the label drawn for the selected row.
        const QImage label = page.CanvasAnteprima()->Backdrop();
        QCOMPARE(image.copy(page.CanvasAnteprima()->geometry()).pixel(126, 95), label.pixel(126, 95));
        const QString folder = qEnvironmentVariable("PANDIX_SHOTS");
        if (!folder.isEmpty() && QDir(folder).exists()) QVERIFY(image.save(folder + "/daily.png"));
    }
};

PANDIX_TEST_MAIN(TstDayList)
#include "tst_daylist.moc"
