/*
 * Drives the real pages up to each point where they wait for the user, and looks at the data file
 * from a second connection at that moment. Each data row names one place, and the test body picks
 * the page and button from that name. Hooks on the recording seams, or on the opened dialog for
 * the day picker, run the same probe and then decline. The probe's counts are compared at the end,
 * so a place that never waits fails as surely as one that holds the file.
 */
#include "../calendar/CalendarFixture.h"
#include "ModalDialog.h"
#include "OtherConnection.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "controls/ListBox.h"
#include "core/App.h"
#include "core/GestioneDB.h"
#include "core/GestioneStampa.h"
#include "core/HeldFile.h"
#include "customers/ContainerClienti.h"
#include "daily/ContainerCalendarioGiorno.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <functional>

// Every place where the program waits for the user (a question, a message, a print or page-setup
// dialog, a picker) holds nothing of the data file: another program reads and writes it meanwhile,
// and the connection has no statement part-way and no transaction open.
class TstAskingHoldsNothing : public QObject
{
    Q_OBJECT

    // What was seen each time the program waited: what held the file, and whether another program's
    // write got through.
    struct Meanwhile {
        QStringList holding;
        // Goes up only when both the read and the insert of the other connection succeed.
        int written = 0;
        int waits = 0;
    };

private slots:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            delete w;
        // Lets events still queued by this row run before the next row opens its own database.
        QCoreApplication::processEvents();
    }

    void everyPlaceThatAsks_data()
    {
        QTest::addColumn<QString>("place");
        // These names are also matched in the test body, some by prefix, so a name changed here
        // must change there too. "customer list's page setup" is caught by "customer", but "Delete
        // customer question" needs its full text.
        for (const char* place :
             {"Delete customer question", "autocompile question", "customer cards' printer dialog",
              "customer list's page setup", "billing month's page setup", "nothing to print",
              "month sheet's page setup", "program's page setup", "labels' printer dialog", "day picker",
              "failure said after a job"})
            QTest::newRow(place) << QString(place);
    }

    void everyPlaceThatAsks()
    {
        QFETCH(QString, place);
        TestDb db;
        RecordingSeams seams;
        OtherConnection other(db.path());
        QVERIFY(other.isOpen());
        Meanwhile seen;
        // The wait is counted first, so a refused read or write leaves `written` behind `waits`.
        // The connection is examined before the other program touches the file.
        const auto meanwhile = [&] {
            ++seen.waits;
            const QString holding = WhatHoldsTheFile(ConnessioneDB);
            if (!holding.isEmpty()) seen.holding << holding;
            if (other.value("select count(*) from clienti").isValid() &&
                other.exec("insert into prodotti (codice, descrizione, prezzo) values ('ALT', 'Altro', 1)"))
                ++seen.written;
        };
        // Every dialog is answered "no": nothing else is written.
        seams.whileAsking = [&](const Seams::Question&) { meanwhile(); };
        seams.whileMessage = [&](const QString&) { meanwhile(); };
        seams.onPageSetup = [&](QPrinter&) {
            meanwhile();
            return false;
        };
        seams.onPrintDialog = [&](QPrinter&) {
            meanwhile();
            return false;
        };

        if (place == "Delete customer question" || place.startsWith("customer") ||
            place.startsWith("billing") || place == "nothing to print") {
            ContainerClienti p;
            p.ElencoClienti()->SetListIndex(0);
            QVERIFY(!p.IdClienteSelezionato.isEmpty());
            if (place == "Delete customer question") p.BevelButton3_Action();
            if (place == "customer cards' printer dialog") p.BevelButton6_Action();
            if (place == "customer list's page setup") p.BevelButton5_Action();
            if (place == "billing month's page setup") {
                // Index 10 is the eleventh entry of the month menu; the list must have rows, so
                // that there is a month to print.
                p.MenuAnno()->setEditText("2022");
                p.MenuMese()->setCurrentIndex(10);
                QVERIFY(p.ListaMese()->ListCount() > 0);
                p.BevelButton7_Action();
            }
            if (place == "nothing to print") {
                // The same button as for the cards, but with a search that matches no customer.
                p.CampoRicerca()->setText("nobody by this name");
                p.BevelButton6_Action();
            }
        } else if (place == "autocompile question" || place.startsWith("month sheet") ||
                   place == "day picker") {
            ContainerCalendario p;
            CalendarFixture::selectCustomer(p, TestDb::DAmico);
            CalendarFixture::showMonth(p, 11, 2022);
            QVERIFY(p.ListaMese()->ListCount() > 0);
            if (place == "autocompile question") p.BevelButton10_Action(p.BevelButton10());
            if (place.startsWith("month sheet")) p.BevelButton13_Action(p.BevelButton13());
            if (place == "day picker") {
                // Registered before the button is pressed, because the action does not return
                // while the picker is open. The probe runs first, then reject() closes the picker
                // and lets the action go on.
                whenOpened([&](QWidget* dialog) {
                    meanwhile();
                    if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
                });
                p.BevelButton11_Action(p.BevelButton11());
            }
        } else if (place == "program's page setup") {
            ImpostaFormatoDiStampa();
        } else if (place == "labels' printer dialog") {
            ContainerCalendarioGiorno p;
            p.whichDate = QDate(2022, 11, 1);
            // Fills the day's list from the date just set, so the date must come first.
            p.RigeneraElencoGiorno();
            QVERIFY(p.ListaGiorno()->ListCount() > 0);
            p.StampaEtichetteDymo();
        } else if (place == "failure said after a job") {
            // Both zones need tidying, so the job has already changed customer 1 when customer 2
            // fails.
            QVERIFY(db.exec("update clienti set zona=' sud' where id in (1, 2)"));
            // Created after the update above, which it would otherwise abort at customer 2. The
            // probe's insert can succeed during the message only if the failed job has already
            // ended its transaction.
            QVERIFY(db.exec("create trigger blocca before update on clienti when new.id = 2 begin select "
                            "raise(abort, 'zona bloccata'); end"));
            IstanzaApp()->_ManutenzioneConsolidazone_Action();
            QCOMPARE(seams.messages, QStringList{"zona bloccata"});
        }

        // The cards ask for the page setup first, when none is kept yet.
        QVERIFY(seen.waits >= 1);
        QCOMPARE(seen.holding, QStringList());
        // Two waits need two successful writes; the check for at least one wait keeps 0 = 0 from
        // passing.
        QCOMPARE(seen.written, seen.waits);
        QCOMPARE(seams.askedWhileHeld, QStringList());
        // Every probe adds a row with the same code, so the rows count the waits, and a write lost
        // afterwards would show here.
        QCOMPARE(db.count("prodotti", "codice='ALT'"), seen.waits);
    }
};

PANDIX_TEST_MAIN(TstAskingHoldsNothing)
#include "tst_askingholdsnothing.moc"
