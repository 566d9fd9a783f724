#include "customers/ContainerClienti.h"

ContainerClienti::ContainerClienti(QWidget* parent) : QWidget(parent)
{
    setObjectName("ContainerClienti");
    resize(618, 600);
}
