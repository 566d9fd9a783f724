#pragma once

#include "controls/ListBoxModificabili.h"

// One of the seven default-week lists of the month page, which holds them as one array told apart
// by index: the member with index i lists the customer's default-week rows (giornisettimana) of
// weekday i + 1, so 0 is Sunday and 6 Saturday.
//
// Five columns (code, description, price, quantity, total) and two hidden cells: the row's
// giornisettimana id at ColumnCount() (5) and its product id at 6.
class ListaGiorno : public ListBoxModificabili
{
    Q_OBJECT
public:
    // The record id, in the cell at the list's column count.
    static constexpr int IdColumn = 5;
    static constexpr int ProductIdColumn = 6;

    explicit ListaGiorno(qint64 index, QWidget* parent = nullptr);

    qint64 Index() const { return m_index; }

protected:
    // Rows as high as the font needs rather than the editable list's 25 pixels, so that the list
    // shows two whole rows in the smallest window.
    void openEvent() override;

private:
    qint64 m_index;
};
