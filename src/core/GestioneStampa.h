#pragma once

#include <QByteArray>
#include <QString>

class QPrinter;

// The page setup that printing uses: chosen in the page-setup dialog, kept for the run and stored in
// the file "pandixprintprefs" directly in the user's preferences folder.
//
// The setup travels as one opaque text of our own (see pageSetupText): a version line, then
// page size, orientation, margins and printer name. Callers hand it back to a printer with
// applyPageSetup and never look inside.
namespace GestioneStampa
{
// The setup confirmed in the dialog during this run; empty at start and never read from the file.
extern QByteArray FormatoDiStampa;

// Shows the page-setup dialog, opened on FormatoDiStampa when there is one, else on the stored setup.
// Confirming keeps the choice in FormatoDiStampa and stores it in the file. Cancelling changes no usable
// setup already stored; only when none is stored yet is the setup the dialog opened with stored, so that a
// setup is there from then on. True when the user confirmed.
bool ImpostaFormatoDiStampa();

// The stored setup, byte for byte. With no file, or one that holds no usable setup (empty, damaged,
// cut short, of another version), it shows the dialog once (ImpostaFormatoDiStampa) and returns
// what that stored in its place. When the file cannot be written (said once), the setup chosen then
// serves the rest of the run without the dialog.
QByteArray CaricaFormatoDiStampa();

// The setup of `printer` as text, and back. Applying text that is empty, not ours or not whole, or
// whose margins leave nothing of the paper, leaves the printer as it was and answers false. A printer that
// prints to a file keeps doing so: the stored printer name is chosen only for a printer that prints to a real
// printer already.
QByteArray pageSetupText(const QPrinter& printer);
bool applyPageSetup(const QByteArray& setup, QPrinter& printer);

// Where the setup is stored.
QString pageSetupFile();
} // namespace GestioneStampa

using GestioneStampa::applyPageSetup;
using GestioneStampa::CaricaFormatoDiStampa;
using GestioneStampa::FormatoDiStampa;
using GestioneStampa::ImpostaFormatoDiStampa;
using GestioneStampa::pageSetupText;
