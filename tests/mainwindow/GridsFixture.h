#pragma once

#include "MainWindowFixture.h"

#include "calendar/ContainerCalendario.h"
#include "controls/ListBoxModificabili.h"
#include "controls/OrviSourceListItem.h"
#include "customers/ContainerClienti.h"
#include "daily/ContainerCalendarioGiorno.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QTabWidget>

#include <memory>

// The editable grids of every page, on the real main window with their own settings.

// Selects the row of `list` whose hidden id cell holds `id`.
inline bool selectId(ListBox* list, qint64 id)
{
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->Cell(r, list->ColumnCount()) == QString::number(id)) {
            list->SetListIndex(r);
            return true;
        }
    return false;
}

// The text of the list's total row, or "" when the list has no closing rows.
inline QString totale(const ListBox* list)
{
    const int n = list->ListCount();
    if (n < 2 || list->Cell(n - 2, 4) != "-------") return QString();
    return list->Cell(n - 1, 4);
}

// A record's written columns as the file holds them, "codice|descrizione|prezzo|quantita|totale|idprodotto".
inline QString rowInFile(const TestDb& db, const QString& tabella, qint64 id)
{
    return db
        .value("select codice||'|'||descrizione||'|'||prezzo||'|'||quantita||'|'||totale||'|'||idprodotto "
               "from " +
                   tabella + " where id=?",
               {id})
        .toString();
}

// Every cell of a grid's row, the hidden ones too.
inline QStringList rowCells(const ListBox* list, int r)
{
    QStringList c;
    for (int i = 0; i < 12; ++i)
        c << list->Cell(r, i);
    return c;
}

struct GridsFixture : MainFixture {
    // Shows the grid named `grid` with the sample's November 2022 (the daily list: its 1st),
    // for customer `customer` where the grid is one customer's.
    ListBoxModificabili* grid(const QString& grid, qint64 customer = TestDb::DAmico)
    {
        if (grid == "billing") {
            ContainerClienti* page = w->myccContainerClienti;
            w->PannelloPrincipale()->setCurrentIndex(2);
            page->TabPanel1()->setCurrentIndex(1);
            if (!selectId(page->ElencoClienti(), customer)) return nullptr;
            page->MenuAnno()->setEditText("2022");
            page->MenuMese()->setCurrentIndex(10);
            page->RecuperadatidadbElencoMese();
            return page->ListaMese();
        }
        if (grid == "month" || grid == "week") {
            ContainerCalendario* page = w->myccContainerCalendario;
            w->PannelloPrincipale()->setCurrentIndex(3);
            page->TabPanel1()->setCurrentIndex(grid == "month" ? 1 : 0);
            page->MenuAnno()->setEditText("2022");
            page->MenuMese()->setCurrentIndex(10);
            if (!selectId(page->ElencoClienti(), customer)) return nullptr;
            return grid == "month" ? page->ListaMese() : page->ListaGiorno(1);
        }
        ContainerCalendarioGiorno* page = w->myccContainerCalendarioGiorno;
        w->PannelloPrincipale()->setCurrentIndex(5);
        page->whichDate = QDate(2022, 11, 1);
        page->RigeneraElencoGiorno();
        return page->ListaGiorno();
    }

    // The page of the grid named `grid` chosen in the navigation list, as the user goes back to it.
    void show(const QString& grid)
    {
        auto item = std::make_shared<OrviSourceListItem>();
        item->Tag = grid == "billing" ? 2 : grid == "daily" ? 5 : 3;
        w->MenuPrincipale_SelectedItem(item);
    }
};
