#pragma once

#include <QWidget>

// The payment-schedule page. For now an empty page of its designed size that counts its reloads;
// the list of unpaid purchases comes with the customers work.
class ContainerScadenziario : public QWidget
{
    Q_OBJECT
public:
    explicit ContainerScadenziario(QWidget* parent = nullptr);

    // Reloads every customer's unpaid purchases from the database.
    void RecuperadatidadbElencoMese();

    int reloads = 0; // how many times the schedule was reloaded
};
