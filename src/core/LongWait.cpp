#include "core/LongWait.h"

#include "core/Lingua.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace
{
std::function<void(const QString&)> showNotice;
std::function<void()> hideNotice;
int delayMs = 1000;
QString currentText;
// Since when the program has been busy: from the first sign of work after the event loop was idle.
QElapsedTimer busySince;
QElapsedTimer lastPaint;
bool shown = false;
bool inPaint = false;
bool watching = false;

void idle()
{
    busySince.invalidate();
    if (!shown) return;
    shown = false;
    if (hideNotice) hideNotice();
}

void watchIdle()
{
    if (watching || !QCoreApplication::instance()) return;
    QAbstractEventDispatcher* dispatcher =
        QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (!dispatcher) return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, idle);
    watching = true;
}

void paint()
{
    lastPaint.start();
    // User input waits (the wait window is modal anyway); only the windows are painted.
    inPaint = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    inPaint = false;
}
} // namespace

LongWait::Scope::Scope(const QString& text) : m_previous(currentText)
{
    currentText = text;
}

LongWait::Scope::~Scope()
{
    currentText = m_previous;
}

void LongWait::progress()
{
    if (!showNotice || inPaint) return;
    watchIdle();
    if (!busySince.isValid()) {
        busySince.start();
        return;
    }
    if (!shown) {
        if (busySince.elapsed() < delayMs) return;
        shown = true;
        showNotice(currentText.isEmpty() ? Lingua::kWaiting() : currentText);
        paint();
    } else if (lastPaint.elapsed() >= 100) {
        paint();
    }
}

void LongWait::pause()
{
    if (inPaint) return;
    idle();
}

void LongWait::setDisplay(std::function<void(const QString&)> show, std::function<void()> hide)
{
    idle();
    showNotice = std::move(show);
    hideNotice = std::move(hide);
}

void LongWait::setDelay(int ms)
{
    delayMs = ms;
}

bool LongWait::painting()
{
    return inPaint;
}
