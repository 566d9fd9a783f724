#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

// A temporary database with the program's four tables and lookup indexes, connected as ConnessioneDB
// while the object lives (the destructor closes it and the folder goes away).
//
//     TestDb db;                        // with the sample below
//     TestDb empty(TestDb::NoSample);   // the tables only
//     QCOMPARE(db.count("acquisti", "idcli=?", {TestDb::Rossi}), 2);
//     QCOMPARE(db.value("select nome from clienti where id=?", {TestDb::DAmico}).toString(), ...);
//
// The sample (ids are fixed):
//
// clienti     id nome                     indirizzo             cap    comune  prov tel       zona
// costoservizio
//             1  D'Amico & Figli 10%      Via dell'Orto 3       20100  Milano  MI   02 123456 NORD    5.0
//             2  Rossi Mario              Via Roma 1            20121  Milano  MI   333 1111  NORD    0.0
//             3  Città Bianca Srl         Piazza Università 2   10121  Torino  TO   011 2222  SUD     12.5
//             4  Bianchi Luca             Corso Italia 10       10122  Torino  TO   (NULL)    (NULL)  (NULL)
//             (note: customer 1 has "Suona due volte", the others NULL)
//
// prodotti    id codice descrizione          prezzo
//             1  PAN01  Pane comune          2.5
//             2  FOC02  Focaccia all'olio    3.2
//             3  CRO03  Croissant            1.1
//
// giornisettimana (weekday 1 Sunday .. 7 Saturday)
//             id idcliente idprodotto giornosett quantita totale
//             1  1         1          2 (Mon)    2        5.0
//             2  1         2          4 (Wed)    1        3.2
//             3  2         3          1 (Sun)    6        6.6
//             (codice, descrizione, prezzo copied from prodotti)
//
// acquisti    id idcli idprodotto data                 quantita totale consegnato pagato
//             1  1     1          2022-11-01 00:00:00  2        5.0    1          0
//             2  1     2          2022-11-02 00:00:00  1        3.2    0          NULL
//             3  2     3          2022-11-01 00:00:00  6        6.6    1          1
//             4  2     1          2022-11-03 00:00:00  1        2.5    NULL       NULL
//             5  3     2          2022-12-05 00:00:00  2        6.4    0          0
//             (giorno, mese, anno match data; codice, descrizione, prezzo copied from prodotti)
class TestDb
{
public:
    enum Contents { Sample, NoSample };
    enum Customers : qint64 { DAmico = 1, Rossi = 2, CittaBianca = 3, Bianchi = 4 };
    enum Products : qint64 { Pane = 1, Focaccia = 2, Croissant = 3 };

    explicit TestDb(Contents contents = Sample);
    ~TestDb();
    TestDb(const TestDb&) = delete;
    TestDb& operator=(const TestDb&) = delete;

    // False when the database could not be made (the reason is in ConnessioneDB.ErrorMessage()).
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

    // The first field of the first row, or an invalid QVariant (no row, or the query failed).
    QVariant value(const QString& sql, const QVariantList& values = {}) const;
    // Rows of `table`, optionally with a condition ("zona=?").
    int count(const QString& table, const QString& where = {}, const QVariantList& values = {}) const;
    // Runs one statement; false when it failed (its message goes to the message box).
    bool exec(const QString& sql, const QVariantList& values = {}) const;

private:
    bool fill();

    QTemporaryDir m_dir;
    QString m_path;
    bool m_open = false;
};
