/*
 * Builds labels, buttons and dialog frames at the pixel positions their callers give. The widget
 * helpers create a child of the given parent, so Qt deletes it along with that parent and the
 * returned pointer is only borrowed. The font helpers size text in pixels too, which keeps it in
 * step with the fixed geometry.
 */
#include "mainwindow/WindowControls.h"

#include "core/App.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace WindowControls
{

void setUpFixedWindow(QDialog* window, const QString& name, const QString& title, const QSize& size,
                      Qt::WindowModality modality)
{
    window->setObjectName(name);
    // Closing deletes the dialog, so it must be allocated with new, and a plain pointer to it
    // dangles afterwards.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setFixedSize(size);
    window->setWindowModality(modality);
}

QString versionText()
{
    const App* app = IstanzaApp();
    if (!app) return {};
    // Plain digits: no grouping of 2022.
    return QStringLiteral("v%1.%2.%3")
        .arg(QString::number(app->MajorVersion), QString::number(app->MinorVersion),
             QString::number(app->BugVersion));
}

QLabel* canvas(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& backdrop)
{
    auto* c = new QLabel(parent);
    c->setObjectName(name);
    c->setGeometry(geometry);
    c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c->setFocusPolicy(Qt::NoFocus);
    c->setPixmap(backdrop);
    return c;
}

QLabel* label(QWidget* parent, const QString& name, const QRect& geometry, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAutoFillBackground(true);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    // palette() hands out a copy, so the changed colour takes effect only through setPalette.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QLabel* versionLabel(QWidget* canvas, const QRect& geometry)
{
    auto* l = new QLabel(canvas);
    l->setObjectName("TestoVersione");
    l->setGeometry(geometry);
    l->setFont(arial10());
    l->setAutoFillBackground(false);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

QPushButton* bevelButton(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                         bool bold)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::NoFocus);
    // Inside a QDialog push buttons are auto-default, and Enter could press one of them; this
    // turns that off.
    b->setAutoDefault(false);
    b->setFont(uiFont(10, bold));
    return b;
}

QFont arial10()
{
    QFont f("Arial");
    f.setPixelSize(10);
    return f;
}

QFont uiFont(int size, bool bold)
{
    QFont f = QApplication::font();
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

QString multiline(QString text)
{
    // The pair goes first: replacing '\r' first would turn one "\r\n" into two line feeds and add
    // an empty line.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

} // namespace WindowControls
