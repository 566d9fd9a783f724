#pragma once

#include "RecordingSeams.h"
#include "TestDb.h"

#include "mainwindow/Window1.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTranslator>

#include <functional>

// What the main-window tests share: the main window brought to the front, counting and removing
// top-level windows, and a translation of one named text.

// Answers one named text, as an installed translation would.
class OneText : public QTranslator
{
public:
    OneText(const char* key, const char* text) : m_key(key), m_text(text) {}
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QLatin1String(source) == m_key ? QString::fromUtf8(m_text) : QString();
    }

private:
    QLatin1String m_key;
    const char* m_text;
};

// The main window, shown and in front.
inline Window1* openMain()
{
    Window1* w = IstanzaWindow1();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qWarning("the main window did not come to the front");
    return w;
}

// Visible top-level windows of the class (or a subclass of it).
inline int visibleWindows(const char* className)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->inherits(className) && w->isVisible();
    return n;
}

// Deletes the top-level windows that `which` picks, and whatever is waiting to be deleted.
inline void deleteWindows(const std::function<bool(QWidget*)>& which)
{
    // Deleting a window deletes the windows it owns: keep guards, not pointers.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (which(w)) windows << w;
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window over its own sample database and dialog recorder; it goes before the database does.
struct MainFixture {
    TestDb db;
    RecordingSeams seams;
    Window1* w = openMain();
    ~MainFixture()
    {
        delete openWindow1();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
