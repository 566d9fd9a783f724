#pragma once

#include <QString>

class ListBox;

// A page that takes the product chosen in the product picker (FinestraSelezioneArticolo) into a
// row of one of its lists. The month page implements it for its default-week lists and its
// month list.
//
// The picker remembers which list and which row asked for the product (by the row's record id)
// and finds that row again when the product is sent, so the product lands where the search was
// started even if the selection moved meanwhile. The receiver is called only with a row that is
// still in `lista`; when that row is gone the picker calls nothing.
//
// Arguments: the product's code and description, its price as the picker lists it (the
// FormattaNumero text, separators included), the prodotti id as decimal text, the receiving list
// and the row in it (0-based).
class ProductPickReceiver
{
public:
    virtual ~ProductPickReceiver() = default;

    // The search started from a default-week list (return index 0 or more).
    virtual void InserisciSelezioneArt(const QString& codice, const QString& descrizione,
                                       const QString& prezzo, const QString& id, ListBox* lista,
                                       int riga) = 0;
    // The search started from the month list (return index below 0).
    virtual void InserisciSelezioneArtMese(const QString& codice, const QString& descrizione,
                                           const QString& prezzo, const QString& id, ListBox* lista,
                                           int riga) = 0;
};

// Where a search of the picker sends its product; given by the page with each search
// (FinestraSelezioneArticolo::RicercaCodice / RicercaDescrizione) and kept until the next one.
struct PickTarget {
    ProductPickReceiver* page = nullptr; // the receiving page
    ListBox* lista = nullptr;            // the list whose row is being edited
    int idColumn = -1;                   // the cell of `lista` holding each row's record id
    QString rowId;                       // the record id of the row being edited
};
