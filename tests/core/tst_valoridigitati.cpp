#include "calendar/ContainerCalendario.h"
#include "controls/CampiPerDataBase.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "core/GestioneDB.h"
#include "customers/ContainerClienti.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "products/ContainerProdotti.h"
#include "products/FinestraSelezionaGIorno.h"

#include "../calendar/CalendarioFixture.h"
#include "DialogoModale.h"
#include "Digita.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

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
void testiNumerici()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<double>("valore");
    QTest::addColumn<bool>("oltreLimite"); // a number, but beyond the limit: a form says the limit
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
QString messaggioNonNumero(const QString& didascalia, const QString& testo)
{
    return QStringLiteral("The field \"%1\" contains \"%2\", which is not a valid number: please correct it.")
        .arg(didascalia, testo);
}

// The message of a number field that holds a number beyond the limit, in the locale's notation.
QString messaggioLimite(const QString& didascalia, const QString& testo)
{
    return QStringLiteral("The field \"%1\" contains \"%2\", which is beyond the limit: a number here lies "
                          "between -%3 and %3. Please correct it.")
        .arg(didascalia, testo, QLocale().toString(10000000000000LL));
}

// What a form says of a refused text.
QString messaggioRifiuto(const QString& didascalia, const QString& testo)
{
    QFETCH(bool, oltreLimite);
    return oltreLimite ? messaggioLimite(didascalia, testo) : messaggioNonNumero(didascalia, testo);
}

// A stored number, or NaN for NULL (SQLite keeps a NaN as NULL).
double numero(const TestDb& db, const QString& sql, qint64 id)
{
    const QVariant v = db.value(sql, {id});
    return v.isNull() ? std::nan("") : v.toDouble();
}

// The sample's purchase 1: D'Amico's 2 bread at 2.50 on 1 November 2022, total 5.00.
constexpr qint64 acquistoPane = 1;

// After a quantity was typed into a grid row of purchase 1: the file and what the user was told.
void verificaQuantita(const TestDb& db, const RecordingSeams& seams, const ListBox* l, int riga)
{
    QFETCH(bool, numero);
    QFETCH(double, valore);
    const double quantita = ::numero(db, "select quantita from acquisti where id=?", acquistoPane);
    const double totale = ::numero(db, "select totale from acquisti where id=?", acquistoPane);
    if (numero) {
        QCOMPARE(quantita, valore);
        QCOMPARE(totale, 2.5 * valore);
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
struct Griglia {
    std::unique_ptr<QWidget> pagina;
    ListBox* lista = nullptr;
    int riga = -1;
    QString tabella = QStringLiteral("acquisti");
    qint64 id = acquistoPane;

    // A column of the row's record as the file holds it.
    QVariant salvato(const QString& colonna) const
    {
        const auto rs =
            ConnessioneDB.SQLSelect("select " + colonna + " from " + tabella + " where id=?", {id});
        return rs && !rs->AtEnd() ? rs->IdxField(1).Value() : QVariant();
    }
    // Code, description, price, quantity and total as the row shows them.
    QStringList celle() const
    {
        QStringList c;
        for (int i = 0; i < 5; ++i)
            c << lista->Cell(riga, i);
        return c;
    }
};

// The grids of purchases, and with `settimana` also the default week.
void griglie(bool settimana)
{
    QTest::addColumn<QString>("griglia");
    for (const char* g : {"month grid", "billing grid", "daily list"})
        QTest::newRow(g) << QString(g);
    if (settimana) QTest::newRow("week list") << QString("week list");
}

Griglia apriGriglia(const QString& nome)
{
    Griglia g;
    if (nome == "month grid" || nome == "week list") {
        auto page = Calendario::apriPagina();
        Calendario::selezionaCliente(*page, TestDb::DAmico);
        if (nome == "week list") {
            g.lista = page->ListaGiorno(1);
            g.riga = Calendario::rigaSettimana(g.lista, 1);
            g.tabella = QStringLiteral("giornisettimana");
            g.id = 1;
        } else {
            Calendario::mostraMese(*page, 11, 2022);
            g.lista = page->ListaMese();
            g.riga = Calendario::rigaAcquisto(g.lista, acquistoPane);
        }
        g.pagina = std::move(page);
    } else if (nome == "billing grid") {
        auto page = std::make_unique<ContainerClienti>();
        page->show();
        page->TabPanel1()->setCurrentIndex(1);
        page->ElencoClienti()->SetListIndex(RigaCon(page->ElencoClienti(), 0, "D'Amico & Figli 10%"));
        page->MenuAnno()->setEditText("2022");
        page->MenuMese()->setCurrentIndex(10);
        g.lista = page->ListaMese();
        g.riga = RigaCon(g.lista, 7, QString::number(acquistoPane));
        g.pagina = std::move(page);
    } else {
        auto page = std::make_unique<ContainerCalendarioGiorno>();
        page->show();
        page->whichDate = QDate(2022, 11, 1);
        page->RigeneraElencoGiorno();
        g.lista = page->ListaGiorno();
        g.riga = RigaCon(g.lista, 6, QString::number(acquistoPane));
        g.pagina = std::move(page);
    }
    return g;
}

// Counts every update of the two tables that grids write, into table `scritture`.
void contaScritture(const TestDb& db)
{
    QVERIFY(db.exec("create table scritture (tabella text, id integer)"));
    QVERIFY(db.exec("create trigger scritture_acquisti after update on acquisti begin insert into "
                    "scritture values ('acquisti', new.id); end"));
    QVERIFY(db.exec("create trigger scritture_settimana after update on giornisettimana begin insert into "
                    "scritture values ('giornisettimana', new.id); end"));
}

// Year texts typed into a year box, with the year they name (0: none).
void testiAnno()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("anno");
    for (const char* t : {"203", "20", "-5", "0", "99999", "31/02/2026", "2027x"})
        QTest::newRow(t) << QString(t) << 0;
    QTest::newRow("2027") << "2027" << 2027;
    QTest::newRow(" 2027 ") << " 2027 " << 2027;
}

const QString messaggioAnno = QStringLiteral("Please type the year with four digits, from 1900 to 9999.");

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
void scriviAnno(QComboBox* box, const QString& testo)
{
    box->lineEdit()->setText(testo);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

QString testoLungo(int lunghezza)
{
    QString t;
    t.reserve(lunghezza);
    for (int i = 0; i < lunghezza; ++i)
        t += QChar(u'a' + i % 26);
    return t;
}
} // namespace

class TstValoriDigitati : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { chiudiFinestre(); }

    // ------------------------------------------------------------------------------- numbers

    void prezzoDelProdotto_data() { testiNumerici(); }
    void prezzoDelProdotto()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        QFETCH(bool, numero);
        QFETCH(double, valore);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        ContainerProdotti p;
        p.ElencoProdotti()->SetListIndex(RigaCon(p.ElencoProdotti(), 0, "PAN01"));
        ScriviNelCampo(p.prezzo(), testo);
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        const double prezzo = ::numero(db, "select prezzo from prodotti where id=?", TestDb::Pane);
        if (numero) {
            QCOMPARE(prezzo, valore);
            QVERIFY(seams.messages.isEmpty());
        } else {
            QCOMPARE(prezzo, 2.5);
            QCOMPARE(seams.messages, QStringList{messaggioRifiuto("Price", testo)});
            // The form keeps what was typed, for the user to correct.
            QCOMPARE(p.prezzo()->text(), testo);
        }
        QCOMPARE(db.count("prodotti"), 3);
    }

    void costoDelServizio_data() { testiNumerici(); }
    void costoDelServizio()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        QFETCH(bool, numero);
        QFETCH(double, valore);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        ContainerClienti p;
        p.ElencoClienti()->SetListIndex(RigaCon(p.ElencoClienti(), 0, "D'Amico & Figli 10%"));
        QVERIFY(!p.IdClienteSelezionato.isEmpty());
        ScriviNelCampo(p.costoservizio(), testo);
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        const double costo = ::numero(db, "select costoservizio from clienti where id=?", TestDb::DAmico);
        if (numero) {
            QCOMPARE(costo, valore);
            QVERIFY(seams.messages.isEmpty());
        } else {
            QCOMPARE(costo, 5.0);
            QCOMPARE(seams.messages, QStringList{messaggioRifiuto("Monthly service cost", testo)});
            QCOMPARE(p.costoservizio()->text(), testo);
        }
        QCOMPARE(db.count("clienti"), 4);
    }

    void quantitaDellaSettimana_data() { testiNumerici(); }
    void quantitaDellaSettimana()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        QFETCH(bool, numero);
        QFETCH(double, valore);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        auto page = Calendario::apriPagina();
        Calendario::selezionaCliente(*page, TestDb::DAmico);
        ListBox* lunedi = page->ListaGiorno(1);
        const int r = Calendario::rigaSettimana(lunedi, 1);
        QVERIFY(r >= 0);
        ModificaCella(lunedi, r, 3, testo);
        const QString sql = "select %1 from giornisettimana where id=?";
        if (numero) {
            QCOMPARE(::numero(db, sql.arg("quantita"), 1), valore);
            QCOMPARE(::numero(db, sql.arg("totale"), 1), 2.5 * valore);
            QCOMPARE(seams.beeps, 0);
        } else {
            QCOMPARE(::numero(db, sql.arg("quantita"), 1), 2.0);
            QCOMPARE(::numero(db, sql.arg("totale"), 1), 5.0);
            QCOMPARE(seams.beeps, 1);
            QCOMPARE(lunedi->Cell(r, 3), QString("2.00"));
            QCOMPARE(lunedi->Cell(r, 4), QString("5.00"));
        }
        QVERIFY(seams.messages.isEmpty());
    }

    void quantitaDellaGrigliaMese_data() { testiNumerici(); }
    void quantitaDellaGrigliaMese()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        auto page = Calendario::apriPagina();
        Calendario::selezionaCliente(*page, TestDb::DAmico);
        Calendario::mostraMese(*page, 11, 2022);
        const int r = Calendario::rigaAcquisto(page->ListaMese(), acquistoPane);
        QVERIFY(r >= 0);
        ModificaCella(page->ListaMese(), r, 3, testo);
        verificaQuantita(db, seams, page->ListaMese(), r);
    }

    void quantitaDellaGrigliaClienti_data() { testiNumerici(); }
    void quantitaDellaGrigliaClienti()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        ContainerClienti p;
        p.ElencoClienti()->SetListIndex(RigaCon(p.ElencoClienti(), 0, "D'Amico & Figli 10%"));
        p.MenuAnno()->setEditText("2022");
        p.MenuMese()->setCurrentIndex(10);
        const int r = RigaCon(p.ListaMese(), 7, QString::number(acquistoPane));
        QVERIFY(r >= 0);
        ModificaCella(p.ListaMese(), r, 3, testo);
        verificaQuantita(db, seams, p.ListaMese(), r);
    }

    void quantitaDellElencoDelGiorno_data() { testiNumerici(); }
    void quantitaDellElencoDelGiorno()
    {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        Locale l(locale);
        RecordingSeams seams;
        TestDb db;
        ContainerCalendarioGiorno page;
        page.whichDate = QDate(2022, 11, 1);
        page.RigeneraElencoGiorno();
        const int r = RigaCon(page.ListaGiorno(), 6, QString::number(acquistoPane));
        QVERIFY(r >= 0);
        ModificaCella(page.ListaGiorno(), r, 3, testo);
        verificaQuantita(db, seams, page.ListaGiorno(), r);
    }

    // ------------------------------------------------------------------------- Escape, totals

    void escapeRendeLaRigaComeSalvata_data() { griglie(false); }
    void escapeRendeLaRigaComeSalvata()
    {
        QFETCH(QString, griglia);
        RecordingSeams seams;
        TestDb db;
        contaScritture(db);
        Griglia g = apriGriglia(griglia);
        QVERIFY(g.riga >= 0);
        const QStringList caricate = g.celle();
        QCOMPARE(caricate.mid(2), QStringList({"2.50", "2.00", "5.00"}));

        // The quantity typed shows its total at once; Escape gives the whole row back.
        g.lista->EditCell(g.riga, 3);
        QLineEdit* e = g.lista->ActiveCell();
        QVERIFY(e);
        ScriviNelCampo(e, "1");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("2.50"));
        QTest::keyClick(e, Qt::Key_Escape);
        QVERIFY(!g.lista->ActiveCell());
        QCOMPARE(g.celle(), caricate);
        QCOMPARE(g.salvato("quantita").toDouble(), 2.0);
        QCOMPARE(g.salvato("totale").toDouble(), 5.0);
        QCOMPARE(db.count("scritture"), 0);

        // A cell left with Tab is stored; Escape in the next cell of the row keeps it and gives
        // back only what was not stored.
        g.lista->EditCell(g.riga, 1);
        ScriviNelCampo(g.lista->ActiveCell(), "Pane nero");
        QTest::keyClick(g.lista->ActiveCell(), Qt::Key_Tab);
        QCOMPARE(g.lista->EditColumn(), 2);
        QCOMPARE(db.count("scritture"), 1);
        ScriviNelCampo(g.lista->ActiveCell(), "4");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("8.00"));
        QTest::keyClick(g.lista->ActiveCell(), Qt::Key_Escape);
        QVERIFY(!g.lista->ActiveCell());
        QCOMPARE(g.celle(), QStringList({caricate[0], "Pane nero", "2.50", "2.00", "5.00"}));
        QCOMPARE(g.salvato("descrizione").toString(), QString("Pane nero"));
        QCOMPARE(g.salvato("prezzo").toDouble(), 2.5);
        QCOMPARE(g.salvato("totale").toDouble(), 5.0);
        QCOMPARE(db.count("scritture"), 1);
        QCOMPARE(seams.beeps, 0);
        QVERIFY(seams.messages.isEmpty());
    }

    void unTotaleSalvatoRestaFinchePrezzoEQuantitaNonCambiano_data() { griglie(true); }
    void unTotaleSalvatoRestaFinchePrezzoEQuantitaNonCambiano()
    {
        QFETCH(QString, griglia);
        RecordingSeams seams;
        TestDb db;
        // A discounted total: 2.50 x 2 sold for 4.00.
        QVERIFY(db.exec("update acquisti set totale=4 where id=?", {acquistoPane}));
        QVERIFY(db.exec("update giornisettimana set totale=4 where id=1"));
        Griglia g = apriGriglia(griglia);
        QVERIFY(g.riga >= 0);
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("4.00"));

        // Only the description and the code change: the total stays on screen and in the file.
        g.lista->EditCell(g.riga, 1);
        ScriviNelCampo(g.lista->ActiveCell(), "Pane scontato");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("4.00"));
        g.lista->CommitEdit();
        ModificaCella(g.lista, g.riga, 0, "PAN09");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("4.00"));
        QCOMPARE(g.salvato("descrizione").toString(), QString("Pane scontato"));
        QCOMPARE(g.salvato("codice").toString(), QString("PAN09"));
        QCOMPARE(g.salvato("totale").toDouble(), 4.0);

        // A quantity typed and then typed back as stored gives the stored total back as well.
        g.lista->EditCell(g.riga, 3);
        ScriviNelCampo(g.lista->ActiveCell(), "3");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("7.50"));
        ScriviNelCampo(g.lista->ActiveCell(), "2.00");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("4.00"));
        g.lista->CommitEdit();
        QCOMPARE(g.salvato("totale").toDouble(), 4.0);

        // A new quantity is a new sale: price times quantity.
        ModificaCella(g.lista, g.riga, 3, "3");
        QCOMPARE(g.lista->Cell(g.riga, 4), QString("7.50"));
        QCOMPARE(g.salvato("quantita").toDouble(), 3.0);
        QCOMPARE(g.salvato("totale").toDouble(), 7.5);
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(seams.beeps, 0);
    }

    // --------------------------------------------------------------------------------- years

    void annoDellaGrigliaMese_data() { testiAnno(); }
    void annoDellaGrigliaMese()
    {
        QFETCH(QString, testo);
        QFETCH(int, anno);
        RecordingSeams seams;
        TestDb db;
        auto page = Calendario::apriPagina();
        Calendario::selezionaCliente(*page, TestDb::DAmico);
        page->MenuMese()->setCurrentIndex(10);
        seams.beeps = 0;
        scriviAnno(page->MenuAnno(), testo);
        ListBox* l = page->ListaMese();
        if (anno == 0) {
            QCOMPARE(l->ListCount(), 0);
            QCOMPARE(seams.beeps, 1);
        } else {
            QCOMPARE(Calendario::rigaDelGiorno(l, 30), 29);
            QCOMPARE(Calendario::rigaDelGiorno(l, 31), -1);
            QCOMPARE(l->Cell(0, 1), QLocale().toString(QDate(anno, 11, 1), QLocale::LongFormat));
            QCOMPARE(seams.beeps, 0);
        }
        QVERIFY(seams.messages.isEmpty());
    }

    void annoDellaGrigliaClienti_data() { testiAnno(); }
    void annoDellaGrigliaClienti()
    {
        QFETCH(QString, testo);
        QFETCH(int, anno);
        RecordingSeams seams;
        TestDb db;
        ContainerClienti p;
        p.ElencoClienti()->SetListIndex(RigaCon(p.ElencoClienti(), 0, "D'Amico & Figli 10%"));
        p.MenuMese()->setCurrentIndex(10);
        seams.beeps = 0;
        scriviAnno(p.MenuAnno(), testo);
        ListBox* l = p.ListaMese();
        if (anno == 0) {
            QCOMPARE(l->ListCount(), 0);
            QCOMPARE(seams.beeps, 1);
        } else {
            QCOMPARE(l->Cell(0, 1), QLocale().toString(QDate(anno, 11, 1), QLocale::LongFormat));
            QCOMPARE(RigaCon(l, 1, QLocale().toString(QDate(anno, 11, 30), QLocale::LongFormat)), 29);
            QCOMPARE(seams.beeps, 0);
        }
        QVERIFY(seams.messages.isEmpty());
    }

    // Autocompile, Add row, Ok all and Paid all with a year typed but not yet confirmed.
    void annoDelleAzioniDelMese_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("anno");
        for (const char* azione : {"autocompile", "add row", "ok all", "paid all"}) {
            for (const char* t : {"203", "20", "-5", "0", "99999", "31/02/2026"})
                QTest::addRow("%s %s", azione, t) << QString(azione) << QString(t) << 0;
            // Autocompiling a real year is the autocompile's own tests' matter.
            if (QString(azione) != "autocompile")
                QTest::addRow("%s 2027", azione) << QString(azione) << QString("2027") << 2027;
        }
    }
    void annoDelleAzioniDelMese()
    {
        QFETCH(QString, azione);
        QFETCH(QString, testo);
        QFETCH(int, anno);
        RecordingSeams seams;
        TestDb db;
        // A purchase of D'Amico in November 2027, neither delivered nor paid.
        QVERIFY(db.exec("insert into acquisti (id,idcli,data,giorno,mese,anno,descrizione,consegnato,pagato) "
                        "values (10,1,'2027-11-02 00:00:00',2,11,2027,'Pane',0,0)"));
        auto page = Calendario::apriPagina();
        Calendario::selezionaCliente(*page, TestDb::DAmico);
        Calendario::mostraMese(*page, 11, 2022);
        seams.beeps = 0;
        const QString prima = acquisti(db);
        page->MenuAnno()->lineEdit()->setText(testo);

        // The day picker, should it open, picks the 3rd.
        bool pickerAperto = false;
        const RispostaModale risposta([&pickerAperto](QWidget* dialog) {
            auto* f = qobject_cast<FinestraSelezionaGIorno*>(dialog);
            if (!f) return; // not the picker: it is closed, and the test fails
            pickerAperto = true;
            f->MenuGiorno()->setCurrentIndex(2);
            f->BevelButton1_Action();
        });
        QPushButton* bottone = azione == "autocompile" ? page->BevelButton10()
                               : azione == "add row"   ? page->BevelButton11()
                               : azione == "ok all"    ? page->BevelButton15()
                                                       : page->BevelButton16();
        QTest::mouseClick(bottone, Qt::LeftButton);
        QCoreApplication::processEvents();

        if (anno == 0) {
            QCOMPARE(acquisti(db), prima);
            QCOMPARE(page->ListaMese()->ListCount(), 0);
            QCOMPARE(seams.messages, QStringList{messaggioAnno});
            QCOMPARE(seams.beeps, 0);
            QVERIFY(!pickerAperto);
            return;
        }
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(seams.beeps, 0);
        // The grid shows the month of the year typed.
        QCOMPARE(page->ListaMese()->Cell(0, 1), QLocale().toString(QDate(2027, 11, 1), QLocale::LongFormat));
        if (azione == "add row") {
            QVERIFY(pickerAperto);
            QCOMPARE(db.count("acquisti", "idcli=1 and giorno=3 and mese=11 and anno=2027"), 1);
        } else {
            const QString colonna = azione == "ok all" ? "consegnato" : "pagato";
            QCOMPARE(db.value("select " + colonna + " from acquisti where id=10").toInt(), 1);
            // November 2022 is left as it was.
            QCOMPARE(db.value("select ifnull(pagato,'-') from acquisti where id=2").toString(), QString("-"));
        }
    }

    // The day picker itself takes no year a grid cannot show.
    void annoDelPickerDelGiorno_data()
    {
        QTest::addColumn<qint64>("anno");
        QTest::addColumn<int>("giorni");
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
    void annoDelPickerDelGiorno()
    {
        QFETCH(qint64, anno);
        QFETCH(int, giorni);
        RecordingSeams seams;
        TestDb db;
        FinestraSelezionaGIorno f;
        f.ComposizioneMenuGIorno(2, anno, QString::number(TestDb::Rossi));
        QCOMPARE(f.MenuGiorno()->count(), giorni);
        const int prima = db.count("acquisti");
        QTest::mouseClick(f.BevelButton1(), Qt::LeftButton);
        if (giorni == 0) {
            QCOMPARE(db.count("acquisti"), prima);
            QCOMPARE(seams.beeps, 1);
        } else {
            QCOMPARE(db.count("acquisti", "idcli=2 and giorno=1 and mese=2 and anno=?", {anno}), 1);
            QCOMPARE(seams.beeps, 0);
        }
    }

    // ---------------------------------------------------------------------------- long texts

    void unTestoLungoTornaIntero()
    {
        RecordingSeams seams;
        TestDb db;
        const QString lungo = testoLungo(40000);
        QVERIFY(db.exec("update prodotti set descrizione=? where id=?", {lungo, TestDb::Pane}));
        QVERIFY(db.exec("update clienti set nome=? where id=?", {lungo, TestDb::Rossi}));
        QVERIFY(db.exec("update acquisti set descrizione=? where id=?", {lungo, acquistoPane}));

        // A form loads it whole and saves it back unchanged.
        ContainerProdotti prodotti;
        prodotti.ElencoProdotti()->SetListIndex(RigaCon(prodotti.ElencoProdotti(), 0, "PAN01"));
        QCOMPARE(prodotti.descrizione()->text().size(), lungo.size());
        QTest::mouseClick(prodotti.BevelButton4(), Qt::LeftButton);
        QCOMPARE(db.value("select descrizione from prodotti where id=?", {TestDb::Pane}).toString(), lungo);

        ContainerClienti clienti;
        clienti.ElencoClienti()->SetListIndex(RigaCon(clienti.ElencoClienti(), 0, lungo));
        QCOMPARE(clienti.nome()->text().size(), lungo.size());
        QTest::mouseClick(clienti.BevelButton4(), Qt::LeftButton);
        QCOMPARE(db.value("select nome from clienti where id=?", {TestDb::Rossi}).toString(), lungo);
        QVERIFY(seams.messages.isEmpty());

        // A cell editor holds the whole cell: one letter typed at its end is one letter more.
        ContainerCalendarioGiorno giorno;
        giorno.whichDate = QDate(2022, 11, 1);
        giorno.RigeneraElencoGiorno();
        ListBox* l = giorno.ListaGiorno();
        const int r = RigaCon(l, 6, QString::number(acquistoPane));
        QVERIFY(r >= 0);
        l->EditCell(r, 1);
        QVERIFY(l->ActiveCell());
        QCOMPARE(l->ActiveCell()->text().size(), lungo.size());
        QTest::keyClick(l->ActiveCell(), Qt::Key_End);
        QTest::keyClicks(l->ActiveCell(), "Z");
        l->CommitEdit();
        QCOMPARE(db.value("select descrizione from acquisti where id=?", {acquistoPane}).toString(),
                 lungo + "Z");

        // Search fields and the typed boxes take it whole too.
        auto calendario = Calendario::apriPagina();
        QList<QLineEdit*> campi{prodotti.CampoRicerca(),          clienti.CampoRicerca(),
                                calendario->CampoRicerca(),       calendario->MenuAnno()->lineEdit(),
                                clienti.MenuAnno()->lineEdit(),   clienti.zona()->lineEdit(),
                                clienti.ZonaRicerca()->lineEdit()};
        for (QLineEdit* campo : campi) {
            campo->setText(lungo);
            QCOMPARE(campo->text().size(), lungo.size());
        }
    }
};

PANDIX_TEST_MAIN(TstValoriDigitati)
#include "tst_valoridigitati.moc"
