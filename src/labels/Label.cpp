#include "labels/Label.h"

#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "printing/DeviceText.h"
#include "printing/Graphics.h"

#include <QImage>

#include <cmath>

#include <functional>
#include <vector>

QString TroncaRigaPerStampa(const QString& riga)
{
    const QList<uint> characters = riga.toUcs4();
    if (characters.size() <= 35) return riga;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), 32) +
           QStringLiteral("...");
}

namespace
{
// The end of a product line, which is never cut.
QString productTail(const QString& prezzo, const QString& quantita)
{
    return QStringLiteral(" - ") + prezzo + QStringLiteral(" x ") + quantita + Lingua::kPezzi();
}
} // namespace

QString productLine(const QString& codice, const QString& descrizione, const QString& prezzo,
                    const QString& quantita)
{
    return TroncaRigaPerStampa(codice + QLatin1Char(' ') + descrizione) + productTail(prezzo, quantita);
}

namespace
{
// How far a width read from the whole line may lie from the measure of a part on its own: a kerning
// or a joined pair of letters where the part is cut, an eighth of the font's size at most with the
// label fonts, taken twice. Guesses further than that from the edge decide alone; nearer ones are
// measured.
double slackOf(const Graphics& g)
{
    return 0.25 * g.TextSize();
}

// Whether a text guessed `estimate` wide, within `slack` of its measure, fits `width`: the guess
// decides where it lies clear of the edge, `measure` nearer.
bool fitsWidth(double estimate, double slack, double width, const std::function<double()>& measure)
{
    if (estimate + slack <= width) return true;
    if (estimate - slack > width) return false;
    return measure() <= width;
}

// The longest cut n from `shortLength` (taken to fit) up to `longText` (excluded) that fits `width`. Cut n
// is guessed `stima(n)` wide and measures `misura(n)`; widths grow with the characters kept, so the
// guesses lead to the edge and a measure or two settles it.
int longestCut(int shortLength, int longText, double width, double slack,
               const std::function<double(int)>& estimate, const std::function<double(int)>& measure)
{
    const auto fits = [&](int n) { return fitsWidth(estimate(n), slack, width, [&] { return measure(n); }); };
    // The last cut the guesses put within the width.
    int n = shortLength, outside = longText;
    while (outside - n > 1) {
        const int meta = (n + outside) / 2;
        (estimate(meta) <= width ? n : outside) = meta;
    }
    if (n > shortLength && !fits(n)) {
        do
            --n;
        while (n > shortLength && !fits(n));
    } else {
        while (n + 1 < longText && fits(n + 1))
            ++n;
    }
    return n;
}

// Where each count of whole characters of `testo` ends, in UTF-16 positions: fine[n] for the
// first n characters. Empty when `testo` holds a broken pair, whose characters count apart.
std::vector<int> characterEnds(const QString& testo, const QList<uint>& characters)
{
    std::vector<int> fine{0};
    fine.reserve(size_t(characters.size()) + 1);
    for (const uint c : characters)
        fine.push_back(fine.back() + (QChar::requiresSurrogates(c) ? 2 : 1));
    if (fine.back() > testo.size() ||
        QStringView(testo).left(fine.back()) !=
            QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size()))
        return {};
    return fine;
}
} // namespace

QString LabelLine::fitted(Graphics& g, double width) const
{
    // The line as text() makes it: the product part as TroncaRigaPerStampa leaves it, then the tail.
    const QString product = TroncaRigaPerStampa(codice + QLatin1Char(' ') + descrizione);
    const QString tail = productTail(prezzo, quantita);
    const QString whole = product + tail;
    // The line is measured in pieces that recur over a run (the products, the prices, the
    // quantities), where whole lines recur much less. The tail's pieces meet at spaces beside dashes,
    // figures and points, which fonts do not kern, so they lie side by side as they are.
    const double tailWidth = g.StringWidth(QStringLiteral(" - ")) + g.StringWidth(prezzo) +
                             g.StringWidth(QStringLiteral(" x ")) +
                             g.StringWidth(quantita + Lingua::kPezzi());
    const double slack = slackOf(g);
    // The product's last letter may kern with the space after it: near the edge the line is measured.
    if (fitsWidth(g.StringWidth(product) + tailWidth, slack, width, [&] { return g.StringWidth(whole); }))
        return whole;

    // The product part without its "...".
    const QList<uint> part = (codice + QLatin1Char(' ') + descrizione).toUcs4();
    const int longLength = part.size() > 35 ? 32 : int(part.size());
    const int wholeCode = std::min(int(codice.toUcs4().size()), longLength);
    const auto prime = [&part](int n) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(part.constData()), n).trimmed();
    };
    if (longLength - 1 < wholeCode) return whole;
    const auto cut = [&](int n) { return prime(n) + QStringLiteral("...") + tail; };
    // A cut ends in dots, which meet the tail's space.
    const auto measure = [&](int n) { return g.StringWidth(prime(n) + QStringLiteral("...")) + tailWidth; };

    // The product part starts with every cut kept: a cut's width is guessed from where it ends in the
    // product part, plus the dots and the tail.
    const QString head = QString::fromUcs4(reinterpret_cast<const char32_t*>(part.constData()), longLength);
    const std::vector<int> fine = characterEnds(product, part.first(longLength));
    std::function<double(int)> estimate = measure;
    double cutSlack = 0;
    if (!fine.empty()) {
        const double after = g.StringWidth(QStringLiteral("...")) + tailWidth;
        estimate = [&, after](int n) {
            // As trimmed() leaves it.
            int begin = 0, end = fine[size_t(n)];
            while (begin < end && head[begin].isSpace())
                ++begin;
            while (end > begin && head[end - 1].isSpace())
                --end;
            return g.WidthWithin(product, begin, end) + after;
        };
        cutSlack = slack;
    }
    // The longest cut that fits, down to the whole code; with not even that fitting, the shortest.
    if (!fitsWidth(estimate(wholeCode), cutSlack, width, [&] { return measure(wholeCode); }))
        return cut(wholeCode);
    return cut(longestCut(wholeCode, longLength, width, cutSlack, estimate, measure));
}

LabelReader::LabelReader(bool reportOnce, QWidget* window) : m_reportOnce(reportOnce), m_window(window) {}

void LabelReader::report(const QString& message)
{
    const bool firstOne = !m_failed;
    m_failed = true;
    if (firstOne || !m_reportOnce) MsgBox(message, m_window);
}

namespace
{
LabelCustomer customerOfRow(const RecordSet& rs)
{
    LabelCustomer customer;
    customer.nome = StringaDaCampo(rs.Field(QStringLiteral("nome")));
    customer.indirizzo = StringaDaCampo(rs.Field(QStringLiteral("indirizzo"))) + QLatin1Char('\n') +
                         StringaDaCampo(rs.Field(QStringLiteral("cap"))) + QLatin1Char(' ') +
                         StringaDaCampo(rs.Field(QStringLiteral("comune"))) + QStringLiteral(" (") +
                         StringaDaCampo(rs.Field(QStringLiteral("prov"))) + QLatin1Char(')');
    return customer;
}
} // namespace

LabelCustomer LabelReader::customer(const QString& customerId)
{
    if (const auto readOk = m_clienti.constFind(customerId); readOk != m_clienti.cend()) return *readOk;
    LabelCustomer customer;
    // The id is bound as the text the list holds; the column's integer affinity compares it as a
    // number, as a quoted id would be.
    const auto rs = ConnessioneDB.SQLSelect(QStringLiteral("select * from clienti where id=?"), {customerId});
    if (!rs) {
        report(ConnessioneDB.ErrorMessage());
        return customer;
    }
    if (rs->AtEnd()) return customer; // a customer deleted since the list was filled
    customer = customerOfRow(*rs);
    m_clienti.insert(customerId, customer);
    return customer;
}

void LabelReader::readCustomersOfDay(const QDate& giorno)
{
    if (m_reportOnce && m_failed) return;
    const auto rs = ConnessioneDB.SQLSelect(
        QStringLiteral("select * from clienti where id in (select idcli from acquisti where giorno=? and "
                       "mese=? and anno=?)"),
        {giorno.day(), giorno.month(), giorno.year()});
    if (!rs) {
        report(ConnessioneDB.ErrorMessage());
        return;
    }
    QHash<QString, LabelCustomer> readCustomers;
    for (; !rs->AtEnd(); rs->MoveNext())
        readCustomers.insert(StringaDaCampo(rs->Field(QStringLiteral("id"))), customerOfRow(*rs));
    if (rs->Failed()) {
        m_failed = true;
        return;
    }
    // A customer not found here (an id the list writes otherwise) is read on its own.
    m_clienti.insert(readCustomers);
}

QList<LabelLine> LabelReader::productLines(const QString& customerId, const QDate& giorno)
{
    QList<LabelLine> rows;
    // Stepping through the rows shows its own message, so after a failure nothing more is asked.
    if (m_reportOnce && m_failed) return rows;
    const QString key = customerId + QLatin1Char('/') + giorno.toString(Qt::ISODate);
    if (const auto readOk = m_rows.constFind(key); readOk != m_rows.cend()) return *readOk;
    const auto rs = ConnessioneDB.SQLSelect(
        QStringLiteral("select codice,descrizione,prezzo,quantita from acquisti clienti where idcli=? and "
                       "giorno=? and mese=? and anno=?"),
        {customerId, giorno.day(), giorno.month(), giorno.year()});
    if (!rs) {
        report(ConnessioneDB.ErrorMessage());
        return rows;
    }
    for (; !rs->AtEnd(); rs->MoveNext())
        rows << LabelLine{StringaDaCampo(rs->IdxField(1)), StringaDaCampo(rs->IdxField(2)),
                          FormattaNumero(rs->IdxField(3).DoubleValue()),
                          FormattaNumero(rs->IdxField(4).DoubleValue())};
    // A read that broke off has shown its message already; half a list would mislead.
    if (rs->Failed()) {
        m_failed = true;
        rows.clear();
        return rows;
    }
    m_rows.insert(key, rows);
    return rows;
}

void LabelReader::readProductsOfDay(const QDate& giorno)
{
    if (m_reportOnce && m_failed) return;
    // In the order of the file, as each customer's own read gives them.
    const auto rs = ConnessioneDB.SQLSelect(
        QStringLiteral("select idcli,codice,descrizione,prezzo,quantita from acquisti where giorno=? and "
                       "mese=? and anno=? order by rowid"),
        {giorno.day(), giorno.month(), giorno.year()});
    if (!rs) {
        report(ConnessioneDB.ErrorMessage());
        return;
    }
    QHash<QString, QList<LabelLine>> dayPlan;
    for (; !rs->AtEnd(); rs->MoveNext())
        dayPlan[StringaDaCampo(rs->IdxField(1))] << LabelLine{
            StringaDaCampo(rs->IdxField(2)), StringaDaCampo(rs->IdxField(3)),
            FormattaNumero(rs->IdxField(4).DoubleValue()), FormattaNumero(rs->IdxField(5).DoubleValue())};
    if (rs->Failed()) {
        m_failed = true;
        return;
    }
    // A customer not found here (an id the list writes otherwise) is read on its own.
    const QString data = QLatin1Char('/') + giorno.toString(Qt::ISODate);
    for (auto it = dayPlan.cbegin(); it != dayPlan.cend(); ++it)
        m_rows.insert(it.key() + data, it.value());
}

double lineWidth(const LabelPlace& place)
{
    // A hair of play, so that an inset meant whole stays whole after the cell's fractions.
    const double inset = std::ceil(place.origin.x() - place.cell.x() - 1e-6);
    return place.cell.width() - inset - 5;
}

namespace
{
// Lines are measured on one device of fine resolution whatever they are drawn on, so that the
// preview's picture and the printed page shrink and cut a line alike.
DeviceText& referenceMeasure()
{
    static QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    static DeviceText measure(&device, kLineResolution);
    return measure;
}

const QString ellipsis = QString(QChar(0x2026));
} // namespace

FittedLine fitLine(Graphics& g, const QString& riga, double width)
{
    const double ownSize = g.TextSize();
    DeviceText& measure = referenceMeasure();
    const auto widthAt = [&](const QString& testo, double size) {
        measure.setFont(g.TextFont(), size, g.Bold(), g.Italic(), g.Underline());
        return measure.width(testo);
    };
    const double whole = widthAt(riga, ownSize);
    if (whole <= width || riga.isEmpty()) return {riga, ownSize};

    // Widths grow with the size about in proportion: start from the proportional size, in tenths of
    // a point, and step down until the line fits.
    const double smallest = ownSize * kMaxShrink;
    double size = std::floor(ownSize * width / whole * 10) / 10;
    while (size >= smallest && widthAt(riga, size) > width)
        size -= 0.1;
    if (size >= smallest) return {riga, size};

    // Not even at the smallest size: the words that fit, and the mark.
    size = smallest;
    const QStringList words = riga.split(QLatin1Char(' '));
    QString kept;
    for (qsizetype n = 1; n <= words.size(); ++n) {
        const QString attempt = QStringList(words.mid(0, n)).join(QLatin1Char(' ')).trimmed();
        if (attempt.isEmpty()) continue;
        if (widthAt(attempt + ellipsis, size) > width) break;
        kept = attempt;
    }
    if (!kept.isEmpty()) return {kept + ellipsis, size};
    // A first word longer than the room: its longest start, whole characters, with the mark.
    const QList<uint> characters = riga.trimmed().toUcs4();
    QString start;
    for (qsizetype n = 1; n < characters.size(); ++n) {
        const QString attempt =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), n);
        if (widthAt(attempt + ellipsis, size) > width) break;
        start = attempt;
    }
    return {start + ellipsis, size};
}

namespace
{
// `testo`, of one or more lines, with the first baseline at (x, y): each line fitted on its own,
// the lines a line of the own size apart. A text whose every line fits is drawn as it is.
void drawFitted(Graphics& g, const QString& testo, double x, double y, double width)
{
    const QStringList rows = testo.split(QLatin1Char('\n'));
    QList<FittedLine> fittedLines;
    bool allWhole = true;
    for (const QString& riga : rows) {
        fittedLines << fitLine(g, riga, width);
        allWhole = allWhole && fittedLines.last().testo == riga && fittedLines.last().size == g.TextSize();
    }
    if (allWhole) {
        g.DrawString(testo, x, y);
        return;
    }
    const double ownSize = g.TextSize();
    const double step = g.TextHeight();
    for (qsizetype i = 0; i < fittedLines.size(); ++i) {
        g.SetTextSize(fittedLines[i].size);
        g.DrawString(fittedLines[i].testo, x, y + step * double(i));
    }
    g.SetTextSize(ownSize);
}
} // namespace

void drawCustomerBlock(Graphics& g, const LabelCustomer& customer, int style, const LabelPlace& place)
{
    const QPoint origin = place.origin;
    const double width = lineWidth(place);
    g.SetForeColor(Qt::black);
    g.SetTextFont(QStringLiteral("Arial"));
    if (style == 0) {
        g.SetTextSize(12);
        g.SetBold(true);
        drawFitted(g, customer.nome, origin.x(), origin.y(), width);
        g.SetBold(false);
        // The line end in the address puts the town line below the street.
        drawFitted(g, customer.indirizzo, origin.x(), origin.y() + 15, width);
    } else {
        g.SetTextSize(25);
        g.SetBold(true);
        drawFitted(g, customer.nome, origin.x(), origin.y() + 15, width);
        g.SetBold(false);
    }
}

LabelPlace drawProductList(Graphics& g, const QList<LabelLine>& rows, LabelPlace place,
                           const std::function<LabelPlace()>& next)
{
    g.SetTextSize(10);
    int n = 1;
    for (const LabelLine& riga : rows) {
        if (place.origin.y() + 35 + 10 * n > place.cell.bottom()) {
            if (!next) break;
            place = next();
            if (g.Cancelled()) break;
            g.SetTextSize(10);
            g.DrawString(QStringLiteral("%"), place.origin.x(), place.origin.y() + 35);
            n = 1;
        }
        const double width = lineWidth(place);
        g.DrawString(riga.fitted(g, width), place.origin.x(), place.origin.y() + 35 + 10 * n);
        ++n;
    }
    return place;
}
