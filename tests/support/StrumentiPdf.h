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
namespace StrumentiPdf
{
// The program named by `variabile`, or its lower-case name.
inline QString Programma(const char* variabile)
{
    const QString percorso = qEnvironmentVariable(variabile);
    return percorso.isEmpty() ? QString::fromLatin1(variabile).toLower() : percorso;
}

// True when that program can be run.
inline bool Disponibile(const char* variabile)
{
    return !QStandardPaths::findExecutable(Programma(variabile)).isEmpty();
}

// True when a missing tool must fail the test instead of skipping it: under CI, and in the builds
// whose set-up installs the tools (PANDIX_REQUIRE_PDF_TOOLS).
inline bool Obbligatori()
{
    return !qEnvironmentVariableIsEmpty("CI") || !qEnvironmentVariableIsEmpty("PANDIX_REQUIRE_PDF_TOOLS");
}

// The first of the named tools that cannot be run, or nothing.
inline QString Mancante(std::initializer_list<const char*> variabili)
{
    for (const char* variabile : variabili)
        if (!Disponibile(variabile)) return Programma(variabile);
    return QString();
}

// What the program writes to its standard output; empty when it could not run or failed.
inline QString Esegui(const char* variabile, const QStringList& argomenti)
{
    QProcess p;
    p.start(Programma(variabile), argomenti);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of pages `da` to `a` of a PDF file (0: to the end), laid out as on the page.
inline QString Testo(const QString& file, int da = 1, int a = 0)
{
    QStringList argomenti{"-layout", "-f", QString::number(da)};
    if (a > 0) argomenti << "-l" << QString::number(a);
    argomenti << file << "-";
    return Esegui("PDFTOTEXT", argomenti);
}

// A word of a printed page and its box, in points from the paper's top left corner.
struct Parola {
    int pagina = 0;
    QString testo;
    QRectF box;
};

// Every word of a PDF file with its page and box, as pdftotext -bbox reads them.
inline QList<Parola> Parole(const QString& file)
{
    const QString html = Esegui("PDFTOTEXT", {"-bbox", file, "-"});
    static const QRegularExpression re(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
        "yMax=\"([\\d.]+)\">([^<]*)</word>");
    QList<Parola> parole;
    int pagina = 0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(5).isNull() && m.captured(1).isNull()) {
            ++pagina;
            continue;
        }
        const QPointF da(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF a(m.captured(3).toDouble(), m.captured(4).toDouble());
        parole << Parola{pagina, m.captured(5), QRectF(da, a)};
    }
    return parole;
}

// The number of pages of a PDF file; 0 when it cannot be read.
inline int Pagine(const QString& file)
{
    static const QRegularExpression re("Pages:\\s+(\\d+)");
    return re.match(Esegui("PDFINFO", {file})).captured(1).toInt();
}
} // namespace StrumentiPdf

// Ends the running test when one of the named tools is missing: a failure where the tools are
// required, a skip elsewhere.
#define RICHIEDI_STRUMENTI_PDF(...)                                                                          \
    do {                                                                                                     \
        const QString mancante_ = StrumentiPdf::Mancante({__VA_ARGS__});                                     \
        if (!mancante_.isEmpty()) {                                                                          \
            const QByteArray motivo_ = (mancante_ + QStringLiteral(" is not installed")).toUtf8();           \
            if (StrumentiPdf::Obbligatori()) QFAIL(motivo_.constData());                                     \
            QSKIP(motivo_.constData());                                                                      \
        }                                                                                                    \
    } while (false)
