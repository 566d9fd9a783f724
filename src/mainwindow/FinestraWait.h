#pragma once

#include <QDialog>

class QLabel;

// The small window that asks the user to wait while the manual downloads. At most one exists at a
// time; it has no window buttons.
class FinestraWait : public QDialog
{
    Q_OBJECT
public:
    // Builds the window and shows it.
    explicit FinestraWait(QWidget* parent = nullptr);

    QLabel* StaticText1() const { return m_StaticText1; }

private:
    QLabel* m_StaticText1 = nullptr;
};

// The open wait window, or a new one.
FinestraWait* IstanzaFinestraWait();
// The open wait window, or nullptr.
FinestraWait* openWaitWindow();
