#pragma once

#include "controls/ListBox.h"

#include <QList>

// The list box of the pages whose rows are edited in place. A click opens the clicked cell's
// editor unless its column is forbidden or has no width; Tab and Shift+Tab move the editor to the
// next or previous allowed cell, wrapping between rows; Shift with an arrow moves it by one cell;
// Up, Down, Page Up and Page Down without Shift leave the editor and the selection where they
// are; Escape, unless the owner uses it, closes the editor and gives back the whole row as it was
// when the editor opened; a date column's editor takes the date mask.
//
// It answers the list box's Open, CellClick and CellKeyDown itself and offers its owner Open,
// CellClick2 and CellKeyDown2 in their place. Every other list box event reaches the owner
// unchanged.
class ListBoxModificabili : public ListBox
{
    Q_OBJECT
public:
    static const QString DateMask; // "##/##/####"
    static const QString ZeroParameterMessage;

    explicit ListBoxModificabili(QWidget* parent = nullptr);

    QList<qint64> ColonneVietate; // read-only columns, in the order given
    QList<qint64> ColonneData;    // date columns, in the order given

    // Replaces both column lists with the comma-separated column numbers of the two texts.
    virtual void SettaggioParametri(const QString& colonneData, const QString& colonneVietate);
    // Opens the editor of a cell (of any column) with the date mask or none.
    virtual void SelezionaUltimaRIgaInserita(qint64 row, qint64 column);

    bool ControllaSeVietata(qint64 column) const;
    bool ControllaSeData(qint64 column) const;

    // Every key typed in an editor except Tab, with the cell it was typed in; true uses it up.
    std::function<bool(int row, int col, const QString& key)> CellKeyDown2;
    // Every click in a cell, after the editor rule; true stops the list's own handling.
    std::function<bool(int row, int col, int x, int y)> CellClick2;
    // Raised once the list has set itself up (row height 25) when it is first shown.
    std::function<void()> Open;

protected:
    void openEvent() override;
    // Not forbidden and wide enough to be seen: a column the editor may move to.
    bool editable(qint64 column) const;
    bool cellClickEvent(int row, int col, int x, int y) override;
    bool cellKeyDownEvent(int row, int col, const QString& key) override;

private:
    // Puts every cell of `row` back as it was when the open editor opened, and closes it.
    void cancelRow(int row);
};
