#include "controls/ListBox.h"

#include <QKeyEvent>
#include <QPainter>

// The keyboard's side of the list box: where the focus is, and the first move through the rows.

bool ListBox::event(QEvent* e)
{
    const bool done = QTableView::event(e);
    // The style marks only a current cell, and a list reached by Tab may have none: while the
    // list has the keyboard, its frame is drawn in the selection colour, as a field's is.
    if (e->type() == QEvent::Paint && hasFocus()) {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Active, QPalette::Highlight));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return done;
}

void ListBox::keyPressEvent(QKeyEvent* e)
{
    // Reached by Tab, the view makes the first row current without selecting it, and Down would
    // then select the second: with nothing selected, Down selects the first row.
    const bool plain = !(e->modifiers() & ~Qt::KeypadModifier);
    if (e->key() == Qt::Key_Down && plain && SelectedCount() == 0 && ListCount() > 0) {
        SetListIndex(0);
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}
