#pragma once

#include "DialogoModale.h"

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
// with `proprieta`, the dialog's Properties are opened before Print and answered by it.
struct SceltaStampa {
    int da = 0;
    int a = 0;
    int copie = 1;
    std::function<void(QWidget*)> proprieta = {};
};

// What the real printer dialog showed and how it ended.
struct EsitoDialogoStampa {
    bool aperto = false; // a printer dialog opened
    bool chiuso = false; // its own Print button closed it
    // Whether each choice of the dialog, by its object name, could be taken.
    QHash<QString, bool> abilitati;
};

// Answers the next real printer dialog as a user would: the range and the copies typed into its own
// fields, then its own Print button. A dialog that the button does not close, or that no answer
// reaches, is closed within seconds so that the test fails instead of hanging; the guard that
// comes back keeps that watch and must live until the dialog has been shown.
inline std::unique_ptr<QObject> RispondiDialogoStampa(const SceltaStampa& scelta,
                                                      const std::shared_ptr<EsitoDialogoStampa>& esito)
{
    auto guardia = std::make_unique<QObject>();
    QTimer::singleShot(8000, guardia.get(), [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible()) d->done(-1);
    });
    QuandoSiApre([scelta, esito](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        if (!dialog) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(-1);
            return;
        }
        esito->aperto = true;
        for (QWidget* c : dialog->findChildren<QWidget*>())
            if (!c->objectName().isEmpty()) esito->abilitati.insert(c->objectName(), c->isEnabled());
        auto* range = dialog->findChild<QAbstractButton*>("printRange");
        auto* da = dialog->findChild<QSpinBox*>("from");
        auto* a = dialog->findChild<QSpinBox*>("to");
        auto* copie = dialog->findChild<QSpinBox*>("copies");
        if (scelta.da > 0 && range && da && a) {
            range->click();
            a->setValue(scelta.a);
            da->setValue(scelta.da);
        }
        if (copie) copie->setValue(scelta.copie);
        if (scelta.proprieta)
            if (auto* proprieta = dialog->findChild<QAbstractButton*>("properties")) {
                QuandoSiApre(scelta.proprieta);
                proprieta->click(); // returns once the Properties are closed
            }
        QAbstractButton* stampa = nullptr;
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) stampa = b;
        QPointer<QPrintDialog> aperto(dialog);
        if (stampa) stampa->click();
        esito->chiuso = stampa && (aperto.isNull() || !aperto->isVisible());
        if (!esito->chiuso && aperto) aperto->done(-1);
    });
    return guardia;
}
