#include "controls/ListBoxModificabili.h"

#include "core/Seams.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

const QString ListBoxModificabili::DateMask = QStringLiteral("##/##/####");
const QString ListBoxModificabili::ZeroParameterMessage =
    QStringLiteral("Un parametro è a zero, correggere.");

namespace
{

// "4,5,6" -> 4, 5, 6. A field is read as a decimal number with its fraction dropped; a field
// with no number in front (a stray comma) names no column.
QList<qint64> columnList(const QString& text)
{
    QList<qint64> out;
    if (text.isEmpty()) return out;
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+))"));
    for (const QString& field : text.split(',')) {
        const QRegularExpressionMatch m = number.match(field);
        if (!m.hasMatch()) continue;
        const double value = m.captured(1).toDouble();
        if (std::isfinite(value) && std::fabs(value) < 9.0e18) out << qint64(std::trunc(value));
    }
    return out;
}

} // namespace

ListBoxModificabili::ListBoxModificabili(QWidget* parent) : ListBox(parent)
{
    SetDefaultRowHeight(25);
}

void ListBoxModificabili::SettaggioParametri(const QString& colonneData, const QString& colonneVietate)
{
    ColonneData.clear();
    ColonneVietate.clear();
    ColonneData = columnList(colonneData);
    ColonneVietate = columnList(colonneVietate);
}

bool ListBoxModificabili::ControllaSeVietata(qint64 column) const
{
    return ColonneVietate.contains(column);
}

bool ListBoxModificabili::ControllaSeData(qint64 column) const
{
    return ColonneData.contains(column);
}

bool ListBoxModificabili::editable(qint64 column) const
{
    // A column of no width cannot be seen: what is typed there would vanish.
    return !ControllaSeVietata(column) && column >= 0 && column < ColumnCount() &&
           ColumnWidthActual(int(column)) > 0;
}

void ListBoxModificabili::SelezionaUltimaRIgaInserita(qint64 row, qint64 column)
{
    if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount()) {
        MsgBox(ZeroParameterMessage, this);
        return;
    }
    EditCell(int(row), int(column));
    if (ActiveCell()) SetActiveCellMask(ControllaSeData(column) ? DateMask : QString());
}

void ListBoxModificabili::openEvent()
{
    SetDefaultRowHeight(25);
    if (Open) Open();
}

void ListBoxModificabili::cancelRow(int row)
{
    const QStringList first = EditRowOriginal();
    if (EditRow() == row)
        for (int c = 0; c < first.size(); ++c)
            if (Cell(row, c) != first[c]) SetCell(row, c, first[c]);
    CancelEdit();
}

bool ListBoxModificabili::cellClickEvent(int row, int col, int x, int y)
{
    if (editable(col)) SelezionaUltimaRIgaInserita(row, col);
    return CellClick2 ? CellClick2(row, col, x, y) : false;
}

bool ListBoxModificabili::cellKeyDownEvent(int row, int col, const QString& key)
{
    const qint64 last = ColumnCount() - 1;
    if (key == QString(KeyTab)) {
        // Both searches stay inside the list's columns, so a list whose columns are all
        // forbidden or unseen simply keeps its editor where it is.
        if (!ShiftKeyDown()) {
            qint64 k = qint64(col) + 1;
            while (k <= last && !editable(k))
                ++k;
            if (k <= last) {
                SelezionaUltimaRIgaInserita(row, k);
            } else if (row < ListCount() - 1) {
                for (qint64 j = 0; j <= last; ++j)
                    if (editable(j)) {
                        SelezionaUltimaRIgaInserita(row + 1, j);
                        break;
                    }
            }
        } else {
            qint64 k = qint64(col) - 1;
            while (k >= 0 && !editable(k))
                --k;
            if (k >= 0) {
                SelezionaUltimaRIgaInserita(row, k);
            } else {
                for (qint64 u = last; u >= 0; --u)
                    if (editable(u)) {
                        if (row > 0) SelezionaUltimaRIgaInserita(row - 1, u);
                        break;
                    }
            }
        }
        return true;
    }

    if (key == QString(KeyDown) && ShiftKeyDown()) {
        if (row < ListCount() - 1) SelezionaUltimaRIgaInserita(row + 1, col);
    } else if (key == QString(KeyUp) && ShiftKeyDown()) {
        if (row > 0) SelezionaUltimaRIgaInserita(row - 1, col);
    } else if (key == QString(KeyLeft) && ShiftKeyDown()) {
        if (col > 0 && editable(col - 1)) SelezionaUltimaRIgaInserita(row, col - 1);
    } else if (key == QString(KeyRight) && ShiftKeyDown()) {
        if (col < last && editable(col + 1)) SelezionaUltimaRIgaInserita(row, col + 1);
    }
    const bool used = CellKeyDown2 ? CellKeyDown2(row, col, key) : false;
    if (key == QString(KeyEscape) && !used) {
        // Escape gives back the whole row as it stood when the editor opened, the total worked out
        // while typing included, so the row's write-back finds nothing changed and writes nothing.
        cancelRow(row);
        return true;
    }
    // The line editor has no use for these keys; passed on, they would reach the list, which
    // would close the editor and move the selection. Only the owner may act on them.
    const bool navigation = key == QString(KeyUp) || key == QString(KeyDown) || key == QString(KeyPageUp) ||
                            key == QString(KeyPageDown);
    return used || navigation;
}
