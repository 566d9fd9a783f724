#include "customers/ContainerClienti.h"

#include "controls/Anchor.h"
#include "controls/CampiPerDataBase.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "controls/ListFillers.h"
#include "core/FileTrouble.h"
#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/GestioneStampa.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "customers/CustomerCards.h"
#include "grids/ListPosition.h"
#include "grids/ListTotal.h"
#include "grids/MonthGrid.h"
#include "grids/RowWriter.h"
#include "grids/TotaleRiga.h"
#include "printing/ListboxPrinter.h"
#include "printing/PrinterGraphics.h"

#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace
{
const QSize designSize(618, 600);
const QRect designPanel(20, 221, 578, 321); // TabPanel1, where the tabs' controls are anchored

constexpr Anchor::Locks L = Anchor::Left;
constexpr Anchor::Locks T = Anchor::Top;
constexpr Anchor::Locks R = Anchor::Right;
constexpr Anchor::Locks B = Anchor::Bottom;

QFont size10(QFont f)
{
    f.setPointSize(10);
    return f;
}

QPushButton* button(QWidget* parent, const QString& testo)
{
    auto* b = new QPushButton(testo, parent);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}

// A combo box the user can type into; typing completes from its rows.
QComboBox* writableCombo(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    liftLengthLimit(c->lineEdit());
    c->completer()->setCompletionMode(QCompleter::InlineCompletion);
    c->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// An id from a list cell as the value to bind: the number when it is one, otherwise the text,
// which no integer id equals.
QVariant idValue(const QString& id)
{
    bool ok = false;
    const qint64 n = id.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(id);
}

// The search condition of the customer list and of the cards. The typed texts are bound, their
// LIKE wildcards escaped, so "D'Amico", "50%" or "B&B" find exactly themselves. A column never
// written (NULL) counts as empty text, so an empty search lists every customer.
const QString searchCondition =
    QStringLiteral("(ifnull(nome,'') like ? escape '\\' or ifnull(indirizzo,'') like ? escape '\\' or "
                   "ifnull(comune,'') like ? escape '\\') and ifnull(zona,'') like ? escape '\\'");

QVariantList searchValues(const QString& testo, const QString& zona)
{
    const QString t = "%" + likeEscaped(testo) + "%";
    return {t, t, t, "%" + likeEscaped(zona) + "%"};
}

// A double column that old files may hold as text.
double numberFromField(const DatabaseField& campo)
{
    const QVariant v = campo.Value();
    if (v.typeId() == QMetaType::QString) return readNumber(v.toString());
    return campo.DoubleValue();
}

// How a month-list purchase row is written back: its cells, in the order of its row tag, and its ticks.
const RowWriter::Format setup{
    QStringLiteral("acquisti"),
    ContainerClienti::IdCol,
    RowWriter::rowCells(ContainerClienti::ProductIdCol),
    ContainerClienti::PriceCol,
    ContainerClienti::QuantityCol,
    ContainerClienti::TotalCol,
    {{ContainerClienti::DeliveredCol, "consegnato"}, {ContainerClienti::PaidCol, "pagato"}}};

} // namespace

ContainerClienti::ContainerClienti(QWidget* parent) : QWidget(parent)
{
    setObjectName("ContainerClienti");
    resize(designSize);
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
    // Only now, with every control made and set, do the page's handlers start to run.
    ConnectEvents();
    Event_Open();
}

ContainerClienti::~ContainerClienti() = default;

template <typename C> C* ContainerClienti::add(C* c)
{
    m_controls << c;
    return c;
}

QWidget* ContainerClienti::Control(const QString& name) const
{
    for (QWidget* c : m_controls)
        if (c->objectName() == name) return c;
    return nullptr;
}

void ContainerClienti::CreateControls()
{
    CreateControls0();
    CreateControls1();

    // Tab goes as the page reads: the list, the search row (text, then the zone beside it), the
    // tab panel's own stop (its tab bar, where the arrow keys change the tab), then the fields of
    // the tab on show, row by row.
    setTabOrder(m_ElencoClienti, m_CampoRicerca);
    QWidget* first = m_CampoRicerca;
    for (QWidget* w : std::initializer_list<QWidget*>{m_ZonaRicerca, m_TabPanel1, m_nome, m_indirizzo, m_cap,
                                                      m_comune, m_prov, m_tel, m_zona, m_costoservizio,
                                                      m_note, m_MenuMese, m_MenuAnno, m_ListaMese}) {
        setTabOrder(first, w);
        first = w;
    }
}

void ContainerClienti::CreateControls0()
{
    m_StaticText1 = add(Anchor::place(new QLabel(Lingua::kClientiHead(), this), "StaticText1",
                                      {20, 14, 578, 20}, L | T | R, designSize));
    m_StaticText1->setAlignment(Qt::AlignCenter);

    m_ElencoClienti =
        add(Anchor::place(new ListBox(this), "ElencoClienti", {20, 46, 578, 138}, L | T | R | B, designSize));
    m_ElencoClienti->SetColumnCount(6);
    m_ElencoClienti->SetHasHeading(true);
    m_ElencoClienti->SetHeadings(Lingua::kClientiTableHead());
    m_ElencoClienti->SetColumnWidths("*,*,10%,20%,7%,*");
    m_ElencoClienti->SetSelectionType(ListBox::SelectionSingle);
    m_ElencoClienti->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ElencoClienti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ElencoClienti->setFont(size10(m_ElencoClienti->font()));

    m_CampoRicerca =
        add(Anchor::place(new QLineEdit(this), "CampoRicerca", {20, 188, 314, 22}, L | R | B, designSize));
    liftLengthLimit(m_CampoRicerca);

    m_BevelButton1 = add(Anchor::place(button(this, Lingua::kCercaBottone()), "BevelButton1",
                                       {495, 188, 103, 22}, R | B, designSize));
    m_BevelButton2 = add(Anchor::place(button(this, Lingua::kAzzera()), "BevelButton2", {20, 555, 104, 22},
                                       L | B, designSize));
    m_BevelButton3 = add(Anchor::place(button(this, Lingua::kElimina()), "BevelButton3", {136, 555, 104, 22},
                                       L | B, designSize));
    m_BevelButton4 = add(Anchor::place(button(this, Lingua::kConferma()), "BevelButton4", {257, 555, 104, 22},
                                       L | B, designSize));

    m_TabPanel1 = add(Anchor::place(new QTabWidget(this), "TabPanel1", designPanel, L | R | B, designSize));
    const QStringList tabs =
        (Lingua::kTabClientiDatiPrincipali() + "\r\n" + Lingua::kTabClientiStatoPagamenti()).split("\r\n");
    for (const QString& s : tabs) {
        auto* page = new QWidget;
        m_TabPanel1->addTab(page, s);
    }
    m_TabPanel1->tabBar()->setFont(size10(m_TabPanel1->tabBar()->font()));
    m_TabPanel1->setCurrentIndex(0);
    QWidget* dataTab = m_TabPanel1->widget(0);
    QWidget* mese = m_TabPanel1->widget(1);

    // The tabs' controls are designed in the page's coordinates and anchored to the panel's edges,
    // so they stay inside the panel whichever way the page grows.
    const auto campo = [&](const char* column, const QRect& r, Anchor::Locks edges) {
        return add(Anchor::place(new CampiPerDataBase(dataTab), column, r, edges, m_TabPanel1, designPanel));
    };
    const auto label = [&](QWidget* page, const char* nome, const QString& testo, const QRect& r,
                           Anchor::Locks edges) {
        return add(Anchor::place(new QLabel(testo, page), nome, r, edges, m_TabPanel1, designPanel));
    };

    m_nome = campo("nome", {40, 272, 538, 22}, L | R | B);
    m_StaticText2 = label(dataTab, "StaticText2", Lingua::kNome(), {40, 253, 151, 20}, L | R | B);
    m_indirizzo = campo("indirizzo", {40, 315, 538, 22}, L | R | B);
    m_cap = campo("cap", {40, 355, 87, 22}, L | B);
    m_comune = campo("comune", {139, 355, 381, 22}, L | R | B);
    m_prov = campo("prov", {532, 355, 46, 22}, R | B);
    m_prov->setText(" ");
    m_tel = campo("tel", {40, 397, 374, 22}, L | R | B);
    m_StaticText3 = label(dataTab, "StaticText3", Lingua::kIndirizzo(), {40, 296, 151, 20}, L | R | B);
    // A caption moves with the field it names: the zip code's does not stretch, as its field does
    // not, and the service cost's follows its field to the right.
    m_StaticText4 = label(dataTab, "StaticText4", Lingua::kCap(), {40, 336, 47, 20}, L | B);
    m_StaticText5 = label(dataTab, "StaticText5", Lingua::kTown(), {139, 336, 147, 20}, L | R | B);
    m_StaticText6 = label(dataTab, "StaticText6", Lingua::kProv(), {532, 336, 46, 20}, R | B);
    m_StaticText7 = label(dataTab, "StaticText7", Lingua::kTelefoni(), {40, 377, 228, 20}, L | R | B);
    m_StaticText8 = label(dataTab, "StaticText8", Lingua::kNote(), {40, 453, 228, 20}, L | R | B);
    m_StaticText9 = label(dataTab, "StaticText9", Lingua::kZona(), {426, 377, 152, 20}, R | B);

    m_zona = add(
        Anchor::place(writableCombo(dataTab), "zona", {426, 397, 152, 20}, R | B, m_TabPanel1, designPanel));

    m_note = add(Anchor::place(new QPlainTextEdit(dataTab), "note", {40, 479, 538, 53}, L | R | B,
                               m_TabPanel1, designPanel));
    m_note->setTabChangesFocus(true);
    m_note->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_MenuAnno = add(
        Anchor::place(writableCombo(mese), "MenuAnno", {114, 251, 80, 20}, L | T, m_TabPanel1, designPanel));

    m_MenuMese = add(
        Anchor::place(new QComboBox(mese), "MenuMese", {35, 251, 58, 20}, L | T, m_TabPanel1, designPanel));
    m_MenuMese->addItems(
        QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12").split("\r\n"));
    m_MenuMese->setCurrentIndex(0);

    m_ListaMese = add(Anchor::place(new ListBoxModificabili(mese), "ListaMese", {35, 277, 548, 259},
                                    L | T | R | B, m_TabPanel1, designPanel));
    MonthGrid::setUpList(m_ListaMese);
    m_ListaMese->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ListaMese->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_Label1 = label(dataTab, "Label1", Lingua::kCostoServizioMensile(), {203, 429, 211, 20}, R | B);
    m_Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_costoservizio = campo("costoservizio", {426, 427, 152, 22}, R | B);
    m_costoservizio->setText(" ");
    // The caption names the field, also in the message about a cost that is no number.
    m_Label1->setBuddy(m_costoservizio);

    m_BevelButton7 = add(Anchor::place(button(mese, Lingua::kStampa()), "BevelButton7", {534, 251, 49, 22},
                                       R | T, m_TabPanel1, designPanel));
    m_BevelButton7->setFont(size10(m_BevelButton7->font()));
}

void ContainerClienti::CreateControls1()
{
    m_BevelButton5 = add(Anchor::place(button(this, Lingua::kStampaElenco()), "BevelButton5",
                                       {494, 555, 104, 22}, R | B, designSize));
    m_BevelButton5->setToolTip(Lingua::kStampaElenco());

    m_BevelButton6 = add(Anchor::place(button(this, Lingua::kStampaDettaglio()), "BevelButton6",
                                       {378, 555, 104, 22}, R | B, designSize));
    m_BevelButton6->setToolTip(Lingua::kStampaDettaglio());

    m_ZonaRicerca =
        add(Anchor::place(writableCombo(this), "ZonaRicerca", {334, 188, 157, 20}, R | B, designSize));
}

void ContainerClienti::ConnectEvents()
{
    m_ElencoClienti->Change = [this] { ElencoClienti_Change(); };
    m_CampoRicerca->installEventFilter(this);
    connect(m_BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(m_BevelButton2, &QPushButton::clicked, this, [this] { BevelButton2_Action(); });
    connect(m_BevelButton3, &QPushButton::clicked, this, [this] { BevelButton3_Action(); });
    connect(m_BevelButton4, &QPushButton::clicked, this, [this] { BevelButton4_Action(); });

    // A year is chosen from the rows, or typed and confirmed (Return or leaving the box); a
    // half-typed year builds nothing.
    connect(m_MenuAnno, &QComboBox::currentIndexChanged, this, [this] { MenuAnno_Change(); });
    connect(m_MenuAnno->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (m_MenuAnno->currentText() != m_builtYear) MenuAnno_Change();
    });
    connect(m_MenuMese, &QComboBox::currentIndexChanged, this, [this] { MenuMese_Change(); });

    m_ListaMese->CellBackgroundPaint = [this](QPainter& g, int r, int c) {
        return ListaMese_CellBackgroundPaint(g, r, c);
    };
    m_ListaMese->CellKeyDown2 = [this](int r, int c, const QString& k) {
        return ListaMese_CellKeyDown2(r, c, k);
    };
    m_ListaMese->Change = [this] { ListaMese_Change(); };
    m_ListaMese->CellLostFocus = [this](int r, int c) { ListaMese_CellLostFocus(r, c); };
    m_ListaMese->CellTextChange = [this](int r, int c) { ListaMese_CellTextChange(r, c); };
    m_ListaMese->CellAction = [this](int r, int c) { ListaMese_CellAction(r, c); };
    m_ListaMese->HeaderPressed = [this](int c) { return ListaMese_HeaderPressed(c); };

    connect(m_BevelButton7, &QPushButton::clicked, this, [this] { BevelButton7_Action(); });
    connect(m_BevelButton5, &QPushButton::clicked, this, [this] { BevelButton5_Action(); });
    connect(m_BevelButton6, &QPushButton::clicked, this, [this] { BevelButton6_Action(); });
}

bool ContainerClienti::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_CampoRicerca && event->type() == QEvent::KeyPress) {
        const auto* e = static_cast<QKeyEvent*>(event);
        const QString key = ListBox::KeyText(e->key(), e->text());
        if (!key.isEmpty() && CampoRicerca_KeyDown(key)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- opening, search and form

void ContainerClienti::Event_Open()
{
    RecuperaDatiDaDB();
    // The years that have purchases, newest first; none is chosen, so the month list stays empty
    // until the month or the year is picked.
    fillPurchaseYears(m_MenuAnno);
    m_ListaMese->SettaggioParametri("", "4,5,6,7,8,9,10");
    m_ListaMese->SetColumnType(DeliveredCol, ListBox::TypeCheckbox);
    m_ListaMese->SetColumnType(PaidCol, ListBox::TypeCheckbox);
    RigeneraMenuZona();
    EseguiRicerca();
}

void ContainerClienti::ElencoClienti_Change()
{
    const int riga = m_ElencoClienti->ListIndex();
    // A selection that went away (a click on the list's empty part) leaves the customer in the
    // form, and its id with it: "Confirm" still updates that customer.
    if (riga < 0 || !m_ElencoClienti->Selected(riga)) return;
    const QString previous = IdClienteSelezionato;
    IdClienteSelezionato = m_ElencoClienti->Cell(riga, m_ElencoClienti->ColumnCount());
    // When the customer cannot be loaded the form still shows the previous one: keep its id, so
    // that "Confirm" never writes one customer's data over another.
    if (!RecuperaDatiDaDB()) {
        IdClienteSelezionato = previous;
        return;
    }
    // The billing month shows the customer the form shows, so that its ticks, edits and print
    // are that customer's.
    RecuperadatidadbElencoMese();
}

void ContainerClienti::pageShown()
{
    const FileTrouble::Reading reading;
    // Years first written on another page since the box was filled; the refill keeps the text. Looked
    // up in the year index, as at the page's opening: grouping would read every purchase of the file.
    fillPurchaseYears(m_MenuAnno);
    const int riga = m_MenuAnno->findText(m_MenuAnno->currentText());
    if (riga >= 0) {
        const QSignalBlocker quiet(m_MenuAnno);
        m_MenuAnno->setCurrentIndex(riga);
    }
    // The month shown may have been changed on another page: it is read again when anything was
    // written since it was built, and stays where it stood.
    if (m_monthReadAt.version < 0 || ConnessioneDB.CurrentDataMark() == m_monthReadAt) return;
    const ListPosition position(*m_ListaMese, IdCol);
    RecuperadatidadbElencoMese();
    position.restore(*m_ListaMese);
}

bool ContainerClienti::CampoRicerca_KeyDown(const QString& key)
{
    if (key == QString(ListBox::KeyReturn)) {
        EseguiRicerca();
        return true;
    }
    return false;
}

void ContainerClienti::BevelButton1_Action()
{
    EseguiRicerca();
}

void ContainerClienti::BevelButton2_Action()
{
    AzzeraCampi();
}

void ContainerClienti::BevelButton3_Action()
{
    // No customer selected: there is nothing to delete, and the form keeps what was typed.
    if (IdClienteSelezionato.isEmpty()) {
        Beep();
        return;
    }
    const QVariant id = idValue(IdClienteSelezionato);
    // Read into plain values and let go of the file before asking: a record set kept open over the
    // question would hold a read lock on the file for as long as the user takes to answer.
    QString name;
    qint64 unpaid = 0;
    double unpaidTotal = 0;
    {
        const auto customer = ConnessioneDB.SQLSelect(
            "select c.nome, (select count(*) from acquisti a where a.idcli=c.id and (a.pagato IS NULL or "
            "a.pagato='0')), (select total(a.totale) from acquisti a where a.idcli=c.id and "
            "(a.pagato IS NULL or a.pagato='0')) from clienti c where c.id=?",
            {id});
        if (!customer) {
            MsgBox(ConnessioneDB.ErrorMessage(), this);
            return;
        }
        if (customer->AtEnd()) {
            MsgBox(Lingua::kRecordGone(), this);
            return;
        }
        name = StringaDaCampo(customer->IdxField(1));
        unpaid = customer->IdxField(2).IntegerValue();
        unpaidTotal = customer->IdxField(3).DoubleValue();
    }
    // Nothing undoes a deletion: ask first, naming the customer and what it still owes.
    Seams::Question question;
    question.icon = 1;
    question.message = Lingua::kDeleteCustomerQuestion().arg(name);
    if (unpaid > 0)
        question.explanation =
            Lingua::kDeleteCustomerUnpaid().arg(QString::number(unpaid), FormattaNumero(unpaidTotal));
    question.buttons = QStringList{Lingua::kCancel(), Lingua::kElimina()};
    question.defaultButton = 0;
    question.escapeButton = 0;
    if (Seams::current().ask(question, this) != 1) return;

    // Only the customer's own row goes; its purchases and default week stay (a new customer never
    // takes its id over). A failed delete has shown the database's message, and the customer stays
    // in the form.
    if (!ConnessioneDB.SQLExecute("delete from clienti where id=?", {id})) return;
    if (!ConnessioneDB.Commit()) return;
    AzzeraCampi();
    EseguiRicerca();
    RigeneraMenuZona();
}

void ContainerClienti::BevelButton4_Action()
{
    DatabaseRecord others;
    if (IdClienteSelezionato.isEmpty()) {
        // Chosen above every customer id that purchases and default weeks still name, so that a new
        // customer never inherits a deleted one's.
        const QString newOne = NuovoID("id", "clienti");
        if (newOne.isEmpty()) return;
        others.IntegerColumn("id", newOne.toLongLong());
    }
    others.Column("note", m_note->toPlainText());
    others.Column("zona", normalizedZone(m_zona->currentText()));
    // A service cost that is no number, or a failed write, has shown its message; what was typed
    // stays in the form.
    const bool writtenText =
        IdClienteSelezionato.isEmpty()
            ? CampiPerDataBase::InsertRecord(this, "clienti", others)
            : CampiPerDataBase::UpdateRecord(this, "clienti", IdClienteSelezionato, others);
    if (!writtenText) return;
    AzzeraCampi();
    EseguiRicerca();
    RigeneraMenuZona();
}

void ContainerClienti::EseguiRicerca()
{
    // A file held by another program leaves the list as it was, and says the data could not be read.
    const FileTrouble::Reading reading;
    // Refilling the list leaves IdClienteSelezionato alone.
    RiempiListaDaDB("nome,indirizzo,cap,comune,prov,tel,id", "clienti", searchCondition, m_ElencoClienti,
                    searchValues(m_CampoRicerca->text(), m_ZonaRicerca->currentText()));
}

bool ContainerClienti::RecuperaDatiDaDB()
{
    const std::unique_ptr<RecordSet> rs = CampiPerDataBase::LoadRecord(this, "clienti", IdClienteSelezionato);
    if (!rs || rs->AtEnd()) return false;
    m_note->setPlainText(StringaDaCampo(rs->Field("note")));
    const QString zona = StringaDaCampo(rs->Field("zona"));
    SelezionaVocePopup(zona, m_zona);
    // A zone the box has no row for yet is shown as stored, never the previous customer's.
    if (m_zona->currentText().compare(zona, Qt::CaseInsensitive) != 0) {
        m_zona->setCurrentIndex(-1);
        m_zona->setEditText(zona);
    }
    return true;
}

void ContainerClienti::AzzeraCampi()
{
    CampiPerDataBase::ClearFields(this);
    m_note->clear();
    m_zona->setCurrentIndex(-1);
    m_zona->setEditText(QString());
    IdClienteSelezionato.clear();
    // No customer, no billing month.
    m_ListaMese->DeleteAllRows();
    IdRigaMese.clear();
    m_monthReadAt = {};
    m_shownMonth.clear();
    RigeneraMenuZona();
}

void ContainerClienti::RigeneraMenuZona()
{
    RiempiPopupDaDB("zona", "clienti", "id>0 group by zona order by zona", m_zona);
    RiempiPopupDaDB("zona", "clienti", "id>0 group by zona order by zona", m_ZonaRicerca);
}

// ---------------------------------------------------------------- the month list

void ContainerClienti::MenuAnno_Change()
{
    RecuperadatidadbElencoMese();
}

void ContainerClienti::MenuMese_Change()
{
    RecuperadatidadbElencoMese();
}

int ContainerClienti::chosenYear() const
{
    // An empty box means the current year; "203" or "31/02/2026" is no year at all.
    const QString testo = m_MenuAnno->currentText();
    if (testo.trimmed().isEmpty()) return Seams::current().today().year();
    return readYear(testo);
}

void ContainerClienti::RecuperadatidadbElencoMese()
{
    const int mese = std::clamp(m_MenuMese->currentText().toInt(), 1, 12);
    const int anno = chosenYear();
    m_builtYear = m_MenuAnno->currentText();
    const QDate firstOne(anno, mese, 1);
    const int days = firstOne.daysInMonth();

    // Writes back an edit still open before the month is read: that write is part of what is read.
    m_ListaMese->CommitEdit();
    // What the grid shows once it is built: the same month of the same customer read again after a
    // read that cannot go on keeps its rows, since nothing of it is known to be wrong.
    const QString shownText = QStringLiteral("%1|%2|%3").arg(IdClienteSelezionato).arg(mese).arg(anno);
    const auto clear = [this] {
        m_ListaMese->DeleteAllRows();
        IdRigaMese.clear();
        m_shownMonth.clear();
    };
    if (anno == 0) {
        // A year typed that is no year shows no days, and the user hears it.
        clear();
        m_monthReadAt = ConnessioneDB.CurrentDataMark();
        Beep();
        return;
    }
    // The mark is taken before reading, so a write that lands meanwhile moves the next one past it.
    const SQLiteDatabase::DataMark mark = ConnessioneDB.CurrentDataMark();

    // The month's unpaid purchases in one query, on the (idcli, anno, mese, giorno) index, then
    // placed under their days.
    struct Purchase {
        QStringList cells;
        bool consegnato = false;
        bool pagato = false;
        double totale = 0;
    };
    QList<QList<Purchase>> byDay(days + 1);
    const QVariant customer = idValue(IdClienteSelezionato);
    bool readOk = true;
    QString errorText; // said once the record set has let go of the file
    {
        const auto rs = ConnessioneDB.SQLSelect(
            "select codice,descrizione,prezzo,quantita,totale,consegnato,pagato,id,idprodotto,giorno from "
            "acquisti "
            "where idcli=? and (pagato IS NULL or pagato='0') and mese=? and anno=? order by giorno, id",
            {customer, mese, anno});
        if (!rs) {
            readOk = false;
            errorText = ConnessioneDB.ErrorMessage();
        } else {
            for (; !rs->AtEnd(); rs->MoveNext()) {
                const qint64 giorno = rs->Field("giorno").IntegerValue();
                if (giorno < 1 || giorno > days) continue;
                Purchase a;
                a.cells = QStringList(12);
                a.cells[CodeCol] = StringaDaCampo(rs->Field("codice"));
                a.cells[DescriptionCol] = StringaDaCampo(rs->Field("descrizione"));
                a.cells[PriceCol] = FormattaNumero(rs->Field("prezzo").DoubleValue());
                a.cells[QuantityCol] = FormattaNumero(rs->Field("quantita").DoubleValue());
                a.cells[TotalCol] = FormattaNumero(rs->Field("totale").DoubleValue());
                a.cells[IdCol] = StringaDaCampo(rs->Field("id"));
                // Kept so that saving the row keeps the purchase's product.
                a.cells[ProductIdCol] = StringaDaCampo(rs->Field("idprodotto"));
                a.consegnato = rs->Field("consegnato").BooleanValue();
                a.pagato = rs->Field("pagato").BooleanValue();
                a.totale = rs->Field("totale").DoubleValue();
                byDay[giorno] << a;
            }
            // A read that broke off has shown its message; half a month would give a wrong total.
            if (rs->Failed()) readOk = false;
        }
    }
    // The service cost is read before the grid changes too: a month without it would sum wrong.
    double cost = 0;
    if (readOk) {
        const auto rs = ConnessioneDB.SQLSelect("select costoservizio from clienti where id=?", {customer});
        if (!rs) {
            readOk = false;
            errorText = ConnessioneDB.ErrorMessage();
        } else if (!rs->AtEnd()) {
            cost = numberFromField(rs->Field("costoservizio"));
        }
    }
    if (!readOk) {
        // Another customer's or month's rows never stand under this one's name: those go.
        if (shownText != m_shownMonth) clear();
        if (!errorText.isEmpty()) MsgBox(errorText, this);
        return;
    }
    clear();
    m_monthReadAt = mark;
    m_shownMonth = shownText;

    double sum = 0;
    const QLocale locale;
    for (int d = 1; d <= days; ++d) {
        const QDate giorno(anno, mese, d);
        QStringList cells(11);
        cells[DescriptionCol] = locale.toString(giorno, QLocale::LongFormat);
        cells[MarkerCol] = QString::number(weekdayNumber(giorno));
        m_ListaMese->AddRow(cells);
        const int r = m_ListaMese->LastIndex();
        m_ListaMese->SetCellBold(r, DescriptionCol, true);
        m_ListaMese->SetCellType(r, DeliveredCol, ListBox::TypeNormal);
        m_ListaMese->SetCellType(r, PaidCol, ListBox::TypeNormal);

        for (const Purchase& a : std::as_const(byDay[d])) {
            m_ListaMese->AddRow(a.cells);
            const int p = m_ListaMese->LastIndex();
            m_ListaMese->SetCellCheck(p, DeliveredCol, a.consegnato);
            m_ListaMese->SetCellCheck(p, PaidCol, a.pagato);
            RowWriter::remember(*m_ListaMese, p, setup);
            ListTotal::remember(*m_ListaMese, p, TotalCol, a.totale);
            sum += a.totale;
        }
    }

    const auto closing = [this](int column, const QString& testo, bool bold) {
        QStringList cells(11);
        cells[column] = testo;
        cells[MarkerCol] = MonthGrid::ClosingMarker;
        m_ListaMese->AddRow(cells);
        const int r = m_ListaMese->LastIndex();
        m_ListaMese->SetCellBold(r, column, bold);
        m_ListaMese->SetCellType(r, DeliveredCol, ListBox::TypeNormal);
        m_ListaMese->SetCellType(r, PaidCol, ListBox::TypeNormal);
        return r;
    };

    if (cost > 0) {
        const int r = closing(DescriptionCol, Lingua::kCostoServizioMensile(), false);
        m_ListaMese->SetCell(r, TotalCol, FormattaNumero(cost));
        ListTotal::remember(*m_ListaMese, r, TotalCol, cost);
        sum += cost;
    }
    if (sum > 0) {
        closing(TotalCol, QStringLiteral("-------"), true);
        closing(TotalCol, FormattaNumero(sum), true);
    }
}

bool ContainerClienti::ListaMese_CellBackgroundPaint(QPainter& g, int row, int column)
{
    if (row < 0 || row >= m_ListaMese->ListCount() || column >= 7) return false;
    g.fillRect(QRect(QPoint(0, 0), m_ListaMese->PaintCellSize()),
               MonthGrid::backgroundColor(m_ListaMese->Cell(row, MarkerCol), m_ListaMese->Selected(row)));
    return true;
}

bool ContainerClienti::ListaMese_CellKeyDown2(int row, int column, const QString& key)
{
    // The month grids' own key handling: rows with a marker take no typing; Return in the code or
    // description opens the product picker, which sends the product back to this row.
    return MonthGrid::ListaMese_CellKeyDown2(m_ListaMese, row, column, key, this);
}

void ContainerClienti::ListaMese_Change()
{
    const int riga = m_ListaMese->ListIndex();
    if (riga >= 0 && m_ListaMese->Selected(riga) && MonthGrid::isPurchaseRow(m_ListaMese, riga))
        IdRigaMese = m_ListaMese->Cell(riga, IdCol);
    else
        IdRigaMese.clear();
}

void ContainerClienti::ListaMese_CellLostFocus(int row, int)
{
    ModificaRigaMese(row);
    // A refused or failed write, or Escape, has put the row back: the month's total follows.
    MonthGrid::updateMonthTotal(m_ListaMese);
}

void ContainerClienti::ListaMese_CellTextChange(int row, int)
{
    if (!MonthGrid::isPurchaseRow(m_ListaMese, row)) return;
    // A stored total (a discount) stays until price or quantity changes.
    RowWriter::updateTotal(*m_ListaMese, row, setup);
    MonthGrid::updateMonthTotal(m_ListaMese);
}

void ContainerClienti::ModificaRigaMese(int row)
{
    // Only a purchase row is ever written, into its own purchase (the id in its hidden cell),
    // whichever row is selected.
    if (row < 0 || row >= m_ListaMese->ListCount()) return;
    if (!MonthGrid::isPurchaseRow(m_ListaMese, row)) return;
    RowWriter::write(*m_ListaMese, row, setup);
}

void ContainerClienti::ListaMese_CellAction(int row, int column)
{
    if (column != DeliveredCol && column != PaidCol) return;
    if (!MonthGrid::isPurchaseRow(m_ListaMese, row)) return;
    RowWriter::writeTick(*m_ListaMese, row, column, setup, column == DeliveredCol ? "consegnato" : "pagato");
    // The row may now show what changed in the file meanwhile: the month's total follows.
    MonthGrid::updateMonthTotal(m_ListaMese);
}

bool ContainerClienti::ListaMese_HeaderPressed(int)
{
    return true; // the month list keeps its order
}

QString ContainerClienti::TotaleRiga(const QString& prezzo, const QString& quantita) const
{
    return ::TotaleRiga(prezzo, quantita);
}

void ContainerClienti::InserisciSelezioneArt(const QString&, const QString&, const QString&, const QString&,
                                             ListBox*, int)
{
    // This page has no default-week lists.
}

void ContainerClienti::InserisciSelezioneArtMese(const QString& codice, const QString& descrizione,
                                                 const QString& prezzo, const QString& id, ListBox* lista,
                                                 int riga)
{
    if (lista != m_ListaMese || riga < 0 || riga >= m_ListaMese->ListCount()) return;
    if (!MonthGrid::isPurchaseRow(m_ListaMese, riga) || m_ListaMese->Cell(riga, IdCol).isEmpty()) return;
    // What is being typed in the row (the text searched for) is part of this change, written with
    // the product or not at all; an editor open on one of these cells shows the new text.
    RowWriter::insertProduct(*m_ListaMese, riga, setup, codice, descrizione, prezzo, id, [&] {
        ModificaRigaMese(riga);
        MonthGrid::updateMonthTotal(m_ListaMese);
    });
}

// ---------------------------------------------------------------- prints

void ContainerClienti::BevelButton7_Action()
{
    ListboxPrinter listPrinter;
    listPrinter.constructor();
    // A bill handed to a customer must say whose it is and which month it covers.
    if (!IdClienteSelezionato.isEmpty()) {
        const auto rs = ConnessioneDB.SQLSelect(QStringLiteral("select nome from clienti where id=?"),
                                                {idValue(IdClienteSelezionato)});
        if (!rs) {
            MsgBox(ConnessioneDB.ErrorMessage(), this);
            return;
        }
        if (!rs->AtEnd()) {
            const QString nome = StringaDaCampo(rs->IdxField(1)).trimmed();
            const int monthNumber = m_MenuMese->currentIndex() + 1;
            const QString monthName =
                monthNumber >= 1 && monthNumber <= 12 ? QLocale().monthName(monthNumber) : QString();
            // The year the grid shows: an empty box is the current year.
            const int anno = chosenYear();
            const QString mese =
                (monthName + u' ' + (anno > 0 ? QString::number(anno) : QString())).trimmed();
            listPrinter.StringaIntestazione = mese.isEmpty() ? nome : nome + QStringLiteral(" - ") + mese;
            listPrinter.jobName = Lingua::kJobCustomerMonth().arg(listPrinter.StringaIntestazione);
        }
    }
    listPrinter.printColonne(*m_ListaMese, true, 4, 10);
}

void ContainerClienti::BevelButton5_Action()
{
    ListboxPrinter listPrinter;
    listPrinter.constructor();
    listPrinter.jobName = Lingua::kJobCustomerList();
    listPrinter.printColonne(*m_ElencoClienti, true, 5, 10);
}

void ContainerClienti::BevelButton6_Action()
{
    // The customers that the search fields select as they stand now, in name order.
    const auto rs =
        ConnessioneDB.SQLSelect("select * from clienti where " + searchCondition + " order by nome",
                                searchValues(m_CampoRicerca->text(), m_ZonaRicerca->currentText()));
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), this);
        return;
    }
    if (rs->AtEnd()) {
        MsgBox(Lingua::kNothingToPrint(), this);
        return;
    }
    StampaSchedaCliente(rs.get());
}

void ContainerClienti::StampaSchedaCliente(RecordSet* rs)
{
    // Every card is read before any dialog: a read that breaks off (its message shown) prints
    // nothing rather than half the customers.
    QStringList tabs;
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        tabs << CustomerCards::cardText(*rs);
    if (!rs || rs->Failed() || tabs.isEmpty()) return;

    // The print goes on with the setup already kept when the dialog is cancelled.
    ImpostaFormatoDiStampa();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Lingua::kJobCustomerCards());
    if (!FormatoDiStampa.isEmpty()) applyPageSetup(FormatoDiStampa, printer);
    if (!Seams::current().printDialog(printer, this)) return;
    // The cards fill the page of the paper the job goes out on: the page setup's, unless the printer
    // dialog gave the print another (chosen under Properties, or the paper of another printer).
    const std::shared_ptr<Graphics> pages = OpenPrinterGraphics(printer);
    CustomerCards::drawCards(*pages, tabs);
}
