#include "products/FinestraSelezionaGIorno.h"

#include "controls/Anchor.h"
#include "core/GestioneDB.h"
#include "core/LeadingNumber.h"
#include "core/Lingua.h"
#include "core/Seams.h"
#include "core/Utilita.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTime>

namespace
{
QPointer<FinestraSelezionaGIorno> openWindow;
}

FinestraSelezionaGIorno::FinestraSelezionaGIorno(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName("FinestraSelezionaGIorno");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle("senza titolo");
    resize(150, 100);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setSizeGripEnabled(false);

    m_StaticText1 = new QLabel(this);
    m_StaticText1->setObjectName("StaticText1");
    m_StaticText1->setGeometry(7, 7, 136, 20);
    Anchor::lock(m_StaticText1, {7, 7, 136, 20}, Anchor::Left | Anchor::Top | Anchor::Right, {150, 100});
    m_StaticText1->setText(Lingua::kSelezionaGiorno());
    m_StaticText1->setAlignment(Qt::AlignCenter);
    m_StaticText1->setAutoFillBackground(true);
    QFont font = m_StaticText1->font();
    font.setPointSize(10);
    m_StaticText1->setFont(font);
    QPalette palette = m_StaticText1->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    m_StaticText1->setPalette(palette);

    m_MenuGiorno = new QComboBox(this);
    m_MenuGiorno->setObjectName("MenuGiorno");
    m_MenuGiorno->setGeometry(35, 40, 80, 20);

    m_BevelButton1 = new QPushButton("Ok", this);
    m_BevelButton1->setObjectName("BevelButton1");
    m_BevelButton1->setGeometry(45, 72, 60, 22);
    m_BevelButton1->setFocusPolicy(Qt::NoFocus);
    m_BevelButton1->setAutoDefault(false);
    connect(m_BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
}

void FinestraSelezionaGIorno::ComposizioneMenuGIorno(qint64 mese, qint64 anno, const QString& customerId)
{
    IdClienteSelezionato = customerId;
    AnnoSelezionato = anno;
    MeseSelezionato = mese;

    // A month that is no calendar month (a month 13, a year not of four digits) has no days to
    // offer.
    const QDate firstOne = isValidYear(anno) ? QDate(int(anno), int(mese), 1) : QDate();
    const int days = firstOne.isValid() ? firstOne.daysInMonth() : 0;
    for (int i = 1; i <= days; ++i)
        m_MenuGiorno->addItem(QString::number(i));
    if (m_MenuGiorno->count() > 0) m_MenuGiorno->setCurrentIndex(0);
}

void FinestraSelezionaGIorno::BevelButton1_Action()
{
    const qint64 giorno = leadingNumber(m_MenuGiorno->currentText());
    const QDate data = isValidYear(AnnoSelezionato)
                           ? QDate(int(AnnoSelezionato), int(MeseSelezionato), int(giorno))
                           : QDate();
    if (!data.isValid()) {
        // No day chosen (an empty menu), or a year no grid shows: such a purchase would be lost
        // to every list.
        Beep();
        return;
    }

    DatabaseRecord record;
    // The row keeps the moment of "Ok" as its time of day.
    record.DateTimeColumn("data", QDateTime(data, Seams::current().now().time()));
    record.IntegerColumn("giorno", data.day());
    record.IntegerColumn("mese", data.month());
    record.IntegerColumn("anno", data.year());
    record.Column("descrizione", Lingua::kNuovaRiga());
    record.IntegerColumn("idcli", leadingNumber(IdClienteSelezionato));
    // A failed insert shows the database's message; the month page's reload then simply lacks
    // the row, so closing hides nothing.
    if (ConnessioneDB.InsertRecord("acquisti", record)) ConnessioneDB.Commit();
    accept();
}

FinestraSelezionaGIorno* IstanzaFinestraSelezionaGIorno(QWidget* window)
{
    if (!openWindow) {
        if (!window) window = QApplication::activeWindow();
        openWindow = new FinestraSelezionaGIorno(window);
        openWindow->show();
    }
    return openWindow;
}
