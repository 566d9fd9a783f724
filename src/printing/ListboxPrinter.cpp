#include "printing/ListboxPrinter.h"

#include "core/Lingua.h"
#include "core/Seams.h"
#include "printing/DynaPDFGraphics.h"
#include "printing/Graphics.h"
#include "printing/ListBoxPrintable.h"
#include "printing/PrinterGraphics.h"

#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace
{
// The printer's page context draws at a fractional baseline; the PDF layer takes whole numbers.
void drawText(Graphics& g, const QString& text, int x, double baseline, int wrapWidth)
{
    g.DrawString(text, x, baseline, wrapWidth);
}

void drawText(DynaPDFGraphics& g, const QString& text, int x, double baseline, int wrapWidth)
{
    g.DrawString(text, x, int(baseline), wrapWidth, false);
}

// A computed fraction that becomes a position or size is truncated toward zero.
int truncated(double value)
{
    return int(value);
}

// A cell's text keeps this far from either edge of its cell.
constexpr int kCellInset = 3;

// The width a cell's text is wrapped at: the cell less its insets, so that the text ends inside
// the cell. A cell too narrow for any text gets none (0 would mean not wrapped at all).
int textWrapWidth(int width)
{
    return width - 2 * kCellInset;
}

// Where a mark or a text `textWidth` wide starts in a column at x, `width` wide. A text wider than
// the room inside the cell starts at the left inset and wraps there.
int textLeft(bool centred, bool right, int x, int width, int textWidth)
{
    if (centred) {
        // Nor past the right inset, where a text nearly as wide as the room would reach.
        const int px = std::min(truncated((x + kCellInset) + (width / 2.0 - textWidth / 2.0)),
                                x + width - kCellInset - textWidth);
        return px < x + kCellInset ? x + kCellInset : px;
    }
    if (right) {
        const int px = x - kCellInset + width - textWidth;
        return px < x + kCellInset ? x + kCellInset : px;
    }
    return x + kCellInset;
}

// A new page setup every time (list printing does not use the page setup the program keeps), then
// the printer dialog; the first page of the job (named `jobName` in the print queue), or nullptr
// when either dialog was cancelled. The printer must outlive the pages.
std::shared_ptr<Graphics> openJob(QPrinter& printer, const QString& jobName)
{
    printer.setDocName(jobName);
    if (!Seams::current().pageSetup(printer, nullptr)) return nullptr;
    if (!Seams::current().printDialog(printer, nullptr)) return nullptr;
    return OpenPrinterGraphics(printer);
}

// The user stopped the job (its progress dialog's Cancel); the PDF layer has no such dialog.
bool cancelled(Graphics& g)
{
    return g.Cancelled();
}

bool cancelled(DynaPDFGraphics&)
{
    return false;
}

// A list without rows prints nothing, and says so.
bool nothingToPrint(const PrintableList& list)
{
    if (list.ListCount() > 0) return false;
    MsgBox(Lingua::kNothingToPrint());
    return true;
}

std::shared_ptr<const PrintableList> printable(ListBox& list)
{
    return std::make_shared<ListBoxPrintable>(list);
}

// The text style that measuring a row changes and must give back, so that a heading row drawn
// after a page break still takes the style the last printed cell left.
template <class G> struct TextState {
    explicit TextState(G& g)
        : font(g.TextFont()), size(g.TextSize()), bold(g.Bold()), italic(g.Italic()), underline(g.Underline())
    {
    }
    void restore(G& g) const
    {
        g.SetTextFont(font);
        g.SetTextSize(size);
        g.SetBold(bold);
        g.SetItalic(italic);
        g.SetUnderline(underline);
    }
    QString font;
    double size;
    bool bold, italic, underline;
};
} // namespace

ListboxPrinter::ListboxPrinter()
{
    constructor();
}

void ListboxPrinter::constructor()
{
    lineColor = QColor(221, 221, 221);
    TextColor = QColor(0, 0, 0);
    backColor = QColor(245, 245, 245);
}

// --- list and page helpers

int ListboxPrinter::lastPrintedColumn(int lastColumn) const
{
    // A negative last column, or one past the list's columns, prints up to the list's last one.
    const int count = source->ColumnCount();
    return lastColumn < 0 || lastColumn >= count ? count - 1 : lastColumn;
}

double ListboxPrinter::widthSum(int lastColumn) const
{
    qint64 sum = 0;
    for (int c = 0; c <= lastColumn; ++c)
        sum += source->ColumnWidthActual(c);
    return double(sum);
}

QList<int> ListboxPrinter::cellWidths(int lastColumn, double factor) const
{
    QList<int> widths;
    for (int c = 0; c <= lastColumn; ++c)
        widths << truncated(source->ColumnWidthActual(c) * factor);
    return widths;
}

QList<int> ListboxPrinter::columnPositions(int firstColumn, int lastColumn, float factor) const
{
    QList<int> positions;
    int x = 0;
    for (int c = firstColumn; c <= lastColumn; ++c) {
        positions << x;
        x += truncated(source->ColumnWidthActual(c) * double(factor));
    }
    return positions;
}

namespace
{
// Stretches `printed` units of column width over `available`; columns without width stay as they are.
double stretch(double available, double printed)
{
    return printed > 0 ? available / printed : 1.0;
}
} // namespace

// --- the table, on any page context

template <class G>
int ListboxPrinter::drawHeadings(G& g, int firstColumn, float factor, QList<int>& columnX, int topY,
                                 int lastColumn, int textSize, const QString& fontName)
{
    const PrintableList& list = *source;
    if (!list.HasHeading()) {
        // Nothing to draw, but the cells and column lines still need their columns' positions.
        columnX = columnPositions(firstColumn, lastColumn, factor);
        return 0;
    }
    columnX.clear();
    g.SetTextFont(fontName);
    g.SetTextSize(textSize);
    int x = 0;
    int rowHeight = 0;
    for (int c = firstColumn; c <= lastColumn; ++c) {
        const QString heading = list.Heading(c);
        const int w = truncated(list.ColumnWidthActual(c) * double(factor));
        // A heading, like a cell, ends inside its column: centred when it fits, wrapped otherwise.
        const int wrap = textWrapWidth(w);
        const QString shown = wrap > 0 ? heading : QString();
        const int height = std::max(truncated(g.StringHeight(shown, wrap)), truncated(g.TextHeight()));
        rowHeight = std::max(rowHeight, height);
        const double headingWidth = g.StringWidth(shown);
        const int offset = wrap > headingWidth ? truncated(w / 2.0 - headingWidth / 2) : kCellInset;
        if (!shown.isEmpty()) drawText(g, shown, x + offset, topY + g.TextAscent(), wrap);
        columnX << x;
        x += w;
    }
    g.SetForeColor(lineColor);
    g.DrawLine(0, topY + rowHeight, g.Width(), topY + rowHeight);
    g.SetForeColor(TextColor);
    return rowHeight;
}

template <class G>
void ListboxPrinter::drawCell(G& g, int row, int column, int x, int y, int width, int& rowHeight,
                              int textSize, const QString& fontName)
{
    const PrintableList& list = *source;
    const QString text = list.Cell(row, column);
    g.SetTextFont(fontName);
    g.SetTextSize(textSize);
    g.SetBold(list.CellBold(row, column));
    g.SetItalic(list.CellItalic(row, column));
    g.SetUnderline(list.CellUnderline(row, column));
    const int wrap = textWrapWidth(width);
    rowHeight =
        std::max(truncated(g.StringHeight(wrap > 0 ? text : QString(), wrap)), truncated(g.TextHeight()));
    if (row % 2 == 0) {
        g.SetForeColor(backColor);
        g.FillRect(x, y, width, rowHeight);
    }
    g.SetForeColor(TextColor);

    int px;
    QString shown;
    if (list.CellType(row, column) == PrintableList::TypeCheckbox) {
        shown = list.CellCheck(row, column) ? QStringLiteral("X") : QStringLiteral("O");
        px = textLeft(true, false, x, width, truncated(g.StringWidth(shown)));
    } else {
        shown = text;
        const int alignment = list.ColumnAlignment(column);
        px = textLeft(alignment == PrintableList::AlignCenter, alignment == PrintableList::AlignRight, x,
                      width, truncated(g.StringWidth(shown)));
    }
    // The text wraps inside the cell, never past its right edge into the next column.
    if (wrap > 0 && !shown.isEmpty()) drawText(g, shown, px, y + g.TextAscent(), wrap);
}

template <class G>
int ListboxPrinter::measureRow(G& g, int row, const QList<int>& widths, int textSize, const QString& fontName)
{
    const PrintableList& list = *source;
    const TextState<G> before(g);
    int tallest = 0;
    for (int c = 0; c < widths.size(); ++c) {
        g.SetTextFont(fontName);
        g.SetTextSize(textSize);
        g.SetBold(list.CellBold(row, c));
        g.SetItalic(list.CellItalic(row, c));
        g.SetUnderline(list.CellUnderline(row, c));
        const int wrap = textWrapWidth(widths[c]);
        const int height = std::max(truncated(g.StringHeight(wrap > 0 ? list.Cell(row, c) : QString(), wrap)),
                                    truncated(g.TextHeight()));
        tallest = std::max(tallest, height);
    }
    before.restore(g);
    return tallest;
}

bool ListboxPrinter::isHeadingRow(int row, int columns) const
{
    // A heading row (a day over its purchases, a customer over theirs) holds bold text and
    // nothing else in its printed cells.
    const PrintableList& list = *source;
    bool text = false;
    for (int c = 0; c < columns; ++c) {
        if (list.CellType(row, c) == PrintableList::TypeCheckbox) return false;
        if (list.Cell(row, c).isEmpty()) continue;
        if (!list.CellBold(row, c)) return false;
        text = true;
    }
    return text;
}

bool ListboxPrinter::headsNextRow(int row, int columns) const
{
    // A heading followed by another heading (a day without purchases) heads nothing.
    return row + 1 < source->ListCount() && isHeadingRow(row, columns) && !isHeadingRow(row + 1, columns);
}

template <class G>
void ListboxPrinter::drawColumnLines(G& g, const QList<int>& columnX, double fromY, double toY)
{
    for (int x : columnX) {
        g.SetForeColor(lineColor);
        g.DrawLine(x, fromY, x, toY);
        g.SetForeColor(TextColor);
    }
}

template <class G>
void ListboxPrinter::drawRows(G& g, const QList<int>& columnX, const QList<int>& widths, int textSize,
                              const QString& fontName, const std::function<int()>& startPage,
                              const std::function<void()>& columnLines)
{
    int y = startPage();
    bool pageHasRows = false;
    const int rows = source->ListCount();
    for (int row = 0; row < rows; ++row) {
        // A row that does not fit in the space left goes whole to the next page, unless it is the
        // page's first row (then it would not fit on any page).
        // A heading goes with its first row: when both do not fit, the heading starts the next page.
        int needed = measureRow(g, row, widths, textSize, fontName);
        if (pageHasRows && headsNextRow(row, int(widths.size())))
            needed += 2 + measureRow(g, row + 1, widths, textSize, fontName);
        if (pageHasRows && y + needed > g.Height()) {
            columnLines();
            g.NextPage();
            if (cancelled(g)) return;
            y = startPage();
        }
        int tallest = 0;
        for (int c = 0; c < widths.size(); ++c) {
            int cellHeight = 0;
            drawCell(g, row, c, columnX.value(c), y, widths[c], cellHeight, textSize, fontName);
            tallest = std::max(tallest, cellHeight);
        }
        y += tallest + 2;
        pageHasRows = true;
        if (g.TextAscent() + y > g.Height()) {
            columnLines();
            g.NextPage();
            if (cancelled(g)) return;
            y = startPage();
            pageHasRows = false;
        }
    }
    columnLines();
}

// --- printer pages with their own dialogs

void ListboxPrinter::printTable(std::shared_ptr<const PrintableList> list, bool scale, int lastColumn,
                                int textSize, bool withHeadingText)
{
    QList<int> columnX;
    source = std::move(list);
    if (!source || nothingToPrint(*source)) return;

    QPrinter printer(QPrinter::HighResolution);
    const std::shared_ptr<Graphics> page = openJob(printer, jobName);
    if (!page) return;
    Graphics& g = *page;

    const int last = lastPrintedColumn(lastColumn);
    const float factor = scale ? float(stretch(g.Width(), widthSum(last))) : 1.0f;
    const QString fontName = source->TextFont();
    const bool headingText = withHeadingText && !StringaIntestazione.isEmpty();
    int tableTop = 0;

    const auto startPage = [&]() {
        tableTop = 0;
        if (!headingText) return printHeaders(0, g, factor, columnX, 0, last) + 3;
        g.SetTextSize(double(StringaIntestazioneDimensione));
        g.SetBold(true);
        g.DrawString(StringaIntestazione, 0, 15, g.Width() - 10);
        tableTop = truncated(g.StringHeight(StringaIntestazione, g.Width() - 10) + 15);
        return tableTop + printHeaders(0, g, factor, columnX, tableTop, last) + 5;
    };
    const auto columnLines = [&]() { drawColumnLines(g, columnX, tableTop, g.Height()); };
    drawRows(g, columnX, cellWidths(last, double(factor)), textSize, fontName, startPage, columnLines);
}

void ListboxPrinter::print(ListBox& list, bool scale)
{
    print(printable(list), scale);
}

void ListboxPrinter::print(std::shared_ptr<const PrintableList> list, bool scale)
{
    printTable(std::move(list), scale, -1, 10, false);
}

void ListboxPrinter::printColonne(ListBox& list, bool scale, int lastColumn, int textSize)
{
    printColonne(printable(list), scale, lastColumn, textSize);
}

void ListboxPrinter::printColonne(std::shared_ptr<const PrintableList> list, bool scale, int lastColumn,
                                  int textSize)
{
    printTable(std::move(list), scale, lastColumn, textSize, true);
}

int ListboxPrinter::printHeaders(int firstColumn, Graphics& g, float factor, QList<int>& columnX, int topY,
                                 int lastColumn)
{
    // Only the printed columns are headed: those after them would stand past the page's right edge.
    return drawHeadings(g, firstColumn, factor, columnX, topY, lastColumn, 10, source->TextFont());
}

void ListboxPrinter::printCell(int row, int column, Graphics& g, int x, int y, int width, int& rowHeight,
                               int textSize)
{
    drawCell(g, row, column, x, y, width, rowHeight, textSize, source->TextFont());
}

// --- the month sheet on a page context the caller holds

int ListboxPrinter::printHeadersModificato(int firstColumn, Graphics& g, float factor, QList<int>& columnX,
                                           int topY, int lastColumn, int textSize)
{
    return drawHeadings(g, firstColumn, factor, columnX, topY, lastColumn, textSize, source->TextFont());
}

Graphics& ListboxPrinter::printSheet(Graphics& g, bool scale, int topY, int lineLength, int lastColumn,
                                     int headingSize, int textSize)
{
    QList<int> columnX;
    const int last = lastPrintedColumn(lastColumn);
    const double factor = scale ? stretch(g.Width(), widthSum(last)) : 1.0;
    const QString fontName = source->TextFont();
    // The heading row measures its columns with the single-precision factor, the cells with the
    // double one.
    const auto startPage = [&]() {
        return topY + printHeadersModificato(0, g, float(factor), columnX, topY, last, headingSize) + 3;
    };
    const auto columnLines = [&]() { drawColumnLines(g, columnX, topY, topY + lineLength); };
    drawRows(g, columnX, cellWidths(last, factor), textSize, fontName, startPage, columnLines);
    return g;
}

Graphics& ListboxPrinter::printModificatoRitorno(Graphics& g, ListBox& list, bool scale, int topY,
                                                 int lineLength, int lastColumn, int textSize)
{
    return printModificatoRitorno(g, printable(list), scale, topY, lineLength, lastColumn, textSize);
}

Graphics& ListboxPrinter::printModificatoRitorno(Graphics& g, std::shared_ptr<const PrintableList> list,
                                                 bool scale, int topY, int lineLength, int lastColumn,
                                                 int textSize)
{
    source = std::move(list);
    if (!source) return g;
    return printSheet(g, scale, topY, lineLength, lastColumn, textSize, textSize);
}

void ListboxPrinter::printModificato(ListBox& list, bool scale, int topY, int lineLength, int textSize)
{
    printModificato(printable(list), scale, topY, lineLength, textSize);
}

void ListboxPrinter::printModificato(std::shared_ptr<const PrintableList> list, bool scale, int topY,
                                     int lineLength, int textSize)
{
    source = std::move(list);
    if (!source || nothingToPrint(*source)) return;
    QPrinter printer(QPrinter::HighResolution);
    const std::shared_ptr<Graphics> page = openJob(printer, jobName);
    if (page) printSheet(*page, scale, topY, lineLength, -1, 10, textSize);
}

// --- the month sheet on PDF pages

int ListboxPrinter::printHeadersModificatoPDF(int firstColumn, DynaPDFGraphics& g, float factor,
                                              QList<int>& columnX, int topY, int lastColumn, int textSize,
                                              const QString& fontName)
{
    return drawHeadings(g, firstColumn, factor, columnX, topY, lastColumn, textSize, fontName);
}

void ListboxPrinter::printCellPDF(int row, int column, DynaPDFGraphics& g, int x, int y, int width,
                                  int& rowHeight, int textSize, const QString& fontName)
{
    drawCell(g, row, column, x, y, width, rowHeight, textSize, fontName);
}

DynaPDFGraphics& ListboxPrinter::printModificatoRitornoPDF(DynaPDFGraphics& g, ListBox& list, bool scale,
                                                           int topY, int lineLength, int lastColumn,
                                                           int textSize, const QString& fontName)
{
    return printModificatoRitornoPDF(g, printable(list), scale, topY, lineLength, lastColumn, textSize,
                                     fontName);
}

DynaPDFGraphics& ListboxPrinter::printModificatoRitornoPDF(DynaPDFGraphics& g,
                                                           std::shared_ptr<const PrintableList> list,
                                                           bool scale, int topY, int lineLength,
                                                           int lastColumn, int textSize,
                                                           const QString& fontName)
{
    QList<int> columnX;
    source = std::move(list);
    if (!source) return g;
    const int last = lastPrintedColumn(lastColumn);
    // One single-precision factor for the headings and the cells alike.
    const float factor = scale ? float(stretch(g.Width(), widthSum(last))) : 1.0f;
    const auto startPage = [&]() {
        return topY + printHeadersModificatoPDF(0, g, factor, columnX, topY, last, textSize, fontName) + 3;
    };
    const auto columnLines = [&]() { drawColumnLines(g, columnX, topY, topY + lineLength); };
    drawRows(g, columnX, cellWidths(last, double(factor)), textSize, fontName, startPage, columnLines);
    return g;
}
