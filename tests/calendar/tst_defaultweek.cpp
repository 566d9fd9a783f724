#include "CalendarFixture.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "core/GestioneDB.h"

#include <QPushButton>

using namespace CalendarFixture;

namespace
{
// The default-week rows of a customer as "giornosett:codice:quantita", in id order.
QStringList week(const TestDb& db, qint64 customer)
{
    QStringList out;
    const auto rs = ConnessioneDB.SQLSelect("select giornosett, ifnull(codice,''), ifnull(quantita,'') from "
                                            "giornisettimana where idcliente=? order by id",
                                            {customer});
    Q_UNUSED(db);
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        out << rs->IdxField(1).StringValue() + ":" + rs->IdxField(2).StringValue() + ":" +
                   rs->IdxField(3).StringValue();
    return out;
}

// Picks the product listed with `codice` in the open picker and presses "Select".
void chooseInPicker(const QString& codice)
{
    FinestraSelezioneArticolo* picker = openPicker();
    QVERIFY(picker);
    ListBox* l = picker->ElencoArticoli();
    for (int r = 0; r < l->ListCount(); ++r)
        if (l->Cell(r, 0) == codice) l->SetListIndex(r);
    QTest::mouseClick(picker->BottoneSeleziona(), Qt::LeftButton);
}
} // namespace

// Keeping a customer's default week: "+" and "-", edits written to their own row, the product
// picker's answer, and "Repeat for all week".
class TstDefaultWeek : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { closeWindows(); }

    // Each "+" adds a stored "New row" for its weekday and opens its code cell.
    void plusAddsARow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::newRow("Monday") << "BevelButton2" << 1;
        QTest::newRow("Tuesday") << "BevelButton4" << 2;
        QTest::newRow("Wednesday") << "BevelButton5" << 3;
        QTest::newRow("Thursday") << "BevelButton6" << 4;
        QTest::newRow("Friday") << "BevelButton7" << 5;
        QTest::newRow("Saturday") << "BevelButton8" << 6;
        QTest::newRow("Sunday, the lowest") << "BevelButton9" << 0;
    }
    void plusAddsARow()
    {
        QFETCH(QString, button);
        QFETCH(int, index);
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::Bianchi);
        QTest::mouseClick(page->findChild<QPushButton*>(button), Qt::LeftButton);
        // The sample's default week ends at id 3.
        QCOMPARE(db.value("select giornosett from giornisettimana where id=4").toInt(), index + 1);
        QCOMPARE(db.value("select idcliente from giornisettimana where id=4").toLongLong(),
                 qint64(TestDb::Bianchi));
        QCOMPARE(db.value("select descrizione from giornisettimana where id=4").toString(),
                 QString("New row"));
        QVERIFY(
            db.value("select prezzo is null and codice is null from giornisettimana where id=4").toBool());
        ListBoxModificabili* l = page->ListaGiorno(index);
        QCOMPARE(l->ListCount(), 1);
        QCOMPARE(l->Cell(0, 1), QString("New row"));
        QCOMPARE(l->Cell(0, 5), QString("4"));
        QCOMPARE(l->Cell(0, 4), QString());
        QVERIFY(l->ActiveCell());
        QCOMPARE(l->EditRow(), 0);
        QCOMPARE(l->EditColumn(), 0);
        for (int i = 0; i < 7; ++i)
            if (i != index) QCOMPARE(page->ListaGiorno(i)->ListCount(), 0);
    }

    void plusNeedsACustomer()
    {
        TestDb db(TestDb::NoSample);
        QVERIFY(db.exec("insert into clienti (id, nome) values (7, 'Verdi')"));
        RecordingSeams seams;
        auto page = openPage();
        page->BevelButton2_Action(page->BevelButton2());
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(db.count("giornisettimana"), 0);
        // The first row of an empty table gets id 1.
        selectCustomer(*page, 7);
        page->BevelButton9_Action(page->BevelButton9());
        QCOMPARE(db.value("select id from giornisettimana where giornosett=1").toInt(), 1);
    }

    // A row that could not be stored is not shown.
    void plusThatFailsShowsNoRow()
    {
        TestDb db;
        QVERIFY(db.exec(
            "create trigger no_new before insert on giornisettimana begin select raise(abort, 'disk is "
            "full'); end"));
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        page->BevelButton4_Action(page->BevelButton4());
        QCOMPARE(seams.messages, QStringList{"disk is full"});
        QCOMPARE(page->ListaGiorno(2)->ListCount(), 0);
    }

    // Typing keeps the total up to date; the end of the edit stores what changed into the row's
    // own record, whichever row is selected.
    void editIsStoredInItsOwnRow()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        ListBoxModificabili* monday = page->ListaGiorno(1);
        ListBoxModificabili* wednesday = page->ListaGiorno(3);
        wednesday->SetListIndex(0); // the Wednesday row is selected ...
        QCOMPARE(page->IdRigaGiorno, QString("2"));
        QCOMPARE(page->NumeroGiorno, qint64(4));

        monday->EditCell(0, 2); // ... while the Monday price is typed
        QLineEdit* e = monday->ActiveCell();
        e->selectAll();
        QTest::keyClicks(e, "3.5");
        QCOMPARE(monday->Cell(0, 4), QString("7.00"));
        QCOMPARE(db.value("select prezzo from giornisettimana where id=1").toDouble(), 2.5);
        QTest::keyClick(e, Qt::Key_Tab); // on to the quantity
        QCOMPARE(db.value("select prezzo from giornisettimana where id=1").toDouble(), 3.5);
        QCOMPARE(db.value("select totale from giornisettimana where id=1").toDouble(), 7.0);
        QCOMPARE(monday->EditColumn(), 3);
        monday->ActiveCell()->selectAll();
        QTest::keyClicks(monday->ActiveCell(), "20");
        monday->CommitEdit();
        QCOMPARE(db.value("select quantita from giornisettimana where id=1").toDouble(), 20.0);
        QCOMPARE(db.value("select totale from giornisettimana where id=1").toDouble(), 70.0);
        QCOMPARE(db.value("select prezzo from giornisettimana where id=2").toDouble(), 3.2);
        QCOMPARE(db.value("select quantita from giornisettimana where id=2").toDouble(), 1.0);
        QVERIFY(seams.messages.isEmpty());
    }

    // Only what was changed is written: an untouched quantity keeps all its digits.
    void untouchedValuesKeepTheirPrecision()
    {
        TestDb db;
        QVERIFY(db.exec("update giornisettimana set quantita=0.126, totale=0.3151 where id=1"));
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        ListBoxModificabili* monday = page->ListaGiorno(1);
        QCOMPARE(monday->Cell(0, 3), QString("0.13"));
        writeCell(monday, 0, 0, "PAN09");
        QCOMPARE(db.value("select codice from giornisettimana where id=1").toString(), QString("PAN09"));
        QCOMPARE(db.value("select quantita from giornisettimana where id=1").toDouble(), 0.126);
        QCOMPARE(db.value("select totale from giornisettimana where id=1").toDouble(), 0.3151);
        // Typing the price again as it was shown changes nothing either.
        writeCell(monday, 0, 2, "2.50");
        QCOMPARE(db.value("select quantita from giornisettimana where id=1").toDouble(), 0.126);
        QCOMPARE(db.value("select totale from giornisettimana where id=1").toDouble(), 0.3151);
        QCOMPARE(monday->Cell(0, 4), QString("0.32"));
    }

    void numberThatIsNoNumberIsRefused()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        ListBoxModificabili* monday = page->ListaGiorno(1);
        monday->EditCell(0, 3);
        monday->ActiveCell()->selectAll();
        QTest::keyClicks(monday->ActiveCell(), "two");
        QCOMPARE(monday->Cell(0, 4), QString("0.00"));
        monday->CommitEdit();
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(monday->Cell(0, 3), QString("2.00"));
        QCOMPARE(monday->Cell(0, 4), QString("5.00"));
        QCOMPARE(db.value("select quantita from giornisettimana where id=1").toDouble(), 2.0);
        // An emptied price is 0, as a total shows it.
        writeCell(monday, 0, 2, "");
        QCOMPARE(db.value("select prezzo from giornisettimana where id=1").toDouble(), 0.0);
        QCOMPARE(db.value("select totale from giornisettimana where id=1").toDouble(), 0.0);
    }

    // A write the database refuses shows its message once and puts the row back as stored.
    void failedWriteRevertsTheRow()
    {
        TestDb db;
        QVERIFY(db.exec("create trigger no_edit before update on giornisettimana begin select raise(abort, "
                        "'database is locked'); end"));
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        ListBoxModificabili* monday = page->ListaGiorno(1);
        writeCell(monday, 0, 3, "4");
        QCOMPARE(seams.messages, QStringList{"database is locked"});
        QCOMPARE(monday->Cell(0, 3), QString("2.00"));
        QCOMPARE(monday->Cell(0, 4), QString("5.00"));
    }

    // "-" deletes the row selected last, in whichever list, and reloads; without one it beeps.
    void minusDeletesTheRowSelectedLast()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        page->BottoneEliminaRigaGiorno1111_Action(page->BottoneEliminaRigaGiorno1111());
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(db.count("giornisettimana", "idcliente=1"), 2);

        page->ListaGiorno(1)->SetListIndex(0);                                   // Monday's row
        QTest::mouseClick(page->BottoneEliminaRigaGiorno1111(), Qt::LeftButton); // beside Friday
        QCOMPARE(db.count("giornisettimana", "id=1"), 0);
        QCOMPARE(db.count("giornisettimana", "id=2"), 1);
        QCOMPARE(page->ListaGiorno(1)->ListCount(), 0);
        QCOMPARE(page->ListaGiorno(3)->ListCount(), 1);
        QVERIFY(!page->CancellazioneRigaInCorso);
        // No row is selected after the reload, so the next "-" deletes nothing.
        QVERIFY(page->IdRigaGiorno.isEmpty());
        page->BottoneEliminaRigaGiorno_Action(page->BottoneEliminaRigaGiorno());
        QCOMPARE(seams.beeps, 2);
        QCOMPARE(db.count("giornisettimana", "idcliente=1"), 1);
    }

    // While a row is being deleted, an edit that ends stores nothing; an edit open when "-" is
    // pressed on another row is kept.
    void deletionAndOpenEdits()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        page->CancellazioneRigaInCorso = true;
        writeCell(page->ListaGiorno(1), 0, 0, "ZZZ");
        QCOMPARE(db.value("select codice from giornisettimana where id=1").toString(), QString("PAN01"));
        page->CancellazioneRigaInCorso = false;

        page->ListaGiorno(3)->SetListIndex(0);
        page->ListaGiorno(1)->EditCell(0, 1);
        QTest::keyClick(page->ListaGiorno(1)->ActiveCell(), Qt::Key_End);
        QTest::keyClicks(page->ListaGiorno(1)->ActiveCell(), " fresco");
        page->BottoneEliminaRigaGiorno11_Action(page->BottoneEliminaRigaGiorno11());
        QCOMPARE(db.count("giornisettimana", "id=2"), 0);
        QCOMPARE(db.value("select descrizione from giornisettimana where id=1").toString(),
                 QString("Pane comune fresco"));
    }

    void repeatForAllWeek()
    {
        TestDb db;
        QVERIFY(db.exec(
            "insert into giornisettimana (idcliente, giornosett) values (1, 2)")); // an empty Monday row
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        QTest::mouseClick(page->BevelButton14(), Qt::LeftButton);
        QStringList expected{"2:PAN01:2.0", "4:FOC02:1.0", "2::"};
        for (int g = 3; g <= 7; ++g)
            expected << QString("%1:PAN01:2.0").arg(g) << QString("%1::0.0").arg(g);
        QCOMPARE(week(db, TestDb::DAmico), expected);
        QCOMPARE(
            db.value("select count(*) from giornisettimana where giornosett=5 and prezzo=0 and idprodotto=0 "
                     "and totale=0 and codice=''")
                .toInt(),
            1);
        // Tuesday to Saturday show two rows each, Wednesday three; Sunday is not touched.
        for (int i = 2; i <= 6; ++i)
            QCOMPARE(page->ListaGiorno(i)->ListCount(), i == 3 ? 3 : 2);
        QCOMPARE(page->ListaGiorno(0)->ListCount(), 0);
        QCOMPARE(page->ListaGiorno(2)->Cell(0, 2), QString("2.50"));
        // Pressed again, the copies come again.
        page->BevelButton14_Action(page->BevelButton14());
        QCOMPARE(db.count("giornisettimana", "idcliente=1 and giornosett=6"), 4);
        // Another customer's week is not touched.
        QCOMPARE(week(db, TestDb::Rossi), QStringList{"1:CRO03:6.0"});
        QVERIFY(seams.messages.isEmpty());
    }

    // Every copy names the product of its Monday row, not the row's own id and not none.
    void repeatedRowsKeepTheirProduct()
    {
        TestDb db(TestDb::NoSample);
        db.exec("insert into clienti (id, nome) values (7, 'Verdi')");
        // Row ids 20 and 21 hold products 3 and 2: an id mixed up with the other shows.
        db.exec(
            "insert into giornisettimana (id, idcliente, idprodotto, giornosett, codice, prezzo, quantita, "
            "totale) values (20, 7, 3, 2, 'CRO03', 1.1, 2, 2.2), (21, 7, 2, 2, 'FOC02', 3.2, 1, 3.2)");
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, 7);
        QTest::mouseClick(page->BevelButton14(), Qt::LeftButton);
        QStringList expected{"2:CRO03:3", "2:FOC02:2"};
        for (int g = 3; g <= 7; ++g)
            expected << QString("%1:CRO03:3").arg(g) << QString("%1:FOC02:2").arg(g);
        QStringList prodotti;
        const auto rs = ConnessioneDB.SQLSelect(
            "select giornosett, codice, idprodotto from giornisettimana where idcliente=7 order by id");
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            prodotti << rs->IdxField(1).StringValue() + ":" + rs->IdxField(2).StringValue() + ":" +
                            rs->IdxField(3).StringValue();
        QCOMPARE(prodotti, expected);
        QCOMPARE(
            db.value("select typeof(idprodotto) from giornisettimana where giornosett=7 limit 1").toString(),
            QString("integer"));
        QVERIFY(seams.messages.isEmpty());
    }

    // The copies are made together or not at all; without a customer or Monday rows nothing is made.
    void repeatForAllWeekIsOneStep()
    {
        TestDb db;
        QVERIFY(
            db.exec("create trigger no_friday before insert on giornisettimana when new.giornosett = 6 begin "
                    "select raise(abort, 'no Friday'); end"));
        RecordingSeams seams;
        auto page = openPage();
        page->BevelButton14_Action(page->BevelButton14());
        QCOMPARE(db.count("giornisettimana"), 3);
        selectCustomer(*page, TestDb::DAmico);
        page->BevelButton14_Action(page->BevelButton14());
        QCOMPARE(seams.messages, QStringList{"no Friday"});
        QCOMPARE(db.count("giornisettimana"), 3);
        QCOMPARE(page->ListaGiorno(2)->ListCount(), 0);
        selectCustomer(*page, TestDb::Rossi); // Sunday only
        page->BevelButton14_Action(page->BevelButton14());
        QCOMPARE(db.count("giornisettimana"), 3);
        QCOMPARE(page->ListaGiorno(0)->ListCount(), 1);
    }

    // Return in the code cell searches codes with the typed code; a single hit lands in the row at
    // once, with quantity 1, and the quantity opens with its text selected.
    void pickerSingleHit()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::Bianchi);
        page->BevelButton9_Action(page->BevelButton9()); // Sunday "+", the code cell is open
        ListBoxModificabili* sunday = page->ListaGiorno(0);
        QTest::keyClicks(sunday->ActiveCell(), "cro");
        QTest::keyClick(sunday->ActiveCell(), Qt::Key_Return);
        const QStringList cells{"CRO03", "Croissant", "1.10", "1", "1.10", "4", "3"};
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(sunday->Cell(0, c), cells[c]);
        QCOMPARE(
            db.value(
                  "select codice||'|'||descrizione||'|'||prezzo||'|'||quantita||'|'||totale||'|'||idprodotto "
                  "from giornisettimana where id=4")
                .toString(),
            QString("CRO03|Croissant|1.1|1.0|1.1|3"));
        QVERIFY(sunday->ActiveCell());
        QCOMPARE(sunday->EditColumn(), 3);
        QCOMPARE(sunday->ActiveCell()->selectedText(), QString("1"));
        QVERIFY(!openPicker());
    }

    // Return in the description searches the descriptions with the description's own text.
    void pickerSearchesTheDescription()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        ListBoxModificabili* monday = page->ListaGiorno(1);
        monday->EditCell(0, 1);
        monday->ActiveCell()->selectAll();
        QTest::keyClicks(monday->ActiveCell(), "olio");
        QTest::keyClick(monday->ActiveCell(), Qt::Key_Return);
        QCOMPARE(monday->Cell(0, 0), QString("FOC02"));
        QCOMPARE(db.value("select idprodotto from giornisettimana where id=1").toInt(), 2);
        // Return in the price or quantity opens nothing.
        monday->EditCell(0, 2);
        QVERIFY(!page->ListaGiorno_CellKeyDown2(monday, 0, 2, QString(ListBox::KeyReturn)));
        QVERIFY(!openPicker());
    }

    // With several hits the picker waits; the product goes to the row where Return was pressed,
    // even though another row of another day was selected meanwhile.
    void pickerAnswerGoesToTheAskingRow()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        ListBoxModificabili* monday = page->ListaGiorno(1);
        monday->EditCell(0, 0);
        monday->ActiveCell()->selectAll();
        QTest::keyClick(monday->ActiveCell(), Qt::Key_Delete);
        QTest::keyClick(monday->ActiveCell(), Qt::Key_Return); // empty code: every product
        QVERIFY(openPicker());
        QCOMPARE(openPicker()->ElencoArticoli()->ListCount(), 3);
        page->ListaGiorno(3)->SetListIndex(0); // the user moves to Wednesday
        chooseInPicker("CRO03");
        QCOMPARE(db.value("select codice from giornisettimana where id=1").toString(), QString("CRO03"));
        QCOMPARE(db.value("select quantita from giornisettimana where id=1").toDouble(), 1.0);
        QCOMPARE(db.value("select codice from giornisettimana where id=2").toString(), QString("FOC02"));
        QCOMPARE(monday->Cell(0, 2), QString("1.10"));

        // When the asking row is gone (another customer is shown), the product goes nowhere; what
        // was typed in the code is kept.
        monday->EditCell(0, 0);
        monday->ActiveCell()->selectAll();
        QTest::keyClicks(monday->ActiveCell(), "0"); // in every code
        QTest::keyClick(monday->ActiveCell(), Qt::Key_Return);
        QCOMPARE(openPicker()->ElencoArticoli()->ListCount(), 3);
        selectCustomer(*page, TestDb::Rossi);
        chooseInPicker("PAN01");
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(db.value("select codice from giornisettimana where id=1").toString(), QString("0"));
        QCOMPARE(db.value("select codice from giornisettimana where id=3").toString(), QString("CRO03"));
        QCOMPARE(page->ListaGiorno(0)->Cell(0, 0), QString("CRO03"));
    }

    // A search without hits leaves the row and its record alone.
    void pickerWithoutHits()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        ListBoxModificabili* monday = page->ListaGiorno(1);
        monday->EditCell(0, 0);
        monday->ActiveCell()->selectAll();
        QTest::keyClicks(monday->ActiveCell(), "nessuno");
        QTest::keyClick(monday->ActiveCell(), Qt::Key_Return);
        QVERIFY(openPicker());
        QCOMPARE(openPicker()->ElencoArticoli()->ListCount(), 0);
        QCOMPARE(monday->Cell(0, 1), QString("Pane comune"));
        QCOMPARE(db.value("select idprodotto from giornisettimana where id=1").toInt(), 1);
    }
};

PANDIX_TEST_MAIN(TstDefaultWeek)
#include "tst_defaultweek.moc"
