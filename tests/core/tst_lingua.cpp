/*
 * Checks a sample of the texts from Lingua against their exact English wording, splits the
 * list-like ones on their separators, and puts in a small translator to see the texts change and
 * change back. A slot whose name ends in _data fills a table, and the slot of the same name then
 * runs once for each row. The rows call the Lingua functions while the table is built, so they
 * hold the texts as they are before the last test installs its translator.
 */
#include "TestMain.h"

#include "core/Lingua.h"

#include <QCoreApplication>
#include <QTranslator>

namespace
{
// A translation that holds a few keys, as a translation file would.
class FewTexts : public QTranslator
{
public:
    QString translate(const char*, const char* key, const char*, int) const override
    {
        // A QByteArray compares by content; comparing the bare char pointers with == would compare
        // addresses.
        const QByteArray k(key);
        if (k == "Lingua.kConferma") return QStringLiteral("Conferma");
        if (k == "Lingua.kElencoMesi") return QStringLiteral("Gennaio\rFebbraio");
        // A null string tells Qt that the key is not translated here, so the lookup falls through
        // to the default.
        return {};
    }
    // A QTranslator with no file loaded reports itself empty, and installTranslator() then returns
    // false. This override lets the QVERIFY on the installation pass.
    bool isEmpty() const override { return false; }
};
} // namespace

// The named texts: their English defaults, the separators callers split on, and that a translation
// replaces them.
class TstLingua : public QObject
{
    Q_OBJECT
private slots:
    void defaultsAreTheEnglishTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("english");
        QTest::newRow("kMercoledi") << Lingua::kMercoledi() << QByteArray("Wendsday");
        QTest::newRow("kStampaDettaglio") << Lingua::kStampaDettaglio() << QByteArray("Print  Cust. Detail");
        QTest::newRow("kConfermaQuit1")
            << Lingua::kConfermaQuit1() << QByteArray("Are you really want to close Pandix?");
        QTest::newRow("kTotaleNonComprendeServizioMese")
            << Lingua::kTotaleNonComprendeServizioMese()
            << QByteArray("Total doesn't include montly service cost");
        QTest::newRow("kErroreCreazioneDB")
            << Lingua::kErroreCreazioneDB() << QByteArray("Can't create the database file");
        // These two differ in one letter, "all" against "All", so they must stay two separate
        // keys.
        QTest::newRow("kSelezionaTutti") << Lingua::kSelezionaTutti() << QByteArray("Select all");
        QTest::newRow("kSelezionaTutto") << Lingua::kSelezionaTutto() << QByteArray("Select All");
        QTest::newRow("kClientiTableHead")
            << Lingua::kClientiTableHead() << QByteArray("Customer\tAddress\tZip\tCity\tState\tPhone");
        QTest::newRow("kDownloadManuale")
            << Lingua::kDownloadManuale()
            << QByteArray("Downloading user manual...\nPlease wait for a while");
        QTest::newRow("kPezzi") << Lingua::kPezzi() << QByteArray("No.");
        QTest::newRow("kEtichetteA4NEW") << Lingua::kEtichetteA4NEW() << QByteArray("70mm x 36mm su A4");
    }

    void defaultsAreTheEnglishTexts()
    {
        QFETCH(QString, text);
        // QTEST compares with the named column of the current row and needs the same type on both
        // sides, hence the conversion to QByteArray.
        QTEST(text.toUtf8(), "english");
    }

    void separatorsCallersSplitOn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("kElencoMesi") << Lingua::kElencoMesi() << QChar('\r')
                                     << QStringList{"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
        QTest::newRow("kOpzioniStampaEtichetta")
            << Lingua::kOpzioniStampaEtichetta() << QChar('\r')
            << QStringList{"One label per product", "One label with all products",
                           "One label per product with all products"};
        QTest::newRow("kStileEtichettaElenco") << Lingua::kStileEtichettaElenco() << QChar('\r')
                                               << QStringList{"Name and address", "Big name and no address"};
        QTest::newRow("kProdottiTableHead")
            << Lingua::kProdottiTableHead() << QChar('\t')
            << QStringList{"Code", "Description", "Price", "Q.ty", "Total", "Ok", "Paid"};
    }

    void separatorsCallersSplitOn()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        // Splitting keeps empty parts, so a separator added at the end gives one part more and
        // fails, as does a changed order.
        QTEST(text.split(separator), "parts");
    }

    void aboutTextEndsWithAnAuthorLine()
    {
        // A doubled carriage return parts the description from the last line. With three in a row
        // the split still gives two parts, but the second starts with '\r', which the last check
        // catches.
        const QStringList parts = Lingua::kTestoFinestraInfo().split("\r\r");
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0],
                 QString("Pandix, is a software that allows you to easily manage the accounts of customers "
                         "of a bakery with payment later this month and delivered usual at home."));
        QVERIFY(!parts[1].isEmpty());
        QVERIFY(!parts[1].contains('\r'));
    }

    void translationReplacesTheDefault()
    {
        FewTexts translation;
        QVERIFY(QCoreApplication::installTranslator(&translation));
        QCOMPARE(Lingua::kConferma(), QString("Conferma"));
        // The separator inside a translated list comes through unchanged, so callers can split it
        // like the default.
        QCOMPARE(Lingua::kElencoMesi(), QString("Gennaio\rFebbraio"));
        // Keys the translation lacks keep their English text.
        QCOMPARE(Lingua::kElimina(), QString("Delete"));
        QCoreApplication::removeTranslator(&translation);
        // Looked up each time: without the translation the default is back.
        QCOMPARE(Lingua::kConferma(), QString("Confirm"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
PANDIX_TEST_MAIN(TstLingua)
#include "tst_lingua.moc"
