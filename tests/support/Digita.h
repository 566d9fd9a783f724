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
inline void ScriviNelCampo(QLineEdit* campo, const QString& testo)
{
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, testo);
}

// Opens the editor of a list cell and types `testo` in place of its text; the editor stays open.
inline void ScriviNellaCella(ListBox* lista, int riga, int colonna, const QString& testo)
{
    lista->EditCell(riga, colonna);
    QLineEdit* editor = lista->ActiveCell();
    QVERIFY(editor);
    ScriviNelCampo(editor, testo);
}

// The same, and the editor closed, as leaving the cell does.
inline void ModificaCella(ListBox* lista, int riga, int colonna, const QString& testo)
{
    ScriviNellaCella(lista, riga, colonna, testo);
    lista->CommitEdit();
}

// A year typed into an editable year box and confirmed with Return.
inline void ScriviAnno(QComboBox* menu, const QString& anno)
{
    QLineEdit* campo = menu->lineEdit();
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, anno);
    QTest::keyClick(campo, Qt::Key_Return);
}

// The first row whose cell in `colonna` reads `testo`; -1 when none does.
inline int RigaCon(const ListBox* lista, int colonna, const QString& testo)
{
    for (int r = 0; r < lista->ListCount(); ++r)
        if (lista->Cell(r, colonna) == testo) return r;
    return -1;
}

// The texts of a pop-up menu's items, in order.
inline QStringList VociMenu(const QComboBox* menu)
{
    QStringList voci;
    for (int i = 0; i < menu->count(); ++i)
        voci << menu->itemText(i);
    return voci;
}
