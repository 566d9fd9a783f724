#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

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

// The number of pages of a PDF file; 0 when it cannot be read.
inline int Pagine(const QString& file)
{
    static const QRegularExpression re("Pages:\\s+(\\d+)");
    return re.match(Esegui("PDFINFO", {file})).captured(1).toInt();
}
} // namespace StrumentiPdf
