#include "TestDb.h"
#include "TestMain.h"

#include "core/FormattaNumero.h"
#include "core/GestioneDB.h"
#include "core/Utilita.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

// Number text, number reading, escaping for SQL, pop-up selection and zones.
class TstUtilita : public QObject
{
    Q_OBJECT

    static void withLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }

private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void formatNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("grouping") << "en_US" << QVariant(1234567.891) << "1,234,567.89";
        QTest::newRow("below zero") << "en_US" << QVariant(-1234.5) << "-1,234.50";
        QTest::newRow("below zero, no integer part") << "en_US" << QVariant(-0.25) << "-0.25";
        QTest::newRow("zero") << "en_US" << QVariant(0.0) << "0.00";
        QTest::newRow("negative zero") << "en_US" << QVariant(-0.0) << "0.00";
        QTest::newRow("rounds to zero") << "en_US" << QVariant(-0.004) << "0.00";
        QTest::newRow("sum of doubles") << "en_US" << QVariant(0.1 + 0.2 - 0.3) << "0.00";
        QTest::newRow("rounds to a cent below zero") << "en_US" << QVariant(-0.006) << "-0.01";
        QTest::newRow("large") << "en_US" << QVariant(9876543210.5) << "9,876,543,210.50";
        QTest::newRow("italian marks") << "it_IT" << QVariant(1234567.891) << "1.234.567,89";
        QTest::newRow("italian below zero") << "it_IT" << QVariant(-1234.5) << "-1.234,50";
        // The user's locale may leave group separators out; amounts keep them.
        QTest::newRow("locale without grouping")
            << "en_US nogroups" << QVariant(1234567.891) << "1,234,567.89";
        QTest::newRow("italian without grouping") << "it_IT nogroups" << QVariant(-1234.5) << "-1.234,50";
        QTest::newRow("integer stays plain") << "en_US" << QVariant(5) << "5";
        QTest::newRow("long integer") << "en_US" << QVariant(qlonglong(1234567)) << "1234567";
        QTest::newRow("nothing") << "en_US" << QVariant() << "";
        QTest::newRow("text") << "en_US" << QVariant("abc") << "abc";
    }

    void formatNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QVariant, value);
        QLocale l(locale.section(' ', 0, 0));
        if (locale.endsWith(" nogroups")) l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
        QLocale::setDefault(l);
        QTEST(FormattaNumero(value), "text");
    }

    void escapingForSql_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("quote, ampersand, percent") << "D'Amico & Figli 10%"
                                                   << "D''Amico \\& Figli 10\\%";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("backslash and underscore stay") << "a\\b_c"
                                                       << "a\\b_c";
        QTest::newRow("every occurrence") << "''%%&"
                                          << "''''\\%\\%\\&";
    }

    void escapingForSql()
    {
        QFETCH(QString, input);
        QTEST(PulisciStringaPerSQL(input), "escaped");
        QLineEdit field(input);
        QTEST(PulisciCampoPerSQL(&field), "escaped");
        QCOMPARE(PulisciCampoPerSQL(nullptr), QString());
    }

    void likeSearchFindsTypedTextLiterally_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("quote, ampersand, percent")
            << "D'Amico & Figli 10%" << QStringList{"D'Amico & Figli 10%"};
        QTest::newRow("percent is no wildcard") << "10%" << QStringList{"D'Amico & Figli 10%"};
        QTest::newRow("underscore is no wildcard") << "_" << QStringList{"Forno_Uno"};
        QTest::newRow("backslash") << "a\\b" << QStringList{"Forno a\\b"};
        QTest::newRow("accent, case ignored for ASCII") << "città" << QStringList{"Città Bianca Srl"};
    }

    void likeSearchFindsTypedTextLiterally()
    {
        QFETCH(QString, typed);
        TestDb db;
        QVERIFY(db.exec("insert into clienti (nome) values ('Forno_Uno'), ('Forno a\\b'), ('Forno aXb')"));
        QStringList found;
        const auto rs =
            ConnessioneDB.SQLSelect("select nome from clienti where nome like ? escape '\\' order by id",
                                    {"%" + likeEscaped(typed) + "%"});
        QVERIFY(rs);
        for (; !rs->AtEnd(); rs->MoveNext())
            found << rs->IdxField(1).StringValue();
        QTEST(found, "found");
    }

    void fieldText()
    {
        TestDb db;
        const auto rs = ConnessioneDB.SQLSelect("select nome, tel, costoservizio from clienti where id=?",
                                                {TestDb::Bianchi});
        QVERIFY(rs);
        QCOMPARE(StringaDaCampo(rs->IdxField(1)), QString("Bianchi Luca"));
        QCOMPARE(StringaDaCampo(rs->IdxField(2)), QString()); // NULL
        const auto accent = ConnessioneDB.SQLSelect("select nome, costoservizio from clienti where id=?",
                                                    {TestDb::CittaBianca});
        QCOMPARE(StringaDaCampo(accent->IdxField(1)), QString("Città Bianca Srl"));
        // A number column gives the database's own text of the number.
        QCOMPARE(StringaDaCampo(accent->IdxField(2)), QString("12.5"));
    }

    void selezionaVocePopup()
    {
        QComboBox popup;
        popup.addItems({"Nord", "Sud", "nord"});
        popup.setCurrentIndex(1);
        SelezionaVocePopup("NORD", &popup);
        QCOMPARE(popup.currentIndex(), 0);
        popup.setCurrentIndex(1);
        SelezionaVocePopup("Est", &popup);
        QCOMPARE(popup.currentIndex(), 1);
        SelezionaVocePopup("nord", nullptr);
    }

    void readsNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");

        QTest::newRow("en plain") << "en_US"
                                  << "2.5" << true << 2.5;
        QTest::newRow("en grouped") << "en_US"
                                    << "1,234.50" << true << 1234.5;
        QTest::newRow("en blanks around") << "en_US"
                                          << " 3 " << true << 3.0;
        QTest::newRow("en empty") << "en_US"
                                  << "" << true << 0.0;
        QTest::newRow("en blank") << "en_US"
                                  << "   " << true << 0.0;
        QTest::newRow("en negative") << "en_US"
                                     << "-0.25" << true << -0.25;
        QTest::newRow("en no number") << "en_US"
                                      << "abc" << false << 0.0;
        QTest::newRow("en trailing text") << "en_US"
                                          << "2.5 euro" << false << 0.0;
        QTest::newRow("it comma") << "it_IT"
                                  << "12,50" << true << 12.5;
        QTest::newRow("it grouped") << "it_IT"
                                    << "1.234,5" << true << 1234.5;
        QTest::newRow("it falls back to point") << "it_IT"
                                                << "2.5" << true << 2.5;
        QTest::newRow("it group mark alone is grouping") << "it_IT"
                                                         << "1.234" << true << 1234.0;
        QTest::newRow("it no number") << "it_IT"
                                      << "12,5,0" << false << 0.0;
        // No amount is infinite, undefined, or too large to keep its cents.
        for (const char* locale : {"en_US", "it_IT"}) {
            for (const char* t : {"nan", "NaN", "inf", "-inf", "+inf", "infinity", "1e308", "1e400", "1e13",
                                  "-1e13", "10000000000000"})
                QTest::addRow("%s %s", locale, t) << QString(locale) << QString(t) << false << 0.0;
        }
        QTest::newRow("en just below the limit") << "en_US"
                                                 << "9999999999999.99" << true << 9999999999999.99;
        QTest::newRow("en negative below the limit") << "en_US"
                                                     << "-9999999999999" << true << -9999999999999.0;
    }

    void readsNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        withLocale(locale);
        QFETCH(bool, ok);
        bool read = !ok; // the reader must set it either way
        const double value = readNumber(text, &read);
        QCOMPARE(read, ok);
        QTEST(value, "value");
    }

    void storedNumberSurvivesAFieldRoundTrip_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        for (const char* locale : {"en_US", "it_IT", "de_CH", "fr_FR"}) {
            for (double v : {2.5, 3.0, 1234.5, 1234567.125, 0.1 + 0.2, -12.75, 0.0}) {
                const QByteArray name = QByteArray(locale) + ' ' + QByteArray::number(v, 'g', 6);
                QTest::newRow(name.constData()) << QString(locale) << v;
            }
        }
    }

    void storedNumberSurvivesAFieldRoundTrip()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        withLocale(locale);
        const QString shown = numberText(value);
        bool ok = false;
        QCOMPARE(readNumber(shown, &ok), value);
        QVERIFY(ok);
    }

    void readsYear_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year");
        QTest::newRow("four digits") << "2027" << 2027;
        QTest::newRow("blanks around") << " 2027 " << 2027;
        QTest::newRow("first") << "1900" << 1900;
        QTest::newRow("last") << "9999" << 9999;
        QTest::newRow("before the first") << "1899" << 0;
        QTest::newRow("leading zero") << "02027" << 0;
        QTest::newRow("three digits") << "203" << 0;
        QTest::newRow("two digits") << "20" << 0;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("five digits") << "99999" << 0;
        QTest::newRow("a date") << "31/02/2026" << 0;
        QTest::newRow("a sign") << "+202" << 0;
        QTest::newRow("other digits") << QString::fromUtf8("٢٠٢٧") << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void readsYear()
    {
        QFETCH(QString, text);
        QTEST(readYear(text), "year");
    }

    void zones_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("stored");
        QTest::newRow("blanks") << " nord "
                                << "NORD";
        QTest::newRow("case") << "Nord"
                              << "NORD";
        QTest::newRow("tab and newline") << "\tsud\n"
                                         << "SUD";
        QTest::newRow("accent") << "città"
                                << "CITTÀ";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("inner blanks stay") << "val d'aosta"
                                           << "VAL D'AOSTA";
    }

    void zones()
    {
        QFETCH(QString, zone);
        QTEST(normalizedZone(zone), "stored");
    }

    // The lists and default weeks count the weekdays from Sunday, not from Qt's Monday.
    void weekdayNumbers_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("number");
        QTest::newRow("Sunday") << QDate(2024, 2, 11) << 1;
        QTest::newRow("Monday") << QDate(2024, 2, 12) << 2;
        QTest::newRow("Wednesday") << QDate(2024, 2, 14) << 4;
        QTest::newRow("Saturday") << QDate(2024, 2, 17) << 7;
        QTest::newRow("leap day, a Thursday") << QDate(2024, 2, 29) << 5;
    }

    void weekdayNumbers()
    {
        QFETCH(QDate, date);
        QTEST(weekdayNumber(date), "number");
    }
};

PANDIX_TEST_MAIN(TstUtilita)
#include "tst_utilita.moc"
