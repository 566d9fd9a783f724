#pragma once

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The database module: the program's one SQLite connection and its query helpers (the fillers of
// lists and pop-up menus are in controls/ListFillers.h, beside the controls they fill).
//
// Values never enter SQL text. Every operation that takes SQL also takes a list of values bound, in
// order, to its "?" placeholders:
//   invalid QVariant -> NULL, bool -> 1/0, integers -> integer, double -> real,
//   QDate -> "YYYY-MM-DD 00:00:00", QDateTime -> "YYYY-MM-DD HH:MM:SS", QByteArray -> blob,
//   anything else -> its text.
//
// Error reporting: a failed write (SQLExecute, InsertRecord, UpdateRecord, Commit, a Transaction's
// Commit, Prepare and a PreparedStatement's Execute) shows the database's own message through MsgBox and
// returns false.
//
// Two failures stop a whole action (until control is back in the event loop), kept apart by
// core/FileTrouble.h: the file held by another program (after one short wait for the whole action)
// and a damaged file (one that fails SQLite's quick check). The first statement that meets one of
// them, a select too, says so once through MsgBoxOnce; every later statement of the action fails at
// once with that text as its message, which MsgBox does not show again. Once the file was found
// damaged, no statement writes to it again for the rest of the run, also after it was in use for a
// moment: every write (and commit) fails with the damaged text, said once in each action; reading goes
// on. A file once found damaged is not connected again until it passes a full check. A full disk is
// said in the program's words. Rolling back is never stopped. A failed select shows nothing and
// returns no record set; the caller shows ErrorMessage(), as the pages do. An error while moving
// through a record set ends it (AtEnd() becomes true, Failed() tells) and shows the message once.
// Every operation on an unconnected connection does nothing and reports failure quietly.

// One field of a record set's current row, read when it was asked for.
class DatabaseField
{
public:
    DatabaseField() = default;

    QString Name() const { return m_name; }
    bool IsNull() const { return m_storage == Null; }
    // The text SQLite gives for the value (a real 3 reads "3.0"); NULL gives "".
    QString StringValue() const { return m_text; }
    qint64 IntegerValue() const { return m_integer; } // NULL reads 0
    double DoubleValue() const { return m_double; }   // NULL reads 0
    bool BooleanValue() const;                        // NULL and 0 read false
    // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; anything else is no date (a null QDate).
    QDate DateValue() const;
    QDateTime DateTimeValue() const;
    // NULL -> invalid QVariant, integer -> qlonglong, real -> double, text -> QString, blob -> QByteArray.
    QVariant Value() const;

private:
    friend class RecordSet;
    enum Storage { Null, Integer, Real, Text, Blob };
    QString m_name;
    Storage m_storage = Null;
    QString m_text;
    QByteArray m_blob;
    qint64 m_integer = 0;
    double m_double = 0;
};

// The rows of one query, read forwards. Owned by whoever asked for it; it keeps its statement until
// it is destroyed, when the open connection takes the statement back for the next run of the same
// select.
class RecordSet
{
public:
    // Column types reported by ColumnType(), from the column's declared type.
    enum ColumnTypes {
        TypeNull = 0,
        TypeInteger = 3,
        TypeText = 5,
        TypeDouble = 7,
        TypeDate = 8,
        TypeBoolean = 12
    };

    ~RecordSet();
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    // True when there is no current row: at once for an empty result, after the last row, and
    // after a failure while stepping.
    bool AtEnd() const { return m_atEnd; }
    void MoveNext();
    // True when stepping stopped on an error rather than after the last row.
    bool Failed() const { return m_failed; }
    QString ErrorMessage() const { return m_error; }

    int FieldCount() const { return m_columnCount; }
    // Field at `position`, counted from 1. Out of range or past the end: an empty NULL field.
    DatabaseField IdxField(int position) const;
    // IdxField(position).DoubleValue(), without making the field: long lists read their amounts so.
    double IdxDouble(int position) const;
    // IdxField(position).IntegerValue(), .StringValue() and .BooleanValue(), likewise.
    qint64 IdxInteger(int position) const;
    QString IdxText(int position) const;
    bool IdxBoolean(int position) const;
    // Field of the column named `name` (case ignored); an empty NULL field when there is none.
    DatabaseField Field(const QString& name) const;
    // Column name at `index`, counted from 0.
    QString ColumnName(int index) const;
    // Type at `index`, counted from 0: TypeDate for columns declared "date", TypeDouble for
    // "double", TypeInteger, TypeBoolean, TypeText for the rest (also for computed columns).
    int ColumnType(int index) const;

    // What a connection shares with its record sets and prepared statements (inside the module).
    struct Shared;

private:
    friend class SQLiteDatabase;
    friend class PreparedStatement;
    RecordSet(sqlite3_stmt* statement, std::shared_ptr<Shared> shared);
    DatabaseField fieldAt(int index) const;

    sqlite3_stmt* m_statement = nullptr;
    std::shared_ptr<Shared> m_shared;
    QString m_sql; // the select's text, under which its statement is kept for the next run
    int m_columnCount = 0;
    std::vector<int> m_types;
    std::vector<QString> m_names;
    bool m_atEnd = true;
    bool m_failed = false;
    QString m_error;
};

// Column values of one row to insert or update, set by column name, kept in the order set.
class DatabaseRecord
{
public:
    void Column(const QString& name, const QString& value) { set(name, value); }
    void IntegerColumn(const QString& name, qint64 value) { set(name, value); }
    void DoubleColumn(const QString& name, double value) { set(name, value); }
    void BooleanColumn(const QString& name, bool value) { set(name, value); }
    void DateColumn(const QString& name, const QDate& value) { set(name, value); }
    void DateTimeColumn(const QString& name, const QDateTime& value) { set(name, value); }
    void NullColumn(const QString& name) { set(name, QVariant()); }
    // Any value, converted as the bound values above.
    void SetValue(const QString& name, const QVariant& value) { set(name, value); }

    int Count() const { return int(m_values.size()); }
    QString Name(int i) const { return m_values[i].first; }
    QVariant Value(int i) const { return m_values[i].second; }
    // The value set for `name` (case ignored), or an invalid QVariant.
    QVariant Value(const QString& name) const;

private:
    void set(const QString& name, const QVariant& value);
    QList<QPair<QString, QVariant>> m_values;
};

// One write prepared once and run for many rows, such as the inserts of a bulk copy (run it inside a
// Transaction, so the rows go in together or not at all). Made by SQLiteDatabase::Prepare and owned
// by whoever asked for it; run it only while its connection is open.
class PreparedStatement
{
public:
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // Binds `values` to the placeholders (converted as above), runs the statement and makes it ready
    // for the next row. A failure shows the database's message, which also becomes the connection's,
    // and returns false.
    bool Execute(const QVariantList& values);

private:
    friend class SQLiteDatabase;
    PreparedStatement(sqlite3_stmt* statement, std::shared_ptr<RecordSet::Shared> shared);
    void fail(int code, const QString& message);

    sqlite3_stmt* m_statement = nullptr;
    std::shared_ptr<RecordSet::Shared> m_shared;
};

// A connection to one SQLite file.
class SQLiteDatabase
{
public:
    SQLiteDatabase();
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    // Names the file that the next Connect() or CreateDatabaseFile() uses.
    void SetDatabaseFile(const QString& path) { m_path = path; }
    QString DatabaseFile() const { return m_path; }

    // Opens the named file, which must exist and be an SQLite database; never creates a file.
    bool Connect();
    // The same, for reading only: nothing can be written through the connection.
    bool ConnectForReading();
    // Creates the named file and connects to it.
    bool CreateDatabaseFile();
    bool IsConnected() const;
    // Commits nothing: an open transaction is rolled back by SQLite.
    void Close();

    // Runs one statement that returns no rows. Text after the first statement is refused.
    bool SQLExecute(const QString& sql, const QVariantList& values = {});
    // Runs one query; no record set when it fails (ErrorMessage() says why).
    std::unique_ptr<RecordSet> SQLSelect(const QString& sql, const QVariantList& values = {});
    // Prepares one statement that returns no rows, to run many times with PreparedStatement::Execute.
    // None when it fails (the message is shown, as for a failed write).
    std::unique_ptr<PreparedStatement> Prepare(const QString& sql);
    // Appends a row to `table` with the record's columns; the database gives the id.
    bool InsertRecord(const QString& table, const DatabaseRecord& record);
    // Sets the record's columns on the row of `table` whose id is `id`. A missing row changes
    // nothing and is no failure.
    bool UpdateRecord(const QString& table, qint64 id, const DatabaseRecord& record);
    qint64 LastInsertID() const;
    // Rows changed by the last write.
    int Changes() const;

    // Where the file's contents stand as this connection sees them. The mark moves with every row
    // written through this connection (also one rolled back later), with every change of the tables
    // themselves, with every write another connection committed to the file, and when the
    // connection is opened again; two equal marks mean the same queries give the same rows.
    // Unconnected, or when it cannot be read: the empty mark.
    struct DataMark {
        qint64 opening = 0;  // which opening of the connection
        qint64 changes = -1; // rows written through this connection since it opened
        qint64 version = -1; // SQLite's data_version: moves with other connections' commits
        qint64 schema = -1;  // moves when a table is made, changed or dropped
        bool operator==(const DataMark&) const = default;
    };
    DataMark CurrentDataMark() const;

    // Commits the open transaction; does nothing when none is open (every single write is its own
    // transaction) or while a Transaction guard owns it.
    bool Commit();

    // The database's text for the last failure, "" after a success.
    QString ErrorMessage() const;
    // SQLite's code for the last failure (also one met while stepping a record set), 0 after a success.
    int ErrorCode() const;
    bool Error() const { return ErrorCode() != 0; }

    sqlite3* Handle() const { return m_db; }
    // True when the file could be opened for reading only (its permissions, a read-only disk).
    bool IsReadOnly() const;

    // The troubles met since the last connect: Damaged (for the rest of the run) before InUse (the file
    // was held by another program at some moment).
    enum Troubles { NoTrouble = 0, InUse, Damaged };
    int Trouble() const;

private:
    friend class Transaction;
    bool open(int flags);
    sqlite3_stmt* compile(const QString& sql);
    // `reuse`: a statement kept from an earlier run of the same select may serve.
    sqlite3_stmt* prepare(const QString& sql, const QVariantList& values, bool reuse = false);
    bool run(const QString& sql, const QVariantList& values, bool report);
    void setError(int code, const QString& message);
    void clearError() { setError(0, {}); }
    void report() const;

    QString m_path;
    sqlite3* m_db = nullptr;
    std::shared_ptr<RecordSet::Shared> m_shared;
    int m_guards = 0;
    qint64 m_openings = 0;
    bool m_rollingBack = false;
};

// Scope guard for writes that belong together (one user action that writes many rows): begins a
// transaction, and rolls it back when it goes out of scope without Commit(). Guards nest (inner ones
// use savepoints); the connection's own Commit() leaves a guarded transaction alone.
class Transaction
{
public:
    explicit Transaction(SQLiteDatabase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False when the transaction could not begin (the connection's message was shown).
    bool IsActive() const { return m_active; }
    bool Commit();
    void Rollback();

private:
    SQLiteDatabase& m_db;
    QString m_savepoint;
    bool m_active = false;
};

namespace GestioneDB
{
// The program's one connection, from start-up to quit; unconnected before start-up.
extern SQLiteDatabase ConnessioneDB;
// The database file and its name.
extern QFileInfo FileDB;
extern QString NomeFileDB;

// Sets the database file of ConnessioneDB to FileDB.
void ImpostaFileDatabase();

// The next free value of a numeric column: max + 1 as decimal text, "1" on an empty table. For the
// customers' id it is above every customer id the purchases and default weeks name as well. A failed
// query shows its message and gives "".
QString NuovoID(const QString& campo, const QString& tabella);

} // namespace GestioneDB

using GestioneDB::ConnessioneDB;
using GestioneDB::FileDB;
using GestioneDB::ImpostaFileDatabase;
using GestioneDB::NomeFileDB;
using GestioneDB::NuovoID;
