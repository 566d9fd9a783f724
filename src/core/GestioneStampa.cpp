#include "core/GestioneStampa.h"

#include "core/Lingua.h"
#include "core/Paper.h"
#include "core/Seams.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <cmath>

namespace GestioneStampa
{
QByteArray FormatoDiStampa;

namespace
{
const QByteArray kHeader = "PandixPageSetup 1";

QByteArray number(double v)
{
    return QByteArray::number(v, 'g', 17);
}

QByteArray encoded(const QString& s)
{
    return QUrl::toPercentEncoding(s);
}

QString decoded(const QByteArray& s)
{
    return QUrl::fromPercentEncoding(s);
}

// The setup of this run when the file cannot take it (its place is a folder, or cannot be
// written): it serves every print until the program ends, so the dialog is not shown again.
QByteArray notStored;
QString notStoredAt; // the file that could not be written; said once

// Writes the whole setup at once: the file is either the old one or the new one, never half.
bool store(const QByteArray& setup)
{
    const QString path = pageSetupFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(setup) == setup.size() && file.commit()) {
        notStored.clear();
        notStoredAt.clear();
        return true;
    }
    notStored = setup;
    // Said once: every later print would meet the same wall.
    if (notStoredAt != path)
        MsgBox(Lingua::kSetupNotStored().arg(QDir::toNativeSeparators(path), file.errorString()));
    notStoredAt = path;
    return false;
}

bool readStored(QByteArray* setup)
{
    QFile file(pageSetupFile());
    if (!file.open(QIODevice::ReadOnly)) return false;
    *setup = file.readAll();
    return true;
}

// The setup shown by the dialog; false when the user cancelled. `shown` gets what it ended on. The
// dialog opens on the setup of this run, else on the stored one: confirming it unchanged keeps it.
bool runDialog(QByteArray* shown)
{
    QPrinter printer;
    QByteArray stored;
    if (!FormatoDiStampa.isEmpty())
        applyPageSetup(FormatoDiStampa, printer);
    else if (readStored(&stored))
        applyPageSetup(stored, printer);
    const bool confirmed = Seams::current().pageSetup(printer, nullptr);
    *shown = pageSetupText(printer);
    return confirmed;
}

// A stored setup that cannot be applied (damaged, cut short, of another version, empty) serves
// no print: it counts as none.
bool usable(const QByteArray& setup)
{
    QPrinter scratch;
    scratch.setOutputFormat(QPrinter::PdfFormat);
    return applyPageSetup(setup, scratch);
}

bool storedUsable()
{
    QByteArray setup;
    return readStored(&setup) && usable(setup);
}

bool runSetupDialog(QByteArray* stored)
{
    QByteArray shown;
    const bool confirmed = runDialog(&shown);
    if (confirmed) {
        FormatoDiStampa = shown;
        store(shown);
        *stored = shown;
    } else if (!storedUsable()) {
        // Cancelled with no usable setup stored: the setup the dialog opened with becomes the
        // stored one.
        store(shown);
        *stored = shown;
    }
    return confirmed;
}
} // namespace

QString pageSetupFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("pandixprintprefs"));
}

bool ImpostaFormatoDiStampa()
{
    QByteArray stored;
    return runSetupDialog(&stored);
}

QByteArray CaricaFormatoDiStampa()
{
    QByteArray setup;
    if (readStored(&setup) && usable(setup)) return setup;
    if (!notStored.isEmpty() && notStoredAt == pageSetupFile()) return notStored;
    QByteArray stored;
    runSetupDialog(&stored);
    if (readStored(&setup)) return setup;
    // The file could not be written or read back: what the dialog gave still serves this print.
    return stored;
}

QByteArray pageSetupText(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QPageSize size = layout.pageSize();
    const QMarginsF margins = layout.margins();
    QByteArray out = kHeader + '\n';
    out += "printer=" + encoded(printer.printerName()) + '\n';
    out += "size=" + QByteArray::number(int(size.id())) + '\n';
    out += "sizeName=" + encoded(size.name()) + '\n';
    // The printer's own name for its paper, by which the same printer finds it again.
    out += "sizeKey=" + encoded(size.key()) + '\n';
    out += "width=" + number(size.definitionSize().width()) + '\n';
    out += "height=" + number(size.definitionSize().height()) + '\n';
    out += "sizeUnits=" + QByteArray::number(int(size.definitionUnits())) + '\n';
    out += "orientation=" + QByteArray::number(int(layout.orientation())) + '\n';
    out += "units=" + QByteArray::number(int(layout.units())) + '\n';
    out += "margins=" + number(margins.left()) + ',' + number(margins.top()) + ',' + number(margins.right()) +
           ',' + number(margins.bottom()) + '\n';
    return out;
}

bool applyPageSetup(const QByteArray& setup, QPrinter& printer)
{
    // A text cut short lacks its last line end or one of its lines.
    if (!setup.endsWith('\n')) return false;
    const QList<QByteArray> lines = setup.chopped(1).split('\n');
    if (lines.isEmpty() || lines.first() != kHeader) return false;
    QHash<QByteArray, QByteArray> values;
    for (const QByteArray& line : lines) {
        const int eq = line.indexOf('=');
        if (eq > 0) values.insert(line.left(eq), line.mid(eq + 1));
    }
    for (const char* key :
         {"printer", "size", "sizeName", "width", "height", "sizeUnits", "orientation", "units", "margins"})
        if (!values.contains(key)) return false;
    bool ok = true;
    auto integer = [&](const char* key, int low, int high) {
        bool read = false;
        const int v = values.value(key).toInt(&read);
        if (!read || v < low || v > high) ok = false;
        return v;
    };
    auto real = [&](const QByteArray& text) {
        bool read = false;
        const double v = text.toDouble(&read);
        if (!read || !std::isfinite(v) || v < 0) ok = false;
        return v;
    };
    const int sizeId = integer("size", 0, QPageSize::LastPageSize);
    const int sizeUnits = integer("sizeUnits", 0, QPageSize::Cicero);
    const int orientation = integer("orientation", 0, 1);
    const int units = integer("units", 0, QPageLayout::Cicero);
    const double width = real(values.value("width"));
    const double height = real(values.value("height"));
    const QList<QByteArray> m = values.value("margins").split(',');
    if (m.size() != 4) return false;
    const QMarginsF margins(real(m[0]), real(m[1]), real(m[2]), real(m[3]));
    if (!ok) return false;

    const QPageSize size = sizeId == QPageSize::Custom
                               ? QPageSize(QSizeF(width, height), QPageSize::Unit(sizeUnits),
                                           decoded(values.value("sizeName")), QPageSize::ExactMatch)
                               : QPageSize(QPageSize::PageSizeId(sizeId));
    if (!size.isValid()) return false;
    const QSizeF points = size.sizePoints();
    if (points.width() > 100000 || points.height() > 100000) return false;
    // The margins leave some of the paper to print on.
    QSizeF paper = size.size(QPageSize::Unit(units));
    if (orientation == QPageLayout::Landscape) paper.transpose();
    if (margins.left() + margins.right() >= paper.width() ||
        margins.top() + margins.bottom() >= paper.height())
        return false;

    const QString name = decoded(values.value("printer"));
    if (printer.outputFormat() == QPrinter::NativeFormat && !name.isEmpty() &&
        QPrinterInfo::availablePrinterNames().contains(name))
        printer.setPrinterName(name);

    // A paper the printer named (a setup stored before the key was kept has none) is that paper of
    // the printer, not another of nearly the same size.
    QPageSize own = size;
    const QString key = decoded(values.value("sizeKey"));
    if (!key.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        for (const QPageSize& candidate : QPrinterInfo(printer).supportedPageSizes())
            if (candidate.key() == key) own = candidate;
    Paper::Set(printer,
               QPageLayout(own, QPageLayout::Orientation(orientation), margins, QPageLayout::Unit(units)));
    return true;
}
} // namespace GestioneStampa
