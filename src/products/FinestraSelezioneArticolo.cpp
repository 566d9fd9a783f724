#include "products/FinestraSelezioneArticolo.h"

#include "controls/Anchor.h"
#include "controls/ListBox.h"
#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/LeadingNumber.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"

#include <QPushButton>

namespace
{
QPointer<FinestraSelezioneArticolo> openWindow;

QFont fontOf(const QWidget* w, int points)
{
    QFont f = w->font();
    f.setPointSize(points);
    return f;
}
} // namespace

FinestraSelezioneArticolo::FinestraSelezioneArticolo(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName("FinestraSelezioneArticolo");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Found items");
    resize(400, 300);

    m_ElencoArticoli = new ListBox(this);
    m_ElencoArticoli->setObjectName("ElencoArticoli");
    m_ElencoArticoli->setGeometry(20, 42, 360, 238);
    Anchor::lock(m_ElencoArticoli, {20, 42, 360, 238},
                 Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom, {400, 300});
    m_ElencoArticoli->setFont(fontOf(m_ElencoArticoli, 12));
    m_ElencoArticoli->SetColumnCount(3);
    m_ElencoArticoli->SetHasHeading(true);
    m_ElencoArticoli->SetHeadings(Lingua::kProdottiTableHead());
    m_ElencoArticoli->SetSelectionType(ListBox::SelectionSingle);
    m_ElencoArticoli->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ElencoArticoli->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ElencoArticoli->Change = [this] { ElencoArticoli_Change(); };
    m_ElencoArticoli->DoubleClick = [this] { ElencoArticoli_DoubleClick(); };

    m_BottoneSeleziona = new QPushButton("Select", this);
    m_BottoneSeleziona->setObjectName("BottoneSeleziona");
    m_BottoneSeleziona->setGeometry(302, 9, 78, 24);
    Anchor::lock(m_BottoneSeleziona, {302, 9, 78, 24}, Anchor::Top | Anchor::Right, {400, 300});
    m_BottoneSeleziona->setFont(fontOf(m_BottoneSeleziona, 10));
    m_BottoneSeleziona->setEnabled(false);
    m_BottoneSeleziona->setAutoDefault(false);
    connect(m_BottoneSeleziona, &QPushButton::clicked, this, [this] { BottoneSeleziona_Action(); });

    m_PushButton2 = new QPushButton("Cancel", this);
    m_PushButton2->setObjectName("PushButton2");
    m_PushButton2->setGeometry(20, 9, 69, 24);
    m_PushButton2->setFont(fontOf(m_PushButton2, 10));
    m_PushButton2->setAutoDefault(false);
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

    setTabOrder(m_ElencoArticoli, m_BottoneSeleziona);
    setTabOrder(m_BottoneSeleziona, m_PushButton2);

    Event_Open();
}

void FinestraSelezioneArticolo::Event_Open()
{
    m_ElencoArticoli->SetColumnWidths("10%,70%,*");
    // Two products of the same start are told apart by their whole codes.
    m_ElencoArticoli->SetColumnFit(0, ListBox::FitWhole);
    m_ElencoArticoli->SetColumnFit(1, ListBox::FitGrows);
}

void FinestraSelezioneArticolo::ElencoArticoli_Change()
{
    const int riga = m_ElencoArticoli->ListIndex();
    if (riga >= 0 && m_ElencoArticoli->Selected(riga)) {
        idArticoloSelezionato = leadingNumber(m_ElencoArticoli->Cell(riga, 3));
        m_BottoneSeleziona->setEnabled(true);
        CodiceArticoloDaInviare = m_ElencoArticoli->Cell(riga, 0);
        DescrizioneArticoloDaInviare = m_ElencoArticoli->Cell(riga, 1);
        PrezzoArticoloDaInviare = m_ElencoArticoli->Cell(riga, 2);
    } else {
        idArticoloSelezionato = 0;
        m_BottoneSeleziona->setEnabled(false);
        CodiceArticoloDaInviare.clear();
        DescrizioneArticoloDaInviare.clear();
        PrezzoArticoloDaInviare.clear();
    }
}

void FinestraSelezioneArticolo::ElencoArticoli_DoubleClick()
{
    ElencoArticoli_Change();
    if (m_ElencoArticoli->ListIndex() >= 0) InviaDati();
}

void FinestraSelezioneArticolo::BottoneSeleziona_Action()
{
    InviaDati();
}

void FinestraSelezioneArticolo::PushButton2_Action()
{
    close();
}

void FinestraSelezioneArticolo::RicercaCodice(const QString& testo, qint64 windowState,
                                              qint64 returnTableIndex, const PickTarget& target)
{
    search("codice", testo, windowState, returnTableIndex, target);
}

void FinestraSelezioneArticolo::RicercaDescrizione(const QString& testo, qint64 windowState,
                                                   qint64 returnTableIndex, const PickTarget& target)
{
    search("descrizione", testo, windowState, returnTableIndex, target);
}

void FinestraSelezioneArticolo::search(const QString& column, const QString& testo, qint64 windowState,
                                       qint64 returnTableIndex, const PickTarget& target)
{
    IndiceTabellaRitorno = returnTableIndex;
    m_page = target.page;
    m_pageAlive = dynamic_cast<QObject*>(target.page);
    m_pageObject = m_pageAlive != nullptr;
    m_list = target.lista;
    m_idColumn = target.idColumn;
    m_rowId = target.rowId;

    // The typed text is bound, with the LIKE wildcards in it escaped, so "50%" or "D'Amico"
    // find exactly themselves.
    const auto rs = ConnessioneDB.SQLSelect("select codice,descrizione,prezzo,id from prodotti where " +
                                                column + " like ? escape '\\' order by descrizione",
                                            {"%" + likeEscaped(testo) + "%"});
    m_ElencoArticoli->DeleteAllRows();
    // Emptying the list raises no selection change: forget the previous choice here, so "Select"
    // cannot send a product of the previous search.
    ElencoArticoli_Change();
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), this);
    } else if (!rs->AtEnd()) {
        PopolalistaLOC(rs.get(), m_ElencoArticoli);
        if (rs->Failed()) {
            // The record set has shown its message; a partial list is no list to choose from.
            m_ElencoArticoli->DeleteAllRows();
            ElencoArticoli_Change();
        }
    }
    StatoFinestra = windowState;
    ControlloSeUno();
}

void FinestraSelezioneArticolo::PopolalistaLOC(RecordSet* rs, ListBox* lista)
{
    for (; !rs->AtEnd(); rs->MoveNext()) {
        lista->AddRow({StringaDaCampo(rs->IdxField(1))});
        const int riga = lista->LastIndex();
        lista->SetCell(riga, 1, StringaDaCampo(rs->IdxField(2)));
        lista->SetCell(riga, 2, FormattaNumero(rs->IdxField(3).DoubleValue()));
        lista->SetCell(riga, 3, rs->IdxField(4).StringValue());
    }
}

void FinestraSelezioneArticolo::PopolalistaLOCCliente(RecordSet* rs, ListBox* lista)
{
    for (; !rs->AtEnd(); rs->MoveNext()) {
        lista->AddRow({StringaDaCampo(rs->IdxField(1))});
        const int riga = lista->LastIndex();
        lista->SetCell(riga, 1, StringaDaCampo(rs->IdxField(2)));
        lista->SetCell(riga, 3, FormattaNumero(rs->IdxField(3).DoubleValue()));
    }
}

void FinestraSelezioneArticolo::ControlloSeUno()
{
    if (m_ElencoArticoli->ListCount() != 1) return;
    // Selecting the row stores its values through the selection handling.
    m_ElencoArticoli->SetListIndex(0);
    InviaDati();
}

void FinestraSelezioneArticolo::InviaDati()
{
    if (m_ElencoArticoli->ListIndex() < 0) {
        MsgBox("Non hai selezionato nessun articolo!", this);
        return;
    }
    const QString id = QString::number(idArticoloSelezionato);

    // The row that asked for the product, found again by its record id: the user may have moved
    // to another row, list or customer while the window was open.
    int riga = -1;
    const bool pagePresent = m_page && (m_pageAlive || !m_pageObject);
    if (pagePresent && m_list && m_idColumn >= 0 && !m_rowId.isEmpty()) {
        for (int r = 0; r < m_list->ListCount(); ++r) {
            if (m_list->Cell(r, m_idColumn) == m_rowId) {
                riga = r;
                break;
            }
        }
    }
    if (riga < 0) {
        // That row is gone: the product has nowhere to go, and no other row may receive it.
        Beep();
    } else if (IndiceTabellaRitorno < 0) {
        m_page->InserisciSelezioneArtMese(CodiceArticoloDaInviare, DescrizioneArticoloDaInviare,
                                          PrezzoArticoloDaInviare, id, m_list, riga);
    } else {
        m_page->InserisciSelezioneArt(CodiceArticoloDaInviare, DescrizioneArticoloDaInviare,
                                      PrezzoArticoloDaInviare, id, m_list, riga);
    }
    close();
}

FinestraSelezioneArticolo* IstanzaFinestraSelezioneArticolo()
{
    if (!openWindow) {
        openWindow = new FinestraSelezioneArticolo;
        openWindow->show();
    }
    return openWindow;
}
