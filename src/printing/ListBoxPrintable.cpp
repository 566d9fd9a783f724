#include "printing/ListBoxPrintable.h"

#include "controls/ListBox.h"

ListBoxPrintable::ListBoxPrintable(ListBox& list) : list_(&list) {}

int ListBoxPrintable::ColumnCount() const
{
    return list_ ? list_->ColumnCount() : 0;
}

int ListBoxPrintable::ListCount() const
{
    return list_ ? list_->ListCount() : 0;
}

bool ListBoxPrintable::HasHeading() const
{
    return list_ && list_->HasHeading();
}

QString ListBoxPrintable::Heading(int col) const
{
    return list_ ? list_->Heading(col) : QString();
}

int ListBoxPrintable::ColumnWidthActual(int col) const
{
    return list_ ? list_->ColumnWidthActual(col) : 0;
}

QString ListBoxPrintable::TextFont() const
{
    return list_ ? list_->font().family() : QString();
}

QString ListBoxPrintable::Cell(int row, int col) const
{
    return list_ ? list_->Cell(row, col) : QString();
}

bool ListBoxPrintable::CellBold(int row, int col) const
{
    return list_ && list_->CellBold(row, col);
}

bool ListBoxPrintable::CellItalic(int row, int col) const
{
    return list_ && list_->CellItalic(row, col);
}

bool ListBoxPrintable::CellUnderline(int row, int col) const
{
    return list_ && list_->CellUnderline(row, col);
}

int ListBoxPrintable::CellType(int row, int col) const
{
    return list_ ? list_->EffectiveCellType(row, col) : 0;
}

bool ListBoxPrintable::CellCheck(int row, int col) const
{
    return list_ && list_->CellCheck(row, col);
}

int ListBoxPrintable::ColumnAlignment(int col) const
{
    return list_ ? list_->ColumnAlignment(col) : 0;
}
