#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "calendar/ListaGiorno.h"
#include "mainwindow/Window1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>

namespace
{

QWidget* page(Window1* w, int number)
{
    return w->PannelloPrincipale()->widget(number);
}

// How a Tab stop is named in the table: its object name; a calendar week list by its index
// ("ListaGiorno#2"); a tab panel's bar by the panel's name.
QString nome(QWidget* c)
{
    if (auto* l = qobject_cast<ListaGiorno*>(c)) return QString("ListaGiorno#%1").arg(l->Index());
    if (c->inherits("QTabBar") && c->parentWidget()) return c->parentWidget()->objectName();
    return c->objectName();
}

} // namespace

// Tab walks each page's fields in reading order, top to bottom and left to right, then its
// buttons, and comes back to the first.
class TstTabOrder : public QObject
{
    Q_OBJECT

    TestDb db;
    RecordingSeams seams;
    Window1* w = nullptr;

private slots:
    void initTestCase()
    {
        w = IstanzaWindow1();
        w->resize(800, 600);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void tabFollowsTheReadingOrder_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("stopped"); // from the first, until Tab comes back to it
        QTest::addColumn<QString>("printChoice"); // a radio button turned on from code first
        QTest::newRow("home: none") << 0 << 0 << QStringList{} << QString();
        QTest::newRow("manual: none") << 1 << 0 << QStringList{} << QString();
        // The customers page keeps its table with the rest of its tests.
        QTest::newRow("calendar, default week")
            << 3 << 0 << QStringList{"ElencoClienti", "CampoRicerca",  "TabPanel1",     "ListaGiorno#1",
                                     "ListaGiorno#2", "ListaGiorno#3", "ListaGiorno#4", "ListaGiorno#5",
                                     "ListaGiorno#6", "ListaGiorno#0"}
            << QString();
        QTest::newRow("calendar, month")
            << 3 << 1
            << QStringList{"ElencoClienti", "CampoRicerca", "TabPanel1", "MenuMese", "MenuAnno", "ListaMese"}
            << QString();
        QTest::newRow("products") << 4 << 0 << QStringList{"ElencoProdotti", "CampoRicerca", "codice",
                                                           "prezzo",         "descrizione",  "BevelButton1",
                                                           "BevelButton2",   "BevelButton3", "BevelButton4"}
                                  << QString();
        // The label stocks are one group: Tab stops at the chosen one, also when it was chosen
        // from code rather than by the user.
        for (const char* stock : {"RadioDymo", "RadioA4", "RadioA5"})
            QTest::addRow("daily, %s chosen", stock)
                << 5 << 0
                << QStringList{"PopupMonth",     "PopupYear",  "ImpostazioneEtichetta", "Zona",
                               "StileEtichetta", stock,        "ListaGiorno",           "PushButton2",
                               "PushButton3",    "PushButton1"}
                << QString(stock);
        QTest::newRow("schedule") << 6 << 0 << QStringList{"ListaMese"} << QString();
    }

    void tabFollowsTheReadingOrder()
    {
        QFETCH(int, number);
        QFETCH(int, tab);
        QFETCH(QStringList, stopped);
        QFETCH(QString, printChoice);
        w->PannelloPrincipale()->setCurrentIndex(number);
        QWidget* p = page(w, number);
        if (!printChoice.isEmpty()) {
            auto* b = p->findChild<QAbstractButton*>(printChoice);
            QVERIFY(b);
            b->setChecked(true);
        }
        for (QTabWidget* t : p->findChildren<QTabWidget*>())
            t->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        QList<QWidget*> stoppable;
        for (QWidget* c : p->findChildren<QWidget*>())
            if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) stoppable << c;
        if (stopped.isEmpty()) {
            QVERIFY(stoppable.isEmpty());
            return;
        }
        QWidget* firstOne = nullptr;
        for (QWidget* c : stoppable)
            if (nome(c) == stopped.first()) firstOne = c;
        QVERIFY(firstOne);
        firstOne->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QStringList seen;
        for (int i = 0; i < 40; ++i) {
            QWidget* f = QApplication::focusWidget();
            QVERIFY(f);
            if (i > 0 && f == firstOne) break;
            seen << (p->isAncestorOf(f) ? nome(f) : "outside the page: " + nome(f));
            QTest::keyClick(f, Qt::Key_Tab);
        }
        QCOMPARE(seen, stopped);
        // Shift+Tab walks the same stops back.
        QStringList back;
        for (int i = 0; i < stopped.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(nome(QApplication::focusWidget()));
        }
        QCOMPARE(back, stopped);
    }
};

PANDIX_TEST_MAIN(TstTabOrder)
#include "tst_taborder.moc"
