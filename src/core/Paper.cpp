#include "core/Paper.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <cmath>

namespace Paper
{
namespace
{
// Sizes stored in whole points, or shown in the dialog to two decimals of a millimetre, come back
// a little off.
bool sameSize(const QSizeF& a, const QSizeF& b, double play)
{
    return std::abs(a.width() - b.width()) <= play && std::abs(a.height() - b.height()) <= play;
}
} // namespace

namespace
{
// Selects item `index` so that the controls take its paper, also when the list already showed it:
// Qt's controls take a paper only from a change of the list.
void select(QComboBox* sizes, int index)
{
    sizes->blockSignals(true);
    sizes->setCurrentIndex(-1);
    sizes->blockSignals(false);
    sizes->setCurrentIndex(index);
}
} // namespace

void ShowInDialog(QWidget* dialog, const QPageLayout& layout)
{
    auto* sizes = dialog ? dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")) : nullptr;
    if (!sizes || !layout.isValid()) return;
    const QPageSize paper = layout.pageSize();
    int listed = sizes->findData(QVariant::fromValue(paper));
    int custom = -1;
    for (int i = 0; i < sizes->count() && listed < 0; ++i) {
        const QVariant data = sizes->itemData(i);
        if (!data.canConvert<QPageSize>() || !data.value<QPageSize>().isValid()) {
            custom = i; // the one entry without a paper of its own
            continue;
        }
        const QPageSize item = data.value<QPageSize>();
        if (item.key() == paper.key() || sameSize(item.sizePoints(), paper.sizePoints(), 0.5)) listed = i;
    }
    if (listed >= 0) {
        select(sizes, listed);
        return;
    }
    auto* width = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
    auto* height = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
    if (custom < 0 || !width || !height) {
        // A printer without this paper or custom sizes: the paper shown is the one OK gives, not
        // the one the printer held unseen.
        if (sizes->currentIndex() >= 0) select(sizes, sizes->currentIndex());
        return;
    }
    select(sizes, custom);
    QPageLayout::Unit unit = layout.units();
    if (auto* units = dialog->findChild<QComboBox*>(QStringLiteral("unitCombo"));
        units && units->currentData().canConvert<QPageLayout::Unit>())
        unit = units->currentData().value<QPageLayout::Unit>();
    // The controls hold the paper as it lies, turned by the orientation.
    const QSizeF shown = layout.fullRect(unit).size();
    width->setValue(shown.width());
    height->setValue(shown.height());
}

QPageLayout ShownInDialog(QWidget* dialog, const QPrinter& printer)
{
    const QPageLayout held = printer.pageLayout();
    auto* sizes = dialog ? dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")) : nullptr;
    if (!sizes || sizes->currentIndex() < 0) return held;
    QPageLayout::Unit unit = held.units();
    if (auto* units = dialog->findChild<QComboBox*>(QStringLiteral("unitCombo"));
        units && units->currentData().canConvert<QPageLayout::Unit>())
        unit = units->currentData().value<QPageLayout::Unit>();
    QPageSize paper;
    const QVariant data = sizes->currentData();
    if (data.canConvert<QPageSize>() && data.value<QPageSize>().isValid()) {
        paper = data.value<QPageSize>();
    } else {
        auto* width = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
        auto* height = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
        if (!width || !height) return held;
        // The controls hold the paper as it lies.
        QSizeF size(width->value(), height->value());
        if (held.orientation() == QPageLayout::Landscape) size.transpose();
        paper = QPageSize(size, QPageSize::Unit(unit), QString(), QPageSize::ExactMatch);
    }
    // The margins as the printer holds them: on such a printer Qt's margin controls may show
    // values the printer refuses.
    return QPageLayout(paper, held.orientation(), held.margins(), held.units(), held.minimumMargins());
}

QPageLayout KeepingName(const QPageLayout& chosen, const QPageLayout& before)
{
    if (!chosen.isValid() || !before.isValid() ||
        !sameSize(chosen.pageSize().sizePoints(), before.pageSize().sizePoints(), 0.5))
        return chosen;
    return QPageLayout(before.pageSize(), chosen.orientation(), chosen.margins(), chosen.units(),
                       chosen.minimumMargins());
}

bool Set(QPrinter& printer, const QPageLayout& layout)
{
    if (printer.setPageLayout(layout)) return true;
    // The printer refuses margins outside its printable area: it keeps its own, with this paper.
    const bool paper = printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    return paper;
}

QString PrinterOf(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
}

bool PrinterHas(const QString& printer, const QPageLayout& layout)
{
    if (printer.isEmpty()) return true;
    const QPageSize wanted = layout.pageSize();
    for (const QPageSize& own : QPrinterInfo::printerInfo(printer).supportedPageSizes())
        if (own.key() == wanted.key() || sameSize(own.sizePoints(), wanted.sizePoints(), 2) ||
            sameSize(own.sizePoints().transposed(), wanted.sizePoints(), 2))
            return true;
    return false;
}

QPageLayout ForPrinter(const QString& printer, const QPageLayout& setup, const QString& setupPrinter)
{
    if (printer.isEmpty() || printer == setupPrinter || PrinterHas(printer, setup)) return setup;
    const QPageSize own = QPrinterInfo::printerInfo(printer).defaultPageSize();
    if (!own.isValid()) return setup;
    return QPageLayout(own, setup.orientation(), setup.margins(), setup.units());
}
} // namespace Paper
