#include "TestDb.h"

#include "core/App.h"
#include "core/GestioneDB.h"

#include <QDate>
#include <QDir>

TestDb::TestDb(Contents contents)
{
    m_path = QDir(m_dir.path()).filePath(QStringLiteral("pandix_db.sdb"));
    ConnessioneDB.Close();
    ConnessioneDB.SetDatabaseFile(m_path);
    if (!m_dir.isValid() || !ConnessioneDB.CreateDatabaseFile()) return;
    Transaction t(ConnessioneDB);
    for (const QString& sql : App::tableSchema() + App::indexSchema()) {
        if (!ConnessioneDB.SQLExecute(sql)) return;
    }
    if (contents == Sample && !fill()) return;
    m_open = t.Commit();
}

TestDb::~TestDb()
{
    ConnessioneDB.Close();
}

bool TestDb::fill()
{
    struct Customer {
        qint64 id;
        const char *nome, *indirizzo, *cap, *comune, *prov, *tel, *note, *zona;
        QVariant cost;
    };
    const Customer clienti[] = {
        {DAmico, "D'Amico & Figli 10%", "Via dell'Orto 3", "20100", "Milano", "MI", "02 123456",
         "Suona due volte", "NORD", 5.0},
        {Rossi, "Rossi Mario", "Via Roma 1", "20121", "Milano", "MI", "333 1111", nullptr, "NORD", 0.0},
        {CittaBianca, "Città Bianca Srl", "Piazza Università 2", "10121", "Torino", "TO", "011 2222", nullptr,
         "SUD", 12.5},
        {Bianchi, "Bianchi Luca", "Corso Italia 10", "10122", "Torino", "TO", nullptr, nullptr, nullptr,
         QVariant()},
    };
    auto text = [](const char* s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); };
    for (const Customer& c : clienti) {
        if (!exec(QStringLiteral(
                      "insert into clienti (id, nome, indirizzo, cap, comune, prov, tel, note, zona, "
                      "costoservizio) values (?,?,?,?,?,?,?,?,?,?)"),
                  {c.id, text(c.nome), text(c.indirizzo), text(c.cap), text(c.comune), text(c.prov),
                   text(c.tel), text(c.note), text(c.zona), c.cost}))
            return false;
    }

    struct Product {
        qint64 id;
        const char *codice, *descrizione;
        double prezzo;
    };
    const Product prodotti[] = {{Pane, "PAN01", "Pane comune", 2.5},
                                {Focaccia, "FOC02", "Focaccia all'olio", 3.2},
                                {Croissant, "CRO03", "Croissant", 1.1}};
    for (const Product& p : prodotti) {
        if (!exec(QStringLiteral("insert into prodotti (id, codice, descrizione, prezzo) values (?,?,?,?)"),
                  {p.id, QString::fromUtf8(p.codice), QString::fromUtf8(p.descrizione), p.prezzo}))
            return false;
    }

    struct WeekRow {
        qint64 id, customer, product;
        int giorno;
        double quantita;
    };
    const WeekRow week[] = {
        {1, DAmico, Pane, 2, 2}, {2, DAmico, Focaccia, 4, 1}, {3, Rossi, Croissant, 1, 6}};
    for (const WeekRow& s : week) {
        const Product& p = prodotti[s.product - 1];
        if (!exec(
                QStringLiteral("insert into giornisettimana (id, idcliente, idprodotto, giornosett, codice, "
                               "descrizione, prezzo, quantita, totale) values (?,?,?,?,?,?,?,?,?)"),
                {s.id, s.customer, s.product, s.giorno, QString::fromUtf8(p.codice),
                 QString::fromUtf8(p.descrizione), p.prezzo, s.quantita, p.prezzo * s.quantita}))
            return false;
    }

    struct Purchase {
        qint64 id, customer, product;
        QDate data;
        double quantita;
        QVariant consegnato, pagato;
    };
    const Purchase acquisti[] = {
        {1, DAmico, Pane, QDate(2022, 11, 1), 2, 1, 0},
        {2, DAmico, Focaccia, QDate(2022, 11, 2), 1, 0, QVariant()},
        {3, Rossi, Croissant, QDate(2022, 11, 1), 6, 1, 1},
        {4, Rossi, Pane, QDate(2022, 11, 3), 1, QVariant(), QVariant()},
        {5, CittaBianca, Focaccia, QDate(2022, 12, 5), 2, 0, 0},
    };
    for (const Purchase& a : acquisti) {
        const Product& p = prodotti[a.product - 1];
        if (!exec(QStringLiteral(
                      "insert into acquisti (id, idcli, idprodotto, data, giorno, mese, anno, codice, "
                      "descrizione, prezzo, quantita, totale, consegnato, pagato) "
                      "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  {a.id, a.customer, a.product, a.data, a.data.day(), a.data.month(), a.data.year(),
                   QString::fromUtf8(p.codice), QString::fromUtf8(p.descrizione), p.prezzo, a.quantita,
                   p.prezzo * a.quantita, a.consegnato, a.pagato}))
            return false;
    }
    return true;
}

QVariant TestDb::value(const QString& sql, const QVariantList& values) const
{
    const auto rs = ConnessioneDB.SQLSelect(sql, values);
    if (!rs || rs->AtEnd()) return {};
    return rs->IdxField(1).Value();
}

int TestDb::count(const QString& table, const QString& where, const QVariantList& values) const
{
    QString sql = QStringLiteral("select count(*) from ") + table;
    if (!where.isEmpty()) sql += QStringLiteral(" where ") + where;
    return value(sql, values).toInt();
}

bool TestDb::exec(const QString& sql, const QVariantList& values) const
{
    return ConnessioneDB.SQLExecute(sql, values);
}
