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
struct Delivery {
    bool mese = false;
    QStringList values; // code, description, price, id
    ListBox* lista = nullptr;
    int riga = -1;
};

class Receiver : public ProductPickReceiver
{
public:
    QList<Delivery> deliveries;
    void InserisciSelezioneArt(const QString& codice, const QString& descrizione, const QString& prezzo,
                               const QString& id, ListBox* lista, int riga) override
    {
        deliveries << Delivery{false, {codice, descrizione, prezzo, id}, lista, riga};
    }
    void InserisciSelezioneArtMese(const QString& codice, const QString& descrizione, const QString& prezzo,
                                   const QString& id, ListBox* lista, int riga) override
    {
        deliveries << Delivery{true, {codice, descrizione, prezzo, id}, lista, riga};
    }
};

// A receiving page that is a widget, as the month page is.
class ReceivingPage : public QWidget, public Receiver
{
};

// A catalogue with the texts that trip up LIKE searches.
void catalogue(TestDb& db)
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

QString idOf(const TestDb& db, const QString& codice)
{
    return db.value("select id from prodotti where codice=?", {codice}).toString();
}

QStringList column(const ListBox* l, int col)
{
    QStringList texts;
    for (int r = 0; r < l->ListCount(); ++r)
        texts << l->Cell(r, col);
    return texts;
}

void deleteClosedWindows()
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
    std::unique_ptr<ListBox> m_list;
    Receiver m_receiver;

    PickTarget row11() { return {&m_receiver, m_list.get(), 3, "11"}; }

private slots:
    void init()
    {
        seams.emplace();
        db.emplace(TestDb::NoSample);
        catalogue(*db);
        m_list = std::make_unique<ListBox>();
        m_list->SetColumnCount(3);
        for (const char* id : {"10", "11", "12"})
            m_list->AddRow({"", "", "", id});
        m_receiver.deliveries.clear();
    }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FinestraSelezioneArticolo*>(w)) w->close();
        deleteClosedWindows();
        m_list.reset();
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
        const auto wholeHeadings = [f] {
            QCoreApplication::processEvents();
            for (int c = 0; c < 3; ++c)
                QVERIFY2(!f->ElencoArticoli()->HeadingCut(c), qPrintable(f->ElencoArticoli()->Heading(c)));
        };
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        wholeHeadings();
        f->resize(500, 400);
        wholeHeadings();
        QCOMPARE(f->ElencoArticoli()->geometry(), QRect(20, 42, 460, 338));
        QCOMPARE(f->BottoneSeleziona()->geometry(), QRect(402, 9, 78, 24));
        QCOMPARE(f->PushButton2()->geometry(), QRect(20, 9, 69, 24));
    }

    void singleHitIsSentAtOnce_data()
    {
        QTest::addColumn<bool>("byDescription");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected"); // code, description, price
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
        QFETCH(bool, byDescription);
        QFETCH(QString, testo);
        QFETCH(int, index);
        QFETCH(QStringList, expected);

        QPointer<FinestraSelezioneArticolo> f = IstanzaFinestraSelezioneArticolo();
        QVERIFY(f->isVisible());
        if (byDescription)
            f->RicercaDescrizione(testo, 1, index, row11());
        else
            f->RicercaCodice(testo, 1, index, row11());

        QCOMPARE(m_receiver.deliveries.size(), 1);
        const Delivery& c = m_receiver.deliveries.first();
        QCOMPARE(c.mese, index < 0);
        QCOMPARE(c.values, expected << idOf(*db, expected.first()));
        QCOMPARE(c.lista, m_list.get());
        QCOMPARE(c.riga, 1);
        QVERIFY(seams->messages.isEmpty());
        deleteClosedWindows();
        QVERIFY(f.isNull());
    }

    void severalHitsWaitForASelection()
    {
        FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();

        // Every product with a code, ordered by description also when searching by code.
        f->RicercaCodice("", 1, 0, row11());
        QCOMPARE(column(f->ElencoArticoli(), 1),
                 QStringList({"", "Biscotti & Burro", "Focaccia all'olio", "Pane 50% integrale", "Pane 500 g",
                              "Pane comune", "Pizza bianca", "Pizza margherita", "Torta D'Amico"}));
        QCOMPARE(f->ElencoArticoli()->ColumnCount(), 3);
        QCOMPARE(f->ElencoArticoli()->ListIndex(), -1);
        QVERIFY(!f->BottoneSeleziona()->isEnabled());
        QVERIFY(m_receiver.deliveries.isEmpty());

        f->ElencoArticoli()->SetListIndex(2);
        QVERIFY(f->BottoneSeleziona()->isEnabled());
        f->ElencoArticoli()->SetListIndex(-1);
        QVERIFY(!f->BottoneSeleziona()->isEnabled());
        QCOMPARE(f->idArticoloSelezionato, qint64(0));

        f->ElencoArticoli()->SetListIndex(2);
        QTest::mouseClick(f->BottoneSeleziona(), Qt::LeftButton);
        QCOMPARE(m_receiver.deliveries.size(), 1);
        QCOMPARE(m_receiver.deliveries.first().values,
                 QStringList({"FOC", "Focaccia all'olio", "2.80", idOf(*db, "FOC")}));
        QVERIFY(!f->isVisible());
    }

    void doubleClickSendsTheRow()
    {
        FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
        f->RicercaDescrizione("pizza", 1, -1, row11());
        QCOMPARE(f->ElencoArticoli()->ListCount(), 2);
        f->ElencoArticoli()->FlushRows();
        QWidget* viewport = f->ElencoArticoli()->viewport();
        const QRect cell = f->ElencoArticoli()->visualRect(f->ElencoArticoli()->model()->index(1, 1));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_receiver.deliveries.size(), 1);
        QVERIFY(m_receiver.deliveries.first().mese);
        QCOMPARE(m_receiver.deliveries.first().values.first(), QString("P_1"));
    }

    // The picker does not block the page: while it is open the page may move its selection or
    // reload its rows. The product still goes to the row that asked for it.
    void productGoesToTheRowThatAsked()
    {
        FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
        f->RicercaDescrizione("pane", 1, 0, row11());
        m_list->SetListIndex(0);
        m_list->InsertRow(0, {"", "", "", "9"});
        f->ElencoArticoli()->SetListIndex(0);
        f->InviaDati();
        QCOMPARE(m_receiver.deliveries.size(), 1);
        QCOMPARE(m_receiver.deliveries.first().riga, 2);
        QCOMPARE(m_list->Cell(2, 3), QString("11"));
    }

    void nothingIsWrittenWhenTheRowIsGone_data()
    {
        QTest::addColumn<int>("testCase");
        QTest::newRow("row deleted") << 0;
        QTest::newRow("list reloaded without it") << 1;
        QTest::newRow("list destroyed") << 2;
        QTest::newRow("no receiving page") << 3;
        QTest::newRow("receiving page destroyed") << 4;
    }
    void nothingIsWrittenWhenTheRowIsGone()
    {
        QFETCH(int, testCase);
        QPointer<FinestraSelezioneArticolo> f = IstanzaFinestraSelezioneArticolo();
        PickTarget d = row11();
        auto* page = new ReceivingPage;
        if (testCase == 3)
            d.page = nullptr;
        else if (testCase == 4)
            d.page = page;
        f->RicercaDescrizione("pane", 1, 0, d);
        if (testCase == 0)
            m_list->RemoveRow(1);
        else if (testCase == 1)
            m_list->DeleteAllRows();
        else if (testCase == 2)
            m_list.reset();
        delete page;
        f->ElencoArticoli()->SetListIndex(0);
        f->InviaDati();
        QVERIFY(m_receiver.deliveries.isEmpty());
        QCOMPARE(seams->beeps, 1);
        deleteClosedWindows();
        QVERIFY(f.isNull());
    }

    void sendingWithoutASelectionOnlyWarns()
    {
        FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
        f->RicercaCodice("P", 1, 0, row11());
        f->ElencoArticoli()->SetListIndex(1);
        // A second search replaces the rows and forgets the choice; this one finds nothing.
        f->RicercaCodice("zzz", 1, 0, row11());
        QCOMPARE(f->ElencoArticoli()->ListCount(), 0);
        QVERIFY(!f->BottoneSeleziona()->isEnabled());
        QVERIFY(f->CodiceArticoloDaInviare.isEmpty());
        f->InviaDati();
        QCOMPARE(seams->messages, QStringList{"Non hai selezionato nessun articolo!"});
        QVERIFY(m_receiver.deliveries.isEmpty());
        QVERIFY(f->isVisible());
        QCOMPARE(IstanzaFinestraSelezioneArticolo(), f);
    }

    void failedQueryShowsTheMessageAndAnEmptyList()
    {
        FinestraSelezioneArticolo* f = IstanzaFinestraSelezioneArticolo();
        f->RicercaCodice("P", 1, 0, row11());
        f->ElencoArticoli()->SetListIndex(0);
        QVERIFY(db->exec("alter table prodotti rename to prodotti_vecchi"));
        f->RicercaCodice("P", 1, 0, row11());
        QCOMPARE(seams->messages, QStringList{"no such table: prodotti"});
        QCOMPARE(f->ElencoArticoli()->ListCount(), 0);
        QVERIFY(!f->BottoneSeleziona()->isEnabled());
        QVERIFY(m_receiver.deliveries.isEmpty());
    }

    void cancelSendsNothing()
    {
        QPointer<FinestraSelezioneArticolo> f = IstanzaFinestraSelezioneArticolo();
        f->RicercaCodice("P", 1, 0, row11());
        f->ElencoArticoli()->SetListIndex(0);
        QTest::mouseClick(f->PushButton2(), Qt::LeftButton);
        deleteClosedWindows();
        QVERIFY(f.isNull());
        QVERIFY(m_receiver.deliveries.isEmpty());
        // The next request gets a new, empty picker.
        FinestraSelezioneArticolo* fresh = IstanzaFinestraSelezioneArticolo();
        QCOMPARE(fresh->ElencoArticoli()->ListCount(), 0);
        QCOMPARE(fresh->IndiceTabellaRitorno, qint64(0));
    }
};

PANDIX_TEST_MAIN(TstFinestraSelezioneArticolo)
#include "tst_finestraselezionearticolo.moc"
