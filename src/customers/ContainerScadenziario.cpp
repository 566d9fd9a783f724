#include "customers/ContainerScadenziario.h"

#include "controls/Anchor.h"
#include "controls/ListBox.h"
#include "core/BusyCursor.h"
#include "core/FileTrouble.h"
#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "grids/MonthGrid.h"
#include "grids/RowWriter.h"
#include "printing/ListBoxPrintable.h"
#include "printing/ListboxPrinter.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

#include <bit>

namespace
{
const QSize designSize(618, 600);

QFont size10(QFont f)
{
    f.setPointSize(10);
    return f;
}

// One unpaid purchase as its row shows it.
struct Purchase {
    QStringList cells;
    QDate data;
    bool consegnato = false;
    bool pagato = false;
    double totale = 0;
};

// The list shows a purchase's day in the locale's short form, which fits its narrow column; the
// print, with room to spare, gives it in the form of every other printed date.
class printSchedule : public ListBoxPrintable
{
public:
    explicit printSchedule(ListBox& lista) : ListBoxPrintable(lista), m_list(&lista) {}
    QString Cell(int row, int col) const override
    {
        if (col == ContainerScadenziario::DateCol && m_list) {
            const QDate data = m_list->RowTag(row).toDate();
            if (data.isValid()) return shortDateText(data);
        }
        return ListBoxPrintable::Cell(row, col);
    }

private:
    QPointer<ListBox> m_list;
};

// The widest day the short form gives, over the months of a year, with a two-digit day.
QString widestDate(const QFontMetrics& metrics)
{
    const QLocale locale;
    QString widest;
    for (int mese = 1; mese <= 12; ++mese) {
        const QString testo = locale.toString(QDate(2000, mese, 28), QLocale::ShortFormat);
        if (metrics.horizontalAdvance(testo) > metrics.horizontalAdvance(widest)) widest = testo;
    }
    return widest;
}
} // namespace

ContainerScadenziario::ContainerScadenziario(QWidget* parent) : QWidget(parent)
{
    setObjectName("ContainerScadenziario");
    resize(designSize);
    setFocusPolicy(Qt::NoFocus);

    m_ListaMese = Anchor::place(new ListBox(this), "ListaMese", {28, 14, 562, 534},
                                Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom, designSize);
    MonthGrid::setUpList(m_ListaMese);
    m_ListaMese->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ListaMese->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_BevelButton3 = Anchor::place(new QPushButton(Lingua::kStampa(), this), "BevelButton3",
                                   {530, 560, 60, 20}, Anchor::Right | Anchor::Bottom, designSize);
    m_BevelButton3->setFocusPolicy(Qt::NoFocus);
    m_BevelButton3->setAutoDefault(false);
    m_BevelButton3->setFont(size10(m_BevelButton3->font()));

    m_ListaMese->CellAction = [this](int r, int c) { ListaMese_CellAction(r, c); };
    m_ListaMese->HeaderPressed = [this](int c) { return ListaMese_HeaderPressed(c); };
    // A purchase's day in full, weekday and all.
    m_ListaMese->CellToolTip = [this](int r, int c) {
        const QDate data = c == DateCol ? m_ListaMese->RowTag(r).toDate() : QDate();
        return data.isValid() ? QLocale().toString(data, QLocale::LongFormat) : QString();
    };
    connect(m_BevelButton3, &QPushButton::clicked, this, [this] { BevelButton3_Action(); });

    Event_Open();
}

void ContainerScadenziario::Event_Open()
{
    // The rows come when the page is first shown.
    m_ListaMese->SetColumnType(DeliveredCol, ListBox::TypeCheckbox);
    m_ListaMese->SetColumnType(PaidCol, ListBox::TypeCheckbox);
}

void ContainerScadenziario::RecuperadatidadbElencoMese()
{
    // Years of unpaid purchases take a while to list: when nothing was written to the file since the
    // list was built (by this program or by another one) and nobody ticked a box on it, it is still
    // what a rebuild would give.
    const FileTrouble::Reading reading;
    const SQLiteDatabase::DataMark now = ConnessioneDB.CurrentDataMark();
    if (now.version >= 0 && now == m_builtBy && m_builtLocale == QLocale().name() &&
        m_builtRows == m_ListaMese->ListCount())
        return;
    m_builtBy = {};
    m_builtRows = -1;
    // The mark is taken before reading, so a write that lands meanwhile moves the next one past it.
    if (rebuild()) {
        m_builtBy = now;
        m_builtLocale = QLocale().name();
        m_builtRows = m_ListaMese->ListCount();
    }
}

bool ContainerScadenziario::rebuild()
{
    BusyCursor busy; // years of unpaid purchases can take a moment
    // The list changes only once the file could be read: a read that cannot go on (the file held by
    // another program) leaves the list showing what it showed, and its message says that.
    struct Customer {
        QString nome;
        qint64 id;
    };
    QList<Customer> clienti;
    {
        const auto rs = ConnessioneDB.SQLSelect("select nome,id from clienti order by nome");
        if (!rs) {
            MsgBox(ConnessioneDB.ErrorMessage(), this);
            return false;
        }
        for (; !rs->AtEnd(); rs->MoveNext())
            clienti.append({StringaDaCampo(rs->IdxField(1)), rs->IdxField(2).IntegerValue()});
        if (rs->Failed()) return false;
    }

    // Every unpaid purchase in one pass, in date order, then grouped by customer. Ordering by date
    // alone keeps the reading to one scan of the table: ordered by customer, SQLite would walk the
    // customer index and fetch every purchase, paid ones too, one by one.
    QHash<qint64, QList<Purchase>> perCustomer;
    bool complete = true; // false when a failure left purchases out
    {
        const auto rs = ConnessioneDB.SQLSelect(
            "select idcli,data,descrizione,prezzo,quantita,totale,consegnato,pagato,id from acquisti "
            "where (pagato IS NULL or pagato='0') order by data, id");
        if (!rs) {
            MsgBox(ConnessioneDB.ErrorMessage(), this);
            return false;
        }
        // The select holds the file from its first row on: nothing can stop it from now on but a
        // damaged page. The old rows go now, before the new ones are read: a rebuild reuses their room.
        m_ListaMese->DeleteAllRows();
        {
            // Fields by their place in the select, counted from 1: the rows are many. Days,
            // descriptions and amounts repeat across customers: each distinct one is put into words
            // once and shared by every row that shows it, which saves time and most of the memory.
            QHash<QString, QString> descriptions;
            QHash<QString, std::pair<QString, QDate>> days; // the day's text and the day
            const QLocale locale;
            QHash<quint64, QString> numbers; // by the double's bits, so -0 and NaN stay themselves
            const auto number = [&numbers](double value) {
                const quint64 bit = std::bit_cast<quint64>(value);
                auto testo = numbers.constFind(bit);
                if (testo == numbers.constEnd()) testo = numbers.insert(bit, FormattaNumero(value));
                return *testo;
            };
            for (; !rs->AtEnd(); rs->MoveNext()) {
                Purchase a;
                a.cells = QStringList(IdCol + 1);
                // Each field read as what it is used for, without making the field itself.
                const QString data = rs->IdxText(2);
                auto giorno = days.constFind(data);
                if (giorno == days.constEnd()) {
                    const QDate d = rs->IdxField(2).DateValue();
                    giorno = days.insert(
                        data, {d.isValid() ? locale.toString(d, QLocale::ShortFormat) : QString(), d});
                }
                a.cells[DateCol] = giorno->first;
                a.data = giorno->second;
                const QString descrizione = rs->IdxText(3);
                auto shared = descriptions.constFind(descrizione);
                if (shared == descriptions.constEnd()) shared = descriptions.insert(descrizione, descrizione);
                a.cells[DescriptionCol] = *shared;
                a.totale = rs->IdxDouble(6);
                a.cells[PriceCol] = number(rs->IdxDouble(4));
                a.cells[QuantityCol] = number(rs->IdxDouble(5));
                a.cells[TotalCol] = number(a.totale);
                a.cells[IdCol] = rs->IdxText(9);
                a.consegnato = rs->IdxBoolean(7);
                a.pagato = rs->IdxBoolean(8);
                perCustomer[rs->IdxInteger(1)].append(std::move(a));
            }
            // A read that broke off has shown its message; a partial list would give a wrong total.
            if (rs->Failed()) {
                perCustomer.clear();
                complete = false;
            }
        }
    }
    m_ListaMese->SetColumnLeastText(DateCol, widestDate(m_ListaMese->fontMetrics()));

    const auto withoutBoxes = [this](int r) {
        m_ListaMese->SetCellType(r, DeliveredCol, ListBox::TypeNormal);
        m_ListaMese->SetCellType(r, PaidCol, ListBox::TypeNormal);
    };

    double totale = 0;
    for (const Customer& customer : std::as_const(clienti)) {
        const auto found = perCustomer.constFind(customer.id);
        if (found != perCustomer.constEnd() && !found->isEmpty()) {
            m_ListaMese->AddRow({QString(), customer.nome});
            const int r = m_ListaMese->LastIndex();
            m_ListaMese->SetCellBold(r, DescriptionCol, true);
            withoutBoxes(r);
            for (const Purchase& a : *found) {
                m_ListaMese->AddRow(a.cells);
                const int p = m_ListaMese->LastIndex();
                if (a.data.isValid()) m_ListaMese->SetRowTag(p, a.data);
                // A new row's boxes are clear; only a ticked one needs its cell's settings.
                if (a.consegnato) m_ListaMese->SetCellCheck(p, DeliveredCol, true);
                if (a.pagato) m_ListaMese->SetCellCheck(p, PaidCol, true);
                totale += a.totale;
            }
        }
        // Every customer closes with a blank row.
        m_ListaMese->AddRow({QString()});
    }

    if (totale > 0) {
        m_ListaMese->AddRow({QString()});
        int r = m_ListaMese->LastIndex();
        m_ListaMese->SetCell(r, TotalCol, QStringLiteral("-------"));
        m_ListaMese->SetCellBold(r, TotalCol, true);
        withoutBoxes(r);

        m_ListaMese->AddRow({QString()});
        r = m_ListaMese->LastIndex();
        m_ListaMese->SetCell(r, TotalCol, FormattaNumero(totale));
        m_ListaMese->SetCellBold(r, TotalCol, true);
        withoutBoxes(r);

        m_ListaMese->AddRow({QString()});
        r = m_ListaMese->LastIndex();
        m_ListaMese->SetCell(r, DescriptionCol, Lingua::kTotaleNonComprendeServizioMese());
        m_ListaMese->SetCellBold(r, DescriptionCol, true);
        withoutBoxes(r);
    }
    return complete;
}

void ContainerScadenziario::ListaMese_CellAction(int row, int column)
{
    if (column != DeliveredCol && column != PaidCol) return;
    // The list no longer shows what it was built from, even where the click stores nothing.
    m_builtBy = {};
    // The blank rows' boxes belong to no purchase: they have no id, and nothing is stored.
    // Only the ticks are stored from this list.
    const RowWriter::Format setup{QStringLiteral("acquisti"),
                                  IdCol,
                                  {},
                                  PriceCol,
                                  QuantityCol,
                                  TotalCol,
                                  {{DeliveredCol, "consegnato"}, {PaidCol, "pagato"}}};
    RowWriter::writeTick(*m_ListaMese, row, column, setup, column == DeliveredCol ? "consegnato" : "pagato");
}

bool ContainerScadenziario::ListaMese_HeaderPressed(int)
{
    return true; // the schedule keeps its order
}

void ContainerScadenziario::BevelButton3_Action()
{
    ListboxPrinter listPrinter;
    listPrinter.constructor();
    listPrinter.printColonne(std::make_shared<printSchedule>(*m_ListaMese), true, 4, 10);
}
