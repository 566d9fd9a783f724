#include "labels/LabelPrintRun.h"

#include "controls/ListBox.h"
#include "core/GestioneStampa.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "labels/Label.h"
#include "labels/LabelSheet.h"
#include "printing/Graphics.h"
#include "printing/PrinterGraphics.h"

#include <QList>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <memory>

namespace
{
// The hidden cell of a purchase row that holds its customer's id.
constexpr int CustomerColumn = 7;
// The origin of every label on the label printer.
const QPoint LabelPrinterOrigin(5, 15);
} // namespace

LabelPrintRun::LabelPrintRun(const ListBox& lista, int option, int style, const QDate& giorno,
                             QWidget* window)
    : m_list(lista), m_option(option), m_style(style), m_day(giorno), m_window(window)
{
}

void LabelPrintRun::onLabelPrinter()
{
    run(nullptr, {});
}

void LabelPrintRun::onSheet(const LabelSheet& sheet, const Placer& placer)
{
    run(&sheet, placer);
}

void LabelPrintRun::run(const LabelSheet* sheet, const Placer& placer)
{
    if (!makesLabels()) {
        MsgBox(Lingua::kNothingToPrint(), m_window);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The job's name in the print queue, and the title of a PDF file.
    printer.setDocName(Lingua::kJobLabels().arg(m_day.toString(Qt::ISODate)));
    applyPageSetup(CaricaFormatoDiStampa(), printer);
    if (!paperFits(printer, sheet)) return;
    if (!Seams::current().printDialog(printer, m_window)) return;
    // A paper chosen under the printer dialog's Properties, or the paper of another printer that
    // has none like the page setup's, goes with this print: it must suit the labels too.
    if (!paperFits(printer, sheet)) return;
    // A sheet is laid out on the paper, not on the printable area the margins leave.
    if (sheet) printer.setFullPage(true);

    // Every label is read before the job opens: a query that fails has shown its message once, and
    // the run ends there with nothing sent to the printer rather than labels without their customer
    // or products.
    struct LabelData {
        LabelCustomer customer;
        QList<LabelLine> prodotti; // option 0: the row's own product
    };
    QList<LabelData> labels;
    LabelReader reader(true, m_window);
    reader.readCustomersOfDay(m_day);
    if (m_option != 0) reader.readProductsOfDay(m_day);
    if (reader.failed()) return;
    QString lastCustomer;
    for (int riga = 0; riga < m_list.ListCount(); ++riga) {
        const QString customerId = m_list.Cell(riga, CustomerColumn);
        if (customerId.isEmpty()) continue;
        // One label per customer relies on a customer's purchase rows following one another.
        if (m_option == 1 && customerId == lastCustomer) continue;
        lastCustomer = customerId;

        LabelData d;
        d.customer = reader.customer(customerId);
        if (m_option == 0)
            d.prodotti = {LabelLine{m_list.Cell(riga, 0), m_list.Cell(riga, 1), m_list.Cell(riga, 2),
                                    m_list.Cell(riga, 3)}};
        else
            d.prodotti = reader.productLines(customerId, m_day);
        if (reader.failed()) return;
        labels.append(d);
    }

    const std::shared_ptr<Graphics> g = OpenPrinterGraphics(printer);
    // The next label's place: on a sheet the next position, a new page once a page's positions are
    // used; on the label printer a page of its own (the first label takes the first page).
    int counter = 1;
    bool firstOne = true;
    const auto next = [&]() {
        LabelPlace place;
        if (sheet) {
            if (counter > sheet->labelsPerPage()) {
                g->NextPage();
                counter = 1;
            }
            place = {placer(counter), sheet->cell(counter)};
            ++counter;
        } else {
            if (!firstOne) g->NextPage();
            // The page height is the one of the paper chosen in the dialog.
            place = {LabelPrinterOrigin, QRectF(0, 0, g->Width(), g->Height())};
        }
        firstOne = false;
        // Nothing of a label reaches its neighbour, nor passes the paper's edge.
        g->SetClip(place.cell.x(), place.cell.y(), place.cell.width(), place.cell.height());
        return place;
    };
    for (const LabelData& d : std::as_const(labels)) {
        const LabelPlace place = next();
        if (g->Cancelled()) return;
        drawCustomerBlock(*g, d.customer, m_style, place);
        // A list longer than its label goes on at the next label under "%".
        drawProductList(*g, d.prodotti, place, next);
        if (g->Cancelled()) return;
    }
}

bool LabelPrintRun::makesLabels() const
{
    if (m_option < 0 || m_option > 2) return false;
    for (int riga = 0; riga < m_list.ListCount(); ++riga)
        if (!m_list.Cell(riga, CustomerColumn).isEmpty()) return true;
    return false;
}

bool LabelPrintRun::paperFits(const QPrinter& printer, const LabelSheet* sheet) const
{
    return sheet ? paperFitsSheet(printer) : labelPrinterPaper(printer);
}

bool LabelPrintRun::labelPrinterPaper(const QPrinter& printer) const
{
    // Sheet paper, A5 or larger: each label would come out on a page of its own.
    const QSizeF paper = printer.pageLayout().fullRectPoints().size();
    const QSizeF a5 = QPageSize(QPageSize::A5).sizePoints();
    if (std::min(paper.width(), paper.height()) + 0.5 < a5.width() ||
        std::max(paper.width(), paper.height()) + 0.5 < a5.height())
        return true;
    const QSizeF mm = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const QLocale locale;
    MsgBox(Lingua::kLabelPrinterPaper().arg(printer.pageLayout().pageSize().name(),
                                            locale.toString(mm.width(), 'g', 4),
                                            locale.toString(mm.height(), 'g', 4)),
           m_window);
    return false;
}

bool LabelPrintRun::paperFitsSheet(const QPrinter& printer) const
{
    // Half a point of play for sizes stored in other units.
    const QSizeF paper = printer.pageLayout().fullRectPoints().size();
    const QSizeF a4 = LabelSheet::paper();
    if (paper.width() + 0.5 >= a4.width() && paper.height() + 0.5 >= a4.height()) return true;
    MsgBox(Lingua::kA4LabelPaper(), m_window);
    return false;
}
