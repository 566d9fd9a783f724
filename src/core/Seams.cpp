#include "core/Seams.h"

#include "core/Lingua.h"
#include "core/LongWait.h"

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace
{
Seams realSeams;
Seams* installed = nullptr;
// What MsgBoxOnce has said since control was last in the event loop.
QStringList saidOnce;
// Messages kept back while a job holds the data file, and how many jobs hold it.
QStringList heldBack;
int holdingBack = 0;
bool onceHeldBack = false;

// Ends the current action's "said once" once control is back in the event loop. Posted only after the
// box: the box's own event loop must not end the action it belongs to.
void forgetSaidOnceLater()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] { saidOnce.clear(); });
}

// A scripted run of the whole program (PANDIX_SCRIPTED=1, as its tests start it) waits for nobody:
// each message goes to the standard error output instead of a box, each question gets the answer of
// its escape button (never the one that destroys or quits).
bool scripted()
{
    static const bool on = qEnvironmentVariableIntValue("PANDIX_SCRIPTED") == 1;
    return on;
}

// The window the dialog belongs to: the given one, else the active window, unless that is one that has
// just been closed (the wait notice, which goes as the dialog comes and takes its children with it).
QWidget* dialogParent(QWidget* parent)
{
    if (parent) return parent;
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

// A dialog that waits for the user shows the normal cursor, also in the middle of a long run.
class NormalCursor
{
public:
    NormalCursor() : m_busy(QApplication::overrideCursor() != nullptr)
    {
        if (m_busy) QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    ~NormalCursor()
    {
        if (m_busy) QApplication::restoreOverrideCursor();
    }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;

private:
    bool m_busy;
};

// A modal dialog with Cancel that shows once the job has taken longer than the delay.
class DialogProgress : public Seams::Progress
{
public:
    DialogProgress(const QString& label, QWidget* parent, int delayMs)
        : m_label(label), m_parent(parent), m_delay(delayMs)
    {
        m_clock.start();
    }

    bool Step(int done) override
    {
        if (!m_dialog) {
            if (m_clock.elapsed() < m_delay) return true;
            m_cursor = std::make_unique<NormalCursor>();
            m_dialog =
                std::make_unique<QProgressDialog>(m_label, Lingua::kAnnulla(), 0, 0, dialogParent(m_parent));
            m_dialog->setWindowTitle(QApplication::applicationDisplayName());
            m_dialog->setWindowModality(Qt::ApplicationModal);
            m_dialog->setAutoClose(false);
            m_dialog->setAutoReset(false);
            m_dialog->setMinimumDuration(0);
            m_dialog->show();
        }
        m_dialog->setLabelText(m_label + QLatin1Char('\n') + Lingua::kPagineStampate().arg(done));
        // The job runs in the handler that started it: this is where Cancel gets its click.
        QCoreApplication::processEvents();
        return !m_dialog->wasCanceled();
    }

private:
    QString m_label;
    QWidget* m_parent;
    int m_delay;
    QElapsedTimer m_clock;
    std::unique_ptr<NormalCursor> m_cursor;
    std::unique_ptr<QProgressDialog> m_dialog;
};
} // namespace

Seams& Seams::current()
{
    return installed ? *installed : realSeams;
}

void Seams::install(Seams* seams)
{
    installed = seams;
    saidOnce.clear();
}

void Seams::message(const QString& text, QWidget* parent)
{
    if (scripted()) {
        fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        fflush(stderr);
        return;
    }
    LongWait::pause();
    NormalCursor cursor;
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    dialogParent(parent));
    box.exec();
}

int Seams::ask(const Question& question, QWidget* parent)
{
    if (scripted()) {
        fprintf(stderr, "%s\n", question.message.toLocal8Bit().constData());
        fflush(stderr);
        return question.escapeButton;
    }
    LongWait::pause();
    NormalCursor cursor;
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Warning,
                                              QMessageBox::Critical, QMessageBox::Information};
    const int icon = question.icon >= 0 && question.icon < 4 ? question.icon : 0;
    QMessageBox box(icons[icon], QApplication::applicationDisplayName(), question.message,
                    QMessageBox::NoButton, dialogParent(parent));
    box.setInformativeText(question.explanation);
    QList<QAbstractButton*> buttons;
    for (const QString& caption : question.buttons)
        buttons << box.addButton(caption, QMessageBox::ActionRole);
    if (question.defaultButton >= 0 && question.defaultButton < buttons.size())
        box.setDefaultButton(static_cast<QPushButton*>(buttons[question.defaultButton]));
    if (question.escapeButton >= 0 && question.escapeButton < buttons.size())
        box.setEscapeButton(buttons[question.escapeButton]);
    box.exec();
    const int pressed = buttons.indexOf(box.clickedButton());
    return pressed >= 0 ? pressed : question.escapeButton;
}

void Seams::beep()
{
    QApplication::beep();
}

bool Seams::openUrl(const QUrl& url)
{
    // Without a browser or mail program the desktop opens nothing: say so rather than seem to work.
    if (QDesktopServices::openUrl(url)) return true;
    message(QStringLiteral("No program on this computer could open %1.").arg(url.toDisplayString()), nullptr);
    return false;
}

bool Seams::openFile(const QString& path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return true;
    message(QStringLiteral("No program on this computer could open %1.").arg(path), nullptr);
    return false;
}

QDate Seams::today()
{
    return QDate::currentDate();
}

QDateTime Seams::now()
{
    return QDateTime::currentDateTime();
}

bool Seams::pageSetup(QPrinter& printer, QWidget* parent)
{
    LongWait::pause();
    NormalCursor cursor;
    // The dialog writes its choice into the printer only through exec().
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool Seams::printDialog(QPrinter& printer, QWidget* parent)
{
    LongWait::pause();
    NormalCursor cursor;
    // The page setup holds the paper; the dialog would put its own default paper in its place.
    const QPageLayout layout = printer.pageLayout();
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Qt leaves these choices enabled although the options are off; no job could honour them.
    for (const char* name : {"printSelection", "printCurrentPage"})
        if (auto* choice = dialog.findChild<QAbstractButton*>(QLatin1String(name))) choice->setEnabled(false);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (printer.printRange() != QPrinter::PageRange) printer.setPrintRange(QPrinter::AllPages);
    if (!printer.setPageLayout(layout)) {
        // The printer chosen may refuse the margins outside its printable area: keep the paper.
        printer.setPageSize(layout.pageSize());
        printer.setPageOrientation(layout.orientation());
    }
    return true;
}

std::unique_ptr<Seams::Progress> Seams::progress(const QString& label, QWidget* parent)
{
    return std::make_unique<DialogProgress>(label, parent, progressDelayMs);
}

void MsgBox(const QString& text, QWidget* parent)
{
    if (saidOnce.contains(text)) return;
    if (holdingBack > 0) {
        heldBack << text;
        return;
    }
    Seams::current().message(text, parent);
}

void MsgBoxOnce(const QString& text, QWidget* parent)
{
    if (saidOnce.contains(text)) return;
    saidOnce << text;
    if (holdingBack > 0) {
        heldBack << text;
        onceHeldBack = true;
        return;
    }
    Seams::current().message(text, parent);
    forgetSaidOnceLater();
}

void HoldBackMessages()
{
    ++holdingBack;
}

void SayHeldBackMessages()
{
    if (holdingBack > 0 && --holdingBack > 0) return;
    const QStringList texts = std::exchange(heldBack, {});
    const bool once = std::exchange(onceHeldBack, false);
    for (const QString& text : texts)
        Seams::current().message(text, nullptr);
    if (once) forgetSaidOnceLater();
}

bool SaidInThisAction(const QString& text)
{
    return saidOnce.contains(text);
}

void Beep()
{
    Seams::current().beep();
}
