#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

// The small dialog in which the month page picks a day of the month it shows, to add an empty
// purchase row for its selected customer on that day. "Ok" inserts the row and closes; closing it
// any other way inserts nothing. The month page reloads its lists once the dialog has closed.
//
// The dialog is modal within the window it belongs to from the moment it is created, and deletes
// itself when it closes, so the next request gets a new dialog with an empty day menu.
class FinestraSelezionaGIorno : public QDialog
{
    Q_OBJECT
public:
    explicit FinestraSelezionaGIorno(QWidget* parent = nullptr);

    qint64 MeseSelezionato = 0;
    qint64 AnnoSelezionato = 0;
    QString IdClienteSelezionato;

    QLabel* StaticText1() const { return m_StaticText1; }
    QComboBox* MenuGiorno() const { return m_MenuGiorno; }
    QPushButton* BevelButton1() const { return m_BevelButton1; }

    // Pressing "Ok".
    void BevelButton1_Action();
    // Keeps month, year and customer, and appends the days 1..n of that month to the day menu,
    // day 1 selected.
    void ComposizioneMenuGIorno(qint64 mese, qint64 anno, const QString& customerId);

private:
    QLabel* m_StaticText1 = nullptr;
    QComboBox* m_MenuGiorno = nullptr;
    QPushButton* m_BevelButton1 = nullptr;
};

// The open day picker, or a new one, shown at once, modal within `window` (the active window
// when none is given).
FinestraSelezionaGIorno* IstanzaFinestraSelezionaGIorno(QWidget* window = nullptr);
