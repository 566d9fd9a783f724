#pragma once

#include "core/GestioneDB.h"
#include "products/ProductPickReceiver.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>

class ListBox;
class ListBoxModificabili;
class ListaGiorno;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QTabWidget;

// "Manage Calendar": the customer list with its search field, and for the selected customer two
// tabs: the default week (seven lists, one per weekday, of what the customer takes on that day)
// and the month grid (every day of the chosen month followed by that day's purchases, then the
// monthly service cost and the month's total). From here a month is filled for every customer at
// once from their default weeks, single purchases are added, corrected, deleted and ticked as
// delivered and paid, and the month is printed.
//
// Every edit is stored at once into the record of the row whose editor closed (its hidden id),
// whichever row is selected; a row without an id (a day row, the service-cost, separator and
// total rows) is never written. Only the cells the user changed are written, so a value not
// touched keeps its stored precision; a failed write puts the row back as it is stored.
//
// The page is one class whose methods live in files by what they do: ContainerCalendario.cpp
// (opening, search, customer selection, reload), ContainerCalendarioControls.cpp (building the
// controls and wiring their events), ContainerCalendarioWeek.cpp (the default week),
// ContainerCalendarioMonth.cpp (the month grid, its row actions and its print) and
// ContainerCalendarioAutocompile.cpp (filling a month for every customer).
class ContainerCalendario : public QWidget, public ProductPickReceiver
{
    Q_OBJECT
public:
    explicit ContainerCalendario(QWidget* parent = nullptr);
    ~ContainerCalendario() override;

    // The clienti id (as text) of the customer selected in ElencoClienti; empty: none.
    QString IdClienteSelezionato;
    // The giornisettimana id of the week row selected last in any of the seven lists; empty: none.
    QString IdRigaGiorno;
    // The weekday (1 Sunday .. 7 Saturday) of the week list in which a row was selected last; 0: none.
    qint64 NumeroGiorno = 0;
    // True while a row is deleted and the lists reloaded: the row write-backs store nothing then.
    bool CancellazioneRigaInCorso = false;
    // The acquisti id of the purchase row selected in ListaMese; empty for any other row or none.
    QString IdRigaMese;

    // --- controls
    QLabel* StaticText1() const { return m_StaticText1; }
    ListBox* ElencoClienti() const { return m_ElencoClienti; }
    QLineEdit* CampoRicerca() const { return m_CampoRicerca; }
    QPushButton* BevelButton1() const { return m_BevelButton1; }
    QTabWidget* TabPanel1() const { return m_TabPanel1; }
    // The week list of weekday index + 1 (0 Sunday .. 6 Saturday); nullptr outside 0..6.
    ListBoxModificabili* ListaGiorno(int index) const;
    QLabel* StaticText2() const { return m_StaticText[2]; }
    QLabel* StaticText3() const { return m_StaticText[3]; }
    QLabel* StaticText4() const { return m_StaticText[4]; }
    QLabel* StaticText5() const { return m_StaticText[5]; }
    QLabel* StaticText6() const { return m_StaticText[6]; }
    QLabel* StaticText7() const { return m_StaticText[7]; }
    QLabel* StaticText8() const { return m_StaticText[8]; }
    QPushButton* BevelButton2() const { return m_BevelButton2; }
    QPushButton* BottoneEliminaRigaGiorno() const { return m_minusButtons[0]; }
    QPushButton* BevelButton4() const { return m_BevelButton4; }
    QPushButton* BevelButton5() const { return m_BevelButton5; }
    QPushButton* BevelButton6() const { return m_BevelButton6; }
    QPushButton* BevelButton7() const { return m_BevelButton7; }
    QPushButton* BevelButton8() const { return m_BevelButton8; }
    QPushButton* BevelButton9() const { return m_BevelButton9; }
    QPushButton* BottoneEliminaRigaGiorno1() const { return m_minusButtons[1]; }
    QPushButton* BottoneEliminaRigaGiorno11() const { return m_minusButtons[2]; }
    QPushButton* BottoneEliminaRigaGiorno111() const { return m_minusButtons[3]; }
    QPushButton* BottoneEliminaRigaGiorno1111() const { return m_minusButtons[4]; }
    QPushButton* BottoneEliminaRigaGiorno11111() const { return m_minusButtons[5]; }
    QPushButton* BottoneEliminaRigaGiorno111111() const { return m_minusButtons[6]; }
    ListBoxModificabili* ListaMese() const { return m_ListaMese; }
    QComboBox* MenuMese() const { return m_MenuMese; }
    QComboBox* MenuAnno() const { return m_MenuAnno; }
    QPushButton* BevelButton10() const { return m_BevelButton10; }
    QPushButton* BevelButton11() const { return m_BevelButton11; }
    QPushButton* BevelButton12() const { return m_BevelButton12; }
    QPushButton* BevelButton13() const { return m_BevelButton13; }
    QPushButton* BevelButton14() const { return m_BevelButton14; }
    QPushButton* BevelButton15() const { return m_BevelButton15; }
    QPushButton* BevelButton16() const { return m_BevelButton16; }
    QPushButton* BevelButton17() const { return m_BevelButton17; }

    // --- control events
    void ElencoClienti_Change(ListBox* lista);
    // A key typed in the search field, as its one-character text; true when it was used up.
    bool CampoRicerca_KeyDown(QLineEdit* campo, const QString& key);
    void BevelButton1_Action(QPushButton* button); // Search

    void ListaGiorno_Change(ListBoxModificabili* lista);
    bool ListaGiorno_CellKeyDown2(ListBoxModificabili* lista, int row, int column, const QString& key);
    void ListaGiorno_CellTextChange(ListBoxModificabili* lista, int row, int column);
    void ListaGiorno_CellLostFocus(ListBoxModificabili* lista, int row, int column);
    bool ListaGiorno_HeaderPressed(ListBoxModificabili* lista, int column);
    // "+" beside Monday .. Saturday and Sunday.
    void BevelButton2_Action(QPushButton* button);
    void BevelButton4_Action(QPushButton* button);
    void BevelButton5_Action(QPushButton* button);
    void BevelButton6_Action(QPushButton* button);
    void BevelButton7_Action(QPushButton* button);
    void BevelButton8_Action(QPushButton* button);
    void BevelButton9_Action(QPushButton* button);
    // The seven "-" buttons: each deletes the week row selected last, in whichever list.
    void BottoneEliminaRigaGiorno_Action(QPushButton* button);
    void BottoneEliminaRigaGiorno1_Action(QPushButton* button);
    void BottoneEliminaRigaGiorno11_Action(QPushButton* button);
    void BottoneEliminaRigaGiorno111_Action(QPushButton* button);
    void BottoneEliminaRigaGiorno1111_Action(QPushButton* button);
    void BottoneEliminaRigaGiorno11111_Action(QPushButton* button);
    void BottoneEliminaRigaGiorno111111_Action(QPushButton* button);

    bool ListaMese_CellBackgroundPaint(ListBox* lista, QPainter& g, int row, int column);
    bool ListaMese_CellKeyDown2(ListBox* lista, int row, int column, const QString& key);
    void ListaMese_Change(ListBox* lista);
    void ListaMese_CellLostFocus(ListBox* lista, int row, int column);
    void ListaMese_CellTextChange(ListBox* lista, int row, int column);
    void ListaMese_CellAction(ListBox* lista, int row, int column);
    bool ListaMese_HeaderPressed(ListBox* lista, int column);
    void MenuMese_Change(QComboBox* menu);
    void MenuAnno_Change(QComboBox* menu);
    void BevelButton10_Action(QPushButton* button); // Autocompile selected month
    void BevelButton11_Action(QPushButton* button); // Add row
    void BevelButton12_Action(QPushButton* button); // Delete row
    void BevelButton13_Action(QPushButton* button); // Print
    void BevelButton14_Action(QPushButton* button); // Repeat for all week
    void BevelButton15_Action(QPushButton* button); // Ok all
    void BevelButton16_Action(QPushButton* button); // Paid all
    void BevelButton17_Action(QPushButton* button); // Print all

    // --- the page's work
    void Event_Open();
    // The main window shows the page: the customer list shows the file as it is now, under the
    // same search text, with the selected customer kept where it is still there; the week lists
    // and the month grid are read again when the file changed since, each where it stood.
    void pageShown();
    void EseguiRicerca();
    // Refills the seven week lists and rebuilds the month grid for IdClienteSelezionato and the
    // month and year of the two menus.
    void Recuperadatidadb();
    QString TotaleRiga(const QString& prezzo, const QString& quantita) const;
    // The product picker's answer for a week list's row, and for a row of the month grid.
    void InserisciSelezioneArt(const QString& codice, const QString& descrizione, const QString& prezzo,
                               const QString& id, ListBox* lista, int riga) override;
    void InserisciSelezioneArtMese(const QString& codice, const QString& descrizione, const QString& prezzo,
                                   const QString& id, ListBox* lista, int riga) override;
    void CancellaRigaSettimana();
    void NuovaRigaSettimana(qint64 index);
    void ModificaRigaMese(qint64 riga);
    void ModificaRigaSettimana(qint64 index, qint64 riga);
    // True when the customer has a purchase in the month and year the grid shows.
    bool ControlloSeGiaInseritoMese(const QString& customerId);

    // The month and year the menus name: the month's number, and the year typed (four digits,
    // 1900 to 9999; 0 for any other text) or the current year when the year box is empty.
    qint64 MeseSelezionato() const;
    qint64 AnnoSelezionato() const;
    // The background of a month-grid cell by its row's marker: Sunday and Saturday day rows keep
    // their colours, the selected row is grey, every other row white.
    static QColor monthBackground(const QString& marker, bool selected);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _CreateControls0();
    void _CreateControls1();
    void connectEvents();
    void loadWeek();
    // Empties the weekday lists from `giorno` on when they show another customer than the selected one.
    void clearWeekFrom(int giorno);
    void loadMonth();
    // Reads the week lists and the month grid again, each keeping its selected row and scroll.
    void reload();
    // Writes back every open cell editor of the page's lists.
    void closeEditors();
    // Reports a year typed in MenuAnno that has not been reported yet, so the grid shows it.
    void alignYear();
    void reportYear();
    // Before an action on the shown month: reports the typed year (the load's own beep held
    // back) and, when it is no year, says so once and answers false.
    bool yearForAction();
    void printMonth();
    void markWholeMonth(const QString& column);

    QLabel* m_StaticText1 = nullptr;
    ListBox* m_ElencoClienti = nullptr;
    QLineEdit* m_CampoRicerca = nullptr;
    QPushButton* m_BevelButton1 = nullptr;
    QTabWidget* m_TabPanel1 = nullptr;
    std::array<::ListaGiorno*, 7> m_ListaGiorno{};
    std::array<QLabel*, 9> m_StaticText{}; // 2..8 used
    QPushButton* m_BevelButton2 = nullptr;
    QPushButton* m_BevelButton4 = nullptr;
    QPushButton* m_BevelButton5 = nullptr;
    QPushButton* m_BevelButton6 = nullptr;
    QPushButton* m_BevelButton7 = nullptr;
    QPushButton* m_BevelButton8 = nullptr;
    QPushButton* m_BevelButton9 = nullptr;
    std::array<QPushButton*, 7> m_minusButtons{}; // by weekday block, Monday first
    ListBoxModificabili* m_ListaMese = nullptr;
    QComboBox* m_MenuMese = nullptr;
    QComboBox* m_MenuAnno = nullptr;
    QPushButton* m_BevelButton10 = nullptr;
    QPushButton* m_BevelButton11 = nullptr;
    QPushButton* m_BevelButton12 = nullptr;
    QPushButton* m_BevelButton13 = nullptr;
    QPushButton* m_BevelButton14 = nullptr;
    QPushButton* m_BevelButton15 = nullptr;
    QPushButton* m_BevelButton16 = nullptr;
    QPushButton* m_BevelButton17 = nullptr;

    // Where the file stood when the week lists and the month grid were last read.
    SQLiteDatabase::DataMark m_loadedAt;
    // What the month grid was last built for.
    qint64 m_loadedMonth = 0;
    qint64 m_loadedYear = 0;
    QString m_loadedCustomer;
    // The customer whose default week the weekday lists show.
    QString m_weekCustomer;
    QString m_loadedCustomerName;
    // The year text last reported as a change of MenuAnno.
    QString m_reportedYear;
    // While true, a load for a year that is none does not beep: the action says it itself.
    bool m_yearQuiet = false;
};
