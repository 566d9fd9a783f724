#pragma once

#include "ModalDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QPointer>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTimer>

#include <functional>
#include <memory>

// What a user chooses in the real printer dialog: a page range (from 0: every page) and copies;
// with `properties`, the dialog's Properties are opened before Print and answered by it.
struct PrintChoice {
    int from = 0;
    int to = 0;
    int copies = 1;
    std::function<void(QWidget*)> properties = {};
};

// What the real printer dialog showed and how it ended.
struct PrintDialogOutcome {
    bool opened = false; // a printer dialog opened
    bool closed = false; // its own Print button closed it
    // Whether each choice of the dialog, by its object name, could be taken.
    QHash<QString, bool> enabled;
};

// Answers the next real printer dialog as a user would: the range and the copies typed into its own
// fields, then its own Print button. A dialog that the button does not close, or that no answer
// reaches, is closed within seconds so that the test fails instead of hanging; the guard that
// comes back keeps that watch and must live until the dialog has been shown.
inline std::unique_ptr<QObject> answerPrintDialog(const PrintChoice& choice,
                                                  const std::shared_ptr<PrintDialogOutcome>& outcome)
{
    auto guard = std::make_unique<QObject>();
    QTimer::singleShot(8000, guard.get(), [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible()) d->done(-1);
    });
    whenOpened([choice, outcome](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        if (!dialog) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(-1);
            return;
        }
        outcome->opened = true;
        for (QWidget* c : dialog->findChildren<QWidget*>())
            if (!c->objectName().isEmpty()) outcome->enabled.insert(c->objectName(), c->isEnabled());
        auto* range = dialog->findChild<QAbstractButton*>("printRange");
        auto* from = dialog->findChild<QSpinBox*>("from");
        auto* to = dialog->findChild<QSpinBox*>("to");
        auto* copies = dialog->findChild<QSpinBox*>("copies");
        if (choice.from > 0 && range && from && to) {
            range->click();
            to->setValue(choice.to);
            from->setValue(choice.from);
        }
        if (copies) copies->setValue(choice.copies);
        if (choice.properties)
            if (auto* properties = dialog->findChild<QAbstractButton*>("properties")) {
                whenOpened(choice.properties);
                properties->click(); // returns once the Properties are closed
            }
        QAbstractButton* printButton = nullptr;
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) printButton = b;
        QPointer<QPrintDialog> opened(dialog);
        if (printButton) printButton->click();
        outcome->closed = printButton && (opened.isNull() || !opened->isVisible());
        if (!outcome->closed && opened) opened->done(-1);
    });
    return guard;
}
