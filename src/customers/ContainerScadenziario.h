#pragma once

#include "core/GestioneDB.h"

#include <QString>
#include <QWidget>

class ListBox;
class QPushButton;

// The payment-schedule page: every customer's unpaid purchases, under the customer's name, with
// their delivered and paid boxes and one grand total, rebuilt each time the page is shown; and the
// print of that list.
class ContainerScadenziario : public QWidget
{
    Q_OBJECT
public:
    explicit ContainerScadenziario(QWidget* parent = nullptr);

    ListBox* ListaMese() const { return m_ListaMese; }
    QPushButton* BevelButton3() const { return m_BevelButton3; }

    void ListaMese_CellAction(int row, int column);
    bool ListaMese_HeaderPressed(int column);
    void BevelButton3_Action(); // Print
    void Event_Open();

    // Brings the list up to date with the database: rebuilds it, unless nothing was written to the
    // file and nothing on the list was touched since it was last built.
    void RecuperadatidadbElencoMese();

    // The list's columns: on a purchase row the date, description, price, quantity, total, the
    // two boxes and (hidden) the purchase's id.
    enum Columns {
        DateCol = 0,
        DescriptionCol = 1,
        PriceCol = 2,
        QuantityCol = 3,
        TotalCol = 4,
        DeliveredCol = 5,
        PaidCol = 6,
        IdCol = 7
    };

private:
    // Builds the list from scratch; false when a failure left something out.
    bool rebuild();

    // What the list was last built from; the empty mark once anything might differ.
    SQLiteDatabase::DataMark m_builtBy;
    QString m_builtLocale;
    int m_builtRows = -1;

    ListBox* m_ListaMese = nullptr;
    QPushButton* m_BevelButton3 = nullptr;
};
