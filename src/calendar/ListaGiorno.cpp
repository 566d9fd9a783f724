#include "calendar/ListaGiorno.h"

ListaGiorno::ListaGiorno(qint64 index, QWidget* parent) : ListBoxModificabili(parent), m_index(index)
{
    setObjectName(QStringLiteral("ListaGiorno"));
    setProperty("Index", index);
    // Codes show whole, and the description takes what the numbers do not need.
    SetColumnFit(0, FitWhole);
    SetColumnFit(1, FitGrows);
}

void ListaGiorno::openEvent()
{
    ListBoxModificabili::openEvent();
    SetDefaultRowHeight(-1);
}
