#pragma once

#include <QWidget>

// The daily delivery page. For now an empty page of its designed size that counts how often its
// zone menu was rebuilt; the day's list comes with the daily-list work.
class ContainerCalendarioGiorno : public QWidget
{
    Q_OBJECT
public:
    explicit ContainerCalendarioGiorno(QWidget* parent = nullptr);

    // Refreshes the zone pop-up menu from the customers' zones.
    void RigeneraMenuZona();

    int zoneMenuRebuilds = 0; // how many times the zone menu was rebuilt
};
