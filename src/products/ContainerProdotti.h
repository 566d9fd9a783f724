#pragma once

#include <QString>
#include <QWidget>

class CampiPerDataBase;
class ListBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The products page: the catalogue (table prodotti) searched by any text within its code or
// description, one product shown in the entry fields to change or delete it, or the fields
// cleared to enter a new one.
//
// The entry fields are CampiPerDataBase controls named like the columns they edit; the page
// moves a product between them and the database by those names.
class ContainerProdotti : public QWidget
{
    Q_OBJECT
public:
    explicit ContainerProdotti(QWidget* parent = nullptr);

    // The id of the product in the fields, as decimal text; empty: "Confirm" inserts a new one.
    QString IdProdottoSelezionato;

    QLabel* StaticText1() const { return m_StaticText1; }
    ListBox* ElencoProdotti() const { return m_ElencoProdotti; }
    QLineEdit* CampoRicerca() const { return m_CampoRicerca; }
    QPushButton* BevelButton1() const { return m_BevelButton1; }
    CampiPerDataBase* codice() const { return m_codice; }
    QLabel* StaticText2() const { return m_StaticText2; }
    CampiPerDataBase* descrizione() const { return m_descrizione; }
    CampiPerDataBase* prezzo() const { return m_prezzo; }
    QLabel* StaticText3() const { return m_StaticText3; }
    QLabel* StaticText4() const { return m_StaticText4; }
    QPushButton* BevelButton2() const { return m_BevelButton2; }
    QPushButton* BevelButton3() const { return m_BevelButton3; }
    QPushButton* BevelButton4() const { return m_BevelButton4; }

    void ElencoProdotti_Change();
    // A key typed in the search field, as its one-character text; true when it was used up.
    bool CampoRicerca_KeyDown(const QString& key);
    void BevelButton1_Action(); // Search
    void BevelButton2_Action(); // Clear
    void BevelButton3_Action(); // Delete
    void BevelButton4_Action(); // Confirm
    void Event_Open();
    void EseguiRicerca();
    void AzzeraCampi();
    // Loads the product IdProdottoSelezionato into the fields; false when it could not (the fields
    // then keep their text).
    bool RecuperaDatiDaDB();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_StaticText1 = nullptr;
    ListBox* m_ElencoProdotti = nullptr;
    QLineEdit* m_CampoRicerca = nullptr;
    QPushButton* m_BevelButton1 = nullptr;
    CampiPerDataBase* m_codice = nullptr;
    QLabel* m_StaticText2 = nullptr;
    CampiPerDataBase* m_descrizione = nullptr;
    CampiPerDataBase* m_prezzo = nullptr;
    QLabel* m_StaticText3 = nullptr;
    QLabel* m_StaticText4 = nullptr;
    QPushButton* m_BevelButton2 = nullptr;
    QPushButton* m_BevelButton3 = nullptr;
    QPushButton* m_BevelButton4 = nullptr;
};
