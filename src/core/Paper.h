#pragma once

#include <QPageLayout>
#include <QString>

class QPrinter;
class QWidget;

// The paper of a print: what the page setup holds, how Qt's dialogs show it, and which paper a job
// goes out on once the printer dialog has chosen the printer.
namespace Paper
{
// Makes the page-size part of Qt's page-setup controls under `dialog` (the page-setup dialog, or the
// printer dialog's Properties) show `layout`'s paper. Qt selects a paper it is given only when it
// is one of its list under the same name: a custom size, or a printer's paper under another name,
// opened on the first paper of the list ("Letter"), and OK without a change then kept that.
void ShowInDialog(QWidget* dialog, const QPageLayout& layout);

// What the page-size controls under `dialog` show once it was confirmed: Qt's page-setup dialog on
// a printer of the print system does not always put on the printer the paper it shows. The
// orientation and margins are `printer`'s, as the dialog left them; without the controls, `printer`'s
// layout.
QPageLayout ShownInDialog(QWidget* dialog, const QPrinter& printer);

// `chosen`, with the paper of `before` when the two papers are the same size: a paper the dialog
// shows as "Custom" keeps its own name and the printer's key for it.
QPageLayout KeepingName(const QPageLayout& chosen, const QPageLayout& before);

// Sets `layout` on `printer`. A printer that refuses the margins (outside its printable area) still
// takes the paper and the orientation. False when even the paper was refused.
bool Set(QPrinter& printer, const QPageLayout& layout);

// The printer a job on `printer` goes to: "" for a file.
QString PrinterOf(const QPrinter& printer);

// Whether the printer named `printer` ("" a file) can take `layout`'s paper as it is: one of its own
// papers is that size (a file takes any paper). A printer that only allows custom sizes does not
// count: a label size on an office printer is no paper anybody loads.
bool PrinterHas(const QString& printer, const QPageLayout& layout);

// The paper a job on `printer` ("" a file) goes out on, when the page setup (`setup`) was made on
// `setupPrinter`: the page setup's, unless the printer is another one that has no such paper; then
// that printer's own default paper, turned as the page setup says.
QPageLayout ForPrinter(const QString& printer, const QPageLayout& setup, const QString& setupPrinter);
} // namespace Paper
