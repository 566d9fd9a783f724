#include "RecordingSeams.h"
#include "TestMain.h"

#include "core/App.h"
#include "mainwindow/FinestraInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>

// The About window: the version on the logo, one window at a time, the links it hands out.
class TstFinestraInfo : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        delete IstanzaFinestraInfo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSettings("Pandix", "Pandix").clear();
    }

    void versionLabel_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("bug");
        QTest::addColumn<QString>("label");
        QTest::newRow("this release") << 2022 << 11 << 1 << "v2022.11.1";
        QTest::newRow("no leading zeros, no grouping") << 2022 << 1 << 0 << "v2022.1.0";
    }

    // Read from the application each time a window opens.
    void versionLabel()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, bug);
        QFETCH(QString, label);
        App* app = IstanzaApp();
        const int saved[] = {app->MajorVersion, app->MinorVersion, app->BugVersion};
        app->MajorVersion = major;
        app->MinorVersion = minor;
        app->BugVersion = bug;
        FinestraInfo* info = IstanzaFinestraInfo();
        app->MajorVersion = saved[0];
        app->MinorVersion = saved[1];
        app->BugVersion = saved[2];
        QCOMPARE(info->TestoVersione()->text(), label);
        QCOMPARE(info->TestoVersione()->parentWidget(), info->Canvas1());
    }

    void frame()
    {
        QWidget main;
        main.show();
        FinestraInfo* info = IstanzaFinestraInfo(&main);
        QVERIFY(info->isVisible());
        QCOMPARE(info->windowTitle(), QString("About"));
        QCOMPARE(info->size(), QSize(600, 308));
        QCOMPARE(info->minimumSize(), info->maximumSize());
        QCOMPARE(info->windowModality(), Qt::WindowModal);
        QCOMPARE(info->parentWidget(), &main);
        QVERIFY(!(info->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(info->StaticText1()->text(), QString("Kelvora - Pandix"));
        QVERIFY(info->StaticText2()->text().startsWith("Pandix, is a software that allows you"));
        QVERIFY(!info->StaticText2()->text().contains('\r'));
        QCOMPARE(info->BevelButton2()->text(), QString("Contact us"));
        QCOMPARE(info->BevelButton3()->text(), QString("Other softwares"));
        QCOMPARE(info->BevelButton4()->text(), QString("Close"));
        // The three buttons share their border columns, up to the right edge.
        QCOMPARE(info->BevelButton2()->geometry(), QRect(128, 286, 129, 22));
        QCOMPARE(info->BevelButton3()->geometry(), QRect(256, 286, 216, 22));
        QCOMPARE(info->BevelButton4()->geometry(), QRect(471, 286, 129, 22));
        for (QPushButton* b : {info->BevelButton2(), info->BevelButton3(), info->BevelButton4()})
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        delete info;
    }

    // The links go to the platform each time; the window stays open and stays the one window.
    void linksAndClose()
    {
        RecordingSeams seams;
        QPointer<FinestraInfo> info = IstanzaFinestraInfo();
        info->BevelButton2()->click();
        info->BevelButton3()->click();
        info->BevelButton2()->click();
        QCOMPARE(seams.urls,
                 QList<QUrl>({QUrl("mailto:info@example.com"), QUrl("https://www.example.com/pandix"),
                              QUrl("mailto:info@example.com")}));
        QVERIFY(info->isVisible());
        QCOMPARE(IstanzaFinestraInfo(), info.data());

        info->BevelButton4()->click();
        QVERIFY(!info->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(info.isNull());
        FinestraInfo* next = IstanzaFinestraInfo();
        QVERIFY(next->isVisible());
        QCOMPARE(next->TestoVersione()->text(), QString("v2022.11.1"));
    }

    void addressesFromTheSettings_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QUrl>("siteOpened");
        QTest::addColumn<QUrl>("mailOpened");
        QTest::newRow("set") << "https://kelvora.example.org/software"
                             << "shop@kelvora.example.org" << QUrl("https://kelvora.example.org/software")
                             << QUrl("mailto:shop@kelvora.example.org");
        // Only a web address goes to the browser; a mail address stays a mail address.
        QTest::newRow("not a web address")
            << "file:///etc/passwd"
            << "a@b.example?cc=x@y.example" << QUrl("https://www.example.com/pandix")
            << QUrl("mailto:a@b.example%3Fcc=x@y.example");
    }

    void addressesFromTheSettings()
    {
        QFETCH(QString, site);
        QFETCH(QString, mail);
        QFETCH(QUrl, siteOpened);
        QFETCH(QUrl, mailOpened);
        QSettings settings("Pandix", "Pandix");
        settings.setValue("Produttore/SitoWeb", site);
        settings.setValue("Produttore/Mail", mail);
        settings.sync();
        RecordingSeams seams;
        FinestraInfo* info = IstanzaFinestraInfo();
        info->BevelButton3()->click();
        info->BevelButton2()->click();
        QCOMPARE(seams.urls, QList<QUrl>({siteOpened, mailOpened}));
    }
};

PANDIX_TEST_MAIN(TstFinestraInfo)
#include "tst_finestrainfo.moc"
