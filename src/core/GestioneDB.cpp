#include "core/GestioneDB.h"

#include "core/FileTrouble.h"
#include "core/FormattaNumero.h"
#include "core/LongWait.h"
#include "core/Seams.h"
#include "core/Utilita.h"

#include <QFile>
#include <QLocale>
#include <QSignalBlocker>

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <limits>

// What a connection and its record sets share: the last error, so that a failure met while stepping
// through a record set is also the connection's error message, and the file's troubles.
struct RecordSet::Shared {
    int code = 0;
    QString message;
    FileTrouble trouble;

    // The open handle, null while the connection is closed.
    sqlite3* db = nullptr;
    // Selects whose record sets are gone, reset and kept for the next run of the same text: a page
    // or a print that asks the same question for every row does not compile it every time. The
    // newest are at the back.
    struct Idle {
        QString sql;
        sqlite3_stmt* statement;
    };
    std::vector<Idle> idle;
    static constexpr size_t kMaxIdle = 16;

    sqlite3_stmt* take(const QString& sql)
    {
        for (auto it = idle.rbegin(); it != idle.rend(); ++it)
            if (it->sql == sql) {
                sqlite3_stmt* st = it->statement;
                idle.erase(std::next(it).base());
                return st;
            }
        return nullptr;
    }
    void keep(const QString& sql, sqlite3_stmt* st)
    {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (idle.size() >= kMaxIdle) {
            sqlite3_finalize(idle.front().statement);
            idle.erase(idle.begin());
        }
        idle.push_back({sql, st});
    }
    void dropIdle()
    {
        for (const Idle& i : idle)
            sqlite3_finalize(i.statement);
        idle.clear();
    }
};

namespace
{
const char kNotConnected[] = "The database is not connected";

QString errorText(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromLatin1(kNotConnected);
}

// The text a failure is known by (the file's troubles in the program's words, else the database's own).
QString failureText(sqlite3* db, int rc, sqlite3_stmt* st, RecordSet::Shared& shared)
{
    return db ? shared.trouble.failureText(db, rc, st) : errorText(db);
}

// True (with the error set) when the action already met a file in use or damaged: the statement
// fails at once, without waiting and without another message.
bool stoppedForThisAction(RecordSet::Shared& shared)
{
    return shared.trouble.stoppedForThisAction(&shared.code, &shared.message);
}

// True (with the error set and the message said) when `st` would write to a file found damaged.
bool refusedOnADamagedFile(sqlite3_stmt* st, RecordSet::Shared& shared)
{
    return shared.trouble.refusesToWrite(st, &shared.code, &shared.message);
}

QString quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool onlyBlanks(const char* tail)
{
    for (const char* p = tail; p && *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c != ';' && c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    }
    return true;
}

int bindValue(sqlite3_stmt* st, int index, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return sqlite3_bind_null(st, index);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(st, index, v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return sqlite3_bind_int64(st, index, v.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(st, index, static_cast<sqlite3_int64>(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, index, v.toDouble());
    case QMetaType::QDate: {
        const QByteArray t = v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
        return sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime: {
        const QByteArray t = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        return sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        return sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    }
}

// Binds every value in order; on a failure `message` says why.
int bindAll(sqlite3_stmt* st, const QVariantList& values, QString* message)
{
    const int placeholders = sqlite3_bind_parameter_count(st);
    if (values.size() != placeholders) {
        *message = QStringLiteral("%1 values for %2 placeholders").arg(values.size()).arg(placeholders);
        return SQLITE_RANGE;
    }
    for (int i = 0; i < values.size(); ++i) {
        const int rc = bindValue(st, i + 1, values[i]);
        if (rc != SQLITE_OK) {
            *message = errorText(sqlite3_db_handle(st));
            return rc;
        }
    }
    return SQLITE_OK;
}

int typeFromDeclaration(const char* declared)
{
    if (!declared) return RecordSet::TypeText;
    const QByteArray d = QByteArray(declared).trimmed().toLower();
    if (d == "date") return RecordSet::TypeDate;
    if (d == "double") return RecordSet::TypeDouble;
    if (d == "integer" || d == "int") return RecordSet::TypeInteger;
    if (d == "boolean") return RecordSet::TypeBoolean;
    return RecordSet::TypeText;
}
} // namespace

// ---------------------------------------------------------------------------------------------------
// RecordSet

RecordSet::RecordSet(sqlite3_stmt* statement, std::shared_ptr<Shared> shared)
    : m_statement(statement), m_shared(std::move(shared))
{
    m_columnCount = sqlite3_column_count(m_statement);
    m_types.reserve(m_columnCount);
    m_names.reserve(m_columnCount);
    for (int i = 0; i < m_columnCount; ++i) {
        m_types.push_back(typeFromDeclaration(sqlite3_column_decltype(m_statement, i)));
        m_names.push_back(QString::fromUtf8(sqlite3_column_name(m_statement, i)));
    }
}

RecordSet::~RecordSet()
{
    // Kept only for the connection that made it, while it is open: a closed one finalized the others.
    if (!m_sql.isEmpty() && !m_failed && m_shared && m_shared->db &&
        sqlite3_db_handle(m_statement) == m_shared->db) {
        m_shared->keep(m_sql, m_statement);
        return;
    }
    sqlite3_finalize(m_statement);
}

void RecordSet::MoveNext()
{
    if (m_atEnd) return;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return;
    m_atEnd = true;
    if (rc == SQLITE_DONE) return;
    m_failed = true;
    // Let go of the file before the failure is said: its message waits for the user.
    sqlite3_reset(m_statement);
    m_error = m_shared ? failureText(sqlite3_db_handle(m_statement), rc, m_statement, *m_shared)
                       : QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    if (m_shared) {
        m_shared->code = rc;
        m_shared->message = m_error;
    }
    MsgBox(m_error);
}

DatabaseField RecordSet::fieldAt(int index) const
{
    DatabaseField f;
    if (index < 0 || index >= m_columnCount) return f;
    // Shared, not made anew for every field of every row.
    f.m_name = m_names[size_t(index)];
    if (m_atEnd) return f;
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_NULL:
        return f;
    case SQLITE_INTEGER:
        f.m_storage = DatabaseField::Integer;
        break;
    case SQLITE_FLOAT:
        f.m_storage = DatabaseField::Real;
        break;
    case SQLITE_BLOB:
        f.m_storage = DatabaseField::Blob;
        break;
    default:
        f.m_storage = DatabaseField::Text;
        break;
    }
    // Numbers first: asking for the text afterwards keeps the stored value as it is.
    f.m_integer = sqlite3_column_int64(m_statement, index);
    f.m_double = sqlite3_column_double(m_statement, index);
    if (f.m_storage == DatabaseField::Blob) {
        const void* data = sqlite3_column_blob(m_statement, index);
        f.m_blob = QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(m_statement, index));
        f.m_text = QString::fromUtf8(f.m_blob);
    } else {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
        f.m_text = QString::fromUtf8(text, sqlite3_column_bytes(m_statement, index));
    }
    return f;
}

DatabaseField RecordSet::IdxField(int position) const
{
    return fieldAt(position - 1);
}

double RecordSet::IdxDouble(int position) const
{
    const int index = position - 1;
    if (m_atEnd || index < 0 || index >= m_columnCount) return 0;
    return sqlite3_column_double(m_statement, index);
}

qint64 RecordSet::IdxInteger(int position) const
{
    const int index = position - 1;
    if (m_atEnd || index < 0 || index >= m_columnCount) return 0;
    return sqlite3_column_int64(m_statement, index);
}

QString RecordSet::IdxText(int position) const
{
    const int index = position - 1;
    if (m_atEnd || index < 0 || index >= m_columnCount) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, index));
}

bool RecordSet::IdxBoolean(int position) const
{
    const int index = position - 1;
    if (m_atEnd || index < 0 || index >= m_columnCount) return false;
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(m_statement, index) != 0;
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, index) != 0;
    default:
        return IdxField(position).BooleanValue();
    }
}

DatabaseField RecordSet::Field(const QString& name) const
{
    for (int i = 0; i < m_columnCount; ++i) {
        if (name.compare(m_names[size_t(i)], Qt::CaseInsensitive) == 0) return fieldAt(i);
    }
    return {};
}

QString RecordSet::ColumnName(int index) const
{
    if (index < 0 || index >= m_columnCount) return {};
    return QString::fromUtf8(sqlite3_column_name(m_statement, index));
}

int RecordSet::ColumnType(int index) const
{
    if (index < 0 || index >= m_columnCount) return TypeNull;
    return m_types[index];
}

// ---------------------------------------------------------------------------------------------------
// SQLiteDatabase

SQLiteDatabase::SQLiteDatabase() : m_shared(std::make_shared<RecordSet::Shared>()) {}

SQLiteDatabase::~SQLiteDatabase()
{
    Close();
}

void SQLiteDatabase::setError(int code, const QString& message)
{
    m_shared->code = code;
    m_shared->message = message;
}

QString SQLiteDatabase::ErrorMessage() const
{
    return m_shared->message;
}

int SQLiteDatabase::ErrorCode() const
{
    return m_shared->code;
}

void SQLiteDatabase::report() const
{
    MsgBox(ErrorMessage());
}

bool SQLiteDatabase::open(int flags)
{
    Close();
    if (m_path.isEmpty()) {
        setError(SQLITE_CANTOPEN, QStringLiteral("unable to open database file"));
        return false;
    }
    m_shared->trouble.opening(m_path);
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(m_path);
    int rc = sqlite3_open_v2(path.constData(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_handler(db, FileTrouble::waitForTheFile, &m_shared->trouble);
        // A long statement lets the wait notice come up and stay painted.
        sqlite3_progress_handler(
            db, 4000,
            [](void*) {
                LongWait::progress();
                return 0;
            },
            nullptr);
        // SQLite opens lazily: reading the schema is what finds a file that is no database.
        rc = sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    }
    // A file once found damaged is not worked on until it passes a full check; a file that is no
    // database at all is only that, unless it was a database once.
    const int primary = rc & 0xff;
    if ((rc == SQLITE_OK || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) &&
        !m_shared->trouble.passesDamageCheck(rc == SQLITE_OK ? db : nullptr)) {
        setError(SQLITE_CORRUPT, m_shared->trouble.damagedText());
        sqlite3_close_v2(db);
        return false;
    }
    if (rc != SQLITE_OK) {
        setError(rc, rc == SQLITE_NOTADB ? errorText(db) : failureText(db, rc, nullptr, *m_shared));
        sqlite3_close_v2(db);
        return false;
    }
    m_db = db;
    m_shared->db = db;
    m_guards = 0;
    ++m_openings;
    clearError();
    return true;
}

bool SQLiteDatabase::Connect()
{
    return open(SQLITE_OPEN_READWRITE);
}

bool SQLiteDatabase::ConnectForReading()
{
    return open(SQLITE_OPEN_READONLY);
}

bool SQLiteDatabase::CreateDatabaseFile()
{
    if (QFileInfo::exists(m_path)) {
        // Creating must not take over a file that is already there.
        Close();
        setError(SQLITE_CANTOPEN, QStringLiteral("the database file already exists"));
        return false;
    }
    return open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

bool SQLiteDatabase::IsConnected() const
{
    return m_db != nullptr;
}

void SQLiteDatabase::Close()
{
    if (!m_db) return;
    m_shared->dropIdle();
    m_shared->db = nullptr;
    // Record sets still alive keep the handle until they are destroyed.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_guards = 0;
}

sqlite3_stmt* SQLiteDatabase::compile(const QString& sql)
{
    if (!m_db) {
        setError(SQLITE_MISUSE, QString::fromLatin1(kNotConnected));
        return nullptr;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &st, &tail);
    if (rc != SQLITE_OK) {
        setError(rc, failureText(m_db, rc, nullptr, *m_shared));
        sqlite3_finalize(st);
        return nullptr;
    }
    if (!st) {
        setError(SQLITE_MISUSE, QStringLiteral("not an SQL statement"));
        return nullptr;
    }
    if (!onlyBlanks(tail)) {
        sqlite3_finalize(st);
        setError(SQLITE_MISUSE, QStringLiteral("only one SQL statement can run at a time"));
        return nullptr;
    }
    return st;
}

sqlite3_stmt* SQLiteDatabase::prepare(const QString& sql, const QVariantList& values, bool reuse)
{
    if (m_db && !m_rollingBack && stoppedForThisAction(*m_shared)) return nullptr;
    if (LongWait::painting()) {
        // The wait notice is being painted from inside a statement of this connection.
        setError(SQLITE_MISUSE, QStringLiteral("The database is busy with another job"));
        return nullptr;
    }
    sqlite3_stmt* st = reuse && m_db ? m_shared->take(sql) : nullptr;
    if (!st) st = compile(sql);
    if (!st) return nullptr;
    if (!m_rollingBack && refusedOnADamagedFile(st, *m_shared)) {
        sqlite3_finalize(st);
        return nullptr;
    }
    QString message;
    const int rc = bindAll(st, values, &message);
    if (rc != SQLITE_OK) {
        setError(rc, message);
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

std::unique_ptr<PreparedStatement> SQLiteDatabase::Prepare(const QString& sql)
{
    if (!m_db) {
        setError(SQLITE_MISUSE, QString::fromLatin1(kNotConnected));
        return nullptr;
    }
    if (stoppedForThisAction(*m_shared)) return nullptr;
    sqlite3_stmt* st = compile(sql);
    if (!st) {
        report();
        return nullptr;
    }
    clearError();
    return std::unique_ptr<PreparedStatement>(new PreparedStatement(st, m_shared));
}

bool SQLiteDatabase::run(const QString& sql, const QVariantList& values, bool reportFailure)
{
    if (!m_db) {
        setError(SQLITE_MISUSE, QString::fromLatin1(kNotConnected));
        return false;
    }
    sqlite3_stmt* st = prepare(sql, values);
    if (!st) {
        if (reportFailure) report();
        return false;
    }
    int rc;
    do
        rc = sqlite3_step(st);
    while (rc == SQLITE_ROW);
    if (rc != SQLITE_DONE) {
        sqlite3_reset(st);
        setError(rc, failureText(m_db, rc, st, *m_shared));
        sqlite3_finalize(st);
        if (reportFailure) report();
        return false;
    }
    sqlite3_finalize(st);
    clearError();
    return true;
}

bool SQLiteDatabase::SQLExecute(const QString& sql, const QVariantList& values)
{
    return run(sql, values, true);
}

std::unique_ptr<RecordSet> SQLiteDatabase::SQLSelect(const QString& sql, const QVariantList& values)
{
    sqlite3_stmt* st = prepare(sql, values, true);
    if (!st) return nullptr;
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        sqlite3_reset(st);
        setError(rc, failureText(m_db, rc, st, *m_shared));
        sqlite3_finalize(st);
        return nullptr;
    }
    clearError();
    std::unique_ptr<RecordSet> rs(new RecordSet(st, m_shared));
    rs->m_sql = sql;
    rs->m_atEnd = rc == SQLITE_DONE;
    return rs;
}

bool SQLiteDatabase::InsertRecord(const QString& table, const DatabaseRecord& record)
{
    if (!m_db) {
        setError(SQLITE_MISUSE, QString::fromLatin1(kNotConnected));
        return false;
    }
    QString sql = QStringLiteral("insert into ") + quoted(table);
    QVariantList values;
    if (record.Count() == 0) {
        sql += QStringLiteral(" default values");
    } else {
        QStringList columns, marks;
        for (int i = 0; i < record.Count(); ++i) {
            columns << quoted(record.Name(i));
            marks << QStringLiteral("?");
            values << record.Value(i);
        }
        sql += QStringLiteral(" (") + columns.join(QLatin1Char(',')) + QStringLiteral(") values (") +
               marks.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return run(sql, values, true);
}

bool SQLiteDatabase::UpdateRecord(const QString& table, qint64 id, const DatabaseRecord& record)
{
    if (!m_db) {
        setError(SQLITE_MISUSE, QString::fromLatin1(kNotConnected));
        return false;
    }
    if (record.Count() == 0) return true;
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < record.Count(); ++i) {
        sets << quoted(record.Name(i)) + QStringLiteral("=?");
        values << record.Value(i);
    }
    values << QVariant(qlonglong(id));
    return run(QStringLiteral("update ") + quoted(table) + QStringLiteral(" set ") +
                   sets.join(QLatin1Char(',')) + QStringLiteral(" where id=?"),
               values, true);
}

qint64 SQLiteDatabase::LastInsertID() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int SQLiteDatabase::Trouble() const
{
    if (m_shared->trouble.damaged()) return Damaged;
    return m_shared->trouble.inUseMet() ? InUse : NoTrouble;
}

bool SQLiteDatabase::IsReadOnly() const
{
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

int SQLiteDatabase::Changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

SQLiteDatabase::DataMark SQLiteDatabase::CurrentDataMark() const
{
    if (!m_db) return {};
    DataMark mark;
    mark.opening = m_openings;
    mark.changes = sqlite3_total_changes64(m_db);
    sqlite3_stmt* st = nullptr;
    // Read straight from the handle: asking must not disturb the connection's last error.
    // Row counts miss a table made or dropped through this connection; the schema's version does not.
    const bool read = sqlite3_prepare_v2(m_db, "select * from pragma_data_version, pragma_schema_version", -1,
                                         &st, nullptr) == SQLITE_OK &&
                      sqlite3_step(st) == SQLITE_ROW;
    if (read) {
        mark.version = sqlite3_column_int64(st, 0);
        mark.schema = sqlite3_column_int64(st, 1);
    }
    sqlite3_finalize(st);
    // A version that could not be read marks nothing.
    return read ? mark : DataMark();
}

bool SQLiteDatabase::Commit()
{
    if (!m_db || m_guards > 0 || sqlite3_get_autocommit(m_db)) return true;
    return run(QStringLiteral("commit"), {}, true);
}

// ---------------------------------------------------------------------------------------------------
// PreparedStatement

PreparedStatement::PreparedStatement(sqlite3_stmt* statement, std::shared_ptr<RecordSet::Shared> shared)
    : m_statement(statement), m_shared(std::move(shared))
{
}

PreparedStatement::~PreparedStatement()
{
    sqlite3_finalize(m_statement);
}

void PreparedStatement::fail(int code, const QString& message)
{
    m_shared->code = code;
    m_shared->message = message;
    MsgBox(message);
}

bool PreparedStatement::Execute(const QVariantList& values)
{
    if (stoppedForThisAction(*m_shared) || refusedOnADamagedFile(m_statement, *m_shared)) return false;
    QString message;
    int rc = bindAll(m_statement, values, &message);
    if (rc == SQLITE_OK) {
        do
            rc = sqlite3_step(m_statement);
        while (rc == SQLITE_ROW);
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
        else {
            sqlite3_reset(m_statement);
            message = failureText(sqlite3_db_handle(m_statement), rc, m_statement, *m_shared);
        }
    }
    // Ready for the next row whatever happened; no value of this row stays bound.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    if (rc != SQLITE_OK) {
        fail(rc, message);
        return false;
    }
    m_shared->code = 0;
    m_shared->message.clear();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Transaction

Transaction::Transaction(SQLiteDatabase& db) : m_db(db)
{
    if (!m_db.IsConnected()) {
        m_db.setError(SQLITE_MISUSE, QString::fromLatin1(kNotConnected));
        return;
    }
    if (m_db.m_guards == 0 && sqlite3_get_autocommit(m_db.m_db)) {
        // Take the job's write lock now: a file that another program writes is waited for here. The
        // lightest lock that does so: others may still read until the commit, which waits for the
        // last of them within what is left of the action's one wait.
        m_active = m_db.run(QStringLiteral("begin immediate"), {}, true);
        // What goes wrong in the job is said once it has let go of the file.
        if (m_active) HoldBackMessages();
    } else {
        m_savepoint = QStringLiteral("pandix_%1").arg(m_db.m_guards + 1);
        m_active = m_db.run(QStringLiteral("savepoint ") + m_savepoint, {}, true);
    }
    if (m_active) ++m_db.m_guards;
}

Transaction::~Transaction()
{
    Rollback();
}

bool Transaction::Commit()
{
    if (!m_active) return false;
    if (!m_db.IsConnected()) {
        m_active = false;
        if (m_savepoint.isEmpty()) SayHeldBackMessages();
        return false;
    }
    const bool ok = m_savepoint.isEmpty() ? m_db.run(QStringLiteral("commit"), {}, true)
                                          : m_db.run(QStringLiteral("release ") + m_savepoint, {}, true);
    if (ok) {
        m_active = false;
        --m_db.m_guards;
        if (m_savepoint.isEmpty()) SayHeldBackMessages();
        return true;
    }
    Rollback();
    return false;
}

void Transaction::Rollback()
{
    if (!m_active) return;
    m_active = false;
    if (!m_db.IsConnected()) {
        if (m_savepoint.isEmpty()) SayHeldBackMessages();
        return;
    }
    --m_db.m_guards;
    // Keep the message of the failure that led here.
    const int code = m_db.ErrorCode();
    const QString message = m_db.ErrorMessage();
    // Also when the action has been stopped: what it wrote must go.
    m_db.m_rollingBack = true;
    if (m_savepoint.isEmpty()) {
        if (!sqlite3_get_autocommit(m_db.m_db)) m_db.run(QStringLiteral("rollback"), {}, false);
    } else {
        m_db.run(QStringLiteral("rollback to ") + m_savepoint, {}, false);
        m_db.run(QStringLiteral("release ") + m_savepoint, {}, false);
    }
    m_db.m_rollingBack = false;
    m_db.setError(code, message);
    if (m_savepoint.isEmpty()) SayHeldBackMessages();
}

// ---------------------------------------------------------------------------------------------------
// Module

namespace GestioneDB
{
SQLiteDatabase ConnessioneDB;
QFileInfo FileDB;
QString NomeFileDB;

void ImpostaFileDatabase()
{
    ConnessioneDB.SetDatabaseFile(FileDB.absoluteFilePath());
}

QString NuovoID(const QString& campo, const QString& tabella)
{
    // A customer's id lives on in the purchases and default-week rows that name it, also after the
    // customer was deleted: a new customer must not inherit them, so its id is above those too.
    struct Reference {
        const char* tabella;
        const char* column;
    };
    static const Reference toCustomers[] = {{"acquisti", "idcli"}, {"giornisettimana", "idcliente"}};
    QString sql = QStringLiteral("select max(") + campo + QStringLiteral(") from ") + tabella;
    if (campo.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0 &&
        tabella.compare(QLatin1String("clienti"), Qt::CaseInsensitive) == 0) {
        // An old file may hold an id as text: it counts by its number.
        QStringList parts{QStringLiteral("select max(cast(id as integer)) as m from clienti")};
        for (const Reference& r : toCustomers)
            parts << QStringLiteral("select max(cast(%1 as integer)) from %2")
                         .arg(QLatin1String(r.column), QLatin1String(r.tabella));
        sql = QStringLiteral("select max(m) from (") + parts.join(QStringLiteral(" union all ")) +
              QLatin1Char(')');
    }
    const auto rs = ConnessioneDB.SQLSelect(sql);
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage());
        return {};
    }
    if (rs->AtEnd()) return QStringLiteral("1");
    const qint64 maximum = rs->IdxField(1).IntegerValue();
    // No id above the largest there is (a damaged file): none to give.
    if (maximum == std::numeric_limits<qint64>::max()) return {};
    return QString::number(maximum + 1);
}
} // namespace GestioneDB
