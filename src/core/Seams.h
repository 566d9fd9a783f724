#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QPrinter;
class QWidget;

// Everything that waits for the user or reaches outside the program (message boxes, questions,
// beeps, print and page-setup dialogs, links, file launches, today's date and the clock) passes through one
// replaceable object, so that the whole program can be driven headless. The program uses the real
// one; a test installs a recorder in its place.
class Seams
{
public:
    // A question with its own buttons. The answer is the index of the pressed button in
    // `buttons`; Escape or closing the box answers `escapeButton`.
    struct Question {
        QString message;
        QString explanation;
        QStringList buttons;
        int defaultButton = 0;
        int escapeButton = 0;
        int icon = 1; // 0 none, 1 caution, 2 stop, 3 note
    };

    // How a long job goes, and the user's way to stop it.
    class Progress
    {
    public:
        virtual ~Progress() = default;
        // Another step (a printed page) is done, `done` in all; false once the user asked to stop.
        virtual bool Step(int done) = 0;
    };

    // A print job drawn whole into a PDF file, for a printer's queue of the print system.
    struct PrintJob {
        QString printer; // the queue
        QString file;
        QString title; // the job's name in the queue
        QList<QPair<QByteArray, QByteArray>> options;
    };

    virtual ~Seams() = default;

    virtual void message(const QString& text, QWidget* parent);
    virtual int ask(const Question& question, QWidget* parent);
    virtual void beep();
    virtual bool openUrl(const QUrl& url);
    virtual bool openFile(const QString& path);
    virtual QDate today();
    // The current date and time, for what the program stores as the moment of an action.
    virtual QDateTime now();
    // The page-setup dialog on `printer`, opened on the printer's paper; true when the user confirmed
    // it. Confirmed without a change, the paper stays the one it was, name and all.
    virtual bool pageSetup(QPrinter& printer, QWidget* parent);
    // The printer dialog on `printer`; true when the user chose to print. It chooses the printer,
    // the page range and the copies, which every job honours. The paper, orientation and margins
    // stay those the printer had (the page setup's), unless the user chose another paper under
    // Properties (honoured for this print), or chose another printer that has no such paper (then
    // that printer's own paper, the one its Properties show). It offers no selection, current page
    // or typed list of pages.
    virtual bool printDialog(QPrinter& printer, QWidget* parent);
    // Hands `job` to the print system; false with the reason in `error` when the printer does not
    // take it (a queue that rejects jobs, a printer that is gone).
    virtual bool sendToPrinter(const PrintJob& job, QString* error);
    // The progress of a job that starts now: nothing shows for its first `progressDelayMs`, so a
    // short job goes unnoticed; then a dialog with `label` and Cancel stays until the job ends.
    virtual std::unique_ptr<Progress> progress(const QString& label, QWidget* parent);
    int progressDelayMs = 1000;

    static Seams& current();
    // Puts `seams` in place of the real one; nullptr puts the real one back. Not owned.
    static void install(Seams* seams);
};

// The program's plain message box: one text and an OK button.
// Drops a text that MsgBoxOnce has said in the current action.
void MsgBox(const QString& text, QWidget* parent = nullptr);
// Says `text` once in the current action: until control is back in the event loop after the box,
// the same text again (through MsgBoxOnce or MsgBox) is not shown. For a failure that every later
// step of the action would meet again, such as the data file held by another program.
void MsgBoxOnce(const QString& text, QWidget* parent = nullptr);
// Whether MsgBoxOnce has said `text` in the current action.
bool SaidInThisAction(const QString& text);
// While a job holds the data file (a transaction is open), a message would keep it held for as long
// as the user takes to read it: MsgBox and MsgBoxOnce keep their texts back from HoldBackMessages()
// until the matching SayHeldBackMessages(), which says them in their order once the job has let go.
void HoldBackMessages();
void SayHeldBackMessages();
void Beep();
