#include "controls/ListBox.h"
#include "core/GestioneDB.h"
#include "core/GestioneStampa.h"
#include "customers/ContainerScadenziario.h"
#include "printing/RecordingGraphics.h"

#include "AltraConnessione.h"
#include "RecordingSeams.h"
#include "StrumentiPdf.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace
{

qint64 acquisto(TestDb& db, qint64 cliente, const QVariant& data, const QVariant& descrizione, double prezzo,
                double quantita, const QVariant& totale, const QVariant& consegnato, const QVariant& pagato)
{
    db.exec("insert into acquisti (idcli, data, descrizione, prezzo, quantita, totale, consegnato, pagato) "
            "values (?,?,?,?,?,?,?,?)",
            {cliente, data, descrizione, prezzo, quantita, totale, consegnato, pagato});
    return db.value("select max(id) from acquisti").toLongLong();
}

qint64 cliente(TestDb& db, const QString& nome)
{
    db.exec("insert into clienti (nome, zona) values (?, 'NORD')", {nome});
    return db.value("select max(id) from clienti").toLongLong();
}

// What happens between two shows of the schedule.
enum Cambio {
    Nessuno,
    ScritturaDelProgramma,
    ScritturaDiUnAltro,
    SpuntaSuRigaVuota,
    ListaSvuotata,
    Riapertura
};

// Each row as "kind|col0|col1|col2|col3|col4|ok|paid|id", kind being n(ame), p(urchase), b(lank) or
// c(losing); ok and paid are "x"/"o" for a box ticked or not, "-" for a plain cell.
QStringList righe(const ListBox* l)
{
    QStringList out;
    for (int r = 0; r < l->ListCount(); ++r) {
        const auto casella = [&](int c) {
            if (l->EffectiveCellType(r, c) != ListBox::TypeCheckbox) return QString("-");
            return QString(l->CellCheck(r, c) ? "x" : "o");
        };
        QString tipo = "b";
        if (!l->Cell(r, 7).isEmpty())
            tipo = "p";
        else if (l->CellBold(r, 1) && casella(5) == "-" && l->Cell(r, 4).isEmpty() &&
                 l->Cell(r, 1) != "Total doesn't include montly service cost")
            tipo = "n";
        else if (casella(5) == "-")
            tipo = "c";
        QStringList celle{tipo};
        for (int c = 0; c < 5; ++c)
            celle << l->Cell(r, c);
        celle << casella(5) << casella(6) << (l->Cell(r, 7).isEmpty() ? "" : "id");
        out << celle.join('|');
    }
    return out;
}

} // namespace

class TstContainerScadenziario : public QObject
{
    Q_OBJECT

private slots:
    void init() { GestioneStampa::FormatoDiStampa.clear(); }

    void theListWaitsForThePageToBeShown()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerScadenziario p;
        QCOMPARE(p.ListaMese()->ListCount(), 0);
        QCOMPARE(p.ListaMese()->ColumnCount(), 12);
        QCOMPARE(p.ListaMese()->Heading(0), QString("Code"));
        QCOMPARE(p.ListaMese()->ColumnType(5), int(ListBox::TypeCheckbox));
        QCOMPARE(p.ListaMese()->ColumnType(6), int(ListBox::TypeCheckbox));
        QCOMPARE(p.BevelButton3()->text(), QString("Print"));
        p.RecuperadatidadbElencoMese();
        QVERIFY(p.ListaMese()->ListCount() > 0);
    }

    void everyCustomersUnpaidPurchasesUnderTheName()
    {
        TestDb db(TestDb::NoSample);
        RecordingSeams seams;
        const qint64 bianchi = cliente(db, "Bianchi");
        const qint64 neri = cliente(db, "Neri");
        const qint64 rossi = cliente(db, "Rossi");
        const qint64 senzaNome = cliente(db, "");
        acquisto(db, bianchi, "2024-01-05 00:00:00", "Pane", 1.5, 2, 3.0, 1, QVariant());
        acquisto(db, bianchi, "2024-01-03 00:00:00", "Latte", 2, 1, 2.0, 0, 0);
        acquisto(db, bianchi, "2024-01-04 00:00:00", "Pagato", 9, 1, 9.0, 1, 1);
        acquisto(db, neri, "2024-01-04 00:00:00", "Pagato", 9, 1, 9.0, 0, 1);
        // The stored total counts, also where it is not price times quantity.
        acquisto(db, rossi, "2024-02-01 00:00:00", QVariant(), 1, 1, 1.5, QVariant(), 0);
        acquisto(db, senzaNome, QVariant(), "Torta", 0.5, 1, QVariant(), 0, 0);
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();

        const QStringList attese{
            "n||||||-|-|",
            "p||Torta|0.50|1.00|0.00|o|o|id",
            "b||||||o|o|",
            "n||Bianchi||||-|-|",
            "p|1/3/24|Latte|2.00|1.00|2.00|o|o|id",
            "p|1/5/24|Pane|1.50|2.00|3.00|x|o|id",
            "b||||||o|o|",
            "b||||||o|o|", // Neri: nothing unpaid, still a blank row
            "n||Rossi||||-|-|",
            "p|2/1/24||1.00|1.00|1.50|o|o|id",
            "b||||||o|o|",
            "c|||||-------|-|-|",
            "c|||||6.50|-|-|",
            "c||Total doesn't include montly service cost||||-|-|",
        };
        QCOMPARE(righe(p.ListaMese()), attese);
        QVERIFY(p.ListaMese()->CellBold(3, 1));
        QVERIFY(p.ListaMese()->CellBold(12, 4));
        QVERIFY(p.ListaMese()->CellBold(13, 1));
        QVERIFY(!p.ListaMese()->CellBold(4, 1));
        // Each purchase row names its own purchase.
        QCOMPARE(
            db.value("select descrizione from acquisti where id=?", {p.ListaMese()->Cell(5, 7)}).toString(),
            QString("Pane"));

        // Built again, the same rows.
        p.RecuperadatidadbElencoMese();
        QCOMPARE(righe(p.ListaMese()), attese);
        QVERIFY(seams.messages.isEmpty());
    }

    void closingRowsOnlyForAPositiveTotal_data()
    {
        QTest::addColumn<QList<double>>("totali");
        QTest::addColumn<int>("righe");
        QTest::newRow("no customers") << QList<double>{} << 0;
        QTest::newRow("nothing unpaid") << QList<double>{} << 2;
        QTest::newRow("totals cancel out") << QList<double>{2, -2} << 2 + 1 + 2;
        QTest::newRow("negative") << QList<double>{-3} << 2 + 1 + 1;
        QTest::newRow("positive") << QList<double>{4, -1} << 2 + 1 + 2 + 3;
    }

    void closingRowsOnlyForAPositiveTotal()
    {
        QFETCH(QList<double>, totali);
        QFETCH(int, righe);
        TestDb db(TestDb::NoSample);
        RecordingSeams seams;
        if (QString(QTest::currentDataTag()) != "no customers") {
            const qint64 a = cliente(db, "A");
            cliente(db, "B");
            for (double t : totali)
                acquisto(db, a, "2024-01-01 00:00:00", "x", t, 1, t, 0, 0);
        }
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        QCOMPARE(p.ListaMese()->ListCount(), righe);
        if (righe > 5) QCOMPARE(p.ListaMese()->Cell(righe - 2, 4), QString("3.00"));
        QVERIFY(seams.messages.isEmpty());
    }

    void aFailedQueryShowsItsMessage()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        const int mostrate = p.ListaMese()->ListCount();
        QVERIFY(mostrate > 0);
        QVERIFY(db.exec("drop table acquisti"));
        // Nothing of the file is held while the message waits: another program writes meanwhile.
        AltraConnessione other(db.path());
        bool written = false;
        seams.whileMessage = [&](const QString&) {
            written = other.exec("update clienti set tel='1' where id=1");
        };
        p.RecuperadatidadbElencoMese();
        seams.whileMessage = nullptr;
        QCOMPARE(seams.messages, QStringList{"no such table: acquisti"});
        QVERIFY(written);
        // The list keeps what it showed: no customer looks as if it owed nothing.
        QCOMPARE(p.ListaMese()->ListCount(), mostrate);
        QVERIFY(db.exec("drop table clienti"));
        p.RecuperadatidadbElencoMese();
        QCOMPARE(seams.messages.size(), 2);
        QCOMPARE(p.ListaMese()->ListCount(), mostrate);
        // A list that never showed anything stays empty.
        ContainerScadenziario nuova;
        nuova.RecuperadatidadbElencoMese();
        QCOMPARE(seams.messages.size(), 3);
        QCOMPARE(nuova.ListaMese()->ListCount(), 0);
    }

    // Shown again with nothing written since it was built, the list is not rebuilt; any change since
    // then is shown: the page's list equals the one a page built afresh lists.

    void shownAgainOnlyRebuiltAfterAChange_data()
    {
        QTest::addColumn<int>("cambio");
        QTest::addColumn<int>("ricostruzioni");
        QTest::newRow("nothing changed") << int(Nessuno) << 1;
        QTest::newRow("a purchase added by this program") << int(ScritturaDelProgramma) << 2;
        QTest::newRow("a purchase paid by another program") << int(ScritturaDiUnAltro) << 2;
        QTest::newRow("a tick on a blank row, which stores nothing") << int(SpuntaSuRigaVuota) << 2;
        QTest::newRow("the rows deleted") << int(ListaSvuotata) << 2;
        QTest::newRow("the file opened again") << int(Riapertura) << 2;
    }

    void shownAgainOnlyRebuiltAfterAChange()
    {
        QFETCH(int, cambio);
        QFETCH(int, ricostruzioni);
        TestDb db(TestDb::NoSample);
        RecordingSeams seams;
        const qint64 bianchi = cliente(db, "Bianchi");
        const qint64 rossi = cliente(db, "Rossi");
        acquisto(db, bianchi, "2024-01-05 00:00:00", "Pane", 1.5, 2, 3.0, 1, QVariant());
        const qint64 latte = acquisto(db, rossi, "2024-01-03 00:00:00", "Latte", 2, 1, 2.0, 0, 0);
        const auto scriviDaUnAltro = [&](const QString& sql, const QVariantList& valori) {
            SQLiteDatabase altro;
            altro.SetDatabaseFile(db.path());
            return altro.Connect() && altro.SQLExecute(sql, valori);
        };
        // A fresh connection, so that one opened again starts from the same counters.
        if (cambio == Riapertura) {
            ConnessioneDB.Close();
            QVERIFY(ConnessioneDB.Connect());
        }
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        ListBox* l = p.ListaMese();
        const QStringList costruita = righe(l);

        switch (cambio) {
        case ScritturaDelProgramma:
            acquisto(db, rossi, "2024-01-04 00:00:00", "Torta", 4, 1, 4.0, 0, 0);
            break;
        case ScritturaDiUnAltro:
            QVERIFY(scriviDaUnAltro("update acquisti set pagato=1 where id=?", {latte}));
            break;
        case SpuntaSuRigaVuota:
            l->SetCellCheck(2, 5, true);
            p.ListaMese_CellAction(2, 5);
            QVERIFY(seams.messages.isEmpty());
            break;
        case ListaSvuotata:
            l->DeleteAllRows();
            break;
        case Riapertura:
            // Written while the program's connection was closed.
            ConnessioneDB.Close();
            QVERIFY(scriviDaUnAltro("update acquisti set descrizione='Pane nero' where id=?", {latte - 1}));
            QVERIFY(ConnessioneDB.Connect());
            break;
        }

        const QStringList mostrata = righe(l);
        // A mark that no change of the file explains: only a rebuild takes it away.
        const bool marcata = l->ListCount() > 0;
        const QString primaCella = l->Cell(0, 0);
        if (marcata) l->SetCell(0, 0, "segno");
        p.RecuperadatidadbElencoMese();
        if (marcata) {
            QCOMPARE(l->Cell(0, 0) == "segno", ricostruzioni == 1);
            if (ricostruzioni == 1) l->SetCell(0, 0, primaCella);
        } else {
            QCOMPARE(ricostruzioni, 2);
            QVERIFY(l->ListCount() > 0);
        }
        ContainerScadenziario nuova;
        nuova.RecuperadatidadbElencoMese();
        QCOMPARE(righe(l), righe(nuova.ListaMese()));
        // Each change shows: what the page showed before the second show is not what it lists now.
        QCOMPARE(righe(l) != mostrata, cambio != Nessuno);
        QCOMPARE(mostrata == costruita, cambio != SpuntaSuRigaVuota && cambio != ListaSvuotata);
    }

    void ticksAreStoredAtOnce_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("campo");
        QTest::newRow("delivered") << 5 << "consegnato";
        QTest::newRow("paid") << 6 << "pagato";
    }

    void ticksAreStoredAtOnce()
    {
        QFETCH(int, col);
        QFETCH(QString, campo);
        TestDb db(TestDb::NoSample);
        RecordingSeams seams;
        // The customer's id is not the purchase's.
        QVERIFY(db.exec("insert into clienti (id, nome, zona) values (7, 'Bianchi', 'NORD')"));
        const qint64 c = 7;
        const qint64 a = acquisto(db, c, "2024-01-05 00:00:00", "Pane", 1.5, 2, 3.0, QVariant(), QVariant());
        QVERIFY(a != c);
        ContainerScadenziario p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.RecuperadatidadbElencoMese();
        ListBox* l = p.ListaMese();
        l->FlushRows();
        const auto clic = [&](int r, int colonna) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(r, colonna).center());
        };
        const auto valore = [&] { return db.value("select " + campo + " from acquisti where id=?", {a}); };
        QCOMPARE(l->Cell(1, 7), QString::number(a));

        clic(1, col);
        QVERIFY(l->CellCheck(1, col));
        QCOMPARE(valore().toInt(), 1);
        QCOMPARE(db.value("select typeof(" + campo + ") from acquisti where id=?", {a}).toString(),
                 QString("integer"));
        clic(1, col);
        QCOMPARE(valore().toInt(), 0);
        QVERIFY(!valore().isNull());
        clic(1, col);
        // Ticked rows stay, the total as it was, until the page is shown again.
        const QStringList prima{l->Cell(1, 1), l->Cell(4, 4)};
        QCOMPARE(prima, QStringList({"Pane", "3.00"}));
        p.RecuperadatidadbElencoMese();
        QCOMPARE(l->ListCount(), col == 6 ? 1 : 6);

        // The blank row's box belongs to no purchase.
        const int prima2 = db.value("select total_changes()").toInt();
        l->FlushRows();
        clic(col == 6 ? 0 : 2, col);
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(db.value("select total_changes()").toInt(), prima2);

        // Clicking another column writes nothing.
        if (col == 5) {
            clic(1, 3);
            QCOMPARE(valore().toInt(), 1);
            // A file that takes no writes: the message, and the box back as stored.
            QVERIFY(db.exec("pragma query_only = 1"));
            clic(1, col);
            QVERIFY(db.exec("pragma query_only = 0"));
            QCOMPARE(seams.messages, QStringList{"attempt to write a readonly database"});
            QVERIFY(l->CellCheck(1, col));
            QCOMPARE(valore().toInt(), 1);
        }
    }

    // The list reports a cell action for any cell whose box the user toggles; only the two box
    // columns are written. An action reported for another column of a purchase row, even with
    // both its boxes ticked on the screen, stores nothing.
    void onlyTheBoxColumnsAreWritten_data()
    {
        QTest::addColumn<int>("col");
        for (int c : {0, 1, 2, 3, 4, 7, 8, 11})
            QTest::newRow(qPrintable(QString("column %1").arg(c))) << c;
    }
    void onlyTheBoxColumnsAreWritten()
    {
        QFETCH(int, col);
        TestDb db(TestDb::NoSample);
        RecordingSeams seams;
        const qint64 c = cliente(db, "Bianchi");
        const qint64 a = acquisto(db, c, "2024-01-05 00:00:00", "Pane", 1.5, 2, 3.0, QVariant(), QVariant());
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        ListBox* l = p.ListaMese();
        QCOMPARE(l->Cell(1, 7), QString::number(a));
        l->SetCellCheck(1, 5, true);
        l->SetCellCheck(1, 6, true);
        const int prima = db.value("select total_changes()").toInt();
        QVERIFY(l->CellAction);
        l->CellAction(1, col);
        QCOMPARE(db.value("select total_changes()").toInt(), prima);
        QVERIFY(db.value("select consegnato from acquisti where id=?", {a}).isNull());
        QVERIFY(db.value("select pagato from acquisti where id=?", {a}).isNull());
        QVERIFY(seams.messages.isEmpty());
        // The same row's box columns do write, each its own flag.
        l->CellAction(1, 6);
        QCOMPARE(
            db.value("select ifnull(consegnato, '-') || pagato from acquisti where id=?", {a}).toString(),
            QString("-1"));
        l->CellAction(1, 5);
        QCOMPARE(db.value("select consegnato || pagato from acquisti where id=?", {a}).toString(),
                 QString("11"));
    }

    // The list fills the page but for a margin, with the print button below its bottom right
    // corner; both keep their distances to the page's edges when the page grows.
    // Names, descriptions and the closing note show whole (the note runs on over the empty
    // cells); a date shows whole in its narrow column, in the locale's short form, and in full
    // as its tooltip. The C locale's short form names the month.
    void textsShowWholeOrInATooltip_data()
    {
        QTest::addColumn<QSize>("pagina");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("primaData");
        QTest::addColumn<QString>("perIntero");
        // A further unpaid purchase on that day, when valid: a two-digit day, the widest dates.
        QTest::addColumn<QDate>("giornoLungo");
        for (const QSize& pagina : {QSize(618, 600), QSize(1018, 900)}) {
            for (const QDate& lungo : {QDate(), QDate(2022, 12, 28)}) {
                const char* quale = lungo.isValid() ? ", two-digit day" : "";
                QTest::addRow("%dx%d en_US%s", pagina.width(), pagina.height(), quale)
                    << pagina << "en_US"
                    << "12/5/22"
                    << "Monday, December 5, 2022" << lungo;
                QTest::addRow("%dx%d C%s", pagina.width(), pagina.height(), quale)
                    << pagina << "C"
                    << "5 Dec 2022"
                    << "Monday, 5 December 2022" << lungo;
            }
        }
    }
    void textsShowWholeOrInATooltip()
    {
        QFETCH(QSize, pagina);
        QFETCH(QString, locale);
        QFETCH(QString, primaData);
        QFETCH(QString, perIntero);
        QFETCH(QDate, giornoLungo);
        const QLocale prima;
        QLocale::setDefault(QLocale(locale));
        const auto ripristina = qScopeGuard([&] { QLocale::setDefault(prima); });
        TestDb db;
        if (giornoLungo.isValid())
            QVERIFY(db.exec(
                "insert into acquisti (idcli,idprodotto,data,giorno,mese,anno,codice,descrizione,"
                "prezzo,quantita,totale) values (?,1,?,?,?,?,'PAN01','Pane comune',2.5,1,2.5)",
                {TestDb::Rossi, giornoLungo, giornoLungo.day(), giornoLungo.month(), giornoLungo.year()}));
        RecordingSeams seams;
        ContainerScadenziario p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.resize(pagina);
        p.RecuperadatidadbElencoMese();
        ListBox* l = p.ListaMese();
        l->FlushRows();
        QCoreApplication::processEvents();
        bool nota = false;
        QStringList date;
        for (int c = 0; c < 7; ++c)
            QVERIFY2(!l->HeadingCut(c), qPrintable(l->Heading(c)));
        for (int r = 0; r < l->ListCount(); ++r) {
            QVERIFY2(!l->CellTextCut(r, 1), qPrintable(l->Cell(r, 1)));
            nota |= l->Cell(r, 1) == "Total doesn't include montly service cost";
            if (l->Cell(r, 7).isEmpty()) continue;
            const QString data = l->Cell(r, 0);
            QVERIFY2(!l->CellTextCut(r, 0), qPrintable(data));
            const QPoint at = l->CellRect(r, 0).center();
            QToolTip::hideText();
            QHelpEvent help(QEvent::ToolTip, at, l->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(l->viewport(), &help);
            date << data + " | " + (QToolTip::isVisible() ? QToolTip::text() : QString());
        }
        QToolTip::hideText();
        QVERIFY(nota);
        // The first unpaid purchase listed, Città Bianca's of 5 December 2022.
        QVERIFY(!date.isEmpty());
        QCOMPARE(date.first(), primaData + " | " + perIntero);
        if (giornoLungo.isValid())
            QVERIFY2(date.filter(QLocale().toString(giornoLungo, QLocale::ShortFormat) + " | ").size() == 1,
                     qPrintable(date.join(", ")));
        for (const QString& d : date)
            QVERIFY2(!d.endsWith(" | "), qPrintable(d + "has no tooltip"));
    }

    void layoutFollowsThePage_data()
    {
        QTest::addColumn<QSize>("pagina");
        QTest::newRow("as designed") << QSize(618, 600);
        QTest::newRow("grown") << QSize(918, 760);
    }
    void layoutFollowsThePage()
    {
        QFETCH(QSize, pagina);
        TestDb db;
        RecordingSeams seams;
        ContainerScadenziario p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.resize(pagina);
        QCoreApplication::processEvents();
        const QSize di = pagina - QSize(618, 600);
        const QRect lista = p.ListaMese()->geometry();
        const QRect stampa = p.BevelButton3()->geometry();
        QCOMPARE(lista, QRect(28, 14, 562 + di.width(), 534 + di.height()));
        // The button's right edge lines up with the list's, 12 below it, 20 above the page's bottom.
        QCOMPARE(stampa.right(), lista.right());
        QCOMPARE(stampa.top(), lista.bottom() + 1 + 12);
        QCOMPARE(p.height() - stampa.bottom() - 1, 20);
        QVERIFY(stampa.width() >= 60);
        QVERIFY(p.BevelButton3()->isVisible());
        // Seven columns share the list's width; the hidden ones take none.
        int larghezza = 0;
        for (int c = 0; c < 12; ++c) {
            QCOMPARE(p.ListaMese()->ColumnWidthActual(c) > 0, c < 7);
            larghezza += p.ListaMese()->ColumnWidthActual(c);
        }
        QVERIFY(larghezza <= p.ListaMese()->viewport()->width());
        QVERIFY(larghezza >= p.ListaMese()->viewport()->width() - 7);
    }

    void printsTheListThroughTheListPrinter()
    {
        TestDb db;
        RecordingSeams seams;
        RecordPrinterPages pagine(500, 700);
        QTemporaryDir dir;
        seams.printToPdf(dir.filePath("unused.pdf"));
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        QCOMPARE(seams.pageSetups, 1);
        QCOMPARE(seams.printDialogs, 1);
        QVERIFY(GestioneStampa::FormatoDiStampa.isEmpty());
        QCOMPARE(int(pagine.jobs.size()), 1);
        QStringList testi;
        for (const GraphicsCall& c : pagine.jobs[0]->callsNamed("DrawString"))
            testi << c.text();
        // Names, purchases and the closing rows; sample unpaid: 5.00 + 3.20 + 2.50 + 6.40.
        QVERIFY(testi.contains("D'Amico & Figli 10%"));
        QVERIFY(testi.contains("Focaccia all'olio"));
        QVERIFY(testi.contains("17.10"));
        // The print keeps its dates with the whole year, while the list shows the short form.
        QStringList date;
        for (int r = 0; r < p.ListaMese()->ListCount(); ++r)
            if (!p.ListaMese()->Cell(r, 0).isEmpty()) date << p.ListaMese()->Cell(r, 0);
        QCOMPARE(date, QStringList({"12/5/22", "11/1/22", "11/2/22", "11/3/22"}));
        for (const char* d : {"12/5/2022", "11/1/2022", "11/2/2022", "11/3/2022"})
            QVERIFY2(testi.contains(d), d);
        for (const QString& d : date)
            QVERIFY2(!testi.contains(d), qPrintable(d));
        QVERIFY(testi.contains("Total doesn't include montly service cost"));
    }

    // On paper each day keeps its whole year, and stands whole in the first column, before the
    // description of its row.
    void printedDatesStandWholeBeforeTheirDescriptions()
    {
        RICHIEDI_STRUMENTI_PDF("PDFTOTEXT");
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("scadenziario.pdf");
        seams.printToPdf(file);
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        const QList<StrumentiPdf::Parola> parole = StrumentiPdf::Parole(file);
        QVERIFY(!parole.isEmpty());
        const auto trova = [&parole](const QString& testo) -> const StrumentiPdf::Parola* {
            for (const StrumentiPdf::Parola& w : parole)
                if (w.testo == testo) return &w;
            return nullptr;
        };
        const StrumentiPdf::Parola* intestazione = trova("Description");
        QVERIFY(intestazione);
        // The sample's unpaid purchases, in the list's order, with the first word of each one's
        // description.
        const QList<std::pair<QString, QString>> attese{{"12/5/2022", "Focaccia"},
                                                        {"11/1/2022", "Pane"},
                                                        {"11/2/2022", "Focaccia"},
                                                        {"11/3/2022", "Pane"}};
        double sopra = intestazione->box.bottom();
        for (const auto& [data, descrizione] : attese) {
            const StrumentiPdf::Parola* d = trova(data);
            QVERIFY2(d, qPrintable(data));
            QVERIFY2(d->box.top() > sopra, qPrintable(data + " is not below the row before it"));
            sopra = d->box.top();
            const StrumentiPdf::Parola* accanto = nullptr;
            for (const StrumentiPdf::Parola& w : parole)
                if (w.pagina == d->pagina && qAbs(w.box.top() - d->box.top()) < 1 &&
                    w.box.left() > d->box.left() && (!accanto || w.box.left() < accanto->box.left()))
                    accanto = &w;
            QVERIFY2(accanto && accanto->testo == descrizione, qPrintable(data));
            QVERIFY2(d->box.right() < accanto->box.left(), qPrintable(data + " runs into its description"));
        }
    }

    void screenshot()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerScadenziario p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.RecuperadatidadbElencoMese();
        p.ListaMese()->SetListIndex(2);
        QCoreApplication::processEvents();
        const QString cartella = qEnvironmentVariable("PANDIX_SHOTS");
        if (!cartella.isEmpty()) p.grab().save(cartella + "/schedule.png");
    }
};

PANDIX_TEST_MAIN(TstContainerScadenziario)
#include "tst_containerscadenziario.moc"
