#pragma once

#include <QDate>
#include <QPoint>

#include <functional>

class LabelSheet;
class ListBox;
class QPrinter;
class QWidget;

// One print run of the day's delivery labels: the stored page setup, the printer dialog, then one
// label after another on the pages of one print job, walking the day list from the top.
//
// The rows that make labels are those with a customer id in the hidden cell 7 (the purchase rows).
// Label options: 0 one label per purchase row, with its own product from the row's cells; 1 one
// label per customer with all of the customer's products of the day; 2 one label per purchase row
// with all of the customer's products. Styles: 0 name and address, any other the big name alone.
//
// On the label printer every label is a page of its own with its origin at (5, 15); on a sheet
// each label takes the next position, and a new page starts once a page's positions are used.
// Each label is cut at its cell's edges, and a product list too long for its label goes on at the
// next label (the next page on the label printer, the next position on a sheet) under "%",
// without the customer block. A sheet needs A4 paper, and the label printer label paper (sheet
// paper, A5 or larger, is refused): other paper is said and nothing is printed, whether it comes
// from the page setup or from the printer dialog. A list that makes no label is said before any dialog; a
// cancelled printer dialog or a query that fails (its message shown once) sends no job.
class LabelPrintRun
{
public:
    // Sets the label origin of a sheet position and returns it.
    using Placer = std::function<QPoint(qint64 position)>;

    LabelPrintRun(const ListBox& lista, int option, int style, const QDate& giorno, QWidget* window);

    // On the label printer.
    void onLabelPrinter();
    // On sheets of `sheet`, each label placed through `placer`.
    void onSheet(const LabelSheet& sheet, const Placer& placer);

private:
    void run(const LabelSheet* sheet, const Placer& placer);
    // True when some row of the list makes a label in the chosen option.
    bool makesLabels() const;
    // True when the printer's paper suits the sheet (or, without one, the label printer); otherwise
    // says so.
    bool paperFits(const QPrinter& printer, const LabelSheet* sheet) const;
    bool paperFitsSheet(const QPrinter& printer) const;
    bool labelPrinterPaper(const QPrinter& printer) const;

    const ListBox& m_list;
    int m_option;
    int m_style;
    QDate m_day;
    QWidget* m_window;
};
