#pragma once

#include "products/ProductPickReceiver.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class ListBox;
class QPushButton;
class RecordSet;

// "Found items": the window in which the user picks one of the products whose code or
// description contains a text, for the row of the month page being edited. It does not block
// the page. A search with exactly one hit sends that product at once and closes; otherwise the
// user picks a row and presses "Select" (or double-clicks it), or "Cancel".
//
// The product goes to the page, list and row that started the search (the destination given
// with the search), found again by the row's record id when it is sent; when that row is gone
// nothing is written.
class FinestraSelezioneArticolo : public QWidget
{
    Q_OBJECT
public:
    explicit FinestraSelezioneArticolo(QWidget* parent = nullptr);

    qint64 idArticoloSelezionato = 0;
    QString CodiceArticoloDaInviare;
    QString DescrizioneArticoloDaInviare;
    QString PrezzoArticoloDaInviare;
    qint64 StatoFinestra = 0;
    QString DestinazioneDati;
    QString PrezzoDaIvare;
    QString SelezioneIva;
    QString UnitaMisura;
    // Below 0 the month list receives the product, 0 or more a default-week list.
    qint64 IndiceTabellaRitorno = 0;

    ListBox* ElencoArticoli() const { return m_ElencoArticoli; }
    QPushButton* BottoneSeleziona() const { return m_BottoneSeleziona; }
    QPushButton* PushButton2() const { return m_PushButton2; }

    void ElencoArticoli_DoubleClick();
    void ElencoArticoli_Change();
    void BottoneSeleziona_Action();
    void PushButton2_Action();
    void Event_Open();

    // Lists the products whose code (description) contains `testo`, ordered by description, for
    // the row named by `target`; a single hit is sent at once.
    void RicercaCodice(const QString& testo, qint64 windowState, qint64 returnTableIndex,
                       const PickTarget& target);
    void RicercaDescrizione(const QString& testo, qint64 windowState, qint64 returnTableIndex,
                            const PickTarget& target);
    void ControlloSeUno();
    void InviaDati();
    // Add one row per record, from the current one to the last: code, description, price as
    // listed, id. PopolalistaLOCCliente fills code, description and, in cell 3, the price.
    void PopolalistaLOC(RecordSet* rs, ListBox* lista);
    void PopolalistaLOCCliente(RecordSet* rs, ListBox* lista);

private:
    void search(const QString& column, const QString& testo, qint64 windowState, qint64 returnTableIndex,
                const PickTarget& target);

    ListBox* m_ElencoArticoli = nullptr;
    QPushButton* m_BottoneSeleziona = nullptr;
    QPushButton* m_PushButton2 = nullptr;

    // Where the product goes, as given with the last search.
    ProductPickReceiver* m_page = nullptr;
    // A page that is a QObject is watched, so a page destroyed meanwhile receives nothing.
    QPointer<QObject> m_pageAlive;
    bool m_pageObject = false;
    QPointer<ListBox> m_list;
    int m_idColumn = -1;
    QString m_rowId;
};

// The open picker, or a new one, shown at once.
FinestraSelezioneArticolo* IstanzaFinestraSelezioneArticolo();
