#include "calendar/ContainerCalendario.h"

#include "calendar/DisposizioneSettimana.h"
#include "calendar/ListaGiorno.h"
#include "controls/Anchor.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "controls/RiempiListe.h"
#include "core/BusyCursor.h"
#include "core/FileTrouble.h"
#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/NumeroIniziale.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "grids/GrigliaMese.h"
#include "grids/PosizioneElenco.h"
#include "grids/ScritturaRiga.h"
#include "grids/TotaleElenco.h"
#include "grids/TotaleRiga.h"
#include "printing/Graphics.h"
#include "printing/ListboxPrinter.h"
#include "printing/PrinterGraphics.h"
#include "products/FinestraSelezionaGIorno.h"
#include "products/FinestraSelezioneArticolo.h"

#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
const QSize dimensioneProgetto(618, 600);
const QRect rettangoloPagina(QPoint(0, 0), dimensioneProgetto);
const QRect rettangoloSchede(20, 222, 578, 365);

constexpr Anchor::Locks sinistraAlto = Anchor::Left | Anchor::Top;
constexpr Anchor::Locks largoInAlto = Anchor::Left | Anchor::Top | Anchor::Right;
constexpr Anchor::Locks tutti = Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom;
constexpr Anchor::Locks largoInBasso = Anchor::Left | Anchor::Right | Anchor::Bottom;
constexpr Anchor::Locks destraInBasso = Anchor::Right | Anchor::Bottom;

// A control of the week tab, named; the tab's own layout places it.
template <typename Controllo> Controllo* nellaSettimana(Controllo* c, const QString& nome)
{
    c->setObjectName(nome);
    return c;
}

// The hidden cells of the month grid.
constexpr int colIdAcquisto = GrigliaMese::ColonnaIdAcquisto;
constexpr int colIdProdottoMese = GrigliaMese::ColonnaIdProdotto;
constexpr int colMarcatore = GrigliaMese::ColonnaMarcatore;

void dimensioneCarattere(QWidget* w, int punti)
{
    QFont f = w->font();
    f.setPointSize(punti);
    w->setFont(f);
}

QPushButton* bottone(QWidget* genitore, const QString& testo)
{
    auto* b = new QPushButton(testo, genitore);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}

QLabel* etichetta(QWidget* genitore, const QString& testo)
{
    auto* l = new QLabel(testo, genitore);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

// How the rows of the month grid and of the week lists are written back: code, description,
// price, quantity, total and the product id, in the order of their row tags; the month's ticks.
const ScritturaRiga::Formato formatoMese{
    QStringLiteral("acquisti"),        colIdAcquisto, ScritturaRiga::CelleRiga(colIdProdottoMese), 2, 3, 4,
    {{5, "consegnato"}, {6, "pagato"}}};
const ScritturaRiga::Formato formatoSettimana{QStringLiteral("giornisettimana"), ::ListaGiorno::ColonnaId,
                                              ScritturaRiga::CelleRiga(::ListaGiorno::ColonnaIdProdotto)};

// The stored numbers of a loaded row, in the order of its written cells.
QVariantList numeriRiga(const QVariant& prezzo, const QVariant& quantita, const QVariant& totale)
{
    return {QVariant(), QVariant(), prezzo, quantita, totale, QVariant()};
}

QVariant numeroCampo(const DatabaseField& f)
{
    return f.IsNull() ? QVariant() : QVariant(f.DoubleValue());
}

// Sets a Boolean to true for as long as it lives.
class FlagAttivo
{
public:
    explicit FlagAttivo(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagAttivo() { m_flag = false; }
    FlagAttivo(const FlagAttivo&) = delete;
    FlagAttivo& operator=(const FlagAttivo&) = delete;

private:
    bool& m_flag;
};

// A default-week row as the autocompile copies it.
struct RigaSettimana {
    qint64 idprodotto;
    QString codice;
    QString descrizione;
    double prezzo;
    double quantita;
    double totale;
};

} // namespace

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

void ContainerCalendario::_CreateControls0()
{
    m_StaticText1 = Anchor::place(etichetta(this, Lingua::kCalendarioHead()), "StaticText1",
                                  {20, 14, 578, 20}, largoInAlto, this, rettangoloPagina);
    m_StaticText1->setAlignment(Qt::AlignCenter);

    m_ElencoClienti = Anchor::place(new ListBox(this), "ElencoClienti", {20, 46, 578, 138}, largoInAlto, this,
                                    rettangoloPagina);
    m_ElencoClienti->SetColumnCount(6);
    m_ElencoClienti->SetHasHeading(true);
    m_ElencoClienti->SetHeadings(Lingua::kClientiTableHead());
    m_ElencoClienti->SetSelectionType(ListBox::SelectionSingle);

    m_CampoRicerca = Anchor::place(new QLineEdit(this), "CampoRicerca", {20, 188, 472, 22}, largoInAlto, this,
                                   rettangoloPagina);
    m_CampoRicerca->installEventFilter(this);
    SenzaLimiteDiLunghezza(m_CampoRicerca);

    m_BevelButton1 = Anchor::place(bottone(this, Lingua::kCercaBottone()), "BevelButton1",
                                   {495, 188, 103, 22}, Anchor::Top | Anchor::Right, this, rettangoloPagina);

    m_TabPanel1 =
        Anchor::place(new QTabWidget(this), "TabPanel1", rettangoloSchede, tutti, this, rettangoloPagina);
    dimensioneCarattere(m_TabPanel1, 10);
    m_TabPanel1->setDocumentMode(false);
    const QStringList schede =
        (Lingua::kListaSettiamanaHead() + "\r\n" + Lingua::kImpostazioneMese()).split(QStringLiteral("\r\n"));
    for (const QString& titolo : schede)
        m_TabPanel1->addTab(new QWidget, titolo);
    m_TabPanel1->setCurrentIndex(0);
    QWidget* settimana = m_TabPanel1->widget(0);

    // The week tab, Monday first on screen; the lists' indexes are their weekday numbers less one.
    const auto lista = [&](int indice) {
        auto* l = nellaSettimana(new ::ListaGiorno(indice, settimana), "ListaGiorno");
        dimensioneCarattere(l, 10);
        l->SetColumnCount(5);
        l->SetHasHeading(true);
        l->SetHeadings(Lingua::kProdottiTableHead());
        l->SetColumnWidths("10%,30%,20%,15%,*");
        l->SetSelectionType(ListBox::SelectionSingle);
        m_ListaGiorno[indice] = l;
    };
    const auto testo = [&](int n, const QString& t) {
        m_StaticText[n] = nellaSettimana(etichetta(settimana, t), QStringLiteral("StaticText%1").arg(n));
        dimensioneCarattere(m_StaticText[n], 10);
    };
    const auto piuMeno = [&](const QString& nome, const QString& t) {
        auto* b = nellaSettimana(bottone(settimana, t), nome);
        dimensioneCarattere(b, 10);
        return b;
    };

    lista(1);
    testo(2, Lingua::kLunedi());
    lista(2);
    testo(3, Lingua::kMartedi());
    testo(4, Lingua::kGiovedi());
    lista(3);
    testo(5, Lingua::kMercoledi());
    lista(4);
    testo(6, Lingua::kSabato());
    testo(7, Lingua::kVenerdi());
    lista(5);
    lista(6);
    testo(8, Lingua::kDomenica());
    lista(0);

    m_BevelButton2 = piuMeno("BevelButton2", "+");
    m_Elimina[0] = piuMeno("BottoneEliminaRigaGiorno", "-");
    m_BevelButton4 = piuMeno("BevelButton4", "+");
    m_BevelButton5 = piuMeno("BevelButton5", "+");
    m_BevelButton6 = piuMeno("BevelButton6", "+");
    m_BevelButton7 = piuMeno("BevelButton7", "+");
    m_BevelButton8 = piuMeno("BevelButton8", "+");
    m_BevelButton9 = piuMeno("BevelButton9", "+");
    m_Elimina[1] = piuMeno("BottoneEliminaRigaGiorno1", "-");
    m_Elimina[2] = piuMeno("BottoneEliminaRigaGiorno11", "-");
    m_Elimina[3] = piuMeno("BottoneEliminaRigaGiorno111", "-");
}

void ContainerCalendario::_CreateControls1()
{
    QWidget* settimana = m_TabPanel1->widget(0);
    QWidget* mese = m_TabPanel1->widget(1);
    const auto nellaScheda = [&](auto* c, const QString& nome, const QRect& r, Anchor::Locks bordi) {
        return Anchor::place(c, nome, r, bordi, m_TabPanel1, rettangoloSchede);
    };
    const auto bottoneMese = [&](const QString& nome, const QString& t, const QRect& r, Anchor::Locks bordi) {
        auto* b = nellaScheda(bottone(mese, t), nome, r, bordi);
        dimensioneCarattere(b, 10);
        return b;
    };
    const auto meno = [&](const QString& nome) {
        auto* b = nellaSettimana(bottone(settimana, "-"), nome);
        dimensioneCarattere(b, 10);
        return b;
    };

    m_Elimina[4] = meno("BottoneEliminaRigaGiorno1111");
    m_Elimina[5] = meno("BottoneEliminaRigaGiorno11111");
    m_Elimina[6] = meno("BottoneEliminaRigaGiorno111111");

    m_ListaMese = nellaScheda(new ListBoxModificabili(mese), "ListaMese", {35, 284, 548, 265}, tutti);
    GrigliaMese::ImpostaLista(m_ListaMese);

    m_MenuMese = nellaScheda(new QComboBox(mese), "MenuMese", {35, 258, 58, 20}, sinistraAlto);
    m_MenuMese->setFont(QFont());
    m_MenuMese->addItems(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12")
                             .split(QStringLiteral("\r\n")));
    m_MenuMese->setCurrentIndex(0);

    m_MenuAnno = nellaScheda(new QComboBox(mese), "MenuAnno", {114, 258, 80, 20}, sinistraAlto);
    m_MenuAnno->setFont(QFont());
    m_MenuAnno->setEditable(true);
    // A typed year is shown, not added to the years found in the purchases.
    m_MenuAnno->setInsertPolicy(QComboBox::NoInsert);
    SenzaLimiteDiLunghezza(m_MenuAnno->lineEdit());

    m_BevelButton10 =
        bottoneMese("BevelButton10", Lingua::kAutoImpostaMese(), {35, 555, 186, 22}, largoInBasso);
    m_BevelButton10->setToolTip(Lingua::kAutoImpostaMeseHelp());
    m_BevelButton11 =
        bottoneMese("BevelButton11", Lingua::kAggiungiRiga(), {233, 555, 81, 22}, destraInBasso);
    m_BevelButton12 = bottoneMese("BevelButton12", Lingua::kEliminaRiga(), {326, 555, 81, 22}, destraInBasso);
    m_BevelButton13 = bottoneMese("BevelButton13", Lingua::kStampa(), {534, 555, 49, 22}, destraInBasso);

    m_BevelButton14 = nellaSettimana(bottone(settimana, Lingua::kRipetiTuttaSettimana()), "BevelButton14");
    dimensioneCarattere(m_BevelButton14, 10);
    const auto giorno = [&](int indice, int nome, QWidget* piu, QWidget* meno) {
        return DisposizioneSettimana::Giorno{m_ListaGiorno[indice], m_StaticText[nome], piu, meno};
    };
    new DisposizioneSettimana(
        settimana,
        {giorno(1, 2, m_BevelButton2, m_Elimina[0]), giorno(2, 3, m_BevelButton4, m_Elimina[1]),
         giorno(3, 5, m_BevelButton5, m_Elimina[2]), giorno(4, 4, m_BevelButton6, m_Elimina[3]),
         giorno(5, 7, m_BevelButton7, m_Elimina[4]), giorno(6, 6, m_BevelButton8, m_Elimina[5]),
         giorno(0, 8, m_BevelButton9, m_Elimina[6])},
        m_BevelButton14);

    m_BevelButton15 = bottoneMese("BevelButton15", Lingua::kOkTutti(), {440, 258, 60, 20}, sinistraAlto);
    m_BevelButton16 = bottoneMese("BevelButton16", Lingua::kPagatoTutti(), {504, 258, 60, 20}, sinistraAlto);
    m_BevelButton17 = bottoneMese("BevelButton17", Lingua::kStampaTutti(), {455, 555, 67, 22}, destraInBasso);

    // The keyboard goes through the frame, then the week lists Monday to Sunday, then the month: its
    // month and year above its list.
    setTabOrder(m_ElencoClienti, m_CampoRicerca);
    setTabOrder(m_CampoRicerca, m_TabPanel1);
    QWidget* prima = m_TabPanel1;
    for (int i : {1, 2, 3, 4, 5, 6, 0}) {
        setTabOrder(prima, m_ListaGiorno[i]);
        prima = m_ListaGiorno[i];
    }
    setTabOrder(prima, m_MenuMese);
    setTabOrder(m_MenuMese, m_MenuAnno);
    setTabOrder(m_MenuAnno, m_ListaMese);
}

// Handlers are attached once every control stands with its settings, so none runs while the page
// is being built.
void ContainerCalendario::collegaEventi()
{
    m_ElencoClienti->Change = [this] { ElencoClienti_Change(m_ElencoClienti); };
    connect(m_BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(m_BevelButton1); });

    for (::ListaGiorno* l : m_ListaGiorno) {
        l->Change = [this, l] { ListaGiorno_Change(l); };
        l->CellKeyDown2 = [this, l](int r, int c, const QString& k) {
            return ListaGiorno_CellKeyDown2(l, r, c, k);
        };
        l->CellTextChange = [this, l](int r, int c) { ListaGiorno_CellTextChange(l, r, c); };
        l->CellLostFocus = [this, l](int r, int c) { ListaGiorno_CellLostFocus(l, r, c); };
        l->HeaderPressed = [this, l](int c) { return ListaGiorno_HeaderPressed(l, c); };
    }
    const auto premi = [this](QPushButton* b, void (ContainerCalendario::*azione)(QPushButton*)) {
        connect(b, &QPushButton::clicked, this, [this, b, azione] { (this->*azione)(b); });
    };
    premi(m_BevelButton2, &ContainerCalendario::BevelButton2_Action);
    premi(m_BevelButton4, &ContainerCalendario::BevelButton4_Action);
    premi(m_BevelButton5, &ContainerCalendario::BevelButton5_Action);
    premi(m_BevelButton6, &ContainerCalendario::BevelButton6_Action);
    premi(m_BevelButton7, &ContainerCalendario::BevelButton7_Action);
    premi(m_BevelButton8, &ContainerCalendario::BevelButton8_Action);
    premi(m_BevelButton9, &ContainerCalendario::BevelButton9_Action);
    premi(m_Elimina[0], &ContainerCalendario::BottoneEliminaRigaGiorno_Action);
    premi(m_Elimina[1], &ContainerCalendario::BottoneEliminaRigaGiorno1_Action);
    premi(m_Elimina[2], &ContainerCalendario::BottoneEliminaRigaGiorno11_Action);
    premi(m_Elimina[3], &ContainerCalendario::BottoneEliminaRigaGiorno111_Action);
    premi(m_Elimina[4], &ContainerCalendario::BottoneEliminaRigaGiorno1111_Action);
    premi(m_Elimina[5], &ContainerCalendario::BottoneEliminaRigaGiorno11111_Action);
    premi(m_Elimina[6], &ContainerCalendario::BottoneEliminaRigaGiorno111111_Action);

    ListBoxModificabili* m = m_ListaMese;
    m->CellBackgroundPaint = [this, m](QPainter& g, int r, int c) {
        return ListaMese_CellBackgroundPaint(m, g, r, c);
    };
    m->CellKeyDown2 = [this, m](int r, int c, const QString& k) {
        return ListaMese_CellKeyDown2(m, r, c, k);
    };
    m->Change = [this, m] { ListaMese_Change(m); };
    m->CellLostFocus = [this, m](int r, int c) { ListaMese_CellLostFocus(m, r, c); };
    m->CellTextChange = [this, m](int r, int c) { ListaMese_CellTextChange(m, r, c); };
    m->CellAction = [this, m](int r, int c) { ListaMese_CellAction(m, r, c); };
    m->HeaderPressed = [this, m](int c) { return ListaMese_HeaderPressed(m, c); };

    connect(m_MenuMese, &QComboBox::currentIndexChanged, this, [this] { MenuMese_Change(m_MenuMese); });
    // The year changes when a row is picked, or when a typed year is confirmed (Return, or the
    // box losing the focus): not on every keystroke, which would load the years 2, 20 and 202.
    connect(m_MenuAnno, &QComboBox::currentIndexChanged, this, [this] { segnalaAnno(); });
    connect(m_MenuAnno->lineEdit(), &QLineEdit::editingFinished, this, [this] { segnalaAnno(); });

    premi(m_BevelButton10, &ContainerCalendario::BevelButton10_Action);
    premi(m_BevelButton11, &ContainerCalendario::BevelButton11_Action);
    premi(m_BevelButton12, &ContainerCalendario::BevelButton12_Action);
    premi(m_BevelButton13, &ContainerCalendario::BevelButton13_Action);
    premi(m_BevelButton14, &ContainerCalendario::BevelButton14_Action);
    premi(m_BevelButton15, &ContainerCalendario::BevelButton15_Action);
    premi(m_BevelButton16, &ContainerCalendario::BevelButton16_Action);
    premi(m_BevelButton17, &ContainerCalendario::BevelButton17_Action);
}

ListBoxModificabili* ContainerCalendario::ListaGiorno(int index) const
{
    return index >= 0 && index < int(m_ListaGiorno.size()) ? m_ListaGiorno[index] : nullptr;
}

bool ContainerCalendario::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_CampoRicerca && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const QString key = ListBox::KeyText(k->key(), k->text());
        if (!key.isEmpty() && CampoRicerca_KeyDown(m_CampoRicerca, key)) return true;
    }
    return QWidget::eventFilter(watched, event);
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

void ContainerCalendario::caricaSettimana()
{
    for (int j = 1; j <= 7; ++j) {
        ::ListaGiorno* lista = m_ListaGiorno[j - 1];
        const auto rs = ConnessioneDB.SQLSelect(
            "select codice,descrizione,prezzo,quantita,totale,id,idprodotto from giornisettimana "
            "where idcliente=? and giornosett=?",
            {IdClienteSelezionato, j});
        // One message for a failing load. A reload of the week shown keeps what the lists not reached
        // show; another customer's rows are never left under this customer's name.
        if (!rs) {
            MsgBox(ConnessioneDB.ErrorMessage(), this);
            svuotaSettimanaDa(j);
            break;
        }
        struct Riga {
            QStringList celle;
            QVariant prezzo, quantita, totale;
        };
        QList<Riga> righe;
        for (; !rs->AtEnd(); rs->MoveNext()) {
            Riga r;
            r.prezzo = numeroCampo(rs->IdxField(3));
            r.quantita = numeroCampo(rs->IdxField(4));
            r.totale = numeroCampo(rs->IdxField(5));
            r.celle = {StringaDaCampo(rs->IdxField(1)),     StringaDaCampo(rs->IdxField(2)),
                       FormattaNumero(r.prezzo.toDouble()), FormattaNumero(r.quantita.toDouble()),
                       FormattaNumero(r.totale.toDouble()), StringaDaCampo(rs->IdxField(6)),
                       StringaDaCampo(rs->IdxField(7))};
            righe.append(r);
        }
        // A read that failed half-way has shown its message.
        if (rs->Failed()) {
            svuotaSettimanaDa(j);
            break;
        }
        lista->DeleteAllRows();
        for (const Riga& r : std::as_const(righe)) {
            lista->AddRow(r.celle);
            ScritturaRiga::Ricorda(*lista, lista->LastIndex(), formatoSettimana,
                                   numeriRiga(r.prezzo, r.quantita, r.totale));
        }
    }
    m_clienteSettimana = IdClienteSelezionato;
    // The refill leaves no row selected.
    IdRigaGiorno.clear();
    NumeroGiorno = 0;
}

void ContainerCalendario::svuotaSettimanaDa(int giorno)
{
    if (IdClienteSelezionato == m_clienteSettimana) return;
    for (int j = giorno; j <= 7; ++j)
        m_ListaGiorno[j - 1]->DeleteAllRows();
}

void ContainerCalendario::caricaMese()
{
    const qint64 m = MeseSelezionato();
    const qint64 y = AnnoSelezionato();
    // A reload of the month the grid shows that cannot read the file keeps what it shows (an empty
    // month would look like one with no purchases); another month or customer shows nothing.
    const bool stessoMese = m_ListaMese->ListCount() > 0 && m == m_meseCaricato && y == m_annoCaricato &&
                            IdClienteSelezionato == m_clienteCaricato;
    const auto svuota = [&] {
        m_ListaMese->DeleteAllRows();
        IdRigaMese.clear();
        m_meseCaricato = m;
        m_annoCaricato = y;
        m_clienteCaricato = IdClienteSelezionato;
        m_nomeClienteCaricato.clear();
    };

    // A year typed that is no year shows nothing, not even a total, and the user hears it.
    if (!AnnoValido(y)) {
        svuota();
        if (!m_annoTaciuto) Beep();
        return;
    }
    const QDate primo(int(y), int(m), 1);
    const int giorni = primo.isValid() ? primo.daysInMonth() : 0;

    // The customer's purchases of the month, grouped by day in the order they were entered.
    struct Acquisto {
        QStringList celle;
        bool consegnato, pagato;
        QVariant prezzo, quantita, totale;
    };
    QList<QList<Acquisto>> perGiorno(giorni + 1);
    bool letto = true;
    if (giorni > 0) {
        const auto rs = ConnessioneDB.SQLSelect(
            "select codice,descrizione,prezzo,quantita,totale,consegnato,pagato,id,idprodotto,giorno "
            "from acquisti where idcli=? and mese=? and anno=? order by giorno, id",
            {IdClienteSelezionato, m, y});
        if (!rs) {
            MsgBox(ConnessioneDB.ErrorMessage(), this);
            letto = false;
        } else {
            for (; !rs->AtEnd(); rs->MoveNext()) {
                const qint64 giorno = rs->IdxField(10).IntegerValue();
                if (giorno < 1 || giorno > giorni) continue;
                Acquisto a;
                a.prezzo = numeroCampo(rs->IdxField(3));
                a.quantita = numeroCampo(rs->IdxField(4));
                a.totale = numeroCampo(rs->IdxField(5));
                a.consegnato = rs->IdxField(6).BooleanValue();
                a.pagato = rs->IdxField(7).BooleanValue();
                QStringList c(12);
                c[0] = StringaDaCampo(rs->IdxField(1));
                c[1] = StringaDaCampo(rs->IdxField(2));
                c[2] = FormattaNumero(a.prezzo.toDouble());
                c[3] = FormattaNumero(a.quantita.toDouble());
                c[4] = FormattaNumero(a.totale.toDouble());
                c[colIdAcquisto] = rs->IdxField(8).StringValue();
                c[colIdProdottoMese] = StringaDaCampo(rs->IdxField(9));
                a.celle = c;
                perGiorno[int(giorno)].append(a);
            }
            // A read that failed half-way (its message shown) lists nothing rather than a part.
            if (rs->Failed()) letto = false;
        }
    }

    // The customer's name and monthly service cost.
    bool clienteTrovato = false;
    QString nomeCliente;
    double costo = 0;
    if (letto) {
        const auto rs = ConnessioneDB.SQLSelect("select costoservizio,nome from clienti where id=?",
                                                {IdClienteSelezionato});
        if (!rs) {
            MsgBox(ConnessioneDB.ErrorMessage(), this);
            letto = false;
        } else if (!rs->AtEnd()) {
            clienteTrovato = true;
            nomeCliente = StringaDaCampo(rs->IdxField(2));
            costo = rs->IdxField(1).DoubleValue();
        }
    }
    if (!letto && stessoMese) return;
    svuota();
    // Nothing read is nothing shown: no days that look as if they had no purchases.
    if (!letto) return;

    const QLocale locale;
    double totaleMese = 0;
    const auto righeSenzaSpunte = [this](int r) {
        m_ListaMese->SetCellType(r, 5, ListBox::TypeNormal);
        m_ListaMese->SetCellType(r, 6, ListBox::TypeNormal);
    };
    for (int d = 1; d <= giorni; ++d) {
        const QDate data(int(y), int(m), d);
        QStringList c(12);
        c[1] = locale.toString(data, QLocale::LongFormat);
        c[colMarcatore] = QString::number(NumeroGiornoSettimana(data));
        m_ListaMese->AddRow(c);
        const int r = m_ListaMese->LastIndex();
        m_ListaMese->SetCellBold(r, 1, true);
        righeSenzaSpunte(r);
        // The day's date itself, so that nothing has to read it back from its text.
        m_ListaMese->SetRowTag(r, data);
        for (const Acquisto& a : std::as_const(perGiorno[d])) {
            m_ListaMese->AddRow(a.celle);
            const int p = m_ListaMese->LastIndex();
            m_ListaMese->SetCellCheck(p, 5, a.consegnato);
            m_ListaMese->SetCellCheck(p, 6, a.pagato);
            ScritturaRiga::Ricorda(*m_ListaMese, p, formatoMese, numeriRiga(a.prezzo, a.quantita, a.totale));
            totaleMese += a.totale.toDouble();
        }
    }

    if (clienteTrovato) {
        m_nomeClienteCaricato = nomeCliente;
        if (costo > 0) {
            QStringList c(12);
            c[1] = Lingua::kCostoServizioMensile();
            c[4] = FormattaNumero(costo);
            c[colMarcatore] = GrigliaMese::MarcatoreChiusura;
            m_ListaMese->AddRow(c);
            righeSenzaSpunte(m_ListaMese->LastIndex());
            TotaleElenco::Ricorda(*m_ListaMese, m_ListaMese->LastIndex(), 4, costo);
            totaleMese += costo;
        }
    }
    if (totaleMese > 0) {
        for (const QString& testo : {QStringLiteral("-------"), FormattaNumero(totaleMese)}) {
            QStringList c(12);
            c[4] = testo;
            c[colMarcatore] = GrigliaMese::MarcatoreChiusura;
            m_ListaMese->AddRow(c);
            const int r = m_ListaMese->LastIndex();
            m_ListaMese->SetCellBold(r, 4, true);
            righeSenzaSpunte(r);
        }
    }
}

// ---------------------------------------------------------------------------------- row write-back

QString ContainerCalendario::TotaleRiga(const QString& prezzo, const QString& quantita) const
{
    return ::TotaleRiga(prezzo, quantita);
}

// ------------------------------------------------------------------------------------ default week

void ContainerCalendario::ListaGiorno_Change(ListBoxModificabili* lista)
{
    const auto* l = static_cast<::ListaGiorno*>(lista);
    const int riga = lista->ListIndex();
    if (riga >= 0 && lista->Selected(riga)) {
        IdRigaGiorno = lista->Cell(riga, lista->ColumnCount());
        NumeroGiorno = l->Index() + 1;
    } else {
        IdRigaGiorno.clear();
        NumeroGiorno = 0;
    }
}

bool ContainerCalendario::ListaGiorno_CellKeyDown2(ListBoxModificabili* lista, int row, int column,
                                                   const QString& key)
{
    if (key != QString(ListBox::KeyReturn) || (column != 0 && column != 1)) return false;
    if (row < 0 || row >= lista->ListCount()) return false;
    const auto* l = static_cast<::ListaGiorno*>(lista);
    DestinazioneSelezioneArticolo destinazione;
    destinazione.pagina = this;
    destinazione.lista = lista;
    destinazione.colonnaId = lista->ColumnCount();
    destinazione.idRiga = lista->Cell(row, lista->ColumnCount());
    // Each column searches with its own text: a description among the descriptions.
    const QString testo = lista->Cell(row, column);
    FinestraSelezioneArticolo* picker = IstanzaFinestraSelezioneArticolo();
    picker->show();
    if (column == 0)
        picker->RicercaCodice(testo, 1, l->Index(), destinazione);
    else
        picker->RicercaDescrizione(testo, 1, l->Index(), destinazione);
    return true;
}

void ContainerCalendario::ListaGiorno_CellTextChange(ListBoxModificabili* lista, int row, int)
{
    ScritturaRiga::AggiornaTotale(*lista, row, formatoSettimana);
}

void ContainerCalendario::ListaGiorno_CellLostFocus(ListBoxModificabili* lista, int row, int)
{
    ScritturaRiga::AggiornaTotale(*lista, row, formatoSettimana);
    ModificaRigaSettimana(static_cast<::ListaGiorno*>(lista)->Index(), row);
}

bool ContainerCalendario::ListaGiorno_HeaderPressed(ListBoxModificabili*, int)
{
    return true;
}

void ContainerCalendario::BevelButton2_Action(QPushButton*)
{
    NuovaRigaSettimana(1);
}
void ContainerCalendario::BevelButton4_Action(QPushButton*)
{
    NuovaRigaSettimana(2);
}
void ContainerCalendario::BevelButton5_Action(QPushButton*)
{
    NuovaRigaSettimana(3);
}
void ContainerCalendario::BevelButton6_Action(QPushButton*)
{
    NuovaRigaSettimana(4);
}
void ContainerCalendario::BevelButton7_Action(QPushButton*)
{
    NuovaRigaSettimana(5);
}
void ContainerCalendario::BevelButton8_Action(QPushButton*)
{
    NuovaRigaSettimana(6);
}
void ContainerCalendario::BevelButton9_Action(QPushButton*)
{
    NuovaRigaSettimana(0);
}

void ContainerCalendario::BottoneEliminaRigaGiorno_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno1_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno11_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno111_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno1111_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno11111_Action(QPushButton*)
{
    CancellaRigaSettimana();
}
void ContainerCalendario::BottoneEliminaRigaGiorno111111_Action(QPushButton*)
{
    CancellaRigaSettimana();
}

void ContainerCalendario::NuovaRigaSettimana(qint64 indice)
{
    ::ListaGiorno* lista = indice >= 0 && indice < 7 ? m_ListaGiorno[indice] : nullptr;
    if (!lista) return;
    if (IdClienteSelezionato.isEmpty()) {
        Beep();
        return;
    }
    const QString id = NuovoID("id", "giornisettimana");
    if (id.isEmpty()) return; // the failed query has shown its message

    DatabaseRecord record;
    record.IntegerColumn("id", NumeroIniziale(id));
    record.IntegerColumn("idcliente", NumeroIniziale(IdClienteSelezionato));
    record.IntegerColumn("giornosett", indice + 1);
    record.Column("descrizione", Lingua::kNuovaRiga());
    // A row is shown only once it is stored.
    if (!ConnessioneDB.InsertRecord("giornisettimana", record)) return;
    ConnessioneDB.Commit();

    lista->AddRow({QString(), Lingua::kNuovaRiga(), QString(), QString(), QString(), id, QString()});
    const int riga = lista->LastIndex();
    ScritturaRiga::Ricorda(*lista, riga, formatoSettimana);
    lista->SelezionaUltimaRIgaInserita(riga, 0);
}

void ContainerCalendario::CancellaRigaSettimana()
{
    chiudiEditori();
    if (IdRigaGiorno.isEmpty()) {
        Beep();
        CancellazioneRigaInCorso = false;
        return;
    }
    FlagAttivo inCorso(CancellazioneRigaInCorso);
    ConnessioneDB.SQLExecute("delete from giornisettimana where id=?", {NumeroIniziale(IdRigaGiorno)});
    Recuperadatidadb();
}

void ContainerCalendario::ModificaRigaSettimana(qint64 indice, qint64 riga)
{
    if (indice < 0 || indice >= 7) return;
    if (CancellazioneRigaInCorso) return;
    ScritturaRiga::Scrivi(*m_ListaGiorno[indice], int(riga), formatoSettimana);
}

void ContainerCalendario::InserisciSelezioneArt(const QString& codice, const QString& descrizione,
                                                const QString& prezzo, const QString& id, ListBox* lista,
                                                int riga)
{
    // The row is the one that asked for the product, wherever the selection is now.
    int indice = -1;
    for (int i = 0; i < 7; ++i)
        if (m_ListaGiorno[i] == lista) indice = i;
    if (indice < 0 || !ScritturaRiga::HaTestiSalvati(*lista, riga, formatoSettimana)) {
        Beep();
        return;
    }
    ScritturaRiga::InserisciProdotto(*m_ListaGiorno[indice], riga, formatoSettimana, codice, descrizione,
                                     prezzo, id, [&] { ModificaRigaSettimana(indice, riga); });
}

void ContainerCalendario::BevelButton14_Action(QPushButton*)
{
    chiudiEditori();
    if (IdClienteSelezionato.isEmpty()) return;
    const auto rs = ConnessioneDB.SQLSelect(
        "select * from giornisettimana where idcliente=? and giornosett=2", {IdClienteSelezionato});
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), this);
    } else {
        QList<RigaSettimana> lunedi;
        for (; !rs->AtEnd(); rs->MoveNext())
            lunedi.append({rs->Field("idprodotto").IntegerValue(), StringaDaCampo(rs->Field("codice")),
                           StringaDaCampo(rs->Field("descrizione")), rs->Field("prezzo").DoubleValue(),
                           rs->Field("quantita").DoubleValue(), rs->Field("totale").DoubleValue()});
        if (!rs->Failed() && !lunedi.isEmpty()) {
            // Tuesday to Saturday get the copies together or not at all.
            Transaction tx(ConnessioneDB);
            bool ok = tx.IsActive();
            for (int giorno = 3; ok && giorno <= 7; ++giorno)
                for (const RigaSettimana& r : std::as_const(lunedi)) {
                    DatabaseRecord record;
                    record.IntegerColumn("idcliente", NumeroIniziale(IdClienteSelezionato));
                    record.IntegerColumn("idprodotto", r.idprodotto);
                    record.IntegerColumn("giornosett", giorno);
                    record.Column("codice", r.codice);
                    record.Column("descrizione", r.descrizione);
                    record.DoubleColumn("prezzo", r.prezzo);
                    record.DoubleColumn("quantita", r.quantita);
                    record.DoubleColumn("totale", r.totale);
                    if (!ConnessioneDB.InsertRecord("giornisettimana", record)) {
                        ok = false;
                        break;
                    }
                }
            if (ok) tx.Commit();
        }
    }
    Recuperadatidadb();
}

// -------------------------------------------------------------------------------------- month grid

QColor ContainerCalendario::ColoreSfondoMese(const QString& marcatore, bool selezionata)
{
    return GrigliaMese::ColoreSfondo(marcatore, selezionata);
}

bool ContainerCalendario::ListaMese_CellBackgroundPaint(ListBox* lista, QPainter& g, int row, int column)
{
    if (row < 0 || row >= lista->ListCount() || column >= 7) return false;
    g.fillRect(QRect(QPoint(0, 0), lista->PaintCellSize()),
               ColoreSfondoMese(lista->Cell(row, colMarcatore), lista->Selected(row)));
    return true;
}

bool ContainerCalendario::ListaMese_CellKeyDown2(ListBox* lista, int row, int column, const QString& key)
{
    return GrigliaMese::ListaMese_CellKeyDown2(lista, row, column, key, this);
}

void ContainerCalendario::ListaMese_Change(ListBox* lista)
{
    const int riga = lista->ListIndex();
    if (riga >= 0 && lista->Selected(riga) && GrigliaMese::RigaAcquisto(lista, riga))
        IdRigaMese = lista->Cell(riga, colIdAcquisto);
    else
        IdRigaMese.clear();
}

void ContainerCalendario::ListaMese_CellLostFocus(ListBox*, int row, int)
{
    ModificaRigaMese(row);
}

void ContainerCalendario::ListaMese_CellTextChange(ListBox* lista, int row, int)
{
    // The rows that open and close the days have no total of their own to work out.
    if (!GrigliaMese::RigaAcquisto(lista, row)) return;
    ScritturaRiga::AggiornaTotale(*lista, row, formatoMese);
    GrigliaMese::AggiornaTotaleMese(lista);
}

void ContainerCalendario::ListaMese_CellAction(ListBox* lista, int row, int column)
{
    if (column != 5 && column != 6) return;
    if (!GrigliaMese::RigaAcquisto(lista, row)) return;
    ScritturaRiga::ScriviSpunta(*lista, row, column, formatoMese, column == 5 ? "consegnato" : "pagato");
    // The row may now show what changed in the file meanwhile: the month's total follows.
    GrigliaMese::AggiornaTotaleMese(lista);
}

bool ContainerCalendario::ListaMese_HeaderPressed(ListBox*, int)
{
    return true;
}

void ContainerCalendario::ModificaRigaMese(qint64 riga)
{
    if (CancellazioneRigaInCorso || !GrigliaMese::RigaAcquisto(m_ListaMese, int(riga))) return;
    ScritturaRiga::Scrivi(*m_ListaMese, int(riga), formatoMese);
    // A refused or failed write, or Escape, may have put the row back: the month's total follows.
    GrigliaMese::AggiornaTotaleMese(m_ListaMese);
}

void ContainerCalendario::InserisciSelezioneArtMese(const QString& codice, const QString& descrizione,
                                                    const QString& prezzo, const QString& id, ListBox* lista,
                                                    int riga)
{
    // Only a purchase row of this page's grid takes a product; the row is the one that asked.
    if (lista != m_ListaMese || !GrigliaMese::RigaAcquisto(lista, riga) ||
        !ScritturaRiga::HaTestiSalvati(*lista, riga, formatoMese)) {
        Beep();
        return;
    }
    ScritturaRiga::InserisciProdotto(*m_ListaMese, riga, formatoMese, codice, descrizione, prezzo, id,
                                     [&] { ModificaRigaMese(riga); });
}

// --------------------------------------------------------------------------- month rows and marks

void ContainerCalendario::BevelButton11_Action(QPushButton*)
{
    chiudiEditori();
    if (!annoPerAzione()) return;
    if (IdClienteSelezionato.isEmpty()) {
        Beep();
        MsgBox(Lingua::kAggiungiRigaCalendarioErrore(), this);
        return;
    }
    FinestraSelezionaGIorno* finestra = IstanzaFinestraSelezionaGIorno(window());
    finestra->ComposizioneMenuGIorno(MeseSelezionato(), AnnoSelezionato(), IdClienteSelezionato);
    // Waits for the day picker, which inserts the purchase on "Ok" and goes away when closed.
    finestra->exec();
    Recuperadatidadb();
}

void ContainerCalendario::BevelButton12_Action(QPushButton*)
{
    chiudiEditori();
    if (IdRigaMese.isEmpty()) {
        Beep();
        CancellazioneRigaInCorso = false;
        return;
    }
    FlagAttivo inCorso(CancellazioneRigaInCorso);
    ConnessioneDB.SQLExecute("delete from acquisti where id=?", {NumeroIniziale(IdRigaMese)});
    Recuperadatidadb();
}

void ContainerCalendario::segnaTuttoIlMese(const QString& colonna)
{
    chiudiEditori();
    if (!annoPerAzione()) return;
    Transaction tx(ConnessioneDB);
    if (tx.IsActive() &&
        ConnessioneDB.SQLExecute("update acquisti set " + colonna + "=1 where idcli=? and mese=? and anno=?",
                                 {IdClienteSelezionato, MeseSelezionato(), AnnoSelezionato()}))
        tx.Commit();
    Recuperadatidadb();
}

void ContainerCalendario::BevelButton15_Action(QPushButton*)
{
    segnaTuttoIlMese("consegnato");
}

void ContainerCalendario::BevelButton16_Action(QPushButton*)
{
    segnaTuttoIlMese("pagato");
}

// --------------------------------------------------------------------------------------- autocompile

bool ContainerCalendario::ControlloSeGiaInseritoMese(const QString& idCliente)
{
    const auto rs =
        ConnessioneDB.SQLSelect("select id from acquisti where idcli=? and mese=? and anno=? limit 1",
                                {idCliente, MeseSelezionato(), AnnoSelezionato()});
    return rs && !rs->AtEnd();
}

void ContainerCalendario::BevelButton10_Action(QPushButton*)
{
    chiudiEditori();
    // A month of a year that is none is never filled, nor asked about.
    if (!annoPerAzione()) return;
    // The days come from the grid; a grid never built is built first for the shown month.
    const auto giorniDellaGriglia = [this] {
        QList<QPair<QDate, int>> giorni;
        for (int r = 0; r < m_ListaMese->ListCount(); ++r) {
            const int giorno = NumeroIniziale(m_ListaMese->Cell(r, colMarcatore));
            const QDate data = m_ListaMese->RowTag(r).toDate();
            if (giorno >= 1 && giorno <= 7 && data.isValid()) giorni.append({data, giorno});
        }
        return giorni;
    };
    QList<QPair<QDate, int>> giorni = giorniDellaGriglia();
    if (giorni.isEmpty()) {
        Recuperadatidadb();
        giorni = giorniDellaGriglia();
    }
    if (giorni.isEmpty()) {
        // No month to fill (a year without dates): nothing is written, and nothing is claimed.
        Beep();
        return;
    }

    // One press writes a whole month for everybody and nothing undoes it; the month shown may not
    // be the one meant (the page opens on January). Name it and ask.
    Seams::Question domanda;
    domanda.icon = 1;
    domanda.message = Lingua::kAutoImpostaMeseDomanda().arg(
        QLocale().standaloneMonthName(int(m_meseCaricato), QLocale::LongFormat),
        QString::number(m_annoCaricato));
    domanda.buttons = QStringList{Lingua::kAnnulla(), Lingua::kCompila()};
    domanda.defaultButton = 0;
    domanda.escapeButton = 0;
    if (Seams::current().ask(domanda, this) != 1) return;

    BusyCursor occupato;
    const bool fatto = [&] {
        const auto clienti = ConnessioneDB.SQLSelect("select id from clienti");
        if (!clienti) {
            MsgBox(ConnessioneDB.ErrorMessage(), this);
            return false;
        }
        QList<qint64> ids;
        for (; !clienti->AtEnd(); clienti->MoveNext())
            ids.append(clienti->IdxField(1).IntegerValue());
        if (clienti->Failed()) return false;

        // Whoever has any purchase in the month is left as they are. One look-up per customer in the
        // customer index: listing the month's purchases instead would fetch every one of them.
        QSet<qint64> giaInseriti;
        const auto acquisti = ConnessioneDB.SQLSelect(
            "select id from clienti where exists (select 1 from acquisti where idcli=clienti.id and anno=? "
            "and mese=?)",
            {m_annoCaricato, m_meseCaricato});
        if (!acquisti) {
            MsgBox(ConnessioneDB.ErrorMessage(), this);
            return false;
        }
        for (; !acquisti->AtEnd(); acquisti->MoveNext())
            giaInseriti.insert(acquisti->IdxField(1).IntegerValue());
        if (acquisti->Failed()) return false;
        // The same month again: nothing to write.
        if (std::all_of(ids.cbegin(), ids.cend(), [&](qint64 id) { return giaInseriti.contains(id); }))
            return true;

        // Every default week at once, by customer and weekday, each day's rows in their order.
        QHash<qint64, std::array<QList<RigaSettimana>, 8>> settimane;
        const auto righe = ConnessioneDB.SQLSelect(
            "select idcliente,giornosett,idprodotto,codice,descrizione,prezzo,quantita,totale "
            "from giornisettimana order by idcliente, giornosett, id");
        if (!righe) {
            MsgBox(ConnessioneDB.ErrorMessage(), this);
            return false;
        }
        for (; !righe->AtEnd(); righe->MoveNext()) {
            const qint64 giorno = righe->IdxField(2).IntegerValue();
            if (giorno < 1 || giorno > 7) continue;
            settimane[righe->IdxField(1).IntegerValue()][giorno].append(
                {righe->IdxField(3).IntegerValue(), StringaDaCampo(righe->IdxField(4)),
                 StringaDaCampo(righe->IdxField(5)), righe->IdxField(6).DoubleValue(),
                 righe->IdxField(7).DoubleValue(), righe->IdxField(8).DoubleValue()});
        }
        if (righe->Failed()) return false;

        // All customers or none: a failure leaves the month as it was.
        Transaction tx(ConnessioneDB);
        if (!tx.IsActive()) return false;
        const auto inserisci = ConnessioneDB.Prepare(
            "insert into acquisti (idcli,idprodotto,data,giorno,mese,anno,codice,descrizione,"
            "prezzo,quantita,totale) values (?,?,?,?,?,?,?,?,?,?,?)");
        if (!inserisci) return false;
        for (qint64 cliente : std::as_const(ids)) {
            if (giaInseriti.contains(cliente)) continue;
            const auto settimana = settimane.constFind(cliente);
            if (settimana == settimane.constEnd()) continue;
            for (const auto& [data, giorno] : std::as_const(giorni)) {
                const QString testoData = data.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
                for (const RigaSettimana& r : (*settimana)[giorno]) {
                    if (!inserisci->Execute({cliente, r.idprodotto, testoData, data.day(), data.month(),
                                             data.year(), r.codice, r.descrizione, r.prezzo, r.quantita,
                                             r.totale}))
                        return false;
                }
            }
        }
        return tx.Commit();
    }();

    if (fatto) MsgBox(Lingua::kAutoImpostaMeseConferma(), this);
    Recuperadatidadb();
}

// ------------------------------------------------------------------------------------------ printing

void ContainerCalendario::BevelButton13_Action(QPushButton*)
{
    stampaMese();
}

void ContainerCalendario::BevelButton17_Action(QPushButton*)
{
    stampaMese();
}

void ContainerCalendario::stampaMese()
{
    chiudiEditori();
    if (!annoPerAzione()) return;
    ListboxPrinter stampante;
    stampante.constructor();
    // A new page setup each time: the month sheet does not use the one the program keeps.
    QPrinter printer(QPrinter::HighResolution);
    const QString mese = m_MenuMese->currentText() + u' ' + m_MenuAnno->currentText();
    printer.setDocName(Lingua::kLavoroMese().arg(m_nomeClienteCaricato + QStringLiteral(" - ") + mese));
    if (!Seams::current().pageSetup(printer, nullptr)) return;
    if (!Seams::current().printDialog(printer, nullptr)) return;
    const std::shared_ptr<Graphics> pagina = OpenPrinterGraphics(printer);
    if (!pagina) return;
    Graphics& g = *pagina;
    const double altezzaPagina = g.Height();

    // The customer is the one whose month the grid shows, also when the list no longer selects it.
    g.SetTextSize(12);
    g.SetBold(true);
    g.DrawString("Mese: " + m_MenuMese->currentText() + " - Anno: " + m_MenuAnno->currentText() + " - " +
                     "Cliente: " + m_nomeClienteCaricato,
                 0, 13);
    g.SetBold(false);
    stampante.printModificatoRitorno(g, *m_ListaMese, true, 20, int(altezzaPagina), 4, 8);
}
