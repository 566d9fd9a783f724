#pragma once

#include <QApplication>
#include <QCursor>

// The wait cursor while one handler does a long piece of work (a print run, a month filled for
// every customer, a long list read); the message boxes and dialogs shown meanwhile keep the normal
// cursor.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
