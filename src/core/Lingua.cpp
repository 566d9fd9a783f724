/*
 * Hands out the program's texts, one function for each, in the language of the installed
 * translator or else in English. A function passes its key and its English text to lookup, which
 * asks Qt for the translation. Nothing is kept between calls, so a newly installed translator
 * shows from the next call on, while strings already handed out stay as they were. The QString
 * parameter has no name and is ignored: passing a language changes nothing. Marks such as %1 go
 * out unfilled, for the caller to fill with arg, and lists travel as one string parted by tabs or
 * \r.
 */
#include "core/Lingua.h"

#include <QCoreApplication>

namespace
{
// A key that is mistyped, or absent from the translation, raises no error: the user simply sees
// the English text. The key is also the sign of "not found", so a translation identical to its key
// counts as none. Keys must stay plain ASCII, because they are compared as Latin-1; the English
// text is read as UTF-8 and may hold other characters.
QString lookup(const char* key, const char* english)
{
    const QString text = qtTrId(key);
    // Without a translation qtTrId gives the key back.
    return text == QLatin1String(key) ? QString::fromUtf8(english) : text;
}
} // namespace

namespace Lingua
{
QString kManualeHead(const QString&)
{
    return lookup("Lingua.kManualeHead", "User's manual");
}

QString kClientiHead(const QString&)
{
    return lookup("Lingua.kClientiHead", "Customers");
}

// A whole header row in one string: five tabs part six titles, from "Customer" to "Phone". A
// translation with one tab more or less moves the titles after it to other columns.
QString kClientiTableHead(const QString&)
{
    return lookup("Lingua.kClientiTableHead", "Customer\tAddress\tZip\tCity\tState\tPhone");
}

QString kCercaBottone(const QString&)
{
    return lookup("Lingua.kCercaBottone", "Search");
}

QString kNome(const QString&)
{
    return lookup("Lingua.kNome", "Name");
}

QString kIndirizzo(const QString&)
{
    return lookup("Lingua.kIndirizzo", "Street address");
}

QString kCap(const QString&)
{
    return lookup("Lingua.kCap", "Zip code");
}

QString kProv(const QString&)
{
    return lookup("Lingua.kProv", "State");
}

QString kTown(const QString&)
{
    return lookup("Lingua.kTown", "Town");
}

QString kTelefoni(const QString&)
{
    return lookup("Lingua.kTelefoni", "Phone numbers");
}

QString kNote(const QString&)
{
    return lookup("Lingua.kNote", "Notes");
}

QString kAzzera(const QString&)
{
    return lookup("Lingua.kAzzera", "Clear");
}

QString kConferma(const QString&)
{
    return lookup("Lingua.kConferma", "Confirm");
}

QString kElimina(const QString&)
{
    return lookup("Lingua.kElimina", "Delete");
}

// The customer's name takes the place of %1. A single arg does not read the inserted text again,
// so a name that itself contains "%1" appears as typed.
QString kDeleteCustomerQuestion(const QString&)
{
    return lookup("Lingua.kDeleteCustomerQuestion", "Delete the customer \"%1\"?");
}

// %1 is the number of purchases and %2 their total. The caller formats both, since the text adds
// no currency sign and no decimals.
QString kDeleteCustomerUnpaid(const QString&)
{
    return lookup("Lingua.kDeleteCustomerUnpaid",
                  "The customer has %1 unpaid purchases, total %2. They stay in the file, but no list or "
                  "total will show them any more.");
}

// The text promises that nothing was written, so it fits only where the write found no record and
// left the file unchanged.
QString kRecordGone(const QString&)
{
    return lookup("Lingua.kRecordGone",
                  "This record is no longer in the file (it was deleted meanwhile). Nothing was written.");
}

QString kProdottiHead(const QString&)
{
    return lookup("Lingua.kProdottiHead", "Products");
}

// Six tabs make seven titles, with "Ok" and "Paid" as the last two. A title cannot contain a tab
// of its own, as it would count as one more column.
QString kProdottiTableHead(const QString&)
{
    return lookup("Lingua.kProdottiTableHead", "Code\tDescription\tPrice\tQ.ty\tTotal\tOk\tPaid");
}

QString kCodice(const QString&)
{
    return lookup("Lingua.kCodice", "Code");
}

QString kPrezzo(const QString&)
{
    return lookup("Lingua.kPrezzo", "Price");
}

QString kDescrizione(const QString&)
{
    return lookup("Lingua.kDescrizione", "Description");
}

QString kCalendarioHead(const QString&)
{
    return lookup("Lingua.kCalendarioHead", "Manage Calendar");
}

QString kListaSettiamanaHead(const QString&)
{
    return lookup("Lingua.kListaSettiamanaHead", "Default week");
}

QString kImpostazioneMese(const QString&)
{
    return lookup("Lingua.kImpostazioneMese", "Set up month");
}

// The weekdays are seven separate texts, from here to kDomenica, while the months come as one list
// in kElencoMesi.
QString kLunedi(const QString&)
{
    return lookup("Lingua.kLunedi", "Monday");
}

QString kMartedi(const QString&)
{
    return lookup("Lingua.kMartedi", "Tuesday");
}

QString kMercoledi(const QString&)
{
    return lookup("Lingua.kMercoledi", "Wendsday");
}

QString kGiovedi(const QString&)
{
    return lookup("Lingua.kGiovedi", "Thursday");
}

QString kVenerdi(const QString&)
{
    return lookup("Lingua.kVenerdi", "Friday");
}

QString kSabato(const QString&)
{
    return lookup("Lingua.kSabato", "Saturday");
}

QString kDomenica(const QString&)
{
    return lookup("Lingua.kDomenica", "Sunday");
}

QString kNuovaRiga(const QString&)
{
    return lookup("Lingua.kNuovaRiga", "New row");
}

QString kMenuFunzioni(const QString&)
{
    return lookup("Lingua.kMenuFunzioni", "Functions");
}

QString kMenuManuale(const QString&)
{
    return lookup("Lingua.kMenuManuale", "Manual");
}

QString kMenuSito(const QString&)
{
    return lookup("Lingua.kMenuSito", "WebSite");
}

QString kCalendarioGiornoHead(const QString&)
{
    return lookup("Lingua.kCalendarioGiornoHead", "Daily calendar");
}

QString kSelezionaData(const QString&)
{
    return lookup("Lingua.kSelezionaData", "Select date");
}

// Twelve names in calendar order, parted by eleven \r. Once split, January is entry 0 and December
// entry 11, so month 3 is entry 2, March. A \r added at the end would give an empty thirteenth
// entry.
QString kElencoMesi(const QString&)
{
    return lookup(
        "Lingua.kElencoMesi",
        "January\rFebruary\rMarch\rApril\rMay\rJune\rJuly\rAugust\rSeptember\rOctober\rNovember\rDecember");
}

QString kOggi(const QString&)
{
    return lookup("Lingua.kOggi", "Today");
}

QString kEtichette(const QString&)
{
    return lookup("Lingua.kEtichette", "Labels");
}

QString kStampa(const QString&)
{
    return lookup("Lingua.kStampa", "Print");
}

QString kPezzi(const QString&)
{
    return lookup("Lingua.kPezzi", "No.");
}

QString kNothingToPrint(const QString&)
{
    return lookup("Lingua.kNothingToPrint", "There is nothing to print.");
}

QString kPrintFileNotWritable(const QString&)
{
    return lookup("Lingua.kPrintFileNotWritable", "The file \"%1\" cannot be written: nothing was printed.");
}

QString kPrintNotStarted(const QString&)
{
    return lookup("Lingua.kPrintNotStarted", "The printer could not start the print: nothing was printed.");
}

// "File > Page Setup" repeats the words of kArchivio and kFormatoDiStampa by hand. When either of
// those changes, in English or in a translation, this text and kLabelPrinterPaper have to follow.
QString kA4LabelPaper(const QString&)
{
    return lookup("Lingua.kA4LabelPaper",
                  "The label sheets are A4, but the page setup is for smaller paper. Choose A4 portrait in "
                  "File > Page Setup, then print the labels again.");
}

// %1 is the path and %2 the reason. store() in GestioneStampa.cpp fills both with one arg call,
// and that matters: with two chained calls, a path containing "%2" would have the reason written
// into its middle.
QString kSetupNotStored(const QString&)
{
    return lookup(
        "Lingua.kSetupNotStored",
        "The page setup cannot be stored in \"%1\" (%2). Until the program is closed, the prints use "
        "the setup chosen now.");
}

// The label size is fixed in the text, while %1, %2 and %3 are the name, width and height of the
// paper now set. The unit "mm" is fixed too, so width and height must come in millimetres.
QString kLabelPrinterPaper(const QString&)
{
    return lookup("Lingua.kLabelPrinterPaper",
                  "The label printer prints on 89mm x 36mm labels (Dymo 99012), but the page setup is for "
                  "%1 (%2 x %3 mm). Choose the label paper in File > Page Setup, then print the labels "
                  "again. Nothing was printed.");
}

// %1 and %2 are the range asked for and %3 the last page there is. Asking for pages 5 to 8 of a
// print of 3 pages reads "in the range 5 to 8 (the print ends at page 3)".
QString kNoPageInRange(const QString&)
{
    return lookup("Lingua.kNoPageInRange",
                  "No printed page is in the range %1 to %2 (the print ends at page %3): nothing was "
                  "printed.");
}

// %1 is the printer's name and %2 the reason it gave. Both come from outside the program, so they
// are best filled in one arg call, as for kSetupNotStored.
QString kPrinterRefuses(const QString&)
{
    return lookup("Lingua.kPrinterRefuses",
                  "The printer \"%1\" did not take the job (%2): nothing was printed.");
}

// The kJob texts have keys of their own even where the English is the same as elsewhere:
// kJobCustomerList and kClientiHead both give "Customers", yet each can be translated in its own
// way.
QString kJobLabels(const QString&)
{
    return lookup("Lingua.kJobLabels", "Labels %1");
}

QString kJobDayList(const QString&)
{
    return lookup("Lingua.kJobDayList", "Delivery list %1");
}

QString kJobMonth(const QString&)
{
    return lookup("Lingua.kJobMonth", "Month %1");
}

QString kJobCustomerMonth(const QString&)
{
    return lookup("Lingua.kJobCustomerMonth", "Bill %1");
}

QString kJobCustomerList(const QString&)
{
    return lookup("Lingua.kJobCustomerList", "Customers");
}

QString kJobCustomerCards(const QString&)
{
    return lookup("Lingua.kJobCustomerCards", "Customer cards");
}

QString kJobSchedule(const QString&)
{
    return lookup("Lingua.kJobSchedule", "Payment schedule");
}

QString kPrinting(const QString&)
{
    return lookup("Lingua.kPrinting", "Printing...");
}

QString kPagesPrinted(const QString&)
{
    return lookup("Lingua.kPagesPrinted", "Pages printed: %1");
}

QString kCancel(const QString&)
{
    return lookup("Lingua.kCancel", "Cancel");
}

// Three choices parted by \r: entry 0 is one label per product, entry 1 one label with all
// products, entry 2 both together. Once translated, only their place tells them apart, so a
// translation keeps the order.
QString kOpzioniStampaEtichetta(const QString&)
{
    return lookup(
        "Lingua.kOpzioniStampaEtichetta",
        "One label per product\rOne label with all products\rOne label per product with all products");
}

QString kZona(const QString&)
{
    return lookup("Lingua.kZona", "Zone");
}

QString kSelezionaTutti(const QString&)
{
    return lookup("Lingua.kSelezionaTutti", "Select all");
}

QString kRipetiTuttaSettimana(const QString&)
{
    return lookup("Lingua.kRipetiTuttaSettimana", "Repeat for all week");
}

QString kAutoImpostaMese(const QString&)
{
    return lookup("Lingua.kAutoImpostaMese", "Autocompile selected month");
}

QString kAutoImpostaMeseHelp(const QString&)
{
    return lookup("Lingua.kAutoImpostaMeseHelp",
                  "This button will compile selected month with default week for every customer.");
}

QString kAutoImpostaMeseConferma(const QString&)
{
    return lookup("Lingua.kAutoImpostaMeseConferma",
                  "Month compiled for every customer. Select a customer to view his month.");
}

// The marks are numbered, so a translation may put %2 before %1 where its grammar wants that; the
// caller still passes the values in the same order.
QString kAutoFillMonthQuestion(const QString&)
{
    return lookup("Lingua.kAutoFillMonthQuestion", "Fill %1 %2 for all customers from their default weeks?");
}

QString kFill(const QString&)
{
    return lookup("Lingua.kFill", "Fill");
}

QString kAggiungiRigaCalendarioErrore(const QString&)
{
    return lookup("Lingua.kAggiungiRigaCalendarioErrore", "You must select a customer first. Sorry.");
}

QString kSelezionaGiorno(const QString&)
{
    return lookup("Lingua.kSelezionaGiorno", "Select a day");
}

QString kAggiungiRiga(const QString&)
{
    return lookup("Lingua.kAggiungiRiga", "Add row");
}

QString kEliminaRiga(const QString&)
{
    return lookup("Lingua.kEliminaRiga", "Delete row");
}

QString kStileEtichetta(const QString&)
{
    return lookup("Lingua.kStileEtichetta", "Label style");
}

// Two choices parted by one \r, entry 0 with the address and entry 1 without it. The caption
// kStileEtichetta is a separate text and not part of the list.
QString kStileEtichettaElenco(const QString&)
{
    return lookup("Lingua.kStileEtichettaElenco", "Name and address\rBig name and no address");
}

QString kOkTutti(const QString&)
{
    return lookup("Lingua.kOkTutti", "Ok all");
}

QString kPagatoTutti(const QString&)
{
    return lookup("Lingua.kPagatoTutti", "Paid all");
}

QString kTabClientiDatiPrincipali(const QString&)
{
    return lookup("Lingua.kTabClientiDatiPrincipali", "Main informations");
}

QString kTabClientiStatoPagamenti(const QString&)
{
    return lookup("Lingua.kTabClientiStatoPagamenti", "Billing informations");
}

QString kFormatoDiStampa(const QString&)
{
    return lookup("Lingua.kFormatoDiStampa", "Page Setup");
}

QString kInfoSu(const QString&)
{
    return lookup("Lingua.kInfoSu", "About Pandix");
}

// Paragraphs are parted by \r here, whereas the waiting texts such as kWaiting break their lines
// with \n. Code that splits or shows these texts has to allow for both.
QString kTestoFinestraInfo(const QString&)
{
    return lookup(
        "Lingua.kTestoFinestraInfo",
        "Pandix, is a software that allows you to easily manage the accounts of customers of a bakery with "
        "payment later this month and delivered usual at home.\r\rKelvora Software, Italy");
}

QString kChiudi(const QString&)
{
    return lookup("Lingua.kChiudi", "Close");
}

QString kErroreCreazioneDB(const QString&)
{
    return lookup("Lingua.kErroreCreazioneDB", "Can't create the database file");
}

// Says that nothing was changed, so it is true only once an unfinished write has been rolled back.
// For a failed read there is kFileInUseForReading, which says nothing about changes.
QString kFileInUse(const QString&)
{
    return lookup("Lingua.kFileInUse", "The data file is in use by another program, so nothing was changed. "
                                       "Try again when the other program has finished with it.");
}

QString kPandixAlreadyOpen(const QString&)
{
    return lookup("Lingua.kPandixAlreadyOpen", "Pandix is already open on the data file %1.");
}

// The text announces that the program will close and that the file was left alone: the caller has
// to do both after showing it.
QString kFileNotPandix(const QString&)
{
    return lookup("Lingua.kFileNotPandix",
                  "The file %1 is not a Pandix data file. It was left as it is, and Pandix will close.");
}

QString kFileDamaged(const QString&)
{
    return lookup("Lingua.kFileDamaged",
                  "The data file %1 is damaged. Pandix does not work on it and wrote nothing to it.");
}

QString kFileInUseForReading(const QString&)
{
    return lookup("Lingua.kFileInUseForReading",
                  "The data file is in use by another program, so its data could not be read now. Try again "
                  "when the other program has finished with it.");
}

// Unlike kFileInUse, this one names the file in %1 and announces that the program closes, so it
// does not suit a lock met later, during normal work.
QString kFileInUseAtStartUp(const QString&)
{
    return lookup("Lingua.kFileInUseAtStartUp",
                  "The data file %1 is in use by another program, so Pandix could not read it and changed "
                  "nothing. Pandix will close: start it again once the other program has finished with the "
                  "file.");
}

QString kDiskFull(const QString&)
{
    return lookup("Lingua.kDiskFull", "The disk that holds the data file %1 is full, so nothing was changed. "
                                      "Make room on the disk first, then try again.");
}

QString kFileReadOnly(const QString&)
{
    return lookup("Lingua.kFileReadOnly",
                  "The data file %1 can only be read: Pandix shows its data, but no change can be saved.");
}

// %1 is the folder and %2 the data file; swapped, the message would blame the wrong one.
// kFileReadOnly is the text for a file that is itself read-only, and takes the file alone.
QString kFolderReadOnly(const QString&)
{
    return lookup("Lingua.kFolderReadOnly",
                  "Nothing can be written in the folder %1, so the data file %2 can only be read: Pandix "
                  "shows its data, but no change can be saved.");
}

// Tells the user that the work is done once, so it does not suit a task repeated at each start;
// kWaiting is the general text.
QString kWaitingIndexes(const QString&)
{
    return lookup("Lingua.kWaitingIndexes", "Preparing the data file for faster lists...\nThis is done once; "
                                            "please wait for a while");
}

QString kWaiting(const QString&)
{
    return lookup("Lingua.kWaiting", "Working...\nPlease wait for a while");
}

// The colon belongs to the text, so the amount follows it directly and a caller adding its own
// would show two.
QString kCostoServizioMensile(const QString&)
{
    return lookup("Lingua.kCostoServizioMensile", "Monthly service cost:");
}

QString kStampaElenco(const QString&)
{
    return lookup("Lingua.kStampaElenco", "Print cust. list");
}

QString kStampaDettaglio(const QString&)
{
    return lookup("Lingua.kStampaDettaglio", "Print  Cust. Detail");
}

QString kEtichetteA4(const QString&)
{
    return lookup("Lingua.kEtichetteA4", "89mm x 36mm su A4");
}

QString kStampaLista(const QString&)
{
    return lookup("Lingua.kStampaLista", "Print list");
}

QString kTotaleNonComprendeServizioMese(const QString&)
{
    return lookup("Lingua.kTotaleNonComprendeServizioMese", "Total doesn't include montly service cost");
}

QString kScadenziarioHead(const QString&)
{
    return lookup("Lingua.kScadenziarioHead", "Customer schedule");
}

QString kStampaTutti(const QString&)
{
    return lookup("Lingua.kStampaTutti", "Print all");
}

// The question and the warning in kConfermaQuit2 are separate texts with separate keys; neither
// contains a line break to join them.
QString kConfermaQuit1(const QString&)
{
    return lookup("Lingua.kConfermaQuit1", "Are you really want to close Pandix?");
}

QString kConfermaQuit2(const QString&)
{
    return lookup("Lingua.kConfermaQuit2", "Any not confirmed data will be lost");
}

QString kDownloadManuale(const QString&)
{
    return lookup("Lingua.kDownloadManuale", "Downloading user manual...\nPlease wait for a while");
}

QString kEditMenu(const QString&)
{
    return lookup("Lingua.kEditMenu", "Edit");
}

QString kUndo(const QString&)
{
    return lookup("Lingua.kUndo", "Undo");
}

QString kTaglia(const QString&)
{
    return lookup("Lingua.kTaglia", "Cut");
}

QString kCopia(const QString&)
{
    return lookup("Lingua.kCopia", "Copy");
}

QString kIncolla(const QString&)
{
    return lookup("Lingua.kIncolla", "Paste");
}

// Differs from kSelezionaTutti only by the capital in "All", but the keys are distinct, so
// translating one leaves the other in English.
QString kSelezionaTutto(const QString&)
{
    return lookup("Lingua.kSelezionaTutto", "Select All");
}

QString kManutenzione(const QString&)
{
    return lookup("Lingua.kManutenzione", "Maintenance");
}

QString kConsolidaZone(const QString&)
{
    return lookup("Lingua.kConsolidaZone", "Consolidate areas");
}

QString kArchivio(const QString&)
{
    return lookup("Lingua.kArchivio", "File");
}

QString kEtichetteA4NEW(const QString&)
{
    return lookup("Lingua.kEtichetteA4NEW", "70mm x 36mm su A4");
}

QString kAltriProgrammi(const QString&)
{
    return lookup("Lingua.kAltriProgrammi", "Other softwares");
}

QString kContattaci(const QString&)
{
    return lookup("Lingua.kContattaci", "Contact us");
}

// The limits 1900 and 9999 are written into the text, not filled in. Changing the years that are
// accepted means changing this text and its translations as well.
QString kYearNotValid(const QString&)
{
    return lookup("Lingua.kYearNotValid", "Please type the year with four digits, from 1900 to 9999.");
}

// %1 is the field's caption and %2 what the user typed, shown unchanged so that the mistake can be
// recognised.
QString kFieldNotNumeric(const QString&)
{
    return lookup("Lingua.kFieldNotNumeric",
                  "The field \"%1\" contains \"%2\", which is not a valid number: please correct it.");
}

// %3 stands twice and arg fills both places at once, so the limit is passed one time and without a
// sign: 1000 gives "between -1000 and 1000", while -1000 would give "--1000".
QString kFieldOverLimit(const QString&)
{
    return lookup("Lingua.kFieldOverLimit", "The field \"%1\" contains \"%2\", which is beyond the limit: a "
                                            "number here lies between -%3 and %3. Please correct it.");
}

} // namespace Lingua
