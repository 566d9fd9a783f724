#include "TestMain.h"

#include "grids/TotaleRiga.h"

#include <QTest>

// The row total shared by the week lists, the month grids and the day list.
class TstTotaleRiga : public QObject
{
    Q_OBJECT
private slots:
    void total_data()
    {
        QTest::addColumn<QString>("prezzo");
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("totale");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "0.00";
        QTest::newRow("grouped price as FormattaNumero writes it") << "1,250.00"
                                                                   << "2"
                                                                   << "2,500.00";
        QTest::newRow("a chosen product, quantity 1") << "2.50"
                                                      << "1"
                                                      << "2.50";
        QTest::newRow("quantity that is no number") << "2.00"
                                                    << "abc"
                                                    << "0.00";
        QTest::newRow("blank quantity") << "3.20"
                                        << "  "
                                        << "0.00";
        QTest::newRow("negative price keeps its sign") << "-1.50"
                                                       << "2"
                                                       << "-3.00";
        QTest::newRow("below one unit keeps its sign") << "-0.25"
                                                       << "1"
                                                       << "-0.25";
        QTest::newRow("fractional quantity rounds to cents") << "2.50"
                                                             << "0.125"
                                                             << "0.31";
        QTest::newRow("large amount grouped") << "1,234,567.89"
                                              << "1"
                                              << "1,234,567.89";
    }
    void total()
    {
        QFETCH(QString, prezzo);
        QFETCH(QString, quantita);
        QFETCH(QString, totale);
        QCOMPARE(TotaleRiga(prezzo, quantita), totale);
    }

    // An Italian user types and reads numbers with "," as the decimal mark.
    void followsTheUsersLocale()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        const QString total = TotaleRiga("1.250,50", "2");
        const QString dotTyped = TotaleRiga("2.5", "2");
        QLocale::setDefault(before);
        QCOMPARE(total, QString("2.501,00"));
        // "2.5" is no Italian number with a grouping mark in the right place; the "." fallback reads it.
        QCOMPARE(dotTyped, QString("5,00"));
    }
};

PANDIX_TEST_MAIN(TstTotaleRiga)
#include "tst_totaleriga.moc"
