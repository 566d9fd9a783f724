#include "calendar/ContainerCalendario.h"

#include "calendar/ContainerCalendarioInternal.h"
#include "calendar/DisposizioneSettimana.h"
#include "calendar/ListaGiorno.h"
#include "controls/Anchor.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "core/Lingua.h"
#include "core/Utilita.h"
#include "grids/GrigliaMese.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

using namespace CalendarioInterno;

namespace
{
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
} // namespace

// ------------------------------------------------------------------------------------------ building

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
