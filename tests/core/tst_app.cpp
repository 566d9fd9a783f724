#include "RecordingSeams.h"
#include "TestMain.h"

#include "core/App.h"
#include "core/GestioneDB.h"
#include "mainwindow/Window1.h"

#include <QDir>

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
        QCOMPARE(second.cacheKey(), first.cacheKey());
        QCOMPARE(slot.loadAttempts(), 1);
    }

    void getters()
    {
        QVERIFY(!books().isNull());
        QCOMPARE(books().cacheKey(), books().cacheKey());
        QVERIFY(!Quibon().isNull());
        QCOMPARE(logo_Kelvora().size(), QSize(600, 158));
    }

    void missingPictureIsTriedAgain()
    {
        PictureSlot slot("nessuna.png");
        QVERIFY(slot.get().isNull());
        QVERIFY(slot.get().isNull());
        QCOMPARE(slot.loadAttempts(), 2);
    }

    void openShowsTheOneMainWindow()
    {
        RecordingSeams seams;
        QVERIFY(IstanzaApp()->Event_Open());
        QVERIFY(ConnessioneDB.IsConnected());
        QVERIFY(IstanzaApp()->AllowAutoQuit());
        Window1* window = Window1Aperta();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // The default-window step asks again and gets the same window.
        QCOMPARE(IstanzaWindow1(), window);
        int windows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += qobject_cast<Window1*>(w) ? 1 : 0;
        QCOMPARE(windows, 1);
        QCOMPARE(seams.messages, QStringList());
        delete window;
        IstanzaApp()->Event_Close();
        QVERIFY(!ConnessioneDB.IsConnected());
    }
};

PANDIX_TEST_MAIN(TstApp)
#include "tst_app.moc"
