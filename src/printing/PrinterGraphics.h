#pragma once

#include "core/BusyCursor.h"
#include "core/Seams.h"
#include "printing/PainterGraphics.h"

#include <QColor>
#include <QRectF>

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QTemporaryDir;

// The pages of a print job, in points (72 to the inch) from the top left corner of the printable
// area (of the paper, for a printer in full-page mode). Width and height are the printable area's,
// read when the context is made, that is after the printer dialog was accepted. The job starts
// with the first thing drawn and ends when the context is destroyed; the printer must outlive the
// context. A long job shows its progress, and once the user cancels it nothing more is printed.
//
// The job does what the printer dialog chose: only the pages of its page range are sent, and the
// copies the device does not make itself (a file, or a printer without copies of its own) are drawn
// again, in sets or page by page as the dialog's "Collate" says. "Reverse" is done here on every
// device: no print system is told the order. Such a job keeps its pages and sends them when the
// context is destroyed. A range that holds no drawn page sends nothing, and says so.
//
// A job for a printer of the print system is drawn whole into a file of its own first, and handed
// to the printer's queue only when it ends: a cancelled job sends nothing, and a job the queue does
// not take is said.
class PrinterGraphics : public PainterGraphics
{
public:
    // A printer's queue of the print system, with what the printer dialog chose for it.
    struct Queue {
        QString printer;
        bool makesCopies = true; // the queue makes the copies itself
        QStringList options;     // the dialog's own options for the queue: name and value in turn
        int duplex = 0;          // QPrinter::DuplexMode
    };

    explicit PrinterGraphics(QPrinter& printer);
    // The job of `printer` (which writes PDF) for `queue`: what a real printer's job becomes.
    PrinterGraphics(QPrinter& printer, const Queue& queue);
    ~PrinterGraphics() override;

    void DrawString(const QString& text, double x, double y, double wrapWidth = 0) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double width, double height) override;
    void FillRect(double x, double y, double width, double height) override;
    void DrawRoundRect(double x, double y, double width, double height, double arcWidth,
                       double arcHeight) override;
    void FillRoundRect(double x, double y, double width, double height, double arcWidth,
                       double arcHeight) override;
    void SetClip(double x, double y, double width, double height) override;
    void ClearClip() override;
    void NextPage() override;
    bool Cancelled() override { return cancelled_; }
    double Width() override { return width_; }
    double Height() override { return height_; }

protected:
    void startFailed() override;
    void started() override;

private:
    PrinterGraphics(QPrinter& printer, std::optional<Queue> queue);
    // A real printer's queue: the printer then writes its job into a file (set by the constructor).
    static std::optional<Queue> queueOf(QPrinter& printer);

    // The drawing state an operation was made in, so that a kept page draws again the same.
    struct State {
        QString font;
        double size;
        bool bold, italic, underline;
        QColor color;
        double penWidth, penHeight;
    };
    // A page kept for sending later: the clip it started with and what was drawn on it.
    struct KeptPage {
        bool clipped = false;
        QRectF clip;
        std::vector<std::function<void()>> operations;
    };

    void cancel();
    bool inRange(int page) const { return page >= from_ && (to_ == 0 || page <= to_); }
    // Whether what is drawn now reaches paper: the current page is in the range.
    bool sending() const { return !cancelled_ && inRange(page_); }
    // Runs `draw` now, or keeps it with the state it was asked in.
    void draw(std::function<void()> draw);
    void apply(const State& state);
    // Ends the job's pages when they were kept: each copy, in the order the dialog asked for.
    void sendKept();
    void replay(const KeptPage& page);
    void newSheet();
    void sendToQueue();
    QList<QPair<QByteArray, QByteArray>> queueOptions() const;

    BusyCursor busy_; // from the accepted printer dialog to the end of the job
    QPrinter& printer_;
    double width_;
    double height_;
    int pendingPages_ = 0;
    int pagesDone_ = 0;
    bool cancelled_ = false;
    std::unique_ptr<Seams::Progress> progress_;

    int page_ = 1;   // the job's page being drawn, from 1
    int from_ = 1;   // the range of pages sent
    int to_ = 0;     // 0: to the end
    int copies_ = 1; // the copies drawn here
    bool collate_ = true;
    bool reverse_ = false;
    bool keep_ = false; // the pages are kept and sent at the end
    std::vector<KeptPage> kept_;
    bool clipped_ = false; // the clip the caller set, in units
    QRectF clip_;
    bool asked_ = false;   // something was drawn, in the range or not
    bool painted_ = false; // something reached the device

    std::optional<Queue> queue_;
    std::unique_ptr<QTemporaryDir> spool_; // the queue's job file, until it is handed over
    int queueCopies_ = 1;
    bool queueCollate_ = true;
};

// The drawing context of the first page of `printer`'s job, once the printer dialog was accepted.
// Every printing routine opens its pages here, so that a test can have them recorded instead.
std::shared_ptr<Graphics> OpenPrinterGraphics(QPrinter& printer);

using PrinterGraphicsFactory = std::function<std::shared_ptr<Graphics>(QPrinter&)>;
// Puts `factory` in place of the real printer pages; an empty one puts them back.
void SetPrinterGraphicsFactory(PrinterGraphicsFactory factory);
