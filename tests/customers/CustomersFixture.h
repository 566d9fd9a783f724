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
#include "customers/SchedeClienti.h"
#include "printing/RecordingGraphics.h"
#include "products/FinestraSelezioneArticolo.h"

#include "AltraConnessione.h"
#include "DialogoStampa.h"
#include "Digita.h"
#include "RecordingSeams.h"
#include "StrumentiPdf.h"
#include "TestDb.h"
#include "TestMain.h"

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

inline QStringList colonna(const ListBox* l, int col)
{
    QStringList testi;
    for (int r = 0; r < l->ListCount(); ++r)
        testi << l->Cell(r, col);
    return testi;
}

inline void seleziona(ContainerClienti& p, const QString& nome)
{
    const int riga = RigaCon(p.ElencoClienti(), 0, nome);
    QVERIFY2(riga >= 0, qPrintable(nome));
    p.ElencoClienti()->SetListIndex(riga);
}

// Shows the month and year on the billing tab the way the user picks them: the year typed, then
// the month chosen, which builds the list.
inline void mostraMese(ContainerClienti& p, int mese, int anno)
{
    p.MenuAnno()->setEditText(QString::number(anno));
    if (p.MenuMese()->currentIndex() == mese - 1)
        p.MenuMese_Change();
    else
        p.MenuMese()->setCurrentIndex(mese - 1);
}

// The rows of the month list that follow the given day's row, up to the next day row.
inline QList<int> acquistiDelGiorno(const ListBox* l, int giorno)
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
inline QRectF areaStampabile()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return printer.pageLayout().paintRectPoints();
}

// The first word `testo` on page `pagina` (on the line whose top is `riga`, when given); a null
// box when there is none.
QRectF parola(const QList<StrumentiPdf::Parola>& parole, const QString& testo, int pagina = 1,
              double riga = -1)
{
    for (const StrumentiPdf::Parola& p : parole)
        if (p.pagina == pagina && p.testo == testo && (riga < 0 || qAbs(p.box.top() - riga) < 1))
            return p.box;
    return {};
}

qint64 nuovoAcquisto(TestDb& db, qint64 cliente, const QDate& giorno, double prezzo, double quantita,
                     double totale, const QVariant& consegnato, const QVariant& pagato,
                     const QVariant& prodotto = 1)
{
    db.exec("insert into acquisti (idcli, idprodotto, data, giorno, mese, anno, codice, descrizione, prezzo, "
            "quantita, totale, consegnato, pagato) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {cliente, prodotto, giorno.toString("yyyy-MM-dd 00:00:00"), giorno.day(), giorno.month(),
             giorno.year(), "PAN01", "Pane comune", prezzo, quantita, totale, consegnato, pagato});
    return db.value("select max(id) from acquisti").toLongLong();
}

inline void tieni(QWidget& w, const QString& nome)
{
    const QString cartella = qEnvironmentVariable("PANDIX_SHOTS");
    if (!cartella.isEmpty()) w.grab().save(cartella + "/" + nome);
}

} // namespace CustomersFixture
