#pragma once

#include "core/BusyCursor.h"
#include "core/Seams.h"
#include "printing/PainterGraphics.h"

#include <functional>
#include <memory>

class QPrinter;

// The pages of a print job, in points (72 to the inch) from the top left corner of the printable
// area (of the paper, for a printer in full-page mode). Width and height are the printable area's,
// read when the context is made, that is after the printer dialog was accepted. The job starts
// with the first thing drawn and ends when the context is destroyed; the printer must outlive the
// context. A long job shows its progress, and once the user cancels it nothing more is printed.
class PrinterGraphics : public PainterGraphics
{
public:
    explicit PrinterGraphics(QPrinter& printer);
    ~PrinterGraphics() override;

    void NextPage() override;
    bool Cancelled() override { return cancelled_; }
    double Width() override { return width_; }
    double Height() override { return height_; }

protected:
    void startFailed() override;
    void started() override;

private:
    void cancel();

    BusyCursor busy_; // from the accepted printer dialog to the end of the job
    QPrinter& printer_;
    double width_;
    double height_;
    int pendingPages_ = 0;
    int pagesDone_ = 0;
    bool cancelled_ = false;
    std::unique_ptr<Seams::Progress> progress_;
};

// The drawing context of the first page of `printer`'s job, once the printer dialog was accepted.
// Every printing routine opens its pages here, so that a test can have them recorded instead.
std::shared_ptr<Graphics> OpenPrinterGraphics(QPrinter& printer);

using PrinterGraphicsFactory = std::function<std::shared_ptr<Graphics>(QPrinter&)>;
// Puts `factory` in place of the real printer pages; an empty one puts them back.
void SetPrinterGraphicsFactory(PrinterGraphicsFactory factory);
