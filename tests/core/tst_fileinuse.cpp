#include "../calendar/CalendarFixture.h"
#include "ModalDialog.h"
#include "OtherConnection.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "controls/CampiPerDataBase.h"
#include "controls/ListBox.h"
#include "core/App.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/LongWait.h"
#include "customers/ContainerClienti.h"
#include "customers/ContainerScadenziario.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "mainwindow/FinestraWait.h"
#include "products/ContainerProdotti.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <chrono>
#include <thread>

// The page actions on a data file that another program holds: each stops at its first locked
// statement with one message, writes nothing, and keeps what the user typed.
namespace
{
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// What every list of `page` shows, cell by cell, with the list's name.
QStringList shownLists(QWidget* page)
{
    QStringList out;
    if (!page) return out;
    for (const ListBox* list : page->findChildren<ListBox*>()) {
        out << list->objectName() + ":";
        for (int r = 0; r < list->ListCount(); ++r) {
            QStringList row;
            for (int c = 0; c < list->ColumnCount(); ++c)
                row << list->Cell(r, c);
            out << row.join('|');
        }
    }
    return out;
}

int rowOf(ListBox* list, const QString& text)
{
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->Cell(r, 0) == text) return r;
    return -1;
}
} // namespace

class TstFileInUse : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            delete w;
        QCoreApplication::processEvents();
    }

    // The wait window shows while the program waits for the file, and goes before the message that ends
    // the wait: the message belongs to the window the user was working in, not to the one going away.
    void theWaitWindowGoesBeforeTheMessage()
    {
        TestDb db;
        LongWait::setDisplay(
            [](const QString& text) {
                FinestraWait* wait = IstanzaFinestraWait();
                wait->StaticText1()->setText(text);
                wait->show();
                wait->activateWindow();
            },
            [] {
                if (FinestraWait* wait = openWaitWindow()) wait->close();
            });
        LongWait::setDelay(0);
        const auto restore = qScopeGuard([] {
            LongWait::setDisplay({}, {});
            LongWait::setDelay(1000);
        });
        OtherConnection other(db.path());
        QVERIFY(other.lockForWriting());

        bool waitShown = false;
        QPointer<QWidget> boxParent;
        QString said;
        bool closed = false;
        // The wait window is modal too: the box is the modal widget that is a message box.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            waitShown = waitShown || openWaitWindow();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            answer.stop();
            said = box->text();
            boxParent = box->parentWidget();
            closed = pressKey(box, Qt::Key_Return);
        });
        answer.start(5);
        QVERIFY(!ConnessioneDB.SQLSelect("select nome from clienti"));
        QCOMPARE(said, Lingua::kFileInUse());
        QVERIFY(closed);
        QVERIFY(waitShown);
        QVERIFY(!boxParent || !qobject_cast<FinestraWait*>(boxParent.data()));
        QVERIFY(!openWaitWindow());
    }

    // Choosing another customer while the file is held: the page cannot read the new customer's week
    // and month, and must not leave the customer chosen before on show under the new one's name (an
    // edit there would go to the other customer's rows). Choosing the same one again keeps the lists.
    void anotherCustomerOnAHeldFileShowsNothingOfTheFirst()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerCalendario calendar;
        CalendarFixture::selectCustomer(calendar, TestDb::DAmico);
        CalendarFixture::showMonth(calendar, 11, 2022);
        const QStringList damico = shownLists(&calendar);
        QVERIFY(calendar.ListaGiorno(1)->ListCount() > 0); // D'Amico's Monday
        QVERIFY(calendar.ListaMese()->ListCount() > 0);
        QCOMPARE(seams.messages, QStringList());

        OtherConnection other(db.path());
        QVERIFY(other.lockForWriting());
        // The same customer again: the reload fails and the lists keep what they show.
        calendar.Recuperadatidadb();
        QCOMPARE(seams.messages, QStringList{Lingua::kFileInUse()});
        QCOMPARE(shownLists(&calendar), damico);

        // The user's next click is another action, with its own wait and message.
        QCoreApplication::processEvents();
        seams.messages.clear();
        CalendarFixture::selectCustomer(calendar, TestDb::Bianchi);
        QCOMPARE(seams.messages, QStringList{Lingua::kFileInUse()});
        for (int giorno = 0; giorno < 7; ++giorno)
            QVERIFY2(calendar.ListaGiorno(giorno)->ListCount() == 0, qPrintable(QString::number(giorno)));
        QCOMPARE(calendar.ListaMese()->ListCount(), 0);
    }

    void actionOnAHeldFile_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("obstacle");
        // Reading needs a file nobody writes.
        QTest::newRow("customers page opening, writer") << "customers page"
                                                        << "writer";
        for (const char* action :
             {"products Confirm", "autocompile", "Paid all", "Delete customer", "consolidation"}) {
            // Another program writes; another is between two writes; another reads, so no commit gets
            // through.
            for (const char* obstacle : {"writer", "reserved", "reader"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(action, obstacle))) << action << obstacle;
        }
        // A month whose rows outgrow the page cache, as every month of a file with years of purchases
        // does: SQLite needs the file again for every page it moves out of the cache. The reader lets go
        // after a few seconds, so an action that waits for it more than once gets through and writes.
        QTest::newRow("autocompile of a month larger than the page cache, reader")
            << "autocompile"
            << "reader for a few seconds";
    }

    void actionOnAHeldFile()
    {
        QFETCH(QString, action);
        QFETCH(QString, obstacle);
        TestDb db;
        QVERIFY(db.exec("update clienti set zona=' nord ' where id=?", {TestDb::Rossi}));
        RecordingSeams seams;

        // The page, as the user left it before the action.
        std::unique_ptr<QWidget> page;
        ContainerProdotti* prodotti = nullptr;
        ContainerClienti* clienti = nullptr;
        ContainerCalendario* calendar = nullptr;
        if (action == "products Confirm") {
            page.reset(prodotti = new ContainerProdotti);
            prodotti->codice()->setText("SEG04");
            prodotti->descrizione()->setText("Pane di segale");
            prodotti->prezzo()->setText("3.4");
        } else if (action == "Delete customer") {
            page.reset(clienti = new ContainerClienti);
            clienti->ElencoClienti()->SetListIndex(rowOf(clienti->ElencoClienti(), "Rossi Mario"));
            QCOMPARE(clienti->nome()->text(), QString("Rossi Mario"));
            clienti->nome()->setText("Rossi Mario Srl");
            seams.answers = {1}; // delete
        } else if (action == "autocompile" || action == "Paid all") {
            page.reset(calendar = new ContainerCalendario);
            if (action == "Paid all") {
                CalendarFixture::selectCustomer(*calendar, TestDb::DAmico);
                CalendarFixture::showMonth(*calendar, 11, 2022);
            } else {
                CalendarFixture::showMonth(*calendar, 3, 2023);
                seams.answers = {1}; // fill
            }
        }
        if (obstacle == "reader for a few seconds") {
            // Sixty products on every weekday of D'Amico's week: 1,860 purchases in March, against a
            // cache of ten pages.
            QVERIFY(db.exec("with recursive n(i) as (select 0 union all select i + 1 from n where i < 419) "
                            "insert into giornisettimana (idcliente, idprodotto, giornosett, codice, "
                            "descrizione, prezzo, quantita, totale) select ?, 1, i % 7 + 1, 'PAN01', "
                            "'Pane comune', 2.5, 1, 2.5 from n",
                            {TestDb::DAmico}));
            QVERIFY(ConnessioneDB.SQLExecute("pragma cache_size=10"));
        }
        QCOMPARE(seams.messages, QStringList());
        const QByteArray before = digest(db.path());
        const QStringList shown = shownLists(page.get());

        OtherConnection other(db.path());
        QVERIFY(other.isOpen());
        if (obstacle == "writer") QVERIFY(other.lockForWriting());
        if (obstacle == "reserved") QVERIFY(other.exec("begin immediate"));
        if (obstacle.startsWith("reader")) QVERIFY(other.lockForReading());
        if (obstacle == "reader for a few seconds") other.releaseAfter(3000);

        QElapsedTimer clock;
        clock.start();
        if (action == "customers page") page.reset(clienti = new ContainerClienti);
        if (prodotti) prodotti->BevelButton4_Action();
        if (clienti && action == "Delete customer") clienti->BevelButton3_Action();
        if (calendar && action == "autocompile") calendar->BevelButton10_Action(calendar->BevelButton10());
        if (calendar && action == "Paid all") calendar->BevelButton16_Action(calendar->BevelButton16());
        if (action == "consolidation") QVERIFY(IstanzaApp()->_ManutenzioneConsolidazone_Action());
        const qint64 took = clock.elapsed();

        QCOMPARE(seams.messages, QStringList{Lingua::kFileInUse()});
        // One short wait for the whole action, not one per statement (opening the page reads five
        // times): a loose bound, far below two waits.
        QVERIFY2(took < 2200, qPrintable(QString::number(took)));
        // The form keeps what was typed, to try again.
        if (prodotti) {
            QCOMPARE(prodotti->codice()->text(), QString("SEG04"));
            QCOMPARE(prodotti->descrizione()->text(), QString("Pane di segale"));
            QCOMPARE(prodotti->prezzo()->text(), QString("3.4"));
        }
        if (action == "Delete customer") QCOMPARE(clienti->nome()->text(), QString("Rossi Mario Srl"));
        // Every list shows what it showed: a reload that could not read keeps it.
        if (action != "customers page") QCOMPARE(shownLists(page.get()), shown);

        // Once the action is over, the file is as it was, and nothing is left open.
        QCoreApplication::processEvents();
        other.release();
        QCOMPARE(digest(db.path()), before);
        QVERIFY(sqlite3_get_autocommit(ConnessioneDB.Handle()));
        QCOMPARE(db.count("prodotti"), 3);
        QCOMPARE(db.count("clienti"), 4);
        QCOMPARE(db.count("acquisti"), 5);
        QCOMPARE(db.count("acquisti", "pagato=1"), 1);
        QCOMPARE(db.value("select zona from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString(" nord "));
        // And the next action works.
        QVERIFY(IstanzaApp()->_ManutenzioneConsolidazone_Action());
        QCOMPARE(seams.messages.last(), QString("Zone consolidate"));
    }

    // Lists shown or searched while another program writes the file: the read waits its one wait, then
    // says the data could not be read now (nothing was being changed), and every list keeps what it
    // showed. A list that never showed anything stays empty.
    void aReadThatMustWaitKeepsWhatItShowed_data()
    {
        QTest::addColumn<QString>("action");
        for (const char* action :
             {"schedule shown", "schedule never shown", "customers Search", "customers page shown",
              "customers billing month shown again", "products Search", "calendar Search",
              "calendar page shown", "daily list shown"})
            QTest::newRow(action) << action;
    }

    void aReadThatMustWaitKeepsWhatItShowed()
    {
        QFETCH(QString, action);
        TestDb db;
        RecordingSeams seams;
        std::unique_ptr<QWidget> page;
        ContainerScadenziario* schedule = nullptr;
        ContainerClienti* clienti = nullptr;
        ContainerProdotti* prodotti = nullptr;
        ContainerCalendario* calendar = nullptr;
        ContainerCalendarioGiorno* giorno = nullptr;
        if (action.startsWith("schedule")) {
            page.reset(schedule = new ContainerScadenziario);
            if (action == "schedule shown") {
                schedule->RecuperadatidadbElencoMese();
                QVERIFY(schedule->ListaMese()->ListCount() > 0);
            }
        } else if (action.startsWith("customers")) {
            page.reset(clienti = new ContainerClienti);
            QCOMPARE(clienti->ElencoClienti()->ListCount(), 4);
            if (action == "customers billing month shown again") {
                ListBox* list = clienti->ElencoClienti();
                for (int r = 0; r < list->ListCount(); ++r)
                    if (list->Cell(r, list->ColumnCount()) == QString::number(TestDb::DAmico))
                        list->SetListIndex(r);
                clienti->MenuAnno()->setEditText("2022");
                clienti->MenuMese()->setCurrentIndex(10);
                clienti->RecuperadatidadbElencoMese();
                QVERIFY(clienti->ListaMese()->ListCount() > 0);
                // Another page writes meanwhile, so the month is read again when the page comes back.
                QVERIFY(db.exec("update clienti set tel='1' where id=2"));
            }
        } else if (action.startsWith("products")) {
            page.reset(prodotti = new ContainerProdotti);
            QCOMPARE(prodotti->ElencoProdotti()->ListCount(), 3);
        } else if (action.startsWith("calendar")) {
            page.reset(calendar = new ContainerCalendario);
            CalendarFixture::selectCustomer(*calendar, TestDb::DAmico);
            CalendarFixture::showMonth(*calendar, 11, 2022);
            QVERIFY(calendar->ListaMese()->ListCount() > 0);
        } else {
            page.reset(giorno = new ContainerCalendarioGiorno);
            giorno->whichDate = QDate(2022, 11, 1);
            giorno->RigeneraElencoGiorno();
            QVERIFY(giorno->ListaGiorno()->ListCount() > 0);
        }
        QCOMPARE(seams.messages, QStringList());
        QCoreApplication::processEvents();
        const QStringList shown = shownLists(page.get());
        const QByteArray before = digest(db.path());

        OtherConnection other(db.path());
        QVERIFY(other.lockForWriting());
        QElapsedTimer clock;
        clock.start();
        if (schedule) schedule->RecuperadatidadbElencoMese();
        if (action == "customers Search") clienti->BevelButton1_Action();
        if (action == "customers page shown" || action == "customers billing month shown again")
            clienti->pageShown();
        if (prodotti) prodotti->BevelButton1_Action();
        if (action == "calendar Search") calendar->BevelButton1_Action(calendar->BevelButton1());
        if (action == "calendar page shown") calendar->pageShown();
        if (giorno) giorno->RigeneraMenuZona();
        const qint64 took = clock.elapsed();

        QCOMPARE(seams.messages, QStringList{Lingua::kFileInUseForReading()});
        QVERIFY2(took < 2200, qPrintable(QString::number(took)));
        QCOMPARE(shownLists(page.get()), shown);
        if (action == "schedule never shown") QCOMPARE(schedule->ListaMese()->ListCount(), 0);
        other.release();
        QCOMPARE(digest(db.path()), before);
    }

    // The wait is a budget of time spent waiting: an action that waited a little, then worked for
    // longer than the whole budget, still waits for a short lock it meets afterwards.
    void theWaitCountsOnlyTheTimeWaited()
    {
        TestDb db;
        RecordingSeams seams;
        OtherConnection other(db.path());
        QVERIFY(other.lockForWriting());
        other.releaseAfter(300);
        QVERIFY(ConnessioneDB.SQLSelect("select nome from clienti"));
        other.release();
        // Work of the same action that waits for nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        QVERIFY(other.lockForWriting());
        other.releaseAfter(200);
        QVERIFY(ConnessioneDB.SQLExecute("update clienti set zona='EST' where id=?", {TestDb::Rossi}));
        other.release();
        QCOMPARE(seams.messages, QStringList());
        QCOMPARE(db.value("select zona from clienti where id=?", {TestDb::Rossi}).toString(), QString("EST"));
    }

    // Two actions, one after the other, as the event loop runs them: the first waits its wait and
    // says the file is in use; the second has a wait of its own, and gets through a lock that lets go
    // within it.
    void everyActionHasAWaitOfItsOwn()
    {
        TestDb db;
        RecordingSeams seams;
        OtherConnection other(db.path());
        QVERIFY(other.lockForWriting());
        bool first = true, second = false;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            first = ConnessioneDB.SQLExecute("update clienti set zona='EST' where id=?", {TestDb::Rossi});
            // The user clicks again a moment later; meanwhile the event loop waits for the user.
            QTimer::singleShot(50, &loop, [&] {
                other.release();
                if (!other.lockForWriting()) return loop.quit();
                other.releaseAfter(300);
                second =
                    ConnessioneDB.SQLExecute("update clienti set zona='EST' where id=?", {TestDb::Rossi});
                loop.quit();
            });
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        other.release();
        QVERIFY(!first);
        QVERIFY(second);
        QCOMPARE(seams.messages, QStringList{Lingua::kFileInUse()});
        QCOMPARE(db.value("select zona from clienti where id=?", {TestDb::Rossi}).toString(), QString("EST"));
    }

    // A job of many rows takes the lightest lock that still waits once: other programs go on reading
    // the file as it was until the job commits.
    void aJobLetsOthersReadUntilItCommits()
    {
        TestDb db;
        RecordingSeams seams;
        OtherConnection other(db.path());
        QVERIFY(other.isOpen());
        {
            Transaction t(ConnessioneDB);
            QVERIFY(t.IsActive());
            QVERIFY(ConnessioneDB.SQLExecute("update clienti set zona='EST' where id=?", {TestDb::Rossi}));
            QCOMPARE(other.value("select zona from clienti where id=2"), QVariant(QString("NORD")));
            QVERIFY(t.Commit());
        }
        QCOMPARE(other.value("select zona from clienti where id=2"), QVariant(QString("EST")));
        QCOMPARE(seams.messages, QStringList());
    }
};

PANDIX_TEST_MAIN(TstFileInUse)
#include "tst_fileinuse.moc"
