#include "calendar/ContainerCalendario.h"

#include "calendar/ContainerCalendarioInternal.h"
#include "calendar/ListaGiorno.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "controls/ListFillers.h"
#include "core/FileTrouble.h"
#include "core/GestioneDB.h"
#include "core/LeadingNumber.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "grids/ListPosition.h"
#include "grids/TotaleRiga.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>
#include <vector>

using namespace CalendarShared;

// ------------------------------------------------------------------------------------------ building

ContainerCalendario::ContainerCalendario(QWidget* parent) : QWidget(parent)
{
    setObjectName("ContainerCalendario");
    resize(designSize);
    setFocusPolicy(Qt::NoFocus);

    _CreateControls0();
    _CreateControls1();
    connectEvents();
    Event_Open();
}

ContainerCalendario::~ContainerCalendario()
{
    // An edit still open is stored before its list goes; after that the controls, destroyed with
    // the page, raise nothing to it.
    closeEditors();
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
    fillPurchaseYears(m_MenuAnno);
    // Picking the newest year is a change of the year: it loads the grid of that year.
    if (m_MenuAnno->count() > 0) m_MenuAnno->setCurrentIndex(0);
    EseguiRicerca();
}

void ContainerCalendario::pageShown()
{
    const FileTrouble::Reading reading;
    // Customers may have been added, changed or deleted on another page meanwhile.
    EseguiRicerca();
    if (IdClienteSelezionato.isEmpty()) return;
    for (int r = 0; r < m_ElencoClienti->ListCount(); ++r) {
        if (m_ElencoClienti->Cell(r, m_ElencoClienti->ColumnCount()) != IdClienteSelezionato) continue;
        // The same customer as before: its row is marked again, and its grids are read again only
        // when something was written since they were.
        const auto change = std::exchange(m_ElencoClienti->Change, nullptr);
        m_ElencoClienti->SetListIndex(r);
        m_ElencoClienti->Change = change;
        if (ConnessioneDB.CurrentDataMark() != m_loadedAt) reload();
        return;
    }
    // The customer is gone, or the search no longer lists it: the grids must not go on showing it.
    IdClienteSelezionato.clear();
    Recuperadatidadb();
}

void ContainerCalendario::reload()
{
    std::vector<ListPosition> week;
    for (::ListaGiorno* l : m_ListaGiorno)
        week.emplace_back(*l, ::ListaGiorno::IdColumn);
    const ListPosition mese(*m_ListaMese, purchaseIdCol);
    const qint64 giorno = NumeroGiorno;
    Recuperadatidadb();
    // The list selected last goes last, so the row "-" and the picker act on stays the same.
    for (int i = 0; i < 7; ++i)
        if (i != giorno - 1) week[i].restore(*m_ListaGiorno[i]);
    if (giorno >= 1 && giorno <= 7) week[giorno - 1].restore(*m_ListaGiorno[giorno - 1]);
    mese.restore(*m_ListaMese);
}

// The return value is what eventFilter goes by: true means that the key has been used up.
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
    const FileTrouble::Reading reading;
    // The typed text is bound, its LIKE wildcards escaped, so "D'Amico & Figli 10%" finds itself.
    const QString pattern = "%" + likeEscaped(m_CampoRicerca->text()) + "%";
    RiempiListaDaDB("nome,indirizzo,cap,comune,prov,tel,id", "clienti",
                    "nome like ? escape '\\' or indirizzo like ? escape '\\' or comune like ? escape '\\'",
                    m_ElencoClienti, {pattern, pattern, pattern});
}

// Picking a customer stores the id before the reload, because the load queries read it from the
// member. Losing the selection clears the id but leaves the grids as they are, so a grid may show
// a customer who is no longer selected.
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

void ContainerCalendario::reportYear()
{
    const QString testo = m_MenuAnno->currentText();
    if (testo == m_reportedYear) return;
    m_reportedYear = testo;
    MenuAnno_Change(m_MenuAnno);
}

void ContainerCalendario::alignYear()
{
    if (m_MenuAnno->currentText() != m_reportedYear) reportYear();
}

bool ContainerCalendario::yearForAction()
{
    {
        RaisedFlag quiet(m_yearQuiet);
        alignYear();
    }
    if (AnnoSelezionato() != 0) return true;
    MsgBox(Lingua::kYearNotValid(), this);
    return false;
}

qint64 ContainerCalendario::MeseSelezionato() const
{
    return leadingNumber(m_MenuMese->currentText());
}

qint64 ContainerCalendario::AnnoSelezionato() const
{
    const QString testo = m_MenuAnno->currentText();
    if (testo.trimmed().isEmpty()) return Seams::current().today().year();
    // "203" or "31/02/2026" name no year the program keeps: nothing is built or written for them.
    return readYear(testo);
}

void ContainerCalendario::closeEditors()
{
    for (::ListaGiorno* l : m_ListaGiorno)
        l->CommitEdit();
    m_ListaMese->CommitEdit();
}

void ContainerCalendario::Recuperadatidadb()
{
    // What is being typed belongs to the rows about to go: store it first.
    closeEditors();
    // The mark is taken before reading, so a write that lands meanwhile moves the next one past it.
    m_loadedAt = ConnessioneDB.CurrentDataMark();
    loadWeek();
    loadMonth();
}

// ---------------------------------------------------------------------------------- row write-back

QString ContainerCalendario::TotaleRiga(const QString& prezzo, const QString& quantita) const
{
    // The leading :: reaches the free function. Without it the call would find this member again
    // and recurse without end.
    return ::TotaleRiga(prezzo, quantita);
}
