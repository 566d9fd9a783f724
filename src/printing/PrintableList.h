#pragma once

#include <QString>

// What the list printer reads of a list: its columns (not the hidden cells beyond them), their
// on-screen widths, headings, cells with their styles, check boxes and column alignment.
class PrintableList
{
public:
    enum { TypeCheckbox = 2 };
    enum { AlignCenter = 2, AlignRight = 3 };

    virtual ~PrintableList() = default;

    virtual int ColumnCount() const = 0;
    virtual int ListCount() const = 0;
    virtual bool HasHeading() const = 0;
    virtual QString Heading(int col) const = 0;
    virtual int ColumnWidthActual(int col) const = 0;
    virtual QString TextFont() const = 0;
    virtual QString Cell(int row, int col) const = 0;
    virtual bool CellBold(int row, int col) const = 0;
    virtual bool CellItalic(int row, int col) const = 0;
    virtual bool CellUnderline(int row, int col) const = 0;
    // 2 is a check box.
    virtual int CellType(int row, int col) const = 0;
    virtual bool CellCheck(int row, int col) const = 0;
    // 2 centred, 3 right; anything else prints left-aligned.
    virtual int ColumnAlignment(int col) const = 0;
};
