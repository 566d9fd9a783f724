/*
 * Builds the calendar page's controls and ties their events to its handlers. _CreateControls0 has
 * to run first, since it makes the tab panel and the seven week lists; _CreateControls1 then adds
 * the rest of both tabs and sets the keyboard order, and connectEvents comes last. Controls on the
 * frame and the month tab are anchored at design rectangles, while those of the week tab are
 * handed to WeekLayout. The week lists are kept by index, 0 for Sunday to 6 for Saturday, and
 * their event lambdas pass the list itself on, so one handler serves all seven.
 */
#include "calendar/ContainerCalendario.h"

#include "calendar/ContainerCalendarioInternal.h"
#include "calendar/ListaGiorno.h"
#include "calendar/WeekLayout.h"
#include "controls/Anchor.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "core/Lingua.h"
#include "core/Utilita.h"
#include "grids/MonthGrid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

using namespace CalendarShared;

namespace
{
// Both rectangles, and those given to Anchor::place below, use the coordinates of the 618 by 600
// page. The tab panel runs from x 20 to 598 and from y 222 to 587, which leaves 20 pixels free on
// the right and 13 at the bottom.
const QRect pageRect(QPoint(0, 0), designSize);
const QRect tabsRect(20, 222, 578, 365);

// Locks on two opposite edges make a control stretch with the page; a lock on only one of them
// keeps its size and lets it follow that edge.
constexpr Anchor::Locks leftTop = Anchor::Left | Anchor::Top;
constexpr Anchor::Locks wideAtTop = Anchor::Left | Anchor::Top | Anchor::Right;
constexpr Anchor::Locks everyone = Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom;
constexpr Anchor::Locks wideAtBottom = Anchor::Left | Anchor::Right | Anchor::Bottom;
constexpr Anchor::Locks rightBottom = Anchor::Right | Anchor::Bottom;

// A control of the week tab, named; the tab's own layout places it.
template <typename ControlType> ControlType* onWeekTab(ControlType* c, const QString& nome)
{
    c->setObjectName(nome);
    return c;
}

void setFontSize(QWidget* w, int points)
{
    // Works on a copy of the widget's font, so that family and weight stay as they are and only
    // the size changes.
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
}

QPushButton* button(QWidget* parent, const QString& testo)
{
    auto* b = new QPushButton(testo, parent);
    // A click leaves the keyboard focus where it is, so a cell being edited does not lose it to
    // the button. That is why the actions that change rows call closeEditors() themselves.
    b->setFocusPolicy(Qt::NoFocus);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Return could then
    // press it.
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const QString& testo)
{
    auto* l = new QLabel(testo, parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The text colour is fixed to black here instead of following the desktop theme.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}
} // namespace

// ------------------------------------------------------------------------------------------ building

void ContainerCalendario::_CreateControls0()
{
    m_StaticText1 = Anchor::place(label(this, Lingua::kCalendarioHead()), "StaticText1", {20, 14, 578, 20},
                                  wideAtTop, this, pageRect);
    // Has to come after label(), which aligns its text to the left.
    m_StaticText1->setAlignment(Qt::AlignCenter);

    m_ElencoClienti =
        Anchor::place(new ListBox(this), "ElencoClienti", {20, 46, 578, 138}, wideAtTop, this, pageRect);
    m_ElencoClienti->SetColumnCount(6);
    m_ElencoClienti->SetHasHeading(true);
    m_ElencoClienti->SetHeadings(Lingua::kClientiTableHead());
    m_ElencoClienti->SetSelectionType(ListBox::SelectionSingle);

    // The field ends at x 492 and the button beside it starts at 495. The field stretches while
    // the button follows the right edge, so the gap of 3 pixels stays at any page width.
    m_CampoRicerca =
        Anchor::place(new QLineEdit(this), "CampoRicerca", {20, 188, 472, 22}, wideAtTop, this, pageRect);
    // Lets eventFilter() see the keys before the field does, and swallow those that
    // CampoRicerca_KeyDown has dealt with.
    m_CampoRicerca->installEventFilter(this);
    liftLengthLimit(m_CampoRicerca);

    m_BevelButton1 = Anchor::place(button(this, Lingua::kCercaBottone()), "BevelButton1", {495, 188, 103, 22},
                                   Anchor::Top | Anchor::Right, this, pageRect);

    // Locked to all four edges, the tab panel takes up the whole growth in height: on a page 100
    // pixels taller it is 465 high, while the customer list above stays at 138.
    m_TabPanel1 = Anchor::place(new QTabWidget(this), "TabPanel1", tabsRect, everyone, this, pageRect);
    setFontSize(m_TabPanel1, 10);
    m_TabPanel1->setDocumentMode(false);
    // One tab is made for each piece of the joined text, and the rest of the code relies on the
    // order: widget(0) is the week and widget(1) the month. A title with a line break of its own
    // would add a tab and shift them.
    const QStringList tabs =
        (Lingua::kListaSettiamanaHead() + "\r\n" + Lingua::kImpostazioneMese()).split(QStringLiteral("\r\n"));
    for (const QString& title : tabs)
        m_TabPanel1->addTab(new QWidget, title);
    m_TabPanel1->setCurrentIndex(0);
    QWidget* week = m_TabPanel1->widget(0);

    // The week tab, Monday first on screen; the lists' indexes are their weekday numbers less one.
    const auto lista = [&](int index) {
        // The leading :: is needed because the page has a method called ListaGiorno, which hides
        // the class. All seven lists get the same object name, so they are told apart by their
        // index and not by name.
        auto* l = onWeekTab(new ::ListaGiorno(index, week), "ListaGiorno");
        setFontSize(l, 10);
        // The week handlers read a row's id from the cell numbered ColumnCount(). With 5 columns
        // shown as cells 0 to 4, that is cell 5, where loadWeek puts the id; another column count
        // here needs the rows laid out to match.
        l->SetColumnCount(5);
        l->SetHasHeading(true);
        l->SetHeadings(Lingua::kProdottiTableHead());
        l->SetColumnWidths("10%,30%,20%,15%,*");
        l->SetSelectionType(ListBox::SelectionSingle);
        m_ListaGiorno[index] = l;
    };
    // The number is only the slot in m_StaticText and the end of the object name, not a weekday:
    // Thursday's label is 4 and Wednesday's is 5. _CreateControls1 pairs each label with its list.
    const auto testo = [&](int n, const QString& t) {
        m_StaticText[n] = onWeekTab(label(week, t), QStringLiteral("StaticText%1").arg(n));
        setFontSize(m_StaticText[n], 10);
    };
    const auto plusMinus = [&](const QString& nome, const QString& t) {
        auto* b = onWeekTab(button(week, t), nome);
        setFontSize(b, 10);
        return b;
    };

    // This is not the order on screen, which WeekLayout receives later. Creation order also gives
    // Qt's default focus order, which the setTabOrder calls in _CreateControls1 replace.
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

    m_BevelButton2 = plusMinus("BevelButton2", "+");
    // The minus buttons count from Monday, 0 to 6, unlike the lists, where 0 is Sunday. Slots 4 to
    // 6 are filled in _CreateControls1.
    m_minusButtons[0] = plusMinus("BottoneEliminaRigaGiorno", "-");
    m_BevelButton4 = plusMinus("BevelButton4", "+");
    m_BevelButton5 = plusMinus("BevelButton5", "+");
    m_BevelButton6 = plusMinus("BevelButton6", "+");
    m_BevelButton7 = plusMinus("BevelButton7", "+");
    m_BevelButton8 = plusMinus("BevelButton8", "+");
    m_BevelButton9 = plusMinus("BevelButton9", "+");
    m_minusButtons[1] = plusMinus("BottoneEliminaRigaGiorno1", "-");
    m_minusButtons[2] = plusMinus("BottoneEliminaRigaGiorno11", "-");
    m_minusButtons[3] = plusMinus("BottoneEliminaRigaGiorno111", "-");
}

void ContainerCalendario::_CreateControls1()
{
    // Both pages must exist by now: widget() gives null for a tab that has not been added.
    QWidget* week = m_TabPanel1->widget(0);
    QWidget* mese = m_TabPanel1->widget(1);
    // The rectangles are page coordinates too, measured against tabsRect. The month list at x 35,
    // for instance, lies 15 pixels inside the panel's left edge at 20, and its right end at 583
    // lies 15 inside 598.
    const auto onTab = [&](auto* c, const QString& nome, const QRect& r, Anchor::Locks edges) {
        return Anchor::place(c, nome, r, edges, m_TabPanel1, tabsRect);
    };
    const auto monthButton = [&](const QString& nome, const QString& t, const QRect& r, Anchor::Locks edges) {
        auto* b = onTab(button(mese, t), nome, r, edges);
        setFontSize(b, 10);
        return b;
    };
    const auto minus = [&](const QString& nome) {
        auto* b = onWeekTab(button(week, "-"), nome);
        setFontSize(b, 10);
        return b;
    };

    m_minusButtons[4] = minus("BottoneEliminaRigaGiorno1111");
    m_minusButtons[5] = minus("BottoneEliminaRigaGiorno11111");
    m_minusButtons[6] = minus("BottoneEliminaRigaGiorno111111");

    m_ListaMese = onTab(new ListBoxModificabili(mese), "ListaMese", {35, 284, 548, 265}, everyone);
    MonthGrid::setUpList(m_ListaMese);

    m_MenuMese = onTab(new QComboBox(mese), "MenuMese", {35, 258, 58, 20}, leftTop);
    m_MenuMese->setFont(QFont());
    // The row index is the month number less one: row 0 reads 1, row 11 reads 12.
    m_MenuMese->addItems(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12")
                             .split(QStringLiteral("\r\n")));
    m_MenuMese->setCurrentIndex(0);

    m_MenuAnno = onTab(new QComboBox(mese), "MenuAnno", {114, 258, 80, 20}, leftTop);
    m_MenuAnno->setFont(QFont());
    // Must come before lineEdit() is used, here and in connectEvents: a combo box that is not
    // editable has no line edit and returns null.
    m_MenuAnno->setEditable(true);
    // A typed year is shown, not added to the years found in the purchases.
    m_MenuAnno->setInsertPolicy(QComboBox::NoInsert);
    liftLengthLimit(m_MenuAnno->lineEdit());

    // This button stretches with the panel and the others in its row follow the right edge, so the
    // 12 pixels between x 221 and 233 are kept.
    m_BevelButton10 =
        monthButton("BevelButton10", Lingua::kAutoImpostaMese(), {35, 555, 186, 22}, wideAtBottom);
    m_BevelButton10->setToolTip(Lingua::kAutoImpostaMeseHelp());
    m_BevelButton11 = monthButton("BevelButton11", Lingua::kAggiungiRiga(), {233, 555, 81, 22}, rightBottom);
    m_BevelButton12 = monthButton("BevelButton12", Lingua::kEliminaRiga(), {326, 555, 81, 22}, rightBottom);
    m_BevelButton13 = monthButton("BevelButton13", Lingua::kStampa(), {534, 555, 49, 22}, rightBottom);

    m_BevelButton14 = onWeekTab(button(week, Lingua::kRipetiTuttaSettimana()), "BevelButton14");
    setFontSize(m_BevelButton14, 10);
    // Pairs a list index with a label number and its two buttons. The pointers are read at the
    // moment of the call, so the lists, labels and buttons must all have been created before.
    const auto giorno = [&](int index, int nome, QWidget* plus, QWidget* minus) {
        return WeekLayout::Day{m_ListaGiorno[index], m_StaticText[nome], plus, minus};
    };
    // The days go in from Monday to Sunday. Wednesday, for example, is list 3 with label 5,
    // BevelButton5 and minus button 2; Sunday comes last with list 0 and minus button 6.
    new WeekLayout(
        week,
        {giorno(1, 2, m_BevelButton2, m_minusButtons[0]), giorno(2, 3, m_BevelButton4, m_minusButtons[1]),
         giorno(3, 5, m_BevelButton5, m_minusButtons[2]), giorno(4, 4, m_BevelButton6, m_minusButtons[3]),
         giorno(5, 7, m_BevelButton7, m_minusButtons[4]), giorno(6, 6, m_BevelButton8, m_minusButtons[5]),
         giorno(0, 8, m_BevelButton9, m_minusButtons[6])},
        m_BevelButton14);

    m_BevelButton15 = monthButton("BevelButton15", Lingua::kOkTutti(), {440, 258, 60, 20}, leftTop);
    m_BevelButton16 = monthButton("BevelButton16", Lingua::kPagatoTutti(), {504, 258, 60, 20}, leftTop);
    m_BevelButton17 = monthButton("BevelButton17", Lingua::kStampaTutti(), {455, 555, 67, 22}, rightBottom);

    // The keyboard goes through the frame, then the week lists Monday to Sunday, then the month: its
    // month and year above its list.
    setTabOrder(m_ElencoClienti, m_CampoRicerca);
    setTabOrder(m_CampoRicerca, m_TabPanel1);
    QWidget* first = m_TabPanel1;
    // Each call only puts its second widget right after its first, so the chain has to be built
    // from front to back. After the loop `first` is Sunday's list, from which the focus moves on
    // to the month box.
    for (int i : {1, 2, 3, 4, 5, 6, 0}) {
        setTabOrder(first, m_ListaGiorno[i]);
        first = m_ListaGiorno[i];
    }
    setTabOrder(first, m_MenuMese);
    setTabOrder(m_MenuMese, m_MenuAnno);
    setTabOrder(m_MenuAnno, m_ListaMese);
}

// Handlers are attached once every control stands with its settings, so none runs while the page
// is being built.
void ContainerCalendario::connectEvents()
{
    // Change and the other list events hold a handler by assignment, so a later assignment
    // replaces this one, whereas connect() adds a further receiver.
    m_ElencoClienti->Change = [this] { ElencoClienti_Change(m_ElencoClienti); };
    connect(m_BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(m_BevelButton1); });

    // The list pointer is captured by value, because the handlers run long after this loop has
    // ended and need to know which of the seven lists is calling.
    for (::ListaGiorno* l : m_ListaGiorno) {
        l->Change = [this, l] { ListaGiorno_Change(l); };
        l->CellKeyDown2 = [this, l](int r, int c, const QString& k) {
            return ListaGiorno_CellKeyDown2(l, r, c, k);
        };
        l->CellTextChange = [this, l](int r, int c) { ListaGiorno_CellTextChange(l, r, c); };
        l->CellLostFocus = [this, l](int r, int c) { ListaGiorno_CellLostFocus(l, r, c); };
        l->HeaderPressed = [this, l](int c) { return ListaGiorno_HeaderPressed(l, c); };
    }
    // Button and method pointer are copied into the lambda, which outlives this call. With the
    // page as context object, the connection ends when the page is destroyed.
    const auto press = [this](QPushButton* b, void (ContainerCalendario::*action)(QPushButton*)) {
        connect(b, &QPushButton::clicked, this, [this, b, action] { (this->*action)(b); });
    };
    press(m_BevelButton2, &ContainerCalendario::BevelButton2_Action);
    press(m_BevelButton4, &ContainerCalendario::BevelButton4_Action);
    press(m_BevelButton5, &ContainerCalendario::BevelButton5_Action);
    press(m_BevelButton6, &ContainerCalendario::BevelButton6_Action);
    press(m_BevelButton7, &ContainerCalendario::BevelButton7_Action);
    press(m_BevelButton8, &ContainerCalendario::BevelButton8_Action);
    press(m_BevelButton9, &ContainerCalendario::BevelButton9_Action);
    press(m_minusButtons[0], &ContainerCalendario::BottoneEliminaRigaGiorno_Action);
    press(m_minusButtons[1], &ContainerCalendario::BottoneEliminaRigaGiorno1_Action);
    press(m_minusButtons[2], &ContainerCalendario::BottoneEliminaRigaGiorno11_Action);
    press(m_minusButtons[3], &ContainerCalendario::BottoneEliminaRigaGiorno111_Action);
    press(m_minusButtons[4], &ContainerCalendario::BottoneEliminaRigaGiorno1111_Action);
    press(m_minusButtons[5], &ContainerCalendario::BottoneEliminaRigaGiorno11111_Action);
    press(m_minusButtons[6], &ContainerCalendario::BottoneEliminaRigaGiorno111111_Action);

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

    // The signal also fires when code changes the row, not only when the user does. The
    // setCurrentIndex(0) in _CreateControls1 ran before this connection and so did not reach
    // MenuMese_Change.
    connect(m_MenuMese, &QComboBox::currentIndexChanged, this, [this] { MenuMese_Change(m_MenuMese); });
    // The year changes when a row is picked, or when a typed year is confirmed (Return, or the
    // box losing the focus): not on every keystroke, which would load the years 2, 20 and 202.
    connect(m_MenuAnno, &QComboBox::currentIndexChanged, this, [this] { reportYear(); });
    // The two routes can report the same year twice, for example when a row is picked and Return
    // is then pressed in the box.
    connect(m_MenuAnno->lineEdit(), &QLineEdit::editingFinished, this, [this] { reportYear(); });

    press(m_BevelButton10, &ContainerCalendario::BevelButton10_Action);
    press(m_BevelButton11, &ContainerCalendario::BevelButton11_Action);
    press(m_BevelButton12, &ContainerCalendario::BevelButton12_Action);
    press(m_BevelButton13, &ContainerCalendario::BevelButton13_Action);
    press(m_BevelButton14, &ContainerCalendario::BevelButton14_Action);
    press(m_BevelButton15, &ContainerCalendario::BevelButton15_Action);
    press(m_BevelButton16, &ContainerCalendario::BevelButton16_Action);
    press(m_BevelButton17, &ContainerCalendario::BevelButton17_Action);
}

// Takes the list index, 0 for Sunday to 6 for Saturday, not the stored weekday number, which is
// one higher. An index out of range gives null, so callers have to check.
ListBoxModificabili* ContainerCalendario::ListaGiorno(int index) const
{
    return index >= 0 && index < int(m_ListaGiorno.size()) ? m_ListaGiorno[index] : nullptr;
}

bool ContainerCalendario::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast below, since only a key event may be read as a
    // QKeyEvent.
    if (watched == m_CampoRicerca && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const QString key = ListBox::KeyText(k->key(), k->text());
        // Returning true stops the key here, and the field does not receive it. Keys without a
        // text from KeyText, and those the handler declines, go on as usual.
        if (!key.isEmpty() && CampoRicerca_KeyDown(m_CampoRicerca, key)) return true;
    }
    return QWidget::eventFilter(watched, event);
}
