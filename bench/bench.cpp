// Times the program's database paths on a bakery with five years of data, side by side with plain
// SQLite doing the same reads, and prints one line per case:
//   BENCH <name> ours_ms=<median> base_ms=<median> ratio=<ours/base>
// The database is generated once per run in a temporary folder (2,000 customers in 20 zones, 300
// products, default weeks of 1-4 products on 2-4 weekdays, five years of purchases: about 4 million
// rows), in one transaction with prepared statements.

#include "controls/ListBox.h"
#include "core/App.h"
#include "core/GestioneDB.h"
#include "core/Utilita.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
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
    for (const QString& sql : App::SchemaTabelle())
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

void report(const char* name, const std::function<void()>& ours, const std::function<void()>& base, int runs)
{
    std::vector<double> o, b;
    // One warm-up of each, so both read from the same warm file cache.
    ours();
    base();
    for (int i = 0; i < runs; ++i) {
        o.push_back(timeMs(ours));
        b.push_back(timeMs(base));
    }
    const double om = median(o), bm = median(b);
    std::printf("BENCH %s ours_ms=%.3f base_ms=%.3f ratio=%.2f\n", name, om, bm, bm > 0 ? om / bm : 0.0);
    std::fflush(stdout);
}

// Plain SQLite: the same query read into strings, as a hand-written loop would.
int plainRead(const QString& path, const char* sql, const std::vector<QByteArray>& binds = {})
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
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
        out.append(cells);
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
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    QDir().mkpath(home.filePath("data"));
    App app(argc, argv);
    const QString path = home.filePath("data/pandix_db.sdb");

    const qint64 generated = generate(path);
    const qint64 purchases = [&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "select count(*) from acquisti", -1, &st, nullptr);
        sqlite3_step(st);
        const qint64 n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return n;
    }();
    std::printf("generated %lld purchases in %.1f s, file %.0f MB\n", static_cast<long long>(purchases),
                generated / 1000.0, QFileInfo(path).size() / 1048576.0);

    // The first start on a file from before the indexes builds them, once.
    const double firstStart = timeMs([&] { app.ApriDatabase(); });
    ConnessioneDB.Close();
    std::printf("BENCH startup_db_first_run_builds_indexes ours_ms=%.3f\n", firstStart);

    report(
        "startup_db",
        [&] {
            app.ApriDatabase();
            ConnessioneDB.Close();
        },
        [&] { plainRead(path, "select id from clienti limit 1"); }, 21);

    if (!app.ApriDatabase()) return 1;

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
            RiempiListaDaDB(QStringLiteral("nome,indirizzo,cap,comune,prov,tel,id"),
                            QStringLiteral("clienti"),
                            QStringLiteral("nome like ? escape '\\' and zona=? order by nome"), &list,
                            {QStringLiteral("%") + TestoPerLike(QStringLiteral("ros")) + QStringLiteral("%"),
                             NormalizzaZona(QStringLiteral("zona 07"))});
            list.FlushRows();
        },
        [&] {
            plainRead(
                path,
                "select nome,indirizzo,cap,comune,prov,tel,id from clienti where nome like ? escape '\\' and "
                "zona=? order by nome",
                {"%ros%", "ZONA 07"});
        },
        11);

    ListBox day;
    day.SetColumnCount(7);
    day.resize(800, 600);
    report(
        "daily_list_one_day",
        [&] {
            RiempiListaDaDB(
                QStringLiteral("codice,descrizione,prezzo,quantita,totale,consegnato,pagato,idcli,id"),
                QStringLiteral("acquisti"), QStringLiteral("giorno=? and mese=? and anno=?"), &day,
                {15, 6, 2021});
            day.FlushRows();
        },
        [&] {
            plainRead(
                path,
                "select codice,descrizione,prezzo,quantita,totale,consegnato,pagato,idcli,id from acquisti "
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
            plainRead(
                path,
                "select data,codice,descrizione,prezzo,quantita,totale,id from acquisti where idcli=? and "
                "mese=? and anno=? order by giorno",
                {"777", "12", "2022"});
        },
        11);

    std::printf("BENCH peak_memory_after_database_cases rss_mb=%ld\n", peakRssMb());

    // A list of 20,000 rows: our list box against a QTableWidget filled cell by cell.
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

    ConnessioneDB.Close();
    std::printf("BENCH peak_memory rss_mb=%ld\n", peakRssMb());
    return 0;
}
