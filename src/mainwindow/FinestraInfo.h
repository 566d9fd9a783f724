#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About window: the maker's logo with the program's version on it, the product line, a short
// description and three buttons (contact mail, web site, close). At most one exists at a time; it is
// modal over the window it opens on and fixed in size.
class FinestraInfo : public QDialog
{
    Q_OBJECT
public:
    // Builds the window over `parent` and shows it.
    explicit FinestraInfo(QWidget* parent = nullptr);

    QLabel* Canvas1() const { return m_Canvas1; }
    QLabel* TestoVersione() const { return m_TestoVersione; }
    QLabel* StaticText1() const { return m_StaticText1; }
    QLabel* StaticText2() const { return m_StaticText2; }
    QPushButton* BevelButton2() const { return m_BevelButton2; }
    QPushButton* BevelButton3() const { return m_BevelButton3; }
    QPushButton* BevelButton4() const { return m_BevelButton4; }

    void BevelButton2_Action(); // "Contact us": a new mail to the maker
    void BevelButton3_Action(); // "Other softwares": the maker's web site
    void BevelButton4_Action(); // "Close"
    // Writes the application's version on the logo.
    void Event_Open();

private:
    QLabel* m_Canvas1 = nullptr;
    QLabel* m_TestoVersione = nullptr;
    QLabel* m_StaticText1 = nullptr;
    QLabel* m_StaticText2 = nullptr;
    QPushButton* m_BevelButton2 = nullptr;
    QPushButton* m_BevelButton3 = nullptr;
    QPushButton* m_BevelButton4 = nullptr;
};

// The open About window, or a new one over `parent` (the active window when none is given).
FinestraInfo* IstanzaFinestraInfo(QWidget* parent = nullptr);
