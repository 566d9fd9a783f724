#pragma once

#include <QFile>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A second connection to a database file, as another copy of the program or another tool would
// hold it: it takes the file's locks the program has to live with.
class OtherConnection
{
public:
    explicit OtherConnection(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            sqlite3_close_v2(m_db);
            m_db = nullptr;
        }
    }
    ~OtherConnection()
    {
        release();
        sqlite3_close_v2(m_db);
    }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    bool exec(const char* sql)
    {
        return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // Holds the write lock: nobody else reads or writes the file until release().
    bool lockForWriting() { return exec("begin exclusive"); }
    // Holds a read lock: others may read and start writing, but no commit gets through.
    bool lockForReading() { return exec("begin") && exec("select count(*) from sqlite_master"); }
    // Lets go of the lock now (also one that releaseAfter would let go of later).
    void release()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_releaseNow = true;
        }
        m_wake.notify_all();
        if (m_releaser.joinable()) m_releaser.join();
        m_releaseNow = false;
        exec("commit");
    }
    // Lets go of the lock `ms` milliseconds from now, while this thread is waiting for it, unless
    // release() comes first.
    void releaseAfter(int ms)
    {
        m_releaser = std::thread([this, ms] {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_releaseNow; });
            exec("commit");
        });
    }

    // The first field of the first row, read through this connection; invalid when there is none.
    QVariant value(const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        QVariant out;
        if (m_db && sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* m_db = nullptr;
    std::thread m_releaser;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_releaseNow = false;
};
