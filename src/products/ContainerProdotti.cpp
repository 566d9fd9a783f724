#include "products/ContainerProdotti.h"

#include "controls/Anchor.h"
#include "controls/CampiPerDataBase.h"
#include "controls/ListBox.h"
#include "controls/ListFillers.h"
#include "core/FileTrouble.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/Utilita.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
const QSize designSize(618, 600);

QLabel* label(QWidget* page, const char* nome, const QRect& position, Anchor::Locks edges,
              const QString& testo)
{
    return Anchor::place(new QLabel(testo, page), nome, position, edges, designSize);
}

QPushButton* button(QWidget* page, const char* nome, const QRect& position, Anchor::Locks edges,
                    const QString& testo)
{
    auto* b = Anchor::place(new QPushButton(testo, page), nome, position, edges, designSize);
    b->setAutoDefault(false);
    return b;
}

CampiPerDataBase* campo(QWidget* page, const char* column, const QRect& position, Anchor::Locks edges)
{
    return Anchor::place(new CampiPerDataBase(page), column, position, edges, designSize);
}

constexpr Anchor::Locks everyone = Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom;
constexpr Anchor::Locks wideAtBottom = Anchor::Left | Anchor::Right | Anchor::Bottom;
constexpr Anchor::Locks rightBottom = Anchor::Right | Anchor::Bottom;
} // namespace

ContainerProdotti::ContainerProdotti(QWidget* parent) : QWidget(parent)
{
    setObjectName("ContainerProdotti");
    resize(618, 600);

    // Created in this order, which is also the order in which the field loops visit them.
    m_StaticText1 = label(this, "StaticText1", {20, 14, 578, 20}, Anchor::Left | Anchor::Top | Anchor::Right,
                          Lingua::kProdottiHead());
    m_StaticText1->setAlignment(Qt::AlignCenter);

    m_ElencoProdotti =
        Anchor::place(new ListBox(this), "ElencoProdotti", {20, 46, 578, 138}, everyone, designSize);
    m_ElencoProdotti->SetColumnCount(3);
    m_ElencoProdotti->SetHasHeading(true);
    m_ElencoProdotti->SetHeadings(Lingua::kProdottiTableHead());
    m_ElencoProdotti->SetColumnWidths("20%,*,20%");
    m_ElencoProdotti->SetColumnFit(0, ListBox::FitWhole); // codes show whole
    m_ElencoProdotti->SetSelectionType(ListBox::SelectionSingle);
    m_ElencoProdotti->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ElencoProdotti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ElencoProdotti->Change = [this] { ElencoProdotti_Change(); };

    m_CampoRicerca =
        Anchor::place(new QLineEdit(this), "CampoRicerca", {20, 188, 472, 22}, wideAtBottom, designSize);
    m_CampoRicerca->installEventFilter(this);
    liftLengthLimit(m_CampoRicerca);

    m_BevelButton1 = button(this, "BevelButton1", {495, 188, 103, 22}, rightBottom, Lingua::kCercaBottone());
    m_codice = campo(this, "codice", {20, 262, 209, 22}, wideAtBottom);
    m_StaticText2 = label(this, "StaticText2", {20, 236, 191, 20}, wideAtBottom, Lingua::kCodice());
    m_descrizione = campo(this, "descrizione", {20, 313, 578, 22}, wideAtBottom);
    m_prezzo = campo(this, "prezzo", {421, 262, 177, 22}, rightBottom);
    m_StaticText3 = label(this, "StaticText3", {20, 290, 191, 20}, wideAtBottom, Lingua::kDescrizione());
    // The price's caption moves with its field at the right.
    m_StaticText4 = label(this, "StaticText4", {421, 239, 87, 20}, rightBottom, Lingua::kPrezzo());
    // Each caption names its field, also in the messages about it.
    m_StaticText2->setBuddy(m_codice);
    m_StaticText3->setBuddy(m_descrizione);
    m_StaticText4->setBuddy(m_prezzo);
    m_BevelButton2 =
        button(this, "BevelButton2", {20, 555, 170, 22}, Anchor::Left | Anchor::Bottom, Lingua::kAzzera());
    m_BevelButton3 = button(this, "BevelButton3", {223, 555, 170, 22}, wideAtBottom, Lingua::kElimina());
    m_BevelButton4 = button(this, "BevelButton4", {428, 555, 170, 22}, rightBottom, Lingua::kConferma());

    connect(m_BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(m_BevelButton2, &QPushButton::clicked, this, [this] { BevelButton2_Action(); });
    connect(m_BevelButton3, &QPushButton::clicked, this, [this] { BevelButton3_Action(); });
    connect(m_BevelButton4, &QPushButton::clicked, this, [this] { BevelButton4_Action(); });

    // Tab order: the fields as the page reads (list, search, code and price, description), then
    // the buttons (Search, Clear, Delete, Confirm). Return in the search field searches.
    setTabOrder(m_ElencoProdotti, m_CampoRicerca);
    setTabOrder(m_CampoRicerca, m_codice);
    setTabOrder(m_codice, m_prezzo);
    setTabOrder(m_prezzo, m_descrizione);
    setTabOrder(m_descrizione, m_BevelButton1);
    setTabOrder(m_BevelButton1, m_BevelButton2);
    setTabOrder(m_BevelButton2, m_BevelButton3);
    setTabOrder(m_BevelButton3, m_BevelButton4);

    Event_Open();
}

void ContainerProdotti::Event_Open()
{
    EseguiRicerca();
}

void ContainerProdotti::ElencoProdotti_Change()
{
    const int riga = m_ElencoProdotti->ListIndex();
    if (riga < 0) {
        IdProdottoSelezionato.clear();
        return;
    }
    // The id sits in the hidden cell just past the visible columns.
    const QString previous = IdProdottoSelezionato;
    IdProdottoSelezionato = m_ElencoProdotti->Cell(riga, m_ElencoProdotti->ColumnCount());
    // When the product cannot be loaded the fields still show the previous one: keep its id, so
    // that "Confirm" never writes one product's fields over another.
    if (!RecuperaDatiDaDB()) IdProdottoSelezionato = previous;
}

bool ContainerProdotti::CampoRicerca_KeyDown(const QString& key)
{
    if (key == QString(QChar(13))) {
        EseguiRicerca();
        return true;
    }
    return false;
}

bool ContainerProdotti::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_CampoRicerca && event->type() == QEvent::KeyPress) {
        const auto* e = static_cast<QKeyEvent*>(event);
        const QString key = ListBox::KeyText(e->key(), e->text());
        if (!key.isEmpty() && CampoRicerca_KeyDown(key)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ContainerProdotti::BevelButton1_Action()
{
    EseguiRicerca();
}

void ContainerProdotti::BevelButton2_Action()
{
    AzzeraCampi();
}

void ContainerProdotti::BevelButton3_Action()
{
    // A failed delete has shown the database's message; the product stays in the fields.
    if (!ConnessioneDB.SQLExecute("delete from prodotti where id=?", {IdProdottoSelezionato})) return;
    if (!ConnessioneDB.Commit()) return;
    AzzeraCampi();
    EseguiRicerca();
}

void ContainerProdotti::BevelButton4_Action()
{
    // A price that is no number, or a failed write, has shown its message; what was typed stays
    // in the fields.
    const bool writtenText = IdProdottoSelezionato.isEmpty()
                                 ? CampiPerDataBase::InsertRecord(this, "prodotti")
                                 : CampiPerDataBase::UpdateRecord(this, "prodotti", IdProdottoSelezionato);
    if (!writtenText) return;
    AzzeraCampi();
    EseguiRicerca();
}

void ContainerProdotti::EseguiRicerca()
{
    // A file held by another program leaves the list as it was, and says the data could not be read.
    const FileTrouble::Reading reading;
    // The typed text is bound, its LIKE wildcards escaped, so "50%", "B&B" or "D'Amico" find
    // exactly themselves. Refilling the list leaves IdProdottoSelezionato alone.
    const QString pattern = "%" + likeEscaped(m_CampoRicerca->text()) + "%";
    RiempiListaDaDB("codice,descrizione,prezzo,id", "prodotti",
                    "codice like ? escape '\\' or descrizione like ? escape '\\'", m_ElencoProdotti,
                    {pattern, pattern});
}

void ContainerProdotti::AzzeraCampi()
{
    CampiPerDataBase::ClearFields(this);
    IdProdottoSelezionato.clear();
}

bool ContainerProdotti::RecuperaDatiDaDB()
{
    // The price shows in the user's locale without grouping, as "Confirm" reads it back, so an
    // untouched price is saved unchanged.
    const auto rs = CampiPerDataBase::LoadRecord(this, "prodotti", IdProdottoSelezionato);
    return rs && !rs->AtEnd();
}
