#include "calendar/ContainerCalendario.h"
#include "controls/CampiPerDataBase.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "core/GestioneDB.h"
#include "customers/ContainerClienti.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "products/ContainerProdotti.h"
#include "products/FinestraSelezionaGIorno.h"

#include "../calendar/CalendarFixture.h"
#include "ModalDialog.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"
#include "Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

// What the user types reaches the file as typed, on every page that takes it: numbers that are no
// amount are refused the same way everywhere, and no field or cell cuts a long text.
namespace
{
// Sets the user's locale while it lives; the pages read it when they are built.
struct Locale {
    explicit Locale(const QString& nome) { QLocale::setDefault(QLocale(nome)); }
    ~Locale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;
};

// The texts typed into a number field or cell, with what must be stored: a number, or nothing.
void numericTexts()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("overLimit"); // a number, but beyond the limit: a form says the limit
    for (const char* t : {"nan", "inf", "-inf", "1e400"})
        QTest::addRow("%s", t) << "en_US" << QString(t) << false << 0.0 << false;
    for (const char* t : {"1e308", "1e20", "1e13", "-1e13"})
        QTest::addRow("%s", t) << "en_US" << QString(t) << false << 0.0 << true;
    QTest::newRow("it_IT 12,50") << "it_IT"
                                 << "12,50" << true << 12.5 << false;
    QTest::newRow("en_US 12,50") << "en_US"
                                 << "12,50" << false << 0.0 << false;
    QTest::newRow("en_US 12.50") << "en_US"
                                 << "12.50" << true << 12.5 << false;
    // Large, and its total at 2.50 a piece still keeps its cents.
    QTest::newRow("en_US 999999999999") << "en_US"
                                        << "999999999999" << true << 999999999999.0 << false;
}

// The message of a number field that holds no number, in English, naming the field's caption.
QString notNumberMessage(const QString& caption, const QString& testo)
{
    return QStringLiteral("The field \"%1\" contains \"%2\", which is not a valid number: please correct it.")
        .arg(caption, testo);
}

// The message of a number field that holds a number beyond the limit, in the locale's notation.
QString limitMessage(const QString& caption, const QString& testo)
{
    return QStringLiteral("The field \"%1\" contains \"%2\", which is beyond the limit: a number here lies "
                          "between -%3 and %3. Please correct it.")
        .arg(caption, testo, QLocale().toString(10000000000000LL));
}

// What a form says of a refused text.
QString refusalMessage(const QString& caption, const QString& testo)
{
    QFETCH(bool, overLimit);
    return overLimit ? limitMessage(caption, testo) : notNumberMessage(caption, testo);
}

// A stored number, or NaN for NULL (SQLite keeps a NaN as NULL).
double number(const TestDb& db, const QString& sql, qint64 id)
{
    const QVariant v = db.value(sql, {id});
    return v.isNull() ? std::nan("") : v.toDouble();
}

// The sample's purchase 1: D'Amico's 2 bread at 2.50 on 1 November 2022, total 5.00.
constexpr qint64 breadPurchase = 1;

// After a quantity was typed into a grid row of purchase 1: the file and what the user was told.
void checkQuantity(const TestDb& db, const RecordingSeams& seams, const ListBox* l, int riga)
{
    QFETCH(bool, number);
    QFETCH(double, value);
    const double quantita = ::number(db, "select quantita from acquisti where id=?", breadPurchase);
    const double totale = ::number(db, "select totale from acquisti where id=?", breadPurchase);
    if (number) {
        QCOMPARE(quantita, value);
        QCOMPARE(totale, 2.5 * value);
        QCOMPARE(seams.beeps, 0);
    } else {
        // Refused with one beep; the row shows and keeps what is stored.
        QCOMPARE(quantita, 2.0);
        QCOMPARE(totale, 5.0);
        QCOMPARE(seams.beeps, 1);
        // The texts refused are all typed in en_US.
        QCOMPARE(l->Cell(riga, 3), QString("2.00"));
        QCOMPARE(l->Cell(riga, 4), QString("5.00"));
    }
    QVERIFY(seams.messages.isEmpty());
}

// One of the grids that edit stored rows in place, on the sample's row at 2.50 x 2 = 5.00:
// purchase 1 (D'Amico, 1 November 2022) or, in the week list, D'Amico's Monday row 1.
struct Grid {
    std::unique_ptr<QWidget> page;
    ListBox* lista = nullptr;
    int riga = -1;
    QString tabella = QStringLiteral("acquisti");
    qint64 id = breadPurchase;

    // A column of the row's record as the file holds it.
    QVariant stored(const QString& column) const
    {
        const auto rs =
            ConnessioneDB.SQLSelect("select " + column + " from " + tabella + " where id=?", {id});
        return rs && !rs->AtEnd() ? rs->IdxField(1).Value() : QVariant();
    }
    // Code, description, price, quantity and total as the row shows them.
    QStringList cells() const
    {
        QStringList c;
        for (int i = 0; i < 5; ++i)
            c << lista->Cell(riga, i);
        return c;
    }
};

// The grids of purchases, and with `week` also the default week.
void grids(bool week)
{
    QTest::addColumn<QString>("grid");
    for (const char* g : {"month grid", "billing grid", "daily list"})
        QTest::newRow(g) << QString(g);
    if (week) QTest::newRow("week list") << QString("week list");
}

Grid openGrid(const QString& nome)
{
    Grid g;
    if (nome == "month grid" || nome == "week list") {
        auto page = CalendarFixture::openPage();
        CalendarFixture::selectCustomer(*page, TestDb::DAmico);
        if (nome == "week list") {
            g.lista = page->ListaGiorno(1);
            g.riga = CalendarFixture::weekRow(g.lista, 1);
            g.tabella = QStringLiteral("giornisettimana");
            g.id = 1;
        } else {
            CalendarFixture::showMonth(*page, 11, 2022);
            g.lista = page->ListaMese();
            g.riga = CalendarFixture::purchaseRow(g.lista, breadPurchase);
        }
        g.page = std::move(page);
    } else if (nome == "billing grid") {
        auto page = std::make_unique<ContainerClienti>();
        page->show();
        page->TabPanel1()->setCurrentIndex(1);
        page->ElencoClienti()->SetListIndex(rowWith(page->ElencoClienti(), 0, "D'Amico & Figli 10%"));
        page->MenuAnno()->setEditText("2022");
        page->MenuMese()->setCurrentIndex(10);
        g.lista = page->ListaMese();
        g.riga = rowWith(g.lista, 7, QString::number(breadPurchase));
        g.page = std::move(page);
    } else {
        auto page = std::make_unique<ContainerCalendarioGiorno>();
        page->show();
        page->whichDate = QDate(2022, 11, 1);
        page->RigeneraElencoGiorno();
        g.lista = page->ListaGiorno();
        g.riga = rowWith(g.lista, 6, QString::number(breadPurchase));
        g.page = std::move(page);
    }
    return g;
}

// Counts every update of the two tables that grids write, into table `scritture`.
void countWrites(const TestDb& db)
{
    QVERIFY(db.exec("create table scritture (tabella text, id integer)"));
    QVERIFY(db.exec("create trigger scritture_acquisti after update on acquisti begin insert into "
                    "scritture values ('acquisti', new.id); end"));
    QVERIFY(db.exec("create trigger scritture_settimana after update on giornisettimana begin insert into "
                    "scritture values ('giornisettimana', new.id); end"));
}

// Year texts typed into a year box, with the year they name (0: none).
void yearTexts()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("anno");
    for (const char* t : {"203", "20", "-5", "0", "99999", "31/02/2026", "2027x"})
        QTest::newRow(t) << QString(t) << 0;
    QTest::newRow("2027") << "2027" << 2027;
    QTest::newRow(" 2027 ") << " 2027 " << 2027;
}

const QString yearMessage = QStringLiteral("Please type the year with four digits, from 1900 to 9999.");

// Every purchase as one text, to see that an action changed none.
QString acquisti(const TestDb& db)
{
    return db
        .value("select "
               "group_concat(id||':'||idcli||':'||giorno||'/'||mese||'/'||anno||':'||ifnull(consegnato,'-')||"
               "ifnull(pagato,'-'), ' ') from (select * from acquisti order by id)")
        .toString();
}

// Types a year into the box and confirms it with Return.
void typeYearIn(QComboBox* box, const QString& testo)
{
    box->lineEdit()->setText(testo);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

QString makeLongText(int length)
{
    QString t;
    t.reserve(length);
    for (int i = 0; i < length; ++i)
        t += QChar(u'a' + i % 26);
    return t;
}
} // namespace

class TstTypedValues : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { closeWindows(); }

    // ------------------------------------------------------------------------------- numbers

    void productPrice_data() { numericTexts(); }
    void productPrice()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        QFETCH(bool, number);
        QFETCH(double, value);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        ContainerProdotti p;
        p.ElencoProdotti()->SetListIndex(rowWith(p.ElencoProdotti(), 0, "PAN01"));
        typeInField(p.prezzo(), testo);
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        const double prezzo = ::number(db, "select prezzo from prodotti where id=?", TestDb::Pane);
        if (number) {
            QCOMPARE(prezzo, value);
            QVERIFY(seams.messages.isEmpty());
        } else {
            QCOMPARE(prezzo, 2.5);
            QCOMPARE(seams.messages, QStringList{refusalMessage("Price", testo)});
            // The form keeps what was typed, for the user to correct.
            QCOMPARE(p.prezzo()->text(), testo);
        }
        QCOMPARE(db.count("prodotti"), 3);
    }

    void serviceCost_data() { numericTexts(); }
    void serviceCost()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        QFETCH(bool, number);
        QFETCH(double, value);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        ContainerClienti p;
        p.ElencoClienti()->SetListIndex(rowWith(p.ElencoClienti(), 0, "D'Amico & Figli 10%"));
        QVERIFY(!p.IdClienteSelezionato.isEmpty());
        typeInField(p.costoservizio(), testo);
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        const double cost = ::number(db, "select costoservizio from clienti where id=?", TestDb::DAmico);
        if (number) {
            QCOMPARE(cost, value);
            QVERIFY(seams.messages.isEmpty());
        } else {
            QCOMPARE(cost, 5.0);
            QCOMPARE(seams.messages, QStringList{refusalMessage("Monthly service cost", testo)});
            QCOMPARE(p.costoservizio()->text(), testo);
        }
        QCOMPARE(db.count("clienti"), 4);
    }

    void quantityOfWeek_data() { numericTexts(); }
    void quantityOfWeek()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        QFETCH(bool, number);
        QFETCH(double, value);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        auto page = CalendarFixture::openPage();
        CalendarFixture::selectCustomer(*page, TestDb::DAmico);
        ListBox* monday = page->ListaGiorno(1);
        const int r = CalendarFixture::weekRow(monday, 1);
        QVERIFY(r >= 0);
        editCell(monday, r, 3, testo);
        const QString sql = "select %1 from giornisettimana where id=?";
        if (number) {
            QCOMPARE(::number(db, sql.arg("quantita"), 1), value);
            QCOMPARE(::number(db, sql.arg("totale"), 1), 2.5 * value);
            QCOMPARE(seams.beeps, 0);
        } else {
            QCOMPARE(::number(db, sql.arg("quantita"), 1), 2.0);
            QCOMPARE(::number(db, sql.arg("totale"), 1), 5.0);
            QCOMPARE(seams.beeps, 1);
            QCOMPARE(monday->Cell(r, 3), QString("2.00"));
            QCOMPARE(monday->Cell(r, 4), QString("5.00"));
        }
        QVERIFY(seams.messages.isEmpty());
    }

    void quantityOfMonthGrid_data() { numericTexts(); }
    void quantityOfMonthGrid()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        auto page = CalendarFixture::openPage();
        CalendarFixture::selectCustomer(*page, TestDb::DAmico);
        CalendarFixture::showMonth(*page, 11, 2022);
        const int r = CalendarFixture::purchaseRow(page->ListaMese(), breadPurchase);
        QVERIFY(r >= 0);
        editCell(page->ListaMese(), r, 3, testo);
        checkQuantity(db, seams, page->ListaMese(), r);
    }

    void quantityOfBillingGrid_data() { numericTexts(); }
    void quantityOfBillingGrid()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        ContainerClienti p;
        p.ElencoClienti()->SetListIndex(rowWith(p.ElencoClienti(), 0, "D'Amico & Figli 10%"));
        p.MenuAnno()->setEditText("2022");
        p.MenuMese()->setCurrentIndex(10);
        const int r = rowWith(p.ListaMese(), 7, QString::number(breadPurchase));
        QVERIFY(r >= 0);
        editCell(p.ListaMese(), r, 3, testo);
        checkQuantity(db, seams, p.ListaMese(), r);
    }

    void quantityOfDayList_data() { numericTexts(); }
    void quantityOfDayList()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        ContainerCalendarioGiorno page;
        page.whichDate = QDate(2022, 11, 1);
        page.RigeneraElencoGiorno();
        const int r = rowWith(page.ListaGiorno(), 6, QString::number(breadPurchase));
        QVERIFY(r >= 0);
        editCell(page.ListaGiorno(), r, 3, testo);
        checkQuantity(db, seams, page.ListaGiorno(), r);
    }

    // ------------------------------------------------------------------------- Escape, totals

    void escapeGivesBackTheStoredRow_data() { grids(false); }
    void escapeGivesBackTheStoredRow()
    {
        QFETCH(QString, grid);
        RecordingSeams seams;
        TestDb db;
        countWrites(db);
        Grid g = openGrid(grid);
        QVERIFY(g.riga >= 0);
        const QStringList loaded = g.cells();
        QCOMPARE(loaded.mid(2), QStringList({"2.50", "2.00", "5.00"}));

        // The quantity typed shows its total at once; Escape gives the whole row back.
        g.lista->EditCell(g.riga, 3);
        QLineEdit* e = g.lista->ActiveCell();
        QVERIFY(e);
        typeInField(e, "1");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("2.50"));
        QTest::keyClick(e, Qt::Key_Escape);
        QVERIFY(!g.lista->ActiveCell());
        QCOMPARE(g.cells(), loaded);
        QCOMPARE(g.stored("quantita").toDouble(), 2.0);
        QCOMPARE(g.stored("totale").toDouble(), 5.0);
        QCOMPARE(db.count("scritture"), 0);

        // A cell left with Tab is stored; Escape in the next cell of the row keeps it and gives
        // back only what was not stored.
        g.lista->EditCell(g.riga, 1);
        typeInField(g.lista->ActiveCell(), "Pane nero");
        QTest::keyClick(g.lista->ActiveCell(), Qt::Key_Tab);
        QCOMPARE(g.lista->EditColumn(), 2);
        QCOMPARE(db.count("scritture"), 1);
        typeInField(g.lista->ActiveCell(), "4");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("8.00"));
        QTest::keyClick(g.lista->ActiveCell(), Qt::Key_Escape);
        QVERIFY(!g.lista->ActiveCell());
        QCOMPARE(g.cells(), QStringList({loaded[0], "Pane nero", "2.50", "2.00", "5.00"}));
        QCOMPARE(g.stored("descrizione").toString(), QString("Pane nero"));
        QCOMPARE(g.stored("prezzo").toDouble(), 2.5);
        QCOMPARE(g.stored("totale").toDouble(), 5.0);
        QCOMPARE(db.count("scritture"), 1);
        QCOMPARE(seams.beeps, 0);
        QVERIFY(seams.messages.isEmpty());
    }

    void aStoredTotalStaysUntilPriceOrQuantityChange_data() { grids(true); }
    void aStoredTotalStaysUntilPriceOrQuantityChange()
    {
        QFETCH(QString, grid);
        RecordingSeams seams;
        TestDb db;
        // A discounted total: 2.50 x 2 sold for 4.00.
        QVERIFY(db.exec("update acquisti set totale=4 where id=?", {breadPurchase}));
        QVERIFY(db.exec("update giornisettimana set totale=4 where id=1"));
        Grid g = openGrid(grid);
        QVERIFY(g.riga >= 0);
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("4.00"));

        // Only the description and the code change: the total stays on screen and in the file.
        g.lista->EditCell(g.riga, 1);
        typeInField(g.lista->ActiveCell(), "Pane scontato");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("4.00"));
        g.lista->CommitEdit();
        editCell(g.lista, g.riga, 0, "PAN09");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("4.00"));
        QCOMPARE(g.stored("descrizione").toString(), QString("Pane scontato"));
        QCOMPARE(g.stored("codice").toString(), QString("PAN09"));
        QCOMPARE(g.stored("totale").toDouble(), 4.0);

        // A quantity typed and then typed back as stored gives the stored total back as well.
        g.lista->EditCell(g.riga, 3);
        typeInField(g.lista->ActiveCell(), "3");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("7.50"));
        typeInField(g.lista->ActiveCell(), "2.00");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("4.00"));
        g.lista->CommitEdit();
        QCOMPARE(g.stored("totale").toDouble(), 4.0);

        // A new quantity is a new sale: price times quantity.
        editCell(g.lista, g.riga, 3, "3");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("7.50"));
        QCOMPARE(g.stored("quantita").toDouble(), 3.0);
        QCOMPARE(g.stored("totale").toDouble(), 7.5);
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(seams.beeps, 0);
    }

    // --------------------------------------------------------------------------------- years

    void yearOfMonthGrid_data() { yearTexts(); }
    void yearOfMonthGrid()
    {
        QFETCH(QString, testo);
        QFETCH(int, anno);
        RecordingSeams seams;
        TestDb db;
        auto page = CalendarFixture::openPage();
        CalendarFixture::selectCustomer(*page, TestDb::DAmico);
        page->MenuMese()->setCurrentIndex(10);
        seams.beeps = 0;
        typeYearIn(page->MenuAnno(), testo);
        ListBox* l = page->ListaMese();
        if (anno == 0) {
            QCOMPARE(l->ListCount(), 0);
            QCOMPARE(seams.beeps, 1);
        } else {
            QCOMPARE(CalendarFixture::dayRow(l, 30), 29);
            QCOMPARE(CalendarFixture::dayRow(l, 31), -1);
            QCOMPARE(l->Cell(0, 1), QLocale().toString(QDate(anno, 11, 1), QLocale::LongFormat));
            QCOMPARE(seams.beeps, 0);
        }
        QVERIFY(seams.messages.isEmpty());
    }

    void yearOfBillingGrid_data() { yearTexts(); }
    void yearOfBillingGrid()
    {
        QFETCH(QString, testo);
        QFETCH(int, anno);
        RecordingSeams seams;
        TestDb db;
        ContainerClienti p;
        p.ElencoClienti()->SetListIndex(rowWith(p.ElencoClienti(), 0, "D'Amico & Figli 10%"));
        p.MenuMese()->setCurrentIndex(10);
        seams.beeps = 0;
        typeYearIn(p.MenuAnno(), testo);
        ListBox* l = p.ListaMese();
        if (anno == 0) {
            QCOMPARE(l->ListCount(), 0);
            QCOMPARE(seams.beeps, 1);
        } else {
            QCOMPARE(l->Cell(0, 1), QLocale().toString(QDate(anno, 11, 1), QLocale::LongFormat));
            QCOMPARE(rowWith(l, 1, QLocale().toString(QDate(anno, 11, 30), QLocale::LongFormat)), 29);
            QCOMPARE(seams.beeps, 0);
        }
        QVERIFY(seams.messages.isEmpty());
    }

    // Autocompile, Add row, Ok all and Paid all with a year typed but not yet confirmed.
    void yearOfMonthActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("anno");
        for (const char* action : {"autocompile", "add row", "ok all", "paid all"}) {
            for (const char* t : {"203", "20", "-5", "0", "99999", "31/02/2026"})
                QTest::addRow("%s %s", action, t) << QString(action) << QString(t) << 0;
            // Autocompiling a real year is the autocompile's own tests' matter.
            if (QString(action) != "autocompile")
                QTest::addRow("%s 2027", action) << QString(action) << QString("2027") << 2027;
        }
    }
    void yearOfMonthActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, testo);
        QFETCH(int, anno);
        RecordingSeams seams;
        TestDb db;
        // A purchase of D'Amico in November 2027, neither delivered nor paid.
        QVERIFY(db.exec("insert into acquisti (id,idcli,data,giorno,mese,anno,descrizione,consegnato,pagato) "
                        "values (10,1,'2027-11-02 00:00:00',2,11,2027,'Pane',0,0)"));
        auto page = CalendarFixture::openPage();
        CalendarFixture::selectCustomer(*page, TestDb::DAmico);
        CalendarFixture::showMonth(*page, 11, 2022);
        seams.beeps = 0;
        const QString first = acquisti(db);
        page->MenuAnno()->lineEdit()->setText(testo);

        // The day picker, should it open, picks the 3rd.
        bool openPicker = false;
        const ModalAnswer reply([&openPicker](QWidget* dialog) {
            auto* f = qobject_cast<FinestraSelezionaGIorno*>(dialog);
            if (!f) return; // not the picker: it is closed, and the test fails
            openPicker = true;
            f->MenuGiorno()->setCurrentIndex(2);
            f->BevelButton1_Action();
        });
        QPushButton* button = action == "autocompile" ? page->BevelButton10()
                              : action == "add row"   ? page->BevelButton11()
                              : action == "ok all"    ? page->BevelButton15()
                                                      : page->BevelButton16();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();

        if (anno == 0) {
            QCOMPARE(acquisti(db), first);
            QCOMPARE(page->ListaMese()->ListCount(), 0);
            QCOMPARE(seams.messages, QStringList{yearMessage});
            QCOMPARE(seams.beeps, 0);
            QVERIFY(!openPicker);
            return;
        }
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(seams.beeps, 0);
        // The grid shows the month of the year typed.
        QCOMPARE(page->ListaMese()->Cell(0, 1), QLocale().toString(QDate(2027, 11, 1), QLocale::LongFormat));
        if (action == "add row") {
            QVERIFY(openPicker);
            QCOMPARE(db.count("acquisti", "idcli=1 and giorno=3 and mese=11 and anno=2027"), 1);
        } else {
            const QString column = action == "ok all" ? "consegnato" : "pagato";
            QCOMPARE(db.value("select " + column + " from acquisti where id=10").toInt(), 1);
            // November 2022 is left as it was.
            QCOMPARE(db.value("select ifnull(pagato,'-') from acquisti where id=2").toString(), QString("-"));
        }
    }

    // The day picker itself takes no year a grid cannot show.
    void yearOfDayPicker_data()
    {
        QTest::addColumn<qint64>("anno");
        QTest::addColumn<int>("days");
        QTest::newRow("99999") << qint64(99999) << 0;
        QTest::newRow("10000") << qint64(10000) << 0;
        QTest::newRow("9999") << qint64(9999) << 28;
        QTest::newRow("203") << qint64(203) << 0;
        QTest::newRow("0") << qint64(0) << 0;
        QTest::newRow("-5") << qint64(-5) << 0;
        QTest::newRow("1899") << qint64(1899) << 0;
        QTest::newRow("1900") << qint64(1900) << 28;
        QTest::newRow("2027") << qint64(2027) << 28;
    }
    void yearOfDayPicker()
    {
        QFETCH(qint64, anno);
        QFETCH(int, days);
        RecordingSeams seams;
        TestDb db;
        FinestraSelezionaGIorno f;
        f.ComposizioneMenuGIorno(2, anno, QString::number(TestDb::Rossi));
        QCOMPARE(f.MenuGiorno()->count(), days);
        const int first = db.count("acquisti");
        QTest::mouseClick(f.BevelButton1(), Qt::LeftButton);
        if (days == 0) {
            QCOMPARE(db.count("acquisti"), first);
            QCOMPARE(seams.beeps, 1);
        } else {
            QCOMPARE(db.count("acquisti", "idcli=2 and giorno=1 and mese=2 and anno=?", {anno}), 1);
            QCOMPARE(seams.beeps, 0);
        }
    }

    // ---------------------------------------------------------------------------- long texts

    void aLongTextComesBackWhole()
    {
        RecordingSeams seams;
        TestDb db;
        const QString longText = makeLongText(40000);
        QVERIFY(db.exec("update prodotti set descrizione=? where id=?", {longText, TestDb::Pane}));
        QVERIFY(db.exec("update clienti set nome=? where id=?", {longText, TestDb::Rossi}));
        QVERIFY(db.exec("update acquisti set descrizione=? where id=?", {longText, breadPurchase}));

        // A form loads it whole and saves it back unchanged.
        ContainerProdotti prodotti;
        prodotti.ElencoProdotti()->SetListIndex(rowWith(prodotti.ElencoProdotti(), 0, "PAN01"));
        QCOMPARE(prodotti.descrizione()->text().size(), longText.size());
        QTest::mouseClick(prodotti.BevelButton4(), Qt::LeftButton);
        QCOMPARE(db.value("select descrizione from prodotti where id=?", {TestDb::Pane}).toString(),
                 longText);

        ContainerClienti clienti;
        clienti.ElencoClienti()->SetListIndex(rowWith(clienti.ElencoClienti(), 0, longText));
        QCOMPARE(clienti.nome()->text().size(), longText.size());
        QTest::mouseClick(clienti.BevelButton4(), Qt::LeftButton);
        QCOMPARE(db.value("select nome from clienti where id=?", {TestDb::Rossi}).toString(), longText);
        QVERIFY(seams.messages.isEmpty());

        // A cell editor holds the whole cell: one letter typed at its end is one letter more.
        ContainerCalendarioGiorno giorno;
        giorno.whichDate = QDate(2022, 11, 1);
        giorno.RigeneraElencoGiorno();
        ListBox* l = giorno.ListaGiorno();
        const int r = rowWith(l, 6, QString::number(breadPurchase));
        QVERIFY(r >= 0);
        l->EditCell(r, 1);
        QVERIFY(l->ActiveCell());
        QCOMPARE(l->ActiveCell()->text().size(), longText.size());
        QTest::keyClick(l->ActiveCell(), Qt::Key_End);
        QTest::keyClicks(l->ActiveCell(), "Z");
        l->CommitEdit();
        QCOMPARE(db.value("select descrizione from acquisti where id=?", {breadPurchase}).toString(),
                 longText + "Z");

        // Search fields and the typed boxes take it whole too.
        auto calendar = CalendarFixture::openPage();
        QList<QLineEdit*> campi{prodotti.CampoRicerca(),          clienti.CampoRicerca(),
                                calendar->CampoRicerca(),         calendar->MenuAnno()->lineEdit(),
                                clienti.MenuAnno()->lineEdit(),   clienti.zona()->lineEdit(),
                                clienti.ZonaRicerca()->lineEdit()};
        for (QLineEdit* campo : campi) {
            campo->setText(longText);
            QCOMPARE(campo->text().size(), longText.size());
        }
    }
};

PANDIX_TEST_MAIN(TstTypedValues)
#include "tst_typedvalues.moc"
