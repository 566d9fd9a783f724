#include "mainwindow/ContainerManuale.h"

#include "core/Lingua.h"
#include "mainwindow/WindowControls.h"

#include <QLabel>

ContainerManuale::ContainerManuale(QWidget* parent) : QWidget(parent)
{
    setObjectName("ContainerManuale");
    setFocusPolicy(Qt::NoFocus);
    resize(618, 600);

    m_StaticText1 =
        WindowControls::label(this, "StaticText1", QRect(20, 14, 578, 20), Lingua::kManualeHead());
    m_StaticText1->setAlignment(Qt::AlignCenter);
    m_StaticText2 = WindowControls::label(this, "StaticText2", QRect(94, 177, 497, 20), "Coming soon");
}
