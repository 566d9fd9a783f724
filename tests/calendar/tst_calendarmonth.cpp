#include "CalendarFixture.h"
#include "ModalDialog.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "core/GestioneDB.h"

#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace CalendarFixture;

namespace
{
// February 2024 of customer 1 (D'Amico, service cost 5): purchases 20 and 21 on Monday the 5th,
// 22 on the 29th; beside them purchases of another customer, another month and another year.
void february2024(TestDb& db)
{
    const QString ins = "insert into acquisti (id,idcli,idprodotto,data,giorno,mese,anno,codice,descrizione,"
                        "prezzo,quantita,totale,consegnato,pagato) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    db.exec(ins, {20, 1, 1, "2024-02-05 00:00:00", 5, 2, 2024, "PAN01", "Pane comune", 2.5, 2, 5.0,
                  QVariant(), QVariant()});
    db.exec(ins,
            {21, 1, 2, "2024-02-05 00:00:00", 5, 2, 2024, "FOC02", "Focaccia all'olio", 3.2, 1, 3.2, 0, 1});
    db.exec(ins, {22, 1, 3, "2024-02-29 00:00:00", 29, 2, 2024, "CRO03", "Croissant", 1.1, 4, 4.4, 0, 0});
    db.exec(ins, {23, 2, 1, "2024-02-05 00:00:00", 5, 2, 2024, "PAN01", "Pane comune", 2.5, 1, 2.5, 0, 0});
    db.exec(ins, {24, 1, 1, "2024-03-05 00:00:00", 5, 3, 2024, "PAN01", "Pane comune", 2.5, 1, 2.5, 0, 0});
    db.exec(ins, {25, 1, 1, "2023-02-06 00:00:00", 6, 2, 2023, "PAN01", "Pane comune", 2.5, 1, 2.5, 0, 0});
}

std::unique_ptr<ContainerCalendario> damicoFebruary(TestDb& db)
{
    february2024(db);
    auto page = openPage();
    page->TabPanel1()->setCurrentIndex(1);
    showMonth(*page, 2, 2024);
    selectCustomer(*page, TestDb::DAmico);
    page->ListaMese()->FlushRows();
    return page;
}

QString monthTotal(ListBox* l)
{
    return l->Cell(l->ListCount() - 1, 4);
}

void chooseInPicker(const QString& codice)
{
    FinestraSelezioneArticolo* picker = openPicker();
    QVERIFY(picker);
    ListBox* l = picker->ElencoArticoli();
    for (int r = 0; r < l->ListCount(); ++r)
        if (l->Cell(r, 0) == codice) l->SetListIndex(r);
    QTest::mouseClick(picker->BottoneSeleziona(), Qt::LeftButton);
}

void clickTick(ListBox* l, int r, int c)
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(r, c).center());
}

// Answers the day picker as soon as it shows: picks `giorno` and presses "Ok", or closes it
// when `giorno` is 0; `daysOffered` receives the number of days offered.
void answerPicker(int giorno, int* daysOffered)
{
    whenOpened([giorno, daysOffered](QWidget* dialog) {
        auto* f = qobject_cast<FinestraSelezionaGIorno*>(dialog);
        if (!f) return; // not the picker: it is closed, and the test fails
        *daysOffered = f->MenuGiorno()->count();
        if (giorno == 0) {
            f->close();
        } else {
            f->MenuGiorno()->setCurrentIndex(giorno - 1);
            f->BevelButton1_Action();
        }
    });
}
} // namespace

// The month grid between two loads: colours, keys, write-back of edited rows and ticks, the
// product picker's answer, and the buttons that add, delete and mark purchases.
class TstCalendarMonth : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { closeWindows(); }

    void backgroundColour_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Sunday") << "1" << false << QColor(0xFF8888);
        QTest::newRow("Sunday selected") << "1" << true << QColor(0xFF8888);
        QTest::newRow("Saturday selected") << "7" << true << QColor(0x8888FF);
        QTest::newRow("weekday") << "4" << false << QColor(Qt::white);
        QTest::newRow("weekday selected") << "4" << true << QColor(102, 102, 102);
        QTest::newRow("purchase selected") << "" << true << QColor(102, 102, 102);
        QTest::newRow("purchase") << "" << false << QColor(Qt::white);
        QTest::newRow("total selected") << "999" << true << QColor(102, 102, 102);
    }
    void backgroundColour()
    {
        QFETCH(QString, marker);
        QFETCH(bool, selected);
        QFETCH(QColor, colour);
        QCOMPARE(ContainerCalendario::monthBackground(marker, selected), colour);
    }

    // The grid on the screen uses those colours; the hidden columns keep the list's own.
    void paintedBackground()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        ListBox* l = page->ListaMese();
        const int sunday = dayRow(l, 4); // 4 February 2024
        const int purchase = purchaseRow(l, 20);
        l->SetListIndex(purchase);
        l->scrollTo(l->model()->index(sunday, 0));
        QCoreApplication::processEvents();
        const QImage shot = l->viewport()->grab().toImage();
        const auto colour = [&](int r, int c) {
            const QRect cell = l->CellRect(r, c);
            return shot.pixelColor(cell.left() + 2, cell.top() + 2);
        };
        QCOMPARE(colour(sunday, 1), QColor(0xFF8888));
        QCOMPARE(colour(sunday - 1, 0), QColor(0x8888FF));
        QCOMPARE(colour(purchase, 2), QColor(102, 102, 102));
        QCOMPARE(colour(purchase + 1, 2), QColor(Qt::white));
        QImage img(10, 10, QImage::Format_RGB32);
        QPainter p(&img);
        QVERIFY(!page->ListaMese_CellBackgroundPaint(l, p, sunday, 7));
        QVERIFY(!page->ListaMese_CellBackgroundPaint(l, p, l->ListCount(), 0));
    }

    // On a background the page paints, a selected row keeps its black text: a weekend day row on
    // its light red or blue, a purchase on the dark grey.
    void selectedRowKeepsItsTextColour_data()
    {
        QTest::addColumn<int>("giorno"); // the day row of that day; 0: purchase 20
        QTest::newRow("Sunday") << 4;
        QTest::newRow("Saturday") << 3;
        QTest::newRow("purchase") << 0;
    }
    void selectedRowKeepsItsTextColour()
    {
        QFETCH(int, giorno);
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        ListBox* l = page->ListaMese();
        const int riga = giorno ? dayRow(l, giorno) : purchaseRow(l, 20);
        QVERIFY(riga >= 0);
        l->SetListIndex(riga);
        QVERIFY(l->Selected(riga));
        l->scrollTo(l->model()->index(riga, 0));
        QCoreApplication::processEvents();
        const QImage shot = l->viewport()->grab().toImage();
        const QRect cell = l->CellRect(riga, 1) & shot.rect();
        QVERIFY(!cell.isEmpty());
        int darkest = 255;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                darkest = std::min(darkest, qGray(shot.pixel(x, y)));
        QVERIFY2(darkest < 64, qPrintable(QString("darkest text pixel %1").arg(darkest)));
    }

    // At the designed size every day's long date shows whole: it runs on over the empty cells
    // of its row, and the end of the longest one is drawn in the price column.
    void dayRowsShowWhole()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        ListBox* l = page->ListaMese();
        int longest = -1, width = 0;
        for (int r = 0; r < l->ListCount(); ++r) {
            if (marker(l, r).size() != 1) continue;
            QVERIFY2(!l->CellTextCut(r, 1), qPrintable(l->Cell(r, 1)));
            QFont f = l->font();
            f.setBold(l->CellBold(r, 1));
            const int w = QFontMetrics(f).horizontalAdvance(l->Cell(r, 1));
            if (w > width) longest = r, width = w;
        }
        QVERIFY(longest >= 0);
        QVERIFY2(width > l->ColumnWidthActual(1), "no date is longer than its own cell");
        l->scrollTo(l->model()->index(longest, 0));
        QCoreApplication::processEvents();
        const QImage shot = l->viewport()->grab().toImage();
        const QRect prezzo = l->CellRect(longest, 2) & shot.rect();
        int darks = 0;
        for (int y = prezzo.top(); y <= prezzo.bottom(); ++y)
            for (int x = prezzo.left(); x <= prezzo.right(); ++x)
                darks += qGray(shot.pixel(x, y)) < 100;
        QVERIFY2(darks > 0, qPrintable(l->Cell(longest, 1)));
    }

    // Day, service-cost, separator and total rows take no typing and open no picker.
    void markerRowsTakeNoKeys()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        ListBox* l = page->ListaMese();
        for (int r : {dayRow(l, 5), l->ListCount() - 3, l->ListCount() - 1}) {
            const QString first = l->Cell(r, 1);
            l->EditCell(r, 1);
            QTest::keyClicks(l->ActiveCell(), "x");
            QTest::keyClick(l->ActiveCell(), Qt::Key_Backspace);
            QTest::keyClick(l->ActiveCell(), Qt::Key_Return);
            l->CommitEdit();
            QCOMPARE(l->Cell(r, 1), first);
            QVERIFY(!openPicker());
        }
        QCOMPARE(monthTotal(l), QString("17.60"));
        // Return in the price or quantity of a purchase is the cell's own.
        const int a = purchaseRow(l, 20);
        QVERIFY(!page->ListaMese_CellKeyDown2(l, a, 2, QString(ListBox::KeyReturn)));
        QVERIFY(!page->ListaMese_CellKeyDown2(l, a, 3, QString(ListBox::KeyReturn)));
        QVERIFY(!openPicker());
        QVERIFY(seams.messages.isEmpty());
    }

    // The row's total and the month's total row follow the typing; the end of the edit stores the
    // changed cells and keeps the product and the ticks as they are.
    void editOfAPurchase()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        ListBox* l = page->ListaMese();
        const int a = purchaseRow(l, 20);
        l->EditCell(a, 3);
        l->ActiveCell()->selectAll();
        QTest::keyClicks(l->ActiveCell(), "3");
        QCOMPARE(l->Cell(a, 4), QString("7.50"));
        QCOMPARE(db.value("select quantita from acquisti where id=20").toDouble(), 2.0);
        l->CommitEdit();
        QCOMPARE(
            db.value(
                  "select quantita||'|'||totale||'|'||idprodotto||'|'||ifnull(consegnato,'-') from acquisti "
                  "where id=20")
                .toString(),
            QString("3.0|7.5|1|-"));
        QCOMPARE(monthTotal(l), QString("20.10"));
        QVERIFY(seams.messages.isEmpty());
    }

    // An edit goes to the purchase whose cell was edited, also when that row was reached with Tab
    // and another one is selected.
    void editGoesToTheEditedPurchase()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        ListBox* l = page->ListaMese();
        const int a = purchaseRow(l, 20);
        l->SetListIndex(a);
        QCOMPARE(page->IdRigaMese, QString("20"));
        l->EditCell(a, 3);
        QTest::keyClick(l->ActiveCell(), Qt::Key_Tab); // past the locked columns to the next row
        QCOMPARE(l->EditRow(), a + 1);
        QCOMPARE(l->EditColumn(), 0);
        l->ActiveCell()->selectAll();
        QTest::keyClicks(l->ActiveCell(), "FOC99");
        l->CommitEdit();
        QCOMPARE(db.value("select codice from acquisti where id=21").toString(), QString("FOC99"));
        QCOMPARE(db.value("select codice from acquisti where id=20").toString(), QString("PAN01"));
        QCOMPARE(page->IdRigaMese, QString("20"));
        // Tab from the quantity of the month's last purchase does not fall into a hidden column.
        const int c = purchaseRow(l, 22);
        l->EditCell(c, 3);
        QTest::keyClick(l->ActiveCell(), Qt::Key_Tab);
        QVERIFY(l->EditColumn() <= 3);
    }

    void ticksAreStoredWhenClicked()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        ListBox* l = page->ListaMese();
        const int a = purchaseRow(l, 20);
        clickTick(l, a, 5);
        QVERIFY(l->CellCheck(a, 5));
        QCOMPARE(db.value("select consegnato from acquisti where id=20").toInt(), 1);
        clickTick(l, a, 5);
        QCOMPARE(db.value("select consegnato from acquisti where id=20").toInt(), 0);
        // A box can be ticked in a row that is not selected.
        l->SetListIndex(a);
        clickTick(l, a + 1, 6);
        QCOMPARE(db.value("select pagato from acquisti where id=21").toInt(), 0);
        QVERIFY(db.value("select pagato is null from acquisti where id=20").toBool());
        QCOMPARE(monthTotal(l), QString("17.60"));

        // A tick the database refuses goes back.
        db.exec(
            "create trigger no_tick before update on acquisti begin select raise(abort, 'read-only'); end");
        clickTick(l, a, 6);
        QCOMPARE(seams.messages, QStringList{"read-only"});
        QVERIFY(!l->CellCheck(a, 6));
    }

    void selectionNamesThePurchase()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        ListBox* l = page->ListaMese();
        l->SetListIndex(purchaseRow(l, 22));
        QCOMPARE(page->IdRigaMese, QString("22"));
        l->SetListIndex(l->ListCount() - 3); // the service cost
        QVERIFY(page->IdRigaMese.isEmpty());
        l->SetListIndex(purchaseRow(l, 21));
        l->SetListIndex(dayRow(l, 1));
        QVERIFY(page->IdRigaMese.isEmpty());
    }

    // The picker's product lands in the purchase where Return was pressed, whatever is selected
    // when it arrives; a single hit arrives at once.
    void pickerAnswerGoesToTheAskingRow()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        ListBox* l = page->ListaMese();
        const int a = purchaseRow(l, 20);
        l->EditCell(a, 0);
        l->ActiveCell()->selectAll();
        QTest::keyClick(l->ActiveCell(), Qt::Key_Delete);
        QTest::keyClick(l->ActiveCell(), Qt::Key_Return);
        QCOMPARE(openPicker()->ElencoArticoli()->ListCount(), 3);
        l->SetListIndex(purchaseRow(l, 22));
        chooseInPicker("FOC02");
        const QStringList cells{"FOC02", "Focaccia all'olio", "3.20", "1", "3.20"};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(l->Cell(a, c), cells[c]);
        QCOMPARE(l->Cell(a, 8), QString("2"));
        QCOMPARE(
            db.value("select codice||'|'||prezzo||'|'||quantita||'|'||totale||'|'||idprodotto from acquisti "
                     "where id=20")
                .toString(),
            QString("FOC02|3.2|1.0|3.2|2"));
        QCOMPARE(db.value("select codice from acquisti where id=22").toString(), QString("CRO03"));
        QCOMPARE(l->EditRow(), a);
        QCOMPARE(l->EditColumn(), 3);
        QCOMPARE(l->ActiveCell()->selectedText(), QString("1"));

        // The description is searched with what was typed there.
        const int b = purchaseRow(l, 21);
        l->EditCell(b, 1);
        l->ActiveCell()->selectAll();
        QTest::keyClicks(l->ActiveCell(), "croiss");
        QTest::keyClick(l->ActiveCell(), Qt::Key_Return);
        QCOMPARE(db.value("select codice||'|'||idprodotto from acquisti where id=21").toString(),
                 QString("CRO03|3"));
        QVERIFY(!openPicker());
        QVERIFY(seams.messages.isEmpty());
    }

    // After a reload the asking row is gone: the answer writes nothing anywhere.
    void pickerAnswerAfterAReload()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        ListBox* l = page->ListaMese();
        l->EditCell(purchaseRow(l, 22), 0);
        l->ActiveCell()->selectAll();
        QTest::keyClicks(l->ActiveCell(), "0");
        QTest::keyClick(l->ActiveCell(), Qt::Key_Return);
        QVERIFY(openPicker());
        page->MenuMese()->setCurrentIndex(2); // March
        l->SetListIndex(purchaseRow(l, 24));
        chooseInPicker("FOC02");
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(db.value("select codice from acquisti where id=24").toString(), QString("PAN01"));
        // The code typed before the reload was kept.
        QCOMPARE(db.value("select codice from acquisti where id=22").toString(), QString("0"));
    }

    void addRow()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        const int first = db.count("acquisti");
        int offered = 0;
        answerPicker(0, &offered); // closed without "Ok"
        page->BevelButton11_Action(page->BevelButton11());
        QCOMPARE(offered, 29);
        QCOMPARE(db.count("acquisti"), first);

        answerPicker(7, &offered);
        QTest::mouseClick(page->BevelButton11(), Qt::LeftButton);
        QCOMPARE(db.count("acquisti"), first + 1);
        const qint64 id = db.value("select max(id) from acquisti").toLongLong();
        QCOMPARE(db.value("select giorno||'/'||mese||'/'||anno||' '||idcli||' '||descrizione from acquisti "
                          "where id=?",
                          {id})
                     .toString(),
                 QString("7/2/2024 1 New row"));
        ListBox* l = page->ListaMese();
        QCOMPARE(purchaseRow(l, id), dayRow(l, 7) + 1);
        QCOMPARE(l->Cell(purchaseRow(l, id), 1), QString("New row"));
        QVERIFY(seams.messages.isEmpty());

        // December offers 31 days.
        showMonth(*page, 12, 2023);
        answerPicker(0, &offered);
        page->BevelButton11_Action(page->BevelButton11());
        QCOMPARE(offered, 31);
    }

    // Without a customer: Add row says so, the marks mark nothing, Delete row only beeps.
    void actionsWithoutACustomer()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        showMonth(*page, 11, 2022);
        page->BevelButton11_Action(page->BevelButton11());
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(seams.messages, QStringList{"You must select a customer first. Sorry."});
        page->BevelButton15_Action(page->BevelButton15());
        page->BevelButton16_Action(page->BevelButton16());
        QCOMPARE(db.count("acquisti", "consegnato=1"), 2);
        QCOMPARE(db.count("acquisti", "pagato=1"), 1);
        page->BevelButton12_Action(page->BevelButton12());
        QCOMPARE(seams.beeps, 2);
        QCOMPARE(db.count("acquisti"), 5);
    }

    void deleteRow()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        ListBox* l = page->ListaMese();
        l->SetListIndex(dayRow(l, 5));
        page->BevelButton12_Action(page->BevelButton12());
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(db.count("acquisti"), 11);

        l->SetListIndex(purchaseRow(l, 21));
        QTest::mouseClick(page->BevelButton12(), Qt::LeftButton);
        QCOMPARE(db.count("acquisti", "id=21"), 0);
        QCOMPARE(db.count("acquisti"), 10);
        QCOMPARE(purchaseRow(l, 21), -1);
        QCOMPARE(monthTotal(l), QString("14.40"));
        QVERIFY(!page->CancellazioneRigaInCorso);
        QVERIFY(page->IdRigaMese.isEmpty());
    }

    // "Ok all" and "Paid all" mark every purchase of the customer in the month shown, and only those.
    void markTheWholeMonth_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("tick");
        QTest::addColumn<QString>("marked");
        // Purchases 1 and 3 of November 2022 were ticked before.
        QTest::newRow("Ok all") << "BevelButton15"
                                << "consegnato"
                                << "pagato" << 5 << "1,3,20,21,22";
        QTest::newRow("Paid all") << "BevelButton16"
                                  << "pagato"
                                  << "consegnato" << 6 << "3,20,21,22";
    }
    void markTheWholeMonth()
    {
        QFETCH(QString, button);
        QFETCH(QString, column);
        QFETCH(QString, other);
        QFETCH(int, tick);
        QFETCH(QString, marked);
        TestDb db;
        RecordingSeams seams;
        auto page = damicoFebruary(db);
        const QString otherFirst =
            db.value("select group_concat(ifnull(" + other + ",'-')) from acquisti order by id").toString();
        // A year typed but not confirmed is the year the grid goes to (blanks around it are no
        // matter; a text that is no year marks nothing, see the typed-values tests).
        page->MenuAnno()->lineEdit()->setText(" 2024 ");
        QTest::mouseClick(page->findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(
            db.value("select group_concat(id) from acquisti where " + column + "=1 order by id").toString(),
            marked);
        QCOMPARE(
            db.value("select group_concat(ifnull(" + other + ",'-')) from acquisti order by id").toString(),
            otherFirst);
        ListBox* l = page->ListaMese();
        QVERIFY(l->CellCheck(purchaseRow(l, 20), tick));
        QVERIFY(l->CellCheck(purchaseRow(l, 22), tick));
        QVERIFY(seams.messages.isEmpty());
    }
};

PANDIX_TEST_MAIN(TstCalendarMonth)
#include "tst_calendarmonth.moc"
