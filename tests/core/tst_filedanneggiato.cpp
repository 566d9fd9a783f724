#include "../calendar/CalendarioFixture.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "controls/CampiPerDataBase.h"
#include "controls/ListBox.h"
#include "core/App.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "customers/ContainerClienti.h"
#include "customers/ContainerScadenziario.h"
#include "products/ContainerProdotti.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <sqlite3.h>

// A data file whose pages are overwritten while the program runs: once the damage is met, the program
// says so and writes nothing more to the file for the rest of the run, so that its message ("wrote
// nothing to it") stays true; what can still be read is still shown.
namespace
{
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

int rowOf(ListBox* list, const QString& text)
{
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->Cell(r, 0) == text) return r;
    return -1;
}

// The leaf pages of the purchases table, in the order of their rows.
QList<int> purchaseLeaves()
{
    QList<int> pages;
    const auto rs = ConnessioneDB.SQLSelect(
        "select pageno from dbstat where name='acquisti' and pagetype='leaf' order by path");
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        pages << int(rs->IdxField(1).IntegerValue());
    return pages;
}

// Overwrites the page, as a failing disk does, and moves the file's change counter on so that the
// open connection reads its pages from the file again.
bool overwritePage(const QString& path, int page)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    uchar counter[4];
    if (!f.seek(24) || f.read(reinterpret_cast<char*>(counter), 4) != 4) return false;
    qToBigEndian<quint32>(qFromBigEndian<quint32>(counter) + 1, counter);
    return f.seek(24) && f.write(reinterpret_cast<const char*>(counter), 4) == 4 &&
           f.seek(qint64(page - 1) * 4096) && f.write(QByteArray(4096, char(0x5a))) == 4096;
}
} // namespace

class TstFileDanneggiato : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            delete w;
        QCoreApplication::processEvents();
    }

    void noWriteOnceTheDamageIsMet_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("damage");
        // The payment schedule reads every unpaid purchase and meets the overwritten page; the action
        // that follows writes where nothing is damaged.
        for (const char* action : {"product price Confirm", "customer Confirm", "Delete customer",
                                   "autocompile", "Paid all", "Repeat for all week", "consolidation"})
            QTest::newRow(qPrintable(QString("%1 after the schedule met the damage").arg(action)))
                << action << "met before";
        // Nothing has met the damage yet: the autocompile's own first purchase lands on the overwritten
        // page, after the action has read the customers, the month and the default weeks.
        QTest::newRow("autocompile meeting the damage part-way") << "autocompile"
                                                                 << "met part-way";
    }

    void noWriteOnceTheDamageIsMet()
    {
        QFETCH(QString, action);
        QFETCH(QString, damage);
        TestDb db;
        // Two years of Bianchi's bread, unpaid: enough rows for many pages.
        QVERIFY(
            db.exec("with recursive n(i) as (select 0 union all select i + 1 from n where i < 2999) "
                    "insert into acquisti (idcli, idprodotto, data, giorno, mese, anno, codice, descrizione, "
                    "prezzo, quantita, totale) select ?, 1, '2021-01-01 00:00:00', i % 28 + 1, i % 12 + 1, "
                    "2020 + i % 2, 'PAN01', 'Pane comune', 2.5, 1, 2.5 from n",
                    {TestDb::Bianchi}));
        RecordingSeams seams;

        // The page, as the user left it before the action.
        std::unique_ptr<QWidget> page;
        ContainerProdotti* prodotti = nullptr;
        ContainerClienti* clienti = nullptr;
        ContainerCalendario* calendario = nullptr;
        if (action == "product price Confirm") {
            page.reset(prodotti = new ContainerProdotti);
            prodotti->ElencoProdotti()->SetListIndex(rowOf(prodotti->ElencoProdotti(), "PAN01"));
            QCOMPARE(prodotti->prezzo()->text(), QString("2.5"));
            prodotti->prezzo()->setText("2.75");
        } else if (action == "customer Confirm" || action == "Delete customer") {
            page.reset(clienti = new ContainerClienti);
            clienti->ElencoClienti()->SetListIndex(rowOf(clienti->ElencoClienti(), "Rossi Mario"));
            QCOMPARE(clienti->nome()->text(), QString("Rossi Mario"));
            clienti->nome()->setText("Rossi Mario Srl");
            if (action == "Delete customer") seams.answers = {1}; // delete
        } else if (action != "consolidation") {
            page.reset(calendario = new ContainerCalendario);
            if (action == "autocompile") {
                Calendario::mostraMese(*calendario, 3, 2023);
                seams.answers = {1}; // fill
            } else {
                Calendario::selezionaCliente(*calendario, TestDb::DAmico);
                Calendario::mostraMese(*calendario, 11, 2022);
            }
        }
        QCOMPARE(seams.messages, QStringList());

        const QList<int> leaves = purchaseLeaves();
        QVERIFY(leaves.size() > 10);
        // In the middle of the old purchases, or where the next purchase goes.
        QVERIFY(
            overwritePage(db.path(), damage == "met part-way" ? leaves.last() : leaves[leaves.size() / 2]));
        const QString damaged = Lingua::kFileDanneggiato().arg(QDir::toNativeSeparators(db.path()));
        if (damage == "met before") {
            ContainerScadenziario scadenziario;
            scadenziario.RecuperadatidadbElencoMese();
            QCOMPARE(seams.messages, QStringList{damaged});
            // That action is over.
            QCoreApplication::processEvents();
            seams.messages.clear();
        }
        const QByteArray before = digest(db.path());

        if (prodotti) prodotti->BevelButton4_Action();
        if (action == "customer Confirm") clienti->BevelButton4_Action();
        if (action == "Delete customer") clienti->BevelButton3_Action();
        if (action == "autocompile") calendario->BevelButton10_Action(calendario->BevelButton10());
        if (action == "Paid all") calendario->BevelButton16_Action(calendario->BevelButton16());
        if (action == "Repeat for all week") calendario->BevelButton14_Action(calendario->BevelButton14());
        if (action == "consolidation") QVERIFY(IstanzaApp()->_ManutenzioneConsolidazone_Action());

        // Said once, and true: no word of success, and the file is as it was.
        QCOMPARE(seams.messages, QStringList{damaged});
        QCOMPARE(digest(db.path()), before);
        QVERIFY(sqlite3_get_autocommit(ConnessioneDB.Handle()));
        if (prodotti) QCOMPARE(prodotti->prezzo()->text(), QString("2.75"));
        if (clienti && action == "customer Confirm")
            QCOMPARE(clienti->nome()->text(), QString("Rossi Mario Srl"));

        // It stays true for the rest of the run: the next action's write is refused as well, with the
        // same message.
        QCoreApplication::processEvents();
        seams.messages.clear();
        {
            ContainerProdotti nuovo;
            nuovo.codice()->setText("SEG04");
            nuovo.descrizione()->setText("Pane di segale");
            nuovo.prezzo()->setText("3.4");
            nuovo.BevelButton4_Action();
            QCOMPARE(seams.messages, QStringList{damaged});
            QCOMPARE(nuovo.codice()->text(), QString("SEG04"));
        }
        QCOMPARE(digest(db.path()), before);

        // What is not damaged can still be read and shown.
        QCoreApplication::processEvents();
        seams.messages.clear();
        ContainerClienti elenco;
        QCOMPARE(elenco.ElencoClienti()->ListCount(), 4);
        QVERIFY(rowOf(elenco.ElencoClienti(), "Rossi Mario") >= 0);
        QCOMPARE(seams.messages, QStringList());
        QCOMPARE(db.count("prodotti"), 3);
    }
};

PANDIX_TEST_MAIN(TstFileDanneggiato)
#include "tst_filedanneggiato.moc"
