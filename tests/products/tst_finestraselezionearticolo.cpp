#include "controls/ListBox.h"
#include "core/GestioneDB.h"
#include "products/FinestraSelezioneArticolo.h"

#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace
{
// Stands in for the month page: records what the picker hands back.
struct Consegna {
    bool mese = false;
    QStringList valori; // code, description, price, id
    ListBox* lista = nullptr;
    int riga = -1;
};

class Ricevitore : public RicevitoreSelezioneArticolo
{
public:
    QList<Consegna> consegne;
    void InserisciSelezioneArt(const QString& codice, const QString& descrizione, const QString& prezzo,
                               const QString& id, ListBox* lista, int riga) override
    {
        consegne << Consegna{false, {codice, descrizione, prezzo, id}, lista, riga};
    }
    void InserisciSelezioneArtMese(const QString& codice, const QString& descrizione, const QString& prezzo,
                                   const QString& id, ListBox* lista, int riga) override
    {
        consegne << Consegna{true, {codice, descrizione, prezzo, id}, lista, riga};
    }
};

// A receiving page that is a widget, as the month page is.
class PaginaRicevente : public QWidget, public Ricevitore
{
};

// A catalogue with the texts that trip up LIKE searches.
void catalogo(TestDb& db)
{
    const QVariantList prodotti[] = {
        {"PAN01", "Pane comune", 1.5},
        {"FOC", "Focaccia all'olio", 2.8},
        {"50P", "Pane 50% integrale", 3.0},
        {"500", "Pane 500 g", 2.0},
        {"B&B", "Biscotti & Burro", 4.25},
        {"DAM", "Torta D'Amico", 1234.5},
        {"P_1", "Pizza margherita", QVariant()},
        {"PX1", "Pizza bianca", 5.0},
        {"X1", QVariant(), 1.0},
        {QVariant(), "Senza codice", 1.0},
    };
    for (const QVariantList& p : prodotti)
        QVERIFY(db.exec("insert into prodotti (codice, descrizione, prezzo) values (?,?,?)", p));
}

QString idDi(const TestDb& db, const QString& codice)
{
    return db.value("select id from prodotti where codice=?", {codice}).toString();
}

QStringList colonna(const ListBox* l, int col)
{
    QStringList testi;
    for (int r = 0; r < l->ListCount(); ++r)
        testi << l->Cell(r, col);
    return testi;
}

void eliminaFinestreChiuse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TstFinestraSelezioneArticolo : public QObject
{
    Q_OBJECT

    // Every test records the dialogs and searches the catalogue above.
    std::optional<RecordingSeams> seams;
    std::optional<TestDb> db;
    // The list being edited on the receiving page: three rows whose record ids (10, 11, 12) sit
    // in the hidden cell 3.
    std::unique_ptr<ListBox> m_lista;
    Ricevitore m_ricevitore;

    DestinazioneSelezioneArticolo riga11() { return {&m_ricevitore, m_lista.get(), 3, "11"}; }

private slots:
    void init()
    {
        seams.emplace();
        db.emplace(TestDb::NoSample);
        catalogo(*db);
        m_lista = std::make_unique<ListBox>();
        m_lista->SetColumnCount(3);
        for (const char* id : {"10", "11", "12"})
            m_lista->AddRow({"", "", "", id});
        m_ricevitore.consegne.clear();
    }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FinestraSelezioneArticolo*>(w)) w->close();
        eliminaFinestreChiuse();
        m_lista.reset();
        db.reset();
        seams.reset();
    }

    void windowAndControls()
    {
        FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
        QCOMPARE(IstanzaFinestraSelezioneArticolo(), f);
        QCOMPARE(f->windowTitle(), QString("Found items"));
        QCOMPARE(f->size(), QSize(400, 300));
        QVERIFY(!f->isModal());
        QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f->ElencoArticoli()->ColumnWidths(), QString("10%,70%,*"));
        QCOMPARE(QStringList({f->ElencoArticoli()->Heading(0), f->ElencoArticoli()->Heading(1),
                              f->ElencoArticoli()->Heading(2)}),
                 QStringList({"Code", "Description", "Price"}));
        QCOMPARE(f->BottoneSeleziona()->text(), QString("Select"));
        QCOMPARE(f->PushButton2()->text(), QString("Cancel"));
        QCOMPARE(f->ElencoArticoli()->geometry(), QRect(20, 42, 360, 238));
        QCOMPARE(f->BottoneSeleziona()->geometry(), QRect(302, 9, 78, 24));
        QCOMPARE(f->PushButton2()->geometry(), QRect(20, 9, 69, 24));
        // Each heading shows whole, as designed and grown.
        const auto intestazioniIntere = [f] {
            QCoreApplication::processEvents();
            for (int c = 0; c < 3; ++c)
                QVERIFY2(!f->ElencoArticoli()->HeadingCut(c), qPrintable(f->ElencoArticoli()->Heading(c)));
        };
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        intestazioniIntere();
        f->resize(500, 400);
        intestazioniIntere();
        QCOMPARE(f->ElencoArticoli()->geometry(), QRect(20, 42, 460, 338));
        QCOMPARE(f->BottoneSeleziona()->geometry(), QRect(402, 9, 78, 24));
        QCOMPARE(f->PushButton2()->geometry(), QRect(20, 9, 69, 24));
    }

    void singleHitIsSentAtOnce_data()
    {
        QTest::addColumn<bool>("perDescrizione");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QStringList>("atteso"); // code, description, price
        QTest::newRow("code") << false << "PAN01" << 0 << QStringList{"PAN01", "Pane comune", "1.50"};
        QTest::newRow("code, case ignored")
            << false << "pan" << 2 << QStringList{"PAN01", "Pane comune", "1.50"};
        QTest::newRow("description, month list")
            << true << "biscotti" << -1 << QStringList{"B&B", "Biscotti & Burro", "4.25"};
        QTest::newRow("percent sign is literal")
            << true << "50%" << 0 << QStringList{"50P", "Pane 50% integrale", "3.00"};
        QTest::newRow("underscore is literal")
            << false << "P_1" << 0 << QStringList{"P_1", "Pizza margherita", "0.00"};
        QTest::newRow("ampersand") << false << "B&B" << -1 << QStringList{"B&B", "Biscotti & Burro", "4.25"};
        QTest::newRow("quote, grouped price")
            << true << "D'Amico" << 0 << QStringList{"DAM", "Torta D'Amico", "1,234.50"};
    }
    void singleHitIsSentAtOnce()
    {
        QFETCH(bool, perDescrizione);
        QFETCH(QString, testo);
        QFETCH(int, indice);
        QFETCH(QStringList, atteso);

        QPointer<FinestraSelezioneArticolo> f = IstanzaFinestraSelezioneArticolo();
        QVERIFY(f->isVisible());
        if (perDescrizione)
            f->RicercaDescrizione(testo, 1, indice, riga11());
        else
            f->RicercaCodice(testo, 1, indice, riga11());

        QCOMPARE(m_ricevitore.consegne.size(), 1);
        const Consegna& c = m_ricevitore.consegne.first();
        QCOMPARE(c.mese, indice < 0);
        QCOMPARE(c.valori, atteso << idDi(*db, atteso.first()));
        QCOMPARE(c.lista, m_lista.get());
        QCOMPARE(c.riga, 1);
        QVERIFY(seams->messages.isEmpty());
        eliminaFinestreChiuse();
        QVERIFY(f.isNull());
    }

    void severalHitsWaitForASelection()
    {
        FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();

        // Every product with a code, ordered by description also when searching by code.
        f->RicercaCodice("", 1, 0, riga11());
        QCOMPARE(colonna(f->ElencoArticoli(), 1),
                 QStringList({"", "Biscotti & Burro", "Focaccia all'olio", "Pane 50% integrale", "Pane 500 g",
                              "Pane comune", "Pizza bianca", "Pizza margherita", "Torta D'Amico"}));
        QCOMPARE(f->ElencoArticoli()->ColumnCount(), 3);
        QCOMPARE(f->ElencoArticoli()->ListIndex(), -1);
        QVERIFY(!f->BottoneSeleziona()->isEnabled());
        QVERIFY(m_ricevitore.consegne.isEmpty());

        f->ElencoArticoli()->SetListIndex(2);
        QVERIFY(f->BottoneSeleziona()->isEnabled());
        f->ElencoArticoli()->SetListIndex(-1);
        QVERIFY(!f->BottoneSeleziona()->isEnabled());
        QCOMPARE(f->idArticoloSelezionato, qint64(0));

        f->ElencoArticoli()->SetListIndex(2);
        QTest::mouseClick(f->BottoneSeleziona(), Qt::LeftButton);
        QCOMPARE(m_ricevitore.consegne.size(), 1);
        QCOMPARE(m_ricevitore.consegne.first().valori,
                 QStringList({"FOC", "Focaccia all'olio", "2.80", idDi(*db, "FOC")}));
        QVERIFY(!f->isVisible());
    }

    void doubleClickSendsTheRow()
    {
        FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
        f->RicercaDescrizione("pizza", 1, -1, riga11());
        QCOMPARE(f->ElencoArticoli()->ListCount(), 2);
        f->ElencoArticoli()->FlushRows();
        QWidget* viewport = f->ElencoArticoli()->viewport();
        const QRect cella = f->ElencoArticoli()->visualRect(f->ElencoArticoli()->model()->index(1, 1));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, cella.center());
        QCOMPARE(m_ricevitore.consegne.size(), 1);
        QVERIFY(m_ricevitore.consegne.first().mese);
        QCOMPARE(m_ricevitore.consegne.first().valori.first(), QString("P_1"));
    }

    // The picker does not block the page: while it is open the page may move its selection or
    // reload its rows. The product still goes to the row that asked for it.
    void productGoesToTheRowThatAsked()
    {
        FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
        f->RicercaDescrizione("pane", 1, 0, riga11());
        m_lista->SetListIndex(0);
        m_lista->InsertRow(0, {"", "", "", "9"});
        f->ElencoArticoli()->SetListIndex(0);
        f->InviaDati();
        QCOMPARE(m_ricevitore.consegne.size(), 1);
        QCOMPARE(m_ricevitore.consegne.first().riga, 2);
        QCOMPARE(m_lista->Cell(2, 3), QString("11"));
    }

    void nothingIsWrittenWhenTheRowIsGone_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("row deleted") << 0;
        QTest::newRow("list reloaded without it") << 1;
        QTest::newRow("list destroyed") << 2;
        QTest::newRow("no receiving page") << 3;
        QTest::newRow("receiving page destroyed") << 4;
    }
    void nothingIsWrittenWhenTheRowIsGone()
    {
        QFETCH(int, caso);
        QPointer<FinestraSelezioneArticolo> f = IstanzaFinestraSelezioneArticolo();
        DestinazioneSelezioneArticolo d = riga11();
        auto* pagina = new PaginaRicevente;
        if (caso == 3)
            d.pagina = nullptr;
        else if (caso == 4)
            d.pagina = pagina;
        f->RicercaDescrizione("pane", 1, 0, d);
        if (caso == 0)
            m_lista->RemoveRow(1);
        else if (caso == 1)
            m_lista->DeleteAllRows();
        else if (caso == 2)
            m_lista.reset();
        delete pagina;
        f->ElencoArticoli()->SetListIndex(0);
        f->InviaDati();
        QVERIFY(m_ricevitore.consegne.isEmpty());
        QCOMPARE(seams->beeps, 1);
        eliminaFinestreChiuse();
        QVERIFY(f.isNull());
    }

    void sendingWithoutASelectionOnlyWarns()
    {
        FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
        f->RicercaCodice("P", 1, 0, riga11());
        f->ElencoArticoli()->SetListIndex(1);
        // A second search replaces the rows and forgets the choice; this one finds nothing.
        f->RicercaCodice("zzz", 1, 0, riga11());
        QCOMPARE(f->ElencoArticoli()->ListCount(), 0);
        QVERIFY(!f->BottoneSeleziona()->isEnabled());
        QVERIFY(f->CodiceArticoloDaInviare.isEmpty());
        f->InviaDati();
        QCOMPARE(seams->messages, QStringList{"Non hai selezionato nessun articolo!"});
        QVERIFY(m_ricevitore.consegne.isEmpty());
        QVERIFY(f->isVisible());
        QCOMPARE(IstanzaFinestraSelezioneArticolo(), f);
    }

    void failedQueryShowsTheMessageAndAnEmptyList()
    {
        FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
        f->RicercaCodice("P", 1, 0, riga11());
        f->ElencoArticoli()->SetListIndex(0);
        QVERIFY(db->exec("alter table prodotti rename to prodotti_vecchi"));
        f->RicercaCodice("P", 1, 0, riga11());
        QCOMPARE(seams->messages, QStringList{"no such table: prodotti"});
        QCOMPARE(f->ElencoArticoli()->ListCount(), 0);
        QVERIFY(!f->BottoneSeleziona()->isEnabled());
        QVERIFY(m_ricevitore.consegne.isEmpty());
    }

    void cancelSendsNothing()
    {
        QPointer<FinestraSelezioneArticolo> f = IstanzaFinestraSelezioneArticolo();
        f->RicercaCodice("P", 1, 0, riga11());
        f->ElencoArticoli()->SetListIndex(0);
        QTest::mouseClick(f->PushButton2(), Qt::LeftButton);
        eliminaFinestreChiuse();
        QVERIFY(f.isNull());
        QVERIFY(m_ricevitore.consegne.isEmpty());
        // The next request gets a new, empty picker.
        FinestraSelezioneArticolo* nuova = IstanzaFinestraSelezioneArticolo();
        QCOMPARE(nuova->ElencoArticoli()->ListCount(), 0);
        QCOMPARE(nuova->IndiceTabellaRitorno, qint64(0));
    }
};

PANDIX_TEST_MAIN(TstFinestraSelezioneArticolo)
#include "tst_finestraselezionearticolo.moc"
