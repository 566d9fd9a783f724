#include "OtherConnection.h"
#include "RecordingSeams.h"
#include "TestMain.h"

#include "core/App.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/LongWait.h"
#include "mainwindow/Window1.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

// The database file at start-up: where it lies, how a new one is made, how an old or damaged one is
// treated, and the maintenance command that tidies the zones.
namespace
{
const QString kConnectionMessage = "Attenzione! Errore di connessione al database! Se il problema persiste "
                                   "contattare l'assistenza tecnica!";
const QStringList kTables = {
    "CREATE TABLE prodotti (id integer, codice text, descrizione text, prezzo double, PRIMARY KEY(id))",
    "CREATE TABLE clienti (id integer, nome text, indirizzo text, cap varchar, comune varchar, prov varchar, "
    "tel "
    "varchar, note text, zona varchar, costoservizio double, PRIMARY KEY(id))",
    "CREATE TABLE giornisettimana (id integer, idcliente integer, idprodotto integer, giornosett integer, "
    "codice "
    "text, descrizione text, prezzo double, quantita double, totale double, PRIMARY KEY(id))",
    "CREATE TABLE acquisti (id integer, idcli integer, idprodotto integer, data date, giorno integer, mese "
    "integer, "
    "anno integer, codice text, descrizione text, prezzo double, quantita double, totale double, consegnato "
    "boolean, pagato boolean, PRIMARY KEY(id))",
};

QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QStringList column(const QString& sql, const QVariantList& values = {})
{
    QStringList out;
    const auto rs = ConnessioneDB.SQLSelect(sql, values);
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        out << (rs->IdxField(1).IsNull() ? QString("<null>") : rs->IdxField(1).StringValue());
    return out;
}

// Runs statements on a file of our own making, as an older program or a broken run left it.
void makeFile(const QString& path, const QStringList& statements)
{
    SQLiteDatabase db;
    db.SetDatabaseFile(path);
    QVERIFY(db.CreateDatabaseFile());
    for (const QString& sql : statements)
        QVERIFY2(db.SQLExecute(sql), qPrintable(db.ErrorMessage()));
}
} // namespace

class TstDatabase : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_home = nullptr;

    QString dataFolder() const { return m_home->filePath("data"); }
    QString dbPath() const { return QDir(dataFolder()).filePath("pandix_db.sdb"); }

private slots:
    void init()
    {
        ConnessioneDB.Close();
        m_home = new QTemporaryDir;
        qputenv("XDG_DATA_HOME", dataFolder().toUtf8());
        QDir().mkpath(dataFolder());
    }

    void cleanup()
    {
        // Also gives the data file's lock back before its folder goes.
        IstanzaApp()->Event_Close();
        ConnessioneDB.Close();
        delete m_home;
        m_home = nullptr;
    }

    void firstRunCreatesTheFourTablesExactly()
    {
        RecordingSeams seams;
        QVERIFY(!QFile::exists(dbPath()));
        QVERIFY(IstanzaApp()->openDatabase());
        QCOMPARE(seams.messages, QStringList());
        QVERIFY(ConnessioneDB.IsConnected());
        QCOMPARE(QFileInfo(ConnessioneDB.DatabaseFile()), QFileInfo(dbPath()));
        QCOMPARE(column("select sql from sqlite_master where type='table' order by rowid"), kTables);
        QCOMPARE(column("select name from pragma_table_info('clienti')").last(), QString("costoservizio"));
    }

    void lookupIndexesAreThere()
    {
        QVERIFY(IstanzaApp()->openDatabase());
        const QStringList expected = {"acquisti(idcli,anno,mese,giorno)", "acquisti(anno,mese,giorno)",
                                      "giornisettimana(idcliente,giornosett)", "acquisti(data)"};
        QStringList have;
        const auto rs =
            ConnessioneDB.SQLSelect("select name, tbl_name from sqlite_master where type='index' order "
                                    "by rowid");
        for (; rs && !rs->AtEnd(); rs->MoveNext()) {
            const QStringList cols =
                column("select name from pragma_index_info(?)", {rs->IdxField(1).StringValue()});
            have << rs->IdxField(2).StringValue() + "(" + cols.join(',') + ")";
        }
        QCOMPARE(have, expected);
        // The daily lookups use them.
        const auto p = ConnessioneDB.SQLSelect(
            "explain query plan select * from acquisti where idcli=? and giorno=? and mese=? and anno=?",
            {1, 2, 3, 2022});
        QVERIFY(p && !p->AtEnd());
        QVERIFY2(p->Field("detail").StringValue().contains("USING INDEX idx_acquisti_cliente_giorno"),
                 qPrintable(p->Field("detail").StringValue()));
        // The payment schedule reads only the unpaid purchases, already in date order.
        const auto unpaid = ConnessioneDB.SQLSelect(
            "explain query plan select idcli,data,id from acquisti where (pagato IS NULL or pagato='0') "
            "order by data, id");
        QVERIFY(unpaid && !unpaid->AtEnd());
        QVERIFY2(unpaid->Field("detail").StringValue().contains("USING INDEX idx_acquisti_non_pagati"),
                 qPrintable(unpaid->Field("detail").StringValue()));
    }

    void missingDataFolderIsCreated()
    {
        qputenv("XDG_DATA_HOME", m_home->filePath("new/deeper").toUtf8());
        RecordingSeams seams;
        QVERIFY(IstanzaApp()->openDatabase());
        QVERIFY(QFile::exists(m_home->filePath("new/deeper/pandix_db.sdb")));
        QCOMPARE(seams.messages, QStringList());
    }

    void oldFileGetsTheServiceCostAndKeepsItsRows()
    {
        makeFile(dbPath(),
                 {kTables[0],
                  "CREATE TABLE clienti (id integer, nome text, indirizzo text, cap varchar, comune varchar, "
                  "prov varchar, tel varchar, note text, zona varchar, PRIMARY KEY(id))",
                  kTables[2], kTables[3],
                  "insert into clienti (id, nome, zona) values (1, 'D''Amico', 'NORD'), (2, 'Città', NULL)"});
        RecordingSeams seams;
        QVERIFY(IstanzaApp()->openDatabase());
        QCOMPARE(seams.messages, QStringList());
        QCOMPARE(column("select name || ' ' || type from pragma_table_info('clienti')").last(),
                 QString("costoservizio double"));
        QCOMPARE(column("select nome from clienti order by id"), (QStringList{"D'Amico", "Città"}));
        QCOMPARE(column("select costoservizio from clienti order by id"), (QStringList{"<null>", "<null>"}));
        // The other tables are untouched.
        QCOMPARE(
            column("select sql from sqlite_master where name in ('prodotti','giornisettimana','acquisti') "
                   "order by rowid"),
            (QStringList{kTables[0], kTables[2], kTables[3]}));
    }

    void upToDateFileIsLeftUnchanged()
    {
        QVERIFY(IstanzaApp()->openDatabase());
        QVERIFY(ConnessioneDB.SQLExecute("insert into clienti (nome, costoservizio) values ('Rossi', 2.5)"));
        ConnessioneDB.Close();
        const QByteArray before = digest(dbPath());
        RecordingSeams seams;
        QVERIFY(IstanzaApp()->openDatabase());
        IstanzaApp()->Event_Close();
        QCOMPARE(digest(dbPath()), before);
        QCOMPARE(seams.messages, QStringList());
    }

    void missingTablesAreRepaired_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<int>("customers");
        QTest::newRow("empty file") << QStringList() << 0;
        QTest::newRow("first run cut short") << QStringList{kTables[0], kTables[1],
                                                            "insert into clienti (nome) "
                                                            "values ('Rossi')"}
                                             << 1;
    }

    void missingTablesAreRepaired()
    {
        QFETCH(QStringList, statements);
        if (statements.isEmpty()) {
            QFile f(dbPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            makeFile(dbPath(), statements);
        }
        RecordingSeams seams;
        QVERIFY(IstanzaApp()->openDatabase());
        QCOMPARE(seams.messages, QStringList());
        // A repaired file is like a new one.
        QCOMPARE(column("select sql from sqlite_master where type='table' order by name"),
                 (QStringList{kTables[3], kTables[1], kTables[2], kTables[0]}));
        QCOMPARE(column("select count(*) from sqlite_master where type='index'"), QStringList{"4"});
        QTEST(column("select count(*) from clienti").first().toInt(), "customers");
    }

    void fileThatIsNoDatabaseIsNeverWritten()
    {
        QFile f(dbPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Clienti:\nRossi;Via Roma 1\nBianchi;Corso Italia 10\n").repeated(100));
        f.close();
        const QByteArray before = digest(dbPath());
        RecordingSeams seams;
        QVERIFY(!IstanzaApp()->openDatabase());
        QCOMPARE(seams.messages, QStringList{kConnectionMessage});
        QVERIFY(!ConnessioneDB.IsConnected());
        QCOMPARE(digest(dbPath()), before);
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), QStringList{"pandix_db.sdb"});
        // Ending afterwards is safe.
        IstanzaApp()->Event_Close();
    }

    void folderThatCannotHoldTheFile()
    {
        // A data folder that cannot be made: a plain file stands where it should be.
        QFile blocker(m_home->filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_DATA_HOME", m_home->filePath("blocked/share").toUtf8());
        RecordingSeams seams;
        QVERIFY(!IstanzaApp()->Event_Open());
        QCOMPARE(seams.messages, (QStringList{"Can't create the database file", kConnectionMessage}));
        QVERIFY(!ConnessioneDB.IsConnected());
        // No window was built.
        QVERIFY(!openWindow1());
        IstanzaApp()->Event_Close();
    }

    void closeRunsOncePerRun()
    {
        QVERIFY(IstanzaApp()->openDatabase());
        IstanzaApp()->Event_Close();
        QVERIFY(!ConnessioneDB.IsConnected());
        // A second close of the same run does nothing, not even to a connection made since.
        QVERIFY(ConnessioneDB.Connect());
        IstanzaApp()->Event_Close();
        QVERIFY(ConnessioneDB.IsConnected());
    }

    // Start-up on files the program must not work on: one message, the program ends (or, for a file
    // that can only be read, shows it), and the file stays byte for byte as it was.
    void startUpLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("opens");
        QTest::newRow("another program's tables") << "foreign tables" << false;
        QTest::newRow("another program's clienti") << "foreign clienti" << false;
        QTest::newRow("our tables beside another program's clienti")
            << "foreign clienti beside ours" << false;
        // Our customers table as it was before the service cost, and another program's invoices.
        QTest::newRow("our old clienti beside another program's table")
            << "foreign table beside our old clienti" << false;
        // Our names taken by what is no table: nothing could be written or indexed there.
        QTest::newRow("a view under one of our names") << "foreign view acquisti" << false;
        QTest::newRow("an index under one of our names") << "foreign index clienti" << false;
        QTest::newRow("a virtual table under one of our names") << "foreign virtual clienti" << false;
        QTest::newRow("overwritten pages") << "damaged" << false;
        QTest::newRow("held by another program") << "held" << false;
        // The first start on a file from before the indexes builds them; another program reads the file
        // for a few seconds meanwhile, which a start-up that waits for it more than once outlasts.
        QTest::newRow("read by another program while the indexes are built")
            << "read while indexing" << false;
        QTest::newRow("open in another Pandix") << "locked" << false;
        QTest::newRow("read-only") << "read-only" << true;
        // The file could be written, but not its folder: no journal and no lock can be made beside it.
        QTest::newRow("read-only folder") << "read-only folder" << true;
    }

    void startUpLeavesTheFileAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(bool, opens);
        const QString shown = QDir::toNativeSeparators(dbPath());
        QString expected;
        if (kind.startsWith("foreign")) {
            QStringList statements;
            if (kind == "foreign tables")
                statements = {"create table fatture (numero integer, importo double)",
                              "create table righe (fattura integer, testo text)"};
            else if (kind == "foreign table beside our old clienti")
                statements = {"CREATE TABLE clienti (id integer, nome text, indirizzo text, cap varchar, "
                              "comune varchar, prov varchar, tel varchar, note text, zona varchar, PRIMARY "
                              "KEY(id))",
                              "create table fatture (numero integer, importo double)"};
            else if (kind == "foreign view acquisti")
                statements = {kTables[0], kTables[1], kTables[2],
                              "create view acquisti as select * from giornisettimana"};
            else if (kind == "foreign virtual clienti")
                statements = {
                    kTables[0], kTables[2], kTables[3],
                    "create virtual table clienti using fts5 (id, nome, indirizzo, cap, comune, prov, "
                    "tel, note, zona, costoservizio)"};
            else if (kind == "foreign index clienti")
                statements = {kTables[0], kTables[2], kTables[3],
                              "create index clienti on prodotti (codice)"};
            else
                statements = {"create table clienti (codice text, ragione text, piva text)"};
            if (kind.endsWith("beside ours")) statements << kTables[0] << kTables[2] << kTables[3];
            statements << "insert into clienti (codice) values ('C1')";
            if (kind == "foreign tables") statements.last() = "insert into fatture values (1, 10.5)";
            if (kind == "foreign table beside our old clienti")
                statements.last() = "insert into clienti (nome) values ('Rossi')";
            if (kind == "foreign view acquisti" || kind == "foreign index clienti" ||
                kind == "foreign virtual clienti")
                statements.last() = "insert into prodotti (codice) values ('PAN01')";
            makeFile(dbPath(), statements);
            expected = Lingua::kFileNotPandix().arg(shown);
        } else if (kind == "read while indexing") {
            // Indexes bigger than the page cache (ten pages here, kept in the file), as those of years
            // of purchases are bigger than the usual one.
            makeFile(
                dbPath(),
                QStringList{"pragma default_cache_size=10"} + kTables +
                    QStringList{"with recursive n(i) as (select 1 union all select i + 1 from n where i "
                                "< 3000) insert into acquisti (idcli, giorno, mese, anno, codice) select "
                                "i % 50, i % 28 + 1, i % 12 + 1, 2020 + i % 3, 'PAN01' from n"});
            // At start-up the message says that the program closes, and that it can start again.
            expected = Lingua::kFileInUseAtStartUp().arg(shown);
        } else {
            // A Pandix file of some size, with its indexes.
            QStringList statements = kTables + App::indexSchema();
            statements
                << "with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
                   "insert into clienti (nome, zona) select 'Cliente ' || i || ' con un nome lungo', 'NORD' "
                   "from n";
            makeFile(dbPath(), statements);
        }
        SQLiteDatabase other;
        OtherConnection reader(dbPath());
        QLockFile pandix(dbPath() + ".lock");
        QProcess chattr;
        if (kind == "damaged") {
            // Everything after the first page (the schema) is overwritten.
            QFile f(dbPath());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 4 * 4096);
            QVERIFY(f.seek(4096));
            f.write(QByteArray(int(f.size()) - 4096, char(0x5a)));
            f.close();
            expected = Lingua::kFileDamaged().arg(shown);
        } else if (kind == "held") {
            other.SetDatabaseFile(dbPath());
            QVERIFY(other.Connect());
            QVERIFY(other.SQLExecute("begin exclusive"));
            expected = Lingua::kFileInUseAtStartUp().arg(shown);
        } else if (kind == "read while indexing") {
            QVERIFY(reader.lockForReading());
            reader.releaseAfter(3000);
        } else if (kind == "locked") {
            QVERIFY(pandix.tryLock(0));
            expected = Lingua::kPandixAlreadyOpen().arg(shown);
        } else if (kind == "read-only") {
            QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::ReadGroup);
            if (QFileInfo(dbPath()).isWritable()) {
                // Permissions do not stop the superuser: an immutable file does.
                chattr.start("chattr", {"+i", dbPath()});
                if (!chattr.waitForFinished() || chattr.exitCode() != 0)
                    QSKIP("no way to make a read-only file here");
            }
            expected = Lingua::kFileReadOnly().arg(shown);
        } else if (kind == "read-only folder") {
            chattr.start("chattr", {"+i", dataFolder()});
            if (!chattr.waitForFinished() || chattr.exitCode() != 0)
                QSKIP("no way to make a read-only folder here");
            QVERIFY(QFileInfo(dbPath()).isWritable());
            expected = Lingua::kFolderReadOnly().arg(QDir::toNativeSeparators(dataFolder()), shown);
        }
        const QByteArray before = digest(dbPath());

        RecordingSeams seams;
        const bool opened = IstanzaApp()->Event_Open();
        const QStringList messages = seams.messages;
        const bool connected = ConnessioneDB.IsConnected();
        const bool window = openWindow1() != nullptr;
        int customers = -1;
        if (opened) customers = column("select count(*) from clienti").value(0).toInt();
        delete openWindow1();
        IstanzaApp()->Event_Close();
        if (kind == "held") other.Close();
        reader.release();
        if (kind == "read-only") QProcess::execute("chattr", {"-i", dbPath()});
        if (kind == "read-only folder") QProcess::execute("chattr", {"-i", dataFolder()});

        QCOMPARE(messages, QStringList{expected});
        QCOMPARE(opened, opens);
        QCOMPARE(connected, opens);
        QCOMPARE(window, opens);
        // A file that can only be read still shows its data.
        if (opens) QCOMPARE(customers, 300);
        QCOMPARE(digest(dbPath()), before);
        // No lock is left behind by a start-up that ended, nor by the run.
        if (kind != "locked") QVERIFY(!QFile::exists(dbPath() + ".lock"));
        QVERIFY(!QFile::exists(App::lockOutsideFolder(dbPath())));
    }

    // What the user added to a Pandix file with another tool is theirs: the file opens as it would
    // without it, and their tables (with their rows), indexes, views and triggers stay as they are.
    void userAdditionsStayTheirs_data()
    {
        QTest::addColumn<QStringList>("ours");
        QTest::addColumn<QStringList>("added");
        const QStringList oldCustomers = {
            kTables[0],
            "CREATE TABLE clienti (id integer, nome text, indirizzo text, cap "
            "varchar, comune varchar, prov varchar, tel varchar, note text, zona "
            "varchar, PRIMARY KEY(id))",
            kTables[2], kTables[3]};
        QTest::newRow("a table of their own") << kTables << QStringList{"create table appunti (testo text)"};
        QTest::newRow("a table, an index and a trigger of their own")
            << kTables
            << QStringList{"create table appunti (testo text)",
                           "create index appunti_testo on appunti (testo)",
                           "create trigger nuovo_cliente after insert on clienti begin insert into appunti "
                           "values (new.nome); end"};
        QTest::newRow("a table with an extra column of their own")
            << kTables
            << QStringList{"alter table clienti add sconto double", "create table appunti (testo text)"};
        // No table beside ours: the upgrade writes only into our own tables.
        QTest::newRow("an index and a view of their own on an old file")
            << oldCustomers
            << QStringList{"create index clienti_nome on clienti (nome)",
                           "create view elenco as select nome from clienti"};
    }

    void userAdditionsStayTheirs()
    {
        QFETCH(QStringList, ours);
        QFETCH(QStringList, added);
        QStringList statements = ours + added;
        statements << "insert into clienti (nome) values ('Rossi')";
        const bool ownTable = added.join(' ').contains("create table appunti");
        if (ownTable) statements << "insert into appunti (testo) values ('Chiamare prima delle 8')";
        makeFile(dbPath(), statements);
        const auto theirs = [] {
            return column(
                "select type || ' ' || name || ': ' || sql from sqlite_master where name not in "
                "('prodotti', 'clienti', 'giornisettimana', 'acquisti') and name not like 'idx\\_%' "
                "escape '\\' order by name");
        };
        QStringList before;
        {
            SQLiteDatabase file;
            file.SetDatabaseFile(dbPath());
            QVERIFY(file.Connect());
            const auto rs =
                file.SQLSelect("select type || ' ' || name || ': ' || sql from sqlite_master where "
                               "name not in ('prodotti', 'clienti', 'giornisettimana', "
                               "'acquisti') order by name");
            for (; rs && !rs->AtEnd(); rs->MoveNext())
                before << rs->IdxField(1).StringValue();
        }
        QCOMPARE(before.size(), added.size() - (added.first().startsWith("alter") ? 1 : 0));

        RecordingSeams seams;
        QVERIFY(IstanzaApp()->Event_Open());
        QCOMPARE(seams.messages, QStringList());
        QVERIFY(openWindow1());
        delete openWindow1();
        QCOMPARE(theirs(), before);
        QCOMPARE(column("select nome from clienti"), QStringList{"Rossi"});
        if (ownTable) QVERIFY(column("select testo from appunti").contains("Chiamare prima delle 8"));
        // Ours is brought up to date all the same.
        QCOMPARE(column("select name from pragma_table_info('clienti') where name='costoservizio'"),
                 QStringList{"costoservizio"});
        QCOMPARE(column("select count(*) from sqlite_master where type='index' and name like 'idx\\_%' "
                        "escape '\\'"),
                 QStringList{"4"});
        // The user's trigger still does its work on what Pandix writes.
        if (added.join(' ').contains("trigger")) {
            QVERIFY(ConnessioneDB.SQLExecute("insert into clienti (nome) values ('Bianchi')"));
            QCOMPARE(column("select testo from appunti order by rowid").last(), QString("Bianchi"));
        }
    }

    // The first start on an old file builds its indexes under the wait window, with its own text; any
    // other long statement shows the generic one. The window goes once the event loop has control.
    void longWorkShowsTheWaitWindow()
    {
        makeFile(dbPath(),
                 kTables + QStringList{"with recursive n(i) as (select 1 union all select i + 1 from n "
                                       "where i < 20000) insert into acquisti (idcli, giorno, mese, "
                                       "anno) select i % 50, i % 28 + 1, i % 12 + 1, 2020 from n"});
        QStringList shown;
        int hidden = 0;
        LongWait::setDisplay([&](const QString& text) { shown << text; }, [&] { ++hidden; });
        // Here the work need not last a second.
        LongWait::setDelay(0);
        const auto restore = qScopeGuard([] {
            LongWait::setDisplay({}, {});
            LongWait::setDelay(1000);
        });
        const auto backToTheEventLoop = [] {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            loop.exec();
        };
        RecordingSeams seams;
        QVERIFY(IstanzaApp()->openDatabase());
        QCOMPARE(column("select count(*) from sqlite_master where type='index'"), QStringList{"4"});
        QCOMPARE(shown, QStringList{Lingua::kWaitingIndexes()});
        QCOMPARE(hidden, 0);
        backToTheEventLoop();
        QCOMPARE(hidden, 1);

        QCOMPARE(column("select sum(giorno) from acquisti where mese > 0").size(), 1);
        QCOMPARE(shown, (QStringList{Lingua::kWaitingIndexes(), Lingua::kWaiting()}));
        backToTheEventLoop();
        QCOMPARE(hidden, 2);
        QCOMPARE(seams.messages, QStringList());
    }

    void consolidationTidiesEveryZone()
    {
        QVERIFY(IstanzaApp()->openDatabase());
        const QVariantList zones = {" nord ", "Nord", "NORD\t", QVariant(), "città", "", "  Sud\n"};
        for (const QVariant& z : zones)
            QVERIFY(ConnessioneDB.SQLExecute("insert into clienti (nome, zona) values ('x', ?)", {z}));
        RecordingSeams seams;
        QVERIFY(IstanzaApp()->_ManutenzioneConsolidazone_Action());
        QCOMPARE(seams.messages, QStringList{"Zone consolidate"});
        QCOMPARE(column("select zona from clienti order by id"),
                 (QStringList{"NORD", "NORD", "NORD", "", "CITTÀ", "", "SUD"}));
    }

    void consolidationWithoutCustomers()
    {
        QVERIFY(IstanzaApp()->openDatabase());
        RecordingSeams seams;
        QVERIFY(IstanzaApp()->_ManutenzioneConsolidazone_Action());
        QCOMPARE(seams.messages, QStringList{"Zone consolidate"});
    }

    void consolidationThatFailsSaysSoOnly()
    {
        QVERIFY(IstanzaApp()->openDatabase());
        QVERIFY(ConnessioneDB.SQLExecute(
            "insert into clienti (id, nome, zona) values (1, 'a', ' nord'), (2, 'b', "
            "'sud '), (3, 'c', 'est')"));
        QVERIFY(
            ConnessioneDB.SQLExecute("create trigger blocca before update on clienti when new.id = 2 begin "
                                     "select raise(abort, 'zona bloccata'); end"));
        RecordingSeams seams;
        // The failure is said once the job has let go of the file: meanwhile another program reads it
        // and writes to it.
        OtherConnection other(dbPath());
        QStringList meanwhile;
        seams.whileMessage = [&](const QString&) {
            meanwhile << other.value("select zona from clienti where id=1").toString();
            meanwhile << (other.exec("insert into prodotti (codice) values ('PAN01')") ? "written"
                                                                                       : "refused");
        };
        QVERIFY(IstanzaApp()->_ManutenzioneConsolidazone_Action());
        QCOMPARE(seams.messages, QStringList{"zona bloccata"});
        QCOMPARE(meanwhile, (QStringList{" nord", "written"}));
        seams.whileMessage = nullptr;
        // One transaction: not even the zone before the failure was changed.
        QCOMPARE(column("select zona from clienti order by id"), (QStringList{" nord", "sud ", "est"}));

        // The query itself fails: its message, and no success notice.
        QVERIFY(ConnessioneDB.SQLExecute("drop table clienti"));
        seams.messages.clear();
        QVERIFY(IstanzaApp()->_ManutenzioneConsolidazone_Action());
        QCOMPARE(seams.messages, QStringList{"no such table: clienti"});
    }

    void consolidationThatCannotFinishWritesNothing_data()
    {
        QTest::addColumn<QString>("obstacle");
        // Another program reads the file: the zones are updated but the commit cannot get through.
        QTest::newRow("commit kept out by a reader") << "reader";
        // Another program writes the file: not even the zones can be read.
        QTest::newRow("file held by a writer") << "writer";
        QTest::newRow("read-only connection") << "query_only";
        // The third row cannot be read: the first two must not be written either.
        QTest::newRow("read error half-way") << "read error";
    }
    void consolidationThatCannotFinishWritesNothing()
    {
        QFETCH(QString, obstacle);
        QVERIFY(IstanzaApp()->openDatabase());
        QStringList before = {" nord", "sud ", "est"};
        QVERIFY(ConnessioneDB.SQLExecute(
            "insert into clienti (id, nome, zona) values (1, 'a', ' nord'), (2, 'b', "
            "'sud '), (3, 'c', 'est')"));
        QString table = "clienti";
        if (obstacle == "read error") {
            // The zones come through a view whose third row fails while it is read; its
            // updates reach the table underneath.
            table = "tabella";
            QVERIFY(ConnessioneDB.SQLExecute("alter table clienti rename to tabella"));
            QVERIFY(ConnessioneDB.SQLExecute("alter table tabella add n integer"));
            QVERIFY(ConnessioneDB.SQLExecute("update tabella set n=-9223372036854775807 - 1 where id=3"));
            QVERIFY(ConnessioneDB.SQLExecute("create view clienti as select id, case when abs(n) >= 0 then "
                                             "zona end as zona from tabella"));
            QVERIFY(
                ConnessioneDB.SQLExecute("create trigger scrivi instead of update on clienti begin update "
                                         "tabella set zona=new.zona where id=old.id; end"));
            QVERIFY(ConnessioneDB.SQLExecute("update tabella set n=0 where id<3"));
        }
        OtherConnection other(dbPath());
        QVERIFY(other.isOpen());
        if (obstacle == "reader") QVERIFY(other.lockForReading());
        if (obstacle == "writer") QVERIFY(other.lockForWriting());
        if (obstacle == "query_only") QVERIFY(ConnessioneDB.SQLExecute("pragma query_only=1"));

        RecordingSeams seams;
        QVERIFY(IstanzaApp()->_ManutenzioneConsolidazone_Action());
        // One message, the database's, and no word of success.
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY(seams.messages[0] != "Zone consolidate");
        // The action is over once control is back in the event loop.
        QCoreApplication::processEvents();
        other.release();
        QVERIFY(ConnessioneDB.SQLExecute("pragma query_only=0"));
        QCOMPARE(column("select zona from " + table + " order by id"), before);
        QVERIFY(sqlite3_get_autocommit(ConnessioneDB.Handle()));
    }

    void consolidationWaitsForABriefLock()
    {
        // Another program's short write is waited for, not reported as a failure.
        QVERIFY(IstanzaApp()->openDatabase());
        QVERIFY(ConnessioneDB.SQLExecute("insert into clienti (id, nome, zona) values (1, 'a', ' nord')"));
        OtherConnection other(dbPath());
        QVERIFY(other.lockForWriting());
        other.releaseAfter(200);
        RecordingSeams seams;
        QVERIFY(IstanzaApp()->_ManutenzioneConsolidazone_Action());
        QCOMPARE(seams.messages, QStringList{"Zone consolidate"});
        QCOMPARE(column("select zona from clienti"), QStringList{"NORD"});
    }
};

PANDIX_TEST_MAIN(TstDatabase)
#include "tst_database.moc"
