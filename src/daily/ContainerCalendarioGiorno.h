#pragma once

#include <QDate>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>

class Canvas;
class LabelSheet;
class ListBoxModificabili;
class QComboBox;
class QGroupBox;
class QRadioButton;

// "Daily calendar": a small month calendar to pick a day, the list of that day's deliveries of
// every customer or of one zone (a bold name row per customer, its purchases, and the day's
// total), edited in place and ticked as delivered; and the delivery labels of the listed
// purchases, previewed for the selected row and printed on a label printer or on A4 label sheets.
//
// The day list is filled by one query over the day's purchases; every edit and every tick is
// stored at once into the purchase of its own row (the id in the row's hidden cell 6), whichever
// row is selected. The label members are defined with the label drawing in labels/.
class ContainerCalendarioGiorno : public QWidget
{
    Q_OBJECT
public:
    // The elements of the two control arrays: a day button and a weekday heading, each with its
    // index in the array.
    class BevelButton1Element : public QPushButton
    {
    public:
        BevelButton1Element(qint64 index, QWidget* parent);
        qint64 Index() const { return m_index; }

    private:
        qint64 m_index;
    };
    class StaticText1Element : public QLabel
    {
    public:
        StaticText1Element(qint64 index, QWidget* parent);
        qint64 Index() const { return m_index; }

    private:
        qint64 m_index;
    };

    // The columns of ListaGiorno: six shown, then the two hidden cells of a purchase row.
    enum Columns {
        CodeCol = 0,
        DescriptionCol = 1,
        PriceCol = 2,
        QuantityCol = 3,
        TotalCol = 4,
        DeliveredCol = 5,
        PurchaseIdCol = 6,
        CustomerIdCol = 7
    };

    explicit ContainerCalendarioGiorno(QWidget* parent = nullptr);
    ~ContainerCalendarioGiorno() override;

    // --- properties
    // The chosen day; null until the page has opened.
    QDate whichDate;
    // The acquisti id of the purchase row selected in ListaGiorno; empty for any other row or none.
    QString IdRigaGiorno;
    // The origin of the label being printed on an A4 sheet, in points.
    qint64 xEtichettaA4 = 0;
    qint64 yEtichettaA4 = 0;

    // --- controls
    QLabel* Titolo() const { return m_Titolo; }
    QGroupBox* GroupBox1() const { return m_GroupBox1; }
    // Day button `index` (0..36), seven to a row, Sunday first; nullptr outside the array.
    BevelButton1Element* BevelButton1(int index) const;
    QPushButton* PushButton1() const { return m_PushButton1; } // ">"
    QPushButton* PushButton2() const { return m_PushButton2; } // "<"
    QPushButton* PushButton3() const { return m_PushButton3; } // "Today"
    // Weekday heading `index` (0 Sunday .. 6 Saturday); nullptr outside the array.
    StaticText1Element* StaticText1(int index) const;
    QComboBox* PopupMonth() const { return m_PopupMonth; }
    QComboBox* PopupYear() const { return m_PopupYear; }
    ListBoxModificabili* ListaGiorno() const { return m_ListaGiorno; }
    QLabel* DataSelezionata() const { return m_DataSelezionata; }
    Canvas* CanvasAnteprima() const { return m_CanvasAnteprima; }
    QPushButton* BevelButton2() const { return m_BevelButton2; } // print the labels
    QLabel* StaticText2() const { return m_StaticText2; }
    QComboBox* ImpostazioneEtichetta() const { return m_ImpostazioneEtichetta; }
    QComboBox* Zona() const { return m_Zona; }
    QLabel* StaticText3() const { return m_StaticText3; }
    QComboBox* StileEtichetta() const { return m_StileEtichetta; }
    QLabel* StaticText4() const { return m_StaticText4; }
    QRadioButton* RadioDymo() const { return m_RadioDymo; }
    QRadioButton* RadioA4() const { return m_RadioA4; }
    QPushButton* BevelButton3() const { return m_BevelButton3; } // print the list
    QRadioButton* RadioA5() const { return m_RadioA5; }

    // --- the day calendar
    void BevelButton1_Action(BevelButton1Element* button);
    void PushButton1_Action(); // next month
    void PushButton2_Action(); // previous month
    void PushButton3_Action(); // today
    void PopupMonth_Change();
    void PopupYear_Change();
    void Event_Open();
    // Shows the month of whichDate on the two pop-ups and the day buttons.
    void update();

    // --- the day list
    void ListaGiorno_Change();
    void ListaGiorno_CellAction(int row, int column);
    bool ListaGiorno_CellKeyDown2(int row, int column, const QString& key);
    void ListaGiorno_CellLostFocus(int row, int column);
    void ListaGiorno_CellTextChange(int row, int column);
    bool ListaGiorno_HeaderPressed(int column);
    void BevelButton2_Action(); // Print (labels)
    void ImpostazioneEtichetta_Change();
    void Zona_Change();
    void StileEtichetta_Change();
    void BevelButton3_Action(); // Print list
    // Fills ListaGiorno with the purchases of whichDate, for every customer or the chosen zone.
    void RigeneraElencoGiorno();
    // Fills the zone menu with the customers' zones and "Select all", which it selects; the
    // list is then rebuilt for every customer.
    void RigeneraMenuZona();
    QString TotaleRiga(const QString& prezzo, const QString& quantita) const;

    // --- the delivery labels (ContainerCalendarioGiornoLabels.cpp)
    // The blank label in the preview.
    void AzzeraAnteprima();
    // The selected purchase row's label in the preview; nothing while IdRigaGiorno is empty.
    void RidisegnaAnteprima();
    // The labels of the listed purchases on the label printer, one label to a page.
    void StampaEtichetteDymo();
    // The same on A4 sheets of 89 x 36 mm labels (14 to a page) and of 70 x 36 mm labels (24).
    void StampaEtichetteA4();
    void StampaEtichetteA4NEW();
    // The origin of label position `index` (from 1) of either sheet into xEtichettaA4 and
    // yEtichettaA4; a position the sheet does not have changes nothing.
    void ImpostaPosizioneEtichettaA4(qint64 index);
    void ImpostaPosizioneEtichettaA4NEW(qint64 index);
    QString TroncaRigaPerStampa(const QString& riga) const;

    // The day the list was last filled for: the labels print the products of that day, which is
    // the day the list shows, also after the calendar has moved to another month.
    QDate listDay() const { return m_listDay; }

private:
    void createControls();
    // The calendar in its group box, the day's list and its date, the label controls.
    void createCalendar(const QFont& font10);
    void createDayList(const QFont& font10);
    void createLabelControls(const QFont& font10);
    void connectEvents();
    // Whether a row is one purchase (it has its acquisti id).
    bool purchaseRow(int row) const;
    // The day's total rows as the purchase rows' totals now add up.
    void updateDayTotal();
    int firstYear() const;
    int lastYear() const;
    int selectedYear() const;
    void printLabels(const LabelSheet* sheet, void (ContainerCalendarioGiorno::*placer)(qint64));

    QLabel* m_Titolo = nullptr;
    QGroupBox* m_GroupBox1 = nullptr;
    std::array<BevelButton1Element*, 37> m_BevelButton1{};
    QPushButton* m_PushButton1 = nullptr;
    QPushButton* m_PushButton2 = nullptr;
    QPushButton* m_PushButton3 = nullptr;
    std::array<StaticText1Element*, 7> m_StaticText1{};
    QComboBox* m_PopupMonth = nullptr;
    QComboBox* m_PopupYear = nullptr;
    ListBoxModificabili* m_ListaGiorno = nullptr;
    QLabel* m_DataSelezionata = nullptr;
    Canvas* m_CanvasAnteprima = nullptr;
    QPushButton* m_BevelButton2 = nullptr;
    QLabel* m_StaticText2 = nullptr;
    QComboBox* m_ImpostazioneEtichetta = nullptr;
    QComboBox* m_Zona = nullptr;
    QLabel* m_StaticText3 = nullptr;
    QComboBox* m_StileEtichetta = nullptr;
    QLabel* m_StaticText4 = nullptr;
    QRadioButton* m_RadioDymo = nullptr;
    QRadioButton* m_RadioA4 = nullptr;
    QPushButton* m_BevelButton3 = nullptr;
    QRadioButton* m_RadioA5 = nullptr;

    QDate m_listDay;
    QString m_listZone; // the zone the list was last filled for; empty: every customer
};
