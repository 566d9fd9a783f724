#include "core/PrintQueue.h"

#include <QFile>
#include <QLibrary>

#include <vector>

namespace PrintQueue
{
namespace
{
// The library's own option pair (cups_option_t).
struct Option {
    char* name;
    char* value;
};
using PrintFile = int (*)(const char* printer, const char* file, const char* title, int count,
                          Option* options);
using LastErrorString = const char* (*)();
} // namespace

bool Send(const Seams::PrintJob& job, QString* error)
{
    // The library Qt's own printing uses; not a build dependency of ours.
    static QLibrary cups(QStringLiteral("cups"), 2);
    const auto printFile = reinterpret_cast<PrintFile>(cups.resolve("cupsPrintFile"));
    const auto lastError = reinterpret_cast<LastErrorString>(cups.resolve("cupsLastErrorString"));
    if (!printFile) {
        if (error) *error = cups.errorString();
        return false;
    }
    QList<QPair<QByteArray, QByteArray>> pairs = job.options;
    std::vector<Option> options;
    options.reserve(std::size_t(pairs.size()));
    for (auto& [name, value] : pairs)
        options.push_back(Option{name.data(), value.data()});
    // A queue's instance ("queue/instance") names its settings only: the job goes to the queue.
    const QByteArray queue = job.printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const int id =
        printFile(queue.constData(), QFile::encodeName(job.file).constData(), job.title.toUtf8().constData(),
                  int(options.size()), options.empty() ? nullptr : options.data());
    if (id > 0) return true;
    if (error) *error = lastError ? QString::fromUtf8(lastError()) : QString();
    return false;
}
} // namespace PrintQueue
