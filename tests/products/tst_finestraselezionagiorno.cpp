/*
 * Drives the dialog that lists the days of a month and, on "Ok", inserts a row into acquisti for
 * the chosen day. A test gets the dialog from IstanzaFinestraSelezionaGIorno or builds it
 * directly, fills the menu with ComposizioneMenuGIorno (month before year), then confirms or
 * closes it. The outcome is read back from the database, through newPurchases on a second
 * connection or through TestDb. Where a test needs RecordingSeams and TestDb, it creates them
 * before the dialog; the seams fix date and time and record messages and beeps.
 */
#include "core/GestioneDB.h"
#include "products/FinestraSelezionaGIorno.h"

#include "ModalDialog.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"
#include "Typing.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

namespace
{
// The purchase rows as another program sees the file: read with the sqlite3 C API on a
// connection of its own.
struct Purchase {
    // A NULL date would read as an empty string here. The other columns stay QVariant so that a
    // test can insist on a real NULL.
    QString data;
    QVariant giorno, mese, anno, idcli, descrizione;
    QVariant idprodotto, codice, prezzo, quantita, totale, consegnato, pagato;
};

// Keeps SQLite's storage class: NULL gives an invalid QVariant, an integer a qlonglong, a real a
// double. An unset column can therefore be told from 0 and from an empty text.
QVariant column(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, i);
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    }
}

// Returns the rows with an id above afterId, in id order. A database that can't be opened or a
// query that can't be prepared gives an empty list, which the caller's size check then reports.
QList<Purchase> newPurchases(const QString& path, qint64 afterId)
{
    QList<Purchase> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 usually hands out a handle even when it fails, so it has to be closed
        // here too; closing null does nothing.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "select data, giorno, mese, anno, idcli, descrizione, idprodotto, codice, prezzo, "
                       "quantita, totale, consegnato, pagato from acquisti where id > ? order by id",
                       -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, afterId);
    // st stays null when the prepare fails; the test on it ends the loop before the first step.
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        Purchase a;
        // The numbers follow the order of the select list above, so a column added or moved there
        // shifts them here.
        a.data = column(st, 0).toString();
        a.giorno = column(st, 1);
        a.mese = column(st, 2);
        a.anno = column(st, 3);
        a.idcli = column(st, 4);
        a.descrizione = column(st, 5);
        a.idprodotto = column(st, 6);
        a.codice = column(st, 7);
        a.prezzo = column(st, 8);
        a.quantita = column(st, 9);
        a.totale = column(st, 10);
        a.consegnato = column(st, 11);
        a.pagato = column(st, 12);
        rows << a;
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has an open
    // statement.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

void deleteClosedWindows()
{
    // Deferred deletions wait for an event loop, and a test function doesn't return to one before
    // its checks. The null receiver covers the objects of this thread that are waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Used both as the id after which rows count as new and as the number of sample rows, so the
// sample must hold five purchases with no id above 5.
const qint64 lastSamplePurchase = 5;
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table for the slot of
// the same name, which then runs once for each row.
class TstFinestraSelezionaGIorno : public QObject
{
    Q_OBJECT

private slots:
    void windowAndControls()
    {
        QWidget page;
        page.show();
        // QPointer turns null when the dialog is destroyed, which the last check relies on.
        QPointer<FinestraSelezionaGIorno> f = IstanzaFinestraSelezionaGIorno(&page);
        QCOMPARE(f->windowTitle(), QString("senza titolo"));
        QCOMPARE(f->size(), QSize(150, 100));
        QCOMPARE(f->windowModality(), Qt::WindowModal);
        QCOMPARE(f->parentWidget(), &page);
        QVERIFY(f->isVisible());
        QCOMPARE(f->StaticText1()->text(), QString("Select a day"));
        QCOMPARE(f->MenuGiorno()->count(), 0);
        QCOMPARE(f->BevelButton1()->text(), QString("Ok"));
        // Centred in the 150 pixel width: (150 - 60) / 2 = 45.
        QCOMPARE(f->BevelButton1()->geometry(), QRect(45, 72, 60, 22));
        f->resize(250, 120);
        // The label stretches with the window and keeps 7 pixels on both sides: 250 - 7 - 7 = 236.
        QCOMPARE(f->StaticText1()->geometry(), QRect(7, 7, 236, 20));
        QCOMPARE(f->MenuGiorno()->geometry(), QRect(35, 40, 80, 20));
        f->close();
        deleteClosedWindows();
        QVERIFY(f.isNull());
    }

    void offersEveryDayOfTheMonth_data()
    {
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("mese");
        QTest::addColumn<int>("days");
        QTest::newRow("February of a leap year") << 2024 << 2 << 29;
        QTest::newRow("February of a common year") << 2023 << 2 << 28;
        QTest::newRow("April") << 2025 << 4 << 30;
        QTest::newRow("December") << 2025 << 12 << 31;
        // Divisible by 100 but not by 400, so February has 28 days; 2000 is divisible by 400 and
        // has 29.
        QTest::newRow("1900 is no leap year") << 1900 << 2 << 28;
        QTest::newRow("2000 is a leap year") << 2000 << 2 << 29;
    }
    void offersEveryDayOfTheMonth()
    {
        QFETCH(int, anno);
        QFETCH(int, mese);
        QFETCH(int, days);
        FinestraSelezionaGIorno f;
        f.ComposizioneMenuGIorno(mese, anno, "1");
        QStringList expectedItems;
        for (int i = 1; i <= days; ++i)
            expectedItems << QString::number(i);
        QCOMPARE(::menuItems(f.MenuGiorno()), expectedItems);
        QCOMPARE(f.MenuGiorno()->currentIndex(), 0);
        QCOMPARE(f.MeseSelezionato, mese);
        QCOMPARE(f.AnnoSelezionato, anno);
    }

    void okInsertsOnePurchaseOnTheChosenDay_data()
    {
        QTest::addColumn<int>("giorno");
        QTest::addColumn<int>("mese");
        QTest::addColumn<int>("anno");
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<qlonglong>("idcli");
        QTest::addColumn<QTime>("now"); // the clock when "Ok" is pressed
        QTest::newRow("15 March 2025") << 15 << 3 << 2025 << "12" << 12LL << QTime(9, 41, 27);
        QTest::newRow("day 1 as offered") << 1 << 11 << 2022 << "2" << 2LL << QTime(17, 5, 8);
        QTest::newRow("29 February 2024") << 29 << 2 << 2024 << "1" << 1LL << QTime(23, 59, 59);
        // The id arrives as text. One that can't be read as a number still gives a row, with idcli
        // 0.
        QTest::newRow("customer id that is no number") << 10 << 1 << 2025 << "abc" << 0LL << QTime(0, 0, 1);
    }
    void okInsertsOnePurchaseOnTheChosenDay()
    {
        QFETCH(int, giorno);
        QFETCH(int, mese);
        QFETCH(int, anno);
        QFETCH(QString, customerId);
        QFETCH(qlonglong, idcli);
        QFETCH(QTime, now);
        RecordingSeams seams;
        seams.fixedToday = QDate(2021, 6, 30); // the day the user works on is not the purchase's day
        seams.fixedTime = now;
        TestDb db;
        QPointer<FinestraSelezionaGIorno> f = IstanzaFinestraSelezionaGIorno();
        QVERIFY(f->isVisible());
        f->ComposizioneMenuGIorno(mese, anno, customerId);
        // The menu starts at day 1, so the index is the day less one: 15 March is index 14.
        f->MenuGiorno()->setCurrentIndex(giorno - 1);
        QTest::mouseClick(f->BevelButton1(), Qt::LeftButton);

        // The click is handled before mouseClick returns. Reading over another connection also
        // shows that the insert was committed.
        const QList<Purchase> newOnes = newPurchases(db.path(), lastSamplePurchase);
        QCOMPARE(newOnes.size(), 1);
        const Purchase& a = newOnes.first();
        QCOMPARE(a.giorno, QVariant(qlonglong(giorno)));
        QCOMPARE(a.mese, QVariant(qlonglong(mese)));
        QCOMPARE(a.anno, QVariant(qlonglong(anno)));
        QCOMPARE(a.idcli, QVariant(idcli));
        QCOMPARE(a.descrizione, QVariant(QString("New row")));
        // The chosen day at the time of "Ok".
        QCOMPARE(a.data, QDate(anno, mese, giorno).toString("yyyy-MM-dd") + now.toString(" HH:mm:ss"));
        for (const QVariant& empty :
             {a.idprodotto, a.codice, a.prezzo, a.quantita, a.totale, a.consegnato, a.pagato})
            QVERIFY(empty.isNull());
        QVERIFY(seams.messages.isEmpty());

        deleteClosedWindows();
        QVERIFY(f.isNull());
    }

    void closingWithoutOkInsertsNothing()
    {
        RecordingSeams seams;
        TestDb db;
        FinestraSelezionaGIorno* f = IstanzaFinestraSelezionaGIorno();
        f->ComposizioneMenuGIorno(3, 2025, "1");
        f->close();
        // Second way out: the first dialog was left by close(), this one is left with Escape.
        f = IstanzaFinestraSelezionaGIorno();
        f->ComposizioneMenuGIorno(3, 2025, "1");
        QTest::keyClick(f, Qt::Key_Escape);
        deleteClosedWindows();
        QCOMPARE(db.count("acquisti"), int(lastSamplePurchase));
    }

    // The month page shows the dialog modal and waits for it; each opening lists the days once and
    // adds one more row, also on a day that already has one.
    void eachOpeningIsANewDialogAndAddsOneRow()
    {
        RecordingSeams seams;
        TestDb db;
        for (int turn = 0; turn < 2; ++turn) {
            FinestraSelezionaGIorno* f = IstanzaFinestraSelezionaGIorno();
            QCOMPARE(IstanzaFinestraSelezionaGIorno(), f); // one while it is open
            f->ComposizioneMenuGIorno(2, 2024, "3");
            QCOMPARE(f->MenuGiorno()->count(), 29);
            f->MenuGiorno()->setCurrentIndex(4);
            // Registered before exec(), which blocks until the dialog closes; the click has to
            // come from inside that wait.
            whenOpened([f](QWidget* dialog) {
                if (dialog == f) QTest::mouseClick(f->BevelButton1(), Qt::LeftButton);
            });
            IstanzaFinestraSelezionaGIorno()->exec(); // deletes the dialog when it returns
        }
        QCOMPARE(db.count("acquisti", "idcli=? and giorno=5 and mese=2 and anno=2024", {3}), 2);
    }

    void failedInsertShowsTheDatabaseMessage()
    {
        RecordingSeams seams;
        TestDb db;
        // The connection now refuses writes but still reads, so the insert reaches SQLite and
        // fails there. The setting belongs to one connection, so this works only because the
        // dialog writes through the one db.exec uses.
        QVERIFY(db.exec("pragma query_only = 1"));
        FinestraSelezionaGIorno* f = IstanzaFinestraSelezionaGIorno();
        f->ComposizioneMenuGIorno(3, 2025, "1");
        QTest::mouseClick(f->BevelButton1(), Qt::LeftButton);
        QCOMPARE(seams.messages, QStringList{"attempt to write a readonly database"});
        QVERIFY(db.exec("pragma query_only = 0"));
        QCOMPARE(db.count("acquisti"), int(lastSamplePurchase));
        deleteClosedWindows();
    }

    void noDayNoPurchase()
    {
        // A month that has no days (year 0 is no calendar year) leaves the menu empty; "Ok" then
        // writes nothing.
        RecordingSeams seams;
        TestDb db;
        FinestraSelezionaGIorno f;
        f.ComposizioneMenuGIorno(2, 0, "1");
        QCOMPARE(f.MenuGiorno()->count(), 0);
        // Called directly rather than by a click, so the check doesn't depend on the state of the
        // button.
        f.BevelButton1_Action();
        QCOMPARE(db.count("acquisti"), int(lastSamplePurchase));
        QCOMPARE(seams.beeps, 1);
    }
};

// The Q_OBJECT class is defined in a source file, so the moc output has to be included below for
// its slots to be found.
PANDIX_TEST_MAIN(TstFinestraSelezionaGIorno)
#include "tst_finestraselezionagiorno.moc"
