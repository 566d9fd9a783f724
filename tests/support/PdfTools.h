#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

// The poppler tools the tests use to read back a printed PDF file. The build passes their paths
// in PDFTOTEXT, PDFINFO and PDFTOPPM; without them the tool is looked for on the PATH.
namespace PdfTools
{
// The program named by `variable`, or its lower-case name.
inline QString program(const char* variable)
{
    const QString path = qEnvironmentVariable(variable);
    return path.isEmpty() ? QString::fromLatin1(variable).toLower() : path;
}

// True when that program can be run.
inline bool available(const char* variable)
{
    return !QStandardPaths::findExecutable(program(variable)).isEmpty();
}

// True when a missing tool must fail the test instead of skipping it: under CI, and in the builds
// whose set-up installs the tools (PANDIX_REQUIRE_PDF_TOOLS).
inline bool required()
{
    return !qEnvironmentVariableIsEmpty("CI") || !qEnvironmentVariableIsEmpty("PANDIX_REQUIRE_PDF_TOOLS");
}

// The first of the named tools that cannot be run, or nothing.
inline QString missing(std::initializer_list<const char*> variables)
{
    for (const char* variable : variables)
        if (!available(variable)) return program(variable);
    return QString();
}

// What the program writes to its standard output; empty when it could not run or failed.
inline QString run(const char* variable, const QStringList& arguments)
{
    QProcess p;
    p.start(program(variable), arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of pages `from` to `to` of a PDF file (0: to the end), laid out as on the page.
inline QString pdfText(const QString& file, int from = 1, int to = 0)
{
    QStringList arguments{"-layout", "-f", QString::number(from)};
    if (to > 0) arguments << "-l" << QString::number(to);
    arguments << file << "-";
    return run("PDFTOTEXT", arguments);
}

// A word of a printed page and its box, in points from the paper's top left corner.
struct Word {
    int page = 0;
    QString testo;
    QRectF box;
};

// Every word of a PDF file with its page and box, as pdftotext -bbox reads them.
inline QList<Word> words(const QString& file)
{
    const QString html = run("PDFTOTEXT", {"-bbox", file, "-"});
    static const QRegularExpression re(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
        "yMax=\"([\\d.]+)\">([^<]*)</word>");
    QList<Word> words;
    int page = 0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(5).isNull() && m.captured(1).isNull()) {
            ++page;
            continue;
        }
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        words << Word{page, m.captured(5), QRectF(from, to)};
    }
    return words;
}

// The number of pages of a PDF file; 0 when it cannot be read.
inline int pageCount(const QString& file)
{
    static const QRegularExpression re("Pages:\\s+(\\d+)");
    return re.match(run("PDFINFO", {file})).captured(1).toInt();
}
} // namespace PdfTools

// Ends the running test when one of the named tools is missing: a failure where the tools are
// required, a skip elsewhere.
#define REQUIRE_PDF_TOOLS(...)                                                                               \
    do {                                                                                                     \
        const QString missing_ = PdfTools::missing({__VA_ARGS__});                                           \
        if (!missing_.isEmpty()) {                                                                           \
            const QByteArray reason_ = (missing_ + QStringLiteral(" is not installed")).toUtf8();            \
            if (PdfTools::required()) QFAIL(reason_.constData());                                            \
            QSKIP(reason_.constData());                                                                      \
        }                                                                                                    \
    } while (false)
