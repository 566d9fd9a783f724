#include "daily/ContainerCalendarioGiorno.h"

#include "controls/Anchor.h"
#include "controls/Canvas.h"
#include "controls/ListBoxModificabili.h"
#include "controls/ListFillers.h"
#include "core/FileTrouble.h"
#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "grids/ListPosition.h"
#include "grids/ListTotal.h"
#include "grids/RowWriter.h"
#include "grids/TotaleRiga.h"
#include "printing/ListboxPrinter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace
{
const QSize designSize(618, 600);
// The group box of the calendar; its controls are designed in the page's coordinates.
const QRect groupRect(20, 45, 208, 224);

constexpr Anchor::Locks still = Anchor::Left | Anchor::Top;

// The label settings above the preview, laid out for our interface font. A closed menu shows the
// whole of whichever row is chosen, and "One label per product with all products" leaves no room
// for the label stocks beside the menus: the menus take the rows under the print button, each as
// wide as its longest row up to the page's margin, and the stocks take two rows below them. The
// preview, the day and the top of the list move down by the rows the stocks took.
//   captions     242, 52/79/106:  100 x 20 -> 242, 62/85/108:  66 x 20
//   pop-up menus 354, 53/79/106:  128 x 20 -> 312, 62/85/108: 146 or more x 20
//   label stocks 494, 65/88/110:  106 wide -> 242, 131 and 350, 131/153
//   preview      292, 138 -> 292, 178;  day 242, 249 -> 242, 283;  list 281 -> 307
constexpr int captionLeft = 242, captionWidth = 66;
constexpr int menuLeft = 312, menuWidth = 146, menuRight = 610;
constexpr int labelsRow = 62, zoneRow = 85, styleRow = 108;
constexpr int printersRow = 131, rowA5 = 153, printerRowHeight = 22;
constexpr int leftDymo = 242, widthDymo = 104;
constexpr int leftA4 = 350, widthA4 = 142;
constexpr int previewTop = 178, dateTop = 283, listTop = 307;
constexpr Anchor::Locks everyone = Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom;

// Places a label-settings menu at its row, wide enough to show its longest row whole (as far as
// the page's margin allows) and never narrower than designed.
void widenMenu(QComboBox* menu, int riga)
{
    int testo = 0;
    for (int i = 0; i < menu->count(); ++i)
        testo = std::max(testo, menu->fontMetrics().horizontalAdvance(menu->itemText(i)));
    // What the field takes around the chosen row's text: its frame and arrow, and the style's
    // inset of the text (a pixel inside the field on either side, two more on the left).
    QStyleOptionComboBox options;
    options.initFrom(menu);
    options.rect = QRect(0, 0, menuWidth, 20);
    const QRect campo =
        menu->style()->subControlRect(QStyle::CC_ComboBox, &options, QStyle::SC_ComboBoxEditField, menu);
    const int outline = menuWidth - campo.width() + 4;
    const int width = std::clamp(testo + outline, menuWidth, menuRight - menuLeft);
    Anchor::lock(menu, QRect(menuLeft, riga, width, 20), still, designSize);
}

// The years the calendar offers at least; the current year is always among them.
constexpr int firstCalendarYear = 2010;
constexpr int lastCalendarYear = 2039;

// A control of the calendar group box, placed by its rectangle on the page; nothing in the box moves.
template <typename ControlType> ControlType* inGroup(ControlType* c, const char* nome, const QRect& position)
{
    c->setObjectName(nome);
    c->setGeometry(position.translated(-groupRect.topLeft()));
    return c;
}

QFont pointSize10(const QFont& base)
{
    QFont f = base;
    f.setPointSize(10);
    return f;
}

// A date from a day that may lie past the end of its month: the extra days roll over into the
// months that follow (31 April is 1 May).
QDate normalized(int anno, int mese, int giorno)
{
    return QDate(anno, mese, 1).addDays(giorno - 1);
}

QStringList rows(const QString& testo)
{
    return testo.split(QLatin1Char('\r'));
}

// How a purchase row is written back: its cells, in the order of its row tag, and its tick.
const RowWriter::Format setup{QStringLiteral("acquisti"),
                              ContainerCalendarioGiorno::PurchaseIdCol,
                              RowWriter::rowCells(),
                              ContainerCalendarioGiorno::PriceCol,
                              ContainerCalendarioGiorno::QuantityCol,
                              ContainerCalendarioGiorno::TotalCol,
                              {{ContainerCalendarioGiorno::DeliveredCol, "consegnato"}}};

} // namespace

ContainerCalendarioGiorno::BevelButton1Element::BevelButton1Element(qint64 index, QWidget* parent)
    : QPushButton(parent), m_index(index)
{
}

ContainerCalendarioGiorno::StaticText1Element::StaticText1Element(qint64 index, QWidget* parent)
    : QLabel(parent), m_index(index)
{
}

ContainerCalendarioGiorno::ContainerCalendarioGiorno(QWidget* parent) : QWidget(parent)
{
    setObjectName("ContainerCalendarioGiorno");
    setFocusPolicy(Qt::NoFocus);
    resize(designSize);
    // Every control gets its texts and settings before any handler is attached, so setting the
    // first rows of the pop-up menus runs none of the page's handlers.
    createControls();
    connectEvents();
    Event_Open();
}

ContainerCalendarioGiorno::~ContainerCalendarioGiorno() = default;

ContainerCalendarioGiorno::BevelButton1Element* ContainerCalendarioGiorno::BevelButton1(int index) const
{
    return index >= 0 && index < int(m_BevelButton1.size()) ? m_BevelButton1[size_t(index)] : nullptr;
}

ContainerCalendarioGiorno::StaticText1Element* ContainerCalendarioGiorno::StaticText1(int index) const
{
    return index >= 0 && index < int(m_StaticText1.size()) ? m_StaticText1[size_t(index)] : nullptr;
}

namespace
{
// Where each control of the page is designed, in the page's coordinates (also those in the
// calendar's group box), and the edges it keeps its distances to. The day buttons and the weekday
// letters stand in a grid of their own (see createCalendar).
struct Place {
    const char* nome;
    QRect rect;
    Anchor::Locks edges;
};
const Place places[] = {
    {"Titolo", {20, 14, 578, 20}, Anchor::Left | Anchor::Top | Anchor::Right},
    {"GroupBox1", groupRect, still},
    // The buttons and menus of the calendar are 20 high rather than 16: a 10-point text with its
    // descenders ("Today", "January") needs that much inside the style's frame.
    {"PushButton1", {190, 242, 26, 20}, still},
    {"PushButton2", {30, 242, 26, 20}, still},
    {"PushButton3", {84, 242, 78, 20}, still},
    // 94 wide rather than 90, so that "September" shows whole in our font.
    {"PopupMonth", {31, 75, 94, 20}, still},
    {"PopupYear", {129, 75, 79, 20}, still},
    {"ListaGiorno", {20, listTop, 578, 554 - listTop}, everyone},
    {"DataSelezionata", {242, dateTop, 356, 20}, still},
    {"CanvasAnteprima", {292, previewTop, 252, 102}, still},
    {"BevelButton2", {494, 37, 106, 22}, Anchor::Top | Anchor::Right},
    {"StaticText2", {captionLeft, labelsRow, captionWidth, 20}, still},
    {"ImpostazioneEtichetta", {menuLeft, labelsRow, menuWidth, 20}, still},
    {"Zona", {menuLeft, zoneRow, menuWidth, 20}, still},
    {"StaticText3", {captionLeft, zoneRow, captionWidth, 20}, still},
    {"StileEtichetta", {menuLeft, styleRow, menuWidth, 20}, still},
    {"StaticText4", {captionLeft, styleRow, captionWidth, 20}, still},
    {"RadioDymo", {leftDymo, printersRow, widthDymo, printerRowHeight}, still},
    {"RadioA4", {leftA4, printersRow, widthA4, printerRowHeight}, still},
    {"BevelButton3", {492, 558, 106, 22}, Anchor::Right | Anchor::Bottom},
    {"RadioA5", {leftA4, rowA5, widthA4, printerRowHeight}, still},
};

const Place& placeOf(const char* nome)
{
    for (const Place& p : places)
        if (qstrcmp(p.nome, nome) == 0) return p;
    qFatal("no place for %s", nome);
}

// A control of the page at its place, kept there as the page changes size.
template <typename ControlType> ControlType* onPage(ControlType* c, const char* nome)
{
    const Place& p = placeOf(nome);
    return Anchor::place(c, QString::fromLatin1(nome), p.rect, p.edges, designSize);
}

// A control of the calendar's group box at its place.
template <typename ControlType> ControlType* inGroupAtPlace(ControlType* c, const char* nome)
{
    return inGroup(c, nome, placeOf(nome).rect);
}

QPushButton* printButton(const QString& testo, QWidget* page, const char* nome)
{
    auto* b = onPage(new QPushButton(testo, page), nome);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}
} // namespace

void ContainerCalendarioGiorno::createControls()
{
    const QFont font10 = pointSize10(font());
    m_Titolo = onPage(new QLabel(Lingua::kCalendarioGiornoHead(), this), "Titolo");
    m_Titolo->setAlignment(Qt::AlignCenter);
    createCalendar(font10);
    createDayList(font10);
    createLabelControls(font10);

    // Tab goes through the fields as the page reads, the calendar's column first and then the
    // label settings beside it, then the day's list below them, then the calendar's buttons from
    // left to right.
    QWidget* first = m_PopupMonth;
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_PopupYear, m_ImpostazioneEtichetta, m_Zona, m_StileEtichetta, m_RadioDymo, m_RadioA4,
             m_RadioA5, m_ListaGiorno, m_PushButton2, m_PushButton3, m_PushButton1}) {
        setTabOrder(first, w);
        first = w;
    }
}

void ContainerCalendarioGiorno::createCalendar(const QFont& font10)
{
    m_GroupBox1 = onPage(new QGroupBox(Lingua::kSelezionaData(), this), "GroupBox1");

    // Seven day buttons to a row, Sunday first.
    for (int i = 0; i < int(m_BevelButton1.size()); ++i) {
        auto* b = new BevelButton1Element(i, m_GroupBox1);
        inGroup(b, "BevelButton1", QRect(30 + 27 * (i % 7), 123 + 19 * (i / 7), 24, 18));
        b->setText(QStringLiteral("1"));
        b->setFont(font10);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        m_BevelButton1[size_t(i)] = b;
    }

    m_PushButton1 = inGroupAtPlace(new QPushButton(QStringLiteral(">"), m_GroupBox1), "PushButton1");
    m_PushButton2 = inGroupAtPlace(new QPushButton(QStringLiteral("<"), m_GroupBox1), "PushButton2");
    m_PushButton3 = inGroupAtPlace(new QPushButton(Lingua::kOggi(), m_GroupBox1), "PushButton3");
    for (QPushButton* b : {m_PushButton1, m_PushButton2, m_PushButton3}) {
        b->setFont(font10);
        b->setAutoDefault(false);
    }

    // The weekday letters are not localised; Sunday and Saturday in red, the others in blue.
    static const char* const letters[] = {"D", "L", "M", "M", "G", "V", "S"};
    for (int i = 0; i < int(m_StaticText1.size()); ++i) {
        auto* t = new StaticText1Element(i, m_GroupBox1);
        inGroup(t, "StaticText1", QRect(30 + 27 * i, 103, 24, 16));
        t->setText(QString::fromLatin1(letters[i]));
        QFont f = font10;
        f.setBold(true);
        t->setFont(f);
        t->setAlignment(Qt::AlignCenter);
        QPalette p = t->palette();
        p.setColor(QPalette::WindowText,
                   (i == 0 || i == 6) ? QColor(0xFF, 0x00, 0x02) : QColor(0x47, 0x50, 0xFF));
        t->setPalette(p);
        m_StaticText1[size_t(i)] = t;
    }

    m_PopupMonth = inGroupAtPlace(new QComboBox(m_GroupBox1), "PopupMonth");
    m_PopupMonth->addItems(rows(Lingua::kElencoMesi()));
    m_PopupMonth->setCurrentIndex(0);
    m_PopupMonth->setFont(font10);
    m_PopupYear = inGroupAtPlace(new QComboBox(m_GroupBox1), "PopupYear");
    m_PopupYear->setFont(font10);
}

void ContainerCalendarioGiorno::createDayList(const QFont& font10)
{
    m_ListaGiorno = onPage(new ListBoxModificabili(this), "ListaGiorno");
    m_ListaGiorno->SetColumnCount(6);
    m_ListaGiorno->SetHasHeading(true);
    // Seven headings for six columns: "Paid" has no column here.
    m_ListaGiorno->SetHeadings(Lingua::kProdottiTableHead());
    m_ListaGiorno->SetColumnWidths(QStringLiteral("10%,30%,20%,15%,*,5%"));
    m_ListaGiorno->SetColumnFit(CodeCol, ListBox::FitWhole);
    m_ListaGiorno->SetColumnFit(DescriptionCol, ListBox::FitGrows);
    m_ListaGiorno->SetSelectionType(ListBox::SelectionSingle);
    m_ListaGiorno->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ListaGiorno->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ListaGiorno->setFont(font10);

    m_DataSelezionata = onPage(new QLabel(this), "DataSelezionata");
}

void ContainerCalendarioGiorno::createLabelControls(const QFont& font10)
{
    m_CanvasAnteprima = onPage(new Canvas(this), "CanvasAnteprima");
    m_BevelButton2 = printButton(Lingua::kStampa(), this, "BevelButton2");

    m_StaticText2 = onPage(new QLabel(Lingua::kEtichette(), this), "StaticText2");
    m_ImpostazioneEtichetta = onPage(new QComboBox(this), "ImpostazioneEtichetta");
    m_ImpostazioneEtichetta->addItems(rows(Lingua::kOpzioniStampaEtichetta()));
    m_ImpostazioneEtichetta->setCurrentIndex(0);
    widenMenu(m_ImpostazioneEtichetta, labelsRow);
    m_Zona = onPage(new QComboBox(this), "Zona");
    m_StaticText3 = onPage(new QLabel(Lingua::kZona(), this), "StaticText3");
    m_StileEtichetta = onPage(new QComboBox(this), "StileEtichetta");
    m_StileEtichetta->addItems(rows(Lingua::kStileEtichettaElenco()));
    m_StileEtichetta->setCurrentIndex(0);
    widenMenu(m_StileEtichetta, styleRow);
    m_StaticText4 = onPage(new QLabel(Lingua::kStileEtichetta(), this), "StaticText4");

    m_RadioDymo = onPage(new QRadioButton(QStringLiteral("Dymo 99012"), this), "RadioDymo");
    m_RadioA4 = onPage(new QRadioButton(Lingua::kEtichetteA4(), this), "RadioA4");
    // The list's print button comes here, so that the page's controls stand in their designed order.
    m_BevelButton3 = printButton(Lingua::kStampaLista(), this, "BevelButton3");
    m_RadioA5 = onPage(new QRadioButton(Lingua::kEtichetteA4NEW(), this), "RadioA5");
    // The three label stocks: exactly one is chosen.
    auto* stock = new QButtonGroup(this);
    stock->setExclusive(true);
    for (QRadioButton* r : {m_RadioDymo, m_RadioA4, m_RadioA5}) {
        r->setFont(font10);
        stock->addButton(r);
    }
    m_RadioDymo->setChecked(true);
    // The preview fits its lines to the chosen stock's labels.
    connect(stock, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) RidisegnaAnteprima();
    });
    // Tab stops at the chosen stock, however it was chosen: Qt moves the group's stop only to a
    // button that gets the focus, so a stock chosen from code would leave it on another one.
    connect(stock, &QButtonGroup::buttonToggled, this, [stock](QAbstractButton*, bool) {
        for (QAbstractButton* b : stock->buttons())
            b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    });
    for (QAbstractButton* b : stock->buttons())
        b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void ContainerCalendarioGiorno::connectEvents()
{
    for (BevelButton1Element* b : m_BevelButton1)
        connect(b, &QPushButton::clicked, this, [this, b] { BevelButton1_Action(b); });
    connect(m_PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(m_PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    connect(m_PopupMonth, &QComboBox::currentIndexChanged, this, [this] { PopupMonth_Change(); });
    connect(m_PopupYear, &QComboBox::currentIndexChanged, this, [this] { PopupYear_Change(); });

    m_ListaGiorno->Change = [this] { ListaGiorno_Change(); };
    m_ListaGiorno->CellAction = [this](int r, int c) { ListaGiorno_CellAction(r, c); };
    m_ListaGiorno->CellKeyDown2 = [this](int r, int c, const QString& k) {
        return ListaGiorno_CellKeyDown2(r, c, k);
    };
    m_ListaGiorno->CellLostFocus = [this](int r, int c) { ListaGiorno_CellLostFocus(r, c); };
    m_ListaGiorno->CellTextChange = [this](int r, int c) { ListaGiorno_CellTextChange(r, c); };
    m_ListaGiorno->HeaderPressed = [this](int c) { return ListaGiorno_HeaderPressed(c); };

    connect(m_BevelButton2, &QPushButton::clicked, this, [this] { BevelButton2_Action(); });
    connect(m_ImpostazioneEtichetta, &QComboBox::currentIndexChanged, this,
            [this] { ImpostazioneEtichetta_Change(); });
    connect(m_Zona, &QComboBox::currentIndexChanged, this, [this] { Zona_Change(); });
    connect(m_StileEtichetta, &QComboBox::currentIndexChanged, this, [this] { StileEtichetta_Change(); });
    connect(m_BevelButton3, &QPushButton::clicked, this, [this] { BevelButton3_Action(); });
}

// --- the day calendar

void ContainerCalendarioGiorno::Event_Open()
{
    m_ListaGiorno->SettaggioParametri(QString(), QStringLiteral("4,5"));
    m_ListaGiorno->SetColumnType(DeliveredCol, ListBox::TypeCheckbox);

    // The years from 2010 to 2039, stretched to the current year when the clock lies outside them.
    const QDate today = Seams::current().today();
    {
        const QSignalBlocker block(m_PopupYear);
        m_PopupYear->clear();
        const int last = std::max(lastCalendarYear, today.year());
        for (int anno = std::min(firstCalendarYear, today.year()); anno <= last; ++anno)
            m_PopupYear->addItem(QString::number(anno));
        m_PopupYear->setCurrentIndex(-1);
    }

    whichDate = today;
    update();
    RigeneraElencoGiorno();
    RigeneraMenuZona();
    AzzeraAnteprima();
}

int ContainerCalendarioGiorno::firstYear() const
{
    return m_PopupYear->count() > 0 ? m_PopupYear->itemText(0).toInt() : firstCalendarYear;
}

int ContainerCalendarioGiorno::lastYear() const
{
    return m_PopupYear->count() > 0 ? m_PopupYear->itemText(m_PopupYear->count() - 1).toInt()
                                    : lastCalendarYear;
}

int ContainerCalendarioGiorno::selectedYear() const
{
    return m_PopupYear->currentText().toInt();
}

void ContainerCalendarioGiorno::update()
{
    if (!whichDate.isValid()) return;
    // A Today pressed in a later year than the menu holds adds the years up to it.
    if (whichDate.year() > lastYear()) {
        const QSignalBlocker block(m_PopupYear);
        for (int anno = lastYear() + 1; anno <= whichDate.year(); ++anno)
            m_PopupYear->addItem(QString::number(anno));
    }
    // Selecting another row runs that pop-up's handler, which lays the same month out again.
    m_PopupMonth->setCurrentIndex(whichDate.month() - 1);
    m_PopupYear->setCurrentIndex(whichDate.year() - firstYear());

    const int length = whichDate.daysInMonth();
    const int firstOne = weekdayNumber(QDate(whichDate.year(), whichDate.month(), 1));
    for (int i = 0; i < int(m_BevelButton1.size()); ++i) {
        BevelButton1Element* b = m_BevelButton1[size_t(i)];
        const int giorno = i - firstOne + 2;
        if (giorno >= 1 && giorno <= length) {
            b->setText(QString::number(giorno));
            b->show();
        } else {
            b->hide();
        }
    }
}

void ContainerCalendarioGiorno::BevelButton1_Action(BevelButton1Element* button)
{
    if (!whichDate.isValid() || !button) return;
    whichDate = normalized(whichDate.year(), whichDate.month(), button->text().toInt());
    RigeneraElencoGiorno();
}

void ContainerCalendarioGiorno::PopupMonth_Change()
{
    const int riga = m_PopupMonth->currentIndex();
    if (!whichDate.isValid() || riga < 0) return;
    whichDate = normalized(whichDate.year(), riga + 1, whichDate.day());
    update();
}

void ContainerCalendarioGiorno::PopupYear_Change()
{
    // Only a year of four digits moves the calendar (the same rule as every year typed).
    const int anno = readYear(m_PopupYear->currentText());
    if (!whichDate.isValid() || anno == 0) return;
    whichDate = normalized(anno, whichDate.month(), whichDate.day());
    update();
}

void ContainerCalendarioGiorno::PushButton1_Action()
{
    // Only the pop-ups are moved; their handlers move whichDate and the buttons. Across a year
    // the year goes first, so the calendar passes through December of the new year.
    const int mese = m_PopupMonth->currentIndex() + 1;
    const int anno = selectedYear();
    if (mese == 12 && anno < lastYear()) {
        m_PopupYear->setCurrentIndex(m_PopupYear->currentIndex() + 1);
        m_PopupMonth->setCurrentIndex(0);
    } else if (mese >= 1 && mese < 12) {
        m_PopupMonth->setCurrentIndex(mese);
    }
}

void ContainerCalendarioGiorno::PushButton2_Action()
{
    const int mese = m_PopupMonth->currentIndex() + 1;
    const int anno = selectedYear();
    if (mese == 1 && anno > firstYear()) {
        m_PopupYear->setCurrentIndex(m_PopupYear->currentIndex() - 1);
        m_PopupMonth->setCurrentIndex(11);
    } else if (mese > 1) {
        m_PopupMonth->setCurrentIndex(mese - 2);
    }
}

void ContainerCalendarioGiorno::PushButton3_Action()
{
    whichDate = Seams::current().today();
    update();
    RigeneraElencoGiorno();
}

// --- the day list

bool ContainerCalendarioGiorno::purchaseRow(int row) const
{
    return !m_ListaGiorno->Cell(row, PurchaseIdCol).isEmpty();
}

void ContainerCalendarioGiorno::RigeneraElencoGiorno()
{
    if (!whichDate.isValid()) return;
    // A file held by another program says the data could not be read now.
    const FileTrouble::Reading reading;
    m_DataSelezionata->setText(QLocale().toString(whichDate, QLocale::LongFormat));
    // An open editor is written back before the day is read again.
    m_ListaGiorno->CommitEdit();

    // Every customer, or the customers of the chosen zone: "Select all" and a zone row without
    // text both mean every customer.
    const QString zona = m_Zona->currentText();
    const bool everyone = zona.isEmpty() || zona == Lingua::kSelezionaTutti();
    const QString listZone = everyone ? QString() : zona;
    // A selection goes with the rows.
    const auto clear = [this, listZone] {
        const bool selection = m_ListaGiorno->ListIndex() >= 0;
        m_ListaGiorno->DeleteAllRows();
        m_listDay = whichDate;
        m_listZone = listZone;
        if (selection || !IdRigaGiorno.isEmpty()) ListaGiorno_Change();
    };

    // One query over the day's purchases (it runs on the index by year, month and day), in the
    // order of a walk over the customers by name, each customer's purchases as stored.
    QString sql = QStringLiteral(
        "select c.id,c.nome,a.codice,a.descrizione,a.prezzo,a.quantita,a.totale,a.consegnato,a.id "
        "from acquisti a join clienti c on c.id=a.idcli where a.anno=? and a.mese=? and a.giorno=?");
    QVariantList values{whichDate.year(), whichDate.month(), whichDate.day()};
    if (!everyone) {
        sql += QStringLiteral(" and c.zona=?");
        values << zona;
    }
    sql += QStringLiteral(" order by c.nome,c.id,a.id");
    const auto rs = ConnessioneDB.SQLSelect(sql, values);
    if (!rs) {
        MsgBox(ConnessioneDB.ErrorMessage(), this);
        // The day and zone shown keep their rows; another day's rows never stand under this day.
        if (m_listDay != whichDate || m_listZone != listZone) clear();
        return;
    }
    clear();

    auto closingRow = [this](const QString& testo) {
        m_ListaGiorno->AddRow(
            {QString(), QString(), QString(), QString(), testo, QString(), QString(), QString()});
        const int r = m_ListaGiorno->LastIndex();
        m_ListaGiorno->SetCellBold(r, TotalCol, true);
        m_ListaGiorno->SetCellType(r, DeliveredCol, ListBox::TypeNormal);
    };

    double dayTotal = 0;
    QString previousCustomer;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const QString customerId = rs->IdxField(1).StringValue();
        if (m_ListaGiorno->ListCount() == 0 || customerId != previousCustomer) {
            m_ListaGiorno->AddRow({QString(), StringaDaCampo(rs->IdxField(2)), QString(), QString(),
                                   QString(), QString(), QString(), QString()});
            const int r = m_ListaGiorno->LastIndex();
            m_ListaGiorno->SetCellBold(r, DescriptionCol, true);
            m_ListaGiorno->SetCellType(r, DeliveredCol, ListBox::TypeNormal);
            previousCustomer = customerId;
        }
        const double totale = rs->IdxDouble(7);
        m_ListaGiorno->AddRow({StringaDaCampo(rs->IdxField(3)), StringaDaCampo(rs->IdxField(4)),
                               FormattaNumero(rs->IdxDouble(5)), FormattaNumero(rs->IdxDouble(6)),
                               FormattaNumero(totale), QString(), rs->IdxField(9).StringValue(), customerId});
        const int r = m_ListaGiorno->LastIndex();
        m_ListaGiorno->SetCellCheck(r, DeliveredCol, rs->IdxField(8).BooleanValue());
        // What the row showed when it was loaded: a cell the user leaves alone is never written.
        RowWriter::remember(*m_ListaGiorno, r, setup);
        ListTotal::remember(*m_ListaGiorno, r, TotalCol, totale);
        dayTotal += totale;
    }
    if (rs->Failed()) {
        // The record set has shown the database's message; a list read halfway would mislead.
        m_ListaGiorno->DeleteAllRows();
        return;
    }
    if (dayTotal > 0) {
        closingRow(QStringLiteral("-------"));
        closingRow(FormattaNumero(dayTotal));
    }
}

void ContainerCalendarioGiorno::RigeneraMenuZona()
{
    const FileTrouble::Reading reading;
    // The list is read again, as the file is now; the purchase selected stays selected where it is
    // still listed, and the list scrolled where it was.
    const ListPosition position(*m_ListaGiorno, PurchaseIdCol);
    {
        // The menu is refilled quietly; the list is rebuilt once, for every customer, below. A menu
        // that could not be read keeps its rows, "Select all" among them.
        const QSignalBlocker block(m_Zona);
        if (RiempiPopupDaDB(QStringLiteral("zona"), QStringLiteral("clienti"),
                            QStringLiteral("id>0 group by zona order by zona"), m_Zona) ||
            m_Zona->findText(Lingua::kSelezionaTutti()) < 0) {
            m_Zona->insertSeparator(m_Zona->count());
            m_Zona->addItem(Lingua::kSelezionaTutti());
        }
        m_Zona->setCurrentIndex(m_Zona->count() - 1);
    }
    widenMenu(m_Zona, zoneRow);
    Zona_Change();
    position.restore(*m_ListaGiorno);
}

QString ContainerCalendarioGiorno::TotaleRiga(const QString& prezzo, const QString& quantita) const
{
    return ::TotaleRiga(prezzo, quantita);
}

void ContainerCalendarioGiorno::ListaGiorno_Change()
{
    const int riga = m_ListaGiorno->ListIndex();
    if (riga >= 0 && m_ListaGiorno->Selected(riga) && purchaseRow(riga)) {
        IdRigaGiorno = m_ListaGiorno->Cell(riga, PurchaseIdCol);
        RidisegnaAnteprima();
    } else {
        IdRigaGiorno.clear();
        AzzeraAnteprima();
    }
}

void ContainerCalendarioGiorno::ListaGiorno_CellAction(int row, int column)
{
    if (column != DeliveredCol || !purchaseRow(row)) return;
    RowWriter::writeTick(*m_ListaGiorno, row, column, setup, QStringLiteral("consegnato"));
    // The row may now show what changed in the file meanwhile: the day's total follows.
    updateDayTotal();
}

bool ContainerCalendarioGiorno::ListaGiorno_CellKeyDown2(int row, int, const QString&)
{
    // Name, separator and total rows take no typing.
    return !purchaseRow(row);
}

void ContainerCalendarioGiorno::ListaGiorno_CellLostFocus(int row, int)
{
    // The row whose editor closed is written, into its own purchase, whichever row is selected.
    if (row < 0 || row >= m_ListaGiorno->ListCount() || !purchaseRow(row)) return;
    RowWriter::write(*m_ListaGiorno, row, setup);
    // A refused or failed write, or Escape, may have put the row back: the day's total follows.
    updateDayTotal();
}

void ContainerCalendarioGiorno::ListaGiorno_CellTextChange(int row, int)
{
    if (!purchaseRow(row)) return;
    // A stored total (a discount) stays until price or quantity changes.
    RowWriter::updateTotal(*m_ListaGiorno, row, setup);
    updateDayTotal();
}

void ContainerCalendarioGiorno::updateDayTotal()
{
    ListTotal::Closing closing;
    closing.column = TotalCol;
    closing.pattern = QStringList(CustomerIdCol + 1);
    closing.withoutBox = {DeliveredCol};
    ListTotal::refresh(*m_ListaGiorno, closing, [this](int r) { return purchaseRow(r); });
}

bool ContainerCalendarioGiorno::ListaGiorno_HeaderPressed(int)
{
    return true; // the day list keeps its order
}

void ContainerCalendarioGiorno::BevelButton2_Action()
{
    if (m_RadioDymo->isChecked())
        StampaEtichetteDymo();
    else if (m_RadioA5->isChecked())
        StampaEtichetteA4NEW();
    else
        StampaEtichetteA4();
}

void ContainerCalendarioGiorno::ImpostazioneEtichetta_Change()
{
    RidisegnaAnteprima();
}

void ContainerCalendarioGiorno::StileEtichetta_Change()
{
    RidisegnaAnteprima();
}

void ContainerCalendarioGiorno::Zona_Change()
{
    RigeneraElencoGiorno();
}

void ContainerCalendarioGiorno::BevelButton3_Action()
{
    // Code, description, price, quantity and total, stretched over the page, at size 10, under the
    // day and zone the list shows: a driver's list must say which round it is.
    ListboxPrinter listPrinter;
    listPrinter.constructor();
    if (m_listDay.isValid()) {
        const QString giorno = QLocale().toString(m_listDay, QLocale::LongFormat);
        listPrinter.StringaIntestazione =
            m_listZone.isEmpty() ? giorno : giorno + QStringLiteral(" - ") + m_listZone;
        const QString jobDay = m_listDay.toString(Qt::ISODate);
        listPrinter.jobName = Lingua::kJobDayList().arg(
            m_listZone.isEmpty() ? jobDay : jobDay + QStringLiteral(" - ") + m_listZone);
    }
    listPrinter.printColonne(*m_ListaGiorno, true, TotalCol, 10);
}
