#include "TestMain.h"

#include "core/App.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

// The whole program started as a process, as the user starts it: one running program per data file.
namespace
{
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The process id written in the data file's lock, or 0.
qint64 lockOwner(const QString& lockFile)
{
    QFile f(lockFile);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readLine().trimmed().toLongLong();
}
} // namespace

class TstInstances : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QString dataFile() const { return m_home.filePath("data/pandix_db.sdb"); }

    // The program on the data folder, answering no dialog (its messages come on standard error).
    void start(QProcess& p)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", m_home.path());
        env.insert("HOME", m_home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PANDIX_SCRIPTED", "1");
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("PANDIX_PROGRAM"), {});
        QVERIFY2(p.waitForStarted(), qPrintable(p.errorString()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(qEnvironmentVariable("PANDIX_PROGRAM")), "PANDIX_PROGRAM names no program");
        // An up-to-date file: a run that only reads leaves it byte for byte as it is.
        QVERIFY(QDir().mkpath(m_home.filePath("data")));
        SQLiteDatabase db;
        db.SetDatabaseFile(dataFile());
        QVERIFY(db.CreateDatabaseFile());
        for (const QString& sql : App::tableSchema() + App::indexSchema())
            QVERIFY(db.SQLExecute(sql));
        QVERIFY(db.SQLExecute("insert into clienti (nome, zona) values ('Rossi', 'NORD')"));
    }

    void oneProgramPerDataFile_data()
    {
        QTest::addColumn<bool>("folderReadOnly");
        QTest::newRow("beside the file") << false;
        // Its folder takes no lock: the lock goes elsewhere, and still keeps the second start out.
        QTest::newRow("folder that cannot be written") << true;
    }

    // A second start on the same file says so and ends without touching it; the first goes on. A
    // lock left by a killed program is taken over by the next start.
    void oneProgramPerDataFile()
    {
        QFETCH(bool, folderReadOnly);
        const QString folder = m_home.filePath("data");
        QString lock = dataFile() + ".lock";
        if (folderReadOnly) {
            if (QProcess::execute("chattr", {"+i", folder}) != 0)
                QSKIP("no way to make a read-only folder here");
            lock = App::lockOutsideFolder(dataFile());
        }
        const auto writable = qScopeGuard([&] {
            if (!folderReadOnly) return;
            QProcess::execute("chattr", {"-i", folder});
            // The killed program's lock, left outside the test's own folder.
            QFile::remove(lock);
        });
        const QByteArray before = digest(dataFile());

        QProcess first;
        start(first);
        const qint64 firstId = first.processId();
        if (folderReadOnly) {
            // Up once it has said, at start-up, that the file can only be read.
            const QString readOnly = Lingua::kFolderReadOnly().arg(QDir::toNativeSeparators(folder),
                                                                   QDir::toNativeSeparators(dataFile()));
            QString said;
            QTRY_VERIFY_WITH_TIMEOUT(
                (said += QString::fromLocal8Bit(first.readAllStandardError())).contains(readOnly), 30000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(lockOwner(lock) == firstId, 30000);
        }

        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(second.readAllStandardError());
        QVERIFY2(said.contains(Lingua::kPandixAlreadyOpen().arg(QDir::toNativeSeparators(dataFile()))),
                 qPrintable(said));
        QCOMPARE(digest(dataFile()), before);
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(lockOwner(lock), firstId);

        // Killed: nothing removes its lock.
        first.kill();
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(lockOwner(lock), firstId);

        QProcess third;
        start(third);
        QTRY_VERIFY_WITH_TIMEOUT(lockOwner(lock) == third.processId(), 30000);
        QCOMPARE(third.state(), QProcess::Running);
        third.kill();
        QVERIFY(third.waitForFinished(30000));
        QVERIFY2(!QString::fromLocal8Bit(third.readAllStandardError())
                      .contains(Lingua::kPandixAlreadyOpen().arg(QDir::toNativeSeparators(dataFile()))),
                 "the stale lock was not taken over");
        QCOMPARE(digest(dataFile()), before);
    }
};

PANDIX_TEST_MAIN(TstInstances)
#include "tst_instances.moc"
