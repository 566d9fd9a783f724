#include "FinestreSelezione.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "controls/ListBoxModificabili.h"
#include "grids/GrigliaMese.h"
#include "products/RicevitoreSelezioneArticolo.h"

#include <QPushButton>

namespace
{
// A page of its own that takes the month products: it records what reaches it.
struct Ricevitore : RicevitoreSelezioneArticolo {
    QList<QStringList> mese;
    int settimana = 0;
    void InserisciSelezioneArt(const QString&, const QString&, const QString&, const QString&, ListBox*,
                               int) override
    {
        ++settimana;
    }
    void InserisciSelezioneArtMese(const QString& codice, const QString& descrizione, const QString& prezzo,
                                   const QString& id, ListBox* lista, int riga) override
    {
        mese << QStringList{codice, descrizione, prezzo, id, lista->objectName(), QString::number(riga)};
    }
};

// A month grid: the day row of a Monday, a purchase (id 7), and the total row.
void griglia(ListBoxModificabili& l)
{
    l.setObjectName("griglia");
    l.SetColumnCount(12);
    QStringList giorno(12), acquisto(12), totale(12);
    giorno[1] = "Monday, February 5, 2024";
    giorno[GrigliaMese::ColonnaMarcatore] = "2";
    acquisto[0] = "foc";
    acquisto[1] = "olio";
    acquisto[GrigliaMese::ColonnaIdAcquisto] = "7";
    totale[4] = "5.00";
    totale[GrigliaMese::ColonnaMarcatore] = GrigliaMese::MarcatoreChiusura;
    l.AddRow(giorno);
    l.AddRow(acquisto);
    l.AddRow(totale);
}
} // namespace

// The key handling that every month grid shares, seen from a page other than the month page.
class TstGrigliaMese : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { chiudiFinestre(); }

    void keys_data()
    {
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("tasto");
        QTest::addColumn<bool>("usato");
        QTest::addColumn<QStringList>("prodotto");
        const QString invio(ListBox::KeyReturn);
        const QStringList nessuno;
        QTest::newRow("letter in a day row") << 0 << 1 << "a" << true << nessuno;
        QTest::newRow("Return in a day row") << 0 << 0 << invio << true << nessuno;
        QTest::newRow("Delete in the total row") << 2 << 1 << QString(ListBox::KeyDelete) << true << nessuno;
        QTest::newRow("letter in a purchase") << 1 << 0 << "a" << false << nessuno;
        QTest::newRow("Return in the price") << 1 << 2 << invio << false << nessuno;
        QTest::newRow("Return in the code searches codes")
            << 1 << 0 << invio << true
            << QStringList{"FOC02", "Focaccia all'olio", "3.20", "2", "griglia", "1"};
        QTest::newRow("Return in the description searches descriptions")
            << 1 << 1 << invio << true
            << QStringList{"FOC02", "Focaccia all'olio", "3.20", "2", "griglia", "1"};
    }
    void keys()
    {
        QFETCH(int, riga);
        QFETCH(int, colonna);
        QFETCH(QString, tasto);
        QFETCH(bool, usato);
        QFETCH(QStringList, prodotto);
        TestDb db;
        RecordingSeams seams;
        ListBoxModificabili l;
        griglia(l);
        Ricevitore pagina;
        QCOMPARE(GrigliaMese::ListaMese_CellKeyDown2(&l, riga, colonna, tasto, &pagina), usato);
        QCOMPARE(pagina.mese, prodotto.isEmpty() ? QList<QStringList>() : QList<QStringList>{prodotto});
        QCOMPARE(pagina.settimana, 0);
        QVERIFY(!pickerAperto());
    }

    // With several hits the answer waits for the user and reaches the asking row where it is then.
    void answerFindsTheAskingRow()
    {
        TestDb db;
        RecordingSeams seams;
        ListBoxModificabili l;
        griglia(l);
        l.SetCell(1, 0, "0");
        Ricevitore pagina;
        QVERIFY(GrigliaMese::ListaMese_CellKeyDown2(&l, 1, 0, QString(ListBox::KeyReturn), &pagina));
        FinestraSelezioneArticolo* picker = pickerAperto();
        QVERIFY(picker);
        QCOMPARE(picker->ElencoArticoli()->ListCount(), 3);
        QCOMPARE(picker->IndiceTabellaRitorno, qint64(-1));
        l.InsertRow(0, QStringList(12)); // the rows move down
        picker->ElencoArticoli()->SetListIndex(0);
        QTest::mouseClick(picker->BottoneSeleziona(), Qt::LeftButton);
        QCOMPARE(pagina.mese.size(), 1);
        QCOMPARE(pagina.mese[0].last(), QString("2"));
    }
};

PANDIX_TEST_MAIN(TstGrigliaMese)
#include "tst_grigliamese.moc"
