/*
 * Drives the real calendar page against a test database and compares what its widgets show with
 * expected rectangles, texts and cells. Each test builds a TestDb, then the RecordingSeams, then
 * the page, so no state passes from one test to the next. Data changes go in before the page
 * opens, except where a query has to fail later. Tests then pick a customer, month or year, which
 * makes the page reload, and read the result back cell by cell, including cells in zero-width
 * columns or past the column count that carry record ids. Where seams.messages is checked to be
 * empty, the load must also have reported no error.
 */
#include "CalendarFixture.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"
#include "Typing.h"

#include "calendar/ListaGiorno.h"
#include "core/GestioneDB.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>

using namespace CalendarFixture;

namespace
{
// Controls on the tabs are nested inside other widgets, so their own geometry is relative to a
// parent and not to the page. Mapping the control's (0, 0) up to the page gives one common origin;
// the size needs no mapping. As mapTo requires, `page` must be an ancestor of `control`.
QRect onThePage(QWidget* control, QWidget* page)
{
    return QRect(control->mapTo(page, QPoint(0, 0)), control->size());
}

// The seven week lists share the object name "ListaGiorno", so findChild could not say which one
// it returned; they are fetched by index instead. For other names the index is ignored, and the
// data rows pass -1. The result is null when no child has the name.
QWidget* control(ContainerCalendario& page, const QString& nome, int index)
{
    if (nome == "ListaGiorno") return page.ListaGiorno(index);
    return page.findChild<QWidget*>(nome);
}
} // namespace

// The month page as it is built and as it loads a customer: the frame, the two tabs and their
// controls, the customer search, and the week lists and the month grid of the selected customer.
class TstCalendarPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, also when a failed check has
    // returned early, so windows left by one case do not reach the next.
    void cleanup() { closeWindows(); }

    // Each row gives x, y, width and height in page coordinates, at the size the page has when
    // opened. The index counts only for "ListaGiorno": 0 is Sunday, 1 Monday, up to 6 Saturday.
    void controlsStandWhereDesigned_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("place");
        QTest::newRow("title") << "StaticText1" << -1 << QRect(20, 14, 578, 20);
        QTest::newRow("customers") << "ElencoClienti" << -1 << QRect(20, 46, 578, 138);
        QTest::newRow("search field") << "CampoRicerca" << -1 << QRect(20, 188, 472, 22);
        QTest::newRow("search") << "BevelButton1" << -1 << QRect(495, 188, 103, 22);
        QTest::newRow("tabs") << "TabPanel1" << -1 << QRect(20, 222, 578, 365);
        // Monday is the top left list; Sunday stands alone at the bottom, label at its right. The
        // seven lists share the tab's height, each tall enough for two whole rows.
        QTest::newRow("Monday") << "ListaGiorno" << 1 << QRect(28, 274, 261, 65);
        // The right column starts at 314 and the left one at 28, both 261 wide. The first three
        // pairs of lists are 88 apart (274, 362, 450), which leaves room for the labels standing
        // 20 above their lists.
        QTest::newRow("Tuesday") << "ListaGiorno" << 2 << QRect(314, 274, 261, 65);
        QTest::newRow("Wednesday") << "ListaGiorno" << 3 << QRect(28, 362, 261, 65);
        QTest::newRow("Thursday") << "ListaGiorno" << 4 << QRect(314, 362, 261, 65);
        QTest::newRow("Friday") << "ListaGiorno" << 5 << QRect(28, 450, 261, 65);
        QTest::newRow("Saturday") << "ListaGiorno" << 6 << QRect(314, 450, 261, 65);
        // Only 68 below the Friday list instead of 88, because the Sunday label is beside its list
        // and needs no space above it.
        QTest::newRow("Sunday") << "ListaGiorno" << 0 << QRect(28, 518, 261, 65);
        QTest::newRow("Monday label") << "StaticText2" << -1 << QRect(28, 254, 100, 18);
        QTest::newRow("Sunday label") << "StaticText8" << -1 << QRect(307, 518, 100, 18);
        QTest::newRow("Thursday label") << "StaticText4" << -1 << QRect(314, 342, 100, 18);
        // "+" and "-" together are as tall as their list: 32 + 33 = 65, so "-" starts at 274 + 32
        // = 306. An odd height gives the extra pixel to "-".
        QTest::newRow("Monday +") << "BevelButton2" << -1 << QRect(288, 274, 13, 32);
        QTest::newRow("Monday -") << "BottoneEliminaRigaGiorno" << -1 << QRect(288, 306, 13, 33);
        QTest::newRow("Saturday -") << "BottoneEliminaRigaGiorno11111" << -1 << QRect(574, 482, 13, 33);
        QTest::newRow("Sunday +") << "BevelButton9" << -1 << QRect(288, 518, 13, 32);
        QTest::newRow("Sunday -") << "BottoneEliminaRigaGiorno111111" << -1 << QRect(288, 550, 13, 33);
        QTest::newRow("repeat") << "BevelButton14" << -1 << QRect(105, 254, 184, 18);
        // The grid is on the second tab, which is not the current one when the page opens, so its
        // place has to be right without that tab ever being selected.
        QTest::newRow("grid") << "ListaMese" << -1 << QRect(35, 284, 548, 265);
        QTest::newRow("month") << "MenuMese" << -1 << QRect(35, 258, 58, 20);
        QTest::newRow("year") << "MenuAnno" << -1 << QRect(114, 258, 80, 20);
        QTest::newRow("autocompile") << "BevelButton10" << -1 << QRect(35, 555, 186, 22);
        QTest::newRow("add row") << "BevelButton11" << -1 << QRect(233, 555, 81, 22);
        QTest::newRow("print") << "BevelButton13" << -1 << QRect(534, 555, 49, 22);
        QTest::newRow("ok all") << "BevelButton15" << -1 << QRect(440, 258, 60, 20);
        QTest::newRow("print all") << "BevelButton17" << -1 << QRect(455, 555, 67, 22);
    }
    void controlsStandWhereDesigned()
    {
        QFETCH(QString, nome);
        QFETCH(int, index);
        QFETCH(QRect, place);
        // The database and the seams are declared before the page; locals are destroyed in reverse
        // order, so both outlive the page pointer.
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        QWidget* c = control(*page, nome, index);
        // A failed QVERIFY leaves the function, so a misspelt name ends here and onThePage never
        // gets a null pointer.
        QVERIFY(c);
        QCOMPARE(onThePage(c, page.get()), place);
    }

    // 44 controls under 38 names; the seven lists are one array, each knowing its index.
    void controlsAndArray()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        // The pattern accepts exactly one digit after the name: the title plus seven weekday
        // labels make 8. With 23 buttons, 7 lists and the customer list, search field, tabs, grid,
        // month and year boxes that is 44 controls; the lists share one name, hence 38 names.
        QCOMPARE(page->findChildren<QLabel*>(QRegularExpression("^StaticText\\d$")).size(), 8);
        QCOMPARE(page->findChildren<QPushButton*>().size(), 23);
        // Searching by type as well as by name proves that all seven objects really are
        // ListaGiorno, which the static_cast in the loop relies on.
        const auto lists = page->findChildren<ListaGiorno*>("ListaGiorno");
        QCOMPARE(lists.size(), 7);
        for (int i = 0; i < 7; ++i) {
            auto* l = static_cast<ListaGiorno*>(page->ListaGiorno(i));
            QCOMPARE(l->Index(), qint64(i));
            // Five columns are shown, but a row also has cells 5 and 6, which hold the id of its
            // stored record and the product id. Code that loops to ColumnCount() does not reach
            // them.
            QCOMPARE(l->ColumnCount(), 5);
            QCOMPARE(l->Heading(4), QString("Total"));
            QCOMPARE(l->parentWidget(), page->TabPanel1()->widget(0));
            // The total never opens for editing; the hidden cells never show.
            QVERIFY(l->ControllaSeVietata(4));
        }
        // An index past the last list gives null instead of reading outside the array.
        QVERIFY(!page->ListaGiorno(7));
        QCOMPARE(page->ListaMese()->ColumnCount(), 12);
        QCOMPARE(page->ListaMese()->parentWidget(), page->TabPanel1()->widget(1));
        // Columns 7 to 11 belong to the grid but have no width: they carry data for the code, such
        // as the purchase id in 7 and the product id in 8.
        for (int c = 7; c < 12; ++c)
            QCOMPARE(page->ListaMese()->ColumnWidthActual(c), 0);
        // The checkbox type is set for the whole column; day rows and closing rows override it
        // cell by cell, which is why other tests ask for EffectiveCellType.
        QCOMPARE(page->ListaMese()->ColumnType(5), int(ListBox::TypeCheckbox));
        QCOMPARE(page->ListaMese()->ColumnType(6), int(ListBox::TypeCheckbox));
        QCOMPARE(page->TabPanel1()->count(), 2);
        QCOMPARE(page->TabPanel1()->tabText(0), QString("Default week"));
        QCOMPARE(page->TabPanel1()->tabText(1), QString("Set up month"));
        QCOMPARE(page->TabPanel1()->currentIndex(), 0);
        QCOMPARE(page->MenuMese()->count(), 12);
        QCOMPARE(page->MenuMese()->currentText(), QString("1"));
        QCOMPARE(page->MenuMese()->itemText(11), QString("12"));
        QCOMPARE(page->BevelButton10()->toolTip(),
                 QString("This button will compile selected month with default week for every customer."));
        QCOMPARE(page->BevelButton14()->text(), QString("Repeat for all week"));
        QCOMPARE(page->StaticText5()->text(), QString("Wendsday"));
        QVERIFY(!page->CancellazioneRigaInCorso);
        QVERIFY(page->IdClienteSelezionato.isEmpty());
        QVERIFY(seams.messages.isEmpty());
    }

    void resizingKeepsTheAnchors()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        // The page becomes 200 wider and 100 taller than in the table of
        // controlsStandWhereDesigned; the title, for instance, goes from 578 to 778. Every
        // expected rectangle below is the designed one plus its share of these amounts.
        page->resize(818, 700);
        // Pending resize and layout events have to be handled before positions are read, or old
        // rectangles could be measured.
        QCoreApplication::processEvents();
        const auto at = [&](QWidget* w) { return onThePage(w, page.get()); };
        QCOMPARE(at(page->StaticText1()), QRect(20, 14, 778, 20));
        QCOMPARE(at(page->ElencoClienti()), QRect(20, 46, 778, 138));
        QCOMPARE(at(page->CampoRicerca()), QRect(20, 188, 672, 22));
        QCOMPARE(at(page->BevelButton1()), QRect(695, 188, 103, 22));
        QCOMPARE(at(page->TabPanel1()), QRect(20, 222, 778, 465));
        // The week lists share the larger tab; names and buttons keep their sizes.
        QCOMPARE(at(page->ListaGiorno(2)), QRect(414, 274, 361, 90));
        // Two columns share the extra 200, so a list gains 100 in width (261 to 361). Four rows
        // share the extra 100, so each gains 25 in height (65 to 90), and Sunday, below three of
        // them, moves down by 75: 518 to 593.
        QCOMPARE(at(page->ListaGiorno(0)), QRect(28, 593, 361, 90));
        // The button keeps its width of 13 but halves the new list height: 90 / 2 = 45.
        QCOMPARE(at(page->BevelButton4()), QRect(774, 274, 13, 45));
        QCOMPARE(at(page->StaticText3()), QRect(414, 254, 100, 18));
        QCOMPARE(at(page->BevelButton14()), QRect(105, 254, 184, 18));
        // The grid and the autocompile button widen, the bottom buttons follow the right and
        // bottom edges, the menus and the two marks stay.
        QCOMPARE(at(page->ListaMese()), QRect(35, 284, 748, 365));
        // This button takes up all of the extra width (186 to 386), so the ones to its right move
        // by the full 200, as BevelButton11 does from 233 to 433.
        QCOMPARE(at(page->BevelButton10()), QRect(35, 655, 386, 22));
        QCOMPARE(at(page->BevelButton11()), QRect(433, 655, 81, 22));
        QCOMPARE(at(page->BevelButton12()), QRect(526, 655, 81, 22));
        QCOMPARE(at(page->BevelButton13()), QRect(734, 655, 49, 22));
        QCOMPARE(at(page->BevelButton17()), QRect(655, 655, 67, 22));
        QCOMPARE(at(page->MenuMese()), QRect(35, 258, 58, 20));
        QCOMPARE(at(page->BevelButton16()), QRect(504, 258, 60, 20));
    }

    // Opening lists every customer and the years of the purchases, newest first, and loads the
    // first month of the newest year for no customer.
    void openingState()
    {
        TestDb db;
        // Moves one purchase into a newer year, so that the order of the year box and its
        // preselected entry can be checked with two years.
        db.exec("update acquisti set anno=2023, data='2023-11-01 00:00:00' where id=5");
        RecordingSeams seams;
        auto page = openPage();
        QCOMPARE(page->MenuAnno()->count(), 2);
        QCOMPARE(page->MenuAnno()->itemText(0), QString("2023"));
        QCOMPARE(page->MenuAnno()->itemText(1), QString("2022"));
        QCOMPARE(page->MenuAnno()->currentText(), QString("2023"));
        ListBox* mese = page->ListaMese();
        // Exactly the 31 days of January: with no customer selected there are neither purchase
        // rows nor closing rows.
        QCOMPARE(mese->ListCount(), 31);
        QCOMPARE(mese->Cell(0, 1), QString("Sunday, January 1, 2023"));
        QCOMPARE(page->ElencoClienti()->ListCount(), 4);
        // Six columns are shown, yet cell 6 of each row holds the customer's id; search() reads it
        // there.
        QCOMPARE(page->ElencoClienti()->ColumnCount(), 6);
        QCOMPARE(page->ElencoClienti()->Cell(customerRow(*page, TestDb::Rossi), 0), QString("Rossi Mario"));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(page->ListaGiorno(i)->ListCount(), 0);
        QVERIFY(seams.messages.isEmpty());
    }

    // Without purchases the year box stays empty and nothing is loaded.
    void openingWithoutPurchases()
    {
        TestDb db;
        db.exec("delete from acquisti");
        RecordingSeams seams;
        auto page = openPage();
        QCOMPARE(page->MenuAnno()->count(), 0);
        QCOMPARE(page->MenuAnno()->currentText(), QString());
        // Different from dayRowsOfTheMonth, where an emptied year box stands for the current year:
        // at opening, a box without any year builds no day rows at all.
        QCOMPARE(page->ListaMese()->ListCount(), 0);
        QCOMPARE(page->ElencoClienti()->ListCount(), 4);
    }

    // The texts hold characters that mean something in SQL: an apostrophe ends a literal, and %
    // and _ are LIKE wildcards. "Ros_i" is expected to find nobody; read as a wildcard, its
    // underscore would match the second "s" of "Rossi". "Via Roma" is not part of the name "Rossi
    // Mario", so the search has to cover more than names.
    void search_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QList<qint64>>("clienti");
        QTest::newRow("empty lists everyone")
            << "" << QList<qint64>{TestDb::DAmico, TestDb::Rossi, TestDb::CittaBianca, TestDb::Bianchi};
        QTest::newRow("apostrophe") << "D'A" << QList<qint64>{TestDb::DAmico};
        QTest::newRow("per cent is no wildcard") << "10%" << QList<qint64>{TestDb::DAmico};
        QTest::newRow("ampersand") << "& Figli" << QList<qint64>{TestDb::DAmico};
        QTest::newRow("underscore is no wildcard") << "Ros_i" << QList<qint64>{};
        QTest::newRow("town") << "torino" << QList<qint64>{TestDb::CittaBianca, TestDb::Bianchi};
        QTest::newRow("address") << "Via Roma" << QList<qint64>{TestDb::Rossi};
        QTest::newRow("nothing") << "zzz" << QList<qint64>{};
    }
    void search()
    {
        QFETCH(QString, testo);
        QFETCH(QList<qint64>, clienti);
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        page->CampoRicerca()->setText(testo);
        // The spy must be connected before the key is sent, because keyClick delivers the key at
        // once and the list is already filled when it returns.
        QSignalSpy enter(page->CampoRicerca(), &QLineEdit::returnPressed);
        QTest::keyClick(page->CampoRicerca(), Qt::Key_Return);
        // The page used the Return: the field never saw it.
        QCOMPARE(enter.count(), 0);
        // Customers are compared by the id in cell 6, and both sides are sorted, so this test
        // fixes who is found and not the order in which they are listed.
        QList<qint64> found;
        for (int r = 0; r < page->ElencoClienti()->ListCount(); ++r)
            found << page->ElencoClienti()->Cell(r, 6).toLongLong();
        std::sort(found.begin(), found.end());
        std::sort(clienti.begin(), clienti.end());
        QCOMPARE(found, clienti);
        QVERIFY(seams.messages.isEmpty());
    }

    // `anno` is text because it is typed into the box, also when it is no number; `mese` counts
    // from 1. Zero days means that the grid must stay empty.
    void dayRowsOfTheMonth_data()
    {
        QTest::addColumn<QString>("anno");
        QTest::addColumn<int>("mese");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("firstOne");
        QTest::addColumn<QString>("firstMarker");
        QTest::addColumn<QString>("last");
        QTest::newRow("leap February") << "2024" << 2 << 29 << "Thursday, February 1, 2024"
                                       << "5"
                                       << "Thursday, February 29, 2024";
        QTest::newRow("February") << "2023" << 2 << 28 << "Wednesday, February 1, 2023"
                                  << "4"
                                  << "Tuesday, February 28, 2023";
        QTest::newRow("April") << "2023" << 4 << 30 << "Saturday, April 1, 2023"
                               << "7"
                               << "Sunday, April 30, 2023";
        QTest::newRow("December") << "2023" << 12 << 31 << "Friday, December 1, 2023"
                                  << "6"
                                  << "Sunday, December 31, 2023";
        // 1900 is divisible by 100 but not by 400, so February has 28 days; a rule that only tests
        // for division by 4 would give 29.
        QTest::newRow("1900 is no leap year") << "1900" << 2 << 28 << "Thursday, February 1, 1900"
                                              << "5"
                                              << "Wednesday, February 28, 1900";
        // An empty year box shows the current year (the recorder's today is 14 February 2024).
        QTest::newRow("empty year") << "" << 2 << 29 << "Thursday, February 1, 2024"
                                    << "5"
                                    << "Thursday, February 29, 2024";
        // A year with text after it, or of letters, is no year: there are no dates to show.
        QTest::newRow("year with text after it") << "2023'x" << 3 << 0 << ""
                                                 << ""
                                                 << "";
        QTest::newRow("letters") << "abc" << 3 << 0 << ""
                                 << ""
                                 << "";
    }
    void dayRowsOfTheMonth()
    {
        QFETCH(QString, anno);
        QFETCH(int, mese);
        QFETCH(int, days);
        QFETCH(QString, firstOne);
        QFETCH(QString, firstMarker);
        QFETCH(QString, last);
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::Rossi); // no purchases then, no service cost
        page->MenuAnno()->lineEdit()->setText(anno);
        QTest::keyClick(page->MenuAnno()->lineEdit(), Qt::Key_Return);
        // The box counts from 0, so February is index 1. No data row uses January, the month shown
        // at opening: setting the index a combo box already has emits no change signal.
        page->MenuMese()->setCurrentIndex(mese - 1);
        ListBox* l = page->ListaMese();
        QCOMPARE(l->ListCount(), days);
        // An empty grid has no row 0 and no last row to look at.
        if (!days) return;
        QCOMPARE(l->Cell(0, 1), firstOne);
        // Markers count from 1 for Sunday, so a month that begins on a Thursday starts with 5.
        QCOMPARE(marker(l, 0), firstMarker);
        QCOMPARE(l->Cell(days - 1, 1), last);
        // Day rows are told from purchase rows by what they lack: bold text in column 1, no
        // checkbox and an empty purchase id.
        for (int r = 0; r < days; ++r) {
            QVERIFY(l->CellBold(r, 1));
            QCOMPARE(l->EffectiveCellType(r, 5), int(ListBox::TypeNormal));
            QVERIFY(l->Cell(r, MonthGrid::PurchaseIdColumn).isEmpty());
        }
        // Weekday markers run 1 (Sunday) .. 7 (Saturday) day after day.
        for (int r = 1; r < days; ++r)
            QCOMPARE(marker(l, r).toInt(), marker(l, r - 1).toInt() % 7 + 1);
        QVERIFY(seams.messages.isEmpty());
    }

    // A year typed into the box builds the grid when Return confirms it, for the month shown.
    void aTypedYearBuildsTheGridOnReturn()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        page->MenuMese()->setCurrentIndex(10);
        ListBox* l = page->ListaMese();
        QCOMPARE(page->MenuAnno()->currentText(), QString("2022"));
        QVERIFY(purchaseRow(l, 1) >= 0);
        // Going to 2023 and back to 2022 shows that the purchases leave the grid and return with
        // their year, so a grid that was merely left standing would fail.
        for (const char* testo : {"2023", "2022"}) {
            typeYear(page->MenuAnno(), testo);
            const int a = QString(testo).toInt();
            // Here the expected text comes from the default locale, while other tests write it out
            // in English; both hold only if the default locale formats dates as "Sunday, January
            // 1, 2023".
            QCOMPARE(l->Cell(0, 1), QLocale().toString(QDate(a, 11, 1), QLocale::LongFormat));
            // November 2022 holds the sample's purchases 1 and 2; November 2023 none.
            QCOMPARE(purchaseRow(l, 1) >= 0, a == 2022);
            QCOMPARE(purchaseRow(l, 2) >= 0, a == 2022);
        }
        // Confirming a year must not put the month box back to January.
        QCOMPARE(page->MenuMese()->currentIndex(), 10);
        QVERIFY(seams.messages.isEmpty());
    }

    // A customer's February 2024: each day followed by its purchases, then the service cost, the
    // separator and the month's total.
    void monthOfACustomer()
    {
        TestDb db;
        const QString ins =
            "insert into acquisti (id,idcli,idprodotto,data,giorno,mese,anno,codice,descrizione,"
            "prezzo,quantita,totale,consegnato,pagato) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
        // Purchase 20 has NULL for `pagato` and purchase 21 NULL for `consegnato`; the checks
        // below expect NULL to show as an unticked box.
        QVERIFY(db.exec(ins, {20, 1, 1, "2024-02-05 00:00:00", 5, 2, 2024, "PAN01", "Pane comune", 2.5, 2,
                              5.0, 1, QVariant()}));
        // This purchase has no product: its hidden product cell has to be empty, not "0".
        QVERIFY(db.exec(ins, {21, 1, QVariant(), "2024-02-05 00:00:00", 5, 2, 2024, "X", "A mano", 1.25, 1,
                              1.25, QVariant(), 1}));
        QVERIFY(db.exec(ins, {22, 1, 2, "2024-02-29 00:00:00", 29, 2, 2024, "FOC02", "Focaccia all'olio", 3.2,
                              1, 3.2, 0, 0}));
        // Another customer's, another month's and another year's purchases stay out.
        QVERIFY(
            db.exec(ins, {23, 2, 1, "2024-02-05 00:00:00", 5, 2, 2024, "PAN01", "Pane", 2.5, 1, 2.5, 0, 0}));
        QVERIFY(
            db.exec(ins, {24, 1, 1, "2024-03-05 00:00:00", 5, 3, 2024, "PAN01", "Pane", 2.5, 1, 2.5, 0, 0}));
        QVERIFY(
            db.exec(ins, {25, 1, 1, "2023-02-05 00:00:00", 5, 2, 2023, "PAN01", "Pane", 2.5, 1, 2.5, 0, 0}));
        RecordingSeams seams;
        auto page = openPage();
        // The month is set first, so selecting the customer alone has to fill the grid for the
        // month already shown.
        showMonth(*page, 2, 2024);
        selectCustomer(*page, TestDb::DAmico);
        QCOMPARE(page->IdClienteSelezionato, QString("1"));
        ListBox* l = page->ListaMese();
        // 29 days of a leap February, the 3 purchases of this customer and 3 closing rows make 35.
        QCOMPARE(l->ListCount(), 29 + 3 + 3);

        const int d5 = dayRow(l, 5);
        QCOMPARE(l->Cell(d5, 1), QString("Monday, February 5, 2024"));
        QCOMPARE(marker(l, d5), QString("2"));
        // Amounts are shown with two decimals whatever was stored: 2.5 becomes "2.50" and 2
        // becomes "2.00".
        const QStringList firstOne{"PAN01", "Pane comune", "2.50", "2.00", "5.00"};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(l->Cell(d5 + 1, c), firstOne[c]);
        // Column 7 ties the row to its purchase record, column 8 to its product. The visible cells
        // alone could not tell two equal purchases apart.
        QCOMPARE(l->Cell(d5 + 1, 7), QString("20"));
        QCOMPARE(l->Cell(d5 + 1, 8), QString("1"));
        // Purchase rows have an empty marker, day rows one from 1 to 7.
        QVERIFY(marker(l, d5 + 1).isEmpty());
        QCOMPARE(l->EffectiveCellType(d5 + 1, 5), int(ListBox::TypeCheckbox));
        QVERIFY(l->CellCheck(d5 + 1, 5));
        QVERIFY(!l->CellCheck(d5 + 1, 6));
        QCOMPARE(l->Cell(d5 + 2, 7), QString("21"));
        QCOMPARE(l->Cell(d5 + 2, 8), QString()); // no product
        QVERIFY(!l->CellCheck(d5 + 2, 5));
        QVERIFY(l->CellCheck(d5 + 2, 6));
        // Day 5 takes three rows, its own and two purchases, so day 6 starts at d5 + 3.
        QCOMPARE(dayRow(l, 6), d5 + 3);
        QCOMPARE(purchaseRow(l, 22), dayRow(l, 29) + 1);

        const int fine = l->ListCount() - 3;
        QCOMPARE(l->Cell(fine, 1), QString("Monthly service cost:"));
        QCOMPARE(l->Cell(fine, 4), QString("5.00"));
        QCOMPARE(l->Cell(fine + 1, 4), QString("-------"));
        QVERIFY(l->CellBold(fine + 1, 4));
        QCOMPARE(l->Cell(fine + 2, 4), QString("14.45")); // 5 + 1.25 + 3.2 + 5 service
        QVERIFY(l->CellBold(fine + 2, 4));
        for (int r = fine; r < l->ListCount(); ++r) {
            // The closing rows share the marker 999, outside the 1 to 7 of the days and unlike the
            // empty one of purchases, so a row's kind can be read from its marker. They also have
            // no checkbox.
            QCOMPARE(marker(l, r), QString("999"));
            QCOMPARE(l->EffectiveCellType(r, 6), int(ListBox::TypeNormal));
        }
        QVERIFY(seams.messages.isEmpty());
    }

    // `closing` lists column 4 of the rows after the month's last day or purchase. The service
    // cost has a row of its own only when it is above zero. A cost of -3 is not subtracted either:
    // purchases of 2 still give "2.00". Totals of 0 and -1 bring no closing rows at all, not even
    // the separator.
    void closingRowsFollowTheAmounts_data()
    {
        QTest::addColumn<QVariant>("cost");
        QTest::addColumn<double>("purchasesTotal");
        QTest::addColumn<QStringList>("closing");
        QTest::newRow("no purchases, no cost") << QVariant(0.0) << 0.0 << QStringList();
        QTest::newRow("cost only") << QVariant(12.5) << 0.0 << QStringList{"12.50", "-------", "12.50"};
        QTest::newRow("cost missing") << QVariant() << 3.0 << QStringList{"-------", "3.00"};
        QTest::newRow("negative cost is left out") << QVariant(-3.0) << 2.0 << QStringList{"-------", "2.00"};
        QTest::newRow("purchases adding up to nothing") << QVariant(0.0) << -1.0 << QStringList();
        QTest::newRow("cost stored as text")
            << QVariant("7.5") << 0.0 << QStringList{"7.50", "-------", "7.50"};
    }
    void closingRowsFollowTheAmounts()
    {
        QFETCH(QVariant, cost);
        QFETCH(double, purchasesTotal);
        QFETCH(QStringList, closing);
        TestDb db;
        QVERIFY(db.exec("update clienti set costoservizio=? where id=2", {cost}));
        // A total of 0 means that no purchase is stored, which is not the same as a purchase worth
        // nothing. The other columns stay NULL, so the grid also has to cope with a purchase that
        // has no code, description or price.
        if (purchasesTotal != 0)
            QVERIFY(db.exec("insert into acquisti (idcli,giorno,mese,anno,totale) values (2,10,4,2023,?)",
                            {purchasesTotal}));
        RecordingSeams seams;
        auto page = openPage();
        showMonth(*page, 4, 2023);
        selectCustomer(*page, TestDb::Rossi);
        ListBox* l = page->ListaMese();
        // April has 30 days, and a stored purchase adds one row even when its total is -1. With a
        // cost of 12.5 and no purchase the grid has 30 + 3 = 33 rows, and the closing ones are
        // rows 30 to 32.
        const int days = 30 + (purchasesTotal != 0 ? 1 : 0);
        QCOMPARE(l->ListCount(), days + closing.size());
        for (int i = 0; i < closing.size(); ++i)
            QCOMPARE(l->Cell(days + i, 4), closing[i]);
    }

    // The seven lists show the customer's default week by weekday; another customer replaces them.
    void weekListsOfACustomer()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        ListBoxModificabili* monday = page->ListaGiorno(1);
        QCOMPARE(monday->ListCount(), 1);
        // The last two cells are past the five visible columns: the id of the default-week record
        // and the product id. Both are 1 here, so this row cannot show the two being swapped.
        const QStringList cells{"PAN01", "Pane comune", "2.50", "2.00", "5.00", "1", "1"};
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(monday->Cell(0, c), cells[c]);
        QCOMPARE(page->ListaGiorno(3)->ListCount(), 1);
        QCOMPARE(page->ListaGiorno(3)->Cell(0, 0), QString("FOC02"));
        for (int i : {0, 2, 4, 5, 6})
            QCOMPARE(page->ListaGiorno(i)->ListCount(), 0);

        // Monday had a row for the previous customer and has none for this one, so the reload has
        // to clear lists as well as fill them.
        selectCustomer(*page, TestDb::Rossi);
        QCOMPARE(page->ListaGiorno(1)->ListCount(), 0);
        QCOMPARE(page->ListaGiorno(0)->ListCount(), 1);
        QCOMPARE(page->ListaGiorno(0)->Cell(0, 3), QString("6.00"));

        // Losing the selection empties the customer but leaves the lists as they are.
        page->ElencoClienti()->SetListIndex(-1);
        QVERIFY(page->IdClienteSelezionato.isEmpty());
        QCOMPARE(page->ListaGiorno(0)->ListCount(), 1);
        QVERIFY(seams.messages.isEmpty());
    }

    // A failing query says so once; the month grid is still built.
    void failingQueryIsReported()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        // Renamed only after the page has opened, so that the one message counted below comes from
        // loading the customer.
        QVERIFY(db.exec("alter table giornisettimana rename to altra"));
        selectCustomer(*page, TestDb::DAmico);
        // There are seven lists to fill but only one message is allowed; reporting the same
        // failure for each weekday would give more.
        QCOMPARE(seams.messages.size(), 1);
        // SQLite names the missing table in its error, so the text shows which query failed.
        QVERIFY(seams.messages.first().contains("giornisettimana"));
        // The week lists fail to load, but that must not stop the month grid from being built.
        QVERIFY(page->ListaMese()->ListCount() > 0);
    }

    // Clicking a heading never sorts.
    void headingsDoNotSort()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        showMonth(*page, 11, 2022);
        selectCustomer(*page, TestDb::DAmico);
        ListBox* l = page->ListaMese();
        // November 2022 begins on a Tuesday. Sorted as text, a "Friday" row would come before it
        // and a "Wednesday" row after it, so sorting in either direction would change the first
        // row.
        const QString firstOne = l->Cell(0, 1);
        QHeaderView* h = l->horizontalHeader();
        // Header clicks arrive at the header's viewport, not at the header itself; 5 pixels into
        // section 1 keeps clear of its left edge, where a press could start a resize.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(1) + 5, 5));
        QCOMPARE(l->Cell(0, 1), firstOne);
        // The week list is checked by calling its handler directly; it has to answer true for the
        // heading.
        QVERIFY(page->ListaGiorno(1)->HeaderPressed(0));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included below it;
// without that include its meta-object code would be missing when linking.
PANDIX_TEST_MAIN(TstCalendarPage)
#include "tst_calendarpage.moc"
