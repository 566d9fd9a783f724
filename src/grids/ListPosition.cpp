/*
 * Records a list's selected row and scroll offset on construction, and puts both back once the
 * list has been refilled.
 */
#include "grids/ListPosition.h"

#include "controls/ListBox.h"

#include <QScrollBar>

ListPosition::ListPosition(const ListBox& lista, int idColumn) : m_idColumn(idColumn)
{
    const int riga = lista.ListIndex();
    if (riga >= 0 && lista.Selected(riga)) {
        m_row = riga;
        m_id = lista.Cell(riga, idColumn);
    }
    m_scroll = lista.verticalScrollBar()->value();
}

void ListPosition::restore(ListBox& lista) const
{
    int riga = -1;
    if (!m_id.isEmpty()) {
        for (int r = 0; r < lista.ListCount() && riga < 0; ++r)
            if (lista.Cell(r, m_idColumn) == m_id) riga = r;
    } else if (m_row >= 0 && m_row < lista.ListCount() && lista.Cell(m_row, m_idColumn).isEmpty()) {
        // A row without an id is matched by number, and only while the row there still has none.
        riga = m_row;
    }
    if (riga >= 0 && riga != lista.ListIndex()) lista.SetListIndex(riga);
    // The rows are laid out first, so the scroll bar reaches as far as before.
    lista.FlushRows();
    // Set last, so any scrolling caused by the selection is overridden.
    lista.verticalScrollBar()->setValue(m_scroll);
}
