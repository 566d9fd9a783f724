#pragma once

#include "core/GestioneDB.h"
#include "grids/MonthGrid.h"
#include "products/ProductPickReceiver.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class CampiPerDataBase;
class ListBox;
class ListBoxModificabili;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class RecordSet;

// The customers page: the customer list searched by part of a name, address or town and by zone;
// the selected customer in the form of the first tab, to change, delete or clear for a new one;
// on the second tab the customer's unpaid purchases of one month, day by day, with the monthly
// service cost and the month's total, corrected and ticked in place; and three prints (the list,
// the month, the customer cards).
//
// The form's entry fields are CampiPerDataBase controls named like the clienti columns they edit;
// the zone box and the notes bear their columns' names too and are moved one by one.
class ContainerClienti : public QWidget, public ProductPickReceiver
{
    Q_OBJECT
public:
    explicit ContainerClienti(QWidget* parent = nullptr);
    ~ContainerClienti() override;

    // The id of the customer in the form, as decimal text; empty: "Confirm" inserts a new one.
    QString IdClienteSelezionato;
    // The id of the purchase row selected in the month list; empty for any other row.
    QString IdRigaMese;

    // --- controls, in creation order
    QLabel* StaticText1() const { return m_StaticText1; }
    ListBox* ElencoClienti() const { return m_ElencoClienti; }
    QLineEdit* CampoRicerca() const { return m_CampoRicerca; }
    QPushButton* BevelButton1() const { return m_BevelButton1; }
    QPushButton* BevelButton2() const { return m_BevelButton2; }
    QPushButton* BevelButton3() const { return m_BevelButton3; }
    QPushButton* BevelButton4() const { return m_BevelButton4; }
    QTabWidget* TabPanel1() const { return m_TabPanel1; }
    CampiPerDataBase* nome() const { return m_nome; }
    QLabel* StaticText2() const { return m_StaticText2; }
    CampiPerDataBase* indirizzo() const { return m_indirizzo; }
    CampiPerDataBase* cap() const { return m_cap; }
    CampiPerDataBase* comune() const { return m_comune; }
    CampiPerDataBase* prov() const { return m_prov; }
    CampiPerDataBase* tel() const { return m_tel; }
    QLabel* StaticText3() const { return m_StaticText3; }
    QLabel* StaticText4() const { return m_StaticText4; }
    QLabel* StaticText5() const { return m_StaticText5; }
    QLabel* StaticText6() const { return m_StaticText6; }
    QLabel* StaticText7() const { return m_StaticText7; }
    QLabel* StaticText8() const { return m_StaticText8; }
    QLabel* StaticText9() const { return m_StaticText9; }
    QComboBox* zona() const { return m_zona; }
    QPlainTextEdit* note() const { return m_note; }
    QComboBox* MenuAnno() const { return m_MenuAnno; }
    QComboBox* MenuMese() const { return m_MenuMese; }
    ListBoxModificabili* ListaMese() const { return m_ListaMese; }
    QLabel* Label1() const { return m_Label1; }
    CampiPerDataBase* costoservizio() const { return m_costoservizio; }
    QPushButton* BevelButton7() const { return m_BevelButton7; }
    QPushButton* BevelButton5() const { return m_BevelButton5; }
    QPushButton* BevelButton6() const { return m_BevelButton6; }
    QComboBox* ZonaRicerca() const { return m_ZonaRicerca; }

    // Every control by its name, or nullptr; Controls() in creation order.
    QWidget* Control(const QString& name) const;
    const QList<QWidget*>& Controls() const { return m_controls; }

    // --- event handlers
    void ElencoClienti_Change();
    // A key typed in the search field, as its one-character text; true when it was used up.
    bool CampoRicerca_KeyDown(const QString& key);
    void BevelButton1_Action(); // Search
    void BevelButton2_Action(); // Clear
    void BevelButton3_Action(); // Delete
    void BevelButton4_Action(); // Confirm
    void MenuAnno_Change();
    void MenuMese_Change();
    bool ListaMese_CellBackgroundPaint(QPainter& g, int row, int column);
    bool ListaMese_CellKeyDown2(int row, int column, const QString& key);
    void ListaMese_Change();
    void ListaMese_CellLostFocus(int row, int column);
    void ListaMese_CellTextChange(int row, int column);
    void ListaMese_CellAction(int row, int column);
    bool ListaMese_HeaderPressed(int column);
    void BevelButton7_Action(); // Print the month
    void BevelButton5_Action(); // Print the customer list
    void BevelButton6_Action(); // Print the customer cards
    void Event_Open();
    // The main window shows the page: the billing year box lists every year the file holds now,
    // keeping the year shown, and a billing month built before shows the file as it is now, where
    // it stood.
    void pageShown();

    // --- methods
    void EseguiRicerca();
    // Loads IdClienteSelezionato into the form; false when it could not (the form keeps its text).
    bool RecuperaDatiDaDB();
    void AzzeraCampi();
    void RigeneraMenuZona();
    // Rebuilds the month list for IdClienteSelezionato and the month and year of the two menus.
    void RecuperadatidadbElencoMese();
    // Writes the changed cells of a month-list row into that row's own purchase.
    void ModificaRigaMese(int row);
    QString TotaleRiga(const QString& prezzo, const QString& quantita) const;
    // Draws one card per customer of `rs`, read from its current row to its end, on the printer.
    void StampaSchedaCliente(RecordSet* rs);

    // The product chosen in the picker for a row of the month list (the week lists are the month
    // page's).
    void InserisciSelezioneArt(const QString& codice, const QString& descrizione, const QString& prezzo,
                               const QString& id, ListBox* lista, int riga) override;
    void InserisciSelezioneArtMese(const QString& codice, const QString& descrizione, const QString& prezzo,
                                   const QString& id, ListBox* lista, int riga) override;

    // The month list's columns: the month grids' common layout.
    enum MonthColumns {
        CodeCol = 0,
        DescriptionCol = 1,
        PriceCol = 2,
        QuantityCol = 3,
        TotalCol = 4,
        DeliveredCol = 5,
        PaidCol = 6,
        IdCol = MonthGrid::PurchaseIdColumn,
        ProductIdCol = MonthGrid::ProductIdColumn,
        MarkerCol = MonthGrid::MarkerColumn
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateControls0();
    void CreateControls1();
    void ConnectEvents();
    // Keeps the control among those Control() finds by name.
    template <typename C> C* add(C* c);
    // The year the month list is built for: the year typed (four digits, 1900 to 9999; 0 for any
    // other text), or the current year when the box is empty.
    int chosenYear() const;

    QList<QWidget*> m_controls;
    QString m_builtYear;  // the year box's text at the last build of the month list
    QString m_shownMonth; // customer, month and year the month list was last built for; "": none
    // Where the file stood when the month list was last built; no mark: the list shows no month.
    SQLiteDatabase::DataMark m_monthReadAt;

    QLabel* m_StaticText1 = nullptr;
    ListBox* m_ElencoClienti = nullptr;
    QLineEdit* m_CampoRicerca = nullptr;
    QPushButton* m_BevelButton1 = nullptr;
    QPushButton* m_BevelButton2 = nullptr;
    QPushButton* m_BevelButton3 = nullptr;
    QPushButton* m_BevelButton4 = nullptr;
    QTabWidget* m_TabPanel1 = nullptr;
    CampiPerDataBase* m_nome = nullptr;
    QLabel* m_StaticText2 = nullptr;
    CampiPerDataBase* m_indirizzo = nullptr;
    CampiPerDataBase* m_cap = nullptr;
    CampiPerDataBase* m_comune = nullptr;
    CampiPerDataBase* m_prov = nullptr;
    CampiPerDataBase* m_tel = nullptr;
    QLabel* m_StaticText3 = nullptr;
    QLabel* m_StaticText4 = nullptr;
    QLabel* m_StaticText5 = nullptr;
    QLabel* m_StaticText6 = nullptr;
    QLabel* m_StaticText7 = nullptr;
    QLabel* m_StaticText8 = nullptr;
    QLabel* m_StaticText9 = nullptr;
    QComboBox* m_zona = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QComboBox* m_MenuAnno = nullptr;
    QComboBox* m_MenuMese = nullptr;
    ListBoxModificabili* m_ListaMese = nullptr;
    QLabel* m_Label1 = nullptr;
    CampiPerDataBase* m_costoservizio = nullptr;
    QPushButton* m_BevelButton7 = nullptr;
    QPushButton* m_BevelButton5 = nullptr;
    QPushButton* m_BevelButton6 = nullptr;
    QComboBox* m_ZonaRicerca = nullptr;
};
