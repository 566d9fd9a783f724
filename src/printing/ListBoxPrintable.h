#pragma once

#include "printing/PrintableList.h"

#include <QPointer>

class ListBox;

// A list box as the list printer reads it. A list box that is gone reads as an empty list.
class ListBoxPrintable : public PrintableList
{
public:
    explicit ListBoxPrintable(ListBox& list);

    int ColumnCount() const override;
    int ListCount() const override;
    bool HasHeading() const override;
    QString Heading(int col) const override;
    int ColumnWidthActual(int col) const override;
    QString TextFont() const override;
    QString Cell(int row, int col) const override;
    bool CellBold(int row, int col) const override;
    bool CellItalic(int row, int col) const override;
    bool CellUnderline(int row, int col) const override;
    // The type the cell shows: a cell of a check-box column is a check box.
    int CellType(int row, int col) const override;
    bool CellCheck(int row, int col) const override;
    int ColumnAlignment(int col) const override;

private:
    QPointer<ListBox> list_;
};
