#include "printing/PrinterGraphics.h"

#include "core/Lingua.h"
#include "core/Seams.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>

namespace
{
PrinterGraphicsFactory& installedFactory()
{
    static PrinterGraphicsFactory factory;
    return factory;
}
} // namespace

PrinterGraphics::PrinterGraphics(QPrinter& printer)
    : PainterGraphics(&printer, printer.resolution() / 72.0), printer_(printer)
{
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    width_ = printable.width();
    height_ = printable.height();
    progress_ = Seams::current().progress(Lingua::kStampaInCorso(), nullptr);
}

PrinterGraphics::~PrinterGraphics()
{
    endPainting();
}

void PrinterGraphics::NextPage()
{
    if (cancelled_) return;
    // Pages asked for before anything was drawn come out once something is, so that a run that
    // draws nothing sends no job.
    if (!painting()) {
        if (!failed()) ++pendingPages_;
        return;
    }
    printer_.newPage();
    ++pagesDone_;
    if (progress_ && !progress_->Step(pagesDone_)) cancel();
}

void PrinterGraphics::cancel()
{
    cancelled_ = true;
    printer_.abort();
    endPainting();
    // A printer that writes a file cannot abort: the half-written file is no print anybody asked for.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

void PrinterGraphics::started()
{
    // What falls outside the printable area is not printed, on paper or in a file.
    setPageClip(QRectF(0, 0, printer_.width(), printer_.height()));
    for (; pendingPages_ > 0; --pendingPages_)
        printer_.newPage();
}

void PrinterGraphics::startFailed()
{
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        MsgBox(Lingua::kStampaFileNonScrivibile().arg(QDir::toNativeSeparators(printer_.outputFileName())));
    else
        MsgBox(Lingua::kStampaNonAvviata());
}

std::shared_ptr<Graphics> OpenPrinterGraphics(QPrinter& printer)
{
    if (installedFactory()) return installedFactory()(printer);
    return std::make_shared<PrinterGraphics>(printer);
}

void SetPrinterGraphicsFactory(PrinterGraphicsFactory factory)
{
    installedFactory() = std::move(factory);
}
