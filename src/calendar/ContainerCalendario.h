#pragma once

#include "products/RicevitoreSelezioneArticolo.h"

#include <QWidget>

// The month-calendar page. For now an empty page of its designed size that records the products
// handed to it by the product picker; its default week and month grid come with the calendar work.
class ContainerCalendario : public QWidget, public RicevitoreSelezioneArticolo
{
    Q_OBJECT
public:
    explicit ContainerCalendario(QWidget* parent = nullptr);

    void InserisciSelezioneArt(const QString& codice, const QString& descrizione, const QString& prezzo,
                               const QString& id, ListBox* lista, int riga) override;
    void InserisciSelezioneArtMese(const QString& codice, const QString& descrizione, const QString& prezzo,
                                   const QString& id, ListBox* lista, int riga) override;

    // The last product received: code, description, price, id, and whether it went to the month list.
    QStringList lastProduct;
    bool lastToMonth = false;
};
