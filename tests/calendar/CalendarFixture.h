#pragma once

#include "PickerWindows.h"

#include "calendar/ContainerCalendario.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "grids/MonthGrid.h"
#include "products/FinestraSelezionaGIorno.h"
#include "products/FinestraSelezioneArticolo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

// Helpers shared by the month page's tests: a shown page on the test database, and ways to pick a
// customer, a month and the rows of the grid the way the user does.
namespace CalendarFixture
{

inline std::unique_ptr<ContainerCalendario> openPage()
{
    auto page = std::make_unique<ContainerCalendario>();
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get())) qWarning("the page was not shown");
    return page;
}

// The row of the customer list that holds customer `id`, or -1.
inline int customerRow(ContainerCalendario& page, qint64 id)
{
    ListBox* l = page.ElencoClienti();
    for (int r = 0; r < l->ListCount(); ++r)
        if (l->Cell(r, l->ColumnCount()) == QString::number(id)) return r;
    return -1;
}

// Selects the customer in the list, as a click does.
inline void selectCustomer(ContainerCalendario& page, qint64 id)
{
    page.ElencoClienti()->SetListIndex(customerRow(page, id));
}

// Types the year into the year box and confirms it with Return, then picks the month.
inline void showMonth(ContainerCalendario& page, int mese, int anno)
{
    QLineEdit* years = page.MenuAnno()->lineEdit();
    if (years->text() != QString::number(anno)) {
        years->setText(QString::number(anno));
        QTest::keyClick(years, Qt::Key_Return);
    }
    page.MenuMese()->setCurrentIndex(mese - 1);
}

inline QString marker(ListBox* l, int r)
{
    return l->Cell(r, MonthGrid::MarkerColumn);
}

// The row of day `giorno` in the month grid, or -1.
inline int dayRow(ListBox* l, int giorno)
{
    int n = 0;
    for (int r = 0; r < l->ListCount(); ++r) {
        const QString m = marker(l, r);
        if (m.size() == 1 && m >= "1" && m <= "7" && ++n == giorno) return r;
    }
    return -1;
}

// The row of the grid showing purchase `id`, or -1.
inline int purchaseRow(ListBox* l, qint64 id)
{
    for (int r = 0; r < l->ListCount(); ++r)
        if (l->Cell(r, MonthGrid::PurchaseIdColumn) == QString::number(id)) return r;
    return -1;
}

// The row of a week list holding giornisettimana row `id`, or -1.
inline int weekRow(ListBox* l, qint64 id)
{
    for (int r = 0; r < l->ListCount(); ++r)
        if (l->Cell(r, l->ColumnCount()) == QString::number(id)) return r;
    return -1;
}

// Opens a cell's editor, types `testo` in place of its text and ends the edit (as Tab does).
inline void writeCell(ListBox* l, int r, int c, const QString& testo)
{
    l->EditCell(r, c);
    QLineEdit* e = l->ActiveCell();
    if (!e) {
        qWarning("no editor on %d,%d", r, c);
        return;
    }
    e->selectAll();
    if (testo.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, testo);
    l->CommitEdit();
}

} // namespace CalendarFixture
