#include "customers/ContainerScadenziario.h"

ContainerScadenziario::ContainerScadenziario(QWidget* parent) : QWidget(parent)
{
    setObjectName("ContainerScadenziario");
    resize(618, 600);
}

void ContainerScadenziario::RecuperadatidadbElencoMese()
{
    ++reloads;
}
