#pragma once

#include "core/GestioneDB.h"
#include "core/HeldFile.h"
#include "core/Seams.h"

#include <QFile>
#include <QList>
#include <QPageSize>
#include <QPrinter>
#include <QTest>
#include <deque>
#include <functional>

// Stands in for every dialog and outside call while it lives; records what the program asked.
class RecordingSeams : public Seams
{
public:
    RecordingSeams() { Seams::install(this); }
    ~RecordingSeams() override { Seams::install(nullptr); }
    RecordingSeams(const RecordingSeams&) = delete;
    RecordingSeams& operator=(const RecordingSeams&) = delete;

    QStringList messages;
    QList<Question> questions;
    std::deque<int> answers; // taken in order by ask(); when empty ask() answers the escape button
    // Runs while a question waits for its answer, as what the user (or another program) does meanwhile.
    std::function<void(const Question&)> whileAsking;
    int beeps = 0;
    QList<QUrl> urls;
    QStringList files;
    bool openResult = true;
    QDate fixedToday = QDate(2024, 2, 14);
    QTime fixedTime = QTime(9, 41, 27); // now() is fixedToday at this time
    int pageSetups = 0;
    int printDialogs = 0;
    // Answers of the two printing dialogs; they may change the printer (a PDF file, a page size).
    std::function<bool(QPrinter&)> onPageSetup = [](QPrinter&) { return true; };
    std::function<bool(QPrinter&)> onPrintDialog = [](QPrinter&) { return false; };

    // The page-setup dialog answers A4 and the printer dialog prints into the PDF file `file`.
    void printToPdf(const QString& file)
    {
        onPageSetup = [](QPrinter& printer) {
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
        onPrintDialog = [file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        };
    }

    // Every time the program waited for the user while the data file was held (which fails the test):
    // what it asked, and what held the file (see HoldsTheFile).
    QStringList askedWhileHeld;
    // Runs while a message waits to be read, as what another program does meanwhile.
    std::function<void(const QString&)> whileMessage;

    void message(const QString& text, QWidget*) override
    {
        checkFileLetGo(QStringLiteral("message \"%1\"").arg(text));
        messages << text;
        if (whileMessage) whileMessage(text);
    }
    int ask(const Question& question, QWidget*) override
    {
        checkFileLetGo(QStringLiteral("question \"%1\"").arg(question.message));
        questions << question;
        if (whileAsking) whileAsking(question);
        if (answers.empty()) return question.escapeButton;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void beep() override { ++beeps; }
    bool openUrl(const QUrl& url) override
    {
        urls << url;
        return openResult;
    }
    bool openFile(const QString& path) override
    {
        files << path;
        return openResult;
    }
    QDate today() override { return fixedToday; }
    QDateTime now() override { return QDateTime(fixedToday, fixedTime); }
    bool pageSetup(QPrinter& printer, QWidget*) override
    {
        checkFileLetGo(QStringLiteral("page setup"));
        ++pageSetups;
        return onPageSetup(printer);
    }
    bool printDialog(QPrinter& printer, QWidget*) override
    {
        checkFileLetGo(QStringLiteral("printer dialog"));
        ++printDialogs;
        return onPrintDialog(printer);
    }

    // Jobs handed to the print system, their files copied into `keepJobsIn` (when set) since the
    // job's own goes with the job; a non-empty `refuseJobs` is the reason every queue refuses them.
    QList<PrintJob> sentJobs;
    QString keepJobsIn;
    QString refuseJobs;
    bool sendToPrinter(const PrintJob& job, QString* error) override
    {
        PrintJob kept = job;
        if (!keepJobsIn.isEmpty()) {
            kept.file = keepJobsIn + QStringLiteral("/job%1.pdf").arg(sentJobs.size() + 1);
            QFile::copy(job.file, kept.file);
        }
        sentJobs << kept;
        if (refuseJobs.isEmpty()) return true;
        *error = refuseJobs;
        return false;
    }

    // Progress of long jobs: the steps told, and the step at which the user cancels (0: never).
    QList<int> progressSteps;
    int cancelAtStep = 0;
    std::unique_ptr<Progress> progress(const QString&, QWidget*) override
    {
        struct Recorded : Progress {
            RecordingSeams& seams;
            explicit Recorded(RecordingSeams& s) : seams(s) {}
            bool Step(int done) override
            {
                seams.progressSteps << done;
                return seams.cancelAtStep == 0 || done < seams.cancelAtStep;
            }
        };
        return std::make_unique<Recorded>(*this);
    }

private:
    // Nothing of the data file may stay held while the program waits for the user: a question or a
    // message asked for now fails the test that reached it.
    void checkFileLetGo(const QString& asked)
    {
        const QString holding = WhatHoldsTheFile(ConnessioneDB);
        if (holding.isEmpty()) return;
        askedWhileHeld << asked + QStringLiteral(" while held by: ") + holding;
        QTest::qFail(qPrintable(QStringLiteral("asked for the %1").arg(askedWhileHeld.last())), __FILE__,
                     __LINE__);
    }
};
