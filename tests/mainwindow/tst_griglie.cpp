#include "MainWindowFixture.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "calendar/ContainerCalendario.h"
#include "controls/ListBoxModificabili.h"
#include "customers/ContainerClienti.h"
#include "daily/ContainerCalendarioGiorno.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

namespace
{

// Selects the row of `list` whose hidden id cell holds `id`.
bool selectId(ListBox* list, qint64 id)
{
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->Cell(r, list->ColumnCount()) == QString::number(id)) {
            list->SetListIndex(r);
            return true;
        }
    return false;
}

} // namespace

// The editable grids of every page, on the real main window with their own settings.
class TstGriglie : public QObject
{
    Q_OBJECT

    TestDb db;
private slots:
    void cleanup()
    {
        delete Window1Aperta();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void tabNeverLandsInAnUnseenColumn_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::newRow("customers: billing month") << "billing";
        QTest::newRow("calendar: month") << "month";
        QTest::newRow("calendar: Monday of the week") << "week";
        QTest::newRow("daily list") << "daily";
    }
    void tabNeverLandsInAnUnseenColumn()
    {
        QFETCH(QString, grid);
        RecordingSeams seams;
        Window1* w = openMain();
        ListBoxModificabili* list = nullptr;
        if (grid == "billing") {
            ContainerClienti* page = w->myccContainerClienti;
            w->PannelloPrincipale()->setCurrentIndex(2);
            page->TabPanel1()->setCurrentIndex(1);
            QVERIFY(selectId(page->ElencoClienti(), TestDb::DAmico));
            page->MenuAnno()->setEditText("2022");
            page->MenuMese()->setCurrentIndex(10);
            page->RecuperadatidadbElencoMese();
            list = page->ListaMese();
        } else if (grid == "month" || grid == "week") {
            ContainerCalendario* page = w->myccContainerCalendario;
            w->PannelloPrincipale()->setCurrentIndex(3);
            page->TabPanel1()->setCurrentIndex(grid == "month" ? 1 : 0);
            page->MenuAnno()->setEditText("2022");
            page->MenuMese()->setCurrentIndex(10);
            QVERIFY(selectId(page->ElencoClienti(), TestDb::DAmico));
            list = grid == "month" ? page->ListaMese() : page->ListaGiorno(1);
        } else {
            ContainerCalendarioGiorno* page = w->myccContainerCalendarioGiorno;
            w->PannelloPrincipale()->setCurrentIndex(5);
            page->whichDate = QDate(2022, 11, 1);
            page->RigeneraElencoGiorno();
            list = page->ListaGiorno();
        }
        QVERIFY(list->ListCount() > 0);

        // Through several rows forwards from the first cell, then backwards from the last row.
        for (const bool back : {false, true}) {
            list->SelezionaUltimaRIgaInserita(back ? list->ListCount() - 1 : 0, 0);
            for (int i = 0; i < 3 * list->ColumnCount(); ++i) {
                QLineEdit* editor = list->ActiveCell();
                QVERIFY(editor);
                if (back)
                    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
                else
                    QTest::keyClick(editor, Qt::Key_Tab);
                QVERIFY(list->ActiveCell());
                QVERIFY2(
                    list->ColumnWidthActual(list->EditColumn()) > 0,
                    qPrintable(QString("row %1, column %2").arg(list->EditRow()).arg(list->EditColumn())));
            }
            list->CommitEdit();
        }
        QVERIFY(seams.messages.isEmpty());
    }
};

PANDIX_TEST_MAIN(TstGriglie)
#include "tst_griglie.moc"
