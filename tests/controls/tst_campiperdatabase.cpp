#include "OtherConnection.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "controls/CampiPerDataBase.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"

#include <QGroupBox>
#include <QLocale>

namespace
{

// A small product form: the fields in another order than the table's columns, one of them in a
// group box, and a search field that is named like a column but is a plain text field.
struct ProductForm {
    QWidget page;
    QLineEdit* search = new QLineEdit(&page);
    QGroupBox* box = new QGroupBox(&page);
    CampiPerDataBase* prezzo = new CampiPerDataBase("prezzo", &page);
    CampiPerDataBase* descrizione = new CampiPerDataBase("descrizione", box);
    CampiPerDataBase* codice = new CampiPerDataBase("codice", &page);

    ProductForm() { search->setObjectName("codice"); }
};

struct CustomerForm {
    QWidget page;
    CampiPerDataBase* nome = new CampiPerDataBase("nome", &page);
    CampiPerDataBase* costoservizio = new CampiPerDataBase("costoservizio", &page);
};

struct LocaleScope {
    explicit LocaleScope(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

} // namespace

class TstCampiPerDataBase : public QObject
{
    Q_OBJECT
private slots:
    void fieldsAreFoundByClass()
    {
        ProductForm f;
        QStringList names;
        for (CampiPerDataBase* field : CampiPerDataBase::Fields(&f.page))
            names << field->objectName();
        names.sort();
        QCOMPARE(names, (QStringList{"codice", "descrizione", "prezzo"}));
    }

    void untouchedProductSavesUnchanged_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("shown");
        const QLocale it(QLocale::Italian, QLocale::Italy);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Italian") << it << 2.5 << "2,5";
        QTest::newRow("English") << en << 2.5 << "2.5";
        QTest::newRow("Italian, thousands") << it << 1234.5 << "1234,5";
        QTest::newRow("Italian, three decimals") << it << 1.234 << "1,234"; // "1.234" would read 1234
        QTest::newRow("English, thousands") << en << 1234.5 << "1234.5";
        QTest::newRow("Italian, many decimals") << it << 0.1 + 0.2 << "0,30000000000000004";
        QTest::newRow("German, whole") << QLocale(QLocale::German, QLocale::Germany) << 3.0 << "3";
    }
    void untouchedProductSavesUnchanged()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, price);
        QFETCH(QString, shown);
        RecordingSeams seams;
        TestDb db;
        QVERIFY(db.isOpen());
        QVERIFY(db.exec("update prodotti set prezzo=? where id=?", {price, TestDb::Focaccia}));
        LocaleScope scope(locale);
        ProductForm f;
        f.search->setText("FOC");

        const auto rs = CampiPerDataBase::LoadRecord(&f.page, "prodotti", QString::number(TestDb::Focaccia));
        QVERIFY(rs && !rs->AtEnd());
        QCOMPARE(f.codice->text(), QString("FOC02"));
        QCOMPARE(f.descrizione->text(), QString("Focaccia all'olio"));
        QCOMPARE(f.prezzo->text(), shown);
        QCOMPARE(f.search->text(), QString("FOC")); // a plain field is not the form's

        QVERIFY(CampiPerDataBase::UpdateRecord(&f.page, "prodotti", QString::number(TestDb::Focaccia)));
        QCOMPARE(db.value("select prezzo from prodotti where id=?", {TestDb::Focaccia}).toDouble(), price);
        QCOMPARE(db.value("select typeof(prezzo) from prodotti where id=?", {TestDb::Focaccia}).toString(),
                 QString("real"));
        QCOMPARE(db.value("select codice from prodotti where id=?", {TestDb::Focaccia}).toString(),
                 QString("FOC02"));
        // The other products are not touched.
        QCOMPARE(db.value("select prezzo from prodotti where id=?", {TestDb::Pane}).toDouble(), 2.5);
        QVERIFY(seams.messages.isEmpty());
    }

    void typedPriceIsReadInTheUsersLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        const QLocale it(QLocale::Italian, QLocale::Italy);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Italian comma") << it << "4,75" << 4.75;
        QTest::newRow("Italian with grouping") << it << "1.234,5" << 1234.5;
        QTest::newRow("Italian, a point typed as decimal mark") << it << "4.75" << 4.75;
        QTest::newRow("English") << en << "4.75" << 4.75;
        QTest::newRow("English with grouping") << en << "1,234.5" << 1234.5;
        QTest::newRow("empty is 0") << en << "" << 0.0;
    }
    void typedPriceIsReadInTheUsersLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        RecordingSeams seams;
        TestDb db;
        LocaleScope scope(locale);
        ProductForm f;
        CampiPerDataBase::ClearFields(&f.page);
        f.codice->setText("GRI04");
        f.descrizione->setText("Grissini");
        f.prezzo->setText(typed);
        QVERIFY(CampiPerDataBase::InsertRecord(&f.page, "prodotti"));
        QCOMPARE(db.count("prodotti"), 4);
        QCOMPARE(db.value("select prezzo from prodotti where codice='GRI04'").toDouble(), stored);
        QCOMPARE(db.value("select descrizione from prodotti where codice='GRI04'").toString(),
                 QString("Grissini"));
        QVERIFY(seams.messages.isEmpty());
    }

    void aPriceThatIsNoNumberIsRefused()
    {
        RecordingSeams seams;
        TestDb db;
        ProductForm f;
        CampiPerDataBase::LoadRecord(&f.page, "prodotti", QString::number(TestDb::Pane));
        f.descrizione->setText("Pane nero");
        f.prezzo->setText("abc");
        QVERIFY(!CampiPerDataBase::UpdateRecord(&f.page, "prodotti", QString::number(TestDb::Pane)));
        QCOMPARE(seams.messages, QStringList{CampiPerDataBase::NotANumberMessage("prezzo", "abc")});
        // Nothing of the row was written, and the form keeps what was typed.
        QCOMPARE(db.value("select prezzo from prodotti where id=?", {TestDb::Pane}).toDouble(), 2.5);
        QCOMPARE(db.value("select descrizione from prodotti where id=?", {TestDb::Pane}).toString(),
                 QString("Pane comune"));
        QCOMPARE(f.prezzo->text(), QString("abc"));

        QVERIFY(!CampiPerDataBase::InsertRecord(&f.page, "prodotti"));
        QCOMPARE(db.count("prodotti"), 3);
        QCOMPARE(seams.messages.size(), 2);
    }

    void writeThatTheFileRefusesChangesNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("obstacle");
        // Another program holds the file's write lock for as long as the program is willing to wait.
        QTest::newRow("insert, file held by a writer") << "insert"
                                                       << "writer";
        // Another program reads: the row is changed, but its commit cannot get through.
        QTest::newRow("update, commit kept out by a reader") << "update"
                                                             << "reader";
        QTest::newRow("insert, read-only connection") << "insert"
                                                      << "query_only";
        QTest::newRow("update, read-only connection") << "update"
                                                      << "query_only";
        QTest::newRow("load, file held by a writer") << "load"
                                                     << "writer";
    }
    void writeThatTheFileRefusesChangesNothing()
    {
        QFETCH(QString, operation);
        QFETCH(QString, obstacle);
        RecordingSeams seams;
        TestDb db;
        ProductForm f;
        QVERIFY(CampiPerDataBase::LoadRecord(&f.page, "prodotti", QString::number(TestDb::Pane)));
        f.codice->setText("PAN09");
        f.descrizione->setText("Pane nero");
        f.prezzo->setText("4.75");

        OtherConnection other(db.path());
        QVERIFY(other.isOpen());
        if (obstacle == "writer") QVERIFY(other.lockForWriting());
        if (obstacle == "reader") QVERIFY(other.lockForReading());
        if (obstacle == "query_only") QVERIFY(db.exec("pragma query_only=1"));

        if (operation == "insert") QVERIFY(!CampiPerDataBase::InsertRecord(&f.page, "prodotti"));
        if (operation == "update")
            QVERIFY(!CampiPerDataBase::UpdateRecord(&f.page, "prodotti", QString::number(TestDb::Pane)));
        if (operation == "load")
            QVERIFY(!CampiPerDataBase::LoadRecord(&f.page, "prodotti", QString::number(TestDb::Focaccia)));
        // The database's own message, once.
        QCOMPARE(seams.messages.size(), 1);
        QVERIFY(!seams.messages[0].isEmpty());
        // The form keeps what was typed.
        QCOMPARE(f.codice->text(), QString("PAN09"));
        QCOMPARE(f.descrizione->text(), QString("Pane nero"));
        QCOMPARE(f.prezzo->text(), QString("4.75"));

        // Nothing reached the file, as another program reads it.
        // The action is over once control is back in the event loop.
        QCoreApplication::processEvents();
        other.release();
        QVERIFY(db.exec("pragma query_only=0"));
        QCOMPARE(other.value("select count(*) from prodotti"), QVariant("3"));
        QCOMPARE(other.value("select codice || ' ' || descrizione || ' ' || prezzo from prodotti where id=1"),
                 QVariant("PAN01 Pane comune 2.5"));
        QVERIFY(sqlite3_get_autocommit(ConnessioneDB.Handle()));
    }

    void writeWaitsForABriefLock()
    {
        RecordingSeams seams;
        TestDb db;
        ProductForm f;
        QVERIFY(CampiPerDataBase::LoadRecord(&f.page, "prodotti", QString::number(TestDb::Pane)));
        f.descrizione->setText("Pane nero");
        OtherConnection other(db.path());
        QVERIFY(other.lockForWriting());
        other.releaseAfter(200);
        QVERIFY(CampiPerDataBase::UpdateRecord(&f.page, "prodotti", QString::number(TestDb::Pane)));
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(other.value("select descrizione from prodotti where id=1"), QVariant("Pane nero"));
    }

    void loadKeepsTheFieldsWhenThereIsNothingToLoad()
    {
        RecordingSeams seams;
        TestDb db;
        ProductForm f;
        f.codice->setText("typed");
        // No such row: nothing is said and nothing changes.
        const auto none = CampiPerDataBase::LoadRecord(&f.page, "prodotti", "99");
        QVERIFY(none && none->AtEnd());
        QCOMPARE(f.codice->text(), QString("typed"));
        QVERIFY(seams.messages.isEmpty());
        // A failing query shows the database's own message.
        QVERIFY(!CampiPerDataBase::LoadRecord(&f.page, "nonesiste", "1"));
        QCOMPARE(seams.messages, QStringList{"no such table: nonesiste"});
        QCOMPARE(f.codice->text(), QString("typed"));
        // An update of a vanished row changes nothing, and says so: it is no success.
        QVERIFY(!CampiPerDataBase::UpdateRecord(&f.page, "prodotti", "99"));
        QCOMPARE(db.count("prodotti"), 3);
        QCOMPARE(db.count("prodotti", "codice=?", {"typed"}), 0);
        QCOMPARE(seams.messages.last(), Lingua::kRecordGone());
        QCOMPARE(f.codice->text(), QString("typed"));
    }

    void nullColumnsLoadEmptyAndClearEmptiesOnlyFields()
    {
        RecordingSeams seams;
        TestDb db;
        QVERIFY(db.exec("update prodotti set descrizione=NULL, prezzo=NULL where id=?", {TestDb::Croissant}));
        ProductForm f;
        f.descrizione->setText("old");
        f.prezzo->setText("old");
        CampiPerDataBase::LoadRecord(&f.page, "prodotti", QString::number(TestDb::Croissant));
        QCOMPARE(f.codice->text(), QString("CRO03"));
        QCOMPARE(f.descrizione->text(), QString());
        QCOMPARE(f.prezzo->text(), QString());
        f.search->setText("CRO");
        CampiPerDataBase::ClearFields(&f.page);
        QCOMPARE(f.codice->text(), QString());
        QCOMPARE(f.search->text(), QString("CRO"));
    }

    void serviceCostIsANumberOrNothing_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored");
        const QLocale it(QLocale::Italian, QLocale::Italy);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Italian") << it << "12,50" << QVariant(12.5);
        QTest::newRow("English") << en << "12.50" << QVariant(12.5);
        QTest::newRow("empty: no service cost") << en << "" << QVariant();
        QTest::newRow("blank: no service cost") << it << " " << QVariant();
    }
    void serviceCostIsANumberOrNothing()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        RecordingSeams seams;
        TestDb db;
        LocaleScope scope(locale);
        CustomerForm f;
        f.nome->setText("Neri Anna");
        f.costoservizio->setText(typed);
        DatabaseRecord extra;
        extra.Column("zona", "NORD");
        QVERIFY(CampiPerDataBase::InsertRecord(&f.page, "clienti", extra));
        const QVariant id = db.value("select id from clienti where nome='Neri Anna'");
        QVERIFY(id.isValid());
        QCOMPARE(db.value("select zona from clienti where id=?", {id}).toString(), QString("NORD"));
        const QVariant cost = db.value("select costoservizio from clienti where id=?", {id});
        QCOMPARE(cost.isValid(), stored.isValid());
        if (stored.isValid()) {
            QCOMPARE(cost.toDouble(), stored.toDouble());
            QCOMPARE(db.value("select typeof(costoservizio) from clienti where id=?", {id}).toString(),
                     QString("real"));
        }
    }

    void anOldTextServiceCostLoadsAsANumber()
    {
        RecordingSeams seams;
        TestDb db;
        LocaleScope scope(QLocale(QLocale::Italian, QLocale::Italy));
        QVERIFY(db.exec("update clienti set costoservizio='12,50' where id=?", {TestDb::Rossi}));
        CustomerForm f;
        CampiPerDataBase::LoadRecord(&f.page, "clienti", QString::number(TestDb::Rossi));
        QCOMPARE(f.nome->text(), QString("Rossi Mario"));
        QCOMPARE(f.costoservizio->text(), QString("12,5"));
        QVERIFY(CampiPerDataBase::UpdateRecord(&f.page, "clienti", QString::number(TestDb::Rossi)));
        QCOMPARE(db.value("select typeof(costoservizio) from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString("real"));
        QCOMPARE(db.value("select costoservizio from clienti where id=?", {TestDb::Rossi}).toDouble(), 12.5);
        // A stored text that reads as no number is shown as it is, and not saved back as 0.
        QVERIFY(db.exec("update clienti set costoservizio='gratis' where id=?", {TestDb::Rossi}));
        CampiPerDataBase::LoadRecord(&f.page, "clienti", QString::number(TestDb::Rossi));
        QCOMPARE(f.costoservizio->text(), QString("gratis"));
        QVERIFY(!CampiPerDataBase::UpdateRecord(&f.page, "clienti", QString::number(TestDb::Rossi)));
        QCOMPARE(db.value("select costoservizio from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString("gratis"));
        QCOMPARE(seams.messages.size(), 1);
    }
};

PANDIX_TEST_MAIN(TstCampiPerDataBase)
#include "tst_campiperdatabase.moc"
