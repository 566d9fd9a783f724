/*
 * Tests the dialog that asks for a day of a month and adds a bare purchase row for it.
 * ComposizioneMenuGIorno() comes first: it fills the day menu and keeps the month, the year and
 * the customer, and "Ok" joins these with the chosen day and the current time into one insert.
 * IstanzaFinestraSelezionaGIorno() hands out the dialog that is open, or a new one. Closed dialogs
 * are deleted later through the event queue, which the tests flush themselves. The written rows
 * are read back on a separate SQLite connection, so they must really be in the file.
 */
#include "core/GestioneDB.h"
#include "products/FinestraSelezionaGIorno.h"

#include "DialogoModale.h"
#include "Digita.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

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
struct Acquisto {
    // The other columns are variants so that NULL can be told from 0 and from an empty text.
    QString data;
    QVariant giorno, mese, anno, idcli, descrizione;
    QVariant idprodotto, codice, prezzo, quantita, totale, consegnato, pagato;
};

// Chooses the variant's type by how SQLite stored the value, not by the declared column type. A
// day saved as the text "15" would come back as a string and not equal the integer 15.
QVariant colonna(sqlite3_stmt* st, int i)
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

// Returns the purchases with an id above dopoId, oldest first. If the file cannot be opened or the
// query prepared the list is empty, which the caller's check on the number of rows reports.
QList<Acquisto> acquistiNuovi(const QString& path, qint64 dopoId)
{
    QList<Acquisto> righe;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a connection even when opening fails, so it is closed on this path
        // as well.
        sqlite3_close(db);
        return righe;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "select data, giorno, mese, anno, idcli, descrizione, idprodotto, codice, prezzo, "
                       "quantita, totale, consegnato, pagato from acquisti where id > ? order by id",
                       -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, dopoId);
    // A failed prepare leaves st null, and the test on it skips the loop.
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        Acquisto a;
        a.data = colonna(st, 0).toString();
        a.giorno = colonna(st, 1);
        a.mese = colonna(st, 2);
        a.anno = colonna(st, 3);
        a.idcli = colonna(st, 4);
        a.descrizione = colonna(st, 5);
        a.idprodotto = colonna(st, 6);
        a.codice = colonna(st, 7);
        a.prezzo = colonna(st, 8);
        a.quantita = colonna(st, 9);
        a.totale = colonna(st, 10);
        a.consegnato = colonna(st, 11);
        a.pagato = colonna(st, 12);
        righe << a;
    }
    // The statement has to go first, because sqlite3_close() refuses while one is still open.
    // Finalizing a null statement does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return righe;
}

void eliminaFinestreChiuse()
{
    // deleteLater() normally waits for the event loop, which a test does not return to in time.
    // This carries out the pending deletions at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Serves both as the highest purchase id in the sample data and as its number of rows, so the two
// must stay equal when the sample changes.
const qint64 ultimoAcquistoCampione = 5;
} // namespace

class TstFinestraSelezionaGIorno : public QObject
{
    Q_OBJECT

private slots:
    void windowAndControls()
    {
        QWidget pagina;
        pagina.show();
        // The QPointer turns null when the dialog is destroyed, which is how the end of the test
        // sees that closing also deletes it.
        QPointer<FinestraSelezionaGIorno> f = IstanzaFinestraSelezionaGIorno(&pagina);
        QCOMPARE(f->windowTitle(), QString("senza titolo"));
        QCOMPARE(f->size(), QSize(150, 100));
        QCOMPARE(f->windowModality(), Qt::WindowModal);
        QCOMPARE(f->parentWidget(), &pagina);
        QVERIFY(f->isVisible());
        QCOMPARE(f->StaticText1()->text(), QString("Select a day"));
        // The menu stays empty until ComposizioneMenuGIorno() is given a month.
        QCOMPARE(f->MenuGiorno()->count(), 0);
        QCOMPARE(f->BevelButton1()->text(), QString("Ok"));
        QCOMPARE(f->BevelButton1()->geometry(), QRect(45, 72, 60, 22));
        f->resize(250, 120);
        // The label keeps a margin of 7 on both sides, 250 - 7 - 7 = 236, while the menu below
        // keeps its size.
        QCOMPARE(f->StaticText1()->geometry(), QRect(7, 7, 236, 20));
        QCOMPARE(f->MenuGiorno()->geometry(), QRect(35, 40, 80, 20));
        f->close();
        eliminaFinestreChiuse();
        QVERIFY(f.isNull());
    }

    void offersEveryDayOfTheMonth_data()
    {
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("mese");
        QTest::addColumn<int>("giorni");
        QTest::newRow("February of a leap year") << 2024 << 2 << 29;
        QTest::newRow("February of a common year") << 2023 << 2 << 28;
        QTest::newRow("April") << 2025 << 4 << 30;
        QTest::newRow("December") << 2025 << 12 << 31;
        // Century years are leap years only when divisible by 400, so 1900 has 28 days in February
        // and 2000 has 29.
        QTest::newRow("1900 is no leap year") << 1900 << 2 << 28;
        QTest::newRow("2000 is a leap year") << 2000 << 2 << 29;
    }
    void offersEveryDayOfTheMonth()
    {
        QFETCH(int, anno);
        QFETCH(int, mese);
        QFETCH(int, giorni);
        FinestraSelezionaGIorno f;
        f.ComposizioneMenuGIorno(mese, anno, "1");
        QStringList attesi;
        for (int i = 1; i <= giorni; ++i)
            attesi << QString::number(i);
        QCOMPARE(::VociMenu(f.MenuGiorno()), attesi);
        // Day 1 is preselected, so "Ok" without touching the menu means the first of the month.
        QCOMPARE(f.MenuGiorno()->currentIndex(), 0);
        QCOMPARE(f.MeseSelezionato, mese);
        QCOMPARE(f.AnnoSelezionato, anno);
    }

    void okInsertsOnePurchaseOnTheChosenDay_data()
    {
        QTest::addColumn<int>("giorno");
        QTest::addColumn<int>("mese");
        QTest::addColumn<int>("anno");
        QTest::addColumn<QString>("idCliente");
        QTest::addColumn<qlonglong>("idcli");
        QTest::addColumn<QTime>("ora"); // the clock when "Ok" is pressed
        QTest::newRow("15 March 2025") << 15 << 3 << 2025 << "12" << 12LL << QTime(9, 41, 27);
        QTest::newRow("day 1 as offered") << 1 << 11 << 2022 << "2" << 2LL << QTime(17, 5, 8);
        QTest::newRow("29 February 2024") << 29 << 2 << 2024 << "1" << 1LL << QTime(23, 59, 59);
        // A customer id that cannot be read as a number is stored as 0, and the row is still
        // inserted.
        QTest::newRow("customer id that is no number") << 10 << 1 << 2025 << "abc" << 0LL << QTime(0, 0, 1);
    }
    void okInsertsOnePurchaseOnTheChosenDay()
    {
        QFETCH(int, giorno);
        QFETCH(int, mese);
        QFETCH(int, anno);
        QFETCH(QString, idCliente);
        QFETCH(qlonglong, idcli);
        QFETCH(QTime, ora);
        RecordingSeams seams;
        seams.fixedToday = QDate(2021, 6, 30); // the day the user works on is not the purchase's day
        seams.fixedTime = ora;
        TestDb db;
        QPointer<FinestraSelezionaGIorno> f = IstanzaFinestraSelezionaGIorno();
        QVERIFY(f->isVisible());
        f->ComposizioneMenuGIorno(mese, anno, idCliente);
        // The menu starts at day 1, so day 15 sits at index 14.
        f->MenuGiorno()->setCurrentIndex(giorno - 1);
        QTest::mouseClick(f->BevelButton1(), Qt::LeftButton);

        const QList<Acquisto> nuovi = acquistiNuovi(db.path(), ultimoAcquistoCampione);
        QCOMPARE(nuovi.size(), 1);
        const Acquisto& a = nuovi.first();
        QCOMPARE(a.giorno, QVariant(qlonglong(giorno)));
        QCOMPARE(a.mese, QVariant(qlonglong(mese)));
        QCOMPARE(a.anno, QVariant(qlonglong(anno)));
        QCOMPARE(a.idcli, QVariant(idcli));
        QCOMPARE(a.descrizione, QVariant(QString("New row")));
        // The chosen day at the time of "Ok".
        QCOMPARE(a.data, QDate(anno, mese, giorno).toString("yyyy-MM-dd") + ora.toString(" HH:mm:ss"));
        // The product, amounts and flags must be NULL, not 0 or empty, because the dialog knows
        // nothing about them.
        for (const QVariant& vuota :
             {a.idprodotto, a.codice, a.prezzo, a.quantita, a.totale, a.consegnato, a.pagato})
            QVERIFY(vuota.isNull());
        QVERIFY(seams.messages.isEmpty());

        eliminaFinestreChiuse();
        // "Ok" closes the dialog too, and the flush above has then deleted it.
        QVERIFY(f.isNull());
    }

    void closingWithoutOkInsertsNothing()
    {
        RecordingSeams seams;
        TestDb db;
        FinestraSelezionaGIorno* f = IstanzaFinestraSelezionaGIorno();
        f->ComposizioneMenuGIorno(3, 2025, "1");
        f->close();
        f = IstanzaFinestraSelezionaGIorno();
        f->ComposizioneMenuGIorno(3, 2025, "1");
        // The second way out: Escape rejects a QDialog, and like close() it must not insert.
        QTest::keyClick(f, Qt::Key_Escape);
        eliminaFinestreChiuse();
        QCOMPARE(db.count("acquisti"), int(ultimoAcquistoCampione));
    }

    // The month page shows the dialog modal and waits for it; each opening lists the days once and
    // adds one more row, also on a day that already has one.
    void eachOpeningIsANewDialogAndAddsOneRow()
    {
        RecordingSeams seams;
        TestDb db;
        for (int volta = 0; volta < 2; ++volta) {
            FinestraSelezionaGIorno* f = IstanzaFinestraSelezionaGIorno();
            QCOMPARE(IstanzaFinestraSelezionaGIorno(), f); // one while it is open
            f->ComposizioneMenuGIorno(2, 2024, "3");
            // 29 again on the second round: the days of the earlier opening are not still in the
            // menu.
            QCOMPARE(f->MenuGiorno()->count(), 29);
            f->MenuGiorno()->setCurrentIndex(4);
            // Set up before exec(), which blocks until the dialog closes; the click has to come
            // from inside its event loop.
            QuandoSiApre([f](QWidget* dialog) {
                if (dialog == f) QTest::mouseClick(f->BevelButton1(), Qt::LeftButton);
            });
            IstanzaFinestraSelezionaGIorno()->exec(); // deletes the dialog when it returns
        }
        // Index 4 is day 5, and both rounds picked it, so two equal rows are expected.
        QCOMPARE(db.count("acquisti", "idcli=? and giorno=5 and mese=2 and anno=2024", {3}), 2);
    }

    void failedInsertShowsTheDatabaseMessage()
    {
        RecordingSeams seams;
        TestDb db;
        // Makes this connection refuse writes while reads still work, so only the insert fails.
        QVERIFY(db.exec("pragma query_only = 1"));
        FinestraSelezionaGIorno* f = IstanzaFinestraSelezionaGIorno();
        f->ComposizioneMenuGIorno(3, 2025, "1");
        QTest::mouseClick(f->BevelButton1(), Qt::LeftButton);
        QCOMPARE(seams.messages, QStringList{"attempt to write a readonly database"});
        QVERIFY(db.exec("pragma query_only = 0"));
        QCOMPARE(db.count("acquisti"), int(ultimoAcquistoCampione));
        eliminaFinestreChiuse();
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
        // Called directly, as the dialog is never shown here. With no day to take from the menu it
        // must stop before the insert and only beep.
        f.BevelButton1_Action();
        QCOMPARE(db.count("acquisti"), int(ultimoAcquistoCampione));
        QCOMPARE(seams.beeps, 1);
    }
};

// As the Q_OBJECT class is defined in this source file, its moc output is included after it.
PANDIX_TEST_MAIN(TstFinestraSelezionaGIorno)
#include "tst_finestraselezionagiorno.moc"
