#pragma once

#include "core/GestioneDB.h"
#include "core/HeldFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace ModalDialogDetail
{
// Waits, on `timer`, for the next visible active modal widget and hands it to `act`. An answer
// that leaves the dialog open fails the test: the dialog is given `waitMs` to close, then closed,
// so that its exec() returns and the test goes on instead of waiting for ctest's timeout. The check is
// made there and then, also for a modal dialog that was shown rather than run, while the test that
// answered it is still the one running.
inline void answer(QTimer* timer, const std::function<void(QWidget*)>& act, int waitMs)
{
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act, waitMs] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        QPointer<QWidget> guard(dialog);
        // Nothing of the data file may stay held while the program waits for the user.
        const QString holding = WhatHoldsTheFile(ConnessioneDB);
        if (!holding.isEmpty())
            QTest::qFail(
                qPrintable(QStringLiteral("the dialog \"%1\" opened while the data file was held by: %2")
                               .arg(dialog->windowTitle(), holding)),
                __FILE__, __LINE__);
        act(dialog);
        if (QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); }, waitMs)) return;
        QTest::qFail(
            qPrintable(
                QStringLiteral("the dialog \"%1\" stayed open after its answer").arg(guard->windowTitle())),
            __FILE__, __LINE__);
        if (auto* dlg = qobject_cast<QDialog*>(guard.data()))
            dlg->done(-1);
        else
            guard->close();
    });
    timer->start();
}
} // namespace ModalDialogDetail

// Drives a real modal dialog of the program from inside its exec(): the next dialog that becomes
// the active modal widget is handed to `act`, which answers it as a user would. A dialog still open
// a second after the answer fails the test and is closed; a dialog that never opens is waited for
// ten seconds, for the test's own checks to tell.
inline void whenOpened(const std::function<void(QWidget*)>& act)
{
    auto* timer = new QTimer;
    ModalDialogDetail::answer(timer, act, 1000);
    // Once it has answered, or given up waiting, the timer goes.
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        if (!timer->isActive()) timer->deleteLater();
    });
    QTimer::singleShot(10000, timer, [timer] { timer->deleteLater(); });
}

// The same for as long as it lives, for a dialog that an action may or may not open: nothing of
// it answers a dialog of a later test.
class ModalAnswer
{
public:
    explicit ModalAnswer(const std::function<void(QWidget*)>& act)
    {
        ModalDialogDetail::answer(&m_timer, act, 1000);
    }

private:
    QTimer m_timer;
};

// A key pressed as the user would press it in `dialog`: to its focused control, else to the dialog.
// Returns whether the dialog closed; when it did not, it is closed here so that the test goes on.
inline bool pressKey(QWidget* dialog, Qt::Key key)
{
    QPointer<QWidget> guard(dialog);
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != dialog) target = dialog;
    QTest::keyClick(target, key);
    const bool closed = guard.isNull() || !guard->isVisible();
    if (!closed) {
        if (auto* dlg = qobject_cast<QDialog*>(dialog)) dlg->done(-1);
    }
    return closed;
}

// The button of a message box that reads `text`.
inline QAbstractButton* buttonReading(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return b;
    return nullptr;
}
