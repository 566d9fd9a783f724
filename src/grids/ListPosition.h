#pragma once

#include <QString>

class ListBox;

// Where a list stands: the record of its selected row and how far it is scrolled. A list read
// again when its page is shown stands there again, so the file's changes come in without the user
// losing their place.
class ListPosition
{
public:
    // `idColumn`: the cell that holds a row's record id; a selected row without one (a day, a
    // name) is found again by its place.
    ListPosition(const ListBox& lista, int idColumn);

    // Selects the row of the same record again (as a selection of the user's would, so the page
    // follows it), and scrolls back.
    void restore(ListBox& lista) const;

private:
    int m_idColumn;
    int m_row = -1;
    QString m_id;
    int m_scroll = 0;
};
