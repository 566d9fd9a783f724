#pragma once

#include <QString>

// The program's named texts. Each one is looked up, every time it is asked for, by the key
// "Lingua." + its name through Qt's id-based translation (qtTrId), so an installed translation
// replaces it; without one the English text below comes back. The language code is the caller's
// wish; empty, as every caller passes it, means the user's current language.
//
// Separators callers rely on: "\t" between list headings, "\r" between pop-up rows (and the
// lines of the About text), "\n" in the wait window's label.
namespace Lingua
{
QString kManualeHead(const QString& language = {});
QString kClientiHead(const QString& language = {});
QString kClientiTableHead(const QString& language = {});
QString kCercaBottone(const QString& language = {});
QString kNome(const QString& language = {});
QString kIndirizzo(const QString& language = {});
QString kCap(const QString& language = {});
QString kProv(const QString& language = {});
QString kTown(const QString& language = {});
QString kTelefoni(const QString& language = {});
QString kNote(const QString& language = {});
QString kAzzera(const QString& language = {});
QString kConferma(const QString& language = {});
QString kElimina(const QString& language = {});
// The delete question: %1 the customer's name; the explanation: %1 how many unpaid purchases, %2
// their total.
QString kDeleteCustomerQuestion(const QString& language = {});
QString kDeleteCustomerUnpaid(const QString& language = {});
// An update that found its record gone.
QString kRecordGone(const QString& language = {});
QString kProdottiHead(const QString& language = {});
QString kProdottiTableHead(const QString& language = {});
QString kCodice(const QString& language = {});
QString kPrezzo(const QString& language = {});
QString kDescrizione(const QString& language = {});
QString kCalendarioHead(const QString& language = {});
QString kListaSettiamanaHead(const QString& language = {});
QString kImpostazioneMese(const QString& language = {});
QString kLunedi(const QString& language = {});
QString kMartedi(const QString& language = {});
QString kMercoledi(const QString& language = {});
QString kGiovedi(const QString& language = {});
QString kVenerdi(const QString& language = {});
QString kSabato(const QString& language = {});
QString kDomenica(const QString& language = {});
QString kNuovaRiga(const QString& language = {});
QString kMenuFunzioni(const QString& language = {});
QString kMenuManuale(const QString& language = {});
QString kMenuSito(const QString& language = {});
QString kCalendarioGiornoHead(const QString& language = {});
QString kSelezionaData(const QString& language = {});
QString kElencoMesi(const QString& language = {});
QString kOggi(const QString& language = {});
QString kEtichette(const QString& language = {});
QString kStampa(const QString& language = {});
QString kPezzi(const QString& language = {});
// Printing: a run with nothing in it, label sheets on paper too small, the progress of a job.
QString kNothingToPrint(const QString& language = {});
QString kPrintFileNotWritable(const QString& language = {});
QString kPrintNotStarted(const QString& language = {});
QString kA4LabelPaper(const QString& language = {});
// "%1": the page-setup file, "%2": why it cannot be written.
QString kSetupNotStored(const QString& language = {});
// The label printer's paper: "%1" the page setup's paper, "%2" and "%3" its width and height in mm.
QString kLabelPrinterPaper(const QString& language = {});
// "%1" to "%2": the range chosen; "%3": the print's last page.
QString kNoPageInRange(const QString& language = {});
// "%1": the printer, "%2": the print system's reason.
QString kPrinterRefuses(const QString& language = {});
// The names of the jobs in the print queue; "%1" what the print is of.
QString kJobLabels(const QString& language = {});
QString kJobDayList(const QString& language = {});
QString kJobMonth(const QString& language = {});
QString kJobCustomerMonth(const QString& language = {});
QString kJobCustomerList(const QString& language = {});
QString kJobCustomerCards(const QString& language = {});
QString kJobSchedule(const QString& language = {});
QString kPrinting(const QString& language = {});
QString kPagesPrinted(const QString& language = {}); // "%1": the pages printed so far
QString kCancel(const QString& language = {});
QString kOpzioniStampaEtichetta(const QString& language = {});
QString kZona(const QString& language = {});
QString kSelezionaTutti(const QString& language = {});
QString kRipetiTuttaSettimana(const QString& language = {});
QString kAutoImpostaMese(const QString& language = {});
QString kAutoImpostaMeseHelp(const QString& language = {});
QString kAutoImpostaMeseConferma(const QString& language = {});
// The question before the autocompile: %1 the month's name, %2 the year; and its button.
QString kAutoFillMonthQuestion(const QString& language = {});
QString kFill(const QString& language = {});
QString kAggiungiRigaCalendarioErrore(const QString& language = {});
QString kSelezionaGiorno(const QString& language = {});
QString kAggiungiRiga(const QString& language = {});
QString kEliminaRiga(const QString& language = {});
QString kStileEtichetta(const QString& language = {});
QString kStileEtichettaElenco(const QString& language = {});
QString kOkTutti(const QString& language = {});
QString kPagatoTutti(const QString& language = {});
QString kTabClientiDatiPrincipali(const QString& language = {});
QString kTabClientiStatoPagamenti(const QString& language = {});
QString kFormatoDiStampa(const QString& language = {});
QString kInfoSu(const QString& language = {});
QString kTestoFinestraInfo(const QString& language = {});
QString kChiudi(const QString& language = {});
QString kErroreCreazioneDB(const QString& language = {});
// The data file's troubles at start-up and during the run; "%1" is the file's path where there is one.
QString kFileInUse(const QString& language = {});
QString kPandixAlreadyOpen(const QString& language = {});
QString kFileNotPandix(const QString& language = {});
QString kFileDamaged(const QString& language = {});
QString kFileReadOnly(const QString& language = {});
// Another program holds the file while the program only reads, and while it starts.
QString kFileInUseForReading(const QString& language = {});
QString kFileInUseAtStartUp(const QString& language = {});
// No room left for a change to the file.
QString kDiskFull(const QString& language = {});
// "%1" is the folder, "%2" the file.
QString kFolderReadOnly(const QString& language = {});
// The wait window's label while the lookup indexes are built, and during any other long wait.
QString kWaitingIndexes(const QString& language = {});
QString kWaiting(const QString& language = {});
QString kCostoServizioMensile(const QString& language = {});
QString kStampaElenco(const QString& language = {});
QString kStampaDettaglio(const QString& language = {});
QString kEtichetteA4(const QString& language = {});
QString kStampaLista(const QString& language = {});
QString kTotaleNonComprendeServizioMese(const QString& language = {});
QString kScadenziarioHead(const QString& language = {});
QString kStampaTutti(const QString& language = {});
QString kConfermaQuit1(const QString& language = {});
QString kConfermaQuit2(const QString& language = {});
QString kDownloadManuale(const QString& language = {});
QString kEditMenu(const QString& language = {});
QString kUndo(const QString& language = {});
QString kTaglia(const QString& language = {});
QString kCopia(const QString& language = {});
QString kIncolla(const QString& language = {});
QString kSelezionaTutto(const QString& language = {});
QString kManutenzione(const QString& language = {});
QString kConsolidaZone(const QString& language = {});
QString kArchivio(const QString& language = {});
QString kEtichetteA4NEW(const QString& language = {});
QString kAltriProgrammi(const QString& language = {});
QString kContattaci(const QString& language = {});
// A year typed that is not four digits from 1900 to 9999.
QString kYearNotValid(const QString& language = {});
// A form field that holds no number: %1 the field's caption, %2 the text it holds.
QString kFieldNotNumeric(const QString& language = {});
// A form field that holds a number beyond what the program keeps: %1 the field's caption, %2 the
// text it holds, %3 the limit (never reached) as the locale writes it.
QString kFieldOverLimit(const QString& language = {});
} // namespace Lingua
