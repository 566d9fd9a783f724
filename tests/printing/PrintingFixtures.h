#pragma once

#include "printing/DynaPDFMBS.h"
#include "printing/PrintableList.h"

#include <QFile>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <memory>

// Keeps a copy of a PDF for looking at, in the folder PANDIX_SHOTS names, when it names one.
inline void keep(const QString& file, const QString& name)
{
    const QString folder = qEnvironmentVariable("PANDIX_SHOTS");
    if (!folder.isEmpty()) {
        QFile::remove(folder + "/" + name);
        QFile::copy(file, folder + "/" + name);
    }
}

// A list for the printer to read, set up cell by cell.
struct TableList : PrintableList {
    struct Entry {
        QString text;
        bool bold = false, italic = false, underline = false;
        int type = 0;
        bool checked = false;
    };

    QStringList headings;
    QList<int> widths;
    QList<int> alignments;
    QList<QList<Entry>> rows;
    bool heading = true;
    QString font = QStringLiteral("Arial");

    TableList(const QStringList& headingTexts, const QList<int>& columnWidths)
        : headings(headingTexts), widths(columnWidths), alignments(QList<int>(columnWidths.size(), 0))
    {
    }
    // Appends a row of plain cells; returns its index.
    int add(const QStringList& texts)
    {
        QList<Entry> row;
        for (int c = 0; c < widths.size(); ++c)
            row << Entry{texts.value(c)};
        rows << row;
        return int(rows.size()) - 1;
    }
    Entry& at(int row, int col) { return rows[row][col]; }

    int ColumnCount() const override { return int(widths.size()); }
    int ListCount() const override { return int(rows.size()); }
    bool HasHeading() const override { return heading; }
    QString Heading(int col) const override { return headings.value(col); }
    int ColumnWidthActual(int col) const override { return widths.value(col); }
    QString TextFont() const override { return font; }
    QString Cell(int row, int col) const override { return rows[row][col].text; }
    bool CellBold(int row, int col) const override { return rows[row][col].bold; }
    bool CellItalic(int row, int col) const override { return rows[row][col].italic; }
    bool CellUnderline(int row, int col) const override { return rows[row][col].underline; }
    int CellType(int row, int col) const override { return rows[row][col].type; }
    bool CellCheck(int row, int col) const override { return rows[row][col].checked; }
    int ColumnAlignment(int col) const override { return alignments.value(col); }
};

// A PDF document that records every call and answers with fixed metrics: every character
// `charWidth` wide, `lineHeight` per line of formatted text, and the given ascent and cap height.
struct RecordingPdfDocument : DynaPDFMBS {
    struct Call {
        QString name;
        QVariantList args;
    };
    QList<Call> calls;
    double pageWidth = 595.5;
    double pageHeight = 842.25;
    double ascent = 9;
    double capHeight = 7;
    double charWidth = 6;
    double lineHeight = 12;
    bool acceptColors = true;
    bool appendResult = true;
    bool endPageResult = true;
    bool closeResult = true;
    double lineWidth = 1;

    QList<Call> named(const QString& name) const
    {
        QList<Call> found;
        for (const Call& call : calls)
            if (call.name == name) found << call;
        return found;
    }
    QStringList names() const
    {
        QStringList list;
        for (const Call& call : calls)
            list << call.name;
        return list;
    }
    int lines(const QString& text, double width) const
    {
        if (width <= 0) return int(text.count(QLatin1Char('\n'))) + 1;
        const int perLine = std::max(1, int(width / charWidth));
        return std::max(1, int((text.size() + perLine - 1) / perLine));
    }
    bool log(const QString& name, const QVariantList& args)
    {
        calls << Call{name, args};
        return true;
    }

    bool SetPageCoords(int mode) override { return log("SetPageCoords", {mode}); }
    bool Append() override { return log("Append", {}) && appendResult; }
    bool EndPage() override { return log("EndPage", {}) && endPageResult; }
    bool CloseFile() override { return log("CloseFile", {}) && closeResult; }
    int SetFont(const QString& name, int style, double size, bool embed, int codePage) override
    {
        log("SetFont", {name, style, size, embed, codePage});
        return 0;
    }
    bool SetColors(int color) override { return log("SetColors", {color}) && acceptColors; }
    double GetPageWidth() override { return pageWidth; }
    double GetPageHeight() override { return pageHeight; }
    double GetLineWidth() override
    {
        log("GetLineWidth", {});
        return lineWidth;
    }
    bool SetLineWidth(double width) override
    {
        lineWidth = width;
        return log("SetLineWidth", {width});
    }
    double GetAscent() override { return ascent; }
    double GetCapHeight() override { return capHeight; }
    double GetTextWidth(const QString& text) override { return text.size() * charWidth; }
    double GetFTextHeight(int align, const QString& text) override
    {
        log("GetFTextHeight", {align, text});
        return lines(text, 0) * lineHeight;
    }
    double GetFTextHeightEx(double width, int align, const QString& text) override
    {
        log("GetFTextHeightEx", {width, align, text});
        return lines(text, width) * lineHeight;
    }
    bool WriteText(double x, double y, const QString& text) override
    {
        return log("WriteText", {x, y, text});
    }
    bool WriteFTextEx(double x, double y, double width, double height, int align,
                      const QString& text) override
    {
        return log("WriteFTextEx", {x, y, width, height, align, text});
    }
    bool MoveTo(double x, double y) override { return log("MoveTo", {x, y}); }
    bool LineTo(double x, double y) override { return log("LineTo", {x, y}); }
    bool StrokePath() override { return log("StrokePath", {}); }
    bool ClosePath(int fillMode) override { return log("ClosePath", {fillMode}); }
    bool Rectangle(double x, double y, double width, double height, int fillMode) override
    {
        return log("Rectangle", {x, y, width, height, fillMode});
    }
    bool Ellipse(double x, double y, double width, double height, int fillMode) override
    {
        return log("Ellipse", {x, y, width, height, fillMode});
    }
    bool RoundRectEx(double x, double y, double width, double height, double cornerWidth, double cornerHeight,
                     int fillMode) override
    {
        return log("RoundRectEx", {x, y, width, height, cornerWidth, cornerHeight, fillMode});
    }
    int InsertPicture(const QImage& picture, double x, double y, double width, double height) override
    {
        log("InsertPicture", {picture.size(), x, y, width, height});
        return 0;
    }
};
