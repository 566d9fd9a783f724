#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class Graphics;
class QWidget;

// What a delivery label says and how it is drawn, the same on the label printer, on a sheet and in
// the preview. Every text is black "Arial", never wrapped; only the customer's name is bold. A
// position is the left end of a text's baseline, as an offset from the label's origin.

// The product part of a product line, cut to 35 characters: a longer text keeps its first 32
// characters and ends in "...". Characters are counted, not bytes or UTF-16 units.
QString TroncaRigaPerStampa(const QString& riga);

// One product line: "code description" (cut by TroncaRigaPerStampa), " - ", the price text,
// " x ", the quantity text and, with no blank, the unit text ("No.").
QString productLine(const QString& codice, const QString& descrizione, const QString& prezzo,
                    const QString& quantita);

// A product line, kept in its parts so that a line too wide for its label can lose the end of its
// description instead of its price or quantity.
struct LabelLine {
    QString codice;
    QString descrizione;
    QString prezzo;
    QString quantita;

    // The whole line, as productLine makes it.
    QString text() const { return productLine(codice, descrizione, prezzo, quantita); }
    // The line as it fits in `width` at the current font of `g`: when the whole line is wider,
    // the description is cut further and ends in "..."; the code, price, quantity and unit stay
    // whole (a line that cannot fit even so is left to the label's clip).
    QString fitted(Graphics& g, double width) const;
    bool operator==(const LabelLine&) const = default;
};

// The customer's block: the name, and the address as two lines (street; zip, town and province).
struct LabelCustomer {
    QString nome;
    QString indirizzo;
    bool operator==(const LabelCustomer&) const = default;
};

// Reads the customer and the products of a label from the database. A query that fails shows the
// database's message and gives what could be read (no customer, no products), which the preview
// draws; with `reportOnce` only the first failure is shown, and nothing is read after it.
// failed() tells a print run to stop.
class LabelReader
{
public:
    LabelReader(bool reportOnce, QWidget* window);

    // The customer with this clienti id; empty texts when there is none.
    LabelCustomer customer(const QString& customerId);
    // The product lines of the customer's purchases of that day, in the order the database gives.
    QList<LabelLine> productLines(const QString& customerId, const QDate& giorno);
    // For a run that asks for many customers of one day: reads every customer with purchases that
    // day, and the product lines of each of them, in one go.
    void readCustomersOfDay(const QDate& giorno);
    void readProductsOfDay(const QDate& giorno);

    bool failed() const { return m_failed; }

private:
    void report(const QString& message);

    bool m_reportOnce;
    QWidget* m_window;
    bool m_failed = false;
    // A run asks again for the customer and the day's lines of every label it draws for one delivery;
    // within one run the file does not change, so each is read once.
    QHash<QString, LabelCustomer> m_clienti;
    QHash<QString, QList<LabelLine>> m_rows;
};

// Where a label is drawn: its origin, and the cell (a label printer's page, a cell of a sheet, the
// preview) that holds it and cuts what passes its edges.
struct LabelPlace {
    QPoint origin;
    QRectF cell;
};

// The width a line of the label at `place` may take: its cell less the origin's inset on the left
// and 5 points on the right. The inset is counted in whole points, so that every column of a
// sheet gives its labels the same room whatever fraction of a point its cells start at.
double lineWidth(const LabelPlace& place);

// One line of a label as it is drawn in a given room.
struct FittedLine {
    QString testo;
    double size = 0;
    bool operator==(const FittedLine&) const = default;
};

// Device pixels to the unit of the device on which label lines are measured for fitting: fine
// enough that letters take their widths on paper, not widths rounded to whole pixels.
constexpr double kLineResolution = 8;

// The smallest size, as a share of its own, to which a line too wide for its room shrinks.
constexpr double kMaxShrink = 0.7;

// `riga` (one line) fitted into `width` in the font, size and style `g` holds: whole at its
// own size when it fits; whole at the largest smaller size that fits, down to kMaxShrink
// of its own; beyond that, at that smallest size, cut after its last whole word that fits and
// ended by "…" (a first word too long alone is cut within it, still with the mark). Nothing is
// cut without the mark, so no house number or name loses letters unseen. Measured the same way
// on every device, so that the preview fits a line exactly as the print does.
FittedLine fitLine(Graphics& g, const QString& riga, double width);

// The customer block at the place's origin. Style 0 ("Name and address"): the name at size 12 bold
// at the origin and the address 15 below it; any other style: the name alone at size 25 bold, 15
// below the origin. Every line is fitted to lineWidth by fitLine. Bold is off afterwards.
void drawCustomerBlock(Graphics& g, const LabelCustomer& customer, int style, const LabelPlace& place);

// A product list under the customer block, at size 10: line n (from 1) stands 35 + 10 n below the
// origin, fitted to lineWidth. A line whose baseline
// would pass the bottom of the cell goes on at the next place that `next` gives (the next
// label), under "%" 35 below its origin and without the customer block; without `next` the
// list stops at the bottom of the cell. Returns the place of the list's last line.
LabelPlace drawProductList(Graphics& g, const QList<LabelLine>& rows, LabelPlace place,
                           const std::function<LabelPlace()>& next = {});
