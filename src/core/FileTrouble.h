#pragma once

#include <QString>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

// What a connection does when its data file is in trouble. Two troubles stop the program's work, and
// they are kept apart:
// - In use: another program holds the file. An action (the work between two moments the event loop
//   waits for the user) waits for it once, about 1.2 s of waiting in all, then says so once; every
//   later statement of that action fails at once. The next action starts afresh.
// - Damaged: the file failed SQLite's quick check. For the rest of the run nothing is written to it;
//   reading goes on. The finding is kept beside the file, so that every later start checks the file
//   in full until the check passes.
// A full disk is said in the program's words; every other failure keeps the database's own text.
class FileTrouble
{
public:
    // The connection is being opened on `file`: nothing is in use, nothing found damaged yet.
    void opening(const QString& file);
    // A file once found damaged is checked in full as it is opened (`db`, or none when it could not be
    // read at all): still damaged, it is said and false is returned (the connection must not work on
    // it); sound again, the finding is dropped. A file never found damaged is not checked.
    bool passesDamageCheck(sqlite3* db);
    // SQLite's busy handler: waits for the file while the action's budget lasts. `data` is the
    // FileTrouble.
    static int waitForTheFile(void* data, int count);

    // The text a failure of `statement` (or of opening, when none) is known by. Meeting the file in
    // use, or damaged, also says so once for the action and stops it.
    QString failureText(sqlite3* db, int rc, sqlite3_stmt* statement);
    // True, with the code and text to fail with, when the action already said the file is in use or
    // damaged: the statement fails at once, without waiting and without another message.
    bool stoppedForThisAction(int* code, QString* text) const;
    // True, with the code and text (said once), when `statement` would write to a damaged file.
    // Committing is writing too; rolling back is not.
    bool refusesToWrite(sqlite3_stmt* statement, int* code, QString* text) const;

    bool damaged() const { return m_damaged; }
    // Whether another program held the file at some moment since the connection opened.
    bool inUseMet() const { return m_inUseMet; }
    QString damagedText() const;

    // Where the finding that `file` is damaged is kept: beside it.
    static QString damageMark(const QString& file);

    // While one lives, the program's work only reads (a list shown, a search): a file held by another
    // program is said as data that could not be read now, not as a change that was not made.
    class Reading
    {
    public:
        Reading();
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
    };
    // While one lives, the program is starting: a file held by another program ends the start-up, and
    // the message says so.
    class StartingUp
    {
    public:
        StartingUp();
        ~StartingUp();
        StartingUp(const StartingUp&) = delete;
        StartingUp& operator=(const StartingUp&) = delete;
    };

private:
    void foundDamaged();
    QString inUseText(sqlite3_stmt* statement) const;

    QString m_file;
    bool m_damaged = false;
    bool m_inUseMet = false;
    // What the action was told about the file in use (the text differs for a read and at start-up).
    QString m_inUseText;
    // The action's one wait: how long it has waited, and in which action (the count of the event loop's
    // idle moments when it began).
    qint64 m_waitedNs = 0;
    std::uint64_t m_waitIn = 0;
    bool m_waiting = false;
};
