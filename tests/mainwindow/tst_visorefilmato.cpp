#include "RecordingSeams.h"
#include "TestMain.h"

#include "core/MenuBar1.h"
#include "mainwindow/VisoreFilmato.h"

#include <QAction>
#include <QClipboard>
#include <QMenuBar>
#include <QSettings>

#ifdef PANDIX_HAVE_WEBENGINE
#include <QWebEngineView>
#else
#include <QTextBrowser>
#endif

// The video window: the embed address, a new fixed-size window per request, the Edit items on its view.
class TstVisoreFilmato : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<VisoreFilmato*>(w)) w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSettings("Pandix", "Pandix").clear();
    }

    void embedAddress_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("address");
        QTest::newRow("defaults") << ""
                                  << "pandix-intro"
                                  << "https://video.example.com/embed/pandix-intro?rel=0&autoplay=1";
        QTest::newRow("set host") << "www.youtube-nocookie.com"
                                  << "aB3_x-9Zq0k"
                                  << "https://www.youtube-nocookie.com/embed/aB3_x-9Zq0k?rel=0&autoplay=1";
        // Taken from the settings, the id stays one path segment and the host stays a host.
        QTest::newRow("id with a path and a query")
            << ""
            << "../../x?y=1#z"
            << "https://video.example.com/embed/..%2F..%2Fx%3Fy%3D1%23z?rel=0&autoplay=1";
        QTest::newRow("host with a path") << "evil.example/phish"
                                          << "pandix-intro"
                                          << "https://video.example.com/embed/pandix-intro?rel=0&autoplay=1";
    }

    void embedAddress()
    {
        QFETCH(QString, host);
        QFETCH(QString, id);
        QFETCH(QString, address);
        if (!host.isEmpty()) QSettings("Pandix", "Pandix").setValue("Produttore/HostVideo", host);
        QCOMPARE(VisoreFilmato::embedAddress(id).toString(QUrl::FullyEncoded), address);
    }

    // Each request is another window; the window neither shrinks nor grows.
    void windows()
    {
        RecordingSeams seams;
        auto* first = new VisoreFilmato;
        first->Run("pandix-intro");
        auto* second = new VisoreFilmato;
        second->Run("pandix-intro");
        QVERIFY(first != second);
        for (VisoreFilmato* v : {first, second}) {
            QVERIFY(v->isVisible());
            QCOMPARE(v->windowTitle(), QString("Video"));
            QVERIFY(v->testAttribute(Qt::WA_DeleteOnClose));
            QVERIFY(!(v->windowFlags() & (Qt::WindowMinMaxButtonsHint)));
            QVERIFY(v->windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(v->HTMLViewer1()->size(), QSize(960, 560));
            QCOMPARE(v->HTMLViewer1()->geometry().topLeft(), v->centralWidget()->geometry().topLeft());
            QCOMPARE(v->minimumSize(), v->maximumSize());
            QVERIFY(v->menuBar());
            QCOMPARE(v->menuBar()->actions().size(), 3);
        }
#ifndef PANDIX_HAVE_WEBENGINE
        // Without a web engine the user's browser plays it.
        const QUrl embed("https://video.example.com/embed/pandix-intro?rel=0&autoplay=1");
        QCOMPARE(seams.urls, QList<QUrl>({embed, embed}));
#endif
    }

#ifndef PANDIX_HAVE_WEBENGINE
    // While the video window is in front the Edit items act on its view; Clear does nothing there.
    void editItemsOnTheView()
    {
        RecordingSeams seams;
        auto* v = new VisoreFilmato;
        v->Run("pandix-intro");
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        v->HTMLViewer1()->setFocus();
        MenuBar1* bar = IstanzaMenuBar1();
        bar->updateEnabled();
        for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditSelectAll", "EditClear"})
            QVERIFY2(bar->item(name)->isEnabled(), name);

        const QString shown = v->HTMLViewer1()->toPlainText();
        QVERIFY(shown.contains("/embed/pandix-intro"));
        bar->item("EditSelectAll")->trigger();
        bar->item("EditCopy")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), shown);
        bar->item("EditClear")->trigger();
        QCOMPARE(v->HTMLViewer1()->toPlainText(), shown);

        // Closed, the window takes its Edit handlers with it.
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bar->updateEnabled();
        QVERIFY(!bar->item("EditClear")->isEnabled());
    }
#endif
};

PANDIX_TEST_MAIN(TstVisoreFilmato)
#include "tst_visorefilmato.moc"
