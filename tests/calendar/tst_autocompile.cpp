#include "CalendarFixture.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "core/GestioneDB.h"

#include <QPushButton>

using namespace CalendarFixture;

namespace
{
const QString confirm = "Month compiled for every customer. Select a customer to view his month.";

// A customer's purchases of a month as "day:code:quantity:total", in the order they were written.
QStringList acquisti(qint64 customer, int mese, int anno)
{
    QStringList out;
    const auto rs = ConnessioneDB.SQLSelect("select giorno, codice, quantita, totale from acquisti where "
                                            "idcli=? and mese=? and anno=? order by id",
                                            {customer, mese, anno});
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        out << QString("%1:%2:%3:%4")
                   .arg(rs->IdxField(1).StringValue(), rs->IdxField(2).StringValue(),
                        rs->IdxField(3).StringValue(), rs->IdxField(4).StringValue());
    return out;
}

// The sample's default weeks: customer 1 on Monday and Wednesday, here also on Saturday, the
// week's last day; customer 2 on Sunday, its first, here with a second Sunday row whose total is
// not price times quantity; customer 3 has a purchase of March 2023 entered by hand; customer 4
// has no default week.
void weeks(TestDb& db)
{
    db.exec("insert into giornisettimana "
            "(idcliente,idprodotto,giornosett,codice,descrizione,prezzo,quantita,totale) "
            "values (2,1,1,'PAN01','Pane comune',2.5,1,2.0), (1,3,7,'CRO03','Croissant',1.1,2,2.2)");
    db.exec("insert into acquisti (idcli,giorno,mese,anno,codice,totale) values (3,17,3,2023,'A MANO',1.0)");
}

// Presses Autocompile and answers its question with "Fill".
void fill(ContainerCalendario& page, RecordingSeams& seams)
{
    seams.answers.push_back(1);
    page.BevelButton10_Action(page.BevelButton10());
}
} // namespace

// Filling a month for every customer from their default weeks.
class TstAutocompile : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { closeWindows(); }

    // March 2023 begins on a Wednesday: Mondays 6, 13, 20, 27; Wednesdays 1, 8, 15, 22, 29;
    // Saturdays 4, 11, 18, 25; Sundays 5, 12, 19, 26. Nobody needs to be selected.
    void fillsTheMonthOfEveryCustomer()
    {
        TestDb db;
        weeks(db);
        RecordingSeams seams;
        auto page = openPage();
        showMonth(*page, 3, 2023);
        QVERIFY(page->IdClienteSelezionato.isEmpty());
        QVERIFY(page->ControlloSeGiaInseritoMese("3"));
        QVERIFY(!page->ControlloSeGiaInseritoMese("1"));
        seams.answers = {1};
        QTest::mouseClick(page->BevelButton10(), Qt::LeftButton);
        QVERIFY(page->ControlloSeGiaInseritoMese("1"));
        QVERIFY(!page->ControlloSeGiaInseritoMese("4"));
        QCOMPARE(seams.messages, QStringList{confirm});

        QStringList one;
        for (int g : {1, 4, 6, 8, 11, 13, 15, 18, 20, 22, 25, 27, 29})
            one << (g % 7 == 1   ? QString("%1:FOC02:1.0:3.2").arg(g)
                    : g % 7 == 4 ? QString("%1:CRO03:2.0:2.2").arg(g)
                                 : QString("%1:PAN01:2.0:5.0").arg(g));
        QCOMPARE(acquisti(TestDb::DAmico, 3, 2023), one);
        QStringList due;
        for (int g : {5, 12, 19, 26})
            due << QString("%1:CRO03:6.0:6.6").arg(g) << QString("%1:PAN01:1.0:2.0").arg(g);
        QCOMPARE(acquisti(TestDb::Rossi, 3, 2023), due);
        QCOMPARE(acquisti(TestDb::CittaBianca, 3, 2023), QStringList{"17:A MANO::1.0"});
        QCOMPARE(acquisti(TestDb::Bianchi, 3, 2023), QStringList());

        // Everything a purchase needs is copied; it is neither delivered nor paid.
        QCOMPARE(
            db.value(
                  "select data||'|'||giorno||'|'||mese||'|'||anno||'|'||idprodotto||'|'||descrizione||'|'||"
                  "prezzo||'|'||ifnull(consegnato,'-')||ifnull(pagato,'-') from acquisti "
                  "where idcli=1 and giorno=13 and mese=3")
                .toString(),
            QString("2023-03-13 00:00:00|13|3|2023|1|Pane comune|2.5|--"));
        // Other months are untouched.
        QCOMPARE(db.count("acquisti", "not (mese=3 and anno=2023)"), 5);

        // A second run adds nothing: every customer with a default week has the month now.
        const int after = db.count("acquisti");
        fill(*page, seams);
        QCOMPARE(db.count("acquisti"), after);
        QCOMPARE(seams.messages, QStringList({confirm, confirm}));
    }

    // A customer counts as filled only by purchases of the same month of the same year: the
    // sample's November 2022 keeps customers 1 and 2 out of November 2022 only.
    void aMonthOfAnotherYearDoesNotCount_data()
    {
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("damico");
        QTest::addColumn<int>("reds");
        QTest::newRow("the year already filled") << 2022 << 2 << 2;
        // November 2023: Mondays 6, 13, 20, 27; Wednesdays 1, 8, 15, 22, 29; Sundays 5, 12, 19, 26.
        QTest::newRow("the next year") << 2023 << 9 << 4;
        // November 2021: Mondays 1, 8, 15, 22, 29; Wednesdays 3, 10, 17, 24; Sundays 7, 14, 21, 28.
        QTest::newRow("the year before") << 2021 << 9 << 4;
    }
    void aMonthOfAnotherYearDoesNotCount()
    {
        QFETCH(int, anno);
        QFETCH(int, damico);
        QFETCH(int, reds);
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        showMonth(*page, 11, anno);
        QCOMPARE(page->ControlloSeGiaInseritoMese(QString::number(TestDb::DAmico)), anno == 2022);
        fill(*page, seams);
        QCOMPARE(seams.messages, QStringList{confirm});
        QCOMPARE(acquisti(TestDb::DAmico, 11, anno).size(), damico);
        QCOMPARE(acquisti(TestDb::Rossi, 11, anno).size(), reds);
        QCOMPARE(db.count("acquisti", "mese=11 and anno=2022"), 4); // the sample's month as it was
    }

    // The selected customer's grid shows the new month at once; the month filled is the one
    // in the year box, even when the typed year was not confirmed yet.
    void theGridShowsTheFilledMonth()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        page->MenuMese()->setCurrentIndex(1);
        page->MenuAnno()->lineEdit()->setText("2024");
        fill(*page, seams);
        // February 2024: Mondays 5, 12, 19, 26; Wednesdays 7, 14, 21, 28.
        QCOMPARE(acquisti(TestDb::DAmico, 2, 2024).size(), 8);
        QCOMPARE(db.count("acquisti", "anno=2022 and mese=2"), 0);
        ListBox* l = page->ListaMese();
        QCOMPARE(l->Cell(0, 1), QString("Thursday, February 1, 2024"));
        QCOMPARE(l->Cell(dayRow(l, 5) + 1, 0), QString("PAN01"));
        QCOMPARE(l->Cell(dayRow(l, 7) + 1, 0), QString("FOC02"));
        QCOMPARE(l->Cell(l->ListCount() - 1, 4), QString("37.80")); // 4 x 5 + 4 x 3.2 + 5 service
    }

    // On a file without purchases nothing was loaded yet: the month shown, January of this year,
    // is built and filled.
    void fillsAMonthNeverShown()
    {
        TestDb db(TestDb::NoSample);
        db.exec("insert into clienti (id, nome) values (1, 'Verdi')");
        db.exec("insert into giornisettimana (idcliente,idprodotto,giornosett,codice,prezzo,quantita,totale) "
                "values (1,1,2,'PAN01',2.5,1,2.5)");
        RecordingSeams seams; // today is 14 February 2024
        auto page = openPage();
        QCOMPARE(page->ListaMese()->ListCount(), 0);
        fill(*page, seams);
        QCOMPARE(acquisti(1, 1, 2024), QStringList({"1:PAN01:1.0:2.5", "8:PAN01:1.0:2.5", "15:PAN01:1.0:2.5",
                                                    "22:PAN01:1.0:2.5", "29:PAN01:1.0:2.5"}));
        QCOMPARE(seams.messages, QStringList{confirm});
        QCOMPARE(page->ListaMese()->ListCount(), 31); // nobody selected: the days only
    }

    // The month and year are named; Cancel, the default, and Escape write nothing.
    void asksFirst_data()
    {
        QTest::addColumn<int>("reply"); // -1: Escape
        QTest::addColumn<bool>("writes");
        QTest::newRow("Cancel") << 0 << false;
        QTest::newRow("Escape") << -1 << false;
        QTest::newRow("Fill") << 1 << true;
    }
    void asksFirst()
    {
        QFETCH(int, reply);
        QFETCH(bool, writes);
        TestDb db;
        weeks(db);
        RecordingSeams seams;
        auto page = openPage();
        selectCustomer(*page, TestDb::DAmico);
        showMonth(*page, 3, 2023);
        const int rows = page->ListaMese()->ListCount();
        const int first = db.count("acquisti");
        if (reply >= 0) seams.answers = {reply};
        page->BevelButton10_Action(page->BevelButton10());

        QCOMPARE(seams.questions.size(), 1);
        const Seams::Question& q = seams.questions.first();
        QCOMPARE(q.message, QString("Fill March 2023 for all customers from their default weeks?"));
        QCOMPARE(q.buttons, (QStringList{"Cancel", "Fill"}));
        QCOMPARE(q.defaultButton, 0);
        QCOMPARE(q.escapeButton, 0);
        QCOMPARE(q.icon, 1);
        QCOMPARE(db.count("acquisti"), writes ? first + 13 + 8 : first);
        QCOMPARE(seams.messages, writes ? QStringList{confirm} : QStringList());
        QCOMPARE(page->ListaMese()->ListCount(), writes ? rows + 13 : rows);
    }

    // A month without dates (a year of letters: the grid beeps and shows nothing) fills nothing,
    // claims nothing and says why.
    void noMonthNoFill()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        page->MenuAnno()->lineEdit()->setText("abc");
        QTest::keyClick(page->MenuAnno()->lineEdit(), Qt::Key_Return);
        fill(*page, seams);
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(seams.messages, QStringList{"Please type the year with four digits, from 1900 to 9999."});
        QCOMPARE(db.count("acquisti"), 5);
    }

    // The whole run is one step: a failure half-way leaves the month as it was, says why once and
    // does not claim the month compiled.
    void failureLeavesNothing()
    {
        TestDb db;
        weeks(db);
        QVERIFY(db.exec(
            "create trigger full_disk before insert on acquisti when (select count(*) from acquisti) >= 15 "
            "begin select raise(abort, 'database or disk is full'); end"));
        RecordingSeams seams;
        auto page = openPage();
        showMonth(*page, 3, 2023);
        const int first = db.count("acquisti");
        fill(*page, seams);
        QCOMPARE(seams.messages, QStringList{"database or disk is full"});
        QCOMPARE(db.count("acquisti"), first);
        // Once the cause is gone the run fills everybody.
        QVERIFY(db.exec("drop trigger full_disk"));
        fill(*page, seams);
        QCOMPARE(db.count("acquisti"), first + 13 + 8);
    }

    // A customer list that cannot be read writes nothing and is reported.
    void unreadableCustomers()
    {
        TestDb db;
        RecordingSeams seams;
        auto page = openPage();
        showMonth(*page, 3, 2023);
        QVERIFY(db.exec("alter table clienti rename to altri"));
        fill(*page, seams);
        QCOMPARE(seams.messages.size(), 2); // the run's failure, then the reload's service cost
        QVERIFY(seams.messages.first().contains("clienti"));
        QCOMPARE(db.count("acquisti"), 5);
    }
};

PANDIX_TEST_MAIN(TstAutocompile)
#include "tst_autocompile.moc"
