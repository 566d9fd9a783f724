#include "RecordingSeams.h"
#include "TestMain.h"

#include "core/App.h"
#include "core/GestioneDB.h"
#include "core/MenuBar1.h"
#include "mainwindow/Window1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>

// The application object: its version data, its pictures and the opening of a run.
class TstApp : public QObject
{
    Q_OBJECT
private slots:
    void versionData()
    {
        App* app = IstanzaApp();
        QVERIFY(app);
        QCOMPARE(app->MajorVersion, 2022);
        QCOMPARE(app->MinorVersion, 11);
        QCOMPARE(app->BugVersion, 1);
        QCOMPARE(app->NonReleaseVersion, 122);
        QCOMPARE(app->StageCode, 3);
        QCOMPARE(app->ShortVersion, QString("2022.11.1"));
        QVERIFY(!app->LongVersion.isEmpty());
        QVERIFY(!app->LongVersion.contains('\n'));
        QVERIFY(app->PackageInfo.isEmpty());
    }

    void picturesLoadOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("books") << "books.png";
        QTest::newRow("Quibon") << "Quibon.png";
        QTest::newRow("logo_Kelvora") << "logo_Kelvora.jpg";
    }

    void picturesLoadOnce()
    {
        QFETCH(QString, name);
        PictureSlot slot(name);
        const QPixmap first = slot.get();
        QVERIFY(!first.isNull());
        const QPixmap second = slot.get();
        // Copies of one QPixmap share its cache key, while loading the file again would give a new
        // key. Equal keys therefore show that the second call reused the first picture.
        QCOMPARE(second.cacheKey(), first.cacheKey());
    }

    void getters()
    {
        QVERIFY(!books().isNull());
        QCOMPARE(books().cacheKey(), books().cacheKey());
        QVERIFY(!Quibon().isNull());
        QCOMPARE(logo_Kelvora().size(), QSize(600, 158));
    }

    // A picture missing at the first call is found by a later one once it is there.
    void missingPictureIsTriedAgain()
    {
        const QString name = QString("tried-again-%1.png").arg(QCoreApplication::applicationPid());
        PictureSlot slot(name);
        QVERIFY(slot.get().isNull());
        // The repeated miss matters: an empty result must not be kept as the answer, or the last
        // check would fail.
        QVERIFY(slot.get().isNull());

        const QDir beside(QCoreApplication::applicationDirPath());
        const bool hadFolder = beside.exists("resources");
        QVERIFY(beside.mkpath("resources"));
        const QString path = beside.filePath("resources/" + name);
        // Set up before the picture is saved, because a failing QVERIFY returns at once. The
        // folder goes only if this test made it.
        const auto cleanUp = qScopeGuard([&] {
            QFile::remove(path);
            if (!hadFolder) QDir(beside).rmdir("resources");
        });
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));
        QCOMPARE(slot.get().size(), QSize(3, 2));
    }

    void openShowsTheOneMainWindow()
    {
        RecordingSeams seams;
        QVERIFY(IstanzaApp()->Event_Open());
        QVERIFY(ConnessioneDB.IsConnected());
        QVERIFY(IstanzaApp()->AllowAutoQuit());
        Window1* window = openWindow1();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // The default-window step asks again and gets the same window.
        QCOMPARE(IstanzaWindow1(), window);
        int windows = 0;
        // The cast gives null for other top-level widgets, so they add 0 and a second main window
        // would make the sum 2.
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += qobject_cast<Window1*>(w) ? 1 : 0;
        QCOMPARE(windows, 1);
        QCOMPARE(seams.messages, QStringList());
        delete window;
        IstanzaApp()->Event_Close();
        QVERIFY(!ConnessioneDB.IsConnected());
    }

    // The whole run as main() starts it: the real Maintenance > Consolidate areas item of the real
    // main window tidies the zones in the file, and quitting closes the connection.
    void runWiresConsolidateAndClose()
    {
        const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                 .filePath("pandix_db.sdb");
        // The fixed ids and the final list of zones need a file without rows from an earlier run.
        QFile::remove(path);
        {
            SQLiteDatabase db;
            db.SetDatabaseFile(path);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(db.CreateDatabaseFile());
            for (const QString& sql : App::tableSchema())
                QVERIFY(db.SQLExecute(sql));
            // The ids are out of order on purpose: sorted by id, Bianchi (3) comes before Rossi
            // (7).
            QVERIFY(db.SQLExecute("insert into clienti (id, nome, zona) values (7, 'Rossi', ' nord '), "
                                  "(3, 'Bianchi', 'sud')"));
        }
        RecordingSeams seams;
        seams.answers = {1}; // "Quit!"
        bool triggered = false;
        // Queued now, but it runs only once Run() processes events, when the window is already
        // open. A failed check inside leaves only this lambda, so `triggered` stays false and
        // fails the test afterwards.
        QTimer::singleShot(0, [&] {
            // Whatever happens here, the run ends.
            const auto quit = qScopeGuard([] { requestQuit(); });
            Window1* window = openWindow1();
            QVERIFY(window && window->isVisible());
            QAction* item = nullptr;
            // An entry without a submenu gives an empty list instead of a null menu.
            for (QAction* menu : window->menuBar()->actions())
                for (QAction* a : menu->menu() ? menu->menu()->actions() : QList<QAction*>())
                    if (a->objectName() == "ManutenzioneConsolidazone") item = a;
            QVERIFY(item && item->isEnabled());
            item->trigger();
            triggered = true;
        });
        QCOMPARE(IstanzaApp()->Run(), 0);
        QVERIFY(triggered);
        QCOMPARE(seams.messages, QStringList{"Zone consolidate"});
        QCOMPARE(seams.questions.size(), 1);
        QVERIFY(!ConnessioneDB.IsConnected());
        QVERIFY(!openWindow1());

        // A fresh connection sees only what was committed to the file.
        SQLiteDatabase db;
        db.SetDatabaseFile(path);
        QVERIFY(db.Connect());
        QStringList zones;
        for (auto rs = db.SQLSelect("select zona from clienti order by id"); rs && !rs->AtEnd();
             rs->MoveNext())
            zones << rs->IdxField(1).StringValue();
        // 'sud' becomes "SUD" and ' nord ' is also trimmed to "NORD".
        QCOMPARE(zones, (QStringList{"SUD", "NORD"}));
    }
};

PANDIX_TEST_MAIN(TstApp)
#include "tst_app.moc"
