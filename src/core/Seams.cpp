#include "core/Seams.h"

#include "core/Lingua.h"
#include "core/LongWait.h"
#include "core/Paper.h"
#include "core/PrintQueue.h"

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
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
                std::make_unique<QProgressDialog>(m_label, Lingua::kCancel(), 0, 0, dialogParent(m_parent));
            m_dialog->setWindowTitle(QApplication::applicationDisplayName());
            m_dialog->setWindowModality(Qt::ApplicationModal);
            m_dialog->setAutoClose(false);
            m_dialog->setAutoReset(false);
            m_dialog->setMinimumDuration(0);
            m_dialog->show();
        }
        m_dialog->setLabelText(m_label + QLatin1Char('\n') + Lingua::kPagesPrinted().arg(done));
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
    const QPageLayout before = printer.pageLayout();
    // The dialog writes its choice into the printer only through exec().
    QPageSetupDialog dialog(&printer, parent);
    Paper::ShowInDialog(&dialog, before);
    if (dialog.exec() != QDialog::Accepted) return false;
    Paper::Set(printer, Paper::KeepingName(Paper::ShownInDialog(&dialog, printer), before));
    return true;
}

namespace
{
// Qt leaves these choices enabled although the options are off, and enables them again for each
// printer chosen; no job could honour them. The typed list of pages refuses every entry in Qt 6.4
// ("Pages from ... to" takes a range).
void disableUnhonoured(QPrintDialog& dialog)
{
    for (const char* name : {"printSelection", "printCurrentPage", "pagesRadioButton", "pagesLineEdit"})
        if (auto* choice = dialog.findChild<QWidget*>(QLatin1String(name))) choice->setEnabled(false);
}

// The printer dialog's Properties, while the dialog is open: they show the paper the job would go
// out on (Qt shows its first paper instead), and once the user has accepted them, Qt puts their
// paper on the printer, which is then the user's choice for this print. Choosing another printer
// drops them (Qt makes new ones).
class PropertiesWatch : public QObject
{
public:
    PropertiesWatch(QPrintDialog& dialog, const QPageLayout& setup, const QString& setupPrinter)
        : m_dialog(dialog), m_setup(setup), m_setupPrinter(setupPrinter)
    {
        qApp->installEventFilter(this);
    }
    ~PropertiesWatch() override { qApp->removeEventFilter(this); }

    // Properties were shown and are still the dialog's.
    bool chosen() const { return !m_properties.isNull(); }
    // The paper they show, on the layout of `printer`.
    QPageLayout paper(const QPrinter& printer) const { return Paper::ShownInDialog(m_properties, printer); }

    // The printer chosen in the dialog now: "" for a file.
    QString selectedPrinter() const
    {
        auto* printers = m_dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        if (!printers) return {};
        const QString name = printers->currentText();
        return QPrinterInfo::availablePrinterNames().contains(name) ? name : QString();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show) return false;
        auto* shown = qobject_cast<QDialog*>(watched);
        if (!shown || shown == &m_dialog || shown == m_properties || !belongsToDialog(shown) ||
            !shown->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
            return false;
        m_properties = shown;
        Paper::ShowInDialog(shown, Paper::ForPrinter(selectedPrinter(), m_setup, m_setupPrinter));
        return false;
    }

private:
    bool belongsToDialog(QWidget* w) const
    {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (p == &m_dialog) return true;
        return false;
    }

    QPrintDialog& m_dialog;
    QPageLayout m_setup;
    QString m_setupPrinter;
    QPointer<QDialog> m_properties;
};
} // namespace

bool Seams::printDialog(QPrinter& printer, QWidget* parent)
{
    LongWait::pause();
    NormalCursor cursor;
    // The page setup holds the paper; the dialog would put its own default paper in its place.
    const QPageLayout setup = printer.pageLayout();
    const QString setupPrinter = Paper::PrinterOf(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    disableUnhonoured(dialog);
    // Connected after Qt's own handler, so it runs after it.
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
        QObject::connect(printers, &QComboBox::currentIndexChanged, &dialog,
                         [&dialog] { disableUnhonoured(dialog); });
    PropertiesWatch properties(dialog, setup, setupPrinter);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (printer.printRange() != QPrinter::PageRange) printer.setPrintRange(QPrinter::AllPages);
    const QPageLayout paper = Paper::ForPrinter(Paper::PrinterOf(printer), setup, setupPrinter);
    Paper::Set(printer, properties.chosen() ? Paper::KeepingName(properties.paper(printer), paper) : paper);
    return true;
}

bool Seams::sendToPrinter(const PrintJob& job, QString* error)
{
    return PrintQueue::Send(job, error);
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
