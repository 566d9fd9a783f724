/*
 * Checks, on a real visible window, that lists show whole codes and rows, mark their frame when
 * they have the keyboard, and select their first row on the first Down. One sample database and
 * one main window serve the whole run: initTestCase fills the database, then opens the window, and
 * later tests inherit whatever page, size and selection the previous one left. For that reason the
 * tests go through show() or damicoWeek() to set size, page and tab before they measure.
 * Measurements read live widget geometry or grabbed pixels, so pending events are processed first.
 */
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "calendar/ContainerCalendario.h"
#include "calendar/ListaGiorno.h"
#include "controls/ListBox.h"
#include "customers/ContainerClienti.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "mainwindow/Window1.h"
#include "products/ContainerProdotti.h"
#include "products/FinestraSelezioneArticolo.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace
{

// Products as a bakery codes them: codes that start alike, descriptions longer than a column.
struct Product {
    qint64 id;
    // UTF-8 literals; fill() converts the description with fromUtf8, which the "ù" of the last
    // product needs.
    const char *codice, *descrizione;
    double prezzo, quantita;
};
// Tests depend on these rows: the two "Cornetto" descriptions are the picker's expected result,
// and the three products from id 13 up give every weekday three rows.
const Product prodotti[] = {
    {11, "CRO01", "Cornetto alla crema", 1.2, 4},
    {12, "CRO02", "Cornetto al cioccolato", 1.3, 2},
    {13, "PAN10", "Pane di semola rimacinata 1 kg", 3.8, 2},
    {14, "LAT01", "Latte fresco intero 1 l", 1.6, 1},
    {15, "LAS10", "Lasagne al ragù, vaschetta da 4 porzioni", 12.5, 1},
};

// The sample file, with those products on every day of D'Amico's default week.
void fill(const TestDb& db)
{
    // Incremented before use, so the default week takes ids 101 to 121: three products on seven
    // days.
    qint64 id = 100;
    for (const Product& p : prodotti) {
        db.exec("insert into prodotti (id, codice, descrizione, prezzo) values (?,?,?,?)",
                {p.id, p.codice, QString::fromUtf8(p.descrizione), p.prezzo});
        if (p.id < 13) continue; // the croissants are only in the product list
        for (int giorno = 1; giorno <= 7; ++giorno)
            db.exec(
                "insert into giornisettimana (id, idcliente, idprodotto, giornosett, codice, descrizione, "
                "prezzo, quantita, totale) values (?,?,?,?,?,?,?,?,?)",
                {++id, TestDb::DAmico, p.id, giorno, p.codice, QString::fromUtf8(p.descrizione), p.prezzo,
                 p.quantita, p.prezzo * p.quantita});
    }
}

// Index in the stacked panel, the same number that show() takes; the tests here use 2 to 6.
QWidget* page(Window1* w, int number)
{
    return w->PannelloPrincipale()->widget(number);
}

// Brings the window to a known size, page and tab, and returns once the pending events are
// processed, so callers can read geometry straight away.
void show(Window1* w, const QSize& size, int number, int tab = 0)
{
    w->resize(size);
    w->PannelloPrincipale()->setCurrentIndex(number);
    // The search is recursive, so the tab number goes to all tab widgets of the page. One with too
    // few tabs keeps its current tab.
    for (QTabWidget* t : page(w, number)->findChildren<QTabWidget*>())
        if (tab < t->count()) t->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The calendar page with D'Amico's default week.
ContainerCalendario* damicoWeek(Window1* w, const QSize& size)
{
    show(w, size, 3, 0);
    ContainerCalendario* c = w->myccContainerCalendario;
    ListBox* clienti = c->ElencoClienti();
    // The cell just past the last shown column holds the customer's id. A row that is already
    // selected is left alone, so a second call at another size does not select it again; without a
    // matching row the selection stays as it was.
    for (int r = 0; r < clienti->ListCount(); ++r)
        if (clienti->Cell(r, clienti->ColumnCount()) == QString::number(TestDb::DAmico) &&
            !clienti->Selected(r))
            clienti->SetListIndex(r);
    // The rows reach the view, then the columns take their new widths.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return c;
}

// Every code and number of the list shows whole; the description takes every pixel the other
// columns can give without cutting their own texts; the columns still fill the list.
void checkColumns(ListBox* l)
{
    // An empty list would pass the text loops below without checking anything.
    QVERIFY(l->ListCount() > 0);
    const int columns = std::min(l->ColumnCount(), 5);
    for (int r = 0; r < l->ListCount(); ++r)
        for (int c = 0; c < columns; ++c)
            if (c != 1)
                QVERIFY2(!l->CellTextCut(r, c), qPrintable(QString("\"%1\" in a column %2 pixels wide")
                                                               .arg(l->Cell(r, c))
                                                               .arg(l->ColumnWidthActual(c))));
    // The description may be cut, but only when there is no room left. If one is cut, a visible
    // neighbour must be exactly as wide as it needs: a column 60 pixels wide that needs 52 fails,
    // reported as keeping 8.
    bool cutDescription = false;
    for (int r = 0; r < l->ListCount(); ++r)
        cutDescription = cutDescription || l->CellTextCut(r, 1);
    if (cutDescription)
        for (int c = 0; c < l->ColumnCount(); ++c)
            if (c != 1 && l->ColumnWidthActual(c) > 0)
                QVERIFY2(l->ColumnWidthActual(c) == l->ColumnWidthNeeded(c),
                         qPrintable(QString("column %1 keeps %2 pixels it does not need")
                                        .arg(c)
                                        .arg(l->ColumnWidthActual(c) - l->ColumnWidthNeeded(c))));
    // The header's real section sizes must agree with the widths the list reports, and their sum
    // must equal the viewport: a smaller sum leaves a gap on the right, a larger one pushes
    // columns out of view.
    int width = 0;
    for (int c = 0; c < l->ColumnCount(); ++c) {
        QCOMPARE(l->horizontalHeader()->sectionSize(c), l->ColumnWidthActual(c));
        width += l->ColumnWidthActual(c);
    }
    QCOMPARE(width, l->viewport()->width());
}

// The next widget that Tab reaches from `w`.
QWidget* after(QWidget* w)
{
    // The focus chain is a ring, so the walk ends when it comes back to `w`. Hidden, disabled and
    // click-only widgets are passed over, as the Tab key does; nullptr means that no other widget
    // qualifies.
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
        if (n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)) return n;
    return nullptr;
}

} // namespace

// The lists the user reads and picks from: whole codes, whole rows, a visible focus, and the
// first Down that selects the first row.
class TstReadableLists : public QObject
{
    Q_OBJECT

    TestDb db;
    RecordingSeams seams;
    // Set once by initTestCase and shared by all tests; cleanup() leaves it open.
    Window1* w = nullptr;

private slots:
    void initTestCase()
    {
        // The rows go in before the window exists, because the pages read the database as they are
        // created.
        fill(db);
        w = IstanzaWindow1();
        w->show();
        // Focus and key tests need the window exposed and active: in an inactive window setFocus()
        // does not give a widget the keyboard.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void cleanup()
    {
        // Runs after every data row, failed ones too, so a picker left open cannot keep the
        // activation from the next test. Deferred deletions are delivered by hand before the main
        // window is made active again.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<FinestraSelezioneArticolo*>(t)) t->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void codesShowWhole_data()
    {
        // Gives 18 rows: two window sizes with seven week lists and the products page, plus two
        // picker sizes. The index is used by the week lists alone; the others pass -1.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        for (const QSize& d : {QSize(800, 600), QSize(1280, 1000)}) {
            for (int i = 0; i < 7; ++i)
                QTest::addRow("%dx%d week list %d", d.width(), d.height(), i) << d << "week" << i;
            QTest::addRow("%dx%d products page", d.width(), d.height()) << d << "products" << -1;
        }
        // The picker is designed 400 x 300, its list 360 wide.
        for (const QSize& d : {QSize(400, 300), QSize(700, 500)})
            QTest::addRow("%dx%d product picker", d.width(), d.height()) << d << "picker" << -1;
    }

    void codesShowWhole()
    {
        QFETCH(QSize, size);
        QFETCH(QString, list);
        QFETCH(int, index);
        ListBox* l = nullptr;
        if (list == "week") {
            l = damicoWeek(w, size)->ListaGiorno(index);
            // fill() puts PAN10, LAT01 and LAS10 on every day, so fewer than three rows means the
            // week was not loaded.
            QVERIFY(l->ListCount() >= 3);
        } else if (list == "products") {
            show(w, size, 4);
            l = w->myccContainerProdotti->ElencoProdotti();
        } else {
            FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
            f->resize(size);
            // Matches the two croissants. The space after "al" sorts before the second "l" of
            // "alla", which puts CRO02 ahead of CRO01.
            f->RicercaDescrizione("Cornetto", 1, 0, PickTarget{});
            QVERIFY(QTest::qWaitForWindowExposed(f));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            l = f->ElencoArticoli();
            QCOMPARE(l->ListCount(), 2);
            QCOMPARE(l->Cell(0, 0), QString("CRO02")); // by description: "al cioccolato" first
        }
        QVERIFY(l && l->isVisible());
        checkColumns(l);
    }

    // At the smallest window each week list shows two whole rows under its headings; a larger
    // window makes every list taller and wider.
    void weekListsShowWholeRows()
    {
        ContainerCalendario* c = damicoWeek(w, QSize(800, 600));
        QList<QSize> first;
        for (int i = 0; i < 7; ++i) {
            ListBox* l = c->ListaGiorno(i);
            QVERIFY(l->ListCount() >= 2);
            // Row positions count from the top of the viewport, which lies below the headings.
            // With rows 20 pixels high, row 1 starts at 20 and ends at 40, so the viewport must be
            // at least 40 high.
            const int secondBottom = l->rowViewportPosition(1) + l->rowHeight(1);
            QVERIFY2(secondBottom <= l->viewport()->height(),
                     qPrintable(QString("list %1: the second row ends at %2 of %3")
                                    .arg(i)
                                    .arg(secondBottom)
                                    .arg(l->viewport()->height())));
            first << l->size();
        }
        damicoWeek(w, QSize(1280, 1000));
        for (int i = 0; i < 7; ++i) {
            // An even share would be 240 pixels across and 100 down; asking for 200 and 80 leaves
            // room for spacing and rounding.
            const QSize after = c->ListaGiorno(i)->size();
            // 480 more pixels across for two lists, 400 more down for four.
            QVERIFY2(after.width() >= first[i].width() + 200 && after.height() >= first[i].height() + 80,
                     qPrintable(QString("list %1: %2x%3").arg(i).arg(after.width()).arg(after.height())));
        }
    }

    void focusShows_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("index"); // among the page's lists
        // The rows are built from the live window, so a list added to a page is covered without a
        // change here. Pages 0 and 1 are left out.
        show(w, QSize(800, 600), 2);
        for (int number = 2; number < w->PannelloPrincipale()->count(); ++number) {
            QWidget* p = page(w, number);
            int tabs = 1;
            // The largest tab count on the page decides how many passes are made; a page without
            // tabs gets one.
            for (QTabWidget* t : p->findChildren<QTabWidget*>())
                tabs = std::max(tabs, t->count());
            for (int tab = 0; tab < tabs; ++tab) {
                // isVisible() is true only for lists on the page and tab in front, so each
                // combination has to be shown before its lists are tested.
                show(w, QSize(800, 600), number, tab);
                const QList<ListBox*> lists = p->findChildren<ListBox*>();
                // `i` counts the hidden lists too, so that focusShows() finds the same list at the
                // same position in its own findChildren() call.
                for (int i = 0; i < lists.size(); ++i)
                    if (lists[i]->isVisible() && (lists[i]->focusPolicy() & Qt::TabFocus))
                        QTest::addRow("page %d tab %d %s#%d", number, tab, qPrintable(lists[i]->objectName()),
                                      i)
                            << number << tab << i;
            }
        }
    }

    // A list that has the keyboard draws its frame in the selection colour; without it, not.
    void focusShows()
    {
        QFETCH(int, number);
        QFETCH(int, tab);
        QFETCH(int, index);
        show(w, QSize(800, 600), number, tab);
        // value() gives nullptr for an index out of range, which the next check turns into a
        // failure.
        ListBox* l = page(w, number)->findChildren<ListBox*>().value(index);
        QVERIFY(l);
        const QColor mark = l->palette().color(QPalette::Active, QPalette::Highlight);
        // The middle of the left, right, top and bottom edges, on the outermost pixels; the
        // corners are not sampled.
        const QList<QPoint> border{{0, l->height() / 2},
                                   {l->width() - 1, l->height() / 2},
                                   {l->width() / 2, 0},
                                   {l->width() / 2, l->height() - 1}};
        // A previous row may have left the focus here, and the first picture must show the list
        // without it.
        if (l->hasFocus()) l->clearFocus();
        QCoreApplication::processEvents();
        QImage without = l->grab().toImage();
        for (const QPoint& p : border)
            QVERIFY(without.pixelColor(p) != mark);
        l->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(l->hasFocus());
        const QImage con = l->grab().toImage();
        for (const QPoint& p : border)
            QVERIFY2(con.pixelColor(p) == mark,
                     qPrintable(QString("at %1,%2: %3").arg(p.x()).arg(p.y()).arg(con.pixelColor(p).name())));
    }

    // Reached by Tab from the label stock before it, the daily list shows that it has the keyboard.
    void dailyListShowsTheFocusAfterTab()
    {
        show(w, QSize(800, 600), 5);
        QWidget* p = page(w, 5);
        auto* lista = p->findChild<ListBox*>("ListaGiorno");
        QWidget* first = p->findChild<QWidget*>("RadioDymo");
        QVERIFY(lista && first);
        first->setFocus(Qt::TabFocusReason);
        // The key goes through the real tab order, so this also fails if another widget comes
        // between the label stock and the list.
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lista);
        const QImage shot = lista->grab().toImage();
        QCOMPARE(shot.pixelColor(0, lista->height() / 2),
                 lista->palette().color(QPalette::Active, QPalette::Highlight));
    }

    void firstDownSelectsTheFirstRow_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("customers page") << "customers";
        QTest::newRow("calendar page customers") << "calendar";
        QTest::newRow("products page") << "products";
        QTest::newRow("product picker") << "picker";
    }

    // Shift+Tab into the list, then Down: the first row is selected and its record loaded.
    void firstDownSelectsTheFirstRow()
    {
        QFETCH(QString, list);
        ListBox* l = nullptr;
        // Called after the key press, so it reads the page's state at that moment and not the one
        // before Down.
        std::function<QString()> loaded; // the record the page holds for the selected row
        QString expected;
        if (list == "customers") {
            show(w, QSize(800, 600), 2);
            ContainerClienti* c = w->myccContainerClienti;
            l = c->ElencoClienti();
            // The window is shared, so a row selected by an earlier test must be cleared first;
            // otherwise Down would move on from that row.
            l->SetListIndex(-1);
            loaded = [c] { return c->IdClienteSelezionato; };
            expected = l->Cell(0, l->ColumnCount());
        } else if (list == "calendar") {
            show(w, QSize(800, 600), 3);
            ContainerCalendario* c = w->myccContainerCalendario;
            l = c->ElencoClienti();
            l->SetListIndex(-1);
            loaded = [c] { return c->IdClienteSelezionato; };
            expected = l->Cell(0, l->ColumnCount());
        } else if (list == "products") {
            show(w, QSize(800, 600), 4);
            ContainerProdotti* c = w->myccContainerProdotti;
            l = c->ElencoProdotti();
            l->SetListIndex(-1);
            loaded = [c] { return c->IdProdottoSelezionato; };
            expected = l->Cell(0, l->ColumnCount());
        } else {
            FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
            f->RicercaDescrizione("Cornetto", 1, 0, PickTarget{});
            QVERIFY(QTest::qWaitForWindowExposed(f));
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
            l = f->ElencoArticoli();
            loaded = [f] { return QString::number(f->idArticoloSelezionato); };
            // In the picker the article's id is read from column 3.
            expected = l->Cell(0, 3);
        }
        QVERIFY(l->ListCount() >= 2);
        QCOMPARE(l->SelectedCount(), 0);
        // Starting from the list's successor in the tab order, one Shift+Tab must land on the
        // list. The focus therefore arrives by keyboard, and arriving must not select a row.
        QWidget* nextWidget = after(l);
        QVERIFY(nextWidget);
        nextWidget->setFocus(Qt::TabFocusReason);
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier.
        QTest::keyClick(nextWidget, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), l);
        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->ListIndex(), 0);
        // The selected row alone is not enough: the page must also hold the id of that row's
        // record.
        QCOMPARE(loaded(), expected);
        // The next Down goes on to the second row.
        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->ListIndex(), 1);
    }

    // Pictures for a look by eye (make shots): the week, the daily page with its list focused
    // and the picker, at the smallest window and a larger one.
    void screenshots()
    {
        // Without the variable the test passes and draws nothing. The folder must already exist,
        // since saving a picture does not create it.
        const QString folder = qEnvironmentVariable("PANDIX_SHOTS");
        if (folder.isEmpty()) return;
        for (const QSize& d : {QSize(800, 600), QSize(1280, 1000)}) {
            const QString measure = QString("%1x%2").arg(d.width()).arg(d.height());
            damicoWeek(w, d);
            w->grab().save(folder + "/week-" + measure + ".png");
            show(w, d, 5);
            ContainerCalendarioGiorno* g = w->myccContainerCalendarioGiorno;
            // The date is set before the list is regenerated, so the daily picture does not depend
            // on the day of the run.
            g->whichDate = QDate(2022, 11, 1);
            g->update();
            g->RigeneraElencoGiorno();
            QCoreApplication::processEvents();
            QWidget* stock = page(w, 5)->findChild<QWidget*>("RadioDymo");
            // Same route as in dailyListShowsTheFocusAfterTab(): Tab from the label stock gives
            // the list the focus frame to be seen in the picture.
            stock->setFocus(Qt::TabFocusReason);
            QTest::keyClick(stock, Qt::Key_Tab);
            QCoreApplication::processEvents();
            w->grab().save(folder + "/daily-" + measure + ".png");
        }
        for (const QSize& d : {QSize(400, 300), QSize(700, 500)}) {
            FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
            f->resize(d);
            f->RicercaDescrizione("", 1, 0, PickTarget{});
            QVERIFY(QTest::qWaitForWindowExposed(f));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            f->grab().save(folder + QString("/picker-%1x%2.png").arg(d.width()).arg(d.height()));
            // Closed, with its deferred deletion delivered, before the next size is requested.
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

PANDIX_TEST_MAIN(TstReadableLists)
#include "tst_readablelists.moc"
