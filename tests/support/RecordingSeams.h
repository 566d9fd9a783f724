#pragma once

#include "core/Seams.h"

#include <QFile>
#include <QList>
#include <QPageSize>
#include <QPrinter>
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

    void message(const QString& text, QWidget*) override { messages << text; }
    int ask(const Question& question, QWidget*) override
    {
        questions << question;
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
        ++pageSetups;
        return onPageSetup(printer);
    }
    bool printDialog(QPrinter& printer, QWidget*) override
    {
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
};
