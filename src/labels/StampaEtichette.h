#pragma once

#include <QDate>
#include <QPoint>

#include <functional>

class FoglioEtichette;
class ListBox;
class QPrinter;
class QWidget;

// One print run of the day's delivery labels: the stored page setup, the printer dialog, then one
// label after another on the pages of one print job, walking the day list from the top.
//
// The rows that make labels are those with a customer id in the hidden cell 7 (the purchase rows).
// Label options: 0 one label per purchase row, with its own product from the row's cells; 1 one
// label per customer with all of the customer's products of the day; 2 one label per purchase row
// with all of the customer's products. Styles: 0 name and address, any other the big name alone.
//
// On the label printer every label is a page of its own with its origin at (5, 15); on a sheet
// each label takes the next position, and a new page starts once a page's positions are used.
// Each label is cut at its cell's edges, and a product list too long for its label goes on at the
// next label (the next page on the label printer, the next position on a sheet) under "%",
// without the customer block. A sheet needs A4 paper, and the label printer label paper (sheet
// paper, A5 or larger, is refused): other paper is said and nothing is printed, whether it comes
// from the page setup or from the printer dialog. A list that makes no label is said before any dialog; a
// cancelled printer dialog or a query that fails (its message shown once) sends no job.
class StampaEtichette
{
public:
    // Sets the label origin of a sheet position and returns it.
    using Posiziona = std::function<QPoint(qint64 posizione)>;

    StampaEtichette(const ListBox& lista, int opzione, int stile, const QDate& giorno, QWidget* finestra);

    // On the label printer.
    void SuEtichettatrice();
    // On sheets of `foglio`, each label placed through `posiziona`.
    void SuFoglio(const FoglioEtichette& foglio, const Posiziona& posiziona);

private:
    void esegui(const FoglioEtichette* foglio, const Posiziona& posiziona);
    // True when some row of the list makes a label in the chosen option.
    bool faEtichette() const;
    // True when the printer's paper suits the sheet (or, without one, the label printer); otherwise
    // says so.
    bool cartaAdatta(const QPrinter& printer, const FoglioEtichette* foglio) const;
    bool cartaPerFoglio(const QPrinter& printer) const;
    bool cartaPerEtichettatrice(const QPrinter& printer) const;

    const ListBox& m_lista;
    int m_opzione;
    int m_stile;
    QDate m_giorno;
    QWidget* m_finestra;
};
