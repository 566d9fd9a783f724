/*
 * Drives the billing month list of the customers page through its own widgets and checks what the
 * list shows against what the database holds. A test builds its own database, message and beep
 * recorder and page, adds the purchases it needs, picks a customer, and then sets the year and
 * month, which fills the list. Purchases have to be inserted before that build, because later
 * assertions count on fixed row positions. Edits and ticks are then made in the cells and read
 * back with SQL by purchase id.
 */
#include "CustomersFixture.h"

using namespace CustomersFixture;

// Columns the tests rely on: 0 code, 1 description or day name, 2 price, 3 quantity, 4 total, 5
// delivered, 6 paid, 7 purchase id, 8 product id, 10 row marker. The marker is 1 to 7 on a day
// row, 999 on the closing rows and empty on a purchase. Purchases sit directly under their day, so
// a row's position matters as much as its content.
class TstBillingMonth : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and data row. The print format is shared by
    // the whole process, so a value left by one test would otherwise reach the next.
    void init() { GestioneStampa::FormatoDiStampa.clear(); }

    // Runs after a failed test as well, so a picker left open by an early return does not stay for
    // the next one.
    void cleanup()
    {
        // The product picker is one window for the run; close it between tests.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FinestraSelezioneArticolo*>(w)) w->close();
        // Objects released with deleteLater wait for an event loop; asking for this event type by
        // name carries the deletions out now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ------------------------------------------------------------ billing month

    void monthHasOneRowPerDay_data()
    {
        // The two Februaries separate leap from common years, and the others cover 30 and 31 days
        // and both ends of the month box.
        QTest::addColumn<int>("mese");
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("days");
        QTest::newRow("February 2024") << 2 << 2024 << 29;
        QTest::newRow("February 2023") << 2 << 2023 << 28;
        QTest::newRow("April") << 4 << 2024 << 30;
        QTest::newRow("December") << 12 << 2024 << 31;
        QTest::newRow("January") << 1 << 2025 << 31;
    }

    // Without purchases or a customer, row r is day r + 1, so the row count must equal the length
    // of the month.
    void monthHasOneRowPerDay()
    {
        QFETCH(int, mese);
        QFETCH(int, anno);
        QFETCH(int, days);
        // The page is declared last and so destroyed first, while the database and the recorder
        // still exist. The other tests keep this order.
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        showMonth(p, mese, anno);
        const ListBox* l = p.ListaMese();
        // No customer selected: the days and nothing else.
        QCOMPARE(l->ListCount(), days);
        for (int r = 0; r < days; ++r) {
            const QDate d(anno, mese, r + 1);
            QCOMPARE(l->Cell(r, 1), QLocale().toString(d, QLocale::LongFormat));
            // Qt counts Monday as 1 and Sunday as 7, while the marker starts the week on Sunday.
            // Sunday gives 7 % 7 + 1 = 1, Monday 1 + 1 = 2 and Saturday 6 + 1 = 7.
            QCOMPARE(l->Cell(r, 10), QString::number(d.dayOfWeek() % 7 + 1));
            QVERIFY(l->CellBold(r, 1));
            // A day has nothing to deliver, so its column 5 must be plain text and not a tick box.
            QCOMPARE(l->EffectiveCellType(r, 5), int(ListBox::TypeNormal));
        }
        QVERIFY(seams.messages.isEmpty());
    }

    // Pins the marker to literal values, independent of the formula used in monthHasOneRowPerDay.
    // With no purchases, row 2 is the 3rd and row 3 is Monday the 4th.
    void monthMarksSundaysAndSaturdays()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        showMonth(p, 3, 2024);
        QCOMPARE(p.ListaMese()->Cell(2, 10), QString("1")); // Sunday 3 March 2024
        QCOMPARE(p.ListaMese()->Cell(1, 10), QString("7")); // Saturday 2 March 2024
        QCOMPARE(p.ListaMese()->Cell(3, 10), QString("2"));
    }

    void anEmptyYearBoxShowsTheCurrentYear()
    {
        TestDb db;
        RecordingSeams seams;
        // Set before the page is built, so the page cannot pick up the real date first. The 29
        // rows expected below hold only if the year comes from here: February 2024 is a leap
        // month.
        seams.fixedToday = QDate(2024, 6, 20);
        ContainerClienti p;
        p.MenuMese()->setCurrentIndex(1);
        QCOMPARE(p.ListaMese()->ListCount(), 29);
        QCOMPARE(p.ListaMese()->Cell(0, 1), QLocale().toString(QDate(2024, 2, 1), QLocale::LongFormat));
        // A year box with a text that is no year shows no days, and beeps.
        QCOMPARE(seams.beeps, 0);
        // The single beep expected afterwards covers both setting the text and running the
        // handler, so a second rejected build would fail the test.
        p.MenuAnno()->setEditText("abc");
        p.MenuAnno_Change();
        QCOMPARE(p.ListaMese()->ListCount(), 0);
        QCOMPARE(seams.beeps, 1);
    }

    // A year typed into the box builds the month when Return confirms it, with the month as chosen,
    // whether the year is one of the box's rows or not.
    void aTypedYearBuildsTheMonthOnReturn()
    {
        TestDb db;
        RecordingSeams seams; // today is in 2024
        ContainerClienti p;
        p.show();
        // Key presses need a window that is really on screen, so the test waits for it before
        // typing.
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        pick(p, "D'Amico & Figli 10%");
        p.TabPanel1()->setCurrentIndex(1);
        // Index 10 is November, since the box counts from 0; the loop below changes only the year,
        // and the month must still read 11 at the end.
        p.MenuMese()->setCurrentIndex(10);
        const ListBox* l = p.ListaMese();
        QCOMPARE(l->Cell(0, 1), QLocale().toString(QDate(2024, 11, 1), QLocale::LongFormat));
        for (const char* testo : {"2021", "2022"}) {
            typeYear(p.MenuAnno(), testo);
            const int a = QString(testo).toInt();
            // The first row proves that the month was rebuilt for the typed year. The digits-only
            // filter on column 7 then leaves just the purchase ids, dropping rows that carry none.
            QCOMPARE(l->Cell(0, 1), QLocale().toString(QDate(a, 11, 1), QLocale::LongFormat));
            // The sample's two unpaid purchases of November 2022; none in 2021.
            QCOMPARE(column(l, 7).filter(QRegularExpression("^\\d+$")),
                     a == 2022 ? QStringList({"1", "2"}) : QStringList());
        }
        QCOMPARE(p.MenuMese()->currentText(), QString("11"));
        QVERIFY(seams.messages.isEmpty());
    }

    // Three purchases belong in the list and three must stay out: a paid one, another customer's
    // and another month's. Both 0 and NULL in the paid field count as unpaid.
    void monthListsTheUnpaidPurchasesWithCostAndTotal()
    {
        TestDb db;
        RecordingSeams seams;
        // Delivered, with product 2, so the tick and the product id column have something other
        // than the defaults to show.
        const qint64 a = newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 3), 1.5, 2, 3, 1, 0, 2);
        const qint64 b =
            newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 3), 2, 1, 2, QVariant(), QVariant());
        newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 3), 9, 1, 9, 1, 1); // paid
        const qint64 c = newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 10), 4, 1, 4, 0, QVariant());
        newPurchase(db, TestDb::Rossi, QDate(2024, 3, 3), 7, 1, 7, 0, 0);       // another customer
        newPurchase(db, TestDb::CittaBianca, QDate(2024, 4, 3), 7, 1, 7, 0, 0); // another month
        ContainerClienti p;
        pick(p, "Città Bianca Srl");
        showMonth(p, 3, 2024);
        const ListBox* l = p.ListaMese();

        // 31 days, 3 unpaid purchases and 3 closing rows: 37 in all.
        QCOMPARE(l->ListCount(), 31 + 3 + 3);
        // Day 3 is row 2, so its purchases take rows 3 and 4. Days 4 to 10 then fill rows 5 to 11,
        // which puts the purchase of the 10th on row 12.
        QCOMPARE(purchasesOfDay(l, 3), QList<int>({3, 4}));
        QCOMPARE(purchasesOfDay(l, 10), QList<int>({12}));
        QCOMPARE(l->Cell(3, 0), QString("PAN01"));
        QCOMPARE(l->Cell(3, 1), QString("Pane comune"));
        QCOMPARE(l->Cell(3, 2), QString("1.50"));
        QCOMPARE(l->Cell(3, 3), QString("2.00"));
        QCOMPARE(l->Cell(3, 4), QString("3.00"));
        QCOMPARE(l->Cell(3, 7), QString::number(a));
        QCOMPARE(l->Cell(3, 8), QString("2"));
        QCOMPARE(l->Cell(4, 7), QString::number(b));
        QCOMPARE(l->Cell(12, 7), QString::number(c));
        // Delivered is 1 on the first purchase and NULL on the second; NULL shows as an empty tick
        // box.
        QVERIFY(l->CellCheck(3, 5));
        QVERIFY(!l->CellCheck(4, 5));
        QVERIFY(!l->CellCheck(3, 6));
        QCOMPARE(l->EffectiveCellType(3, 6), int(ListBox::TypeCheckbox));

        // The closing rows are the service cost, a line of dashes and the total.
        const int cost = l->ListCount() - 3;
        QCOMPARE(l->Cell(cost, 1), QString("Monthly service cost:"));
        QCOMPARE(l->Cell(cost, 4), QString("12.50"));
        QCOMPARE(l->Cell(cost + 1, 4), QString("-------"));
        // Cost 12.50 plus purchases 3 + 2 + 4 gives 21.50; the paid 9 is not counted.
        QCOMPARE(l->Cell(cost + 2, 4), QString("21.50"));
        for (int r = cost; r < l->ListCount(); ++r) {
            QCOMPARE(l->Cell(r, 10), QString("999"));
            QCOMPARE(l->EffectiveCellType(r, 5), int(ListBox::TypeNormal));
        }
        QVERIFY(!l->CellBold(cost, 4));
        QVERIFY(l->CellBold(cost + 2, 4));
        QVERIFY(seams.messages.isEmpty());
    }

    // The closing column lists the expected column 4 texts from top to bottom. A cost brings three
    // rows, purchases alone bring two because the cost row is left out, and a sum that is not
    // above zero brings none.
    void monthClosingRows_data()
    {
        QTest::addColumn<QVariant>("cost");
        QTest::addColumn<QList<double>>("totals");
        QTest::addColumn<QStringList>("closing");
        QTest::newRow("no cost, no purchases") << QVariant() << QList<double>{} << QStringList{};
        QTest::newRow("cost 0") << QVariant(0.0) << QList<double>{} << QStringList{};
        QTest::newRow("cost only") << QVariant(12.5) << QList<double>{}
                                   << QStringList{"12.50", "-------", "12.50"};
        QTest::newRow("cost kept as text by an old file")
            << QVariant("12.5") << QList<double>{} << QStringList{"12.50", "-------", "12.50"};
        // 2 - 5 = -3: the purchases are still listed, but no dashes or total follow them.
        QTest::newRow("negative sum") << QVariant() << QList<double>{2, -5} << QStringList{};
        QTest::newRow("purchases only")
            << QVariant() << QList<double>{2, 1.25} << QStringList{"-------", "3.25"};
    }

    void monthClosingRows()
    {
        QFETCH(QVariant, cost);
        QFETCH(QList<double>, totals);
        QFETCH(QStringList, closing);
        TestDb db;
        RecordingSeams seams;
        // Replaces the customer's sample cost, so that only the data row decides the outcome; a
        // null variant is stored as NULL. This has to happen before the page reads the customer.
        db.exec("update clienti set costoservizio=? where id=?", {cost, TestDb::Bianchi});
        for (double t : totals)
            newPurchase(db, TestDb::Bianchi, QDate(2024, 4, 5), t, 1, t, 0, 0);
        ContainerClienti p;
        pick(p, "Bianchi Luca");
        showMonth(p, 4, 2024);
        const ListBox* l = p.ListaMese();
        QStringList fine;
        // The 999 marker picks out the closing rows wherever they fall, so the comparison also
        // proves that none appear when none are expected.
        for (int r = 0; r < l->ListCount(); ++r)
            if (l->Cell(r, 10) == "999") fine << l->Cell(r, 4);
        QCOMPARE(fine, closing);
        // For the purchases only case this is 30 + 2 + 2 = 34 rows, for the negative sum 30 + 2 +
        // 0 = 32.
        QCOMPARE(l->ListCount(), 30 + int(totals.size()) + int(closing.size()));
    }

    // IdRigaMese holds the purchase id of the selected row and must be empty for any other kind of
    // row, or a later action could reach a purchase that is no longer selected.
    void selectionNamesOnlyPurchaseRows()
    {
        TestDb db;
        RecordingSeams seams;
        const qint64 a = newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 1), 1, 1, 1, 0, 0);
        ContainerClienti p;
        pick(p, "Città Bianca Srl");
        showMonth(p, 3, 2024);
        // Row 0 is 1 March and row 1 its purchase.
        p.ListaMese()->SetListIndex(1);
        QCOMPARE(p.IdRigaMese, QString::number(a));
        p.ListaMese()->SetListIndex(0);
        QVERIFY(p.IdRigaMese.isEmpty());
        // The purchase is selected again first, so that the empty id checked next comes from
        // moving to the total row and is not left from before.
        p.ListaMese()->SetListIndex(1);
        p.ListaMese()->SetListIndex(p.ListaMese()->ListCount() - 1); // the total row
        QVERIFY(p.IdRigaMese.isEmpty());
        // A rebuild selects nothing.
        p.ListaMese()->SetListIndex(1);
        p.RecuperadatidadbElencoMese();
        QVERIFY(p.IdRigaMese.isEmpty());
    }

    void monthRowsArePaintedByKindAndSelection()
    {
        TestDb db;
        RecordingSeams seams;
        newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 4), 1, 1, 1, 0, 0);
        ContainerClienti p;
        p.resize(618, 800);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.TabPanel1()->setCurrentIndex(1);
        pick(p, "Città Bianca Srl");
        showMonth(p, 3, 2024);
        ListBox* l = p.ListaMese();
        // Rows: 0 Fri 1, 1 Sat 2, 2 Sun 3, 3 Mon 4, 4 its purchase, 5 Tue 5 ...
        const auto colour = [l](int row, int col) {
            // Rows and picture are brought up to date before the grab, so the pixel reflects the
            // latest selection. It is taken 2 pixels inside the cell's corner to read the
            // background and not the border.
            l->FlushRows();
            l->viewport()->repaint();
            const QImage img = l->viewport()->grab().toImage();
            const QRect cell = l->CellRect(row, col);
            return QColor(img.pixel(cell.topLeft() + QPoint(2, 2))).rgb();
        };
        const QRgb white = qRgb(255, 255, 255), grey = qRgb(102, 102, 102);
        const QRgb sunday = qRgb(255, 136, 136), saturday = qRgb(136, 136, 255);
        QCOMPARE(colour(2, 0), sunday);
        QCOMPARE(colour(1, 6), saturday);
        QCOMPARE(colour(3, 0), white);
        QCOMPARE(colour(4, 3), white);
        l->SetListIndex(4);
        QCOMPARE(colour(4, 3), grey);
        // Sunday's colour wins over the selection grey, whereas a selected weekday row, checked
        // next, does turn grey.
        l->SetListIndex(2);
        QCOMPARE(colour(2, 0), sunday);
        l->SetListIndex(3);
        QCOMPARE(colour(3, 6), grey);
        // Clicking a heading leaves the order as it is.
        const QStringList first = column(l, 1);
        // Sorting would tear purchases away from their day rows, and position is the only thing
        // that ties them together.
        QTest::mouseClick(l->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(l->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(column(l, 1), first);
    }

    // Row ra is edited while rb is selected, to show that the write follows the edited row. The
    // price 1.499 has more decimals than the list shows, so writing the shown price back would be
    // noticed.
    void editingARowWritesItsOwnPurchase()
    {
        TestDb db;
        RecordingSeams seams;
        const qint64 a = newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 4), 1.499, 1, 1.499, 0, 0, 2);
        const qint64 b = newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 5), 2, 1, 2, 0, 0, 3);
        ContainerClienti p;
        pick(p, "Città Bianca Srl");
        showMonth(p, 3, 2024);
        ListBox* l = p.ListaMese();
        // value(0) yields row 0 when a day has no purchase; the id check that follows catches that
        // for ra.
        const int ra = purchasesOfDay(l, 4).value(0), rb = purchasesOfDay(l, 5).value(0);
        QCOMPARE(l->Cell(ra, 7), QString::number(a));

        // The total follows the typing; nothing is stored until the editor closes.
        l->SetListIndex(rb);
        typeInCell(l, ra, 3, "2");
        QCOMPARE(l->Cell(ra, 4), QString("3.00"));
        // The total on screen has already changed, but the file still holds the old quantity until
        // CommitEdit.
        QCOMPARE(db.value("select quantita from acquisti where id=?", {a}).toDouble(), 1.0);
        l->CommitEdit();
        // Stored in the edited row's purchase, not the selected one; the untouched price and the
        // product keep what they were.
        QCOMPARE(db.value("select quantita from acquisti where id=?", {a}).toDouble(), 2.0);
        // The stored total is exactly 3.00, where 2 x 1.499 would be 2.998. The price itself stays
        // 1.499 because its cell was not edited.
        QCOMPARE(db.value("select totale from acquisti where id=?", {a}).toDouble(), 3.0);
        QCOMPARE(db.value("select prezzo from acquisti where id=?", {a}).toDouble(), 1.499);
        QCOMPARE(db.value("select idprodotto from acquisti where id=?", {a}).toLongLong(), 2);
        QCOMPARE(db.value("select quantita from acquisti where id=?", {b}).toDouble(), 1.0);
        // The month's total follows: 16.00 with 1.499 for this row, now 3.00.
        QCOMPARE(l->Cell(l->ListCount() - 1, 4), QString("17.50"));

        // A second edit in another column must leave the quantity saved by the first one in place.
        typeInCell(l, ra, 0, "NEW");
        l->CommitEdit();
        QCOMPARE(db.value("select codice from acquisti where id=?", {a}).toString(), QString("NEW"));
        QCOMPARE(db.value("select quantita from acquisti where id=?", {a}).toDouble(), 2.0);
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(seams.beeps, 0);
    }

    // While the text is no number the live total counts it as 0. Closing the editor then beeps,
    // puts back both the quantity and the total, and writes nothing.
    void aCellThatIsNoNumberGoesBack()
    {
        TestDb db;
        RecordingSeams seams;
        const qint64 a = newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 4), 1.5, 1, 1.5, 0, 0);
        ContainerClienti p;
        pick(p, "Città Bianca Srl");
        showMonth(p, 3, 2024);
        ListBox* l = p.ListaMese();
        const int r = purchasesOfDay(l, 4).value(0);
        typeInCell(l, r, 3, "due");
        QCOMPARE(l->Cell(r, 4), QString("0.00"));
        l->CommitEdit();
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(l->Cell(r, 3), QString("1.00"));
        QCOMPARE(l->Cell(r, 4), QString("1.50"));
        QCOMPARE(db.value("select quantita from acquisti where id=?", {a}).toDouble(), 1.0);
        QCOMPARE(db.value("select totale from acquisti where id=?", {a}).toDouble(), 1.5);
    }

    // Day and closing rows do open an editor, but what is typed there must reach neither the cell
    // nor the database.
    void rowsWithAMarkerTakeNoTypingAndAreNeverWritten()
    {
        TestDb db;
        RecordingSeams seams;
        newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 4), 1.5, 1, 1.5, 0, 0);
        ContainerClienti p;
        pick(p, "Città Bianca Srl");
        showMonth(p, 3, 2024);
        ListBox* l = p.ListaMese();
        const QString giorno = l->Cell(0, 1);
        l->EditCell(0, 1);
        QVERIFY(l->ActiveCell());
        QTest::keyClicks(l->ActiveCell(), "xy");
        // On a purchase row, Return in this column starts a product search; here it must not,
        // which the loop over the windows at the end confirms.
        QTest::keyClick(l->ActiveCell(), Qt::Key_Return);
        l->CommitEdit();
        QCOMPARE(l->Cell(0, 1), giorno);
        const int totale = l->ListCount() - 1;
        l->EditCell(totale, 0);
        QTest::keyClicks(l->ActiveCell(), "5");
        l->CommitEdit();
        QCOMPARE(l->Cell(totale, 0), QString());
        // Looks for any code outside the three expected ones, so text typed into a marker row and
        // stored under any purchase would be counted.
        QCOMPARE(db.value("select count(*) from acquisti where codice<>'PAN01' and codice<>'FOC02' and "
                          "codice<>'CRO03'")
                     .toInt(),
                 0);
        QVERIFY(!QApplication::topLevelWidgets().contains(nullptr));
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<FinestraSelezioneArticolo*>(w) || !w->isVisible());
    }

    void theBillingMonthFollowsTheSelectedCustomer()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        p.resize(618, 800);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.TabPanel1()->setCurrentIndex(1);
        pick(p, "D'Amico & Figli 10%");
        showMonth(p, 11, 2022);
        ListBox* l = p.ListaMese();
        QCOMPARE(l->Cell(purchasesOfDay(l, 1).value(0), 7), QString("1"));

        // Another customer: its own month, from the same month and year boxes.
        pick(p, "Rossi Mario");
        // The list was refilled by the change of customer alone, without another showMonth;
        // pending rows are settled before cells are read and clicked.
        l->FlushRows();
        QCOMPARE(purchasesOfDay(l, 1), QList<int>{});
        const QList<int> rows = purchasesOfDay(l, 3);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(l->Cell(rows[0], 7), QString("4"));
        // Ticking there reaches that customer's purchase and leaves the first customer's alone.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(rows[0], 6).center());
        QCOMPARE(db.value("select pagato from acquisti where id=4").toInt(), 1);
        QCOMPARE(db.value("select pagato from acquisti where id=1").toInt(), 0);
        // Still NULL, not 0: a stray write would have stored a number here.
        QVERIFY(db.value("select pagato from acquisti where id=2").isNull());
        QCOMPARE(db.value("select consegnato from acquisti where id=1").toInt(), 1);

        // No customer (Clear, Delete, Confirm): no month either.
        QTest::mouseClick(p.BevelButton2(), Qt::LeftButton);
        // The list is left with no rows at all, unlike a month chosen before any customer is
        // picked, which still shows its days.
        QCOMPARE(l->ListCount(), 0);
        QVERIFY(p.IdRigaMese.isEmpty());
        QVERIFY(seams.messages.isEmpty());
    }

    // Pairs each tick column with its database field. The name is joined into the SQL text because
    // a field name cannot be bound as a parameter.
    void ticksAreStoredAsOneAndZero_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("campo");
        QTest::newRow("delivered") << 5 << "consegnato";
        QTest::newRow("paid") << 6 << "pagato";
    }

    void ticksAreStoredAsOneAndZero()
    {
        QFETCH(int, col);
        QFETCH(QString, campo);
        TestDb db;
        RecordingSeams seams;
        // Both fields start as NULL, so the first click also covers a value that was never set.
        const qint64 a =
            newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 4), 1.5, 1, 1.5, QVariant(), QVariant());
        ContainerClienti p;
        p.resize(618, 800);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.TabPanel1()->setCurrentIndex(1);
        pick(p, "Città Bianca Srl");
        showMonth(p, 3, 2024);
        ListBox* l = p.ListaMese();
        l->FlushRows();
        const int r = purchasesOfDay(l, 4).value(0);
        const auto click = [&] {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(r, col).center());
        };
        const auto value = [&] { return db.value("select " + campo + " from acquisti where id=?", {a}); };
        // SQLite keeps a type per value, and the text \"1\" would pass the toInt check too; typeof
        // shows that a real integer was stored.
        const auto kind = [&] {
            return db.value("select typeof(" + campo + ") from acquisti where id=?", {a}).toString();
        };

        click();
        QVERIFY(l->CellCheck(r, col));
        QCOMPARE(value().toInt(), 1);
        QCOMPARE(kind(), QString("integer"));
        click();
        QVERIFY(!l->CellCheck(r, col));
        QCOMPARE(value().toInt(), 0);
        QCOMPARE(kind(), QString("integer"));
        // The row stays until the next build; a paid purchase then goes.
        click();
        QCOMPARE(l->Cell(r, 7), QString::number(a));
        p.RecuperadatidadbElencoMese();
        // The third click left the field at 1. A paid purchase drops out of the rebuilt month, a
        // delivered one remains, which is why only the delivered column goes on to the next check.
        QCOMPARE(purchasesOfDay(l, 4).size(), col == 6 ? 0 : 1);

        // A tick the file does not take goes back.
        if (col == 5) {
            // With query_only on, SQLite refuses writes on this connection but still answers
            // reads, so the click meets a real failure.
            QVERIFY(db.exec("pragma query_only = 1"));
            l->FlushRows();
            const int r2 = purchasesOfDay(l, 4).value(0);
            QVERIFY(l->CellCheck(r2, col));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(r2, col).center());
            QVERIFY(db.exec("pragma query_only = 0"));
            QCOMPARE(seams.messages, QStringList{"attempt to write a readonly database"});
            // The click tried to turn the tick from 1 to 0; after the refusal both the box and the
            // file still say 1.
            QVERIFY(l->CellCheck(r2, col));
            QCOMPARE(value().toInt(), 1);
        }
    }

    void aProductPickedFromTheMonthFillsThatRow()
    {
        TestDb db;
        RecordingSeams seams;
        // Starts with product 1 and quantity 3, so that the new product, the quantity of 1 and the
        // new total all differ from the old values.
        const qint64 a = newPurchase(db, TestDb::CittaBianca, QDate(2024, 3, 4), 2.5, 3, 7.5, 0, 0, 1);
        ContainerClienti p;
        pick(p, "Città Bianca Srl");
        showMonth(p, 3, 2024);
        ListBox* l = p.ListaMese();
        const int r = purchasesOfDay(l, 4).value(0);
        // One product matches the typed code: it comes at once into the row where Return was pressed.
        typeInCell(l, r, 0, "CRO");
        QTest::keyClick(l->ActiveCell(), Qt::Key_Return);
        QCOMPARE(l->Cell(r, 0), QString("CRO03"));
        QCOMPARE(l->Cell(r, 1), QString("Croissant"));
        QCOMPARE(l->Cell(r, 2), QString("1.10"));
        // The quantity drops from 3 to 1 and reads as a bare 1, not 1.00. The total becomes 1 x
        // 1.10, replacing 7.50.
        QCOMPARE(l->Cell(r, 3), QString("1"));
        QCOMPARE(l->Cell(r, 4), QString("1.10"));
        // Already stored although CommitEdit was not called: picking a product writes the row by
        // itself.
        QCOMPARE(db.value("select codice from acquisti where id=?", {a}).toString(), QString("CRO03"));
        QCOMPARE(db.value("select idprodotto from acquisti where id=?", {a}).toLongLong(), TestDb::Croissant);
        QCOMPARE(db.value("select quantita from acquisti where id=?", {a}).toDouble(), 1.0);
        QCOMPARE(db.value("select totale from acquisti where id=?", {a}).toDouble(), 1.1);
        // The quantity is open for typing.
        QVERIFY(l->ActiveCell());
        // The editor must have moved from the code column to the quantity of the same row, ready
        // for the next thing the user types.
        QCOMPARE(l->EditColumn(), 3);
        QCOMPARE(l->EditRow(), r);

        // Return in the description searches descriptions with the description's text.
        typeInCell(l, r, 1, "focaccia");
        QTest::keyClick(l->ActiveCell(), Qt::Key_Return);
        QCOMPARE(l->Cell(r, 0), QString("FOC02"));
        QCOMPARE(db.value("select idprodotto from acquisti where id=?", {a}).toLongLong(), TestDb::Focaccia);
        QVERIFY(seams.messages.isEmpty());
    }
};

// The class has Q_OBJECT inside a .cpp file, so its generated moc code is included below, after
// the class is defined.
PANDIX_TEST_MAIN(TstBillingMonth)
#include "tst_billingmonth.moc"
