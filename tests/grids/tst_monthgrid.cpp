/*
 * Feeds key presses to MonthGrid::ListaMese_CellKeyDown2 on a small three-row list and checks both
 * its return value and what reaches the receiver passed with the call. Return on a search with a
 * single hit answers the receiver at once, while several hits open a picker and the answer comes
 * only after its select button is clicked. Each test builds its own database, list and receiver,
 * so no rows or answers carry over.
 */
#include "PickerWindows.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "controls/ListBoxModificabili.h"
#include "grids/MonthGrid.h"
#include "products/ProductPickReceiver.h"

#include <QPushButton>

namespace
{
// A page of its own that takes the month products: it records what reaches it.
struct Receiver : ProductPickReceiver {
    QList<QStringList> mese;
    int week = 0;
    // Only counted, so that keys() can check that a month grid never answers through this entry.
    void InserisciSelezioneArt(const QString&, const QString&, const QString&, const QString&, ListBox*,
                               int) override
    {
        ++week;
    }
    void InserisciSelezioneArtMese(const QString& codice, const QString& descrizione, const QString& prezzo,
                                   const QString& id, ListBox* lista, int riga) override
    {
        // The list is recorded by its object name, which grid() has to set, and the row goes last
        // because answerFindsTheAskingRow() reads it with last().
        mese << QStringList{codice, descrizione, prezzo, id, lista->objectName(), QString::number(riga)};
    }
};

// A month grid: the day row of a Monday, a purchase (id 7), and the total row.
void grid(ListBoxModificabili& l)
{
    l.setObjectName("griglia");
    l.SetColumnCount(12);
    QStringList giorno(12), purchase(12), totale(12);
    giorno[1] = "Monday, February 5, 2024";
    // The day and total rows carry a marker in this column; the purchase row leaves it empty.
    giorno[MonthGrid::MarkerColumn] = "2";
    purchase[0] = "foc";
    purchase[1] = "olio";
    purchase[MonthGrid::PurchaseIdColumn] = "7";
    totale[4] = "5.00";
    totale[MonthGrid::MarkerColumn] = MonthGrid::ClosingMarker;
    l.AddRow(giorno);
    l.AddRow(purchase);
    l.AddRow(totale);
}
} // namespace

// The key handling that every month grid shares, seen from a page other than the month page.
class TstMonthGrid : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this after each data row too, so a picker left open by one case is not found by
    // the next.
    void cleanup() { closeWindows(); }

    void keys_data()
    {
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keyPressed");
        // The expected return value; an empty product list means that nothing may reach the
        // receiver.
        QTest::addColumn<bool>("used");
        QTest::addColumn<QStringList>("product");
        const QString enter(ListBox::KeyReturn);
        const QStringList none;
        QTest::newRow("letter in a day row") << 0 << 1 << "a" << true << none;
        QTest::newRow("Return in a day row") << 0 << 0 << enter << true << none;
        QTest::newRow("Delete in the total row") << 2 << 1 << QString(ListBox::KeyDelete) << true << none;
        QTest::newRow("letter in a purchase") << 1 << 0 << "a" << false << none;
        QTest::newRow("Return in the price") << 1 << 2 << enter << false << none;
        // The answer carries the product's id 2, not the purchase's id 7, and the asking row 1.
        QTest::newRow("Return in the code searches codes")
            << 1 << 0 << enter << true
            << QStringList{"FOC02", "Focaccia all'olio", "3.20", "2", "griglia", "1"};
        QTest::newRow("Return in the description searches descriptions")
            << 1 << 1 << enter << true
            << QStringList{"FOC02", "Focaccia all'olio", "3.20", "2", "griglia", "1"};
    }
    void keys()
    {
        QFETCH(int, riga);
        QFETCH(int, column);
        QFETCH(QString, keyPressed);
        QFETCH(bool, used);
        QFETCH(QStringList, product);
        TestDb db;
        RecordingSeams seams;
        ListBoxModificabili l;
        grid(l);
        Receiver page;
        QCOMPARE(MonthGrid::ListaMese_CellKeyDown2(&l, riga, column, keyPressed, &page), used);
        QCOMPARE(page.mese, product.isEmpty() ? QList<QStringList>() : QList<QStringList>{product});
        QCOMPARE(page.week, 0);
        // A single hit must be delivered without leaving a picker open.
        QVERIFY(!openPicker());
    }

    // With several hits the answer waits for the user and reaches the asking row where it is then.
    void answerFindsTheAskingRow()
    {
        TestDb db;
        RecordingSeams seams;
        ListBoxModificabili l;
        grid(l);
        // Replaces "foc", which has one hit, with a code search that has three.
        l.SetCell(1, 0, "0");
        Receiver page;
        QVERIFY(MonthGrid::ListaMese_CellKeyDown2(&l, 1, 0, QString(ListBox::KeyReturn), &page));
        FinestraSelezioneArticolo* picker = openPicker();
        QVERIFY(picker);
        QCOMPARE(picker->ElencoArticoli()->ListCount(), 3);
        QCOMPARE(picker->IndiceTabellaRitorno, qint64(-1));
        // The asking purchase moves from row 1 to row 2, so an answer using the row number of the
        // key press would fail the last check.
        l.InsertRow(0, QStringList(12)); // the rows move down
        picker->ElencoArticoli()->SetListIndex(0);
        QTest::mouseClick(picker->BottoneSeleziona(), Qt::LeftButton);
        QCOMPARE(page.mese.size(), 1);
        QCOMPARE(page.mese[0].last(), QString("2"));
    }
};

PANDIX_TEST_MAIN(TstMonthGrid)
#include "tst_monthgrid.moc"
