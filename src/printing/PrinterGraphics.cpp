#include "printing/PrinterGraphics.h"

#include "core/Lingua.h"
#include "core/Seams.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>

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

PrinterGraphics::PrinterGraphics(QPrinter& printer) : PrinterGraphics(printer, queueOf(printer)) {}

PrinterGraphics::PrinterGraphics(QPrinter& printer, const Queue& queue)
    : PrinterGraphics(printer, std::optional<Queue>(queue))
{
}

std::optional<PrinterGraphics::Queue> PrinterGraphics::queueOf(QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat) return std::nullopt;
    // The print dialog's own options for the queue, which Qt keeps in its print engine.
    constexpr auto cupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    Queue queue{printer.printerName(), printer.supportsMultipleCopies(),
                printer.printEngine() ? printer.printEngine()->property(cupsOptions).toStringList()
                                      : QStringList(),
                int(printer.duplex())};
    // The same PDF that Qt would hand to the queue, but into a file of ours: Qt's own job cannot
    // be withdrawn once begun, nor does it say when the queue refuses it.
    printer.setOutputFormat(QPrinter::PdfFormat);
    return queue;
}

PrinterGraphics::PrinterGraphics(QPrinter& printer, std::optional<Queue> queue)
    : PainterGraphics(&printer, printer.resolution() / 72.0), printer_(printer), queue_(std::move(queue))
{
    if (queue_) {
        spool_ = std::make_unique<QTemporaryDir>();
        printer.setOutputFileName(spool_->filePath(QStringLiteral("job.pdf")));
        queueCopies_ = std::max(printer.copyCount(), 1);
        queueCollate_ = printer.collateCopies();
    }
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    width_ = printable.width();
    height_ = printable.height();
    progress_ = Seams::current().progress(Lingua::kPrinting(), nullptr);

    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from_ = printer.fromPage();
        to_ = std::max(printer.toPage(), 0);
    }
    // A file holds one copy, and so does a printer that makes no copies of its own: the others are
    // drawn here, in the order the dialog asked for.
    const bool drawsCopies =
        queue_ ? !queue_->makesCopies
               : printer.outputFormat() == QPrinter::PdfFormat || !printer.supportsMultipleCopies();
    if (drawsCopies) {
        copies_ = std::max(printer.copyCount(), 1);
        collate_ = printer.collateCopies();
    }
    reverse_ = printer.pageOrder() == QPrinter::LastPageFirst;
    keep_ = copies_ > 1 || reverse_;
    if (keep_ && inRange(page_)) kept_.push_back(KeptPage{});
}

PrinterGraphics::~PrinterGraphics()
{
    if (keep_ && !cancelled_) sendKept();
    endPainting();
    if (cancelled_ || failed()) return;
    if (!painted_) {
        // Drawn, but on no page of the range: the user is told why nothing came out.
        if (asked_) MsgBox(Lingua::kNoPageInRange().arg(from_).arg(to_ > 0 ? to_ : from_).arg(page_));
        return;
    }
    if (queue_) sendToQueue();
}

void PrinterGraphics::sendToQueue()
{
    const Seams::PrintJob job{queue_->printer, printer_.outputFileName(), printer_.docName(), queueOptions()};
    QString why;
    if (!Seams::current().sendToPrinter(job, &why))
        MsgBox(Lingua::kPrinterRefuses().arg(queue_->printer, why));
}

QList<QPair<QByteArray, QByteArray>> PrinterGraphics::queueOptions() const
{
    // What Qt tells the print system with a job of its own, less the range and the order, which
    // the job's file already holds.
    QList<QPair<QByteArray, QByteArray>> options;
    const auto add = [&options](const QByteArray& name, const QByteArray& value) {
        options.append({name, value});
    };
    const QPageLayout layout = printer_.pageLayout();
    add("media", layout.pageSize().key().toUtf8());
    if (queue_->makesCopies && queueCopies_ > 1) {
        add("copies", QByteArray::number(queueCopies_));
        if (queueCollate_) add("Collate", "True");
    }
    switch (QPrinter::DuplexMode(queue_->duplex)) {
    case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        add("sides",
            layout.orientation() == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    }
    if (layout.orientation() == QPageLayout::Landscape) add("landscape", "");
    for (int i = 0; i + 1 < queue_->options.size(); i += 2) {
        const QByteArray name = queue_->options[i].toUtf8();
        if (name == "page-ranges" || name == "outputorder") continue;
        add(name, queue_->options[i + 1].toUtf8());
    }
    return options;
}

void PrinterGraphics::draw(std::function<void()> draw)
{
    asked_ = true;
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
    painted_ = true;
    // What falls outside the printable area is not printed, on paper or in a file.
    setPageClip(QRectF(0, 0, printer_.width(), printer_.height()));
    for (; pendingPages_ > 0; --pendingPages_)
        printer_.newPage();
}

void PrinterGraphics::startFailed()
{
    if (!queue_ && printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        MsgBox(Lingua::kPrintFileNotWritable().arg(QDir::toNativeSeparators(printer_.outputFileName())));
    else
        MsgBox(Lingua::kPrintNotStarted());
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
