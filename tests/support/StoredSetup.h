#pragma once

#include "core/GestioneStampa.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSaveFile>
#include <QTest>

// The label printer's paper, 89 x 36 mm, as a page setup holds it.
inline QPageLayout LabelPaper()
{
    return QPageLayout(QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

inline QPageLayout A4Paper()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// Stores a page setup, as the page-setup dialog would have, for the next print run.
inline void storePageSetup(const QPageLayout& layout)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(layout);
    const QString file = GestioneStampa::pageSetupFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(pageSetupText(printer));
    QVERIFY(out.commit());
}
