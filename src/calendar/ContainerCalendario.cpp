#include "calendar/ContainerCalendario.h"

ContainerCalendario::ContainerCalendario(QWidget* parent) : QWidget(parent)
{
    setObjectName("ContainerCalendario");
    resize(618, 600);
}

void ContainerCalendario::InserisciSelezioneArt(const QString& codice, const QString& descrizione,
                                                const QString& prezzo, const QString& id, ListBox*, int)
{
    lastProduct = {codice, descrizione, prezzo, id};
    lastToMonth = false;
}

void ContainerCalendario::InserisciSelezioneArtMese(const QString& codice, const QString& descrizione,
                                                    const QString& prezzo, const QString& id, ListBox*, int)
{
    lastProduct = {codice, descrizione, prezzo, id};
    lastToMonth = true;
}
