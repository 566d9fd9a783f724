#pragma once

#include "printing/PrintableList.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class DynaPDFGraphics;
class Graphics;
class ListBox;

// Prints the rows of a list as a table: a heading row with a rule under it, one printed row per
// list row in the list's font and cell styles, every other row shaded, check boxes as "X" or "O",
// a line at the left edge of every column, and the heading row again on every new page.
//
// A printer serves one print: create it, optionally set the heading text, call one print
// operation and drop it. The list and page operations take either a list box or any
// PrintableList.
class ListboxPrinter
{
public:
    ListboxPrinter();

    // The list being printed; every print operation sets it before drawing.
    std::shared_ptr<const PrintableList> source;
    QColor lineColor = Qt::black;
    QColor TextColor = Qt::black;
    QColor backColor = Qt::black;
    // Printed above the table on every page by printColonne when not empty.
    QString StringaIntestazione;
    qint64 StringaIntestazioneDimensione = 10;
    // The job's name in the print queue (and a PDF file's title): what the print is of.
    QString jobName;

    // Every column at text size 10, without the heading text; otherwise as printColonne.
    void print(ListBox& list, bool scale);
    void print(std::shared_ptr<const PrintableList> list, bool scale);
    // Sets the three colours.
    void constructor();
    // Shows the page-setup and printer dialogs on a new page setup and prints columns 0 to
    // `lastColumn` of every row; `scale` stretches those columns over the printable width. The
    // headings print at size 10, the cells at `textSize`. Cancelling either dialog prints nothing;
    // a list without rows shows a message instead of the dialogs.
    void printColonne(ListBox& list, bool scale, int lastColumn, int textSize);
    void printColonne(std::shared_ptr<const PrintableList> list, bool scale, int lastColumn, int textSize);
    // Every column on a print job of its own, the table at `topY` on every page; headings at
    // size 10, cells at `textSize`.
    void printModificato(ListBox& list, bool scale, int topY, int lineLength, int textSize);
    void printModificato(std::shared_ptr<const PrintableList> list, bool scale, int topY, int lineLength,
                         int textSize);
    // Prints the table on the caller's page context `g`, from `topY` on every page, columns 0 to
    // `lastColumn` (negative: every column), headings and cells at `textSize`; column lines run
    // `lineLength` down from `topY`. Returns `g`, now on the last page printed.
    Graphics& printModificatoRitorno(Graphics& g, ListBox& list, bool scale, int topY, int lineLength,
                                     int lastColumn, int textSize);
    Graphics& printModificatoRitorno(Graphics& g, std::shared_ptr<const PrintableList> list, bool scale,
                                     int topY, int lineLength, int lastColumn, int textSize);
    // printModificatoRitorno onto the pages of a PDF document, every text in `fontName`.
    DynaPDFGraphics& printModificatoRitornoPDF(DynaPDFGraphics& g, ListBox& list, bool scale, int topY,
                                               int lineLength, int lastColumn, int textSize,
                                               const QString& fontName);
    DynaPDFGraphics& printModificatoRitornoPDF(DynaPDFGraphics& g, std::shared_ptr<const PrintableList> list,
                                               bool scale, int topY, int lineLength, int lastColumn,
                                               int textSize, const QString& fontName);

private:
    void printCell(int row, int column, Graphics& g, int x, int y, int width, int& rowHeight, int textSize);
    int printHeaders(int firstColumn, Graphics& g, float factor, QList<int>& columnX, int topY,
                     int lastColumn);
    int printHeadersModificato(int firstColumn, Graphics& g, float factor, QList<int>& columnX, int topY,
                               int lastColumn, int textSize);
    int printHeadersModificatoPDF(int firstColumn, DynaPDFGraphics& g, float factor, QList<int>& columnX,
                                  int topY, int lastColumn, int textSize, const QString& fontName);
    void printCellPDF(int row, int column, DynaPDFGraphics& g, int x, int y, int width, int& rowHeight,
                      int textSize, const QString& fontName);

    // The shared table code, for the printer's page context and for the PDF layer.
    template <class G>
    int drawHeadings(G& g, int firstColumn, float factor, QList<int>& columnX, int topY, int lastColumn,
                     int textSize, const QString& fontName);
    template <class G>
    void drawCell(G& g, int row, int column, int x, int y, int width, int& rowHeight, int textSize,
                  const QString& fontName);
    template <class G>
    int measureRow(G& g, int row, const QList<int>& widths, int textSize, const QString& fontName);
    template <class G>
    void drawRows(G& g, const QList<int>& columnX, const QList<int>& widths, int textSize,
                  const QString& fontName, const std::function<int()>& startPage,
                  const std::function<void()>& columnLines);
    template <class G> void drawColumnLines(G& g, const QList<int>& columnX, double fromY, double toY);

    void printTable(std::shared_ptr<const PrintableList> list, bool scale, int lastColumn, int textSize,
                    bool withHeadingText);
    Graphics& printSheet(Graphics& g, bool scale, int topY, int lineLength, int lastColumn, int headingSize,
                         int textSize);
    // Whether the row is a heading over the rows that follow it, in the first `columns` columns.
    bool isHeadingRow(int row, int columns) const;
    bool headsNextRow(int row, int columns) const;
    int lastPrintedColumn(int lastColumn) const;
    double widthSum(int lastColumn) const;
    QList<int> cellWidths(int lastColumn, double factor) const;
    QList<int> columnPositions(int firstColumn, int lastColumn, float factor) const;
};
