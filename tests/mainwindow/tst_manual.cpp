#include "MainWindowFixture.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "mainwindow/FinestraWait.h"
#include "mainwindow/HTTPSocket.h"
#include "mainwindow/Window1.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

bool touch(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("%PDF-1.4\n") > 0;
}

} // namespace

// The user's manual: found by its name in the working folder or beside the program, opened with
// its default application; the dormant download's handlers and its wait window.
class TstManual : public QObject
{
    Q_OBJECT

    // The pages read the database as they are created.
    TestDb db;

    QTemporaryDir work;
    QString startFolder;

private slots:
    void initTestCase()
    {
        startFolder = QDir::currentPath();
        QVERIFY(work.isValid());
        QVERIFY(QDir::setCurrent(work.path()));
    }

    void cleanupTestCase()
    {
        QDir::setCurrent(startFolder);
        delete openWindow1();
    }

    void cleanup()
    {
        QFile::remove(work.filePath("manualepandix1_0_0_en.pdf"));
        QFile::remove(work.filePath("manuale-it.pdf"));
        QFile::remove(QCoreApplication::applicationDirPath() + "/manualepandix1_0_0_en.pdf");
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .remove("Pandix user manual 1_0_0_en.pdf");
        while (FinestraWait* w = openWaitWindow())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void openManual_data()
    {
        QTest::addColumn<QString>("where");    // where the manual is put: "", "work", "program"
        QTest::addColumn<QString>("fileName"); // the file put there
        QTest::addColumn<bool>("translated");  // a localised name "manuale-it.pdf"
        QTest::addColumn<bool>("opens");

        QTest::newRow("missing") << ""
                                 << "" << false << false;
        QTest::newRow("in the working folder") << "work"
                                               << "manualepandix1_0_0_en.pdf" << false << true;
        QTest::newRow("beside the program") << "program"
                                            << "manualepandix1_0_0_en.pdf" << false << true;
        QTest::newRow("localised name, file there") << "work"
                                                    << "manuale-it.pdf" << true << true;
        QTest::newRow("localised name, only the English file")
            << "work"
            << "manualepandix1_0_0_en.pdf" << true << false;
    }

    void openManual()
    {
        QFETCH(QString, where);
        QFETCH(QString, fileName);
        QFETCH(bool, translated);
        QFETCH(bool, opens);

        RecordingSeams seams;
        Window1* w = IstanzaWindow1();
        QString path;
        if (where == "work")
            path = work.filePath(fileName);
        else if (where == "program")
            path = QCoreApplication::applicationDirPath() + "/" + fileName;
        if (!path.isEmpty()) QVERIFY(touch(path));

        OneText it("Window1.NomeFileManualeRemoto", "manuale-it.pdf");
        if (translated) QCoreApplication::installTranslator(&it);
        w->ApriManuale();
        w->ApriManuale();
        QCoreApplication::removeTranslator(&it);

        if (opens) {
            // Launched once per choice, by its full path; no message.
            QCOMPARE(seams.files,
                     QStringList({QFileInfo(path).absoluteFilePath(), QFileInfo(path).absoluteFilePath()}));
            QVERIFY(seams.messages.isEmpty());
        } else {
            QVERIFY(seams.files.isEmpty());
            QCOMPARE(seams.messages,
                     QStringList({"Errore: manuale non trovato", "Errore: manuale non trovato"}));
        }
    }

    void fileNames()
    {
        QCOMPARE(Window1::NomeFileManualeRemoto(), QString("manualepandix1_0_0_en.pdf"));
        QCOMPARE(Window1::NomeFileManuale(), QString("Pandix user manual 1_0_0_en.pdf"));
        QCOMPARE(HTTPSocket::NomeFileManualeRemoto(), QString("manualepandix1_0_0_en.pdf"));
        QCOMPARE(HTTPSocket::NomeFileManuale(), QString("Pandix user manual 1_0_0_en.pdf"));
    }

    // Nothing starts the download: no address, no wait window.
    void socketStaysIdle()
    {
        RecordingSeams seams;
        Window1* w = IstanzaWindow1();
        HTTPSocket* socket = w->MySocket();
        QVERIFY(socket);
        QCOMPARE(socket->Address, QString());
        QCOMPARE(socket->Port, 0);
        QCOMPARE(socket->httpProxyAddress, QString());
        QCOMPARE(socket->httpProxyPort, 0);
        QVERIFY(!socket->yield);
        QCOMPARE(visibleWindows("FinestraWait"), 0);
    }

    void waitWindow()
    {
        RecordingSeams seams;
        Window1* w = IstanzaWindow1();
        emit w->MySocket()->Connected();
        emit w->MySocket()->Connected();
        QCOMPARE(visibleWindows("FinestraWait"), 1);
        FinestraWait* wait = openWaitWindow();
        QCOMPARE(IstanzaFinestraWait(), wait);
        QCOMPARE(wait->windowTitle(), QString("Attendere"));
        QCOMPARE(wait->size(), QSize(239, 100));
        QCOMPARE(wait->minimumSize(), wait->maximumSize());
        QCOMPARE(wait->StaticText1()->text(), QString("Downloading user manual...\nPlease wait for a while"));
        QVERIFY(!(wait->windowFlags() & Qt::WindowCloseButtonHint));

        emit w->MySocket()->Error(7);
        QCOMPARE(visibleWindows("FinestraWait"), 0);
        QCOMPARE(seams.messages, QStringList{"Error"});

        // With none open: the message, and still no wait window.
        emit w->MySocket()->Error(7);
        QCOMPARE(visibleWindows("FinestraWait"), 0);
        QCOMPARE(seams.messages, QStringList({"Error", "Error"}));
    }

    void downloadComplete_data()
    {
        QTest::addColumn<bool>("inDocuments");
        QTest::newRow("no manual in Documents") << false;
        QTest::newRow("manual in Documents") << true;
    }

    // The handler opens the copy in the documents folder, whatever file the control reports.
    void downloadComplete()
    {
        QFETCH(bool, inDocuments);
        RecordingSeams seams;
        Window1* w = IstanzaWindow1();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString manual = documents + "/Pandix user manual 1_0_0_en.pdf";
        QVERIFY(QDir().mkpath(documents));
        if (inDocuments) QVERIFY(touch(manual));
        const QString reported = work.filePath("other.pdf");
        QVERIFY(touch(reported));

        emit w->MySocket()->Connected();
        emit w->MySocket()->DownloadComplete("https://example.com/m.pdf", 200, {}, reported);
        QCOMPARE(visibleWindows("FinestraWait"), 0);
        if (inDocuments) {
            QCOMPARE(seams.files, QStringList{manual});
            QVERIFY(seams.messages.isEmpty());
        } else {
            QVERIFY(seams.files.isEmpty());
            QCOMPARE(seams.messages, QStringList{"Errore download manuale"});
        }
    }
};

PANDIX_TEST_MAIN(TstManual)
#include "tst_manual.moc"
