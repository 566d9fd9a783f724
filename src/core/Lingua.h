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
QString kManualeHead(const QString& lingua = {});
QString kClientiHead(const QString& lingua = {});
QString kClientiTableHead(const QString& lingua = {});
QString kCercaBottone(const QString& lingua = {});
QString kNome(const QString& lingua = {});
QString kIndirizzo(const QString& lingua = {});
QString kCap(const QString& lingua = {});
QString kProv(const QString& lingua = {});
QString kTown(const QString& lingua = {});
QString kTelefoni(const QString& lingua = {});
QString kNote(const QString& lingua = {});
QString kAzzera(const QString& lingua = {});
QString kConferma(const QString& lingua = {});
QString kElimina(const QString& lingua = {});
// The delete question: %1 the customer's name; the explanation: %1 how many unpaid purchases, %2
// their total.
QString kEliminaClienteDomanda(const QString& lingua = {});
QString kEliminaClienteNonPagati(const QString& lingua = {});
// An update that found its record gone.
QString kRecordNonPiuPresente(const QString& lingua = {});
QString kProdottiHead(const QString& lingua = {});
QString kProdottiTableHead(const QString& lingua = {});
QString kCodice(const QString& lingua = {});
QString kPrezzo(const QString& lingua = {});
QString kDescrizione(const QString& lingua = {});
QString kCalendarioHead(const QString& lingua = {});
QString kListaSettiamanaHead(const QString& lingua = {});
QString kImpostazioneMese(const QString& lingua = {});
QString kLunedi(const QString& lingua = {});
QString kMartedi(const QString& lingua = {});
QString kMercoledi(const QString& lingua = {});
QString kGiovedi(const QString& lingua = {});
QString kVenerdi(const QString& lingua = {});
QString kSabato(const QString& lingua = {});
QString kDomenica(const QString& lingua = {});
QString kNuovaRiga(const QString& lingua = {});
QString kMenuFunzioni(const QString& lingua = {});
QString kMenuManuale(const QString& lingua = {});
QString kMenuSito(const QString& lingua = {});
QString kCalendarioGiornoHead(const QString& lingua = {});
QString kSelezionaData(const QString& lingua = {});
QString kElencoMesi(const QString& lingua = {});
QString kOggi(const QString& lingua = {});
QString kEtichette(const QString& lingua = {});
QString kStampa(const QString& lingua = {});
QString kPezzi(const QString& lingua = {});
// Printing: a run with nothing in it, label sheets on paper too small, the progress of a job.
QString kNienteDaStampare(const QString& lingua = {});
QString kStampaFileNonScrivibile(const QString& lingua = {});
QString kStampaNonAvviata(const QString& lingua = {});
QString kCartaEtichetteA4(const QString& lingua = {});
// "%1": the page-setup file, "%2": why it cannot be written.
QString kFormatoNonMemorizzato(const QString& lingua = {});
// The label printer's paper: "%1" the page setup's paper, "%2" and "%3" its width and height in mm.
QString kCartaEtichettatrice(const QString& lingua = {});
// "%1" to "%2": the range chosen; "%3": the print's last page.
QString kNessunaPaginaNellIntervallo(const QString& lingua = {});
// "%1": the printer, "%2": the print system's reason.
QString kStampanteNonAccetta(const QString& lingua = {});
// The names of the jobs in the print queue; "%1" what the print is of.
QString kLavoroEtichette(const QString& lingua = {});
QString kLavoroElencoGiorno(const QString& lingua = {});
QString kLavoroMese(const QString& lingua = {});
QString kLavoroMeseCliente(const QString& lingua = {});
QString kLavoroElencoClienti(const QString& lingua = {});
QString kLavoroSchedeClienti(const QString& lingua = {});
QString kLavoroScadenziario(const QString& lingua = {});
QString kStampaInCorso(const QString& lingua = {});
QString kPagineStampate(const QString& lingua = {}); // "%1": the pages printed so far
QString kAnnulla(const QString& lingua = {});
QString kOpzioniStampaEtichetta(const QString& lingua = {});
QString kZona(const QString& lingua = {});
QString kSelezionaTutti(const QString& lingua = {});
QString kRipetiTuttaSettimana(const QString& lingua = {});
QString kAutoImpostaMese(const QString& lingua = {});
QString kAutoImpostaMeseHelp(const QString& lingua = {});
QString kAutoImpostaMeseConferma(const QString& lingua = {});
// The question before the autocompile: %1 the month's name, %2 the year; and its button.
QString kAutoImpostaMeseDomanda(const QString& lingua = {});
QString kCompila(const QString& lingua = {});
QString kAggiungiRigaCalendarioErrore(const QString& lingua = {});
QString kSelezionaGiorno(const QString& lingua = {});
QString kAggiungiRiga(const QString& lingua = {});
QString kEliminaRiga(const QString& lingua = {});
QString kStileEtichetta(const QString& lingua = {});
QString kStileEtichettaElenco(const QString& lingua = {});
QString kOkTutti(const QString& lingua = {});
QString kPagatoTutti(const QString& lingua = {});
QString kTabClientiDatiPrincipali(const QString& lingua = {});
QString kTabClientiStatoPagamenti(const QString& lingua = {});
QString kFormatoDiStampa(const QString& lingua = {});
QString kInfoSu(const QString& lingua = {});
QString kTestoFinestraInfo(const QString& lingua = {});
QString kChiudi(const QString& lingua = {});
QString kErroreCreazioneDB(const QString& lingua = {});
// The data file's troubles at start-up and during the run; "%1" is the file's path where there is one.
QString kFileInUso(const QString& lingua = {});
QString kPandixGiaAperto(const QString& lingua = {});
QString kFileNonPandix(const QString& lingua = {});
QString kFileDanneggiato(const QString& lingua = {});
QString kFileSolaLettura(const QString& lingua = {});
// Another program holds the file while the program only reads, and while it starts.
QString kFileInUseForReading(const QString& lingua = {});
QString kFileInUseAtStartUp(const QString& lingua = {});
// No room left for a change to the file.
QString kDiskFull(const QString& lingua = {});
// "%1" is the folder, "%2" the file.
QString kCartellaSolaLettura(const QString& lingua = {});
// The wait window's label while the lookup indexes are built, and during any other long wait.
QString kAttesaIndici(const QString& lingua = {});
QString kAttesa(const QString& lingua = {});
QString kCostoServizioMensile(const QString& lingua = {});
QString kStampaElenco(const QString& lingua = {});
QString kStampaDettaglio(const QString& lingua = {});
QString kEtichetteA4(const QString& lingua = {});
QString kStampaLista(const QString& lingua = {});
QString kTotaleNonComprendeServizioMese(const QString& lingua = {});
QString kScadenziarioHead(const QString& lingua = {});
QString kStampaTutti(const QString& lingua = {});
QString kConfermaQuit1(const QString& lingua = {});
QString kConfermaQuit2(const QString& lingua = {});
QString kDownloadManuale(const QString& lingua = {});
QString kEditMenu(const QString& lingua = {});
QString kUndo(const QString& lingua = {});
QString kTaglia(const QString& lingua = {});
QString kCopia(const QString& lingua = {});
QString kIncolla(const QString& lingua = {});
QString kSelezionaTutto(const QString& lingua = {});
QString kManutenzione(const QString& lingua = {});
QString kConsolidaZone(const QString& lingua = {});
QString kArchivio(const QString& lingua = {});
QString kEtichetteA4NEW(const QString& lingua = {});
QString kAltriProgrammi(const QString& lingua = {});
QString kContattaci(const QString& lingua = {});
// A year typed that is not four digits from 1900 to 9999.
QString kAnnoNonValido(const QString& lingua = {});
// A form field that holds no number: %1 the field's caption, %2 the text it holds.
QString kCampoNonNumerico(const QString& lingua = {});
// A form field that holds a number beyond what the program keeps: %1 the field's caption, %2 the
// text it holds, %3 the limit (never reached) as the locale writes it.
QString kCampoOltreLimite(const QString& lingua = {});
} // namespace Lingua
