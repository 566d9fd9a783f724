#include "daily/ContainerCalendarioGiorno.h"

ContainerCalendarioGiorno::ContainerCalendarioGiorno(QWidget* parent) : QWidget(parent)
{
    setObjectName("ContainerCalendarioGiorno");
    resize(618, 600);
    // The page builds its zone menu when it opens.
    RigeneraMenuZona();
}

void ContainerCalendarioGiorno::RigeneraMenuZona()
{
    ++zoneMenuRebuilds;
}
