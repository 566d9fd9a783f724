#include "GridsFixture.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"
#include "Typing.h"

#include "core/FormattaNumero.h"

#include <QScrollBar>

#include <cmath>

// A grid never writes from values the file no longer holds: a page shown again reads the file
// again, and a write made on a row that changed meanwhile takes the file's values with the
// user's own edit, its total following the one rule.
namespace
{

// Where each grid keeps a row's record id, the table it shows, and the service cost its sum adds.
struct Grid {
    int idColumn;
    QString tabella;
    double cost;
};

Grid delta(const QString& grid)
{
    if (grid == "week") return {5, "giornisettimana", 0};
    if (grid == "daily") return {6, "acquisti", 0};
    return {7, "acquisti", 5.0}; // D'Amico's month, with its service cost
}

// The purchase the tests edit, D'Amico's bread of the 1st of November, as price 0.85, quantity 2.
constexpr qint64 purchase = 1;

QString riga(const TestDb& db, const QString& tabella, qint64 id)
{
    return db
        .value("select printf('%.2f/%.2f/%.2f', prezzo, quantita, totale) from " + tabella + " where id=?",
               {id})
        .toString();
}

// The sum the grid should show: the stored totals of the purchases it lists, and the service cost.
QString sumInFile(const TestDb& db, const ListBox* list, const Grid& g)
{
    double sum = g.cost;
    for (int r = 0; r < list->ListCount(); ++r) {
        const QString id = list->Cell(r, g.idColumn);
        if (!id.isEmpty()) sum += db.value("select totale from acquisti where id=?", {id}).toDouble();
    }
    return FormattaNumero(sum);
}

// What the row shows of price, quantity and total.
QString shown(const ListBox* list, int r)
{
    return list->Cell(r, 2) + "/" + list->Cell(r, 3) + "/" + list->Cell(r, 4);
}

} // namespace

class TstGridsFollowFile : public QObject
{
    Q_OBJECT
private slots:
    // Two pages on the same purchase: one sets quantity 5, the other, shown again, sets price
    // 1.00, the first, shown again, sets quantity 4. Each write rests on what the file holds.
    void twoPagesEditOnePurchase_data()
    {
        QTest::addColumn<QString>("firstOne");
        QTest::addColumn<QString>("second");
        QTest::newRow("month grid, then billing month") << "month"
                                                        << "billing";
        QTest::newRow("billing month, then month grid") << "billing"
                                                        << "month";
        QTest::newRow("month grid, then daily list") << "month"
                                                     << "daily";
        QTest::newRow("daily list, then month grid") << "daily"
                                                     << "month";
    }
    void twoPagesEditOnePurchase()
    {
        QFETCH(QString, firstOne);
        QFETCH(QString, second);
        GridsFixture f;
        QVERIFY(f.db.exec("update acquisti set prezzo=0.85, quantita=2, totale=1.7 where id=?", {purchase}));
        ListBoxModificabili* a = f.grid(firstOne);
        ListBoxModificabili* b = f.grid(second);
        QVERIFY(a && b);
        const Grid ga = delta(firstOne), gb = delta(second);
        const QString id = QString::number(purchase);
        QCOMPARE(shown(b, rowWith(b, gb.idColumn, id)), QString("0.85/2.00/1.70"));
        // The second grid is left with its purchase selected and scrolled to its end.
        b->SetListIndex(rowWith(b, gb.idColumn, id));
        b->FlushRows();
        b->verticalScrollBar()->setValue(b->verticalScrollBar()->maximum());
        const int scroll = b->verticalScrollBar()->value();

        f.show(firstOne);
        editCell(a, rowWith(a, ga.idColumn, id), 3, "5");
        QCOMPARE(riga(f.db, "acquisti", purchase), QString("0.85/5.00/4.25"));

        f.show(second);
        int r = rowWith(b, gb.idColumn, id);
        QCOMPARE(shown(b, r), QString("0.85/5.00/4.25"));
        QCOMPARE(totale(b), sumInFile(f.db, b, gb));
        // Read again where it stood: the same purchase selected, the same place in the list.
        QCOMPARE(b->ListIndex(), r);
        QCOMPARE(b->verticalScrollBar()->value(), scroll);
        editCell(b, r, 2, "1.00");
        QCOMPARE(riga(f.db, "acquisti", purchase), QString("1.00/5.00/5.00"));

        f.show(firstOne);
        r = rowWith(a, ga.idColumn, id);
        QCOMPARE(shown(a, r), QString("1.00/5.00/5.00"));
        editCell(a, r, 3, "4");
        QCOMPARE(riga(f.db, "acquisti", purchase), QString("1.00/4.00/4.00"));

        // The stored total is its row's price times quantity, and every sum shown is the file's.
        const double prezzo = f.db.value("select prezzo from acquisti where id=?", {purchase}).toDouble();
        const double quantita = f.db.value("select quantita from acquisti where id=?", {purchase}).toDouble();
        QCOMPARE(f.db.value("select totale from acquisti where id=?", {purchase}).toDouble(),
                 std::round(prezzo * quantita * 100) / 100);
        QCOMPARE(totale(a), sumInFile(f.db, a, ga));
        f.show(second);
        QCOMPARE(shown(b, rowWith(b, gb.idColumn, id)), QString("1.00/4.00/4.00"));
        QCOMPARE(totale(b), sumInFile(f.db, b, gb));
        QVERIFY(f.seams.messages.isEmpty());
        QCOMPARE(f.seams.beeps, 0);
    }

    // The row changed in the file while the grid showed it (quantity 5, total 4.25): the write
    // takes the file's row with the user's one edit, and the row then shows what is stored.
    void anEditRestsOnTheFile_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("storedText");  // price/quantity/total stored
        QTest::addColumn<QString>("descrizione"); // description stored
        for (const char* grid : {"billing", "month", "week", "daily"}) {
            // A price: the total is the new price times the stored quantity.
            QTest::addRow("%s: price", grid) << QString(grid) << 2 << "1.00"
                                             << "1.00/5.00/5.00"
                                             << "Pane comune";
            // The quantity the file changed too: the user's typing is what is meant.
            QTest::addRow("%s: quantity", grid) << QString(grid) << 3 << "3"
                                                << "0.85/3.00/2.55"
                                                << "Pane comune";
            // Neither price nor quantity: the stored total stays.
            QTest::addRow("%s: description", grid) << QString(grid) << 1 << "Pane nero"
                                                   << "0.85/5.00/4.25"
                                                   << "Pane nero";
        }
    }
    void anEditRestsOnTheFile()
    {
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, testo);
        QFETCH(QString, storedText);
        QFETCH(QString, descrizione);
        GridsFixture f;
        const Grid g = delta(grid);
        QVERIFY(f.db.exec("update " + g.tabella + " set prezzo=0.85, quantita=2, totale=1.7 where id=1"));
        ListBoxModificabili* list = f.grid(grid);
        QVERIFY(list);
        const int r = rowWith(list, g.idColumn, "1");
        QVERIFY(r >= 0);
        QCOMPARE(shown(list, r), QString("0.85/2.00/1.70"));

        QVERIFY(f.db.exec("update " + g.tabella + " set quantita=5, totale=4.25 where id=1"));
        editCell(list, r, column, testo);
        QCOMPARE(riga(f.db, g.tabella, 1), storedText);
        QCOMPARE(f.db.value("select descrizione from " + g.tabella + " where id=1").toString(), descrizione);
        QCOMPARE(shown(list, r), storedText);
        QCOMPARE(list->Cell(r, 1), descrizione);
        if (grid != "week") QCOMPARE(totale(list), sumInFile(f.db, list, g));
        // The row is now what is stored: leaving it untouched writes nothing more.
        editCell(list, r, 1, descrizione);
        QCOMPARE(riga(f.db, g.tabella, 1), storedText);
        QVERIFY(f.seams.messages.isEmpty());
        QCOMPARE(f.seams.beeps, 0);
    }

    // A tick on a row the file changed meanwhile stores the tick alone, and the row then shows
    // the file's values and ticks.
    void aTickStoresItselfAlone_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("campo");
        QTest::newRow("billing month, Ok") << "billing" << 5 << "consegnato";
        QTest::newRow("billing month, Paid") << "billing" << 6 << "pagato";
        QTest::newRow("month grid, Ok") << "month" << 5 << "consegnato";
        QTest::newRow("month grid, Paid") << "month" << 6 << "pagato";
        QTest::newRow("daily list, Ok") << "daily" << 5 << "consegnato";
    }
    void aTickStoresItselfAlone()
    {
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, campo);
        GridsFixture f;
        const Grid g = delta(grid);
        QVERIFY(f.db.exec("update acquisti set prezzo=0.85, quantita=2, totale=1.7, consegnato=0, pagato=0 "
                          "where id=1"));
        ListBoxModificabili* list = f.grid(grid);
        QVERIFY(list);
        const int r = rowWith(list, g.idColumn, "1");
        QVERIFY(r >= 0);
        // Elsewhere: quantity 5, and the other box ticked.
        const int other = column == 5 ? 6 : 5;
        QVERIFY(f.db.exec("update acquisti set quantita=5, totale=4.25, consegnato=?, pagato=? where id=1",
                          {other == 5, other == 6}));

        list->SetCellCheck(r, column, true);
        list->CellAction(r, column);
        QCOMPARE(f.db.value("select " + campo + " from acquisti where id=1").toInt(), 1);
        QCOMPARE(riga(f.db, "acquisti", 1), QString("0.85/5.00/4.25"));
        QCOMPARE(shown(list, r), QString("0.85/5.00/4.25"));
        QVERIFY(list->CellCheck(r, column));
        if (list->ColumnCount() > other) QVERIFY(list->CellCheck(r, other));
        QCOMPARE(totale(list), sumInFile(f.db, list, g));
        QVERIFY(f.seams.messages.isEmpty());
    }
};

PANDIX_TEST_MAIN(TstGridsFollowFile)
#include "tst_gridsfollowfile.moc"
