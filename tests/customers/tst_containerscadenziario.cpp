#include "controls/ListBox.h"
#include "core/GestioneDB.h"
#include "core/GestioneStampa.h"
#include "customers/ContainerScadenziario.h"
#include "printing/RecordingGraphics.h"

#include "OtherConnection.h"
#include "PdfTools.h"
#include "RecordingSeams.h"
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

qint64 purchase(TestDb& db, qint64 customer, const QVariant& data, const QVariant& descrizione, double prezzo,
                double quantita, const QVariant& totale, const QVariant& consegnato, const QVariant& pagato)
{
    db.exec("insert into acquisti (idcli, data, descrizione, prezzo, quantita, totale, consegnato, pagato) "
            "values (?,?,?,?,?,?,?,?)",
            {customer, data, descrizione, prezzo, quantita, totale, consegnato, pagato});
    return db.value("select max(id) from acquisti").toLongLong();
}

qint64 customer(TestDb& db, const QString& nome)
{
    db.exec("insert into clienti (nome, zona) values (?, 'NORD')", {nome});
    return db.value("select max(id) from clienti").toLongLong();
}

// What happens between two shows of the schedule.
enum ChangeKind { NoChange, WriteByThisProgram, WriteByAnother, TickOnBlankRow, ListEmptied, Reopened };

// Each row as "kind|col0|col1|col2|col3|col4|ok|paid|id", kind being n(ame), p(urchase), b(lank) or
// c(losing); ok and paid are "x"/"o" for a box ticked or not, "-" for a plain cell.
QStringList rows(const ListBox* l)
{
    QStringList out;
    for (int r = 0; r < l->ListCount(); ++r) {
        const auto checkBox = [&](int c) {
            if (l->EffectiveCellType(r, c) != ListBox::TypeCheckbox) return QString("-");
            return QString(l->CellCheck(r, c) ? "x" : "o");
        };
        QString kind = "b";
        if (!l->Cell(r, 7).isEmpty())
            kind = "p";
        else if (l->CellBold(r, 1) && checkBox(5) == "-" && l->Cell(r, 4).isEmpty() &&
                 l->Cell(r, 1) != "Total doesn't include montly service cost")
            kind = "n";
        else if (checkBox(5) == "-")
            kind = "c";
        QStringList cells{kind};
        for (int c = 0; c < 5; ++c)
            cells << l->Cell(r, c);
        cells << checkBox(5) << checkBox(6) << (l->Cell(r, 7).isEmpty() ? "" : "id");
        out << cells.join('|');
    }
    return out;
}

} // namespace

class TstContainerScadenziario : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The print format is static and would otherwise
    // carry over from one test to the next.
    void init() { GestioneStampa::FormatoDiStampa.clear(); }

    // Constructing the page sets up columns, headings and the button but reads no rows; the first
    // call of RecuperadatidadbElencoMese does that.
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
        const qint64 whites = customer(db, "Bianchi");
        const qint64 blacks = customer(db, "Neri");
        const qint64 reds = customer(db, "Rossi");
        const qint64 noName = customer(db, "");
        purchase(db, whites, "2024-01-05 00:00:00", "Pane", 1.5, 2, 3.0, 1, QVariant());
        purchase(db, whites, "2024-01-03 00:00:00", "Latte", 2, 1, 2.0, 0, 0);
        purchase(db, whites, "2024-01-04 00:00:00", "Pagato", 9, 1, 9.0, 1, 1);
        purchase(db, blacks, "2024-01-04 00:00:00", "Pagato", 9, 1, 9.0, 0, 1);
        // The stored total counts, also where it is not price times quantity.
        purchase(db, reds, "2024-02-01 00:00:00", QVariant(), 1, 1, 1.5, QVariant(), 0);
        purchase(db, noName, QVariant(), "Torta", 0.5, 1, QVariant(), 0, 0);
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();

        const QStringList expectedTexts{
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
        QCOMPARE(rows(p.ListaMese()), expectedTexts);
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
        QCOMPARE(rows(p.ListaMese()), expectedTexts);
        QVERIFY(seams.messages.isEmpty());
    }

    void closingRowsOnlyForAPositiveTotal_data()
    {
        QTest::addColumn<QList<double>>("totals");
        QTest::addColumn<int>("rows");
        QTest::newRow("no customers") << QList<double>{} << 0;
        QTest::newRow("nothing unpaid") << QList<double>{} << 2;
        QTest::newRow("totals cancel out") << QList<double>{2, -2} << 2 + 1 + 2;
        QTest::newRow("negative") << QList<double>{-3} << 2 + 1 + 1;
        QTest::newRow("positive") << QList<double>{4, -1} << 2 + 1 + 2 + 3;
    }

    void closingRowsOnlyForAPositiveTotal()
    {
        QFETCH(QList<double>, totals);
        QFETCH(int, rows);
        TestDb db(TestDb::NoSample);
        RecordingSeams seams;
        if (QString(QTest::currentDataTag()) != "no customers") {
            const qint64 a = customer(db, "A");
            customer(db, "B");
            for (double t : totals)
                purchase(db, a, "2024-01-01 00:00:00", "x", t, 1, t, 0, 0);
        }
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        QCOMPARE(p.ListaMese()->ListCount(), rows);
        if (rows > 5) QCOMPARE(p.ListaMese()->Cell(rows - 2, 4), QString("3.00"));
        QVERIFY(seams.messages.isEmpty());
    }

    void aFailedQueryShowsItsMessage()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        const int shownRows = p.ListaMese()->ListCount();
        QVERIFY(shownRows > 0);
        QVERIFY(db.exec("drop table acquisti"));
        // Nothing of the file is held while the message waits: another program writes meanwhile.
        OtherConnection other(db.path());
        bool written = false;
        seams.whileMessage = [&](const QString&) {
            written = other.exec("update clienti set tel='1' where id=1");
        };
        p.RecuperadatidadbElencoMese();
        seams.whileMessage = nullptr;
        QCOMPARE(seams.messages, QStringList{"no such table: acquisti"});
        QVERIFY(written);
        // The list keeps what it showed: no customer looks as if it owed nothing.
        QCOMPARE(p.ListaMese()->ListCount(), shownRows);
        QVERIFY(db.exec("drop table clienti"));
        p.RecuperadatidadbElencoMese();
        QCOMPARE(seams.messages.size(), 2);
        QCOMPARE(p.ListaMese()->ListCount(), shownRows);
        // A list that never showed anything stays empty.
        ContainerScadenziario fresh;
        fresh.RecuperadatidadbElencoMese();
        QCOMPARE(seams.messages.size(), 3);
        QCOMPARE(fresh.ListaMese()->ListCount(), 0);
    }

    // Shown again with nothing written since it was built, the list is not rebuilt; any change since
    // then is shown: the page's list equals the one a page built afresh lists.

    void shownAgainOnlyRebuiltAfterAChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("nothing changed") << int(NoChange) << 1;
        QTest::newRow("a purchase added by this program") << int(WriteByThisProgram) << 2;
        QTest::newRow("a purchase paid by another program") << int(WriteByAnother) << 2;
        QTest::newRow("a tick on a blank row, which stores nothing") << int(TickOnBlankRow) << 2;
        QTest::newRow("the rows deleted") << int(ListEmptied) << 2;
        QTest::newRow("the file opened again") << int(Reopened) << 2;
    }

    void shownAgainOnlyRebuiltAfterAChange()
    {
        QFETCH(int, change);
        QFETCH(int, rebuilds);
        TestDb db(TestDb::NoSample);
        RecordingSeams seams;
        const qint64 whites = customer(db, "Bianchi");
        const qint64 reds = customer(db, "Rossi");
        purchase(db, whites, "2024-01-05 00:00:00", "Pane", 1.5, 2, 3.0, 1, QVariant());
        const qint64 milk = purchase(db, reds, "2024-01-03 00:00:00", "Latte", 2, 1, 2.0, 0, 0);
        const auto writeFromAnother = [&](const QString& sql, const QVariantList& values) {
            SQLiteDatabase another;
            another.SetDatabaseFile(db.path());
            return another.Connect() && another.SQLExecute(sql, values);
        };
        // A fresh connection, so that one opened again starts from the same counters.
        if (change == Reopened) {
            ConnessioneDB.Close();
            QVERIFY(ConnessioneDB.Connect());
        }
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        ListBox* l = p.ListaMese();
        const QStringList built = rows(l);

        switch (change) {
        case WriteByThisProgram:
            purchase(db, reds, "2024-01-04 00:00:00", "Torta", 4, 1, 4.0, 0, 0);
            break;
        case WriteByAnother:
            QVERIFY(writeFromAnother("update acquisti set pagato=1 where id=?", {milk}));
            break;
        case TickOnBlankRow:
            l->SetCellCheck(2, 5, true);
            p.ListaMese_CellAction(2, 5);
            QVERIFY(seams.messages.isEmpty());
            break;
        case ListEmptied:
            l->DeleteAllRows();
            break;
        case Reopened:
            // Written while the program's connection was closed.
            ConnessioneDB.Close();
            QVERIFY(writeFromAnother("update acquisti set descrizione='Pane nero' where id=?", {milk - 1}));
            QVERIFY(ConnessioneDB.Connect());
            break;
        }

        const QStringList shown = rows(l);
        // A mark that no change of the file explains: only a rebuild takes it away.
        const bool marked = l->ListCount() > 0;
        const QString firstCell = l->Cell(0, 0);
        if (marked) l->SetCell(0, 0, "segno");
        p.RecuperadatidadbElencoMese();
        if (marked) {
            QCOMPARE(l->Cell(0, 0) == "segno", rebuilds == 1);
            if (rebuilds == 1) l->SetCell(0, 0, firstCell);
        } else {
            QCOMPARE(rebuilds, 2);
            QVERIFY(l->ListCount() > 0);
        }
        ContainerScadenziario fresh;
        fresh.RecuperadatidadbElencoMese();
        QCOMPARE(rows(l), rows(fresh.ListaMese()));
        // Each change shows: what the page showed before the second show is not what it lists now.
        QCOMPARE(rows(l) != shown, change != NoChange);
        QCOMPARE(shown == built, change != TickOnBlankRow && change != ListEmptied);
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
        const qint64 a = purchase(db, c, "2024-01-05 00:00:00", "Pane", 1.5, 2, 3.0, QVariant(), QVariant());
        QVERIFY(a != c);
        ContainerScadenziario p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.RecuperadatidadbElencoMese();
        ListBox* l = p.ListaMese();
        l->FlushRows();
        const auto click = [&](int r, int column) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(r, column).center());
        };
        const auto value = [&] { return db.value("select " + campo + " from acquisti where id=?", {a}); };
        QCOMPARE(l->Cell(1, 7), QString::number(a));

        click(1, col);
        QVERIFY(l->CellCheck(1, col));
        QCOMPARE(value().toInt(), 1);
        QCOMPARE(db.value("select typeof(" + campo + ") from acquisti where id=?", {a}).toString(),
                 QString("integer"));
        click(1, col);
        QCOMPARE(value().toInt(), 0);
        QVERIFY(!value().isNull());
        click(1, col);
        // Ticked rows stay, the total as it was, until the page is shown again.
        const QStringList first{l->Cell(1, 1), l->Cell(4, 4)};
        QCOMPARE(first, QStringList({"Pane", "3.00"}));
        p.RecuperadatidadbElencoMese();
        QCOMPARE(l->ListCount(), col == 6 ? 1 : 6);

        // The blank row's box belongs to no purchase.
        const int first2 = db.value("select total_changes()").toInt();
        l->FlushRows();
        click(col == 6 ? 0 : 2, col);
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(db.value("select total_changes()").toInt(), first2);

        // Clicking another column writes nothing.
        if (col == 5) {
            click(1, 3);
            QCOMPARE(value().toInt(), 1);
            // A file that takes no writes: the message, and the box back as stored.
            QVERIFY(db.exec("pragma query_only = 1"));
            click(1, col);
            QVERIFY(db.exec("pragma query_only = 0"));
            QCOMPARE(seams.messages, QStringList{"attempt to write a readonly database"});
            QVERIFY(l->CellCheck(1, col));
            QCOMPARE(value().toInt(), 1);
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
        const qint64 c = customer(db, "Bianchi");
        const qint64 a = purchase(db, c, "2024-01-05 00:00:00", "Pane", 1.5, 2, 3.0, QVariant(), QVariant());
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        ListBox* l = p.ListaMese();
        QCOMPARE(l->Cell(1, 7), QString::number(a));
        l->SetCellCheck(1, 5, true);
        l->SetCellCheck(1, 6, true);
        const int first = db.value("select total_changes()").toInt();
        QVERIFY(l->CellAction);
        l->CellAction(1, col);
        QCOMPARE(db.value("select total_changes()").toInt(), first);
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
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("firstDate");
        QTest::addColumn<QString>("whole");
        // A further unpaid purchase on that day, when valid: a two-digit day, the widest dates.
        QTest::addColumn<QDate>("longDay");
        for (const QSize& page : {QSize(618, 600), QSize(1018, 900)}) {
            for (const QDate& longText : {QDate(), QDate(2022, 12, 28)}) {
                const char* which = longText.isValid() ? ", two-digit day" : "";
                QTest::addRow("%dx%d en_US%s", page.width(), page.height(), which)
                    << page << "en_US"
                    << "12/5/22"
                    << "Monday, December 5, 2022" << longText;
                QTest::addRow("%dx%d C%s", page.width(), page.height(), which)
                    << page << "C"
                    << "5 Dec 2022"
                    << "Monday, 5 December 2022" << longText;
            }
        }
    }
    void textsShowWholeOrInATooltip()
    {
        QFETCH(QSize, page);
        QFETCH(QString, locale);
        QFETCH(QString, firstDate);
        QFETCH(QString, whole);
        QFETCH(QDate, longDay);
        const QLocale first;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(first); });
        TestDb db;
        if (longDay.isValid())
            QVERIFY(db.exec("insert into acquisti (idcli,idprodotto,data,giorno,mese,anno,codice,descrizione,"
                            "prezzo,quantita,totale) values (?,1,?,?,?,?,'PAN01','Pane comune',2.5,1,2.5)",
                            {TestDb::Rossi, longDay, longDay.day(), longDay.month(), longDay.year()}));
        RecordingSeams seams;
        ContainerScadenziario p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.resize(page);
        p.RecuperadatidadbElencoMese();
        ListBox* l = p.ListaMese();
        l->FlushRows();
        QCoreApplication::processEvents();
        bool noteText = false;
        QStringList date;
        for (int c = 0; c < 7; ++c)
            QVERIFY2(!l->HeadingCut(c), qPrintable(l->Heading(c)));
        for (int r = 0; r < l->ListCount(); ++r) {
            QVERIFY2(!l->CellTextCut(r, 1), qPrintable(l->Cell(r, 1)));
            noteText |= l->Cell(r, 1) == "Total doesn't include montly service cost";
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
        QVERIFY(noteText);
        // The first unpaid purchase listed, Città Bianca's of 5 December 2022.
        QVERIFY(!date.isEmpty());
        QCOMPARE(date.first(), firstDate + " | " + whole);
        if (longDay.isValid())
            QVERIFY2(date.filter(QLocale().toString(longDay, QLocale::ShortFormat) + " | ").size() == 1,
                     qPrintable(date.join(", ")));
        for (const QString& d : date)
            QVERIFY2(!d.endsWith(" | "), qPrintable(d + "has no tooltip"));
    }

    void layoutFollowsThePage_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::newRow("as designed") << QSize(618, 600);
        QTest::newRow("grown") << QSize(918, 760);
    }
    void layoutFollowsThePage()
    {
        QFETCH(QSize, page);
        TestDb db;
        RecordingSeams seams;
        ContainerScadenziario p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.resize(page);
        QCoreApplication::processEvents();
        const QSize delta = page - QSize(618, 600);
        const QRect lista = p.ListaMese()->geometry();
        const QRect listPrinter = p.BevelButton3()->geometry();
        QCOMPARE(lista, QRect(28, 14, 562 + delta.width(), 534 + delta.height()));
        // The button's right edge lines up with the list's, 12 below it, 20 above the page's bottom.
        QCOMPARE(listPrinter.right(), lista.right());
        QCOMPARE(listPrinter.top(), lista.bottom() + 1 + 12);
        QCOMPARE(p.height() - listPrinter.bottom() - 1, 20);
        QVERIFY(listPrinter.width() >= 60);
        QVERIFY(p.BevelButton3()->isVisible());
        // Seven columns share the list's width; the hidden ones take none.
        int width = 0;
        for (int c = 0; c < 12; ++c) {
            QCOMPARE(p.ListaMese()->ColumnWidthActual(c) > 0, c < 7);
            width += p.ListaMese()->ColumnWidthActual(c);
        }
        QVERIFY(width <= p.ListaMese()->viewport()->width());
        QVERIFY(width >= p.ListaMese()->viewport()->width() - 7);
    }

    void printsTheListThroughTheListPrinter()
    {
        TestDb db;
        RecordingSeams seams;
        RecordPrinterPages pages(500, 700);
        QTemporaryDir dir;
        seams.printToPdf(dir.filePath("unused.pdf"));
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        QCOMPARE(seams.pageSetups, 1);
        QCOMPARE(seams.printDialogs, 1);
        QVERIFY(GestioneStampa::FormatoDiStampa.isEmpty());
        QCOMPARE(int(pages.jobs.size()), 1);
        QStringList texts;
        for (const GraphicsCall& c : pages.jobs[0]->callsNamed("DrawString"))
            texts << c.text();
        // Names, purchases and the closing rows; sample unpaid: 5.00 + 3.20 + 2.50 + 6.40.
        QVERIFY(texts.contains("D'Amico & Figli 10%"));
        QVERIFY(texts.contains("Focaccia all'olio"));
        QVERIFY(texts.contains("17.10"));
        // The print keeps its dates with the whole year, while the list shows the short form.
        QStringList date;
        for (int r = 0; r < p.ListaMese()->ListCount(); ++r)
            if (!p.ListaMese()->Cell(r, 0).isEmpty()) date << p.ListaMese()->Cell(r, 0);
        QCOMPARE(date, QStringList({"12/5/22", "11/1/22", "11/2/22", "11/3/22"}));
        for (const char* d : {"12/5/2022", "11/1/2022", "11/2/2022", "11/3/2022"})
            QVERIFY2(texts.contains(d), d);
        for (const QString& d : date)
            QVERIFY2(!texts.contains(d), qPrintable(d));
        QVERIFY(texts.contains("Total doesn't include montly service cost"));
    }

    // On paper each day keeps its whole year, and stands whole in the first column, before the
    // description of its row.
    void printedDatesStandWholeBeforeTheirDescriptions()
    {
        REQUIRE_PDF_TOOLS("PDFTOTEXT");
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("scadenziario.pdf");
        seams.printToPdf(file);
        ContainerScadenziario p;
        p.RecuperadatidadbElencoMese();
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        const QList<PdfTools::Word> words = PdfTools::words(file);
        QVERIFY(!words.isEmpty());
        const auto find = [&words](const QString& testo) -> const PdfTools::Word* {
            for (const PdfTools::Word& w : words)
                if (w.testo == testo) return &w;
            return nullptr;
        };
        const PdfTools::Word* heading = find("Description");
        QVERIFY(heading);
        // The sample's unpaid purchases, in the list's order, with the first word of each one's
        // description.
        const QList<std::pair<QString, QString>> expectedTexts{{"12/5/2022", "Focaccia"},
                                                               {"11/1/2022", "Pane"},
                                                               {"11/2/2022", "Focaccia"},
                                                               {"11/3/2022", "Pane"}};
        double above = heading->box.bottom();
        for (const auto& [data, descrizione] : expectedTexts) {
            const PdfTools::Word* d = find(data);
            QVERIFY2(d, qPrintable(data));
            QVERIFY2(d->box.top() > above, qPrintable(data + " is not below the row before it"));
            above = d->box.top();
            const PdfTools::Word* beside = nullptr;
            for (const PdfTools::Word& w : words)
                if (w.page == d->page && qAbs(w.box.top() - d->box.top()) < 1 &&
                    w.box.left() > d->box.left() && (!beside || w.box.left() < beside->box.left()))
                    beside = &w;
            QVERIFY2(beside && beside->testo == descrizione, qPrintable(data));
            QVERIFY2(d->box.right() < beside->box.left(), qPrintable(data + " runs into its description"));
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
        const QString folder = qEnvironmentVariable("PANDIX_SHOTS");
        if (!folder.isEmpty()) p.grab().save(folder + "/schedule.png");
    }
};

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included after it, as the next line does.
PANDIX_TEST_MAIN(TstContainerScadenziario)
#include "tst_containerscadenziario.moc"
