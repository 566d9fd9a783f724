/*
 * Fills list boxes and pop-up menus from queries on the open connection and checks the texts, the
 * hidden values and what remains after a failure. The helpers are given the field list, table and
 * condition as SQL text, with the values for its placeholders passed separately. A failed query
 * reports the database's message and keeps the old rows, while a query that matches nothing
 * empties the control. A TestDb must exist before any fill, since the helpers use the program's
 * connection.
 */
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"
#include "Typing.h"

#include "controls/ListBox.h"
#include "controls/ListFillers.h"

#include <QComboBox>

// The helpers that fill list boxes and pop-up menus from the connection.
class TstListFillers : public QObject
{
    Q_OBJECT
private slots:
    void listFillsEveryFieldAndKeepsTheIdHidden()
    {
        TestDb db;
        ListBox list;
        // Six columns for seven selected fields: the last one, the id, has no column of its own
        // but can still be read as cell 6.
        list.SetColumnCount(6);
        // The condition may carry its own "order by", and the value in braces is bound to the
        // question mark.
        QVERIFY(RiempiListaDaDB("nome,indirizzo,cap,comune,prov,tel,id", "clienti", "comune=? order by id",
                                &list, {"Torino"}));
        QCOMPARE(list.ListCount(), 2);
        QCOMPARE(list.ColumnCount(), 6);
        QCOMPARE(list.Cell(0, 0), QString("Città Bianca Srl"));
        QCOMPARE(list.Cell(0, 6), QString("3"));
        QCOMPARE(list.Cell(1, 5), QString()); // NULL phone
        QCOMPARE(list.Cell(1, 6), QString("4"));
    }

    // The cells are US English texts: dates with the month first and no leading zeros, amounts
    // with grouping and two decimals. A NULL amount shows as "0.00", but a NULL or unreadable date
    // as an empty cell.
    void listCellsFollowTheColumnType_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QVariant>("prezzo");
        QTest::addColumn<QString>("dateCell");
        QTest::addColumn<QString>("priceCell");

        QTest::newRow("date and amount") << "2022-11-01" << QVariant(1234.5) << "11/1/2022"
                                         << "1,234.50";
        QTest::newRow("date with time") << "2022-11-01 00:00:00" << QVariant(0.25) << "11/1/2022"
                                        << "0.25";
        QTest::newRow("no date, no amount") << QString() << QVariant() << ""
                                            << "0.00";
        QTest::newRow("text that is no date") << "domani" << QVariant(-3.0) << ""
                                              << "-3.00";
    }

    void listCellsFollowTheColumnType()
    {
        QFETCH(QString, data);
        QFETCH(QVariant, prezzo);
        TestDb db(TestDb::NoSample);
        // A null QString in the data row stands for no date and is turned into an invalid
        // QVariant, which is stored as NULL.
        QVERIFY(db.exec("insert into acquisti (id, data, prezzo, giorno, codice) values (42, ?, ?, 5, NULL)",
                        {data.isNull() ? QVariant() : QVariant(data), prezzo}));
        ListBox list;
        list.SetColumnCount(5);
        QVERIFY(RiempiListaDaDB("data,prezzo,id,giorno,codice", "acquisti", "", &list));
        QCOMPARE(list.ListCount(), 1);
        QTEST(list.Cell(0, 0), "dateCell");
        QTEST(list.Cell(0, 1), "priceCell");
        // The id and the day are whole numbers, so they appear as "42" and "5" without the two
        // decimals of an amount.
        QCOMPARE(list.Cell(0, 2), QString("42"));
        QCOMPARE(list.Cell(0, 3), QString("5"));
        QCOMPARE(list.Cell(0, 4), QString());
    }

    void listRefillAndFailures()
    {
        TestDb db;
        RecordingSeams seams;
        ListBox list;
        list.SetColumnCount(1);
        list.AddRow({"old 1"});
        list.AddRow({"old 2"});

        // A misspelt column: the database's own text, the old rows stay.
        QVERIFY(!RiempiListaDaDB("nmoe", "clienti", "", &list));
        QCOMPARE(seams.messages, QStringList{"no such column: nmoe"});
        QCOMPARE(list.ListCount(), 2);

        // An empty record set handed over directly leaves the list alone...
        auto empty = ConnessioneDB.SQLSelect("select nome from clienti where id=?", {999});
        // Not null but already at its end: the query worked and found nothing, which is not the
        // same as a failure.
        QVERIFY(empty && empty->AtEnd());
        QVERIFY(RiempiListaDaRecordSet(empty, &list));
        QCOMPARE(list.ListCount(), 2);
        // ...but a query without a match empties it.
        QVERIFY(RiempiListaDaDB("nome", "clienti", "nome like ? escape '\\'", &list, {"%zzz%"}));
        QCOMPARE(list.ListCount(), 0);

        // A read error half-way leaves the rows that were there and says so once.
        list.AddRow({"kept"});
        QVERIFY(db.exec("create table t (v integer)"));
        // The second value is the smallest 64-bit integer, whose absolute value does not fit in 64
        // bits. So abs(v) gives 1 for the first row and fails on the second, when reading has
        // already begun.
        QVERIFY(db.exec("insert into t values (1), (-9223372036854775807 - 1)"));
        // Drops the message about the misspelt column, so that the comparison below sees only the
        // read error.
        seams.messages.clear();
        QVERIFY(!RiempiListaDaDB("abs(v)", "t", "", &list));
        QCOMPARE(seams.messages, QStringList{"integer overflow"});
        QCOMPARE(list.ListCount(), 1);
        QCOMPARE(list.Cell(0, 0), QString("kept"));
    }

    void popupWithTextOrTags()
    {
        TestDb db;
        RecordingSeams seams;
        QComboBox popup;
        int changes = 0;
        // Counts the selection signals during all the fills. A QComboBox normally selects the
        // first item added to an empty menu and emits this signal, which would set off whatever is
        // connected to it.
        connect(&popup, &QComboBox::currentIndexChanged, this, [&] { ++changes; });

        // Grouping gives one row per zone, and SQLite sorts NULL before texts, so the customer
        // without a zone comes first.
        QVERIFY(RiempiPopupDaDB("zona", "clienti", "id>? group by zona order by zona", &popup, {0}));
        QCOMPARE(popup.count(), 3);
        QCOMPARE(popup.itemText(0), QString()); // the customer without a zone
        QCOMPARE(popup.itemText(1), QString("NORD"));
        QCOMPARE(popup.itemText(2), QString("SUD"));
        QVERIFY(!popup.itemData(1).isValid());
        QCOMPARE(popup.currentIndex(), -1);

        // A second selected field becomes the item's data: "Bianchi Luca" carries id 4. With one
        // field, as above, the item has no data.
        QVERIFY(RiempiPopupDaDB("nome,id", "clienti", "id>0 order by nome", &popup));
        QCOMPARE(popup.count(), 4);
        QCOMPARE(popup.itemText(0), QString("Bianchi Luca"));
        QCOMPARE(popup.itemData(0), QVariant(4));
        QCOMPARE(popup.itemData(2), QVariant(1));

        QVERIFY(!RiempiPopupDaDB("nmoe", "clienti", "", &popup));
        QCOMPARE(popup.count(), 4);
        QCOMPARE(seams.messages, QStringList{"no such column: nmoe"});

        QVERIFY(RiempiPopupDaDB("zona", "clienti", "zona=?", &popup, {"EST"}));
        QCOMPARE(popup.count(), 0);
        // Still none after three successful fills and a failed one, so the contents were replaced
        // without a signal.
        QCOMPARE(changes, 0);
    }

    // The years of the purchases, newest first, as the plain "group by" lists them; each row adds
    // purchases with these years (ids from 1) to an empty table.
    void purchaseYearsNewestFirst_data()
    {
        QTest::addColumn<QVariantList>("years");
        QTest::addColumn<QStringList>("expectedTexts");
        QTest::newRow("no purchase") << QVariantList{} << QStringList{};
        QTest::newRow("one year") << QVariantList{2022, 2022} << QStringList{"2022"};
        QTest::newRow("years out of order, with gaps") << QVariantList{2019, 2024, 2019, 2021, 2024, 2018}
                                                       << QStringList{"2024", "2021", "2019", "2018"};
        // NULL sorts below every value, so in descending order the empty text comes last.
        QTest::newRow("a purchase without a year")
            << QVariantList{2021, QVariant(), 2023} << QStringList{"2023", "2021", ""};
        // SQLite ranks texts above numbers, so "abc" comes before 2021 in descending order.
        QTest::newRow("a year that is no number")
            << QVariantList{2021, "abc", 2020} << QStringList{"abc", "2021", "2020"};
        // Gives one empty item, unlike the first row, where the menu has no items at all.
        QTest::newRow("only a purchase without a year") << QVariantList{QVariant()} << QStringList{""};
    }

    void purchaseYearsNewestFirst()
    {
        QFETCH(QVariantList, years);
        QFETCH(QStringList, expectedTexts);
        TestDb db(TestDb::NoSample);
        RecordingSeams seams;
        for (const QVariant& anno : years)
            QVERIFY(db.exec("insert into acquisti (idcli, anno) values (1, ?)", {anno}));
        // A purchase whose id is not above 0 is no purchase of any year.
        QVERIFY(db.exec("insert into acquisti (id, idcli, anno) values (-5, 1, 1999)"));
        QComboBox popup;
        // Filled by the plain query as a yardstick. The years are compared with the expected texts
        // and also with this menu, so the two ways of listing them cannot drift apart.
        QComboBox level;
        QVERIFY(fillPurchaseYears(&popup));
        QVERIFY(RiempiPopupDaDB("anno", "acquisti", "id>0 group by anno order by anno desc", &level));
        QCOMPARE(menuItems(&popup), expectedTexts);
        QCOMPARE(menuItems(&popup), menuItems(&level));
        QVERIFY(seams.messages.isEmpty());
    }

    void editablePopupKeepsItsText()
    {
        TestDb db;
        QComboBox popup;
        // Must come before the text is set, because a QComboBox has an edit line only while it is
        // editable.
        popup.setEditable(true);
        popup.setEditText("Nord typed");
        // The typed text is neither of the two zones loaded, so it can only survive if the fill
        // leaves the edit line alone.
        QVERIFY(RiempiPopupDaDB("zona", "clienti", "zona is not null group by zona", &popup));
        QCOMPARE(popup.count(), 2);
        QCOMPARE(popup.currentText(), QString("Nord typed"));
    }
};

PANDIX_TEST_MAIN(TstListFillers)
#include "tst_listfillers.moc"
