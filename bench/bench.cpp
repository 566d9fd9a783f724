// Times the jobs a baker waits for on a bakery with five years of data, side by side with the
// shortest path to the same result (plain SQLite with one prepared statement, plain QPainter on a
// QPdfWriter drawing the same strings at the same places, a bare QApplication showing an empty
// window), and prints one line per case:
//   BENCH <name> ours_ms=<median> base_ms=<median> ratio=<ours/base>
// The database is generated once per run in a temporary folder (2,000 customers in 20 zones, 300
// products, default weeks of 1-4 products on 2-4 weekdays, five years of purchases: about 4 million
// rows), in one transaction with prepared statements. Every dialog and question is answered by the
// benchmark's own seams: prints go to PDF files in the temporary folder.

#include "calendar/ContainerCalendario.h"
#include "controls/ListBox.h"
#include "controls/ListBoxModificabili.h"
#include "controls/ListFillers.h"
#include "core/App.h"
#include "core/GestioneDB.h"
#include "core/GestioneStampa.h"
#include "core/Seams.h"
#include "core/Utilita.h"
#include "customers/ContainerClienti.h"
#include "customers/ContainerScadenziario.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "printing/PrinterGraphics.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace
{
constexpr int kCustomers = 2000;
constexpr int kZones = 20;
constexpr int kProducts = 300;
const QDate kFirstDay(2018, 1, 1);
const QDate kLastDay(2022, 12, 31);

void check(int rc, sqlite3* db, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

void exec(sqlite3* db, const QString& sql)
{
    check(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), db, "exec");
}

void bindText(sqlite3_stmt* st, int i, const QByteArray& t)
{
    sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

struct WeekRow {
    int product;
    double quantity;
};

qint64 generate(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    check(
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
        db, "open");
    exec(db, "pragma synchronous=off");
    exec(db, "begin");
    for (const QString& sql : App::tableSchema())
        exec(db, sql);

    std::mt19937 rng(20221101);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    const char* surnames[] = {"Rossi",   "Russo",   "Ferrari", "Esposito", "Bianchi", "Romano",  "Colombo",
                              "Ricci",   "Marino",  "Greco",   "Bruno",    "Gallo",   "Conti",   "De Luca",
                              "D'Amico", "Mancini", "Costa",   "Giordano", "Rizzo",   "Lombardi"};
    const char* names[] = {"Mario", "Luca",   "Giulia", "Francesca", "Marco", "Anna",    "Paolo",
                           "Sara",  "Nicolò", "Chiara", "Andrea",    "Elena", "Niccolò", "Lucia"};
    const char* streets[] = {"Via Roma",          "Corso Italia",  "Via Garibaldi",
                             "Piazza Università", "Via dell'Orto", "Viale Mazzini"};
    const char* towns[] = {"Milano", "Torino", "Città di Castello", "Bergamo", "Monza"};

    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db,
                             "insert into clienti (id, nome, indirizzo, cap, comune, prov, tel, note, zona, "
                             "costoservizio) values (?,?,?,?,?,?,?,?,?,?)",
                             -1, &st, nullptr),
          db, "prepare clienti");
    for (int c = 1; c <= kCustomers; ++c) {
        sqlite3_bind_int(st, 1, c);
        bindText(
            st, 2,
            QStringLiteral("%1 %2 %3")
                .arg(QString::fromUtf8(surnames[uniform(0, 19)]), QString::fromUtf8(names[uniform(0, 13)]))
                .arg(c)
                .toUtf8());
        bindText(st, 3,
                 QStringLiteral("%1 %2")
                     .arg(QString::fromUtf8(streets[uniform(0, 5)]))
                     .arg(uniform(1, 200))
                     .toUtf8());
        bindText(st, 4, QByteArray::number(20100 + uniform(0, 80)));
        bindText(st, 5, QByteArray(towns[uniform(0, 4)]));
        bindText(st, 6, "MI");
        bindText(st, 7, QByteArray::number(3330000000LL + uniform(0, 9999999)));
        bindText(st, 8, c % 7 == 0 ? QByteArray("Suonare due volte") : QByteArray());
        bindText(st, 9, QStringLiteral("ZONA %1").arg(c % kZones + 1, 2, 10, QLatin1Char('0')).toUtf8());
        sqlite3_bind_double(st, 10, uniform(0, 30) / 2.0);
        check(sqlite3_step(st), db, "insert clienti");
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);

    std::vector<QByteArray> codes(kProducts + 1), descriptions(kProducts + 1);
    std::vector<double> prices(kProducts + 1);
    check(sqlite3_prepare_v2(db, "insert into prodotti (id, codice, descrizione, prezzo) values (?,?,?,?)",
                             -1, &st, nullptr),
          db, "prepare prodotti");
    for (int p = 1; p <= kProducts; ++p) {
        codes[p] = QByteArray("P") + QByteArray::number(p).rightJustified(3, '0');
        descriptions[p] = QStringLiteral("Prodotto da forno n. %1").arg(p).toUtf8();
        prices[p] = uniform(50, 1200) / 100.0;
        sqlite3_bind_int(st, 1, p);
        bindText(st, 2, codes[p]);
        bindText(st, 3, descriptions[p]);
        sqlite3_bind_double(st, 4, prices[p]);
        check(sqlite3_step(st), db, "insert prodotti");
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);

    // week[c][weekday]: weekday 1 Sunday .. 7 Saturday.
    std::vector<std::array<std::vector<WeekRow>, 8>> week(kCustomers + 1);
    check(sqlite3_prepare_v2(
              db,
              "insert into giornisettimana (idcliente, idprodotto, giornosett, codice, descrizione, "
              "prezzo, quantita, totale) values (?,?,?,?,?,?,?,?)",
              -1, &st, nullptr),
          db, "prepare giornisettimana");
    for (int c = 1; c <= kCustomers; ++c) {
        std::vector<int> days = {1, 2, 3, 4, 5, 6, 7};
        std::shuffle(days.begin(), days.end(), rng);
        const int count = uniform(2, 4);
        for (int d = 0; d < count; ++d) {
            const int products = uniform(1, 4);
            for (int k = 0; k < products; ++k) {
                const int p = uniform(1, kProducts);
                const double q = uniform(1, 6);
                week[c][days[d]].push_back({p, q});
                sqlite3_bind_int(st, 1, c);
                sqlite3_bind_int(st, 2, p);
                sqlite3_bind_int(st, 3, days[d]);
                bindText(st, 4, codes[p]);
                bindText(st, 5, descriptions[p]);
                sqlite3_bind_double(st, 6, prices[p]);
                sqlite3_bind_double(st, 7, q);
                sqlite3_bind_double(st, 8, prices[p] * q);
                check(sqlite3_step(st), db, "insert giornisettimana");
                sqlite3_reset(st);
            }
        }
    }
    sqlite3_finalize(st);

    check(sqlite3_prepare_v2(
              db,
              "insert into acquisti (idcli, idprodotto, data, giorno, mese, anno, codice, descrizione, "
              "prezzo, quantita, totale, consegnato, pagato) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
              -1, &st, nullptr),
          db, "prepare acquisti");
    for (QDate day = kFirstDay; day <= kLastDay; day = day.addDays(1)) {
        const int weekday = day.dayOfWeek() % 7 + 1; // Qt: Monday 1 .. Sunday 7
        const QByteArray data = day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
        const bool lastMonth = day.year() == kLastDay.year() && day.month() == kLastDay.month();
        for (int c = 1; c <= kCustomers; ++c) {
            for (const WeekRow& row : week[c][weekday]) {
                sqlite3_bind_int(st, 1, c);
                sqlite3_bind_int(st, 2, row.product);
                bindText(st, 3, data);
                sqlite3_bind_int(st, 4, day.day());
                sqlite3_bind_int(st, 5, day.month());
                sqlite3_bind_int(st, 6, day.year());
                bindText(st, 7, codes[row.product]);
                bindText(st, 8, descriptions[row.product]);
                sqlite3_bind_double(st, 9, prices[row.product]);
                sqlite3_bind_double(st, 10, row.quantity);
                sqlite3_bind_double(st, 11, prices[row.product] * row.quantity);
                sqlite3_bind_int(st, 12, 1);
                sqlite3_bind_int(st, 13, lastMonth ? 0 : 1);
                check(sqlite3_step(st), db, "insert acquisti");
                sqlite3_reset(st);
            }
        }
    }
    sqlite3_finalize(st);
    exec(db, "commit");
    sqlite3_close(db);
    return timer.elapsed();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double timeMs(const std::function<void()>& run)
{
    QElapsedTimer t;
    t.start();
    run();
    return t.nsecsElapsed() / 1e6;
}

// `prepare` runs untimed before each run of either side (to put the file back as the case needs it).
void report(const char* name, const std::function<void()>& ours, const std::function<void()>& base, int runs,
            const std::function<void()>& prepare = {})
{
    std::vector<double> o, b;
    const auto timed = [&](const std::function<void()>& run) {
        if (prepare) prepare();
        return timeMs(run);
    };
    // One warm-up of each, so both read from the same warm file cache.
    timed(ours);
    timed(base);
    for (int i = 0; i < runs; ++i) {
        o.push_back(timed(ours));
        b.push_back(timed(base));
    }
    const double om = median(o), bm = median(b);
    std::printf("BENCH %s ours_ms=%.3f base_ms=%.3f ratio=%.2f\n", name, om, bm, bm > 0 ? om / bm : 0.0);
    std::fflush(stdout);
}

sqlite3* openPlain(const QString& path, int flags = SQLITE_OPEN_READONLY)
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr), db, "open");
    return db;
}

// Plain SQLite: the same query read into strings, as a hand-written loop would. With `keep` off each
// row's strings are made and dropped, so a long read costs no memory of its own.
int plainRead(const QString& path, const char* sql, const std::vector<QByteArray>& binds = {},
              bool keep = true)
{
    sqlite3* db = openPlain(path);
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db, "prepare");
    for (size_t i = 0; i < binds.size(); ++i)
        bindText(st, int(i + 1), binds[i]);
    int rows = 0;
    QList<QStringList> out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList cells;
        const int n = sqlite3_column_count(st);
        for (int c = 0; c < n; ++c)
            cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                       sqlite3_column_bytes(st, c));
        if (keep) out.append(cells);
        ++rows;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

long peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Answers every dialog as a baker who confirms: questions with their first button that is not the
// escape one, page setup A4, and every print into the PDF file `pdf`.
class BenchSeams : public Seams
{
public:
    QString pdf;
    QStringList messages;
    int questions = 0;

    void message(const QString& text, QWidget*) override { messages << text; }
    int ask(const Question& q, QWidget*) override
    {
        ++questions;
        for (int i = 0; i < q.buttons.size(); ++i)
            if (i != q.escapeButton) return i;
        return q.defaultButton;
    }
    void beep() override {}
    bool openUrl(const QUrl&) override { return false; }
    bool openFile(const QString&) override { return false; }
    QDate today() override { return QDate(2022, 12, 15); }
    // The paper the page-setup dialog is answered with: A4 unless a run needs the label printer's.
    QPageLayout paper{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)};
    bool pageSetup(QPrinter& printer, QWidget*) override
    {
        printer.setPageLayout(paper);
        return true;
    }
    bool printDialog(QPrinter& printer, QWidget*) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }
};

// What a print drew, as plain drawing calls: recorded once from the program's own print, then drawn
// again by the base with nothing but QPainter on a QPdfWriter.
struct DrawCall {
    enum Kind { Text, Line, Rect, Page } kind;
    QString text;
    double x = 0, y = 0, w = 0, h = 0; // a line: from (x, y) to (w, h)
    QString font;
    double size = 0, pen = 1;
    bool bold = false, italic = false;
    QColor color;
};

struct Recording {
    QPageLayout layout;
    int resolution = 1200;
    std::vector<DrawCall> calls;
};

// The printer pages of the program, which also note every call.
class TapGraphics : public PrinterGraphics
{
public:
    TapGraphics(QPrinter& printer, Recording& rec) : PrinterGraphics(printer), rec_(rec)
    {
        rec_.layout = printer.pageLayout();
        rec_.resolution = printer.resolution();
    }
    void DrawString(const QString& text, double x, double y, double wrapWidth) override
    {
        note(DrawCall::Text, text, x, y, wrapWidth, 0);
        PrinterGraphics::DrawString(text, x, y, wrapWidth);
    }
    void DrawLine(double x1, double y1, double x2, double y2) override
    {
        note(DrawCall::Line, {}, x1, y1, x2, y2);
        PrinterGraphics::DrawLine(x1, y1, x2, y2);
    }
    void DrawRect(double x, double y, double width, double height) override
    {
        note(DrawCall::Rect, {}, x, y, width, height);
        PrinterGraphics::DrawRect(x, y, width, height);
    }
    void NextPage() override
    {
        note(DrawCall::Page, {}, 0, 0, 0, 0);
        PrinterGraphics::NextPage();
    }

private:
    void note(DrawCall::Kind kind, const QString& text, double x, double y, double w, double h)
    {
        rec_.calls.push_back(
            {kind, text, x, y, w, h, TextFont(), TextSize(), PenHeight(), Bold(), Italic(), ForeColor()});
    }
    Recording& rec_;
};

// Runs `print` once with its pages recorded.
Recording record(const std::function<void()>& print)
{
    Recording rec;
    SetPrinterGraphicsFactory([&rec](QPrinter& printer) -> std::shared_ptr<Graphics> {
        return std::make_shared<TapGraphics>(printer, rec);
    });
    print();
    SetPrinterGraphicsFactory({});
    return rec;
}

// The base of a print: the recorded strings and lines at their places, with plain QPainter calls.
void drawPlain(const Recording& rec, const QString& file)
{
    QPdfWriter writer(file);
    writer.setPageLayout(rec.layout);
    writer.setResolution(rec.resolution);
    QPainter p(&writer);
    const double s = rec.resolution / 72.0;
    bool pendingPage = false;
    for (const DrawCall& c : rec.calls) {
        if (c.kind == DrawCall::Page) {
            pendingPage = true;
            continue;
        }
        if (pendingPage) {
            writer.newPage();
            pendingPage = false;
        }
        if (c.kind == DrawCall::Text) {
            if (c.text.isEmpty()) continue;
            QFont f(c.font);
            f.setPixelSize(std::max(1, int(c.size * s)));
            f.setBold(c.bold);
            f.setItalic(c.italic);
            p.setFont(f);
            p.setPen(c.color);
            if (c.w > 0) {
                const double ascent = QFontMetricsF(f, &writer).ascent();
                p.drawText(QRectF(c.x * s, c.y * s - ascent, c.w * s, 1e6), Qt::TextWordWrap, c.text);
            } else {
                p.drawText(QPointF(c.x * s, c.y * s), c.text);
            }
        } else {
            QPen pen(c.color);
            pen.setWidthF(c.pen * s);
            p.setPen(pen);
            if (c.kind == DrawCall::Line)
                p.drawLine(QPointF(c.x * s, c.y * s), QPointF(c.w * s, c.h * s));
            else
                p.drawRect(QRectF(c.x * s, c.y * s, c.w * s, c.h * s));
        }
    }
}

// A whole process from its start to its end, which it reaches once its window is on screen.
double runProcess(const QString& program, const QString& dataHome, const QString& configHome)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", dataHome);
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("PANDIX_QUIT_WHEN_SHOWN", "1");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    process.start(program, {});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s did not end cleanly\n", qPrintable(program));
        std::exit(1);
    }
    return t.nsecsElapsed() / 1e6;
}

// The rows the autocompile of `month` writes, by plain SQLite: the default weeks read with one
// statement and the purchases inserted with one prepared statement in one transaction, for every
// customer who has no purchase in that month yet.
void plainAutocompile(const QString& path, int year, int month)
{
    sqlite3* db = openPlain(path, SQLITE_OPEN_READWRITE);
    std::vector<char> filled(kCustomers + 1, 0);
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, "select distinct idcli from acquisti where mese=? and anno=?", -1, &st,
                             nullptr),
          db, "prepare");
    sqlite3_bind_int(st, 1, month);
    sqlite3_bind_int(st, 2, year);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int c = sqlite3_column_int(st, 0);
        if (c >= 0 && c <= kCustomers) filled[size_t(c)] = 1;
    }
    sqlite3_finalize(st);

    struct ReadRow {
        int customer, giorno, product;
        QByteArray codice, descrizione;
        double prezzo, quantita, totale;
    };
    std::vector<ReadRow> rows;
    check(
        sqlite3_prepare_v2(db,
                           "select idcliente,giornosett,idprodotto,codice,descrizione,prezzo,quantita,totale "
                           "from giornisettimana order by idcliente, giornosett, id",
                           -1, &st, nullptr),
        db, "prepare");
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int c = sqlite3_column_int(st, 0);
        if (c < 0 || c > kCustomers || filled[size_t(c)]) continue;
        rows.push_back({c, sqlite3_column_int(st, 1), sqlite3_column_int(st, 2),
                        QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))),
                        QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 4))),
                        sqlite3_column_double(st, 5), sqlite3_column_double(st, 6),
                        sqlite3_column_double(st, 7)});
    }
    sqlite3_finalize(st);
    if (rows.empty()) {
        sqlite3_close(db);
        return;
    }

    exec(db, "begin");
    check(
        sqlite3_prepare_v2(db,
                           "insert into acquisti (idcli,idprodotto,data,giorno,mese,anno,codice,descrizione,"
                           "prezzo,quantita,totale) values (?,?,?,?,?,?,?,?,?,?,?)",
                           -1, &st, nullptr),
        db, "prepare");
    const QDate first(year, month, 1);
    size_t from = 0;
    while (from < rows.size()) {
        size_t to = from;
        while (to < rows.size() && rows[to].customer == rows[from].customer)
            ++to;
        for (QDate day = first; day.month() == month; day = day.addDays(1)) {
            const int weekday = day.dayOfWeek() % 7 + 1;
            const QByteArray data = day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
            for (size_t i = from; i < to; ++i) {
                const ReadRow& r = rows[i];
                if (r.giorno != weekday) continue;
                sqlite3_bind_int(st, 1, r.customer);
                sqlite3_bind_int(st, 2, r.product);
                bindText(st, 3, data);
                sqlite3_bind_int(st, 4, day.day());
                sqlite3_bind_int(st, 5, month);
                sqlite3_bind_int(st, 6, year);
                bindText(st, 7, r.codice);
                bindText(st, 8, r.descrizione);
                sqlite3_bind_double(st, 9, r.prezzo);
                sqlite3_bind_double(st, 10, r.quantita);
                sqlite3_bind_double(st, 11, r.totale);
                check(sqlite3_step(st), db, "insert acquisti");
                sqlite3_reset(st);
            }
        }
        from = to;
    }
    sqlite3_finalize(st);
    exec(db, "commit");
    sqlite3_close(db);
}

void plainExec(const QString& path, const char* sql)
{
    sqlite3* db = openPlain(path, SQLITE_OPEN_READWRITE);
    exec(db, sql);
    sqlite3_close(db);
}

int rowsOf(const QString& path, const char* sql)
{
    sqlite3* db = openPlain(path);
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db, "prepare");
    sqlite3_step(st);
    const int n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    QDir().mkpath(home.filePath("data"));
    QDir().mkpath(home.filePath("config"));
    App app(argc, argv);
    // `pandix-bench schedule labels` runs only the groups named; no names run them all.
    const QStringList groups = app.arguments().mid(1);
    const auto wanted = [&](const char* group) {
        return groups.isEmpty() || groups.contains(QLatin1String(group));
    };
    BenchSeams seams;
    Seams::install(&seams);
    const QString path = home.filePath("data/pandix_db.sdb");

    const qint64 generated = generate(path);
    const qint64 purchases = rowsOf(path, "select count(*) from acquisti");
    std::printf("generated %lld purchases in %.1f s, file %.0f MB\n", static_cast<long long>(purchases),
                generated / 1000.0, QFileInfo(path).size() / 1048576.0);
    std::fflush(stdout);

    // The first start on a file from before the indexes builds them, once.
    const double firstStart = timeMs([&] { app.openDatabase(); });
    ConnessioneDB.Close();
    std::printf("BENCH startup_db_first_run_builds_indexes ours_ms=%.3f\n", firstStart);

    if (wanted("database"))
        report(
            "startup_db",
            [&] {
                app.openDatabase();
                ConnessioneDB.Close();
            },
            [&] { plainRead(path, "select id from clienti limit 1"); }, 21);

    if (!app.openDatabase()) return 1;

    if (wanted("database")) {
        ListBox list;
        list.SetColumnCount(6);
        list.resize(800, 600);
        report(
            "fill_customer_list",
            [&] {
                RiempiListaDaDB(QStringLiteral("nome,indirizzo,cap,comune,prov,tel,id"),
                                QStringLiteral("clienti"), {}, &list);
                list.FlushRows();
            },
            [&] { plainRead(path, "select nome,indirizzo,cap,comune,prov,tel,id from clienti"); }, 11);

        report(
            "customer_search",
            [&] {
                RiempiListaDaDB(
                    QStringLiteral("nome,indirizzo,cap,comune,prov,tel,id"), QStringLiteral("clienti"),
                    QStringLiteral("nome like ? escape '\\' and zona=? order by nome"), &list,
                    {QStringLiteral("%") + likeEscaped(QStringLiteral("ros")) + QStringLiteral("%"),
                     normalizedZone(QStringLiteral("zona 07"))});
                list.FlushRows();
            },
            [&] {
                plainRead(path,
                          "select nome,indirizzo,cap,comune,prov,tel,id from clienti where nome like ? "
                          "escape '\\' and "
                          "zona=? order by nome",
                          {"%ros%", "ZONA 07"});
            },
            11);

        ListBox day;
        day.SetColumnCount(7);
        day.resize(800, 600);
        report(
            "daily_rows_one_day",
            [&] {
                RiempiListaDaDB(
                    QStringLiteral("codice,descrizione,prezzo,quantita,totale,consegnato,pagato,idcli,id"),
                    QStringLiteral("acquisti"), QStringLiteral("giorno=? and mese=? and anno=?"), &day,
                    {15, 6, 2021});
                day.FlushRows();
            },
            [&] {
                plainRead(path,
                          "select codice,descrizione,prezzo,quantita,totale,consegnato,pagato,idcli,id from "
                          "acquisti "
                          "where giorno=? and mese=? and anno=?",
                          {"15", "6", "2021"});
            },
            11);

        report(
            "billing_month_one_customer",
            [&] {
                RiempiListaDaDB(QStringLiteral("data,codice,descrizione,prezzo,quantita,totale,id"),
                                QStringLiteral("acquisti"),
                                QStringLiteral("idcli=? and mese=? and anno=? order by giorno"), &day,
                                {777, 12, 2022});
                day.FlushRows();
            },
            [&] {
                plainRead(path,
                          "select data,codice,descrizione,prezzo,quantita,totale,id from acquisti where "
                          "idcli=? and "
                          "mese=? and anno=? order by giorno",
                          {"777", "12", "2022"});
            },
            11);
    }

    // --- the payment schedule: every unpaid purchase under its customer's name.
    if (wanted("schedule")) {
        ContainerScadenziario schedule;
        schedule.resize(618, 600);
        const char* unpaid = "select idcli,data,descrizione,prezzo,quantita,totale,consegnato,pagato,id from "
                             "acquisti where (pagato IS NULL or pagato='0') order by data, id";
        const auto bare = [&] {
            plainRead(path, "select nome,id from clienti order by nome");
            plainRead(path, unpaid, {}, false);
        };
        // A write between two shows, as a tick on another page would make.
        const auto touch = [] {
            ConnessioneDB.SQLExecute("update acquisti set consegnato=consegnato where id=1");
        };
        const auto show = [&] {
            schedule.RecuperadatidadbElencoMese();
            schedule.ListaMese()->FlushRows();
        };
        for (int months : {1, 2}) {
            if (months == 2) plainExec(path, "update acquisti set pagato=0 where anno=2022 and mese=11");
            const int rows =
                rowsOf(path, "select count(*) from acquisti where (pagato IS NULL or pagato='0')");
            const QByteArray suffix = "_" + QByteArray::number(rows / 1000) + "k_unpaid";
            report(("schedule_shown_after_a_change" + suffix).constData(), show, bare, 5, touch);
            report(("schedule_shown_unchanged" + suffix).constData(), show, bare, 5);
            std::printf("BENCH peak_memory_after_schedule%s rss_mb=%ld\n", suffix.constData(), peakRssMb());
            std::fflush(stdout);
        }
        plainExec(path, "update acquisti set pagato=1 where anno=2022 and mese=11");
    }

    // --- the month autocompile for all customers, through the calendar page's own button.
    if (wanted("autocompile")) {
        ContainerCalendario calendar;
        calendar.resize(1000, 700);
        const auto pickMonth = [&] {
            calendar.MenuMese()->setCurrentIndex(0);
            calendar.MenuAnno()->setEditText(QStringLiteral("2023"));
        };
        const auto dropMonth = [&] { plainExec(path, "delete from acquisti where anno=2023"); };
        pickMonth();
        report(
            "autocompile_fresh_month", [&] { calendar.BevelButton10_Action(calendar.BevelButton10()); },
            [&] { plainAutocompile(path, 2023, 1); }, 3, dropMonth);
        const int written = rowsOf(path, "select count(*) from acquisti where anno=2023");
        report(
            "autocompile_same_month_again", [&] { calendar.BevelButton10_Action(calendar.BevelButton10()); },
            [&] { plainAutocompile(path, 2023, 1); }, 5);
        std::printf("autocompile wrote %d purchases; %lld questions answered\n", written,
                    static_cast<long long>(seams.questions));
        dropMonth();
    }

    // --- the daily list of one day, and the day's labels.
    if (wanted("daily") || wanted("labels")) {
        ContainerCalendarioGiorno daily;
        daily.resize(1000, 700);
        const QDate giorno(2021, 6, 15);
        const auto reload = [&] {
            daily.whichDate = giorno;
            daily.RigeneraElencoGiorno();
            daily.ListaGiorno()->FlushRows();
        };
        const char* dayRows =
            "select c.id,c.nome,a.codice,a.descrizione,a.prezzo,a.quantita,a.totale,a.consegnato,a.id "
            "from acquisti a join clienti c on c.id=a.idcli where a.anno=? and a.mese=? and a.giorno=? "
            "order by c.nome,c.id,a.id";
        const char* dayRowsZone =
            "select c.id,c.nome,a.codice,a.descrizione,a.prezzo,a.quantita,a.totale,a.consegnato,a.id "
            "from acquisti a join clienti c on c.id=a.idcli where a.anno=? and a.mese=? and a.giorno=? "
            "and c.zona=? order by c.nome,c.id,a.id";
        report(
            "daily_list_all_zones", reload,
            [&] {
                plainRead(path, dayRows, {"2021", "6", "15"});
            },
            11);
        {
            const QSignalBlocker quiet(daily.Zona());
            daily.Zona()->setCurrentIndex(daily.Zona()->findText(QStringLiteral("ZONA 07")));
        }
        if (wanted("daily"))
            report(
                "daily_list_one_zone", reload,
                [&] {
                    plainRead(path, dayRowsZone, {"2021", "6", "15", "ZONA 07"});
                },
                11);
        {
            const QSignalBlocker quiet(daily.Zona());
            daily.Zona()->setCurrentIndex(daily.Zona()->count() - 1); // every customer
        }
        reload();
        std::printf("daily list of %s: %d rows\n", qPrintable(giorno.toString(Qt::ISODate)),
                    daily.ListaGiorno()->ListCount());

        struct Sheet {
            const char* name;
            QRadioButton* radio;
            QPageLayout paper; // the label printer takes its labels, the sheets A4
        };
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
        const QPageLayout label(
            QPageSize(QSizeF(89, 36), QPageSize::Millimeter, "Dymo 99012", QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        const Sheet sheets[] = {{"dymo", daily.RadioDymo(), label},
                                {"a4_89x36", daily.RadioA4(), a4},
                                {"a4_70x36", daily.RadioA5(), a4}};
        for (const Sheet& sheet : sheets) {
            if (!wanted("labels")) break;
            sheet.radio->setChecked(true);
            // The page setup the baker made for this stock, stored as File > Page Setup stores it.
            seams.paper = sheet.paper;
            ImpostaFormatoDiStampa();
            for (int option = 0; option < 3; ++option) {
                {
                    const QSignalBlocker quiet(daily.ImpostazioneEtichetta());
                    daily.ImpostazioneEtichetta()->setCurrentIndex(option);
                }
                seams.pdf = home.filePath("labels.pdf");
                const auto print = [&] { daily.BevelButton2_Action(); };
                const qsizetype said = seams.messages.size();
                const Recording rec = record(print);
                const QByteArray name =
                    QByteArray("labels_") + sheet.name + "_option" + QByteArray::number(option);
                // A run that printed nothing would time only its refusal.
                if (seams.messages.size() != said || rec.calls.empty()) {
                    std::fprintf(stderr, "%s printed nothing: %s\n", name.constData(),
                                 qPrintable(seams.messages.mid(said).join(" / ")));
                    return 1;
                }
                report(
                    name.constData(), print, [&] { drawPlain(rec, home.filePath("labels-base.pdf")); }, 3);
            }
        }
    }

    // --- the customers page shown again, as the navigation list shows it: its year menu refilled.
    if (wanted("pages")) {
        ContainerClienti customers;
        customers.resize(1000, 700);
        report(
            "customers_page_shown", [&] { customers.pageShown(); },
            [&] {
                plainRead(path,
                          "with recursive anni(anno) as (select (select max(anno) from acquisti) union all "
                          "select (select max(anno) from acquisti where anno<anni.anno) from anni where "
                          "anni.anno is not null) select anno from anni where anno is not null");
            },
            21);
    }

    // --- the customer list and the customer cards, every customer.
    if (wanted("customers")) {
        ContainerClienti customers;
        customers.resize(1000, 700);
        customers.CampoRicerca()->clear();
        customers.ZonaRicerca()->setCurrentText(QString());
        customers.EseguiRicerca();
        customers.ElencoClienti()->FlushRows();
        seams.pdf = home.filePath("customers.pdf");
        const auto printList = [&] { customers.BevelButton5_Action(); };
        const Recording list = record(printList);
        report(
            "customer_list_printed", printList, [&] { drawPlain(list, home.filePath("customers-base.pdf")); },
            5);
        const auto printCards = [&] { customers.BevelButton6_Action(); };
        const Recording cards = record(printCards);
        report(
            "customer_cards_printed", printCards, [&] { drawPlain(cards, home.filePath("cards-base.pdf")); },
            5);
    }

    // A list of 20,000 rows: our list box against a QTableWidget filled cell by cell.
    if (wanted("database")) {
        QList<QStringList> rows;
        for (int r = 0; r < 20000; ++r)
            rows.append({QStringLiteral("Cliente %1").arg(r), QStringLiteral("Via Roma %1").arg(r % 300),
                         QStringLiteral("20100"), QStringLiteral("Milano"), QStringLiteral("MI"),
                         QStringLiteral("333 %1").arg(r), QString::number(r)});
        ListBox big;
        big.SetColumnCount(6);
        big.resize(800, 600);
        QTableWidget table;
        table.resize(800, 600);
        report(
            "fill_listbox_20000_rows",
            [&] {
                big.DeleteAllRows();
                for (const QStringList& row : std::as_const(rows))
                    big.AddRow(row);
                big.FlushRows();
            },
            [&] {
                table.setRowCount(0);
                table.setColumnCount(7);
                table.setRowCount(int(rows.size()));
                for (int r = 0; r < rows.size(); ++r)
                    for (int c = 0; c < 7; ++c)
                        table.setItem(r, c, new QTableWidgetItem(rows[r][c]));
            },
            5);
    }

    ConnessioneDB.Close();
    std::printf("BENCH peak_memory rss_mb=%ld\n", peakRssMb());
    std::fflush(stdout);

    // --- start-up of the whole program, one process after another, each on its own data folder: the
    // real program until its main window is exposed, against a bare window.
    if (wanted("startup")) {
        const QString bin = QCoreApplication::applicationDirPath();
        const QString pandix = QDir(bin).filePath("../pandix");
        const QString bare = QDir(bin).filePath("pandix-bare-window");
        const QString config = home.filePath("config-startup");
        QDir().mkpath(config);
        const QString empty = home.filePath("startup-empty");
        QDir().mkpath(empty);
        const QString full = home.filePath("startup-full");
        QDir().mkpath(full);
        if (!QFile::copy(path, full + "/pandix_db.sdb")) {
            std::fprintf(stderr, "could not copy the database\n");
            return 1;
        }
        const auto bareRun = [&] { runProcess(bare, empty, config); };
        report(
            "startup_window_empty_file", [&] { runProcess(pandix, empty, config); }, bareRun, 7);
        report(
            "startup_window_five_year_file", [&] { runProcess(pandix, full, config); }, bareRun, 7);
    }
    Seams::install(nullptr);
    return 0;
}
