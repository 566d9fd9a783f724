#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "calendar/ContainerCalendario.h"
#include "controls/ListBox.h"
#include "controls/OrviSourceList.h"
#include "customers/ContainerClienti.h"
#include "customers/ContainerScadenziario.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "mainwindow/ContainerManuale.h"
#include "mainwindow/Window1.h"
#include "products/ContainerProdotti.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>

namespace
{

// Records, in order, the pages of the program that get a parent.
class PageLog : public QObject
{
public:
    QStringList pages;
    PageLog() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(e)->child();
            const QString name = QString::fromLatin1(child->metaObject()->className());
            if (name.startsWith("Container")) pages << name;
        }
        return false;
    }
};

QRect inContent(QWidget* control, Window1* w)
{
    return QRect(control->mapTo(w->centralWidget(), QPoint(0, 0)), control->size());
}

} // namespace

// The main window's frame, its page panel with the six pages and the home page.
class TstPages : public QObject
{
    Q_OBJECT

    // The pages read the database as they are created.
    TestDb db;
private slots:
    void cleanup()
    {
        delete openWindow1();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The six pages are created once, in this order, and kept in pages 1 to 6; page 0 stays in front.
    void pagesCreatedOnceInOrder()
    {
        RecordingSeams seams;
        PageLog log;
        Window1* w = IstanzaWindow1();
        IstanzaWindow1();
        QCOMPARE(log.pages,
                 QStringList({"ContainerManuale", "ContainerClienti", "ContainerCalendario",
                              "ContainerProdotti", "ContainerCalendarioGiorno", "ContainerScadenziario"}));
        QStackedWidget* panel = w->PannelloPrincipale();
        QCOMPARE(panel->count(), 7);
        QCOMPARE(panel->currentIndex(), 0);
        const QList<QWidget*> pages{w->myccContainerManuale,          w->myccContainerClienti,
                                    w->myccContainerCalendario,       w->myccContainerProdotti,
                                    w->myccContainerCalendarioGiorno, w->myccContainerScadenziario};
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i], qPrintable(QString::number(i + 1)));
            QCOMPARE(pages[i]->parentWidget(), panel->widget(i + 1));
            QCOMPARE(pages[i]->size(), QSize(618, 600));
        }
        // The schedule loads only when its page comes to the front (the sample has unpaid rows).
        QCOMPARE(w->myccContainerScadenziario->ListaMese()->ListCount(), 0);
        QVERIFY(!w->isDark);
        QVERIFY(seams.messages.isEmpty());
    }

    void scheduleReloadsWhenShown_data()
    {
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<int>("reloads");
        QTest::newRow("pages 2 to 5") << QList<int>{2, 3, 4, 5} << 0;
        QTest::newRow("page 6") << QList<int>{6} << 1;
        QTest::newRow("every time it comes back") << QList<int>{6, 2, 6, 5, 6} << 3;
    }

    void scheduleReloadsWhenShown()
    {
        QFETCH(QList<int>, pages);
        QFETCH(int, reloads);
        RecordingSeams seams;
        Window1* w = IstanzaWindow1();
        // An unpaid purchase is added before every page change: only a reload shows it.
        int shown = 0;
        int seen = 0;
        for (int page : pages) {
            QVERIFY(db.exec("insert into acquisti (idcli, idprodotto, data, giorno, mese, anno, codice, "
                            "descrizione, prezzo, "
                            "quantita, totale, consegnato, pagato) values (2, 1, '2022-11-05 00:00:00', 5, "
                            "11, 2022, 'PAN01', "
                            "'Pane comune', 2.5, 1, 2.5, 0, 0)"));
            w->PannelloPrincipale()->setCurrentIndex(page);
            const int rows = w->myccContainerScadenziario->ListaMese()->ListCount();
            if (rows != shown) ++seen;
            shown = rows;
        }
        QCOMPARE(seen, reloads);
        QVERIFY(db.exec("delete from acquisti where id > 5"));
    }

    void frame()
    {
        RecordingSeams seams;
        Window1* w = IstanzaWindow1();
        QCOMPARE(w->windowTitle(), QString("Pandix"));
        QCOMPARE(w->centralWidget()->size(), QSize(800, 600));
        QVERIFY(w->menuBar()->isVisible());
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // It cannot be made smaller than 800 x 600.
        w->resize(300, 200);
        QCoreApplication::processEvents();
        QCOMPARE(w->centralWidget()->size(), QSize(800, 600));
    }

    // After start the home page is in front with the logo, the product line, the description and
    // the two buttons; the version label on the logo stays empty.
    void homePage()
    {
        RecordingSeams seams;
        Window1* w = IstanzaWindow1();
        QCOMPARE(w->StaticText1()->text(), QString("Kelvora - Pandix"));
        QCOMPARE(w->StaticText1()->alignment(), Qt::AlignCenter);
        QVERIFY(w->StaticText2()->text().startsWith("Pandix, is a software that allows you"));
        QVERIFY(w->StaticText2()->wordWrap());
        QCOMPARE(w->TestoVersione()->text(), QString());
        QCOMPARE(w->TestoVersione()->parentWidget(), w->Canvas2());
        QCOMPARE(w->BevelButton1()->text(), QString("Contact us"));
        QCOMPARE(w->BevelButton2()->text(), QString("Other softwares"));
        QVERIFY(w->BevelButton2()->font().bold());
        QVERIFY(!w->BevelButton1()->font().bold());
        QVERIFY(!w->Canvas1()->pixmap().isNull());
        QVERIFY(!w->Canvas2()->pixmap().isNull());

        // The manual page exists but no navigation reaches it.
        QCOMPARE(w->myccContainerManuale->StaticText1()->text(), QString("User's manual"));
        QCOMPARE(w->myccContainerManuale->StaticText2()->text(), QString("Coming soon"));
    }

    // Growing the window stretches the panel and its pages and keeps the picture in the lower left
    // corner; the home page's controls keep their places.
    void resizeKeepsTheAnchors()
    {
        RecordingSeams seams;
        Window1* w = IstanzaWindow1();
        QCoreApplication::processEvents();
        const QList<QWidget*> home{w->StaticText2(),   w->StaticText1(),  w->Canvas2(),
                                   w->TestoVersione(), w->BevelButton2(), w->BevelButton1()};
        const QList<QRect> designed{QRect(211, 206, 560, 82), QRect(191, 174, 600, 20),
                                    QRect(191, 14, 600, 158), QRect(194, 149, 100, 20),
                                    QRect(447, 539, 216, 22), QRect(319, 539, 129, 22)};
        for (int i = 0; i < home.size(); ++i)
            QCOMPARE(inContent(home[i], w), designed[i]);
        QCOMPARE(inContent(w->Canvas1(), w), QRect(7, 452, 163, 148));
        QCOMPARE(inContent(w->PannelloPrincipale(), w), QRect(182, 0, 618, 600));
        QCOMPARE(inContent(w->MenuPrincipale(), w), QRect(0, 0, 174, 431));

        w->resize(w->size() + QSize(200, 200));
        QCoreApplication::processEvents();
        QCOMPARE(w->centralWidget()->size(), QSize(1000, 800));
        QCOMPARE(inContent(w->Canvas1(), w), QRect(7, 652, 163, 148));
        QCOMPARE(inContent(w->PannelloPrincipale(), w), QRect(182, 0, 818, 800));
        QCOMPARE(inContent(w->MenuPrincipale(), w), QRect(0, 0, 174, 631));
        for (int i = 0; i < home.size(); ++i)
            QCOMPARE(inContent(home[i], w), designed[i]);
        for (int page = 1; page <= 6; ++page) {
            w->PannelloPrincipale()->setCurrentIndex(page);
            QCoreApplication::processEvents();
            const QList<QWidget*> children = w->PannelloPrincipale()->widget(page)->findChildren<QWidget*>(
                QString(), Qt::FindDirectChildrenOnly);
            QCOMPARE(children.size(), 1);
            QCOMPARE(children.first()->size(), QSize(818, 800));
        }
    }
};

PANDIX_TEST_MAIN(TstPages)
#include "tst_pages.moc"
