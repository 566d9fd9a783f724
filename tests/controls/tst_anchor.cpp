#include "TestMain.h"

#include "controls/Anchor.h"

#include <QLabel>
#include <QTabWidget>

using Locks = Anchor::Locks;
Q_DECLARE_METATYPE(Anchor::Locks)

class TstAnchor : public QObject
{
    Q_OBJECT
private slots:
    void controlsKeepTheirDistances_data()
    {
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<Locks>("locks");
        QTest::addColumn<QRect>("grown");  // after the 400 x 300 window grew by 200 x 100
        QTest::addColumn<QRect>("shrunk"); // after it shrank to 300 x 250
        const Locks l = Anchor::Left, t = Anchor::Top, r = Anchor::Right, b = Anchor::Bottom;
        QTest::newRow("left top") << QRect(10, 10, 100, 20) << (l | t) << QRect(10, 10, 100, 20)
                                  << QRect(10, 10, 100, 20);
        QTest::newRow("no lock stays")
            << QRect(10, 10, 100, 20) << Locks() << QRect(10, 10, 100, 20) << QRect(10, 10, 100, 20);
        QTest::newRow("right top moves")
            << QRect(290, 10, 100, 20) << (r | t) << QRect(490, 10, 100, 20) << QRect(190, 10, 100, 20);
        QTest::newRow("left bottom moves down")
            << QRect(10, 270, 100, 20) << (l | b) << QRect(10, 370, 100, 20) << QRect(10, 220, 100, 20);
        QTest::newRow("right bottom")
            << QRect(300, 250, 90, 40) << (r | b) << QRect(500, 350, 90, 40) << QRect(200, 200, 90, 40);
        QTest::newRow("all four stretch") << QRect(10, 40, 380, 200) << (l | t | r | b)
                                          << QRect(10, 40, 580, 300) << QRect(10, 40, 280, 150);
        QTest::newRow("left right stretch wide")
            << QRect(10, 40, 380, 20) << (l | t | r) << QRect(10, 40, 580, 20) << QRect(10, 40, 280, 20);
        QTest::newRow("top bottom stretch tall")
            << QRect(10, 40, 20, 200) << (t | b) << QRect(10, 40, 20, 300) << QRect(10, 40, 20, 150);
        QTest::newRow("never narrower than nothing")
            << QRect(10, 10, 50, 20) << (l | r) << QRect(10, 10, 250, 20) << QRect(10, 10, 0, 20);
    }
    void controlsKeepTheirDistances()
    {
        QFETCH(QRect, designed);
        QFETCH(Locks, locks);
        QFETCH(QRect, grown);
        QFETCH(QRect, shrunk);
        QWidget window;
        window.resize(400, 300);
        auto* control = new QLabel("x", &window);
        Anchor::lock(control, designed, locks, QSize(400, 300));
        QCOMPARE(control->geometry(), designed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(600, 400);
        QCOMPARE(control->geometry(), grown);
        window.resize(300, 250);
        QCOMPARE(control->geometry(), shrunk);
        window.resize(400, 300);
        QCOMPARE(control->geometry(), designed);
    }

    void aControlOnATabPanelAnchorsToThePanel()
    {
        // Designed on a 400 x 300 page: the panel at (10, 10, 380, 280), a list on its second
        // tab at (20, 50, 350, 200), page coordinates, locked on all four sides.
        QWidget window;
        window.resize(400, 300);
        auto* panel = new QTabWidget(&window);
        panel->addTab(new QWidget, "Data");
        auto* tab = new QWidget;
        panel->addTab(tab, "Billing");
        const Anchor::Locks all = Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom;
        Anchor::lock(panel, QRect(10, 10, 380, 280), all, QSize(400, 300));
        auto* list = new QLabel("list", tab);
        auto* button = new QLabel("print", tab);
        Anchor::lock(list, QRect(20, 50, 350, 200), all, panel, QRect(10, 10, 380, 280));
        Anchor::lock(button, QRect(300, 260, 70, 20), Anchor::Right | Anchor::Bottom, panel,
                     QRect(10, 10, 380, 280));
        panel->setCurrentIndex(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const auto inPanel = [panel](QWidget* w) { return QRect(w->mapTo(panel, QPoint(0, 0)), w->size()); };
        QCOMPARE(inPanel(list), QRect(10, 40, 350, 200));
        QCOMPARE(inPanel(button), QRect(290, 250, 70, 20));
        window.resize(600, 400);
        QCOMPARE(panel->geometry(), QRect(10, 10, 580, 380));
        QTRY_COMPARE(inPanel(list), QRect(10, 40, 550, 300));
        QCOMPARE(inPanel(button), QRect(490, 350, 70, 20));
    }

    void placeIsPlainArithmetic()
    {
        const QRect designed(20, 30, 100, 40);
        const QRect ref(0, 0, 400, 300);
        QCOMPARE(Anchor::place(designed, Anchor::Right, ref, QSize(500, 300)), QRect(120, 30, 100, 40));
        QCOMPARE(Anchor::place(designed, Anchor::Left | Anchor::Right | Anchor::Bottom, ref, QSize(500, 350)),
                 QRect(20, 80, 200, 40));
    }
};

PANDIX_TEST_MAIN(TstAnchor)
#include "tst_anchor.moc"
