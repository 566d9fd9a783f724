#include "calendar/ContainerCalendario.h"

#include "calendar/ContainerCalendarioInternal.h"
#include "calendar/ListaGiorno.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "controls/RiempiListe.h"
#include "core/FileTrouble.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/NumeroIniziale.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "grids/PosizioneElenco.h"
#include "grids/TotaleRiga.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>
#include <vector>

using namespace CalendarioInterno;

// ------------------------------------------------------------------------------------------ building

ContainerCalendario::ContainerCalendario(QWidget* parent) : QWidget(parent)
{
    setObjectName("ContainerCalendario");
    resize(dimensioneProgetto);
    setFocusPolicy(Qt::NoFocus);

    _CreateControls0();
    _CreateControls1();
    collegaEventi();
    Event_Open();
}

ContainerCalendario::~ContainerCalendario()
{
    // An edit still open is stored before its list goes; after that the controls, destroyed with
    // the page, raise nothing to it.
    chiudiEditori();
    for (ListBox* l : findChildren<ListBox*>()) {
        l->Change = nullptr;
        l->CellKeyDown = nullptr;
        l->CellTextChange = nullptr;
        l->CellLostFocus = nullptr;
        l->CellAction = nullptr;
        l->HeaderPressed = nullptr;
        l->CellBackgroundPaint = nullptr;
        if (auto* m = qobject_cast<ListBoxModificabili*>(l)) m->CellKeyDown2 = nullptr;
    }
    for (QObject* o : findChildren<QObject*>())
        disconnect(o, nullptr, this, nullptr);
}

// ------------------------------------------------------------------------------ opening and loading

void ContainerCalendario::Event_Open()
{
    for (::ListaGiorno* l : m_ListaGiorno)
        l->SettaggioParametri("", "4");
    m_ListaMese->SettaggioParametri("", "4,5,6,7,8,9,10");
    CancellazioneRigaInCorso = false;
    m_ListaMese->SetColumnType(5, ListBox::TypeCheckbox);
    m_ListaMese->SetColumnType(6, ListBox::TypeCheckbox);
    RiempiPopupAnniAcquisti(m_MenuAnno);
    // Picking the newest year is a change of the year: it loads the grid of that year.
    if (m_MenuAnno->count() > 0) m_MenuAnno->setCurrentIndex(0);
    EseguiRicerca();
}

void ContainerCalendario::PaginaMostrata()
{
    const FileTrouble::Reading soloLettura;
    // Customers may have been added, changed or deleted on another page meanwhile.
    EseguiRicerca();
    if (IdClienteSelezionato.isEmpty()) return;
    for (int r = 0; r < m_ElencoClienti->ListCount(); ++r) {
        if (m_ElencoClienti->Cell(r, m_ElencoClienti->ColumnCount()) != IdClienteSelezionato) continue;
        // The same customer as before: its row is marked again, and its grids are read again only
        // when something was written since they were.
        const auto cambio = std::exchange(m_ElencoClienti->Change, nullptr);
        m_ElencoClienti->SetListIndex(r);
        m_ElencoClienti->Change = cambio;
        if (ConnessioneDB.CurrentDataMark() != m_caricataDa) ricarica();
        return;
    }
    // The customer is gone, or the search no longer lists it: the grids must not go on showing it.
    IdClienteSelezionato.clear();
    Recuperadatidadb();
}

void ContainerCalendario::ricarica()
{
    std::vector<PosizioneElenco> settimana;
    for (::ListaGiorno* l : m_ListaGiorno)
        settimana.emplace_back(*l, ::ListaGiorno::ColonnaId);
    const PosizioneElenco mese(*m_ListaMese, colIdAcquisto);
    const qint64 giorno = NumeroGiorno;
    Recuperadatidadb();
    // The list selected last goes last, so the row "-" and the picker act on stays the same.
    for (int i = 0; i < 7; ++i)
        if (i != giorno - 1) settimana[i].Ripristina(*m_ListaGiorno[i]);
    if (giorno >= 1 && giorno <= 7) settimana[giorno - 1].Ripristina(*m_ListaGiorno[giorno - 1]);
    mese.Ripristina(*m_ListaMese);
}

bool ContainerCalendario::CampoRicerca_KeyDown(QLineEdit*, const QString& key)
{
    if (key != QString(ListBox::KeyReturn)) return false;
    EseguiRicerca();
    return true;
}

void ContainerCalendario::BevelButton1_Action(QPushButton*)
{
    EseguiRicerca();
}

void ContainerCalendario::EseguiRicerca()
{
    // A file held by another program leaves the list as it was, and says the data could not be read.
    const FileTrouble::Reading soloLettura;
    // The typed text is bound, its LIKE wildcards escaped, so "D'Amico & Figli 10%" finds itself.
    const QString modello = "%" + TestoPerLike(m_CampoRicerca->text()) + "%";
    RiempiListaDaDB("nome,indirizzo,cap,comune,prov,tel,id", "clienti",
                    "nome like ? escape '\\' or indirizzo like ? escape '\\' or comune like ? escape '\\'",
                    m_ElencoClienti, {modello, modello, modello});
}

void ContainerCalendario::ElencoClienti_Change(ListBox* lista)
{
    const int riga = lista->ListIndex();
    if (riga >= 0 && lista->Selected(riga)) {
        IdClienteSelezionato = lista->Cell(riga, lista->ColumnCount());
        Recuperadatidadb();
    } else {
        IdClienteSelezionato.clear();
    }
}

void ContainerCalendario::MenuMese_Change(QComboBox*)
{
    Recuperadatidadb();
}

void ContainerCalendario::MenuAnno_Change(QComboBox*)
{
    Recuperadatidadb();
}

void ContainerCalendario::segnalaAnno()
{
    const QString testo = m_MenuAnno->currentText();
    if (testo == m_annoSegnalato) return;
    m_annoSegnalato = testo;
    MenuAnno_Change(m_MenuAnno);
}

void ContainerCalendario::allineaAnno()
{
    if (m_MenuAnno->currentText() != m_annoSegnalato) segnalaAnno();
}

bool ContainerCalendario::annoPerAzione()
{
    {
        FlagAttivo taciuto(m_annoTaciuto);
        allineaAnno();
    }
    if (AnnoSelezionato() != 0) return true;
    MsgBox(Lingua::kAnnoNonValido(), this);
    return false;
}

qint64 ContainerCalendario::MeseSelezionato() const
{
    return NumeroIniziale(m_MenuMese->currentText());
}

qint64 ContainerCalendario::AnnoSelezionato() const
{
    const QString testo = m_MenuAnno->currentText();
    if (testo.trimmed().isEmpty()) return Seams::current().today().year();
    // "203" or "31/02/2026" name no year the program keeps: nothing is built or written for them.
    return LeggiAnno(testo);
}

void ContainerCalendario::chiudiEditori()
{
    for (::ListaGiorno* l : m_ListaGiorno)
        l->CommitEdit();
    m_ListaMese->CommitEdit();
}

void ContainerCalendario::Recuperadatidadb()
{
    // What is being typed belongs to the rows about to go: store it first.
    chiudiEditori();
    // The mark is taken before reading, so a write that lands meanwhile moves the next one past it.
    m_caricataDa = ConnessioneDB.CurrentDataMark();
    caricaSettimana();
    caricaMese();
}

// ---------------------------------------------------------------------------------- row write-back

QString ContainerCalendario::TotaleRiga(const QString& prezzo, const QString& quantita) const
{
    return ::TotaleRiga(prezzo, quantita);
}
