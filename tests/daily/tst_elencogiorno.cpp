#include "controls/Canvas.h"
#include "controls/ListBoxModificabili.h"
#include "core/GestioneDB.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "labels/AnteprimaEtichetta.h"
#include "printing/RecordingGraphics.h"

#include "Digita.h"
#include "FormatoMemorizzato.h"
#include "GiornoFixture.h"
#include "RecordingSeams.h"
#include "StrumentiPdf.h"
#include "TestDb.h"
#include "TestMain.h"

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
const QDate giornoProva(2021, 3, 5);
const QString zonaApostrofo = QString::fromUtf8("L'AQUILA CITTÀ");

// The day used by most tests: three customers with purchases, one without, and purchases of
// other days that must stay out.
struct Giorno {
    TestDb db;
    qint64 zeta = 0;
    qint64 rossiPane = 0, rossiCroissant = 0, damicoFocaccia = 0, zetaPane = 0;

    Giorno()
    {
        acquisto(db, TestDb::Rossi, giornoProva, "PAN01", "Pane comune", 2.5, 2, 1);
        rossiPane = ultimoAcquisto(db);
        acquisto(db, TestDb::Rossi, giornoProva, "CRO03", "Croissant", 1.126, 3);
        rossiCroissant = ultimoAcquisto(db);
        acquisto(db, TestDb::DAmico, giornoProva, "FOC02", "Focaccia all'olio", 3.2, 1, 0);
        damicoFocaccia = ultimoAcquisto(db);
        zeta = cliente(db, "Zeta Bar", zonaApostrofo, "Via Bassa 4", "67100", "L'Aquila", "AQ");
        acquisto(db, zeta, giornoProva, "PAN01", "Pane comune", 2.5, 4, 1);
        zetaPane = ultimoAcquisto(db);
        // Same day of another month or year, another day of the month.
        acquisto(db, TestDb::Rossi, QDate(2021, 3, 15), "X", "altro giorno", 1, 1);
        acquisto(db, TestDb::Rossi, QDate(2021, 4, 5), "X", "altro mese", 1, 1);
        acquisto(db, TestDb::Rossi, QDate(2022, 3, 5), "X", "altro anno", 1, 1);
    }
};

void mostra(ContainerCalendarioGiorno& page, const QDate& d)
{
    page.whichDate = d;
    page.RigeneraElencoGiorno();
}

void scegliZona(ContainerCalendarioGiorno& page, const QString& zona)
{
    const int i = page.Zona()->findText(zona);
    QVERIFY2(i >= 0, qPrintable(zona));
    page.Zona()->setCurrentIndex(i);
}

QVariant campo(const TestDb& db, const QString& colonna, qint64 id)
{
    return db.value("select " + colonna + " from acquisti where id=?", {id});
}

// Every write to acquisti fails from now on, with this message.
void bloccaScritture(const TestDb& db)
{
    QVERIFY(db.exec("create trigger blocco before update on acquisti begin select raise(abort, 'scrittura "
                    "bloccata'); end"));
}
} // namespace

// The list of one day's deliveries: its rows, the zone filter, edits and ticks written back, the
// selection and the preview, and printing.
class TstElencoGiorno : public QObject
{
    Q_OBJECT

private slots:
    void listsTheDayByCustomerName()
    {
        RecordingSeams seams;
        Giorno g;
        // Ids that do not follow the names: the newest customer comes first by name, and Bianchi
        // (id 4) before D'Amico (id 1).
        const qint64 abate = cliente(g.db, "Abate Forno");
        acquisto(g.db, abate, giornoProva, "CRO03", "Croissant", 1, 1);
        acquisto(g.db, TestDb::Bianchi, giornoProva, "FOC02", "Focaccia all'olio", 3.2, 2);
        ContainerCalendarioGiorno page;
        mostra(page, giornoProva);
        const ListBox* l = page.ListaGiorno();
        QCOMPARE(righe(l), QStringList({"|Abate Forno|||", "CRO03|Croissant|1.00|1.00|1.00",
                                        "|Bianchi Luca|||", "FOC02|Focaccia all'olio|3.20|2.00|6.40",
                                        "|D'Amico & Figli 10%|||", "FOC02|Focaccia all'olio|3.20|1.00|3.20",
                                        "|Rossi Mario|||", "PAN01|Pane comune|2.50|2.00|5.00",
                                        "CRO03|Croissant|1.13|3.00|3.38", "|Zeta Bar|||",
                                        "PAN01|Pane comune|2.50|4.00|10.00", "||||-------", "||||28.98"}));
        QCOMPARE(page.DataSelezionata()->text(), QString("Friday, March 5, 2021"));
        // Hidden cells: the purchase and the customer on purchase rows only.
        QCOMPARE(riga(l, 5).mid(6), QStringList({QString::number(g.damicoFocaccia), "1"}));
        QCOMPARE(riga(l, 8).mid(6), QStringList({QString::number(g.rossiCroissant), "2"}));
        QCOMPARE(riga(l, 1).mid(7), QStringList{QString::number(abate)});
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
        QTest::addColumn<QList<double>>("totali");
        QTest::addColumn<QStringList>("coda"); // the last rows of the list
        QTest::newRow("no purchases") << QList<double>{} << QStringList();
        QTest::newRow("zero") << QList<double>{0.0} << QStringList({"|Rossi Mario|||", "A|a|0.00|1.00|0.00"});
        QTest::newRow("negative") << QList<double>{-2.0, 1.5}
                                  << QStringList({"A|a|-2.00|1.00|-2.00", "A|a|1.50|1.00|1.50"});
        QTest::newRow("above zero") << QList<double>{0.01}
                                    << QStringList({"A|a|0.01|1.00|0.01", "||||-------", "||||0.01"});
    }
    void totalsAndEmptyDays()
    {
        QFETCH(QList<double>, totali);
        QFETCH(QStringList, coda);
        RecordingSeams seams;
        TestDb db;
        const QDate d(2021, 3, 6);
        for (double t : totali)
            acquisto(db, TestDb::Rossi, d, "A", "a", t, 1);
        ContainerCalendarioGiorno page;
        mostra(page, d);
        const QStringList tutte = righe(page.ListaGiorno());
        QCOMPARE(tutte.mid(tutte.size() - coda.size()), coda);
        QCOMPARE(tutte.isEmpty(), totali.isEmpty());
        QCOMPARE(page.DataSelezionata()->text(), QString("Saturday, March 6, 2021"));
    }

    // A day that cannot be read shows the database's message once; the day shown keeps its rows, and
    // another day shows none (never the rows of the day before under its date).
    void unreadableDay()
    {
        RecordingSeams seams;
        Giorno g;
        ContainerCalendarioGiorno page;
        mostra(page, giornoProva);
        const QStringList mostrate = righe(page.ListaGiorno());
        QVERIFY(!mostrate.isEmpty());
        QVERIFY(g.db.exec("alter table acquisti rename to vecchi"));
        page.RigeneraElencoGiorno();
        QCOMPARE(righe(page.ListaGiorno()), mostrate);
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY(seams.messages.first().contains("acquisti"));
        QCoreApplication::processEvents();
        mostra(page, giornoProva.addDays(1));
        QCOMPARE(page.ListaGiorno()->ListCount(), 0);
        QCOMPARE(seams.messages.size(), 2);
    }

    // The zone menu holds the zones as stored, then "Select all"; a zone lists only its customers
    // (quotes and accents included), and every rebuild of the menu lists everyone again.
    void zoneFilter()
    {
        RecordingSeams seams;
        Giorno g;
        ContainerCalendarioGiorno page;
        mostra(page, giornoProva);
        QCOMPARE(VociMenu(page.Zona()), QStringList({"", zonaApostrofo, "NORD", "SUD", "", "Select all"}));
        QCOMPARE(page.Zona()->currentText(), QString("Select all"));

        scegliZona(page, zonaApostrofo);
        QCOMPARE(righe(page.ListaGiorno()), QStringList({"|Zeta Bar|||", "PAN01|Pane comune|2.50|4.00|10.00",
                                                         "||||-------", "||||10.00"}));
        scegliZona(page, "NORD");
        QCOMPARE(page.ListaGiorno()->ListCount(), 7);
        QCOMPARE(page.ListaGiorno()->Cell(6, 4), QString("11.58"));
        // The empty zone row (customers without a zone) means everyone, as "Select all" does.
        page.Zona()->setCurrentIndex(0);
        QCOMPARE(page.ListaGiorno()->ListCount(), 9);

        // A zone added meanwhile shows up, and the list is everyone's again.
        scegliZona(page, "SUD");
        QCOMPARE(page.ListaGiorno()->ListCount(), 0);
        cliente(g.db, "Nuovo", "EST");
        page.RigeneraMenuZona();
        QVERIFY(page.Zona()->findText("EST") >= 0);
        QCOMPARE(page.Zona()->currentText(), QString("Select all"));
        QCOMPARE(page.ListaGiorno()->ListCount(), 9);
        QVERIFY(seams.messages.isEmpty());

        // A long zone widens the closed menu, so that it shows whole once chosen.
        const QString lunga = "ZONA ARTIGIANALE DI PONENTE";
        cliente(g.db, "Lontano", lunga);
        page.RigeneraMenuZona();
        QStyleOptionComboBox opzioni;
        opzioni.initFrom(page.Zona());
        opzioni.rect = page.Zona()->rect();
        const QRect campo = page.Zona()->style()->subControlRect(QStyle::CC_ComboBox, &opzioni,
                                                                 QStyle::SC_ComboBoxEditField, page.Zona());
        QVERIFY2(page.Zona()->fontMetrics().horizontalAdvance(lunga) <= campo.width() - 4,
                 qPrintable(QString("a menu %1 wide").arg(page.Zona()->width())));
        QVERIFY(page.Zona()->geometry().right() < page.width());
    }

    // The edited row is written into its own purchase, whichever row is selected, and only the
    // cells that changed: an untouched price keeps its stored digits.
    void editWritesTheEditedRow()
    {
        RecordingSeams seams;
        Giorno g;
        ContainerCalendarioGiorno page;
        page.show();
        mostra(page, giornoProva);
        ListBoxModificabili* l = page.ListaGiorno();
        l->SetListIndex(rigaCon(l, 0, "FOC02"));
        const int r = rigaCon(l, 0, "CRO03");
        ModificaCella(l, r, 3, "4");
        QCOMPARE(l->Cell(r, 4), QString("4.52")); // 1.13 x 4, as typed
        QCOMPARE(campo(g.db, "quantita", g.rossiCroissant).toDouble(), 4.0);
        QCOMPARE(campo(g.db, "totale", g.rossiCroissant).toDouble(), 4.52);
        QCOMPARE(campo(g.db, "prezzo", g.rossiCroissant).toDouble(), 1.126);
        QVERIFY(campo(g.db, "consegnato", g.rossiCroissant).isNull());
        ModificaCella(l, r, 1, "Cornetto");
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
        Giorno g;
        ContainerCalendarioGiorno page;
        page.show();
        mostra(page, giornoProva);
        ListBoxModificabili* l = page.ListaGiorno();
        const int r = rigaCon(l, 0, "PAN01");
        const QStringList stored = riga(l, r);

        ModificaCella(l, r, 2, "due euro");
        QCOMPARE(riga(l, r), stored);
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(campo(g.db, "prezzo", g.rossiPane).toDouble(), 2.5);

        bloccaScritture(g.db);
        ModificaCella(l, r, 2, "3");
        QCOMPARE(riga(l, r), stored);
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY(seams.messages.first().contains("scrittura bloccata"));
    }

    // Rows that are no purchase take no typing and are never written.
    void markerRowsTakeNoTyping()
    {
        RecordingSeams seams;
        Giorno g;
        ContainerCalendarioGiorno page;
        page.show();
        mostra(page, giornoProva);
        ListBoxModificabili* l = page.ListaGiorno();
        for (int r : {0, 7}) {
            const QStringList prima = riga(l, r);
            ModificaCella(l, r, 1, "zz");
            QCOMPARE(riga(l, r), prima);
        }
        QCOMPARE(g.db.value("select nome from clienti where id=?", {TestDb::DAmico}).toString(),
                 QString("D'Amico & Figli 10%"));
        QCOMPARE(g.db.count("acquisti", "descrizione='zz'"), 0);
    }

    void tickWritesDeliveredAndRevertsOnFailure()
    {
        RecordingSeams seams;
        Giorno g;
        ContainerCalendarioGiorno page;
        page.show();
        mostra(page, giornoProva);
        ListBoxModificabili* l = page.ListaGiorno();
        const int r = rigaCon(l, 0, "CRO03");
        auto clicca = [&] {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(r, 5).center());
        };
        clicca();
        QVERIFY(l->CellCheck(r, 5));
        QCOMPARE(campo(g.db, "consegnato", g.rossiCroissant), QVariant(1));
        clicca();
        QVERIFY(!l->CellCheck(r, 5));
        QCOMPARE(campo(g.db, "consegnato", g.rossiCroissant), QVariant(0));

        bloccaScritture(g.db);
        clicca();
        QVERIFY(!l->CellCheck(r, 5));
        QCOMPARE(campo(g.db, "consegnato", g.rossiCroissant), QVariant(0));
        QCOMPARE(seams.messages.size(), 1);
    }

    // A purchase row selected: its id and its label in the preview; any other row, or a rebuild:
    // no id and the blank label.
    void selectionDrivesIdAndPreview()
    {
        RecordingSeams seams;
        Giorno g;
        ContainerCalendarioGiorno page;
        mostra(page, giornoProva);
        ListBox* l = page.ListaGiorno();
        const QImage vuota = AnteprimaVuota(QSize(252, 102));
        QCOMPARE(page.CanvasAnteprima()->Backdrop(), vuota);

        l->SetListIndex(rigaCon(l, 0, "FOC02"));
        QCOMPARE(page.IdRigaGiorno, QString::number(g.damicoFocaccia));
        QVERIFY(page.CanvasAnteprima()->Backdrop() != vuota);
        for (int r : {0, 7, 8}) {
            l->SetListIndex(r);
            QCOMPARE(page.IdRigaGiorno, QString());
            QCOMPARE(page.CanvasAnteprima()->Backdrop(), vuota);
        }
        l->SetListIndex(rigaCon(l, 0, "CRO03"));
        QCOMPARE(page.IdRigaGiorno, QString::number(g.rossiCroissant));
        page.RigeneraElencoGiorno();
        QCOMPARE(l->ListIndex(), -1);
        QCOMPARE(page.IdRigaGiorno, QString());
        QCOMPARE(page.CanvasAnteprima()->Backdrop(), vuota);
    }

    // "Print list": codes, descriptions, prices, quantities and totals of every row, name, separator
    // and total rows included, and not the delivered column; a cancelled dialog prints nothing.
    void printList()
    {
        RecordingSeams seams;
        Giorno g;
        ContainerCalendarioGiorno page;
        mostra(page, giornoProva);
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
        RICHIEDI_STRUMENTI_PDF("PDFTOTEXT");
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
        Giorno g;
        const QString nome = "Panetteria Pasticceria Bonaventura di Sotto il Monte";
        const QString filone = "Filonecasarecciodisemolarimacinatadigranoduro";
        acquisto(g.db, cliente(g.db, nome, "NORD", "Via", "1", "C", "P"), giornoProva, "FIL", filone, 2.5, 1);
        // A bold name that wraps within a word, as far into its line as a text can reach.
        const QString ditta = "Supermercatifratellibonaventuradisottoilmonte Srl";
        acquisto(g.db, cliente(g.db, ditta, "NORD", "Via", "1", "C", "P"), giornoProva, "PAN01", "Pane", 2.5,
                 1);
        ContainerCalendarioGiorno page;
        page.resize(1018, 900);
        mostra(page, giornoProva);
        page.BevelButton3_Action();
        QVERIFY(seams.messages.isEmpty());

        // The printed columns, 0 to 4, stretched over the width as the printer does.
        const ListBox* l = page.ListaGiorno();
        int somma = 0;
        for (int c = 0; c <= 4; ++c)
            somma += l->ColumnWidthActual(c);
        const float fattore = float(523.0 / somma);
        QList<QPair<double, double>> colonne;
        int x = 0;
        for (int c = 0; c <= 4; ++c) {
            const int w = int(l->ColumnWidthActual(c) * double(fattore));
            colonne << qMakePair(36.0 + x, 36.0 + x + w);
            x += w;
        }
        const QList<StrumentiPdf::Parola> parole = StrumentiPdf::Parole(pdf);
        double sottoIntestazioni = 0;
        for (const StrumentiPdf::Parola& w : parole)
            if (w.testo == "Code") sottoIntestazioni = w.box.bottom();
        QVERIFY(sottoIntestazioni > 0);
        QStringList lunghe;
        for (const StrumentiPdf::Parola& w : parole) {
            if (w.pagina != 1 || w.box.top() < sottoIntestazioni) continue;
            const auto colonna = std::find_if(colonne.cbegin(), colonne.cend(), [&](const auto& c) {
                return w.box.center().x() >= c.first && w.box.center().x() < c.second;
            });
            QVERIFY2(colonna != colonne.cend(), qPrintable(w.testo));
            // Clear of the column lines on either side, which the texts keep 3 points from.
            QVERIFY2(w.box.left() >= colonna->first + 1 && w.box.right() <= colonna->second - 1,
                     qPrintable(QString("%1 from %2 to %3, its column from %4 to %5")
                                    .arg(w.testo)
                                    .arg(w.box.left())
                                    .arg(w.box.right())
                                    .arg(colonna->first)
                                    .arg(colonna->second)));
            if (colonna - colonne.cbegin() == 1 &&
                (nome.contains(w.testo) || filone.contains(w.testo) || ditta.contains(w.testo)))
                lunghe << w.testo;
        }
        // The long texts printed whole, wrapped over lines of their column.
        QVERIFY2(lunghe.join(' ').contains(nome), qPrintable(lunghe.join(' ')));
        QVERIFY2(lunghe.join("").contains(filone), qPrintable(lunghe.join(' ')));
        QVERIFY2(lunghe.join("").contains(QString(ditta).remove(' ')), qPrintable(lunghe.join(' ')));
    }

    // The printed list names its day, and its zone when one is chosen, on a line above the headings,
    // so that a driver's list cannot be taken for another day's or another round's.
    void printedListNamesItsDayAndZone_data()
    {
        QTest::addColumn<QString>("zona"); // chosen in the menu
        QTest::addColumn<QString>("dopo"); // what follows the day on the line
        QTest::newRow("every customer") << "Select all" << QString();
        QTest::newRow("one zone") << "NORD"
                                  << " - NORD";
        QTest::newRow("customers without a zone") << QString() << QString();
    }
    void printedListNamesItsDayAndZone()
    {
        QFETCH(QString, zona);
        QFETCH(QString, dopo);
        RICHIEDI_STRUMENTI_PDF("PDFTOTEXT");
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString pdf = dir.filePath("giorno.pdf");
        seams.printToPdf(pdf);
        Giorno g;
        ContainerCalendarioGiorno page;
        mostra(page, giornoProva);
        scegliZona(page, zona);
        // The day and zone the list shows, also when the calendar has moved on since.
        page.whichDate = giornoProva.addDays(1);
        page.BevelButton3_Action();
        QVERIFY(seams.messages.isEmpty());

        const QList<StrumentiPdf::Parola> parole = StrumentiPdf::Parole(pdf);
        QVERIFY(!parole.isEmpty());
        const QString atteso = QLocale().toString(giornoProva, QLocale::LongFormat) + dopo;
        const QStringList attese = atteso.split(' ');
        QStringList riga;
        double fondo = 0;
        for (int i = 0; i < attese.size() && i < parole.size(); ++i) {
            QCOMPARE(parole[i].pagina, 1);
            riga << parole[i].testo;
            fondo = std::max(fondo, parole[i].box.bottom());
            // One line, from the left edge of the printable area.
            QVERIFY(qAbs(parole[i].box.top() - parole[0].box.top()) < 1);
        }
        QCOMPARE(riga.join(' '), atteso);
        const StrumentiPdf::Parola intestazione = parole.value(attese.size());
        QCOMPARE(intestazione.testo, QString("Code"));
        QVERIFY2(intestazione.box.top() > fondo,
                 qPrintable(QString("%1 above %2").arg(intestazione.box.top()).arg(fondo)));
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
        Giorno g;
        ContainerCalendarioGiorno page;
        mostra(page, giornoProva);
        page.findChild<QRadioButton*>(radio)->setChecked(true);
        QVERIFY(page.RadioDymo()->isChecked() + page.RadioA4()->isChecked() + page.RadioA5()->isChecked() ==
                1);
        // Each stock on its own paper.
        MemorizzaFormato(page.RadioDymo()->isChecked() ? CartaEtichetta() : CartaA4());
        RecordPrinterPages pages(595, 842);
        page.BevelButton2_Action();
        QCOMPARE(pages.jobs.size(), size_t(1));
        QVERIFY2(testi(*pages.jobs[0]).contains(secondName + ":Rossi Mario"),
                 qPrintable(testi(*pages.jobs[0]).join('\n')));
    }

    // The page as the user sees it, with a label in the preview (saved for a look by eye in the
    // shots folder when it exists).
    void pictureOfThePage()
    {
        RecordingSeams seams;
        Giorno g;
        ContainerCalendarioGiorno page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.whichDate = giornoProva;
        page.update();
        page.RigeneraElencoGiorno();
        page.ListaGiorno()->SetListIndex(rigaCon(page.ListaGiorno(), 0, "CRO03"));
        const QImage immagine = page.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(immagine.size(), QSize(618, 600));
        // The canvas shows the label drawn for the selected row.
        const QImage etichetta = page.CanvasAnteprima()->Backdrop();
        QCOMPARE(immagine.copy(page.CanvasAnteprima()->geometry()).pixel(126, 95), etichetta.pixel(126, 95));
        const QString cartella = qEnvironmentVariable("PANDIX_SHOTS");
        if (!cartella.isEmpty() && QDir(cartella).exists()) QVERIFY(immagine.save(cartella + "/daily.png"));
    }
};

PANDIX_TEST_MAIN(TstElencoGiorno)
#include "tst_elencogiorno.moc"
