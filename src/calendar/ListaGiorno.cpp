#include "calendar/ListaGiorno.h"

ListaGiorno::ListaGiorno(qint64 index, QWidget* parent) : ListBoxModificabili(parent), m_index(index)
{
    setObjectName(QStringLiteral("ListaGiorno"));
    setProperty("Index", index);
}
