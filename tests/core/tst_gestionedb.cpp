/*
 * Checks the SQLite connection layer against real files: opening and creating, selects and their
 * record sets, writes, prepared statements, transactions and the next-id rule. Cases that use the
 * shared ConnessioneDB first build a TestDb, whose sample holds four customers, three products and
 * five purchases, or which starts without rows when given NoSample; the others open their own
 * SQLiteDatabase. A RecordingSeams collects the messages the user would have seen, so a case can
 * tell a failure that is shown from one that is only returned. Results are mostly read back
 * through TestDb's value and count, apart from the call under test.
 */
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "core/GestioneDB.h"
#include "core/Lingua.h"

#include <QDir>
#include <QFile>

// The connection, its record sets and its query helpers.
class TstGestioneDB : public QObject
{
    Q_OBJECT
private slots:
    // Connect on a missing path has to fail and leave the disk untouched, so a mistyped path
    // cannot turn into a new empty file. Only CreateDatabaseFile makes one, and it leaves the
    // connection open, hence the Close before the next step.
    void connectNeverCreatesAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing.sdb");
        SQLiteDatabase db;
        db.SetDatabaseFile(path);
        QVERIFY(!db.Connect());
        QVERIFY(!db.ErrorMessage().isEmpty());
        QVERIFY(!QFile::exists(path));
        QVERIFY(db.CreateDatabaseFile());
        QVERIFY(QFile::exists(path));
        db.Close();
        // Creating over a file that is there already is refused, the file kept.
        QVERIFY(!db.CreateDatabaseFile());
        // Connecting after the refused creation shows that the refusal harmed neither the file nor
        // the connection object.
        QVERIFY(db.Connect());
    }

    void connectRefusesAFileThatIsNoDatabase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("text.sdb");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The 46-byte line repeated 20 times gives 920 bytes, well past SQLite's 100-byte header,
        // so the file is judged by its content. An empty file would not do here, because SQLite
        // takes one for an empty database.
        f.write(QByteArray("just some text, certainly not a database file\n").repeated(20));
        // Closing writes out QFile's buffer; without it the connection could still find an empty
        // file.
        f.close();
        SQLiteDatabase db;
        db.SetDatabaseFile(path);
        QVERIFY(!db.Connect());
        QVERIFY(!db.IsConnected());
        // The text is SQLite's own, passed on unchanged.
        QCOMPARE(db.ErrorMessage(), QString("file is not a database"));
    }

    // Without a connection each operation returns its failure value and shows no message, so
    // callers need no check of their own beforehand. Commit on the connection is the exception and
    // returns true, as nothing is waiting to be committed.
    void unconnectedOperationsDoNothing()
    {
        RecordingSeams seams;
        SQLiteDatabase db;
        QVERIFY(!db.SQLSelect("select 1"));
        QVERIFY(!db.SQLExecute("create table t (a)"));
        DatabaseRecord r;
        r.Column("a", "x");
        QVERIFY(!db.InsertRecord("t", r));
        QVERIFY(!db.UpdateRecord("t", 1, r));
        QVERIFY(db.Commit());
        QCOMPARE(db.LastInsertID(), 0);
        {
            Transaction t(db);
            QVERIFY(!t.IsActive());
            // Unlike the connection's Commit, a guard that never became active reports false, so a
            // job cannot take its work for saved.
            QVERIFY(!t.Commit());
        }
        db.Close();
        // An error text has to be there even though nothing was ever opened and Close has just
        // run.
        QVERIFY(!db.ErrorMessage().isEmpty());
        QCOMPARE(seams.messages, QStringList());
    }

    void failedSelectGivesNoRecordSetAndTheMessage()
    {
        TestDb db;
        RecordingSeams seams;
        QVERIFY(!ConnessioneDB.SQLSelect("select nmoe from clienti"));
        // This one fails while the statement is being compiled, before any row is asked for.
        QCOMPARE(ConnessioneDB.ErrorMessage(), QString("no such column: nmoe"));
        // A failure while taking the first row is a failure of the select too.
        QVERIFY(!ConnessioneDB.SQLSelect("select abs(-9223372036854775807 - 1)"));
        // The argument is -9223372036854775808, which has no positive counterpart in 64 bits.
        // SQLite notices only when it computes the row, so SQLSelect must already take the first
        // row before it returns.
        QCOMPARE(ConnessioneDB.ErrorMessage(), QString("integer overflow"));
        // A select shows nothing by itself: the caller does.
        QCOMPARE(seams.messages, QStringList());
        QVERIFY(ConnessioneDB.SQLSelect("select nome from clienti"));
        // A select that succeeds clears the error the previous one left, so ErrorMessage speaks of
        // the latest operation.
        QCOMPARE(ConnessioneDB.ErrorMessage(), QString());
    }

    // Once a record set has been handed out, the caller has no return value left to check. A
    // failure in MoveNext is therefore shown by the record set itself, in contrast to a select
    // that fails on its first row.
    void errorWhileSteppingEndsTheRecordSet()
    {
        TestDb db(TestDb::NoSample);
        RecordingSeams seams;
        QVERIFY(db.exec("create table t (v integer)"));
        // abs works for 1, overflows on the second row, and the 3 must never be reached.
        QVERIFY(db.exec("insert into t values (1), (-9223372036854775807 - 1), (3)"));
        auto rs = ConnessioneDB.SQLSelect("select abs(v) from t order by rowid");
        QVERIFY(rs);
        QVERIFY(!rs->AtEnd());
        QCOMPARE(rs->IdxField(1).IntegerValue(), 1);
        rs->MoveNext();
        // AtEnd is true after a failure as well, so a plain reading loop stops. Failed is what
        // tells a broken read from a complete one.
        QVERIFY(rs->AtEnd());
        QVERIFY(rs->Failed());
        QCOMPARE(seams.messages, QStringList{"integer overflow"});
        QCOMPARE(ConnessioneDB.ErrorMessage(), QString("integer overflow"));
        QVERIFY(ConnessioneDB.Error());
        // Moving on past the failure must not repeat the message, and the fields of an ended set
        // read as null.
        rs->MoveNext();
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY(rs->IdxField(1).IsNull());
    }

    void onlyOneStatementRuns()
    {
        TestDb db;
        RecordingSeams seams;
        QVERIFY(!ConnessioneDB.SQLExecute("delete from acquisti; drop table clienti"));
        QVERIFY(!ConnessioneDB.SQLSelect("select 1; delete from acquisti"));
        // All five purchases remain, so the text is refused as a whole: not even the first
        // statement, valid by itself, has run.
        QCOMPARE(db.count("acquisti"), 5);
        QCOMPARE(db.count("clienti"), 4);
        // Two refusals but one message: SQLExecute shows its failure, while SQLSelect leaves that
        // to its caller.
        QCOMPARE(seams.messages.size(), 1);
        // A closing semicolon is no second statement.
        QVERIFY(ConnessioneDB.SQLExecute("delete from acquisti where id=?;  ", {5}));
        QCOMPARE(db.count("acquisti"), 4);
    }

    void valuesAreBoundNeverWrittenIntoTheText()
    {
        TestDb db;
        RecordingSeams seams;
        // Pasted into an insert, the quote and bracket would close the value list and the rest
        // would run as a second statement; bound, it is just a name.
        const QString nasty = "O'Hara'); drop table clienti; --";
        DatabaseRecord r;
        r.Column("nome", nasty);
        r.Column("zona", "NORD");
        r.DoubleColumn("costoservizio", 7.25);
        QVERIFY(ConnessioneDB.InsertRecord("clienti", r));
        const qint64 id = ConnessioneDB.LastInsertID();
        // The sample's customers take ids 1 to 4, so the new row gets 5.
        QCOMPARE(id, 5);
        QCOMPARE(db.value("select nome from clienti where id=?", {id}).toString(), nasty);
        QCOMPARE(db.value("select typeof(costoservizio) from clienti where id=?", {id}).toString(),
                 QString("real"));

        // An update changes the named columns of that row only.
        DatabaseRecord u;
        u.Column("nome", "D'Amico");
        u.NullColumn("zona");
        QVERIFY(ConnessioneDB.UpdateRecord("clienti", id, u));
        QCOMPARE(db.value("select nome from clienti where id=?", {id}).toString(), QString("D'Amico"));
        // NullColumn must store a real NULL, which comes back as an invalid QVariant; an empty
        // string would be valid.
        QVERIFY(!db.value("select zona from clienti where id=?", {id}).isValid());
        QCOMPARE(db.value("select costoservizio from clienti where id=?", {id}).toDouble(), 7.25);
        QCOMPARE(db.value("select nome from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString("Rossi Mario"));
        // A row that is gone: nothing changes, and that is no failure.
        QVERIFY(ConnessioneDB.UpdateRecord("clienti", 999, u));
        // Changes is how a caller can tell that the row was gone, since UpdateRecord returns true
        // either way.
        QCOMPARE(ConnessioneDB.Changes(), 0);
        QCOMPARE(seams.messages, QStringList());
    }

    // Dates go into the file as text in one fixed form. A bare QDate gets midnight as its time, a
    // QDateTime keeps its own with leading zeros, so 7:05:09 becomes 07:05:09. Booleans become 1
    // and 0.
    void boundDatesAndBooleansAreStoredAsTheFilesHoldThem()
    {
        TestDb db;
        DatabaseRecord r;
        r.IntegerColumn("idcli", TestDb::Bianchi);
        r.DateColumn("data", QDate(2023, 2, 28));
        r.BooleanColumn("consegnato", true);
        r.BooleanColumn("pagato", false);
        QVERIFY(ConnessioneDB.InsertRecord("acquisti", r));
        const qint64 id = ConnessioneDB.LastInsertID();
        QCOMPARE(db.value("select data from acquisti where id=?", {id}).toString(),
                 QString("2023-02-28 00:00:00"));
        QCOMPARE(db.value("select consegnato from acquisti where id=?", {id}).toLongLong(), 1);
        QCOMPARE(db.value("select pagato from acquisti where id=?", {id}).toLongLong(), 0);
        QVERIFY(ConnessioneDB.SQLExecute("update acquisti set data=? where id=?",
                                         {QDateTime(QDate(2023, 3, 1), QTime(7, 5, 9)), id}));
        QCOMPARE(db.value("select data from acquisti where id=?", {id}).toString(),
                 QString("2023-03-01 07:05:09"));
    }

    // Each row gives an SQL literal followed by what every accessor must make of it: text,
    // integer, real, boolean and date. The conversions are independent of one another, so a value
    // can be true as a boolean and 0 as an integer.
    void fieldValues_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<double>("real");
        QTest::addColumn<bool>("boolean");
        QTest::addColumn<QDate>("date");

        QTest::newRow("null") << "NULL"
                              << "" << qint64(0) << 0.0 << false << QDate();
        QTest::newRow("integer") << "42"
                                 << "42" << qint64(42) << 42.0 << true << QDate();
        QTest::newRow("zero") << "0"
                              << "0" << qint64(0) << 0.0 << false << QDate();
        QTest::newRow("real keeps its text") << "3.0"
                                             << "3.0" << qint64(3) << 3.0 << true << QDate();
        // The integer is cut, not rounded: 2.7 gives 2.
        QTest::newRow("real cut to an integer") << "2.7"
                                                << "2.7" << qint64(2) << 2.7 << true << QDate();
        // 9007199254740993 is 2^53 + 1, which a double cannot hold and rounds to ...992. The
        // integer therefore has to be read directly, never by way of the double.
        QTest::newRow("integer beyond a double")
            << "9007199254740993"
            << "9007199254740993" << qint64(9007199254740993) << 9007199254740992.0 << true << QDate();
        QTest::newRow("utf-8 text") << "'Città'"
                                    << "Città" << qint64(0) << 0.0 << false << QDate();
        // Text read as a number gives its leading digits, here 2022 up to the first dash. The
        // boolean stays false all the same, because text is not judged by its number.
        QTest::newRow("date") << "'2022-11-01'"
                              << "2022-11-01" << qint64(2022) << 2022.0 << false << QDate(2022, 11, 1);
        QTest::newRow("date and time")
            << "'2022-11-01 13:45:00'"
            << "2022-11-01 13:45:00" << qint64(2022) << 2022.0 << false << QDate(2022, 11, 1);
        // Only the year-first form is a date; day-first text gives an invalid QDate, and its
        // number stops at the slash, giving 1.
        QTest::newRow("no date") << "'01/11/2022'"
                                 << "01/11/2022" << qint64(1) << 1.0 << false << QDate();
        QTest::newRow("impossible date") << "'2022-02-30'"
                                         << "2022-02-30" << qint64(2022) << 2022.0 << false << QDate();
        // The time part is checked too: hour 25 makes the whole value no date, although the day
        // alone would be valid.
        QTest::newRow("date with an impossible time")
            << "'2022-11-01 25:00:00'"
            << "2022-11-01 25:00:00" << qint64(2022) << 2022.0 << false << QDate();
        // The second character is the letter O, so the number ends after the 2.
        QTest::newRow("letters in the year") << "'2O22-11-01'"
                                             << "2O22-11-01" << qint64(2) << 2.0 << false << QDate();
        QTest::newRow("date with a T")
            << "'2024-02-29T07:30:00'"
            << "2024-02-29T07:30:00" << qint64(2024) << 2024.0 << false << QDate(2024, 2, 29);
        // The word counts as true whatever its number, which is 0 as it has no leading digits.
        QTest::newRow("text true") << "'True'"
                                   << "True" << qint64(0) << 0.0 << true << QDate();
        // The bytes 43 69 74 are the letters C, i, t: a blob reads as text, but its number is 0.
        QTest::newRow("blob") << "x'436974'"
                              << "Cit" << qint64(0) << 0.0 << false << QDate();
    }

    void fieldValues()
    {
        QFETCH(QString, expression);
        TestDb db(TestDb::NoSample);
        // The expression is joined into the text so that SQLite gives the value its own type;
        // bound as a QString it would always arrive as text.
        const auto rs = ConnessioneDB.SQLSelect("select " + expression + " as v");
        QVERIFY(rs);
        // The column is called v and asked for as V: lookup by name ignores case, and Name still
        // returns the spelling of the select.
        const DatabaseField f = rs->Field("V");
        QCOMPARE(f.Name(), QString("v"));
        QTEST(f.StringValue(), "text");
        QTEST(f.IntegerValue(), "integer");
        QTEST(f.DoubleValue(), "real");
        QTEST(rs->IdxDouble(1), "real");
        // The Idx readers count from 1, so with a single column both 0 and 2 are out of range and
        // give a zero, an empty text or false.
        QCOMPARE(rs->IdxDouble(0), 0.0);
        QCOMPARE(rs->IdxDouble(2), 0.0);
        // Read straight from the row, each value is the field's.
        QTEST(rs->IdxText(1), "text");
        QTEST(rs->IdxInteger(1), "integer");
        QTEST(rs->IdxBoolean(1), "boolean");
        QCOMPARE(rs->IdxText(2), QString());
        QCOMPARE(rs->IdxInteger(0), 0);
        QVERIFY(!rs->IdxBoolean(2));
        QTEST(f.BooleanValue(), "boolean");
        QTEST(f.DateValue(), "date");
    }

    // ColumnType counts columns from 0, while IdxField counts from 1. With seven columns the valid
    // indexes are 0 to 6 for the one and 1 to 7 for the other.
    void columnTypesComeFromTheDeclaration()
    {
        TestDb db;
        const auto rs = ConnessioneDB.SQLSelect(
            "select data, prezzo, id, consegnato, codice, max(totale), data || '' from acquisti where id=?",
            {1});
        QVERIFY(rs);
        QCOMPARE(rs->FieldCount(), 7);
        QCOMPARE(rs->ColumnType(0), 8);
        QCOMPARE(rs->ColumnType(1), 7);
        // The exact type of these columns is left open. What matters is that none passes for the
        // type of data or prezzo, including the last two, which are expressions and have no
        // declared type.
        const QList<int> textLike = {RecordSet::TypeInteger, RecordSet::TypeBoolean, RecordSet::TypeText};
        for (int i = 2; i < 7; ++i) {
            QVERIFY2(rs->ColumnType(i) != 7 && rs->ColumnType(i) != 8, qPrintable(rs->ColumnName(i)));
            QVERIFY(textLike.contains(rs->ColumnType(i)));
        }
        // Index 7 is one past the last column and gives the null type.
        QCOMPARE(rs->ColumnType(7), int(RecordSet::TypeNull));
        // Fields out of range are empty, never a crash.
        QVERIFY(rs->IdxField(0).IsNull());
        QVERIFY(rs->IdxField(8).IsNull());
        QVERIFY(rs->Field("nessuna").IsNull());
    }

    // A select asked again, as a page or a print asks it for every row, reads what the file holds at
    // that moment with the values given that time.
    void aSelectAskedAgainReadsAfresh()
    {
        // Declared before the connection, the folder is destroyed after it, so the files are not
        // removed while still open.
        QTemporaryDir dir;
        SQLiteDatabase db;
        db.SetDatabaseFile(dir.filePath("a.sdb"));
        QVERIFY(db.CreateDatabaseFile());
        QVERIFY(db.SQLExecute("create table t (k integer, v text)"));
        QVERIFY(db.SQLExecute("insert into t values (1, 'uno'), (2, 'due'), (3, 'tre')"));
        // With {1, 0} only the first half can match. With two nulls k=? is never true, and the
        // second half picks row 3, so the answer shows which values were really bound.
        const QString sql = "select v from t where k=? or (? is null and k=3)";
        // The record set ends with each call, so the next call asks the same text when no earlier
        // run of it is still open. A failed select and one without rows both give "none".
        const auto value = [&](const QVariantList& values) {
            const auto rs = db.SQLSelect(sql, values);
            return rs && !rs->AtEnd() ? rs->IdxField(1).StringValue() : QString("none");
        };
        QCOMPARE(value({1, 0}), QString("uno"));
        QCOMPARE(value({2, 0}), QString("due"));
        // A value left over from the run before would find "due" here; a null has to replace it
        // like any other value.
        QCOMPARE(value({QVariant(), QVariant()}), QString("tre"));
        // Too few values are refused also after a run that had them all, and take nothing away.
        QVERIFY(!db.SQLSelect(sql, {2}));
        // The refused call had one value for two placeholders; the same select must still run
        // normally afterwards.
        QCOMPARE(value({2, 0}), QString("due"));

        // Two record sets of the same select open at once each keep their own rows.
        {
            const auto first = db.SQLSelect("select k from t order by k");
            const auto second = db.SQLSelect("select k from t order by k");
            QVERIFY(first && second);
            // Only the first set moves, to 2, and the second must stay on 1. Sets sharing one
            // running statement would move together.
            first->MoveNext();
            QCOMPARE(first->IdxField(1).IntegerValue(), 2);
            QCOMPARE(second->IdxField(1).IntegerValue(), 1);
        }

        // Rows written and columns added in between are read.
        QVERIFY(db.SQLExecute("update t set v='one' where k=1"));
        QCOMPARE(value({1, 0}), QString("one"));
        QVERIFY(db.SQLExecute("alter table t add column w text default 'w'"));
        {
            const auto rs = db.SQLSelect("select * from t where k=?", {1});
            QVERIFY(rs);
            // Three columns: the added w is seen although the table was created with two.
            QCOMPARE(rs->FieldCount(), 3);
            QCOMPARE(rs->Field("w").StringValue(), QString("w"));
        }
        {
            // The same select is run once more before the table goes. The block ends its record
            // set first, because SQLite will not drop a table while a statement is still reading
            // it.
            const auto rs = db.SQLSelect("select * from t where k=?", {1});
            QVERIFY(rs);
        }
        // A table dropped fails the select, as a first asking of it would.
        QVERIFY(db.SQLExecute("drop table t"));
        QVERIFY(!db.SQLSelect("select * from t where k=?", {1}));
        QCOMPARE(db.ErrorMessage(), QString("no such table: t"));
        QVERIFY(db.SQLExecute("create table t (k integer, v text)"));
        QVERIFY(db.SQLExecute("insert into t values (1, 'primo')"));
        // The table is back under the same name with other content, and the earlier select must
        // find the new row, not fail or return "uno".
        QCOMPARE(value({1, 0}), QString("primo"));

        // A record set that outlives its connection's closing serves no later select, also once the
        // connection is open on another file.
        auto survivor = db.SQLSelect(sql, {1, 0});
        QVERIFY(survivor);
        db.Close();
        db.SetDatabaseFile(dir.filePath("b.sdb"));
        QVERIFY(db.CreateDatabaseFile());
        QVERIFY(db.SQLExecute("create table t (k integer, v text)"));
        QVERIFY(db.SQLExecute("insert into t values (1, 'altro file')"));
        // The row already taken stays readable after Close, and it is still that of the first
        // file.
        QCOMPARE(survivor->IdxField(1).StringValue(), QString("primo"));
        // The set is let go only now, with the connection open on the second file. If its
        // statement were then kept for reuse, the next call would answer "primo" from the first
        // file.
        survivor.reset();
        QCOMPARE(value({1, 0}), QString("altro file"));

        // Many other selects in between leave the first one working.
        for (int i = 0; i < 40; ++i)
            QVERIFY(db.SQLSelect(QString("select %1 from t").arg(i)));
        // The forty texts all differ, so a limited store of statements would have pushed this one
        // out by now; it must work either way.
        QCOMPARE(value({1, 0}), QString("altro file"));
    }

    // No room for a change: the program says which file, that nothing was changed and that room must
    // be made first; a job of many rows says it once and writes none of them.
    void aFullDiskIsSaidInTheProgramsWords()
    {
        TestDb db;
        RecordingSeams seams;
        const qint64 pages = db.value("pragma page_count").toLongLong();
        QVERIFY(pages > 0);
        // Capping the file at its present number of pages makes SQLite report a full disk as soon
        // as a write needs a new page, with no need to fill a real one.
        QVERIFY(ConnessioneDB.SQLExecute("pragma max_page_count=" + QString::number(pages)));
        const QString full = Lingua::kDiskFull().arg(QDir::toNativeSeparators(db.path()));
        // Checks that the path really went into the message; the comparisons below use this same
        // string and would not notice if it were missing.
        QVERIFY(full.contains(QDir::toNativeSeparators(db.path())));
        DatabaseRecord r;
        // A name of 20000 characters needs new pages, which the cap refuses.
        r.Column("nome", QString(20000, 'x'));
        QVERIFY(!ConnessioneDB.InsertRecord("clienti", r));
        QCOMPARE(seams.messages, QStringList{full});
        QCOMPARE(db.count("clienti"), 4);
        seams.messages.clear();
        {
            Transaction t(ConnessioneDB);
            QVERIFY(t.IsActive());
            bool written = true;
            // The loop stops at the first refused row, as a real job does. Leaving the block
            // without Commit then undoes the rows that did fit.
            for (int i = 0; written && i < 200; ++i)
                written = ConnessioneDB.InsertRecord("clienti", r);
            QVERIFY(!written);
        }
        QCOMPARE(seams.messages, QStringList{full});
        QCOMPARE(db.count("clienti"), 4);
    }

    // Outside a transaction SQLite makes each statement durable by itself, so Commit has nothing
    // to do and returns true. Only a second connection can prove it, since the first one would see
    // its own pending changes too.
    void commitDoesNothingWithoutAnOpenTransaction()
    {
        TestDb db;
        QVERIFY(ConnessioneDB.SQLExecute("delete from acquisti where id=?", {1}));
        QVERIFY(ConnessioneDB.Commit());
        // The delete was durable before the commit: a second connection sees it.
        SQLiteDatabase other;
        other.SetDatabaseFile(db.path());
        QVERIFY(other.Connect());
        const auto rs = other.SQLSelect("select count(*) from acquisti");
        QVERIFY(rs);
        QCOMPARE(rs->IdxField(1).IntegerValue(), 4);
    }

    void transactionRollsBackUnlessCommitted()
    {
        TestDb db;
        RecordingSeams seams;
        {
            Transaction t(ConnessioneDB);
            QVERIFY(t.IsActive());
            QVERIFY(db.exec("update clienti set zona='X'"));
            // A page's commit inside the guarded work does not end it early.
            QVERIFY(ConnessioneDB.Commit());
            QVERIFY(db.exec("delete from prodotti"));
        }
        // Both changes are gone, including the one made before the inner Commit, so that Commit
        // did not end the guard's transaction.
        QCOMPARE(db.count("clienti", "zona='X'"), 0);
        QCOMPARE(db.count("prodotti"), 3);

        {
            Transaction t(ConnessioneDB);
            QVERIFY(db.exec("update clienti set zona='X'"));
            {
                // An inner guard that fails undoes only its own part.
                Transaction inner(ConnessioneDB);
                QVERIFY(inner.IsActive());
                QVERIFY(db.exec("delete from prodotti where id=?", {TestDb::Focaccia}));
                // The id is already taken, so the insert fails; the inner guard then ends without
                // Commit and brings the deleted Focaccia back.
                QVERIFY(!db.exec("insert into prodotti (id) values (?)", {TestDb::Pane}));
            }
            QCOMPARE(db.count("prodotti"), 3);
            QVERIFY(t.Commit());
        }
        // The outer update survives the inner failure and reaches all four customers.
        QCOMPARE(db.count("clienti", "zona='X'"), 4);
        QCOMPARE(seams.messages, QStringList{"UNIQUE constraint failed: prodotti.id"});
    }

    // A prepared write binds each kind of value as the other operations do.
    void preparedStatementBindsEachType_data()
    {
        // The expected type and text are what SQLite's typeof and quote return: quote doubles the
        // quotes inside a text and writes a blob as X'...' in hexadecimal.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("stored");

        QTest::newRow("null") << QVariant() << "null"
                              << "NULL";
        QTest::newRow("bool") << QVariant(true) << "integer"
                              << "1";
        QTest::newRow("int") << QVariant(42) << "integer"
                             << "42";
        QTest::newRow("int64") << QVariant(qlonglong(9007199254740993LL)) << "integer"
                               << "9007199254740993";
        QTest::newRow("double") << QVariant(2.5) << "real"
                                << "2.5";
        QTest::newRow("text") << QVariant(QString("D'Amico'); drop table t; --")) << "text"
                              << "'D''Amico''); drop table t; --'";
        QTest::newRow("utf-8 text") << QVariant(QString("Città")) << "text"
                                    << "'Città'";
        QTest::newRow("date") << QVariant(QDate(2023, 2, 28)) << "text"
                              << "'2023-02-28 00:00:00'";
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2023, 3, 1), QTime(7, 5, 9))) << "text"
                                       << "'2023-03-01 07:05:09'";
        // The length is given because the first byte is zero and would otherwise end the array at
        // once.
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01\xff", 3)) << "blob"
                               << "X'0001FF'";
    }

    void preparedStatementBindsEachType()
    {
        QFETCH(QVariant, value);
        TestDb db(TestDb::NoSample);
        RecordingSeams seams;
        // Column v has no declared type, so SQLite converts nothing on storing and typeof shows
        // exactly what was bound.
        QVERIFY(db.exec("create table t (n integer, v)"));
        const auto insert = ConnessioneDB.Prepare("insert into t (n, v) values (?, ?)");
        QVERIFY(insert);
        // Run twice: the second row must not see the first one's values.
        QVERIFY(insert->Execute({1, value}));
        QVERIFY(insert->Execute({2, value}));
        QCOMPARE(db.count("t"), 2);
        for (int n : {1, 2}) {
            QTEST(db.value("select typeof(v) from t where n=?", {n}).toString(), "type");
            QTEST(db.value("select quote(v) from t where n=?", {n}).toString(), "stored");
        }
        QCOMPARE(seams.messages, QStringList());
    }

    // A failure says why once, becomes the connection's error and leaves the statement usable.
    void preparedStatementReportsFailures()
    {
        TestDb db;
        RecordingSeams seams;
        // A missing table is found when the statement is prepared, so the caller gets a null
        // result and never reaches Execute.
        QVERIFY(!ConnessioneDB.Prepare("insert into nessuna (a) values (?)"));
        QCOMPARE(seams.messages, QStringList{"no such table: nessuna"});
        QVERIFY(!ConnessioneDB.Prepare("insert into prodotti (id) values (?); drop table clienti"));
        QCOMPARE(seams.messages.size(), 2);
        QCOMPARE(db.count("clienti"), 4);

        const auto insert = ConnessioneDB.Prepare("insert into prodotti (id, codice) values (?, ?)");
        QVERIFY(insert);
        QVERIFY(!insert->Execute({qlonglong(TestDb::Pane), "DUP"}));
        QCOMPARE(seams.messages.last(), QString("UNIQUE constraint failed: prodotti.id"));
        QCOMPARE(ConnessioneDB.ErrorMessage(), QString("UNIQUE constraint failed: prodotti.id"));
        QVERIFY(ConnessioneDB.Error());
        // The number of values is checked against the placeholders, and the message names both.
        QVERIFY(!insert->Execute({10}));
        QCOMPARE(seams.messages.last(), QString("1 values for 2 placeholders"));
        // Two messages from Prepare and two from Execute: each failure is shown exactly once.
        QCOMPARE(seams.messages.size(), 4);

        // The same statement object runs after two failures, and its success clears the
        // connection's error.
        QVERIFY(insert->Execute({10, "NEW10"}));
        QCOMPARE(ConnessioneDB.ErrorMessage(), QString());
        QCOMPARE(db.value("select codice from prodotti where id=?", {10}).toString(), QString("NEW10"));
        QCOMPARE(db.count("prodotti"), 4);

        // An unconnected connection prepares nothing, quietly.
        SQLiteDatabase unconnected;
        QVERIFY(!unconnected.Prepare("select 1"));
        QCOMPARE(seams.messages.size(), 4);
    }

    // One statement for many rows inside a transaction: all of them go in, or none.
    void preparedStatementWritesManyRowsInOneTransaction()
    {
        TestDb db(TestDb::NoSample);
        RecordingSeams seams;
        QVERIFY(db.exec("create table t (n integer unique, s text)"));
        {
            Transaction tx(ConnessioneDB);
            QVERIFY(tx.IsActive());
            const auto insert = ConnessioneDB.Prepare("insert into t (n, s) values (?, ?)");
            QVERIFY(insert);
            for (int i = 1; i <= 1000; ++i)
                QVERIFY(insert->Execute({i, QString::number(i)}));
            QVERIFY(tx.Commit());
        }
        QCOMPARE(db.count("t"), 1000);
        // The numbers 1 to 1000 add up to 500500. The condition on s also proves that each row got
        // its own pair of values, as a mismatched row would drop out of the sum.
        QCOMPARE(db.value("select sum(n) from t where s=cast(n as text)").toLongLong(), 500500);

        {
            Transaction tx(ConnessioneDB);
            const auto insert = ConnessioneDB.Prepare("insert into t (n, s) values (?, ?)");
            QVERIFY(insert);
            bool failed = false;
            // At 1050 the value becomes 7, which the first job already stored, so the unique
            // column refuses it. The 49 rows from 1001 to 1049 went in before that and must vanish
            // with the rollback.
            for (int i = 1001; i <= 1100 && !failed; ++i)
                failed = !insert->Execute({i == 1050 ? 7 : i, "more"});
            QVERIFY(failed);
        }
        QCOMPARE(db.count("t"), 1000);
        QCOMPARE(seams.messages, QStringList{"UNIQUE constraint failed: t.n"});
    }

    // Each kind of write shows the database's own text once, in the order of the calls: a taken
    // id, an unknown table and an unknown column.
    void failedWriteShowsTheDatabaseMessage()
    {
        TestDb db;
        RecordingSeams seams;
        DatabaseRecord r;
        r.IntegerColumn("id", TestDb::Pane);
        QVERIFY(!ConnessioneDB.InsertRecord("prodotti", r));
        QVERIFY(!ConnessioneDB.SQLExecute("update nessuna set a=1"));
        DatabaseRecord u;
        u.Column("nessuna", "x");
        QVERIFY(!ConnessioneDB.UpdateRecord("prodotti", TestDb::Pane, u));
        QCOMPARE(seams.messages, (QStringList{"UNIQUE constraint failed: prodotti.id",
                                              "no such table: nessuna", "no such column: nessuna"}));
    }

    // An empty table starts at 1. Otherwise the largest id counts, not the last one inserted: 41
    // and then 7 give 42.
    void newIdIsTheLargestPlusOne()
    {
        TestDb db(TestDb::NoSample);
        QCOMPARE(NuovoID("id", "giornisettimana"), QString("1"));
        QVERIFY(db.exec("insert into giornisettimana (id) values (41), (7)"));
        QCOMPARE(NuovoID("id", "giornisettimana"), QString("42"));
    }

    // Purchases and default weeks can outlive their customer. Reusing such an id would hand the
    // old rows to the new customer, so the next id must exceed every one named in clienti,
    // acquisti.idcli and giornisettimana.idcliente.
    void newIdOfACustomerIsAboveEveryIdNamingOne_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("week"); // the next default-week id, by its own rule
        QTest::newRow("empty file") << ""
                                    << "1"
                                    << "1";
        QTest::newRow("customers only") << "insert into clienti (id) values (3), (8)"
                                        << "9"
                                        << "1";
        // The largest customer is 3 but a purchase still names 17, so the next id is 18.
        QTest::newRow("a purchase of a deleted customer") << "insert into clienti (id) values (3);"
                                                             "insert into acquisti (idcli) values (17)"
                                                          << "18"
                                                          << "1";
        // The week row is inserted without an id and gets 1, so the next week id is 2, while its
        // idcliente of 40 raises the next customer id to 41.
        QTest::newRow("a default week of a deleted customer")
            << "insert into clienti (id) values (30);"
               "insert into giornisettimana (idcliente) values (40)"
            << "41"
            << "2";
        // The customers named are 2, 1 and 2, which gives 3. The rows' own ids 90 and 95 must not
        // count, except that 95 makes the next week id 96.
        QTest::newRow("purchase and default-week ids are not customer ids")
            << "insert into clienti (id) values (2);"
               "insert into acquisti (id, idcli) values (90, 1);"
               "insert into giornisettimana (id, idcliente) values (95, 2)"
            << "3"
            << "96";
    }
    void newIdOfACustomerIsAboveEveryIdNamingOne()
    {
        QFETCH(QString, rows);
        QFETCH(QString, expected);
        QFETCH(QString, week);
        TestDb db(TestDb::NoSample);
        // The connection runs one statement per call, so the rows are split at the semicolons.
        // Skipping empty parts lets the empty-file case run nothing at all.
        for (const QString& sql : rows.split(';', Qt::SkipEmptyParts))
            QVERIFY(db.exec(sql));
        QCOMPARE(NuovoID("id", "clienti"), expected);
        // Other tables keep their own rule.
        QCOMPARE(NuovoID("id", "giornisettimana"), week);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it;
// without that the meta-object would be undefined at link time.
PANDIX_TEST_MAIN(TstGestioneDB)
#include "tst_gestionedb.moc"
