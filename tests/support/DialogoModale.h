#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

// Drives a real modal dialog of the program from inside its exec(): the next dialog that becomes
// the active modal widget is handed to `act`, which answers it as a user would.
inline void QuandoSiApre(const std::function<void(QWidget*)>& act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

// A key pressed as the user would press it in `dialog`: to its focused control, else to the dialog.
// Returns whether the dialog closed; when it did not, it is closed here so that the test goes on.
inline bool PremiTasto(QWidget* dialog, Qt::Key key)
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
inline QAbstractButton* Pulsante(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return b;
    return nullptr;
}
