#pragma once

// What the tests of the customers page share: sample purchases, picking a customer and a
// month as the user does, and reading the lists and prints.

#include "controls/CampiPerDataBase.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "core/GestioneDB.h"
#include "core/GestioneStampa.h"
#include "core/HeldFile.h"
#include "customers/ContainerClienti.h"
#include "customers/CustomerCards.h"
#include "printing/RecordingGraphics.h"
#include "products/FinestraSelezioneArticolo.h"

#include "OtherConnection.h"
#include "PdfTools.h"
#include "PrintDialogAnswer.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"
#include "Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace CustomersFixture
{

inline QStringList column(const ListBox* l, int col)
{
    QStringList texts;
    for (int r = 0; r < l->ListCount(); ++r)
        texts << l->Cell(r, col);
    return texts;
}

inline void pick(ContainerClienti& p, const QString& nome)
{
    const int riga = rowWith(p.ElencoClienti(), 0, nome);
    QVERIFY2(riga >= 0, qPrintable(nome));
    p.ElencoClienti()->SetListIndex(riga);
}

// Shows the month and year on the billing tab the way the user picks them: the year typed, then
// the month chosen, which builds the list.
inline void showMonth(ContainerClienti& p, int mese, int anno)
{
    p.MenuAnno()->setEditText(QString::number(anno));
    if (p.MenuMese()->currentIndex() == mese - 1)
        p.MenuMese_Change();
    else
        p.MenuMese()->setCurrentIndex(mese - 1);
}

// The rows of the month list that follow the given day's row, up to the next day row.
inline QList<int> purchasesOfDay(const ListBox* l, int giorno)
{
    int dayRows = 0;
    QList<int> out;
    for (int r = 0; r < l->ListCount(); ++r) {
        if (!l->Cell(r, 10).isEmpty()) {
            ++dayRows;
            continue;
        }
        if (dayRows == giorno) out << r;
    }
    return out;
}

// The printable area of an A4 page, in points from the paper's corner, as the printer dialog's
// printer gives it.
inline QRectF printableArea()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return printer.pageLayout().paintRectPoints();
}

// The first word `testo` on page `page` (on the line whose top is `riga`, when given); a null
// box when there is none.
QRectF word(const QList<PdfTools::Word>& words, const QString& testo, int page = 1, double riga = -1)
{
    for (const PdfTools::Word& p : words)
        if (p.page == page && p.testo == testo && (riga < 0 || qAbs(p.box.top() - riga) < 1)) return p.box;
    return {};
}

qint64 newPurchase(TestDb& db, qint64 customer, const QDate& giorno, double prezzo, double quantita,
                   double totale, const QVariant& consegnato, const QVariant& pagato,
                   const QVariant& product = 1)
{
    db.exec("insert into acquisti (idcli, idprodotto, data, giorno, mese, anno, codice, descrizione, prezzo, "
            "quantita, totale, consegnato, pagato) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {customer, product, giorno.toString("yyyy-MM-dd 00:00:00"), giorno.day(), giorno.month(),
             giorno.year(), "PAN01", "Pane comune", prezzo, quantita, totale, consegnato, pagato});
    return db.value("select max(id) from acquisti").toLongLong();
}

inline void keep(QWidget& w, const QString& nome)
{
    const QString folder = qEnvironmentVariable("PANDIX_SHOTS");
    if (!folder.isEmpty()) w.grab().save(folder + "/" + nome);
}

} // namespace CustomersFixture
