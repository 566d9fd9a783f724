#pragma once

// What the print runs into PDF files share: the sample days of labels, a run of the day's
// labels into a PDF, and the words of a printed page with their boxes.

#include "controls/Canvas.h"
#include "controls/ListBoxModificabili.h"
#include "core/GestioneStampa.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "labels/LabelPreview.h"
#include "labels/LabelSheet.h"
#include "printing/RecordingGraphics.h"

#include "../daily/DailyFixture.h"
#include "PdfTools.h"
#include "PrintDialogAnswer.h"
#include "RecordingSeams.h"
#include "StoredSetup.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRectF>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

namespace LabelsPdfFixture
{
using namespace giorno;

inline const QDate sampleDay(2021, 3, 5);

// The words of a PDF page with their boxes, from pdftotext -bbox: "word xMin yMin xMax yMax".
inline QList<QStringList> words(const QString& pdf, int page)
{
    const QString html = PdfTools::run(
        "PDFTOTEXT", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    QList<QStringList> out;
    static const QRegularExpression re(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto m = re.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        out << QStringList({w.captured(5), w.captured(1), w.captured(2), w.captured(3), w.captured(4)});
    }
    return out;
}

// One word of a printed PDF and its box, in points from the top left corner of its page.
struct Word {
    int page;
    QString testo;
    QRectF box;
};

// Every word of every page, in the order pdftotext reads them.
inline QList<Word> allWords(const QString& pdf)
{
    const QString html = PdfTools::run("PDFTOTEXT", {"-bbox", pdf, "-"});
    QList<Word> out;
    static const QRegularExpression re(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
        "yMax=\"([\\d.]+)\">([^<]*)</word>");
    int page = 0;
    for (auto m = re.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        if (w.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        out << Word{page, w.captured(5),
                    QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                           QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))};
    }
    return out;
}

// The cells a label of `rows` product lines takes: five lines to a label.
inline int cellsOf(int rows)
{
    return rows <= 5 ? 1 : 1 + (rows - 5 + 4) / 5;
}

inline QStringList where(const QList<QStringList>& words, const QString& word)
{
    for (const QStringList& w : words)
        if (w[0] == word) return w;
    return {};
}

// A test class of print runs: a folder for their PDF files and the sample days.
class LabelRuns : public QObject
{
protected:
    QTemporaryDir folder;

    // The day's list with `clienti` customers, the i-th with i products (at most 3).
    void giorno(const TestDb& db, int clienti)
    {
        for (int i = 1; i <= clienti; ++i) {
            const qint64 id = customer(db, QString("Cliente%1").arg(i, 2, 10, QChar('0')), "NORD",
                                       QString("Via Verdi %1").arg(i), "20100", "Milano", "MI");
            for (int k = 1; k <= 1 + (i - 1) % 3; ++k)
                purchase(db, id, sampleDay, QString("P%1").arg(k),
                         QString::fromUtf8("Pane di Altamura n°%1").arg(k), 1.5 * k, k);
        }
    }

    QString listPrinter(ContainerCalendarioGiorno& page, RecordingSeams& seams, const QString& nome)
    {
        const QString pdf = folder.filePath(nome);
        seams.onPrintDialog = [pdf](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        page.BevelButton2_Action();
        return pdf;
    }

    // Customers with lists of 1, 6, 7 and 12 products and one whose name, address and product do
    // not fit any label; the list reads them in this order.
    void fillSampleDay(const TestDb& db)
    {
        const QList<QPair<QString, int>> clienti = {
            {"Aa Corto", 1}, {"Bb Sei", 6}, {"Cc Sette", 7}, {"Dd Dodici", 12}};
        for (const auto& [nome, prodotti] : clienti) {
            const qint64 id = customer(db, nome, "NORD", "Via Verdi 1", "20100", "Milano", "MI");
            for (int k = 1; k <= prodotti; ++k)
                purchase(db, id, sampleDay, QString("P%1").arg(k, 2, 10, QChar('0')), "Pane", 1.5, k);
        }
        const qint64 longText = customer(db, "Ee Nome Lunghissimo Della Panetteria Di Quartiere Srl", "NORD",
                                         "Via Lunghissima dei Fornai e dei Pasticceri Riuniti 12345", "20100",
                                         "Cassina de' Pecchi Con Un Nome Ancora Lungo", "MI");
        purchase(db, longText, sampleDay, "PANEGRANDE", "PANE CASERECCIO DI SEMOLA RIMACINATA", 1234.5, 12);
    }
};
} // namespace LabelsPdfFixture
