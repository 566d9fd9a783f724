#include "core/FileTrouble.h"

#include "core/Lingua.h"
#include "core/LongWait.h"
#include "core/Seams.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{
// Short, so that a file held by another program never leaves the window frozen for long; the one
// message of the action follows.
constexpr qint64 kWaitBudgetNs = 1200LL * 1000 * 1000;

// How many times the event loop has waited for the user: an action is the work between two.
std::uint64_t idleMoments = 0;

void countIdleMoments()
{
    static bool watching = false;
    if (watching || !QCoreApplication::instance()) return;
    QAbstractEventDispatcher* dispatcher =
        QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (!dispatcher) return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] { ++idleMoments; });
    watching = true;
}

int readingScopes = 0;
int startingUpScopes = 0;

// SQLite's own check of the file's structure, quicker than the full integrity check.
bool passesQuickCheck(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, "pragma quick_check", -1, &st, nullptr) == SQLITE_OK &&
              sqlite3_step(st) == SQLITE_ROW &&
              QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    if (ok && sqlite3_step(st) != SQLITE_DONE) ok = false;
    sqlite3_finalize(st);
    return ok;
}

bool writes(sqlite3_stmt* st)
{
    if (!st) return false;
    if (!sqlite3_stmt_readonly(st)) return true;
    const QByteArray sql = QByteArray(sqlite3_sql(st)).trimmed().toLower();
    return sql.startsWith("commit") || sql.startsWith("end") || sql.startsWith("release");
}
} // namespace

QString FileTrouble::damageMark(const QString& file)
{
    return QFileInfo(file).absoluteFilePath() + QStringLiteral(".damaged");
}

QString FileTrouble::damagedText() const
{
    return Lingua::kFileDamaged().arg(QDir::toNativeSeparators(m_file));
}

void FileTrouble::opening(const QString& file)
{
    m_file = file;
    m_damaged = false;
    m_inUseMet = false;
    m_inUseText.clear();
    m_waiting = false;
    countIdleMoments();
}

bool FileTrouble::passesDamageCheck(sqlite3* db)
{
    // One look at the folder: a file never found damaged costs nothing more.
    const QString mark = damageMark(m_file);
    if (!QFileInfo::exists(mark)) return true;
    if (db && passesQuickCheck(db)) {
        QFile::remove(mark);
        return true;
    }
    m_damaged = true;
    MsgBoxOnce(damagedText());
    return false;
}

void FileTrouble::foundDamaged()
{
    m_damaged = true;
    // Kept before the message is shown: a program ended right after it must still know at its next
    // start. Beside the file, so that it goes wherever the file's folder goes.
    const QString mark = damageMark(m_file);
    if (QFileInfo::exists(mark)) return;
    QSaveFile out(mark);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(QStringLiteral("%1 was found damaged on %2. Pandix checks it in full at every start and "
                             "writes nothing to it until the check passes.\n")
                  .arg(QDir::toNativeSeparators(m_file), QDateTime::currentDateTime().toString(Qt::ISODate))
                  .toUtf8());
    out.commit();
}

int FileTrouble::waitForTheFile(void* data, int)
{
    // SQLite asks again at every lock a statement needs (in a long write, at every page it moves out
    // of its cache), and a timeout of its own would start anew each time: the wait is counted here,
    // once for the whole action, as the time actually spent waiting; the wait notice is kept painted
    // meanwhile.
    auto* trouble = static_cast<FileTrouble*>(data);
    countIdleMoments();
    if (!trouble->m_waiting || trouble->m_waitIn != idleMoments) {
        trouble->m_waiting = true;
        trouble->m_waitIn = idleMoments;
        trouble->m_waitedNs = 0;
    }
    const qint64 left = kWaitBudgetNs - trouble->m_waitedNs;
    if (left <= 0) return 0;
    LongWait::progress();
    QElapsedTimer slept;
    slept.start();
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::min<qint64>(left, 10LL * 1000 * 1000)));
    trouble->m_waitedNs += slept.nsecsElapsed();
    return 1;
}

QString FileTrouble::inUseText(sqlite3_stmt* statement) const
{
    if (startingUpScopes > 0) return Lingua::kFileInUseAtStartUp().arg(QDir::toNativeSeparators(m_file));
    if (readingScopes > 0 && !writes(statement)) return Lingua::kFileInUseForReading();
    return Lingua::kFileInUse();
}

QString FileTrouble::failureText(sqlite3* db, int rc, sqlite3_stmt* statement)
{
    const QString own = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        // Lasts this action only; a damage found before stays.
        m_inUseMet = true;
        m_inUseText = inUseText(statement);
        MsgBoxOnce(m_inUseText);
        return m_inUseText;
    }
    if ((primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) && db) {
        const QString damaged = damagedText();
        if (m_damaged || SaidInThisAction(damaged) || !passesQuickCheck(db)) {
            foundDamaged();
            MsgBoxOnce(damaged);
            return damaged;
        }
    }
    // A statement that fails for want of room changes nothing (SQLite undoes it, and a job's guard
    // undoes the job).
    if (primary == SQLITE_FULL) return Lingua::kDiskFull().arg(QDir::toNativeSeparators(m_file));
    return own;
}

bool FileTrouble::stoppedForThisAction(int* code, QString* text) const
{
    if (m_damaged && SaidInThisAction(damagedText())) {
        *code = SQLITE_CORRUPT;
        *text = damagedText();
        return true;
    }
    if (!m_inUseText.isEmpty() && SaidInThisAction(m_inUseText)) {
        *code = SQLITE_BUSY;
        *text = m_inUseText;
        return true;
    }
    return false;
}

bool FileTrouble::refusesToWrite(sqlite3_stmt* statement, int* code, QString* text) const
{
    // Nothing more is written to a damaged file, so that what its message says stays true.
    if (!m_damaged || !writes(statement)) return false;
    *text = damagedText();
    *code = SQLITE_CORRUPT;
    MsgBoxOnce(*text);
    return true;
}

FileTrouble::Reading::Reading()
{
    ++readingScopes;
}

FileTrouble::Reading::~Reading()
{
    --readingScopes;
}

FileTrouble::StartingUp::StartingUp()
{
    ++startingUpScopes;
}

FileTrouble::StartingUp::~StartingUp()
{
    --startingUpScopes;
}
