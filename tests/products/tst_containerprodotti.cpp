/*
 * Works the products page as a user does, with keys and clicks on its fields, list and buttons,
 * then checks what the page shows, which messages came and what the prodotti table holds. Each
 * test makes its recorder, its database and then the page, in that order, because the page fills
 * its list from the table as it opens. The link between the steps is IdProdottoSelezionato:
 * picking a row sets it, "Confirm" inserts while it is empty and updates while it is set, and
 * "Delete" needs it. A successful write empties it together with the fields; a failed one must
 * leave both alone.
 */
#include "controls/CampiPerDataBase.h"
#include "controls/ListBox.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "products/ContainerProdotti.h"

#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"
#include "Typing.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{
// A catalogue with the texts that trip up LIKE searches.
void catalogue(TestDb& db)
{
    // "Pane 500 g" stands beside "Pane 50% integrale" because an unescaped "50%" would find both.
    // The quotes would break an SQL text put together by hand, X1 has a NULL description, and
    // 1234.5 is large enough to need a thousands separator.
    const QVariantList prodotti[] = {
        {"PAN01", "Pane comune", 1.5}, {"FOC", "Focaccia all'olio", 2.8}, {"50P", "Pane 50% integrale", 3.0},
        {"500", "Pane 500 g", 2.0},    {"B&B", "Biscotti & Burro", 4.25}, {"DAM", "Torta D'Amico", 1234.5},
        {"X1", QVariant(), 1.0},
    };
    // The values are bound, so quotes, percent signs and the NULL reach the table as they are.
    for (const QVariantList& p : prodotti)
        QVERIFY(db.exec("insert into prodotti (codice, descrizione, prezzo) values (?,?,?)", p));
}

// The codes the list shows now, sorted, so that a comparison does not depend on the order of the
// rows.
QStringList codes(const ListBox* l)
{
    QStringList texts;
    for (int r = 0; r < l->ListCount(); ++r)
        texts << l->Cell(r, 0);
    // Sorts by character, so "500" comes before "50P". Expected lists must be in this order too.
    texts.sort();
    return texts;
}

// The row of a product by its code in column 0, or -1 when the list does not show it. A row number
// holds only until the list is filled again.
int rowOf(const ListBox* l, const QString& codice)
{
    return rowWith(l, 0, codice);
}

// The three fields as texts in the order code, description, price. The price is what the user
// reads, so it depends on the locale.
QStringList campi(const ContainerProdotti& p)
{
    return {p.codice()->text(), p.descrizione()->text(), p.prezzo()->text()};
}

// Replaces the text of a field by typing, so the page gets the same events as from a user.
void write(QLineEdit* campo, const QString& testo)
{
    campo->selectAll();
    // Typing nothing would leave the selected text standing, so an empty text needs the Delete
    // key.
    if (testo.isEmpty())
        QTest::keyClick(campo, Qt::Key_Delete);
    else
        QTest::keyClicks(campo, testo);
}

// Selects a product through the list, which makes the page load it into the fields.
void pick(ContainerProdotti& p, const QString& codice)
{
    const int riga = rowOf(p.ElencoProdotti(), codice);
    // A code that is not listed gives -1, and setting that index would take the selection away
    // instead of making one.
    QVERIFY2(riga >= 0, qPrintable(codice));
    p.ElencoProdotti()->SetListIndex(riga);
}

// Sets the user's locale for one test and puts en_US back afterwards.
struct Locale {
    // The default locale belongs to the whole process. Make this a named local before the page is
    // created; a temporary would put en_US back at once.
    explicit Locale(const QLocale& l) { QLocale::setDefault(l); }
    // Runs also when a failed check leaves the test early, so the next test does not inherit the
    // locale.
    ~Locale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};
} // namespace

// A slot with a _data partner runs once for each row, each time with a new database and a new
// page.
class TstContainerProdotti : public QObject
{
    Q_OBJECT

private slots:
    void opensListingEveryProduct()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        catalogue(db);
        ContainerProdotti p;
        ListBox* l = p.ElencoProdotti();
        QCOMPARE(l->ListCount(), 7);
        QCOMPARE(l->ColumnCount(), 3);
        // Code and price take a fifth of the width each, and the description gets what is left.
        QCOMPARE(l->ColumnWidths(), QString("20%,*,20%"));
        QCOMPARE(QStringList({l->Heading(0), l->Heading(1), l->Heading(2)}),
                 QStringList({"Code", "Description", "Price"}));
        const int dam = rowOf(l, "DAM");
        QCOMPARE(l->Cell(dam, 1), QString("Torta D'Amico"));
        // The list shows prices grouped and with two decimals, unlike the price field, which shows
        // the same price as 1234.5.
        QCOMPARE(l->Cell(dam, 2), QString("1,234.50"));
        // The id sits in a fourth cell, beyond the three columns that the list counts, so it is
        // there without being seen.
        QCOMPARE(l->Cell(dam, 3), db.value("select id from prodotti where codice='DAM'").toString());
        QCOMPARE(l->Cell(rowOf(l, "PAN01"), 2), QString("1.50"));
        // The NULL description shows as an empty cell.
        QCOMPARE(l->Cell(rowOf(l, "X1"), 1), QString());
        QVERIFY(p.IdProdottoSelezionato.isEmpty());
        QVERIFY(seams.messages.isEmpty());
    }

    void searchesCodeAndDescription_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("withReturn"); // Return in the field, else the "Search" button
        QTest::addColumn<QStringList>("expectedItems");
        QTest::newRow("empty: all") << "" << true
                                    << QStringList({"50P", "500", "B&B", "DAM", "FOC", "PAN01", "X1"});
        // All three have "Pane" with a capital in the description.
        QTest::newRow("description, case ignored") << "pane" << true << QStringList({"50P", "500", "PAN01"});
        QTest::newRow("code") << "foc" << false << QStringList({"FOC"});
        // As a wildcard the sign would also bring up "500", whose description holds "50" as well.
        QTest::newRow("percent sign is literal") << "50%" << true << QStringList({"50P"});
        QTest::newRow("ampersand") << "B&B" << false << QStringList({"B&B"});
        QTest::newRow("quote inside a name") << "D'Amico" << true << QStringList({"DAM"});
        // Finds "Torta D'Amico" and "Focaccia all'olio", the two texts with a quote in them.
        QTest::newRow("quote alone") << "'" << false << QStringList({"DAM", "FOC"});
        // As a wildcard the underscore would match the space in "Pane comune"; taken literally, it
        // is in no product.
        QTest::newRow("underscore is literal") << "e_c" << true << QStringList();
        QTest::newRow("no match") << "zzz" << false << QStringList();
    }
    void searchesCodeAndDescription()
    {
        QFETCH(QString, testo);
        QFETCH(bool, withReturn);
        QFETCH(QStringList, expectedItems);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        catalogue(db);
        ContainerProdotti p;
        // Puts a letter into the field first, so that the row with the empty text really has
        // something to delete before it searches.
        QTest::keyClicks(p.CampoRicerca(), "x");
        write(p.CampoRicerca(), testo);
        if (withReturn)
            QTest::keyClick(p.CampoRicerca(), Qt::Key_Return);
        else
            QTest::mouseClick(p.BevelButton1(), Qt::LeftButton);
        expectedItems.sort();
        QCOMPARE(codes(p.ElencoProdotti()), expectedItems);
        // Searching must leave the typed text as it is, because later refreshes of the list use it
        // again.
        QCOMPARE(p.CampoRicerca()->text(), testo);
        QVERIFY(seams.messages.isEmpty());
    }

    void selectingShowsTheProduct()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        catalogue(db);
        ContainerProdotti p;
        pick(p, "DAM");
        // The fields hold the price without grouping, in a form that can be edited and read back.
        QCOMPARE(campi(p), QStringList({"DAM", "Torta D'Amico", "1234.5"}));
        QCOMPARE(p.IdProdottoSelezionato, db.value("select id from prodotti where codice='DAM'").toString());
        // Taking the selection away forgets the id but leaves the fields.
        p.ElencoProdotti()->SetListIndex(-1);
        QVERIFY(p.IdProdottoSelezionato.isEmpty());
        QCOMPARE(campi(p), QStringList({"DAM", "Torta D'Amico", "1234.5"}));
    }

    // One product through both ways of "Confirm": first without a selection, then picked from the
    // list.
    void confirmInsertsThenUpdates()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        catalogue(db);
        ContainerProdotti p;
        write(p.codice(), "GRI");
        write(p.descrizione(), "Grissini all'olio");
        write(p.prezzo(), "2.75");
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        // Seven products from the catalogue and the new one.
        QCOMPARE(db.count("prodotti"), 8);
        QCOMPARE(db.value("select prezzo from prodotti where codice='GRI' and descrizione=?",
                          {"Grissini all'olio"}),
                 QVariant(2.75));
        // After a successful insert the fields and the id are empty, so another product can be
        // typed at once.
        QCOMPARE(campi(p), QStringList({"", "", ""}));
        QVERIFY(p.IdProdottoSelezionato.isEmpty());
        QVERIFY(rowOf(p.ElencoProdotti(), "GRI") >= 0);

        pick(p, "GRI");
        // Kept here because "Confirm" empties the page's own id, and the row is looked up by it
        // afterwards.
        const QString id = p.IdProdottoSelezionato;
        write(p.descrizione(), "Grissini torinesi");
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        // Still 8: the second "Confirm" changed the row and did not add one.
        QCOMPARE(db.count("prodotti"), 8);
        QCOMPARE(db.value("select descrizione from prodotti where id=?", {id}),
                 QVariant("Grissini torinesi"));
        // The price was not typed again, yet it is written back from its field and must come out
        // the same.
        QCOMPARE(db.value("select prezzo from prodotti where id=?", {id}), QVariant(2.75));
        QVERIFY(p.IdProdottoSelezionato.isEmpty());
        QVERIFY(seams.messages.isEmpty());
    }

    // A search changes only the list: the product in the fields is still the one "Confirm"
    // updates, and afterwards the list shows the search still typed.
    void searchBetweenSelectingAndConfirmStillUpdates()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        catalogue(db);
        ContainerProdotti p;
        pick(p, "FOC");
        write(p.prezzo(), "3.1");
        write(p.CampoRicerca(), "pane");
        QTest::mouseClick(p.BevelButton1(), Qt::LeftButton);
        // The search leaves three products, and Focaccia, which the fields show, is not among
        // them.
        QCOMPARE(p.ElencoProdotti()->ListCount(), 3);
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        // A lost id would have turned this "Confirm" into an insert and made 8 rows.
        QCOMPARE(db.count("prodotti"), 7);
        QCOMPARE(db.value("select prezzo from prodotti where codice='FOC'"), QVariant(3.1));
        // The list is filled again after the update, still by "pane" and not with all products.
        QCOMPARE(codes(p.ElencoProdotti()), QStringList({"500", "50P", "PAN01"}));
    }

    // Delete takes the product the fields show, whatever the list shows or selected before.
    void deleteRemovesTheSelectedProduct_data()
    {
        QTest::addColumn<QString>("search"); // searched for between selecting and Delete
        QTest::addColumn<QString>("first");  // selected before the product deleted
        QTest::newRow("selected") << ""
                                  << "";
        QTest::newRow("a search between selecting and Delete") << "pane"
                                                               << "";
        // Guards against deleting the earlier selection: FOC is picked first, and DAM must be the
        // one to go.
        QTest::newRow("one product selected, then another") << ""
                                                            << "FOC";
    }
    void deleteRemovesTheSelectedProduct()
    {
        QFETCH(QString, search);
        QFETCH(QString, first);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        catalogue(db);
        ContainerProdotti p;
        // Nothing selected: nothing deleted.
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        // The click without a selection must leave all seven products.
        QCOMPARE(db.count("prodotti"), 7);

        if (!first.isEmpty()) pick(p, first);
        pick(p, "DAM");
        if (!search.isEmpty()) {
            write(p.CampoRicerca(), search);
            QTest::mouseClick(p.BevelButton1(), Qt::LeftButton);
            // DAM does not contain "pane", so it is gone from the list while the fields still show
            // it. The id must therefore survive the refilling of the list.
            QCOMPARE(rowOf(p.ElencoProdotti(), "DAM"), -1);
            QCOMPARE(campi(p).first(), QString("DAM"));
        }
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        // One row less, and the next check makes sure that it is DAM's.
        QCOMPARE(db.count("prodotti"), 6);
        QCOMPARE(db.count("prodotti", "codice='DAM'"), 0);
        QCOMPARE(rowOf(p.ElencoProdotti(), "DAM"), -1);
        QCOMPARE(campi(p), QStringList({"", "", ""}));
        QVERIFY(p.IdProdottoSelezionato.isEmpty());
    }

    // "Clear" forgets the product but not the search: the typed text and the three rows it found
    // stay.
    void clearEmptiesTheFieldsOnly()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        catalogue(db);
        ContainerProdotti p;
        write(p.CampoRicerca(), "pane");
        QTest::keyClick(p.CampoRicerca(), Qt::Key_Return);
        pick(p, "PAN01");
        QTest::mouseClick(p.BevelButton2(), Qt::LeftButton);
        QCOMPARE(campi(p), QStringList({"", "", ""}));
        QVERIFY(p.IdProdottoSelezionato.isEmpty());
        QCOMPARE(p.CampoRicerca()->text(), QString("pane"));
        QCOMPARE(p.ElencoProdotti()->ListCount(), 3);
        // With the fields cleared "Confirm" is an insert again.
        write(p.codice(), "NEW");
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        // 8 rows with PAN01 still among them: the new code was added and did not rename the
        // product shown before.
        QCOMPARE(db.count("prodotti"), 8);
        QCOMPARE(db.count("prodotti", "codice='PAN01'"), 1);
    }

    void untouchedPriceIsSavedUnchanged_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("prezzo");
        QTest::addColumn<QString>("shownText");
        const QLocale it(QLocale::Italian, QLocale::Italy);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Italian 1,5") << it << 1.5 << "1,5";
        QTest::newRow("Italian thousands") << it << 1234.5 << "1234,5";
        QTest::newRow("Italian whole") << it << 2.0 << "2";
        // The sum is not exactly 0.3, and the double needs 17 digits to be read back. A field
        // rounded to "0,3" would change the price on saving.
        QTest::newRow("Italian 0.1+0.2") << it << 0.1 + 0.2 << "0,30000000000000004";
        QTest::newRow("English thousands") << en << 1234.5 << "1234.5";
        // The shortest text that reads back as the same double as 2.0 / 3.0.
        QTest::newRow("English many digits") << en << 2.0 / 3.0 << "0.6666666666666666";
    }
    // Changes only the description and saves. The price goes from number to text and back in the
    // user's locale, and nobody has touched it.
    void untouchedPriceIsSavedUnchanged()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, prezzo);
        QFETCH(QString, shownText);
        // Set before the page exists, so that everything the page shows and reads is in this
        // locale.
        Locale printChoice(locale);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        QVERIFY(
            db.exec("insert into prodotti (codice, descrizione, prezzo) values ('A', 'Pane', ?)", {prezzo}));
        ContainerProdotti p;
        pick(p, "A");
        QCOMPARE(p.prezzo()->text(), shownText);
        write(p.descrizione(), "Pane nero");
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(db.value("select descrizione from prodotti").toString(), QString("Pane nero"));
        QCOMPARE(db.value("select prezzo from prodotti").toDouble(), prezzo); // the very same double
    }

    void typedPriceIsReadInTheUsersLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("writtenText");
        QTest::addColumn<double>("stored");
        const QLocale it(QLocale::Italian, QLocale::Italy);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Italian comma") << it << "2,5" << 2.5;
        // The point groups thousands here and the comma is the decimal sign, so the value is
        // 1234.5.
        QTest::newRow("Italian grouped") << it << "1.234,5" << 1234.5;
        // A point that cannot be a thousands separator, with one digit after it, is taken as the
        // decimal sign: 2.5 and not 25.
        QTest::newRow("Italian with a point") << it << "2.5" << 2.5;
        QTest::newRow("English grouped") << en << "1,234.5" << 1234.5;
        // An empty price is stored as 0 and is not refused as text that is no number.
        QTest::newRow("empty is 0") << en << "" << 0.0;
    }
    void typedPriceIsReadInTheUsersLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, writtenText);
        QFETCH(double, stored);
        Locale printChoice(locale);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        ContainerProdotti p;
        write(p.codice(), "A");
        write(p.prezzo(), writtenText);
        // Nothing was picked, so this is an insert, and the description stays empty.
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(db.value("select prezzo from prodotti where codice='A'"), QVariant(stored));
    }

    // The number is checked before anything is written: a price with words in it stops the whole
    // "Confirm".
    void priceThatIsNoNumberIsRefused()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        catalogue(db);
        ContainerProdotti p;
        pick(p, "FOC");
        write(p.prezzo(), "2,80 euro");
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        // The message names the field by its label and repeats the text as typed.
        QCOMPARE(seams.messages, QStringList{CampiPerDataBase::NotANumberMessage("Price", "2,80 euro")});
        QCOMPARE(db.value("select prezzo from prodotti where codice='FOC'"), QVariant(2.8));
        // The refused text stays in the field for the user to correct.
        QCOMPARE(campi(p), QStringList({"FOC", "Focaccia all'olio", "2,80 euro"}));
        // The id stays as well, so "Confirm" after the correction is still an update of FOC.
        QVERIFY(!p.IdProdottoSelezionato.isEmpty());
    }

    void failedWriteShowsTheMessageAndKeepsTheFields_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("insert") << "insert";
        QTest::newRow("update") << "update";
        QTest::newRow("delete") << "delete";
    }
    // The three kinds of write share one rule: the database's message is shown, and the fields and
    // the id stay for another try.
    void failedWriteShowsTheMessageAndKeepsTheFields()
    {
        QFETCH(QString, action);
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        catalogue(db);
        ContainerProdotti p;
        // Without a selection "Confirm" inserts; update and delete need a product picked first.
        if (action != "insert") pick(p, "FOC");
        if (action != "delete") {
            write(p.codice(), "NUOVO");
            write(p.descrizione(), "Pane di segale");
            write(p.prezzo(), "4.5");
        }
        const QStringList written = campi(p);
        // Empty for the insert and FOC's id for the other two; either way it must be the same
        // after the failure.
        const QString id = p.IdProdottoSelezionato;
        // The file cannot be written, as when it is read-only.
        QVERIFY(db.exec("pragma query_only = 1"));
        QTest::mouseClick(action == "delete" ? p.BevelButton3() : p.BevelButton4(), Qt::LeftButton);
        // This is SQLite's own text, passed on to the user as it is.
        QCOMPARE(seams.messages, QStringList{"attempt to write a readonly database"});
        QCOMPARE(campi(p), written);
        QCOMPARE(p.IdProdottoSelezionato, id);
        QVERIFY(db.exec("pragma query_only = 0"));
        QCOMPARE(db.count("prodotti"), 7);
        // Seven rows, with FOC at its old price, rule out an insert, a delete and an update alike.
        QCOMPARE(db.count("prodotti", "codice='FOC' and prezzo=2.8"), 1);
    }

    // An update that finds no row is no error for the database, so the page has to notice it and
    // say that the record is gone.
    void confirmOnAProductDeletedMeanwhileKeepsTheFields()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        catalogue(db);
        ContainerProdotti p;
        pick(p, "FOC");
        write(p.prezzo(), "4.5");
        const QStringList written = campi(p);
        const QString id = p.IdProdottoSelezionato;
        // Another window or program deletes the product.
        QVERIFY(db.exec("delete from prodotti where codice='FOC'"));
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        QCOMPARE(seams.messages, QStringList{Lingua::kRecordGone()});
        QCOMPARE(campi(p), written);
        QCOMPARE(p.IdProdottoSelezionato, id);
        // Six are left after the other deletion. Seven would mean that "Confirm" had put the
        // product back as a new one.
        QCOMPARE(db.count("prodotti"), 6);
        QCOMPARE(db.count("prodotti", "prezzo=4.5"), 0);
    }

    void failedLoadKeepsTheProductShown()
    {
        RecordingSeams seams;
        TestDb db(TestDb::NoSample);
        catalogue(db);
        ContainerProdotti p;
        pick(p, "FOC");
        const QString id = p.IdProdottoSelezionato;
        // The list is already filled, so DAM can still be picked, but reading it from the table
        // fails.
        QVERIFY(db.exec("alter table prodotti rename to vecchi"));
        pick(p, "DAM");
        QCOMPARE(seams.messages, QStringList{"no such table: prodotti"});
        // Fields and id must both stay with FOC. One changed without the other would let a later
        // "Confirm" write the texts of one product over another.
        QCOMPARE(campi(p), QStringList({"FOC", "Focaccia all'olio", "2.8"}));
        QCOMPARE(p.IdProdottoSelezionato, id);
    }

    // The page grows by 200 in width and 100 in height. The list takes all the added height, so
    // everything below it moves down by 100.
    void controlsSitAndFollowTheirAnchors_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QRect>("design");  // at 618 x 600
        QTest::addColumn<QRect>("widened"); // at 818 x 700
        QTest::addColumn<QString>("testo");
        QTest::newRow("title") << "StaticText1" << QRect(20, 14, 578, 20) << QRect(20, 14, 778, 20)
                               << "Products";
        QTest::newRow("list") << "ElencoProdotti" << QRect(20, 46, 578, 138) << QRect(20, 46, 778, 238) << "";
        QTest::newRow("search field")
            << "CampoRicerca" << QRect(20, 188, 472, 22) << QRect(20, 288, 672, 22) << "";
        QTest::newRow("search") << "BevelButton1" << QRect(495, 188, 103, 22) << QRect(695, 288, 103, 22)
                                << "Search";
        QTest::newRow("code") << "codice" << QRect(20, 262, 209, 22) << QRect(20, 362, 409, 22) << "";
        QTest::newRow("code label") << "StaticText2" << QRect(20, 236, 191, 20) << QRect(20, 336, 391, 20)
                                    << "Code";
        QTest::newRow("description") << "descrizione" << QRect(20, 313, 578, 22) << QRect(20, 413, 778, 22)
                                     << "";
        // Moves right by 200 at the same width, while the code field beside it grows by 200.
        QTest::newRow("price") << "prezzo" << QRect(421, 262, 177, 22) << QRect(621, 362, 177, 22) << "";
        QTest::newRow("description label")
            << "StaticText3" << QRect(20, 290, 191, 20) << QRect(20, 390, 391, 20) << "Description";
        QTest::newRow("price label") << "StaticText4" << QRect(421, 239, 87, 20) << QRect(621, 339, 87, 20)
                                     << "Price";
        QTest::newRow("clear") << "BevelButton2" << QRect(20, 555, 170, 22) << QRect(20, 655, 170, 22)
                               << "Clear";
        // The middle button takes the added width: "Clear" stays, "Confirm" moves right, and the
        // gap before "Confirm" stays 428 - 393 = 628 - 593 = 35.
        QTest::newRow("delete") << "BevelButton3" << QRect(223, 555, 170, 22) << QRect(223, 655, 370, 22)
                                << "Delete";
        QTest::newRow("confirm") << "BevelButton4" << QRect(428, 555, 170, 22) << QRect(628, 655, 170, 22)
                                 << "Confirm";
    }
    void controlsSitAndFollowTheirAnchors()
    {
        QFETCH(QString, nome);
        QFETCH(QRect, design);
        QFETCH(QRect, widened);
        QFETCH(QString, testo);
        RecordingSeams seams;
        TestDb db;
        ContainerProdotti p;
        p.show();
        // Places are compared only once the window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // Found by object name among the page's direct children, so a widget inside one of the
        // controls cannot be taken for it.
        auto* w = p.findChild<QWidget*>(nome, Qt::FindDirectChildrenOnly);
        QVERIFY(w);
        QCOMPARE(w->geometry(), design);
        // Only labels and buttons have a text to compare; for the list and the fields the table
        // holds an empty one that is not used.
        if (auto* l = qobject_cast<QLabel*>(w)) QCOMPARE(l->text(), testo);
        if (auto* b = qobject_cast<QPushButton*>(w)) QCOMPARE(b->text(), testo);
        p.resize(818, 700);
        QCOMPARE(w->geometry(), widened);
    }

    // The page as the user sees it, for a look by eye (the shots folder when it exists).
    void pictureOfThePage()
    {
        RecordingSeams seams;
        TestDb db;
        ContainerProdotti p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // FOC02 is not in catalogue(): this test uses the database with its sample data.
        pick(p, "FOC02");
        const QImage image = p.grab().toImage();
        // The image is measured in device pixels, so this size holds at a scale factor of 1.
        QCOMPARE(image.size(), QSize(618, 600));
        const QString folder = qEnvironmentVariable("PANDIX_SHOTS");
        // Without the variable or the folder no picture is saved, and the test still passes.
        if (!folder.isEmpty() && QDir(folder).exists()) QVERIFY(image.save(folder + "/products.png"));
    }
};

PANDIX_TEST_MAIN(TstContainerProdotti)
#include "tst_containerprodotti.moc"
