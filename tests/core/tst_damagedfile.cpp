#include "../calendar/CalendarFixture.h"
#include "OtherConnection.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "controls/CampiPerDataBase.h"
#include "controls/ListBox.h"
#include "core/App.h"
#include "core/FileTrouble.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "customers/ContainerClienti.h"
#include "customers/ContainerScadenziario.h"
#include "products/ContainerProdotti.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtEndian>

#include <sqlite3.h>

// A data file whose pages are overwritten while the program runs: once the damage is met, the program
// says so and writes nothing more to the file for the rest of the run, so that its message ("wrote
// nothing to it") stays true; what can still be read is still shown.
namespace
{
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

int rowOf(ListBox* list, const QString& text)
{
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->Cell(r, 0) == text) return r;
    return -1;
}

// The leaf pages of the purchases table, in the order of their rows.
QList<int> purchaseLeaves()
{
    QList<int> pages;
    const auto rs = ConnessioneDB.SQLSelect(
        "select pageno from dbstat where name='acquisti' and pagetype='leaf' order by path");
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        pages << int(rs->IdxField(1).IntegerValue());
    return pages;
}

// Overwrites the page, as a failing disk does, and moves the file's change counter on so that the
// open connection reads its pages from the file again.
bool overwritePage(const QString& path, int page)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    uchar counter[4];
    if (!f.seek(24) || f.read(reinterpret_cast<char*>(counter), 4) != 4) return false;
    qToBigEndian<quint32>(qFromBigEndian<quint32>(counter) + 1, counter);
    return f.seek(24) && f.write(reinterpret_cast<const char*>(counter), 4) == 4 &&
           f.seek(qint64(page - 1) * 4096) && f.write(QByteArray(4096, char(0x5a))) == 4096;
}
} // namespace

class TstDamagedFile : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            delete w;
        QCoreApplication::processEvents();
    }

    void noWriteOnceTheDamageIsMet_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("damage");
        // The payment schedule reads every unpaid purchase and meets the overwritten page; the action
        // that follows writes where nothing is damaged.
        for (const char* action : {"product price Confirm", "customer Confirm", "Delete customer",
                                   "autocompile", "Paid all", "Repeat for all week", "consolidation"})
            QTest::newRow(qPrintable(QString("%1 after the schedule met the damage").arg(action)))
                << action << "met before";
        // Nothing has met the damage yet: the autocompile's own first purchase lands on the overwritten
        // page, after the action has read the customers, the month and the default weeks.
        QTest::newRow("autocompile meeting the damage part-way") << "autocompile"
                                                                 << "met part-way";
        // Another program holds the file for a moment after the damage was met: the action that meets
        // it is told the file is in use, and the damage is not forgotten for that.
        for (const char* action : {"product price Confirm", "customer Confirm", "Paid all"})
            QTest::newRow(qPrintable(QString("%1 after the damage and a moment in use").arg(action)))
                << action << "met before, then in use";
    }

    void noWriteOnceTheDamageIsMet()
    {
        QFETCH(QString, action);
        QFETCH(QString, damage);
        TestDb db;
        // Two years of Bianchi's bread, unpaid: enough rows for many pages.
        QVERIFY(
            db.exec("with recursive n(i) as (select 0 union all select i + 1 from n where i < 2999) "
                    "insert into acquisti (idcli, idprodotto, data, giorno, mese, anno, codice, descrizione, "
                    "prezzo, quantita, totale) select ?, 1, '2021-01-01 00:00:00', i % 28 + 1, i % 12 + 1, "
                    "2020 + i % 2, 'PAN01', 'Pane comune', 2.5, 1, 2.5 from n",
                    {TestDb::Bianchi}));
        RecordingSeams seams;

        // The page, as the user left it before the action.
        std::unique_ptr<QWidget> page;
        ContainerProdotti* prodotti = nullptr;
        ContainerClienti* clienti = nullptr;
        ContainerCalendario* calendar = nullptr;
        if (action == "product price Confirm") {
            page.reset(prodotti = new ContainerProdotti);
            prodotti->ElencoProdotti()->SetListIndex(rowOf(prodotti->ElencoProdotti(), "PAN01"));
            QCOMPARE(prodotti->prezzo()->text(), QString("2.5"));
            prodotti->prezzo()->setText("2.75");
        } else if (action == "customer Confirm" || action == "Delete customer") {
            page.reset(clienti = new ContainerClienti);
            clienti->ElencoClienti()->SetListIndex(rowOf(clienti->ElencoClienti(), "Rossi Mario"));
            QCOMPARE(clienti->nome()->text(), QString("Rossi Mario"));
            clienti->nome()->setText("Rossi Mario Srl");
            if (action == "Delete customer") seams.answers = {1}; // delete
        } else if (action != "consolidation") {
            page.reset(calendar = new ContainerCalendario);
            if (action == "autocompile") {
                CalendarFixture::showMonth(*calendar, 3, 2023);
                seams.answers = {1}; // fill
            } else {
                CalendarFixture::selectCustomer(*calendar, TestDb::DAmico);
                CalendarFixture::showMonth(*calendar, 11, 2022);
            }
        }
        QCOMPARE(seams.messages, QStringList());

        const QList<int> leaves = purchaseLeaves();
        QVERIFY(leaves.size() > 10);
        // In the middle of the old purchases, or where the next purchase goes.
        QVERIFY(
            overwritePage(db.path(), damage == "met part-way" ? leaves.last() : leaves[leaves.size() / 2]));
        const QString damaged = Lingua::kFileDamaged().arg(QDir::toNativeSeparators(db.path()));
        if (damage.startsWith("met before")) {
            ContainerScadenziario schedule;
            schedule.RecuperadatidadbElencoMese();
            QCOMPARE(seams.messages, QStringList{damaged});
            // That action is over.
            QCoreApplication::processEvents();
            seams.messages.clear();
        }
        const QByteArray before = digest(db.path());
        if (damage.endsWith("then in use")) {
            ContainerClienti list;
            OtherConnection other(db.path());
            QVERIFY(other.lockForWriting());
            list.BevelButton1_Action();
            QCOMPARE(seams.messages, QStringList{Lingua::kFileInUseForReading()});
            other.release();
            QCoreApplication::processEvents();
            seams.messages.clear();
        }

        if (prodotti) prodotti->BevelButton4_Action();
        if (action == "customer Confirm") clienti->BevelButton4_Action();
        if (action == "Delete customer") clienti->BevelButton3_Action();
        if (action == "autocompile") calendar->BevelButton10_Action(calendar->BevelButton10());
        if (action == "Paid all") calendar->BevelButton16_Action(calendar->BevelButton16());
        if (action == "Repeat for all week") calendar->BevelButton14_Action(calendar->BevelButton14());
        if (action == "consolidation") QVERIFY(IstanzaApp()->_ManutenzioneConsolidazone_Action());

        // Said once, and true: no word of success, and the file is as it was.
        QCOMPARE(seams.messages, QStringList{damaged});
        QCOMPARE(digest(db.path()), before);
        QVERIFY(sqlite3_get_autocommit(ConnessioneDB.Handle()));
        if (prodotti) QCOMPARE(prodotti->prezzo()->text(), QString("2.75"));
        if (clienti && action == "customer Confirm")
            QCOMPARE(clienti->nome()->text(), QString("Rossi Mario Srl"));

        // It stays true for the rest of the run: the next action's write is refused as well, with the
        // same message.
        QCoreApplication::processEvents();
        seams.messages.clear();
        {
            ContainerProdotti newOne;
            newOne.codice()->setText("SEG04");
            newOne.descrizione()->setText("Pane di segale");
            newOne.prezzo()->setText("3.4");
            newOne.BevelButton4_Action();
            QCOMPARE(seams.messages, QStringList{damaged});
            QCOMPARE(newOne.codice()->text(), QString("SEG04"));
        }
        QCOMPARE(digest(db.path()), before);

        // What is not damaged can still be read and shown.
        QCoreApplication::processEvents();
        seams.messages.clear();
        ContainerClienti list;
        QCOMPARE(list.ElencoClienti()->ListCount(), 4);
        QVERIFY(rowOf(list.ElencoClienti(), "Rossi Mario") >= 0);
        QCOMPARE(seams.messages, QStringList());
        QCOMPARE(db.count("prodotti"), 3);
    }

    // Page 1 overwritten while the program runs: the file is no database any more, which is damage like
    // any other, said in those words; nothing more is written, also in the next action.
    void aFirstPageOverwrittenIsDamage()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerProdotti prodotti;
        prodotti.ElencoProdotti()->SetListIndex(rowOf(prodotti.ElencoProdotti(), "PAN01"));
        prodotti.prezzo()->setText("2.75");
        QVERIFY(overwritePage(db.path(), 1));
        const QByteArray before = digest(db.path());
        const QString damaged = Lingua::kFileDamaged().arg(QDir::toNativeSeparators(db.path()));
        prodotti.BevelButton4_Action();
        QCOMPARE(seams.messages, QStringList{damaged});
        QCOMPARE(prodotti.prezzo()->text(), QString("2.75"));
        QCoreApplication::processEvents();
        seams.messages.clear();
        prodotti.BevelButton4_Action();
        QCOMPARE(seams.messages, QStringList{damaged});
        QCOMPARE(digest(db.path()), before);
    }

    // The program ends right after saying the file is damaged, without closing anything (killed, or the
    // power gone): what it leaves on disk at that moment is all the next start has. That start checks
    // the file in full, says it is damaged, and writes nothing; once the file is sound again (a copy
    // put back), it starts normally and checks it no more.
    void theDamageOutlastsTheRun()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString folder = home.filePath("data");
        const QString kept = home.filePath("kept");
        const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", folder.toUtf8());
        const auto restore = qScopeGuard([&] {
            IstanzaApp()->Event_Close();
            qputenv("XDG_DATA_HOME", oldHome);
        });
        const QString path = QDir(folder).filePath("pandix_db.sdb");
        const QString damaged = Lingua::kFileDamaged().arg(QDir::toNativeSeparators(path));

        // What the disk holds at the first message, lock aside (a lock of a program that is gone is
        // taken over), copied into `kept`.
        struct Snapshot : RecordingSeams {
            QString from, to;
            bool taken = false;
            void message(const QString& text, QWidget* parent) override
            {
                RecordingSeams::message(text, parent);
                if (taken || from.isEmpty() || to.isEmpty()) return;
                taken = true;
                QDir().mkpath(to);
                for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files))
                    if (f.suffix() != "lock") QFile::copy(f.filePath(), QDir(to).filePath(f.fileName()));
            }
        } seams;
        seams.from = folder;
        seams.to = kept;

        QVERIFY(IstanzaApp()->openDatabase());
        QVERIFY(ConnessioneDB.SQLExecute("insert into clienti (id, nome) values (1, 'Bianchi Luca')"));
        QVERIFY(
            ConnessioneDB.SQLExecute("insert into prodotti (id, codice, prezzo) values (1, 'PAN01', 2.5)"));
        QVERIFY(ConnessioneDB.SQLExecute(
            "with recursive n(i) as (select 0 union all select i + 1 from n where i < 2999) "
            "insert into acquisti (idcli, idprodotto, data, giorno, mese, anno, codice, descrizione, prezzo, "
            "quantita, totale) select 1, 1, '2021-01-01 00:00:00', i % 28 + 1, i % 12 + 1, 2020 + i % 2, "
            "'PAN01', 'Pane comune', 2.5, 1, 2.5 from n"));
        const QString sound = home.filePath("sound.sdb");
        QVERIFY(QFile::copy(path, sound));
        const QList<int> leaves = purchaseLeaves();
        QVERIFY(leaves.size() > 10);
        QVERIFY(overwritePage(path, leaves[leaves.size() / 2]));
        {
            ContainerScadenziario schedule;
            schedule.RecuperadatidadbElencoMese();
        }
        QCOMPARE(seams.messages, QStringList{damaged});
        QVERIFY(seams.taken);

        // The run ends; the disk is as it was at the message.
        IstanzaApp()->Event_Close();
        QCoreApplication::processEvents();
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().rename(kept, folder));
        const QByteArray before = digest(path);
        seams.messages.clear();
        QVERIFY(!IstanzaApp()->openDatabase());
        QCOMPARE(seams.messages, QStringList{damaged});
        QVERIFY(!ConnessioneDB.IsConnected());
        QCOMPARE(digest(path), before);
        IstanzaApp()->Event_Close();
        QCoreApplication::processEvents();
        // Every start, until the file is sound.
        seams.messages.clear();
        QVERIFY(!IstanzaApp()->openDatabase());
        QCOMPARE(seams.messages, QStringList{damaged});
        IstanzaApp()->Event_Close();
        QCoreApplication::processEvents();

        // A sound copy put back: the start checks it, finds it sound, and opens it for work.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(sound, path));
        seams.messages.clear();
        QVERIFY(IstanzaApp()->openDatabase());
        QCOMPARE(seams.messages, QStringList());
        QVERIFY(ConnessioneDB.SQLExecute("update prodotti set prezzo=2.75 where id=1"));
        QVERIFY(!QFile::exists(FileTrouble::damageMark(path)));
    }
};

PANDIX_TEST_MAIN(TstDamagedFile)
#include "tst_damagedfile.moc"
