#pragma once

#include "controls/ListBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

// What the tests type into the program's fields, lists and year boxes, and read back from them, as
// the user would.

// `testo` typed in place of the field's text.
inline void typeInField(QLineEdit* campo, const QString& testo)
{
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, testo);
}

// Opens the editor of a list cell and types `testo` in place of its text; the editor stays open.
inline void typeInCell(ListBox* lista, int riga, int column, const QString& testo)
{
    lista->EditCell(riga, column);
    QLineEdit* editor = lista->ActiveCell();
    QVERIFY(editor);
    typeInField(editor, testo);
}

// The same, and the editor closed, as leaving the cell does.
inline void editCell(ListBox* lista, int riga, int column, const QString& testo)
{
    typeInCell(lista, riga, column, testo);
    lista->CommitEdit();
}

// A year typed into an editable year box and confirmed with Return.
inline void typeYear(QComboBox* menu, const QString& anno)
{
    QLineEdit* campo = menu->lineEdit();
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, anno);
    QTest::keyClick(campo, Qt::Key_Return);
}

// The first row whose cell in `column` reads `testo`; -1 when none does.
inline int rowWith(const ListBox* lista, int column, const QString& testo)
{
    for (int r = 0; r < lista->ListCount(); ++r)
        if (lista->Cell(r, column) == testo) return r;
    return -1;
}

// The texts of a pop-up menu's items, in order.
inline QStringList menuItems(const QComboBox* menu)
{
    QStringList items;
    for (int i = 0; i < menu->count(); ++i)
        items << menu->itemText(i);
    return items;
}
