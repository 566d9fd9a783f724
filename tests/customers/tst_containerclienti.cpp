#include "controls/CampiPerDataBase.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "core/GestioneDB.h"
#include "core/GestioneStampa.h"
#include "core/HeldFile.h"
#include "customers/ContainerClienti.h"
#include "customers/SchedeClienti.h"
#include "printing/RecordingGraphics.h"
#include "products/FinestraSelezioneArticolo.h"

#include "AltraConnessione.h"
#include "DialogoStampa.h"
#include "Digita.h"
#include "RecordingSeams.h"
#include "StrumentiPdf.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

QStringList colonna(const ListBox* l, int col)
{
    QStringList testi;
    for (int r = 0; r < l->ListCount(); ++r)
        testi << l->Cell(r, col);
    return testi;
}

void seleziona(ContainerClienti& p, const QString& nome)
{
    const int riga = RigaCon(p.ElencoClienti(), 0, nome);
    QVERIFY2(riga >= 0, qPrintable(nome));
    p.ElencoClienti()->SetListIndex(riga);
}

// Shows the month and year on the billing tab the way the user picks them: the year typed, then
// the month chosen, which builds the list.
void mostraMese(ContainerClienti& p, int mese, int anno)
{
    p.MenuAnno()->setEditText(QString::number(anno));
    if (p.MenuMese()->currentIndex() == mese - 1)
        p.MenuMese_Change();
    else
        p.MenuMese()->setCurrentIndex(mese - 1);
}

// The rows of the month list that follow the given day's row, up to the next day row.
QList<int> acquistiDelGiorno(const ListBox* l, int giorno)
{
    int dayRows = 0;
    QList<int> out;
    for (int r = 0; r < l->ListCount(); ++r) {
        if (!l->Cell(r, 10).isEmpty()) {
            ++dayRows;
            continue;
        }
        if (dayRows == giorno) out << r;
    }
    return out;
}

// The printable area of an A4 page, in points from the paper's corner, as the printer dialog's
// printer gives it.
QRectF areaStampabile()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return printer.pageLayout().paintRectPoints();
}

// The first word `testo` on page `pagina` (on the line whose top is `riga`, when given); a null
// box when there is none.
QRectF parola(const QList<StrumentiPdf::Parola>& parole, const QString& testo, int pagina = 1,
              double riga = -1)
{
    for (const StrumentiPdf::Parola& p : parole)
        if (p.pagina == pagina && p.testo == testo && (riga < 0 || qAbs(p.box.top() - riga) < 1))
            return p.box;
    return {};
}

qint64 nuovoAcquisto(TestDb& db, qint64 cliente, const QDate& giorno, double prezzo, double quantita,
                     double totale, const QVariant& consegnato, const QVariant& pagato,
                     const QVariant& prodotto = 1)
{
    db.exec("insert into acquisti (idcli, idprodotto, data, giorno, mese, anno, codice, descrizione, prezzo, "
            "quantita, totale, consegnato, pagato) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {cliente, prodotto, giorno.toString("yyyy-MM-dd 00:00:00"), giorno.day(), giorno.month(),
             giorno.year(), "PAN01", "Pane comune", prezzo, quantita, totale, consegnato, pagato});
    return db.value("select max(id) from acquisti").toLongLong();
}

void tieni(QWidget& w, const QString& nome)
{
    const QString cartella = qEnvironmentVariable("PANDIX_SHOTS");
    if (!cartella.isEmpty()) w.grab().save(cartella + "/" + nome);
}

} // namespace

class TstContainerClienti : public QObject
{
    Q_OBJECT

private slots:
    void init() { GestioneStampa::FormatoDiStampa.clear(); }

    void cleanup()
    {
        // The product picker is one window for the run; close it between tests.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FinestraSelezioneArticolo*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ------------------------------------------------------------ page and controls

    void controlsHaveTheirKindsAndTheFormStartsAsDesigned()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        struct {
            const char* name;
            const QMetaObject* kind;
        } const table[] = {
            {"StaticText1", &QLabel::staticMetaObject},
            {"ElencoClienti", &ListBox::staticMetaObject},
            {"CampoRicerca", &QLineEdit::staticMetaObject},
            {"BevelButton1", &QPushButton::staticMetaObject},
            {"BevelButton2", &QPushButton::staticMetaObject},
            {"BevelButton3", &QPushButton::staticMetaObject},
            {"BevelButton4", &QPushButton::staticMetaObject},
            {"TabPanel1", &QTabWidget::staticMetaObject},
            {"nome", &CampiPerDataBase::staticMetaObject},
            {"StaticText2", &QLabel::staticMetaObject},
            {"indirizzo", &CampiPerDataBase::staticMetaObject},
            {"cap", &CampiPerDataBase::staticMetaObject},
            {"comune", &CampiPerDataBase::staticMetaObject},
            {"prov", &CampiPerDataBase::staticMetaObject},
            {"tel", &CampiPerDataBase::staticMetaObject},
            {"StaticText3", &QLabel::staticMetaObject},
            {"StaticText4", &QLabel::staticMetaObject},
            {"StaticText5", &QLabel::staticMetaObject},
            {"StaticText6", &QLabel::staticMetaObject},
            {"StaticText7", &QLabel::staticMetaObject},
            {"StaticText8", &QLabel::staticMetaObject},
            {"StaticText9", &QLabel::staticMetaObject},
            {"zona", &QComboBox::staticMetaObject},
            {"note", &QPlainTextEdit::staticMetaObject},
            {"MenuAnno", &QComboBox::staticMetaObject},
            {"MenuMese", &QComboBox::staticMetaObject},
            {"ListaMese", &ListBoxModificabili::staticMetaObject},
            {"Label1", &QLabel::staticMetaObject},
            {"costoservizio", &CampiPerDataBase::staticMetaObject},
            {"BevelButton7", &QPushButton::staticMetaObject},
            {"BevelButton5", &QPushButton::staticMetaObject},
            {"BevelButton6", &QPushButton::staticMetaObject},
            {"ZonaRicerca", &QComboBox::staticMetaObject},
        };
        QCOMPARE(p.Controls().size(), qsizetype(std::size(table)));
        for (int i = 0; i < int(std::size(table)); ++i) {
            QWidget* c = p.Controls().at(i);
            QCOMPARE(c->objectName(), QString(table[i].name));
            QVERIFY2(c->metaObject()->inherits(table[i].kind), table[i].name);
            QCOMPARE(p.Control(table[i].name), c);
        }
        // The data fields are exactly the clienti columns the form edits by name.
        QStringList campi;
        for (CampiPerDataBase* f : CampiPerDataBase::Fields(&p))
            campi << f->objectName();
        campi.sort();
        QCOMPARE(campi, QStringList({"cap", "comune", "costoservizio", "indirizzo", "nome", "prov", "tel"}));

        QCOMPARE(p.TabPanel1()->currentIndex(), 0);
        QCOMPARE(p.TabPanel1()->tabText(0), QString("Main informations"));
        QCOMPARE(p.TabPanel1()->tabText(1), QString("Billing informations"));
        QCOMPARE(p.MenuMese()->currentText(), QString("1"));
        QCOMPARE(p.MenuMese()->count(), 12);
        QCOMPARE(p.prov()->text(), QString(" "));
        QCOMPARE(p.costoservizio()->text(), QString(" "));
        QVERIFY(p.nome()->text().isEmpty());
        QVERIFY(p.IdClienteSelezionato.isEmpty());
        QVERIFY(p.IdRigaMese.isEmpty());
        // The month list waits for a month or a year to be picked.
        QCOMPARE(p.ListaMese()->ListCount(), 0);
        QCOMPARE(p.ElencoClienti()->ColumnCount(), 6);
        QCOMPARE(p.ListaMese()->ColumnCount(), 12);
        QCOMPARE(p.ListaMese()->Heading(6), QString("Paid"));

        QStringList suggerimenti;
        for (QWidget* c : p.Controls())
            if (!c->toolTip().isEmpty()) suggerimenti << c->objectName() + "=" + c->toolTip();
        QCOMPARE(suggerimenti,
                 QStringList({"BevelButton5=Print cust. list", "BevelButton6=Print  Cust. Detail"}));
        QVERIFY(seams.messages.isEmpty());
    }

    void openFillsTheYearsNewestFirstWithoutChoosingOne()
    {
        TestDb db;
        RecordingSeams seams;
        nuovoAcquisto(db, TestDb::Rossi, QDate(2024, 3, 1), 1, 1, 1, 0, 0);
        nuovoAcquisto(db, TestDb::Rossi, QDate(2023, 3, 1), 1, 1, 1, 0, 0);
        ContainerClienti p;
        QCOMPARE(VociMenu(p.MenuAnno()), QStringList({"2024", "2023", "2022"}));
        QCOMPARE(p.MenuAnno()->currentIndex(), -1);
        QVERIFY(p.MenuAnno()->currentText().isEmpty());
        QCOMPARE(p.ListaMese()->ListCount(), 0);
        // Both zone boxes hold the stored zones (the empty row is the customer without one) and
        // show none of them.
        QCOMPARE(VociMenu(p.zona()), QStringList({"", "NORD", "SUD"}));
        QCOMPARE(VociMenu(p.ZonaRicerca()), QStringList({"", "NORD", "SUD"}));
        QVERIFY(p.ZonaRicerca()->currentText().isEmpty());
        QCOMPARE(p.ElencoClienti()->ListCount(), 4);
    }

    void anchorsKeepTheControlsInPlace()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const auto inPagina = [&p](QWidget* w) { return QRect(w->mapTo(&p, QPoint(0, 0)), w->size()); };
        // As designed, also inside the tabs.
        QCOMPARE(inPagina(p.nome()), QRect(40, 272, 538, 22));
        QCOMPARE(inPagina(p.costoservizio()), QRect(426, 427, 152, 22));

        p.resize(818, 700);
        QCoreApplication::processEvents();
        QCOMPARE(inPagina(p.ElencoClienti()), QRect(20, 46, 778, 238));
        QCOMPARE(inPagina(p.CampoRicerca()), QRect(20, 288, 514, 22));
        QCOMPARE(inPagina(p.BevelButton1()).x(), 695);
        QCOMPARE(inPagina(p.ZonaRicerca()).x(), 534);
        QCOMPARE(inPagina(p.BevelButton5()), QRect(694, 655, 104, 22));
        QCOMPARE(inPagina(p.BevelButton6()).x(), 578);
        QCOMPARE(inPagina(p.BevelButton2()), QRect(20, 655, 104, 22));
        QCOMPARE(inPagina(p.TabPanel1()), QRect(20, 321, 778, 321));
        // The tabs' contents move with the panel: the form below the list, the month's menus at
        // the panel's top, whichever way the page grew.
        QCOMPARE(inPagina(p.nome()), QRect(40, 372, 738, 22));
        QCOMPARE(inPagina(p.Label1()), QRect(403, 529, 211, 20));
        QCOMPARE(inPagina(p.costoservizio()), QRect(626, 527, 152, 22));
        p.TabPanel1()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QCOMPARE(inPagina(p.MenuMese()), QRect(35, 351, 58, 20));
        QCOMPARE(inPagina(p.MenuAnno()), QRect(114, 351, 80, 20));
        QCOMPARE(inPagina(p.BevelButton7()), QRect(734, 351, 49, 22));
        QCOMPARE(inPagina(p.ListaMese()), QRect(35, 377, 748, 259));
        // Only the seven visible columns of the month list take room.
        for (int c = 7; c < 12; ++c)
            QCOMPARE(p.ListaMese()->ColumnWidthActual(c), 0);
        QVERIFY(p.ListaMese()->ColumnWidthActual(4) > 0);
    }

    // Tab walks the page as it reads: the list, the search field and the zone filter beside it,
    // the tab panel and the fields of the tab on show row by row, then comes round again;
    // Shift+Tab walks back. Labels and buttons never take the focus.
    void tabWalksTheFieldsInOrder_data()
    {
        QTest::addColumn<int>("scheda");
        QTest::addColumn<QStringList>("ordine");
        QTest::newRow("main informations")
            << 0
            << QStringList({"ElencoClienti", "CampoRicerca", "ZonaRicerca", "TabPanel1", "nome", "indirizzo",
                            "cap", "comune", "prov", "tel", "zona", "costoservizio", "note"});
        QTest::newRow("billing informations")
            << 1
            << QStringList({"ElencoClienti", "CampoRicerca", "ZonaRicerca", "TabPanel1", "MenuMese",
                            "MenuAnno", "ListaMese"});
    }
    void tabWalksTheFieldsInOrder()
    {
        QFETCH(int, scheda);
        QFETCH(QStringList, ordine);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        p.show();
        p.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        p.TabPanel1()->setCurrentIndex(scheda);
        p.ElencoClienti()->setFocus();
        // The named control that holds the focus (a combo box's line edit stands for its box).
        const auto aFuoco = [&p]() -> QString {
            for (QWidget* w = QApplication::focusWidget(); w && w != &p; w = w->parentWidget())
                if (p.Controls().contains(w)) return w->objectName();
            return QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                               : QString("nothing");
        };
        QStringList avanti{aFuoco()};
        for (int i = 0; i < ordine.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            avanti << aFuoco();
        }
        QCOMPARE(avanti, ordine + QStringList{ordine.first()});
        QStringList indietro{aFuoco()};
        for (int i = 0; i < ordine.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            indietro << aFuoco();
        }
        QStringList rovescio(ordine.rbegin(), ordine.rend());
        QCOMPARE(indietro, QStringList{ordine.first()} + rovescio);
    }

    // ------------------------------------------------------------ search

    void searchByTextAndZone_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("zona");
        QTest::addColumn<QStringList>("nomi");
        const QString damico = "D'Amico & Figli 10%";
        QTest::newRow("everything, also without a zone")
            << ""
            << "" << QStringList{"Bianchi Luca", "Città Bianca Srl", damico, "Rossi Mario"};
        QTest::newRow("ascii case ignored") << "rossi"
                                            << "" << QStringList{"Rossi Mario"};
        QTest::newRow("quote") << "d'a"
                               << "" << QStringList{damico};
        QTest::newRow("ampersand") << "& F"
                                   << "" << QStringList{damico};
        QTest::newRow("percent is literal") << "10%"
                                            << "" << QStringList{damico};
        QTest::newRow("percent alone") << "%"
                                       << "" << QStringList{damico};
        QTest::newRow("underscore is literal") << "_"
                                               << "" << QStringList{};
        QTest::newRow("accent, same case") << "Città"
                                           << "" << QStringList{"Città Bianca Srl"};
        QTest::newRow("accent, other case") << "CITTÀ"
                                            << "" << QStringList{};
        QTest::newRow("address") << "orto"
                                 << "" << QStringList{damico};
        QTest::newRow("town") << "torino"
                              << "" << QStringList{"Bianchi Luca", "Città Bianca Srl"};
        QTest::newRow("zip is not searched") << "20121"
                                             << "" << QStringList{};
        QTest::newRow("zone anywhere") << ""
                                       << "O" << QStringList{damico, "Rossi Mario"};
        QTest::newRow("zone, ascii case ignored") << ""
                                                  << "sud" << QStringList{"Città Bianca Srl"};
        QTest::newRow("text and zone") << "milano"
                                       << "NORD" << QStringList{damico, "Rossi Mario"};
        QTest::newRow("no match") << "zzz"
                                  << "" << QStringList{};
    }

    void searchByTextAndZone()
    {
        QFETCH(QString, testo);
        QFETCH(QString, zona);
        QFETCH(QStringList, nomi);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        p.CampoRicerca()->setText(testo);
        p.ZonaRicerca()->setEditText(zona);
        QTest::mouseClick(p.BevelButton1(), Qt::LeftButton);
        QStringList trovati = colonna(p.ElencoClienti(), 0);
        trovati.sort();
        QCOMPARE(trovati, nomi);
        // The hidden cell holds each row's id.
        for (int r = 0; r < p.ElencoClienti()->ListCount(); ++r)
            QCOMPARE(
                db.value("select nome from clienti where id=?", {p.ElencoClienti()->Cell(r, 6)}).toString(),
                p.ElencoClienti()->Cell(r, 0));
        QVERIFY(seams.messages.isEmpty());
    }

    void returnSearchesOtherKeysDoNot()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        QTest::keyClicks(p.CampoRicerca(), "rossi");
        QCOMPARE(p.CampoRicerca()->text(), QString("rossi"));
        QCOMPARE(p.ElencoClienti()->ListCount(), 4);
        p.ZonaRicerca()->setEditText("SUD");
        QCOMPARE(p.ElencoClienti()->ListCount(), 4);
        QTest::keyClick(p.CampoRicerca(), Qt::Key_Return);
        QCOMPARE(p.ElencoClienti()->ListCount(), 0); // Rossi is not in zone SUD
        QCOMPARE(p.CampoRicerca()->text(), QString("rossi"));
    }

    // ------------------------------------------------------------ form

    void selectingACustomerFillsTheForm()
    {
        TestDb db;
        RecordingSeams seams;
        db.exec("update clienti set note=? where id=?",
                {"Citofono rotto\nsuonare al 2", TestDb::CittaBianca});
        ContainerClienti p;
        seleziona(p, "Città Bianca Srl");
        QCOMPARE(p.IdClienteSelezionato, QString::number(TestDb::CittaBianca));
        QCOMPARE(p.nome()->text(), QString("Città Bianca Srl"));
        QCOMPARE(p.indirizzo()->text(), QString("Piazza Università 2"));
        QCOMPARE(p.cap()->text(), QString("10121"));
        QCOMPARE(p.comune()->text(), QString("Torino"));
        QCOMPARE(p.prov()->text(), QString("TO"));
        QCOMPARE(p.tel()->text(), QString("011 2222"));
        QCOMPARE(p.costoservizio()->text(), QString("12.5"));
        QCOMPARE(p.zona()->currentText(), QString("SUD"));
        QCOMPARE(p.note()->toPlainText(), QString("Citofono rotto\nsuonare al 2"));

        // The customer without zone and cost shows both empty, not the previous customer's.
        seleziona(p, "Bianchi Luca");
        QCOMPARE(p.zona()->currentText(), QString());
        QCOMPARE(p.costoservizio()->text(), QString());
        QCOMPARE(p.tel()->text(), QString());
    }

    void aZoneNotYetInTheBoxShowsAsStored()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        seleziona(p, "Rossi Mario");
        QCOMPARE(p.zona()->currentText(), QString("NORD"));
        // Changed elsewhere while the page was open: the box has no row for it.
        db.exec("update clienti set zona='EST' where id=?", {TestDb::CittaBianca});
        seleziona(p, "Città Bianca Srl");
        QCOMPARE(p.zona()->currentText(), QString("EST"));
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        QCOMPARE(db.value("select zona from clienti where id=?", {TestDb::CittaBianca}).toString(),
                 QString("EST"));
    }

    void confirmInsertsANewCustomer_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("zonaScritta");
        QTest::addColumn<QString>("zonaSalvata");
        QTest::newRow("plain, zone trimmed and upper-cased") << "Verdi Anna"
                                                             << "  nord "
                                                             << "NORD";
        QTest::newRow("quote and percent") << "Dell'Orto 50% & C."
                                           << "sud"
                                           << "SUD";
        QTest::newRow("accented zone") << "Caffè Società"
                                       << " città alta "
                                       << "CITTÀ ALTA";
        QTest::newRow("no zone") << "Neri"
                                 << ""
                                 << "";
    }

    void confirmInsertsANewCustomer()
    {
        QFETCH(QString, nome);
        QFETCH(QString, zonaScritta);
        QFETCH(QString, zonaSalvata);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        p.nome()->setText(nome);
        p.comune()->setText("Bergamo");
        p.costoservizio()->setText("7.25");
        p.note()->setPlainText("riga 1\nriga 2");
        p.zona()->setEditText(zonaScritta);
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);

        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(db.count("clienti"), 5);
        const QVariant id = db.value("select id from clienti where nome=?", {nome});
        QVERIFY(id.isValid());
        QCOMPARE(db.value("select zona from clienti where id=?", {id}).toString(), zonaSalvata);
        QCOMPARE(db.value("select costoservizio from clienti where id=?", {id}).toDouble(), 7.25);
        QCOMPARE(db.value("select typeof(costoservizio) from clienti where id=?", {id}).toString(),
                 QString("real"));
        QCOMPARE(db.value("select note from clienti where id=?", {id}).toString(), QString("riga 1\nriga 2"));
        // The untouched one-blank province is kept as typed.
        QCOMPARE(db.value("select prov from clienti where id=?", {id}).toString(), QString(" "));

        // The form is empty, no customer is selected, the list and both zone boxes are fresh.
        QVERIFY(p.nome()->text().isEmpty());
        QVERIFY(p.zona()->currentText().isEmpty());
        QVERIFY(p.note()->toPlainText().isEmpty());
        QVERIFY(p.IdClienteSelezionato.isEmpty());
        QVERIFY(VociMenu(p.zona()).contains(zonaSalvata));
        QVERIFY(VociMenu(p.ZonaRicerca()).contains(zonaSalvata));

        // Found again by its own text, and shown back as it was typed.
        p.CampoRicerca()->setText(nome);
        p.EseguiRicerca();
        QCOMPARE(colonna(p.ElencoClienti(), 0), QStringList{nome});
        seleziona(p, nome);
        QCOMPARE(p.nome()->text(), nome);
        QCOMPARE(p.zona()->currentText(), zonaSalvata);
        QCOMPARE(p.costoservizio()->text(), QString("7.25"));
    }

    void confirmUpdatesTheSelectedCustomerAlsoAfterASearch()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        seleziona(p, "Rossi Mario");
        p.tel()->setText("333 9999");
        p.costoservizio()->setText("");
        // A search in between, and a selection that went away, keep the customer in the form.
        p.CampoRicerca()->setText("zzz");
        p.EseguiRicerca();
        QCOMPARE(p.ElencoClienti()->ListCount(), 0);
        p.ElencoClienti_Change();
        QCOMPARE(p.IdClienteSelezionato, QString::number(TestDb::Rossi));
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);

        QCOMPARE(db.count("clienti"), 4);
        QCOMPARE(db.value("select tel from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString("333 9999"));
        QVERIFY(db.value("select costoservizio from clienti where id=?", {TestDb::Rossi}).isNull());
        QCOMPARE(db.value("select zona from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString("NORD"));
        QVERIFY(p.IdClienteSelezionato.isEmpty());
        QVERIFY(p.tel()->text().isEmpty());
    }

    void clearEmptiesTheFormSoConfirmInserts()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        seleziona(p, "Rossi Mario");
        QTest::mouseClick(p.BevelButton2(), Qt::LeftButton);
        QVERIFY(p.IdClienteSelezionato.isEmpty());
        for (CampiPerDataBase* f : CampiPerDataBase::Fields(&p))
            QVERIFY2(f->text().isEmpty(), qPrintable(f->objectName()));
        QVERIFY(p.zona()->currentText().isEmpty());
        p.nome()->setText("Nuovo");
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        QCOMPARE(db.count("clienti"), 5);
        QCOMPARE(db.value("select nome from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString("Rossi Mario"));
    }

    void deleteRemovesOnlyTheCustomersRow()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        // Without a selection nothing goes, and nothing is asked.
        p.nome()->setText("typed for a new one");
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        QCOMPARE(db.count("clienti"), 4);
        QVERIFY(seams.questions.isEmpty());
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(p.nome()->text(), QString("typed for a new one"));

        seleziona(p, "D'Amico & Figli 10%");
        seams.answers = {1};
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        QCOMPARE(seams.questions.size(), 1);
        QCOMPARE(db.count("clienti"), 3);
        QCOMPARE(db.count("clienti", "id=?", {TestDb::DAmico}), 0);
        QCOMPARE(db.count("acquisti", "idcli=?", {TestDb::DAmico}), 2);
        QCOMPARE(db.count("giornisettimana", "idcliente=?", {TestDb::DAmico}), 2);
        QCOMPARE(p.ElencoClienti()->ListCount(), 3);
        QVERIFY(p.IdClienteSelezionato.isEmpty());
        QVERIFY(p.nome()->text().isEmpty());
        QVERIFY(seams.messages.isEmpty());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("spiegazione");
        QTest::addColumn<int>("risposta"); // -1: Escape
        QTest::addColumn<bool>("elimina");
        const QString nonPagati =
            "The customer has 2 unpaid purchases, total 8.20. They stay in the file, but "
            "no list or total will show them any more.";
        QTest::newRow("Cancel") << "D'Amico & Figli 10%" << qint64(TestDb::DAmico) << nonPagati << 0 << false;
        QTest::newRow("Escape") << "D'Amico & Figli 10%" << qint64(TestDb::DAmico) << nonPagati << -1
                                << false;
        QTest::newRow("Delete") << "D'Amico & Figli 10%" << qint64(TestDb::DAmico) << nonPagati << 1 << true;
        QTest::newRow("one paid, one not")
            << "Rossi Mario" << qint64(TestDb::Rossi)
            << "The customer has 1 unpaid purchases, total 2.50. They stay in the file, but no list or total "
               "will show them any more."
            << 1 << true;
        QTest::newRow("no purchases") << "Bianchi Luca" << qint64(TestDb::Bianchi) << QString() << 1 << true;
    }

    void deleteAsksFirst()
    {
        QFETCH(QString, nome);
        QFETCH(qint64, id);
        QFETCH(QString, spiegazione);
        QFETCH(int, risposta);
        QFETCH(bool, elimina);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        seleziona(p, nome);
        // The name in the form may have been changed: the question names the stored one.
        p.nome()->setText("changed");
        if (risposta >= 0) seams.answers = {risposta};
        const int acquisti = db.count("acquisti"), settimana = db.count("giornisettimana");
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);

        QCOMPARE(seams.questions.size(), 1);
        const Seams::Question& q = seams.questions.first();
        QCOMPARE(q.icon, 1);
        QCOMPARE(q.message, "Delete the customer \"" + nome + "\"?");
        QCOMPARE(q.explanation, spiegazione);
        QCOMPARE(q.buttons, (QStringList{"Cancel", "Delete"}));
        QCOMPARE(q.defaultButton, 0);
        QCOMPARE(q.escapeButton, 0);
        // Purchases and default weeks stay whatever the answer.
        QCOMPARE(db.count("acquisti"), acquisti);
        QCOMPARE(db.count("giornisettimana"), settimana);
        QCOMPARE(db.count("clienti", "id=?", {id}), elimina ? 0 : 1);
        QCOMPARE(db.count("clienti"), elimina ? 3 : 4);
        QCOMPARE(p.IdClienteSelezionato, elimina ? QString() : QString::number(id));
        QCOMPARE(p.nome()->text(), elimina ? QString() : QString("changed"));
        QVERIFY(seams.messages.isEmpty());
    }

    // The question holds nothing of the file: another program writes while it waits for its answer,
    // and a write lock another program takes meanwhile gets the delete's one wait, as at any other time.
    void deleteQuestionHoldsNothingOfTheFile_data()
    {
        QTest::addColumn<bool>("holdsTheLock");
        QTest::newRow("another program writes meanwhile") << false;
        QTest::newRow("another program holds the write lock for a moment") << true;
    }

    void deleteQuestionHoldsNothingOfTheFile()
    {
        QFETCH(bool, holdsTheLock);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        seleziona(p, "Rossi Mario");
        AltraConnessione other(db.path());
        QVERIFY(other.isOpen());
        bool written = false;
        QString held;
        seams.whileAsking = [&](const Seams::Question&) {
            held = WhatHoldsTheFile(ConnessioneDB);
            written = other.exec("begin immediate") && other.exec("update prodotti set prezzo=9 where id=1");
            if (holdsTheLock)
                other.releaseAfter(300);
            else
                written = written && other.exec("commit");
        };
        seams.answers = {1};
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        other.release();

        QVERIFY(written);
        QCOMPARE(other.value("select prezzo from prodotti where id=1").toDouble(), 9.0);
        QCOMPARE(seams.messages, QStringList());
        QCOMPARE(db.count("clienti", "id=?", {TestDb::Rossi}), 0);
        QCOMPARE(p.IdClienteSelezionato, QString());
        // Nor does anything else of the connection.
        QCOMPARE(held, QString());
    }

    void aNewCustomerNeverTakesAnIdStillNamed_data()
    {
        QTest::addColumn<QString>("orfani");
        QTest::addColumn<qint64>("atteso");
        // Customer 4, the last, is deleted first; it has no purchases of its own.
        QTest::newRow("no other rows name it") << "" << qint64(5);
        QTest::newRow("purchases of a customer gone long ago")
            << "insert into acquisti (idcli, giorno, mese, anno, totale) values (12, 1, 1, 2023, 4)"
            << qint64(13);
        QTest::newRow("a default week of a customer gone long ago")
            << "insert into giornisettimana (idcliente, giornosett, totale) values (9, 2, 1)" << qint64(10);
        QTest::newRow("an id stored as text")
            << "insert into acquisti (idcli, totale) values ('21', 1)" << qint64(22);
    }

    void aNewCustomerNeverTakesAnIdStillNamed()
    {
        QFETCH(QString, orfani);
        QFETCH(qint64, atteso);
        TestDb db;
        RecordingSeams seams;
        if (!orfani.isEmpty()) QVERIFY(db.exec(orfani));
        // The deleted customer's own default week and purchases stay behind.
        QVERIFY(db.exec("insert into giornisettimana (idcliente, giornosett, totale) values (4, 3, 2)"));
        QVERIFY(
            db.exec("insert into acquisti (idcli, giorno, mese, anno, totale, pagato) values (4, 2, 1, 2023, "
                    "7, 0)"));
        const int settimana = db.count("giornisettimana"), acquisti = db.count("acquisti");
        ContainerClienti p;
        seleziona(p, "Bianchi Luca");
        seams.answers = {1};
        QTest::mouseClick(p.BevelButton3(), Qt::LeftButton);
        QCOMPARE(db.count("clienti", "id=?", {TestDb::Bianchi}), 0);

        p.nome()->setText("Nuovo Cliente");
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        QVERIFY(seams.messages.isEmpty());
        const qint64 nuovo = db.value("select id from clienti where nome=?", {"Nuovo Cliente"}).toLongLong();
        QCOMPARE(nuovo, atteso);
        QCOMPARE(db.count("acquisti", "idcli=?", {nuovo}), 0);
        QCOMPARE(db.count("giornisettimana", "idcliente=?", {nuovo}), 0);
        QCOMPARE(db.count("giornisettimana"), settimana);
        QCOMPARE(db.count("acquisti"), acquisti);
        QCOMPARE(db.count("clienti"), 4);
    }

    void confirmOnACustomerDeletedMeanwhileKeepsTheForm()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        seleziona(p, "Rossi Mario");
        p.tel()->setText("nuovo numero");
        // Another window or program deletes the customer.
        QVERIFY(db.exec("delete from clienti where id=?", {TestDb::Rossi}));
        QTest::mouseClick(p.BevelButton4(), Qt::LeftButton);
        QCOMPARE(
            seams.messages,
            QStringList{
                "This record is no longer in the file (it was deleted meanwhile). Nothing was written."});
        QCOMPARE(db.count("clienti"), 3);
        QCOMPARE(db.count("clienti", "tel=?", {"nuovo numero"}), 0);
        QCOMPARE(p.tel()->text(), QString("nuovo numero"));
        QCOMPARE(p.nome()->text(), QString("Rossi Mario"));
        QCOMPARE(p.IdClienteSelezionato, QString::number(TestDb::Rossi));
    }

    void aFailedWriteKeepsTheForm_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<QString>("costo");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("update, read-only file") << "update"
                                                << "5" << true;
        QTest::newRow("insert, read-only file") << "insert"
                                                << "5" << true;
        QTest::newRow("delete, read-only file") << "delete"
                                                << "5" << true;
        QTest::newRow("service cost is no number") << "update"
                                                   << "dodici" << false;
    }

    void aFailedWriteKeepsTheForm()
    {
        QFETCH(QString, azione);
        QFETCH(QString, costo);
        QFETCH(bool, readOnly);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        seleziona(p, "Rossi Mario");
        if (azione == "insert") p.IdClienteSelezionato.clear();
        p.tel()->setText("nuovo numero");
        p.costoservizio()->setText(costo);
        if (readOnly) QVERIFY(db.exec("pragma query_only = 1"));
        if (azione == "delete") seams.answers = {1};
        QTest::mouseClick(azione == "delete" ? p.BevelButton3() : p.BevelButton4(), Qt::LeftButton);
        if (readOnly) QVERIFY(db.exec("pragma query_only = 0"));

        QCOMPARE(seams.messages.size(), 1);
        if (readOnly) QCOMPARE(seams.messages.first(), QString("attempt to write a readonly database"));
        QCOMPARE(db.count("clienti"), 4);
        QCOMPARE(db.value("select tel from clienti where id=?", {TestDb::Rossi}).toString(),
                 QString("333 1111"));
        QCOMPARE(p.tel()->text(), QString("nuovo numero"));
        QCOMPARE(p.nome()->text(), QString("Rossi Mario"));
        QCOMPARE(p.IdClienteSelezionato, azione == "insert" ? QString() : QString::number(TestDb::Rossi));
    }

    void zoneBoxesKeepWhatIsTypedWhenRebuilt()
    {
        TestDb db;
        RecordingSeams seams;
        db.exec("update clienti set zona='' where id=?", {TestDb::Rossi});
        ContainerClienti p;
        p.ZonaRicerca()->setEditText("NO");
        p.zona()->setEditText("typed");
        p.RigeneraMenuZona();
        // NULL and the empty text are two groups of the stored zones.
        QCOMPARE(VociMenu(p.ZonaRicerca()), QStringList({"", "", "NORD", "SUD"}));
        QCOMPARE(p.ZonaRicerca()->currentText(), QString("NO"));
        QCOMPARE(p.ZonaRicerca()->currentIndex(), -1);
        QCOMPARE(p.zona()->currentText(), QString("typed"));
    }

    // ------------------------------------------------------------ billing month

    void monthHasOneRowPerDay_data()
    {
        QTest::addColumn<int>("mese");
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("giorni");
        QTest::newRow("February 2024") << 2 << 2024 << 29;
        QTest::newRow("February 2023") << 2 << 2023 << 28;
        QTest::newRow("April") << 4 << 2024 << 30;
        QTest::newRow("December") << 12 << 2024 << 31;
        QTest::newRow("January") << 1 << 2025 << 31;
    }

    void monthHasOneRowPerDay()
    {
        QFETCH(int, mese);
        QFETCH(int, anno);
        QFETCH(int, giorni);
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        mostraMese(p, mese, anno);
        const ListBox* l = p.ListaMese();
        // No customer selected: the days and nothing else.
        QCOMPARE(l->ListCount(), giorni);
        for (int r = 0; r < giorni; ++r) {
            const QDate d(anno, mese, r + 1);
            QCOMPARE(l->Cell(r, 1), QLocale().toString(d, QLocale::LongFormat));
            QCOMPARE(l->Cell(r, 10), QString::number(d.dayOfWeek() % 7 + 1));
            QVERIFY(l->CellBold(r, 1));
            QCOMPARE(l->EffectiveCellType(r, 5), int(ListBox::TypeNormal));
        }
        QVERIFY(seams.messages.isEmpty());
    }

    void monthMarksSundaysAndSaturdays()
    {
        TestDb db;
        RecordingSeams seams;
        ContainerClienti p;
        mostraMese(p, 3, 2024);
        QCOMPARE(p.ListaMese()->Cell(2, 10), QString("1")); // Sunday 3 March 2024
        QCOMPARE(p.ListaMese()->Cell(1, 10), QString("7")); // Saturday 2 March 2024
        QCOMPARE(p.ListaMese()->Cell(3, 10), QString("2"));
    }

    void anEmptyYearBoxShowsTheCurrentYear()
    {
        TestDb db;
        RecordingSeams seams;
        seams.fixedToday = QDate(2024, 6, 20);
        ContainerClienti p;
        p.MenuMese()->setCurrentIndex(1);
        QCOMPARE(p.ListaMese()->ListCount(), 29);
        QCOMPARE(p.ListaMese()->Cell(0, 1), QLocale().toString(QDate(2024, 2, 1), QLocale::LongFormat));
        // A year box with a text that is no year shows no days, and beeps.
        QCOMPARE(seams.beeps, 0);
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
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        seleziona(p, "D'Amico & Figli 10%");
        p.TabPanel1()->setCurrentIndex(1);
        p.MenuMese()->setCurrentIndex(10);
        const ListBox* l = p.ListaMese();
        QCOMPARE(l->Cell(0, 1), QLocale().toString(QDate(2024, 11, 1), QLocale::LongFormat));
        for (const char* testo : {"2021", "2022"}) {
            ScriviAnno(p.MenuAnno(), testo);
            const int a = QString(testo).toInt();
            QCOMPARE(l->Cell(0, 1), QLocale().toString(QDate(a, 11, 1), QLocale::LongFormat));
            // The sample's two unpaid purchases of November 2022; none in 2021.
            QCOMPARE(colonna(l, 7).filter(QRegularExpression("^\\d+$")),
                     a == 2022 ? QStringList({"1", "2"}) : QStringList());
        }
        QCOMPARE(p.MenuMese()->currentText(), QString("11"));
        QVERIFY(seams.messages.isEmpty());
    }

    void monthListsTheUnpaidPurchasesWithCostAndTotal()
    {
        TestDb db;
        RecordingSeams seams;
        const qint64 a = nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 3), 1.5, 2, 3, 1, 0, 2);
        const qint64 b =
            nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 3), 2, 1, 2, QVariant(), QVariant());
        nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 3), 9, 1, 9, 1, 1); // paid
        const qint64 c = nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 10), 4, 1, 4, 0, QVariant());
        nuovoAcquisto(db, TestDb::Rossi, QDate(2024, 3, 3), 7, 1, 7, 0, 0);       // another customer
        nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 4, 3), 7, 1, 7, 0, 0); // another month
        ContainerClienti p;
        seleziona(p, "Città Bianca Srl");
        mostraMese(p, 3, 2024);
        const ListBox* l = p.ListaMese();

        QCOMPARE(l->ListCount(), 31 + 3 + 3);
        QCOMPARE(acquistiDelGiorno(l, 3), QList<int>({3, 4}));
        QCOMPARE(acquistiDelGiorno(l, 10), QList<int>({12}));
        QCOMPARE(l->Cell(3, 0), QString("PAN01"));
        QCOMPARE(l->Cell(3, 1), QString("Pane comune"));
        QCOMPARE(l->Cell(3, 2), QString("1.50"));
        QCOMPARE(l->Cell(3, 3), QString("2.00"));
        QCOMPARE(l->Cell(3, 4), QString("3.00"));
        QCOMPARE(l->Cell(3, 7), QString::number(a));
        QCOMPARE(l->Cell(3, 8), QString("2"));
        QCOMPARE(l->Cell(4, 7), QString::number(b));
        QCOMPARE(l->Cell(12, 7), QString::number(c));
        QVERIFY(l->CellCheck(3, 5));
        QVERIFY(!l->CellCheck(4, 5));
        QVERIFY(!l->CellCheck(3, 6));
        QCOMPARE(l->EffectiveCellType(3, 6), int(ListBox::TypeCheckbox));

        const int costo = l->ListCount() - 3;
        QCOMPARE(l->Cell(costo, 1), QString("Monthly service cost:"));
        QCOMPARE(l->Cell(costo, 4), QString("12.50"));
        QCOMPARE(l->Cell(costo + 1, 4), QString("-------"));
        QCOMPARE(l->Cell(costo + 2, 4), QString("21.50"));
        for (int r = costo; r < l->ListCount(); ++r) {
            QCOMPARE(l->Cell(r, 10), QString("999"));
            QCOMPARE(l->EffectiveCellType(r, 5), int(ListBox::TypeNormal));
        }
        QVERIFY(!l->CellBold(costo, 4));
        QVERIFY(l->CellBold(costo + 2, 4));
        QVERIFY(seams.messages.isEmpty());
    }

    void monthClosingRows_data()
    {
        QTest::addColumn<QVariant>("costo");
        QTest::addColumn<QList<double>>("totali");
        QTest::addColumn<QStringList>("chiusura");
        QTest::newRow("no cost, no purchases") << QVariant() << QList<double>{} << QStringList{};
        QTest::newRow("cost 0") << QVariant(0.0) << QList<double>{} << QStringList{};
        QTest::newRow("cost only") << QVariant(12.5) << QList<double>{}
                                   << QStringList{"12.50", "-------", "12.50"};
        QTest::newRow("cost kept as text by an old file")
            << QVariant("12.5") << QList<double>{} << QStringList{"12.50", "-------", "12.50"};
        QTest::newRow("negative sum") << QVariant() << QList<double>{2, -5} << QStringList{};
        QTest::newRow("purchases only")
            << QVariant() << QList<double>{2, 1.25} << QStringList{"-------", "3.25"};
    }

    void monthClosingRows()
    {
        QFETCH(QVariant, costo);
        QFETCH(QList<double>, totali);
        QFETCH(QStringList, chiusura);
        TestDb db;
        RecordingSeams seams;
        db.exec("update clienti set costoservizio=? where id=?", {costo, TestDb::Bianchi});
        for (double t : totali)
            nuovoAcquisto(db, TestDb::Bianchi, QDate(2024, 4, 5), t, 1, t, 0, 0);
        ContainerClienti p;
        seleziona(p, "Bianchi Luca");
        mostraMese(p, 4, 2024);
        const ListBox* l = p.ListaMese();
        QStringList fine;
        for (int r = 0; r < l->ListCount(); ++r)
            if (l->Cell(r, 10) == "999") fine << l->Cell(r, 4);
        QCOMPARE(fine, chiusura);
        QCOMPARE(l->ListCount(), 30 + int(totali.size()) + int(chiusura.size()));
    }

    void selectionNamesOnlyPurchaseRows()
    {
        TestDb db;
        RecordingSeams seams;
        const qint64 a = nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 1), 1, 1, 1, 0, 0);
        ContainerClienti p;
        seleziona(p, "Città Bianca Srl");
        mostraMese(p, 3, 2024);
        p.ListaMese()->SetListIndex(1);
        QCOMPARE(p.IdRigaMese, QString::number(a));
        p.ListaMese()->SetListIndex(0);
        QVERIFY(p.IdRigaMese.isEmpty());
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
        nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 4), 1, 1, 1, 0, 0);
        ContainerClienti p;
        p.resize(618, 800);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.TabPanel1()->setCurrentIndex(1);
        seleziona(p, "Città Bianca Srl");
        mostraMese(p, 3, 2024);
        ListBox* l = p.ListaMese();
        // Rows: 0 Fri 1, 1 Sat 2, 2 Sun 3, 3 Mon 4, 4 its purchase, 5 Tue 5 ...
        const auto colore = [l](int row, int col) {
            l->FlushRows();
            l->viewport()->repaint();
            const QImage img = l->viewport()->grab().toImage();
            const QRect cella = l->CellRect(row, col);
            return QColor(img.pixel(cella.topLeft() + QPoint(2, 2))).rgb();
        };
        const QRgb bianco = qRgb(255, 255, 255), grigio = qRgb(102, 102, 102);
        const QRgb domenica = qRgb(255, 136, 136), sabato = qRgb(136, 136, 255);
        QCOMPARE(colore(2, 0), domenica);
        QCOMPARE(colore(1, 6), sabato);
        QCOMPARE(colore(3, 0), bianco);
        QCOMPARE(colore(4, 3), bianco);
        l->SetListIndex(4);
        QCOMPARE(colore(4, 3), grigio);
        l->SetListIndex(2);
        QCOMPARE(colore(2, 0), domenica);
        l->SetListIndex(3);
        QCOMPARE(colore(3, 6), grigio);
        // Clicking a heading leaves the order as it is.
        const QStringList prima = colonna(l, 1);
        QTest::mouseClick(l->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(l->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(colonna(l, 1), prima);
    }

    void editingARowWritesItsOwnPurchase()
    {
        TestDb db;
        RecordingSeams seams;
        const qint64 a = nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 4), 1.499, 1, 1.499, 0, 0, 2);
        const qint64 b = nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 5), 2, 1, 2, 0, 0, 3);
        ContainerClienti p;
        seleziona(p, "Città Bianca Srl");
        mostraMese(p, 3, 2024);
        ListBox* l = p.ListaMese();
        const int ra = acquistiDelGiorno(l, 4).value(0), rb = acquistiDelGiorno(l, 5).value(0);
        QCOMPARE(l->Cell(ra, 7), QString::number(a));

        // The total follows the typing; nothing is stored until the editor closes.
        l->SetListIndex(rb);
        ScriviNellaCella(l, ra, 3, "2");
        QCOMPARE(l->Cell(ra, 4), QString("3.00"));
        QCOMPARE(db.value("select quantita from acquisti where id=?", {a}).toDouble(), 1.0);
        l->CommitEdit();
        // Stored in the edited row's purchase, not the selected one; the untouched price and the
        // product keep what they were.
        QCOMPARE(db.value("select quantita from acquisti where id=?", {a}).toDouble(), 2.0);
        QCOMPARE(db.value("select totale from acquisti where id=?", {a}).toDouble(), 3.0);
        QCOMPARE(db.value("select prezzo from acquisti where id=?", {a}).toDouble(), 1.499);
        QCOMPARE(db.value("select idprodotto from acquisti where id=?", {a}).toLongLong(), 2);
        QCOMPARE(db.value("select quantita from acquisti where id=?", {b}).toDouble(), 1.0);
        // The month's total follows: 16.00 with 1.499 for this row, now 3.00.
        QCOMPARE(l->Cell(l->ListCount() - 1, 4), QString("17.50"));

        ScriviNellaCella(l, ra, 0, "NEW");
        l->CommitEdit();
        QCOMPARE(db.value("select codice from acquisti where id=?", {a}).toString(), QString("NEW"));
        QCOMPARE(db.value("select quantita from acquisti where id=?", {a}).toDouble(), 2.0);
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(seams.beeps, 0);
    }

    void aCellThatIsNoNumberGoesBack()
    {
        TestDb db;
        RecordingSeams seams;
        const qint64 a = nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 4), 1.5, 1, 1.5, 0, 0);
        ContainerClienti p;
        seleziona(p, "Città Bianca Srl");
        mostraMese(p, 3, 2024);
        ListBox* l = p.ListaMese();
        const int r = acquistiDelGiorno(l, 4).value(0);
        ScriviNellaCella(l, r, 3, "due");
        QCOMPARE(l->Cell(r, 4), QString("0.00"));
        l->CommitEdit();
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(l->Cell(r, 3), QString("1.00"));
        QCOMPARE(l->Cell(r, 4), QString("1.50"));
        QCOMPARE(db.value("select quantita from acquisti where id=?", {a}).toDouble(), 1.0);
        QCOMPARE(db.value("select totale from acquisti where id=?", {a}).toDouble(), 1.5);
    }

    void rowsWithAMarkerTakeNoTypingAndAreNeverWritten()
    {
        TestDb db;
        RecordingSeams seams;
        nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 4), 1.5, 1, 1.5, 0, 0);
        ContainerClienti p;
        seleziona(p, "Città Bianca Srl");
        mostraMese(p, 3, 2024);
        ListBox* l = p.ListaMese();
        const QString giorno = l->Cell(0, 1);
        l->EditCell(0, 1);
        QVERIFY(l->ActiveCell());
        QTest::keyClicks(l->ActiveCell(), "xy");
        QTest::keyClick(l->ActiveCell(), Qt::Key_Return);
        l->CommitEdit();
        QCOMPARE(l->Cell(0, 1), giorno);
        const int totale = l->ListCount() - 1;
        l->EditCell(totale, 0);
        QTest::keyClicks(l->ActiveCell(), "5");
        l->CommitEdit();
        QCOMPARE(l->Cell(totale, 0), QString());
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
        seleziona(p, "D'Amico & Figli 10%");
        mostraMese(p, 11, 2022);
        ListBox* l = p.ListaMese();
        QCOMPARE(l->Cell(acquistiDelGiorno(l, 1).value(0), 7), QString("1"));

        // Another customer: its own month, from the same month and year boxes.
        seleziona(p, "Rossi Mario");
        l->FlushRows();
        QCOMPARE(acquistiDelGiorno(l, 1), QList<int>{});
        const QList<int> righe = acquistiDelGiorno(l, 3);
        QCOMPARE(righe.size(), 1);
        QCOMPARE(l->Cell(righe[0], 7), QString("4"));
        // Ticking there reaches that customer's purchase and leaves the first customer's alone.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(righe[0], 6).center());
        QCOMPARE(db.value("select pagato from acquisti where id=4").toInt(), 1);
        QCOMPARE(db.value("select pagato from acquisti where id=1").toInt(), 0);
        QVERIFY(db.value("select pagato from acquisti where id=2").isNull());
        QCOMPARE(db.value("select consegnato from acquisti where id=1").toInt(), 1);

        // No customer (Clear, Delete, Confirm): no month either.
        QTest::mouseClick(p.BevelButton2(), Qt::LeftButton);
        QCOMPARE(l->ListCount(), 0);
        QVERIFY(p.IdRigaMese.isEmpty());
        QVERIFY(seams.messages.isEmpty());
    }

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
        const qint64 a =
            nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 4), 1.5, 1, 1.5, QVariant(), QVariant());
        ContainerClienti p;
        p.resize(618, 800);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.TabPanel1()->setCurrentIndex(1);
        seleziona(p, "Città Bianca Srl");
        mostraMese(p, 3, 2024);
        ListBox* l = p.ListaMese();
        l->FlushRows();
        const int r = acquistiDelGiorno(l, 4).value(0);
        const auto clic = [&] {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(r, col).center());
        };
        const auto valore = [&] { return db.value("select " + campo + " from acquisti where id=?", {a}); };
        const auto tipo = [&] {
            return db.value("select typeof(" + campo + ") from acquisti where id=?", {a}).toString();
        };

        clic();
        QVERIFY(l->CellCheck(r, col));
        QCOMPARE(valore().toInt(), 1);
        QCOMPARE(tipo(), QString("integer"));
        clic();
        QVERIFY(!l->CellCheck(r, col));
        QCOMPARE(valore().toInt(), 0);
        QCOMPARE(tipo(), QString("integer"));
        // The row stays until the next build; a paid purchase then goes.
        clic();
        QCOMPARE(l->Cell(r, 7), QString::number(a));
        p.RecuperadatidadbElencoMese();
        QCOMPARE(acquistiDelGiorno(l, 4).size(), col == 6 ? 0 : 1);

        // A tick the file does not take goes back.
        if (col == 5) {
            QVERIFY(db.exec("pragma query_only = 1"));
            l->FlushRows();
            const int r2 = acquistiDelGiorno(l, 4).value(0);
            QVERIFY(l->CellCheck(r2, col));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->CellRect(r2, col).center());
            QVERIFY(db.exec("pragma query_only = 0"));
            QCOMPARE(seams.messages, QStringList{"attempt to write a readonly database"});
            QVERIFY(l->CellCheck(r2, col));
            QCOMPARE(valore().toInt(), 1);
        }
    }

    void aProductPickedFromTheMonthFillsThatRow()
    {
        TestDb db;
        RecordingSeams seams;
        const qint64 a = nuovoAcquisto(db, TestDb::CittaBianca, QDate(2024, 3, 4), 2.5, 3, 7.5, 0, 0, 1);
        ContainerClienti p;
        seleziona(p, "Città Bianca Srl");
        mostraMese(p, 3, 2024);
        ListBox* l = p.ListaMese();
        const int r = acquistiDelGiorno(l, 4).value(0);
        // One product matches the typed code: it comes at once into the row where Return was pressed.
        ScriviNellaCella(l, r, 0, "CRO");
        QTest::keyClick(l->ActiveCell(), Qt::Key_Return);
        QCOMPARE(l->Cell(r, 0), QString("CRO03"));
        QCOMPARE(l->Cell(r, 1), QString("Croissant"));
        QCOMPARE(l->Cell(r, 2), QString("1.10"));
        QCOMPARE(l->Cell(r, 3), QString("1"));
        QCOMPARE(l->Cell(r, 4), QString("1.10"));
        QCOMPARE(db.value("select codice from acquisti where id=?", {a}).toString(), QString("CRO03"));
        QCOMPARE(db.value("select idprodotto from acquisti where id=?", {a}).toLongLong(), TestDb::Croissant);
        QCOMPARE(db.value("select quantita from acquisti where id=?", {a}).toDouble(), 1.0);
        QCOMPARE(db.value("select totale from acquisti where id=?", {a}).toDouble(), 1.1);
        // The quantity is open for typing.
        QVERIFY(l->ActiveCell());
        QCOMPARE(l->EditColumn(), 3);
        QCOMPARE(l->EditRow(), r);

        // Return in the description searches descriptions with the description's text.
        ScriviNellaCella(l, r, 1, "focaccia");
        QTest::keyClick(l->ActiveCell(), Qt::Key_Return);
        QCOMPARE(l->Cell(r, 0), QString("FOC02"));
        QCOMPARE(db.value("select idprodotto from acquisti where id=?", {a}).toLongLong(), TestDb::Focaccia);
        QVERIFY(seams.messages.isEmpty());
    }

    // ------------------------------------------------------------ prints

    void listPrintsGoThroughTheListPrinter()
    {
        TestDb db;
        RecordingSeams seams;
        RecordPrinterPages pagine(500, 700);
        QTemporaryDir dir;
        seams.printToPdf(dir.filePath("unused.pdf"));
        ContainerClienti p;
        QTest::mouseClick(p.BevelButton5(), Qt::LeftButton);
        seleziona(p, "D'Amico & Figli 10%");
        mostraMese(p, 11, 2022);
        QTest::mouseClick(p.BevelButton7(), Qt::LeftButton);
        QCOMPARE(seams.pageSetups, 2);
        QCOMPARE(seams.printDialogs, 2);
        QVERIFY(GestioneStampa::FormatoDiStampa.isEmpty());
        QCOMPARE(int(pagine.jobs.size()), 2);
        QStringList elenco, mese;
        for (const GraphicsCall& c : pagine.jobs[0]->callsNamed("DrawString"))
            elenco << c.text();
        for (const GraphicsCall& c : pagine.jobs[1]->callsNamed("DrawString"))
            mese << c.text();
        QVERIFY(elenco.contains("Rossi Mario"));
        QVERIFY(elenco.contains("02 123456"));
        QVERIFY(mese.contains("Focaccia all'olio"));
        QVERIFY(mese.contains("13.20")); // 5.00 and 3.20 unpaid, and a service cost of 5.00
    }

    void billingPrintNamesTheCustomerAndMonthShown_data()
    {
        QTest::addColumn<QString>("anno");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("typed year") << "2022"
                                    << "D'Amico & Figli 10% - November 2022";
        // An empty box shows the current year, and the title says which.
        QTest::newRow("empty year box") << ""
                                        << "D'Amico & Figli 10% - November 2025";
    }

    void billingPrintNamesTheCustomerAndMonthShown()
    {
        QFETCH(QString, anno);
        QFETCH(QString, titolo);
        TestDb db;
        RecordingSeams seams;
        RecordPrinterPages pagine(500, 700);
        QTemporaryDir dir;
        seams.printToPdf(dir.filePath("unused.pdf"));
        ContainerClienti p;
        // Another customer first: the print must name the one shown when it is pressed.
        seams.fixedToday = QDate(2025, 3, 14);
        seleziona(p, "Rossi Mario");
        mostraMese(p, 11, 2022);
        seleziona(p, "D'Amico & Figli 10%");
        p.MenuAnno()->setEditText(anno);
        QTest::mouseClick(p.BevelButton7(), Qt::LeftButton);
        QCOMPARE(int(pagine.jobs.size()), 1);
        const QList<GraphicsCall> testi = pagine.jobs[0]->callsNamed("DrawString");
        QVERIFY(!testi.isEmpty());
        // The title comes first, above the headings and the rows.
        QCOMPARE(testi.first().text(), titolo);
        double primaIntestazione = -1;
        for (const GraphicsCall& c : testi)
            if (c.text() == "Code") primaIntestazione = c.number(2);
        QVERIFY(primaIntestazione > testi.first().number(2));
        for (const GraphicsCall& c : testi)
            QVERIFY2(!c.text().contains("Rossi"), qPrintable(c.text()));
    }

    void billingPrintStopsWhenTheNameCannotBeRead()
    {
        TestDb db;
        RecordingSeams seams;
        RecordPrinterPages pagine(500, 700);
        QTemporaryDir dir;
        seams.printToPdf(dir.filePath("unused.pdf"));
        ContainerClienti p;
        seleziona(p, "D'Amico & Figli 10%");
        mostraMese(p, 11, 2022);
        AltraConnessione other(db.path());
        QVERIFY(other.lockForWriting());
        seams.messages.clear();
        QTest::mouseClick(p.BevelButton7(), Qt::LeftButton);
        // A bill without its customer's name is not sent: one message, no job.
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.printDialogs, 0);
        QVERIFY(pagine.jobs.empty());
    }

    void cardTextHoldsTheAddressAndNotes_data()
    {
        QTest::addColumn<QVariantList>("valori");
        QTest::addColumn<QString>("scheda");
        QTest::newRow("full") << QVariantList{"Mario Rossi", "Via Roma 1", "00100", "Roma", "RM", "abc"}
                              << "Cliente: Mario Rossi - Indirizzo: Via Roma 1 00100 Roma (RM)\nNote: abc";
        QTest::newRow("name only") << QVariantList{"X",        QVariant(), QVariant(),
                                                   QVariant(), QVariant(), QVariant()}
                                   << "Cliente: X - Indirizzo:    ()\nNote: ";
        QTest::newRow("notes with CR and CR LF") << QVariantList{"Y", "", "", "", "", "uno\rdue\r\ntre"}
                                                 << "Cliente: Y - Indirizzo:    ()\nNote: uno\ndue\ntre";
    }

    void cardTextHoldsTheAddressAndNotes()
    {
        QFETCH(QVariantList, valori);
        QFETCH(QString, scheda);
        TestDb db(TestDb::NoSample);
        db.exec(
            "insert into clienti (nome, indirizzo, cap, comune, prov, note, tel) values (?,?,?,?,?,?,'999')",
            valori);
        const auto rs = ConnessioneDB.SQLSelect("select * from clienti");
        QVERIFY(rs && !rs->AtEnd());
        QCOMPARE(SchedeClienti::TestoScheda(*rs), scheda);
    }

    void cardsAreLaidOutDownThePage_data()
    {
        QTest::addColumn<double>("altezza");
        QTest::addColumn<QStringList>("schede");
        // Each card: page, y of its text, y of its line.
        QTest::addColumn<QList<QList<double>>>("posti");
        QTest::addColumn<double>("chiusura");
        const QString dueRighe = "a\nb"; // 24 high at these metrics
        QTest::newRow("two cards on one page") << 790.0 << QStringList{dueRighe, dueRighe}
                                               << QList<QList<double>>{{1, 30, 54}, {1, 71, 95}} << 115.0;
        QTest::newRow("reaching the bottom exactly breaks")
            << 95.0 << QStringList{dueRighe, dueRighe} << QList<QList<double>>{{1, 30, 54}, {2, 20, 44}}
            << 64.0;
        QTest::newRow("one point more fits") << 96.0 << QStringList{dueRighe, dueRighe}
                                             << QList<QList<double>>{{1, 30, 54}, {1, 71, 95}} << 115.0;
        QTest::newRow("a first card taller than the page stays on page one")
            << 50.0 << QStringList{dueRighe, "c"} << QList<QList<double>>{{1, 30, 54}, {2, 20, 32}} << 52.0;
        QTest::newRow("wrapped card") << 790.0 << QStringList{QString(60, 'w') + " " + QString(60, 'w')}
                                      << QList<QList<double>>{{1, 30, 54}} << 74.0;
    }

    void cardsAreLaidOutDownThePage()
    {
        QFETCH(double, altezza);
        QFETCH(QStringList, schede);
        QFETCH(QList<QList<double>>, posti);
        QFETCH(double, chiusura);
        RecordingGraphics g(538, altezza);
        g.lineHeightAt10 = 10; // 12 a line at size 12
        SchedeClienti::DisegnaSchede(g, schede);
        const QList<GraphicsCall> testi = g.callsNamed("DrawString");
        const QList<GraphicsCall> linee = g.callsNamed("DrawLine");
        QCOMPARE(testi.size(), posti.size());
        QCOMPARE(linee.size(), posti.size() + 1);
        for (int i = 0; i < posti.size(); ++i) {
            QCOMPARE(testi[i].page, int(posti[i][0]));
            QCOMPARE(testi[i].text(), schede[i]);
            QCOMPARE(testi[i].font, QString("Arial"));
            QCOMPARE(testi[i].size, 12.0);
            QCOMPARE(testi[i].number(1), 5.0);
            QCOMPARE(testi[i].number(2), posti[i][1]);
            QCOMPARE(testi[i].number(3), 533.0);
            QCOMPARE(linee[i].args, QVariantList({5.0, posti[i][2], 533.0, posti[i][2]}));
        }
        QCOMPARE(linee.last().args, QVariantList({5.0, chiusura, 533.0, chiusura}));
        QCOMPARE(linee.last().color, QColor(Qt::black));
    }

    void cardsFollowTheSearchFieldsAsTheyStand()
    {
        TestDb db;
        RecordingSeams seams;
        RecordPrinterPages pagine(538, 790);
        QTemporaryDir dir;
        seams.printToPdf(dir.filePath("unused.pdf"));
        ContainerClienti p;
        // Every customer, in name order.
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        QCOMPARE(int(pagine.jobs.size()), 1);
        QStringList nomi;
        for (const GraphicsCall& c : pagine.jobs[0]->callsNamed("DrawString"))
            nomi << c.text().section(" - ", 0, 0);
        QCOMPARE(nomi, QStringList({"Cliente: Bianchi Luca", "Cliente: Città Bianca Srl",
                                    "Cliente: D'Amico & Figli 10%", "Cliente: Rossi Mario"}));
        QCOMPARE(pagine.jobs[0]->callsNamed("DrawString")[2].text(),
                 QString("Cliente: D'Amico & Figli 10% - Indirizzo: Via dell'Orto 3 20100 Milano (MI)\n"
                         "Note: Suona due volte"));

        // Typed but not searched: the cards follow the field, the list does not.
        p.CampoRicerca()->setText("10%");
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        QCOMPARE(int(pagine.jobs.size()), 2);
        QCOMPARE(pagine.jobs[1]->callsNamed("DrawString").size(), 1);
        QCOMPARE(p.ElencoClienti()->ListCount(), 4);

        // Nobody matches: said, with no dialog and no job.
        seams.pageSetups = seams.printDialogs = 0;
        p.CampoRicerca()->setText("nessuno");
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        QCOMPARE(seams.pageSetups, 0);
        QCOMPARE(seams.printDialogs, 0);
        QCOMPARE(int(pagine.jobs.size()), 2);
        QCOMPARE(seams.messages, QStringList("There is nothing to print."));
        seams.messages.clear();

        // The printer dialog cancelled: nothing printed.
        seams.onPrintDialog = [](QPrinter&) { return false; };
        p.CampoRicerca()->clear();
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        QCOMPARE(seams.pageSetups, 1);
        QCOMPARE(int(pagine.jobs.size()), 2);
    }

    // The cards through the real printer dialog with two copies: a PDF file holds them twice, one
    // set after the other, each card where the first set has it; a range sends only its pages.
    void cardsThroughTheRealDialog_data()
    {
        QTest::addColumn<int>("from"); // 0: every page
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("sets"); // the cards found, in sets of all four
        QTest::newRow("two copies") << 0 << 2 << 2;
        QTest::newRow("page 2 only") << 2 << 1 << 0;
        QTest::newRow("page 1, three copies") << 1 << 3 << 3;
    }
    void cardsThroughTheRealDialog()
    {
        QFETCH(int, from);
        QFETCH(int, copies);
        QFETCH(int, sets);
        RICHIEDI_STRUMENTI_PDF("PDFTOTEXT", "PDFINFO");
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("schede.pdf");
        seams.onPageSetup = [](QPrinter& printer) {
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
        const auto answer = std::make_shared<EsitoDialogoStampa>();
        std::unique_ptr<QObject> guard;
        seams.onPrintDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            guard = RispondiDialogoStampa({from, from, copies}, answer);
            return seams.Seams::printDialog(printer, nullptr);
        };
        ContainerClienti p;
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        QVERIFY(answer->aperto && answer->chiuso);
        // The four sample cards take one page.
        if (sets == 0) {
            QVERIFY(!QFile::exists(file));
            return;
        }
        QCOMPARE(StrumentiPdf::Pagine(file), sets);
        QList<StrumentiPdf::Parola> schede;
        for (const StrumentiPdf::Parola& w : StrumentiPdf::Parole(file))
            if (w.testo == "Cliente:") schede << w;
        QCOMPARE(schede.size(), 4 * sets);
        for (int i = 4; i < schede.size(); ++i) {
            QCOMPARE(schede[i].pagina, i / 4 + 1);
            QVERIFY((schede[i].box.topLeft() - schede[i % 4].box.topLeft()).manhattanLength() < 0.01);
        }
    }

    void cardsPrintToPdf()
    {
        RICHIEDI_STRUMENTI_PDF("PDFTOTEXT");
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("schede.pdf");
        seams.onPageSetup = [](QPrinter& printer) {
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
        seams.onPrintDialog = [file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        };
        db.exec("update clienti set note=? where id=?", {"Cancello verde\rcitofono 2", TestDb::Rossi});
        // A card too long for one line wraps inside the area.
        db.exec("update clienti set note=? where id=?",
                {QString("Scala B interno 7, ").repeated(12), TestDb::Bianchi});
        ContainerClienti p;
        QTest::mouseClick(p.BevelButton6(), Qt::LeftButton);
        // The confirmed page setup is kept for the next prints.
        QVERIFY(!GestioneStampa::FormatoDiStampa.isEmpty());
        const QString testo = StrumentiPdf::Testo(file);
        QVERIFY2(
            testo.contains("Cliente: D'Amico & Figli 10% - Indirizzo: Via dell'Orto 3 20100 Milano (MI)"),
            qPrintable(testo));
        QVERIFY(testo.contains("Note: Suona due volte"));
        QVERIFY(
            testo.contains("Cliente: Città Bianca Srl - Indirizzo: Piazza Università 2 10121 Torino (TO)"));
        QVERIFY(testo.contains("Note: Cancello verde"));
        QVERIFY(testo.contains("citofono 2"));
        QVERIFY(testo.indexOf("Bianchi Luca") < testo.indexOf("Città Bianca") &&
                testo.indexOf("Città Bianca") < testo.indexOf("Rossi Mario"));
        // On paper: each card 5 inside the printable area's left edge, the first one's baseline 30
        // below its top, each card below the one before, in name order.
        const QList<StrumentiPdf::Parola> parole = StrumentiPdf::Parole(file);
        const QRectF area = areaStampabile();
        QList<QRectF> schede;
        for (const StrumentiPdf::Parola& w : parole)
            if (w.testo == "Cliente:") schede << w.box;
        QCOMPARE(schede.size(), 4);
        QVERIFY2(schede[0].top() < area.top() + 30 && schede[0].bottom() > area.top() + 30,
                 qPrintable(QString("%1..%2").arg(schede[0].top()).arg(schede[0].bottom())));
        for (int i = 0; i < schede.size(); ++i) {
            QVERIFY2(qAbs(schede[i].left() - (area.left() + 5)) < 1.5,
                     qPrintable(QString::number(schede[i].left())));
            if (i > 0) QVERIFY(schede[i].top() > schede[i - 1].bottom() + 17);
        }
        const QRectF bianchi = parola(parole, "Bianchi"), rossi = parola(parole, "Rossi");
        QVERIFY(qAbs(bianchi.top() - schede[0].top()) < 1 && qAbs(rossi.top() - schede[3].top()) < 1);
        // Each card's notes on the line below its name.
        const QRectF note = parola(parole, "Note:");
        QVERIFY(note.top() > schede[0].bottom() - 1 && note.top() < schede[1].top());
        for (const StrumentiPdf::Parola& w : parole)
            QVERIFY2(w.box.right() <= area.right() - 5 + 1, qPrintable(w.testo));
        const QString cartella = qEnvironmentVariable("PANDIX_SHOTS");
        if (!cartella.isEmpty()) {
            QFile::remove(cartella + "/customer-cards.pdf");
            QFile::copy(file, cartella + "/customer-cards.pdf");
        }
    }

    // The customer list on paper: the headings on the printable area's top edge, each centred on
    // its column, the six columns stretched over the area's width, each cell 3 inside its
    // column's left edge, the rows down the page in the list's order.
    void customerListPrintsItsColumnsAcrossThePage()
    {
        RICHIEDI_STRUMENTI_PDF("PDFTOTEXT");
        TestDb db;
        RecordingSeams seams;
        QTemporaryDir dir;
        const QString file = dir.filePath("elenco.pdf");
        seams.printToPdf(file);
        ContainerClienti p;
        QTest::mouseClick(p.BevelButton5(), Qt::LeftButton);
        const QList<StrumentiPdf::Parola> parole = StrumentiPdf::Parole(file);
        QVERIFY(!parole.isEmpty());
        const QRectF area = areaStampabile();

        const ListBox* l = p.ElencoClienti();
        double somma = 0;
        for (int c = 0; c < 6; ++c)
            somma += l->ColumnWidthActual(c);
        QList<double> x{area.left()}, w;
        for (int c = 0; c < 6; ++c) {
            w << int(l->ColumnWidthActual(c) * area.width() / somma);
            x << x.last() + w.last();
        }
        QVERIFY2(qAbs(x.last() - area.right()) < 6, qPrintable(QString::number(x.last())));
        const QStringList titoli{"Customer", "Address", "Zip", "City", "State", "Phone"};
        for (int c = 0; c < 6; ++c) {
            const QRectF t = parola(parole, titoli[c]);
            QVERIFY2(!t.isNull(), qPrintable(titoli[c]));
            QVERIFY2(qAbs(t.center().x() - (x[c] + w[c] / 2)) < 1.5,
                     qPrintable(titoli[c] + ": " + QString::number(t.center().x())));
            QVERIFY2(qAbs(t.top() - area.top()) < 2, qPrintable(titoli[c] + ": " + QString::number(t.top())));
        }
        // Rossi Mario's row: one cell in each column, all on one line.
        const QRectF nome = parola(parole, "Rossi");
        const QList<QRectF> celle{nome,
                                  parola(parole, "Via", 1, nome.top()),
                                  parola(parole, "20121"),
                                  parola(parole, "Milano", 1, nome.top()),
                                  parola(parole, "MI", 1, nome.top()),
                                  parola(parole, "333")};
        for (int c = 0; c < 6; ++c) {
            QVERIFY2(!celle[c].isNull(), qPrintable(QString::number(c)));
            QVERIFY2(qAbs(celle[c].left() - (x[c] + 3)) < 1.5,
                     qPrintable(QString("column %1: %2").arg(c).arg(celle[c].left())));
        }
        // The rows go down the page in the order the list shows them.
        QList<double> righe;
        for (int r = 0; r < l->ListCount(); ++r) {
            const QRectF b = parola(parole, l->Cell(r, 2));
            QVERIFY2(!b.isNull(), qPrintable(l->Cell(r, 2)));
            QVERIFY2(qAbs(b.left() - (x[2] + 3)) < 1.5, qPrintable(l->Cell(r, 2)));
            righe << b.top();
        }
        QVERIFY(righe.first() > parola(parole, "Zip").bottom());
        for (int r = 1; r < righe.size(); ++r)
            QVERIFY(righe[r] > righe[r - 1] + 8);
    }

    void screenshot()
    {
        TestDb db;
        RecordingSeams seams;
        nuovoAcquisto(db, TestDb::CittaBianca, QDate(2022, 11, 5), 1.5, 2, 3, 1, 0);
        nuovoAcquisto(db, TestDb::CittaBianca, QDate(2022, 11, 6), 2.5, 1, 2.5, 0, 0);
        ContainerClienti p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        seleziona(p, "Città Bianca Srl");
        tieni(p, "customers.png");
        p.TabPanel1()->setCurrentIndex(1);
        mostraMese(p, 11, 2022);
        p.ListaMese()->SetListIndex(5);
        QCoreApplication::processEvents();
        tieni(p, "customers-billing.png");
    }
};

PANDIX_TEST_MAIN(TstContainerClienti)
#include "tst_containerclienti.moc"
