/*
 * Takes down the selected row's id, its number and the scroll value when constructed; Ripristina
 * looks for that row again in the rebuilt list.
 */
#include "grids/PosizioneElenco.h"

#include "controls/ListBox.h"

#include <QScrollBar>

PosizioneElenco::PosizioneElenco(const ListBox& lista, int colonnaId) : m_colonnaId(colonnaId)
{
    const int riga = lista.ListIndex();
    if (riga >= 0 && lista.Selected(riga)) {
        m_riga = riga;
        m_id = lista.Cell(riga, colonnaId);
    }
    m_scorrimento = lista.verticalScrollBar()->value();
}

void PosizioneElenco::Ripristina(ListBox& lista) const
{
    int riga = -1;
    if (!m_id.isEmpty()) {
        // The search stops at the first row with the id; if the record is gone, riga stays -1 and
        // the selection is left alone.
        for (int r = 0; r < lista.ListCount() && riga < 0; ++r)
            if (lista.Cell(r, m_colonnaId) == m_id) riga = r;
    } else if (m_riga >= 0 && m_riga < lista.ListCount() && lista.Cell(m_riga, m_colonnaId).isEmpty()) {
        riga = m_riga;
    }
    if (riga >= 0 && riga != lista.ListIndex()) lista.SetListIndex(riga);
    // The rows are laid out first, so the scroll bar reaches as far as before.
    lista.FlushRows();
    lista.verticalScrollBar()->setValue(m_scorrimento);
}
