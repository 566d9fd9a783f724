#include "MainWindowFixture.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"
#include "Typing.h"

#include "calendar/ContainerCalendario.h"
#include "controls/ListBoxModificabili.h"
#include "core/GestioneDB.h"
#include "customers/ContainerClienti.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

#include <sqlite3.h>

namespace
{

// The row of `list` whose hidden id cell holds `id`, or -1.
// The row of a purchase, by the id in the hidden column after the shown ones.
int rowOf(const ListBox* list, qint64 id)
{
    return rowWith(list, list->ColumnCount(), QString::number(id));
}

} // namespace

// Lists that other pages change show the file as it is each time their page is shown.
struct PagesFixture : MainFixture {
    void show(int page) { w->PannelloPrincipale()->setCurrentIndex(page); }
};

class TstPagesShown : public QObject
{
    Q_OBJECT
private slots:
    void calendarCustomersFollowTheFile()
    {
        PagesFixture f;
        ContainerCalendario* page = f.w->myccContainerCalendario;
        f.show(3);
        page->CampoRicerca()->setText("Milano");
        page->EseguiRicerca();
        ListBox* list = page->ElencoClienti();
        QCOMPARE(list->ListCount(), 2);
        list->SetListIndex(rowOf(list, TestDb::Rossi));
        QCOMPARE(page->IdClienteSelezionato, QString::number(TestDb::Rossi));
        QCOMPARE(page->ListaGiorno(0)->ListCount(), 1); // Rossi's Sunday

        // Another page adds a customer and renames another.
        f.show(2);
        QVERIFY(f.db.exec(
            "insert into clienti (id, nome, comune, zona) values (7, 'Verdi Anna', 'Milano', 'NORD')"));
        QVERIFY(f.db.exec("update clienti set nome='Rossi Maria' where id=?", {TestDb::Rossi}));
        f.show(3);
        QCOMPARE(page->CampoRicerca()->text(), QString("Milano"));
        QCOMPARE(list->ListCount(), 3);
        QVERIFY(rowOf(list, 7) >= 0);
        const int reds = rowOf(list, TestDb::Rossi);
        QCOMPARE(list->Cell(reds, 0), QString("Rossi Maria"));
        // The selected customer stays selected, and its grids stay.
        QCOMPARE(list->ListIndex(), reds);
        QVERIFY(list->Selected(reds));
        QCOMPARE(page->IdClienteSelezionato, QString::number(TestDb::Rossi));
        QCOMPARE(page->ListaGiorno(0)->ListCount(), 1);

        // Deleted elsewhere: no longer listed, selected or shown.
        f.show(2);
        QVERIFY(f.db.exec("delete from clienti where id=?", {TestDb::Rossi}));
        f.show(3);
        QCOMPARE(list->ListCount(), 2);
        QCOMPARE(rowOf(list, TestDb::Rossi), -1);
        QCOMPARE(list->ListIndex(), -1);
        QVERIFY(page->IdClienteSelezionato.isEmpty());
        QCOMPARE(page->ListaGiorno(0)->ListCount(), 0);
        QVERIFY(f.seams.messages.isEmpty());
    }

    void billingYearsFollowTheFile()
    {
        PagesFixture f;
        ContainerClienti* page = f.w->myccContainerClienti;
        f.show(2);
        QCOMPARE(menuItems(page->MenuAnno()), QStringList{"2022"});
        page->MenuAnno()->setCurrentIndex(0);
        // The month autocompile or a new purchase writes a year the box did not have.
        f.show(3);
        QVERIFY(
            f.db.exec("insert into acquisti (idcli, giorno, mese, anno, totale) values (2, 1, 1, 2031, 1)"));
        f.show(2);
        QCOMPARE(menuItems(page->MenuAnno()), (QStringList{"2031", "2022"}));
        // The year shown stays shown, and selected.
        QCOMPARE(page->MenuAnno()->currentText(), QString("2022"));
        QCOMPARE(page->MenuAnno()->currentIndex(), 1);
        QVERIFY(f.seams.messages.isEmpty());
    }

    // The years come from the year index, a few look-ups in all: showing the page does not go through
    // the purchases, however many years of them the file holds.
    void billingYearsAreLookedUpNotCounted()
    {
        PagesFixture f;
        ContainerClienti* page = f.w->myccContainerClienti;
        constexpr int purchases = 30000;
        QVERIFY(f.db.exec(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
            "insert into acquisti (idcli, giorno, mese, anno, totale) select i % 4 + 1, i % 28 + 1, "
            "i % 12 + 1, 2019 + i % 3, 1 from n",
            {purchases}));
        f.show(3);
        // SQLite's count of the steps of its programs while the page is shown, a hundred at a time.
        qint64 steps = 0;
        sqlite3_progress_handler(
            ConnessioneDB.Handle(), 100,
            [](void* counted) {
                *static_cast<qint64*>(counted) += 100;
                return 0;
            },
            &steps);
        f.show(2);
        sqlite3_progress_handler(ConnessioneDB.Handle(), 0, nullptr, nullptr);
        QCOMPARE(menuItems(page->MenuAnno()), (QStringList{"2022", "2021", "2020", "2019"}));
        QVERIFY2(steps < purchases / 10, qPrintable(QString::number(steps)));
        QVERIFY(f.seams.messages.isEmpty());
    }
};

PANDIX_TEST_MAIN(TstPagesShown)
#include "tst_pagesshown.moc"
