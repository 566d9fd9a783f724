#include "printing/PrinterGraphics.h"

#include "core/Lingua.h"
#include "core/Seams.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <numeric>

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

    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from_ = printer.fromPage();
        to_ = std::max(printer.toPage(), 0);
    }
    // A file holds one copy, and so does a printer that makes no copies of its own: the others are
    // drawn here, in the order the dialog asked for.
    if (printer.outputFormat() == QPrinter::PdfFormat || !printer.supportsMultipleCopies()) {
        copies_ = std::max(printer.copyCount(), 1);
        collate_ = printer.collateCopies();
        reverse_ = printer.pageOrder() == QPrinter::LastPageFirst;
    }
    keep_ = copies_ > 1 || reverse_;
    if (keep_ && inRange(page_)) kept_.push_back(KeptPage{});
}

PrinterGraphics::~PrinterGraphics()
{
    if (keep_ && !cancelled_) sendKept();
    endPainting();
}

void PrinterGraphics::draw(std::function<void()> draw)
{
    if (!sending()) return;
    if (!keep_) {
        draw();
        return;
    }
    const State state{TextFont(),  TextSize(),  Bold(),     Italic(),
                      Underline(), ForeColor(), PenWidth(), PenHeight()};
    kept_.back().operations.push_back([this, state, draw = std::move(draw)] {
        apply(state);
        draw();
    });
}

void PrinterGraphics::apply(const State& state)
{
    SetTextFont(state.font);
    SetTextSize(state.size);
    SetBold(state.bold);
    SetItalic(state.italic);
    SetUnderline(state.underline);
    SetForeColor(state.color);
    SetPenWidth(state.penWidth);
    SetPenHeight(state.penHeight);
}

void PrinterGraphics::DrawString(const QString& text, double x, double y, double wrapWidth)
{
    draw([=, this] { PainterGraphics::DrawString(text, x, y, wrapWidth); });
}

void PrinterGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    draw([=, this] { PainterGraphics::DrawLine(x1, y1, x2, y2); });
}

void PrinterGraphics::DrawRect(double x, double y, double width, double height)
{
    draw([=, this] { PainterGraphics::DrawRect(x, y, width, height); });
}

void PrinterGraphics::FillRect(double x, double y, double width, double height)
{
    draw([=, this] { PainterGraphics::FillRect(x, y, width, height); });
}

void PrinterGraphics::DrawRoundRect(double x, double y, double width, double height, double arcWidth,
                                    double arcHeight)
{
    draw([=, this] { PainterGraphics::DrawRoundRect(x, y, width, height, arcWidth, arcHeight); });
}

void PrinterGraphics::FillRoundRect(double x, double y, double width, double height, double arcWidth,
                                    double arcHeight)
{
    draw([=, this] { PainterGraphics::FillRoundRect(x, y, width, height, arcWidth, arcHeight); });
}

void PrinterGraphics::SetClip(double x, double y, double width, double height)
{
    clipped_ = true;
    clip_ = QRectF(x, y, width, height);
    // The clip holds across pages: a kept page starts with the clip of the page before.
    if (!keep_)
        PainterGraphics::SetClip(x, y, width, height);
    else if (sending())
        kept_.back().operations.push_back([=, this] { PainterGraphics::SetClip(x, y, width, height); });
}

void PrinterGraphics::ClearClip()
{
    clipped_ = false;
    if (!keep_)
        PainterGraphics::ClearClip();
    else if (sending())
        kept_.back().operations.push_back([this] { PainterGraphics::ClearClip(); });
}

void PrinterGraphics::NextPage()
{
    if (cancelled_) return;
    const bool wasSent = inRange(page_);
    ++page_;
    if (!inRange(page_)) return;
    if (keep_) {
        kept_.push_back(KeptPage{clipped_, clip_, {}});
        return;
    }
    // Pages asked for before anything was drawn come out once something is, so that a run that
    // draws nothing sends no job.
    if (!painting()) {
        if (!failed() && wasSent) ++pendingPages_;
        return;
    }
    newSheet();
}

void PrinterGraphics::newSheet()
{
    printer_.newPage();
    ++pagesDone_;
    if (progress_ && !progress_->Step(pagesDone_)) cancel();
}

void PrinterGraphics::sendKept()
{
    keep_ = false;
    if (std::none_of(kept_.begin(), kept_.end(), [](const KeptPage& p) { return !p.operations.empty(); }))
        return;
    std::vector<int> order(kept_.size());
    std::iota(order.begin(), order.end(), 0);
    if (reverse_) std::reverse(order.begin(), order.end());
    std::vector<int> sheets;
    for (int i = 0; i < (collate_ ? copies_ : 1); ++i)
        for (int page : order)
            for (int c = 0; c < (collate_ ? 1 : copies_); ++c)
                sheets.push_back(page);
    for (std::size_t i = 0; i < sheets.size() && !cancelled_; ++i) {
        if (i > 0) {
            if (!startPainting()) return;
            newSheet();
            if (cancelled_) return;
        }
        replay(kept_[std::size_t(sheets[i])]);
    }
}

void PrinterGraphics::replay(const KeptPage& page)
{
    if (page.clipped)
        PainterGraphics::SetClip(page.clip.x(), page.clip.y(), page.clip.width(), page.clip.height());
    else
        PainterGraphics::ClearClip();
    for (const auto& operation : page.operations)
        operation();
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
