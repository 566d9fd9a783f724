#include "GridsFixture.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"
#include "Typing.h"

#include "calendar/ContainerCalendario.h"
#include "controls/ListBoxModificabili.h"
#include "customers/ContainerClienti.h"
#include "customers/ContainerScadenziario.h"
#include "daily/ContainerCalendarioGiorno.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <cmath>

class TstGrids : public QObject
{
    Q_OBJECT
private slots:

    void tabNeverLandsInAnUnseenColumn_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::newRow("customers: billing month") << "billing";
        QTest::newRow("calendar: month") << "month";
        QTest::newRow("calendar: Monday of the week") << "week";
        QTest::newRow("daily list") << "daily";
    }
    void tabNeverLandsInAnUnseenColumn()
    {
        QFETCH(QString, grid);
        GridsFixture f;
        ListBoxModificabili* list = f.grid(grid);
        QVERIFY(list);
        QVERIFY(list->ListCount() > 0);

        // Through several rows forwards from the first cell, then backwards from the last row.
        for (const bool back : {false, true}) {
            list->SelezionaUltimaRIgaInserita(back ? list->ListCount() - 1 : 0, 0);
            for (int i = 0; i < 3 * list->ColumnCount(); ++i) {
                QLineEdit* editor = list->ActiveCell();
                QVERIFY(editor);
                if (back)
                    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
                else
                    QTest::keyClick(editor, Qt::Key_Tab);
                QVERIFY(list->ActiveCell());
                QVERIFY2(
                    list->ColumnWidthActual(list->EditColumn()) > 0,
                    qPrintable(QString("row %1, column %2").arg(list->EditRow()).arg(list->EditColumn())));
            }
            list->CommitEdit();
        }
        QVERIFY(f.seams.messages.isEmpty());
    }

    // The total rows agree with the rows above them as they are edited: a quantity typed, a
    // price refused, a row brought to zero.
    void theTotalRowFollowsAnEdit_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<int>("idColumn");
        QTest::addColumn<qint64>("purchase");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("after"); // quantity 3 of a price of 2.50
        QTest::addColumn<QString>("reset"); // quantity 0; "": no closing rows any more
        QTest::addColumn<QString>("due");   // quantity 2
        // Rossi's one unpaid purchase of November, 2.50, and no service cost.
        QTest::newRow("customers: billing month")
            << "billing" << qint64(TestDb::Rossi) << 7 << qint64(4) << "2.50"
            << "7.50"
            << ""
            << "5.00";
        // D'Amico's 2.50 and 3.20, and a service cost of 5.00.
        QTest::newRow("calendar: month") << "month" << qint64(TestDb::DAmico) << 7 << qint64(1) << "10.70"
                                         << "15.70"
                                         << "8.20"
                                         << "13.20";
        // The 1st of November: D'Amico's 2.50 and Rossi's 6.60.
        QTest::newRow("daily list") << "daily" << qint64(0) << 6 << qint64(1) << "9.10"
                                    << "14.10"
                                    << "6.60"
                                    << "11.60";
    }
    void theTotalRowFollowsAnEdit()
    {
        QFETCH(QString, grid);
        QFETCH(qint64, customer);
        QFETCH(int, idColumn);
        QFETCH(qint64, purchase);
        QFETCH(QString, first);
        QFETCH(QString, after);
        QFETCH(QString, reset);
        QFETCH(QString, due);
        GridsFixture f;
        QVERIFY(f.db.exec("update acquisti set prezzo=2.5, quantita=1, totale=2.5 where id=?", {purchase}));
        ListBoxModificabili* list = f.grid(grid, customer);
        QVERIFY(list);
        int r = -1;
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->Cell(i, idColumn) == QString::number(purchase)) r = i;
        QVERIFY(r >= 0);
        QCOMPARE(totale(list), first);

        // While typing, and once stored.
        list->EditCell(r, 3);
        list->ActiveCell()->selectAll();
        QTest::keyClicks(list->ActiveCell(), "3");
        QCOMPARE(totale(list), after);
        list->CommitEdit();
        QCOMPARE(f.db.value("select quantita from acquisti where id=?", {purchase}).toDouble(), 3.0);
        QCOMPARE(totale(list), after);

        // A price that is no number puts the row back, and the total with it.
        editCell(list, r, 2, "abc");
        QCOMPARE(f.seams.beeps, 1);
        QCOMPARE(list->Cell(r, 4), QString("7.50"));
        QCOMPARE(totale(list), after);

        editCell(list, r, 3, "0");
        QCOMPARE(f.db.value("select totale from acquisti where id=?", {purchase}).toDouble(), 0.0);
        QCOMPARE(totale(list), reset);
        // Back above zero: the closing rows are there again, in bold, after every other row.
        editCell(list, r, 3, "2");
        QCOMPARE(totale(list), due);
        QVERIFY(list->CellBold(list->ListCount() - 1, 4));
        QVERIFY(list->CellBold(list->ListCount() - 2, 4));
        QVERIFY(f.seams.messages.isEmpty());
    }

    // A row is stored whole or not at all: a total too large to keep (999,999,999,999 times 100),
    // or a product picked whose price is too large, writes none of the row's changes, and the
    // whole row shows what is stored again.
    void aRefusedRowWritesNothing_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<QString>("tabella");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("idColumn");
        QTest::addColumn<bool>("product"); // false: quantity 100
        const struct {
            const char *nome, *grid;
            qint64 customer;
            const char* tabella;
            qint64 id;
            int idColumn;
        } grids[] = {{"customers: billing month", "billing", TestDb::Rossi, "acquisti", 4, 7},
                     {"calendar: month", "month", TestDb::DAmico, "acquisti", 1, 7},
                     {"calendar: Monday of the week", "week", TestDb::DAmico, "giornisettimana", 1, 5},
                     {"daily list", "daily", 0, "acquisti", 1, 6}};
        for (const auto& g : grids)
            for (const bool product : {false, true}) {
                // The daily list picks no products.
                if (product && QString(g.grid) == "daily") continue;
                QTest::addRow("%s, %s", g.nome, product ? "product too dear" : "total too large")
                    << QString(g.grid) << g.customer << QString(g.tabella) << g.id << g.idColumn << product;
            }
    }
    void aRefusedRowWritesNothing()
    {
        QFETCH(QString, grid);
        QFETCH(qint64, customer);
        QFETCH(QString, tabella);
        QFETCH(qint64, id);
        QFETCH(int, idColumn);
        QFETCH(bool, product);
        GridsFixture f;
        QVERIFY(f.db.exec("update " + tabella +
                              " set prezzo=999999999999, quantita=1, totale=999999999999 where id=?",
                          {id}));
        QVERIFY(f.db.exec("update prodotti set prezzo=10000000000000 where id=?", {TestDb::Croissant}));
        const QString stored = rowInFile(f.db, tabella, id);
        QVERIFY(!stored.isEmpty());
        ListBoxModificabili* list = f.grid(grid, customer);
        QVERIFY(list);
        const int r = rowWith(list, idColumn, QString::number(id));
        QVERIFY(r >= 0);
        const QStringList shownRows = rowCells(list, r);
        QCOMPARE(shownRows[4], QString("999,999,999,999.00"));
        const QString listTotal = totale(list);
        f.seams.beeps = 0;

        if (product) {
            // A single hit lands in the row at once.
            typeInCell(list, r, 0, "CRO03");
            QTest::keyClick(list->ActiveCell(), Qt::Key_Return);
        } else {
            editCell(list, r, 3, "100");
        }
        list->CommitEdit();

        QCOMPARE(f.seams.beeps, 1);
        QVERIFY(f.seams.messages.isEmpty());
        QCOMPARE(rowInFile(f.db, tabella, id), stored);
        QCOMPARE(rowCells(list, r), shownRows);
        QCOMPARE(totale(list), listTotal);
    }

    // The one row writer of every grid: only the cells the user changed are written, the others
    // keep every stored digit and the product; a write the file refuses puts the whole row back.
    void theRowWriterOfEveryGrid_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<QString>("tabella");
        QTest::addColumn<int>("idColumn");
        QTest::addColumn<QString>("testCase");
        const struct {
            const char *nome, *grid;
            qint64 customer;
            const char* tabella;
            int idColumn;
        } grids[] = {{"customers: billing month", "billing", TestDb::Rossi, "acquisti", 7},
                     {"calendar: month", "month", TestDb::DAmico, "acquisti", 7},
                     {"calendar: Monday of the week", "week", TestDb::DAmico, "giornisettimana", 5},
                     {"daily list", "daily", 0, "acquisti", 6}};
        for (const auto& g : grids)
            for (const char* testCase : {"description", "quantity", "refused by the file"})
                QTest::addRow("%s, %s", g.nome, testCase)
                    << QString(g.grid) << g.customer << QString(g.tabella) << g.idColumn << QString(testCase);
    }
    void theRowWriterOfEveryGrid()
    {
        QFETCH(QString, grid);
        QFETCH(qint64, customer);
        QFETCH(QString, tabella);
        QFETCH(int, idColumn);
        QFETCH(QString, testCase);
        GridsFixture f;
        // Rossi's bread of the 3rd in the billing month, D'Amico's of the 1st elsewhere: numbers
        // finer than the grid shows, and a total below price times quantity.
        const qint64 id = grid == "billing" ? 4 : 1;
        QVERIFY(f.db.exec("update " + tabella +
                              " set prezzo=2.555, quantita=1.006, totale=2.5, idprodotto=2 where id=?",
                          {id}));
        ListBoxModificabili* list = f.grid(grid, customer);
        QVERIFY(list);
        const int r = rowWith(list, idColumn, QString::number(id));
        QVERIFY(r >= 0);
        const QStringList shownRows = rowCells(list, r);
        QCOMPARE(shownRows.mid(2, 3), (QStringList{"2.56", "1.01", "2.50"}));

        if (testCase == "description") {
            editCell(list, r, 1, "Pane nero");
            QCOMPARE(rowInFile(f.db, tabella, id), QString("PAN01|Pane nero|2.555|1.006|2.5|2"));
            QCOMPARE(list->Cell(r, 4), QString("2.50"));
        } else if (testCase == "quantity") {
            editCell(list, r, 3, "2");
            QCOMPARE(
                f.db.value("select prezzo||'|'||quantita||'|'||idprodotto from " + tabella + " where id=?",
                           {id})
                    .toString(),
                QString("2.555|2.0|2"));
            // The total follows price and quantity.
            QVERIFY(std::abs(f.db.value("select totale from " + tabella + " where id=?", {id}).toDouble() -
                             5.11) < 0.015);
        } else {
            const QString stored = rowInFile(f.db, tabella, id);
            QVERIFY(f.db.exec("create trigger no_edit before update on " + tabella +
                              " begin select raise(abort, 'not now'); end"));
            editCell(list, r, 3, "2");
            QCOMPARE(f.seams.messages, QStringList{"not now"});
            QCOMPARE(rowInFile(f.db, tabella, id), stored);
            QCOMPARE(rowCells(list, r), shownRows);
            return;
        }
        QVERIFY(f.seams.messages.isEmpty());
        QCOMPARE(f.seams.beeps, 0);
    }

    // Clicking a heading never sorts a list whose order is its meaning: days, customers.
    void aHeadingClickNeverSorts_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::newRow("customers: billing month") << "billing";
        QTest::newRow("payment schedule") << "schedule";
        QTest::newRow("daily list") << "daily";
    }
    void aHeadingClickNeverSorts()
    {
        QFETCH(QString, grid);
        GridsFixture f;
        ListBox* list = nullptr;
        if (grid == "schedule") {
            QVERIFY(f.db.exec("update acquisti set pagato=0"));
            f.w->PannelloPrincipale()->setCurrentIndex(6);
            f.w->myccContainerScadenziario->RecuperadatidadbElencoMese();
            list = f.w->myccContainerScadenziario->ListaMese();
        } else {
            list = f.grid(grid);
        }
        QVERIFY(list);
        QVERIFY(list->ListCount() > 2);
        const auto rows = [list] {
            QStringList r;
            for (int i = 0; i < list->ListCount(); ++i)
                r << list->Cell(i, 0) + "|" + list->Cell(i, 1) + "|" + list->Cell(i, 4);
            return r;
        };
        const QStringList first = rows();
        QHeaderView* h = list->horizontalHeader();
        QVERIFY(h->isVisible());
        // Each heading, twice: an order that the first click happened to keep turns on the second.
        for (int c = 0; c < 5; ++c)
            for (int turn = 0; turn < 2; ++turn) {
                QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(c) + 3, 5));
                QCOMPARE(rows(), first);
            }
        QVERIFY(!h->isSortIndicatorShown());
    }

    // Rows the user did not touch add up at their stored precision, as when the list was built:
    // two totals of 0.004 show as 0.00 each and still count.
    void untouchedRowsCountAsStored()
    {
        GridsFixture f;
        QVERIFY(f.db.exec("update acquisti set totale=0.004 where id=3"));
        QVERIFY(
            f.db.exec("insert into acquisti (idcli, giorno, mese, anno, codice, prezzo, quantita, totale) "
                      "values (4, 1, 11, 2022, 'PAN01', 0.004, 1, 0.004)"));
        QVERIFY(f.db.exec("update acquisti set prezzo=2.5, quantita=1, totale=2.5 where id=1"));
        ListBoxModificabili* list = f.grid("daily");
        QCOMPARE(totale(list), QString("2.51"));
        int r = -1;
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->Cell(i, 6) == "1") r = i;
        QVERIFY(r >= 0);
        editCell(list, r, 3, "3");
        QCOMPARE(totale(list), QString("7.51"));
    }
};

PANDIX_TEST_MAIN(TstGrids)
#include "tst_grids.moc"
