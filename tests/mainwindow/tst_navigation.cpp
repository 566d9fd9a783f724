#include "MainWindowFixture.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "controls/ListBox.h"
#include "controls/OrviSourceList.h"
#include "core/App.h"
#include "customers/ContainerScadenziario.h"
#include "daily/ContainerCalendarioGiorno.h"
#include "mainwindow/VisoreFilmato.h"
#include "mainwindow/Window1.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace
{

// The middle of a row's name, in the list's viewport.
QPoint rowPoint(OrviSourceList* list, int row)
{
    const int h = list->DefaultRowHeight();
    return QPoint(list->viewport()->width() / 2, row * h + h / 2);
}

int rowNamed(OrviSourceList* list, const QString& name, bool section = false)
{
    for (int row = 0; row < list->ListCount(); ++row) {
        const OrviSourceListItemPtr node = list->ItemAtRowNumber(row);
        if (node && node->Name == name && node->Section == section) return row;
    }
    return -1;
}

} // namespace

// The navigation list of the main window: its sections and items, and what a click on each does.
class TstNavigation : public QObject
{
    Q_OBJECT

    // The pages read the database as they are created.
    TestDb db;
    QTemporaryDir work;
    QString startFolder;

    void click(Window1* w, const QString& name)
    {
        OrviSourceList* list = w->MenuPrincipale();
        const int row = rowNamed(list, name);
        QVERIFY2(row >= 0, qPrintable(name));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
    }

private slots:
    void initTestCase()
    {
        // No manual in the working folder.
        startFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(startFolder); }

    void cleanup()
    {
        deleteWindows([](QWidget* w) { return w->inherits("VisoreFilmato") || w->inherits("Window1"); });
    }

    void contents_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("section");
        QTest::addColumn<int>("tag");
        int row = 0;
        auto add = [&row](const char* name, bool section, int tag) {
            QTest::addRow("%d %s", row, name) << row << QString(name) << section << tag;
            ++row;
        };
        add("Pandix v2022.11.1", true, 0);
        add("Manual", false, 99997);
        add("WebSite", false, 99998);
        add("Quit", false, 99999);
        add("Functions", true, 0);
        add("Customers", false, 2);
        add("Products", false, 4);
        add("Manage Calendar", false, 3);
        add("Daily calendar", false, 5);
        add("Customer schedule", false, 6);
        add("Video", true, 0);
        add("Video", false, 88887);
    }

    // The three sections with their items, top to bottom, each item with its code and the same icon.
    void contents()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(bool, section);
        QFETCH(int, tag);
        RecordingSeams seams;
        Window1* w = IstanzaWindow1();
        OrviSourceList* list = w->MenuPrincipale();
        QCOMPARE(list->ListCount(), 12);
        QCOMPARE(list->ErrorCode(), 0);
        QCOMPARE(list->Style(), 1);
        const OrviSourceListItemPtr node = list->ItemAtRowNumber(row);
        QVERIFY(node);
        QCOMPARE(node->Name, name);
        QCOMPARE(node->Section, section);
        if (section) {
            QVERIFY(!node->Collapsible);
            QVERIFY(node->Expanded());
        } else {
            QCOMPARE(node->Tag.toInt(), tag);
            QCOMPARE(node->Icon.cacheKey(), books().cacheKey());
            QVERIFY(!node->Icon.isNull());
        }
        // Nothing is selected and the home page is in front.
        QCOMPARE(list->ListIndex(), -1);
        QCOMPARE(w->PannelloPrincipale()->currentIndex(), 0);
    }

    // The first section carries the application's version, in plain digits.
    void versionInTheSectionName()
    {
        RecordingSeams seams;
        App* app = IstanzaApp();
        const int minor = app->MinorVersion, bug = app->BugVersion;
        app->MinorVersion = 1;
        app->BugVersion = 0;
        Window1* w = IstanzaWindow1();
        app->MinorVersion = minor;
        app->BugVersion = bug;
        QCOMPARE(w->MenuPrincipale()->ItemAtRowNumber(0)->Name, QString("Pandix v2022.1.0"));
    }

    void clickAnItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("videoWindows");
        QTest::addColumn<bool>("zoneMenu");
        QTest::addColumn<bool>("scheduleReload");

        const QList<QUrl> none;
        const QUrl embed("https://video.example.com/embed/pandix-intro?rel=0&autoplay=1");
        QTest::newRow("Customers") << "Customers" << 2 << none << QStringList() << 0 << 0 << false << false;
        QTest::newRow("Products") << "Products" << 4 << none << QStringList() << 0 << 0 << false << false;
        QTest::newRow("Manage Calendar")
            << "Manage Calendar" << 3 << none << QStringList() << 0 << 0 << false << false;
        // The daily page comes to the front and rebuilds its zone menu (built once when it opened).
        QTest::newRow("Daily calendar")
            << "Daily calendar" << 5 << none << QStringList() << 0 << 0 << true << false;
        QTest::newRow("Customer schedule")
            << "Customer schedule" << 6 << none << QStringList() << 0 << 0 << false << true;
        QTest::newRow("Manual, not there")
            << "Manual" << 0 << none << QStringList{"Errore: manuale non trovato"} << 0 << 0 << false
            << false;
        QTest::newRow("WebSite") << "WebSite" << 0 << QList<QUrl>{QUrl("https://www.example.com/pandix")}
                                 << QStringList() << 0 << 0 << false << false;
        // The quit question, answered "Cancel": everything stays.
        QTest::newRow("Quit, Cancel") << "Quit" << 0 << none << QStringList() << 1 << 0 << false << false;
#ifdef PANDIX_HAVE_WEBENGINE
        QTest::newRow("Video") << "Video" << 0 << none << QStringList() << 0 << 1 << false << false;
#else
        QTest::newRow("Video") << "Video" << 0 << QList<QUrl>{embed} << QStringList() << 0 << 1 << false
                               << false;
#endif
    }

    // A click on an item acts on its code; the window stays and nothing else happens.
    void clickAnItem()
    {
        QFETCH(QString, item);
        QFETCH(int, page);
        QFETCH(QList<QUrl>, urls);
        QFETCH(QStringList, messages);
        QFETCH(int, questions);
        QFETCH(int, videoWindows);
        QFETCH(bool, zoneMenu);
        QFETCH(bool, scheduleReload);

        RecordingSeams seams;
        Window1* w = openMain();
        // A zone stored after the daily page opened shows only in a rebuilt zone menu; the schedule
        // shows the sample's unpaid purchases only once it has loaded.
        const QString zone = "ZONA " + QString(QTest::currentDataTag());
        QVERIFY(db.exec("insert into clienti (nome, zona) values ('Nuovo', ?)", {zone}));
        click(w, item);
        QCOMPARE(w->PannelloPrincipale()->currentIndex(), page);
        QCOMPARE(seams.urls, urls);
        QCOMPARE(seams.messages, messages);
        QCOMPARE(seams.questions.size(), questions);
        QCOMPARE(visibleWindows("VisoreFilmato"), videoWindows);
        QCOMPARE(w->myccContainerCalendarioGiorno->Zona()->findText(zone) >= 0, zoneMenu);
        QCOMPARE(w->myccContainerScadenziario->ListaMese()->ListCount() > 0, scheduleReload);
        QVERIFY(db.exec("delete from clienti where nome='Nuovo'"));
        QVERIFY(w->isVisible());
        QCOMPARE(openWindow1(), w);
        // The clicked item stays selected.
        QCOMPARE(w->MenuPrincipale()->ListIndex(), rowNamed(w->MenuPrincipale(), item));
        if (questions) QCOMPARE(seams.questions.first().buttons, QStringList({"Cancel", "Quit!"}));
    }

    // Every click acts again, also on the item already selected.
    void clickTwice()
    {
        RecordingSeams seams;
        Window1* w = openMain();
        click(w, "Video");
        click(w, "Video");
        QCOMPARE(visibleWindows("VisoreFilmato"), 2);
        for (const QString zone : {"PRIMA", "SECONDA"}) {
            QVERIFY(db.exec("insert into clienti (nome, zona) values ('Nuovo', ?)", {zone}));
            click(w, "Daily calendar");
            QVERIFY(w->myccContainerCalendarioGiorno->Zona()->findText(zone) >= 0);
        }
        QVERIFY(db.exec("delete from clienti where nome='Nuovo'"));
        click(w, "WebSite");
        click(w, "WebSite");
        QCOMPARE(seams.urls.count(QUrl("https://www.example.com/pandix")), 2);
        // The schedule reloads each time its page comes to the front.
        click(w, "Customer schedule");
        const int rows = w->myccContainerScadenziario->ListaMese()->ListCount();
        QVERIFY(db.exec(
            "insert into acquisti (idcli, idprodotto, data, giorno, mese, anno, codice, descrizione, prezzo, "
            "quantita, totale, consegnato, pagato) values (2, 1, '2022-11-05 00:00:00', 5, 11, 2022, "
            "'PAN01', "
            "'Pane comune', 2.5, 1, 2.5, 0, 0)"));
        click(w, "Customers");
        click(w, "Customer schedule");
        QCOMPARE(w->myccContainerScadenziario->ListaMese()->ListCount(), rows + 1);
        QVERIFY(db.exec("delete from acquisti where id > 5"));
    }

    // "Quit" answered "Quit!" ends the program like the close box.
    void quitFromTheList()
    {
        RecordingSeams seams;
        seams.answers = {1};
        Window1* w = openMain();
        QPointer<Window1> guard(w);
        click(w, "Quit");
        QCOMPARE(seams.questions.size(), 1);
        QVERIFY(!guard || !guard->isVisible());
        QVERIFY(!openWindow1());
    }

    // Section headings and the empty space below the rows run nothing.
    void clicksThatDoNothing()
    {
        RecordingSeams seams;
        Window1* w = openMain();
        OrviSourceList* list = w->MenuPrincipale();
        for (const QString& section : {QString("Pandix v2022.11.1"), QString("Functions"), QString("Video")})
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              rowPoint(list, rowNamed(list, section, true)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, list->ListCount() + 2));
        QCOMPARE(w->PannelloPrincipale()->currentIndex(), 0);
        QVERIFY(seams.urls.isEmpty());
        QVERIFY(seams.messages.isEmpty());
        QVERIFY(seams.questions.isEmpty());
        QCOMPARE(visibleWindows("VisoreFilmato"), 0);
    }

    // A double click on an item flips it open or shut: the rows are rebuilt, none stays selected,
    // the page shown stays.
    void doubleClickAnItem()
    {
        RecordingSeams seams;
        Window1* w = openMain();
        OrviSourceList* list = w->MenuPrincipale();
        const int row = rowNamed(list, "Customers");
        const OrviSourceListItemPtr customers = list->ItemAtRowNumber(row);
        const bool expanded = customers->Expanded();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
        QCOMPARE(customers->Expanded(), !expanded);
        QCOMPARE(list->ListIndex(), -1);
        QCOMPARE(list->ListCount(), 12);
        QCOMPARE(w->PannelloPrincipale()->currentIndex(), 2);
    }

    // Every row lies on a flat light grey, the selected item's included: no selection band, no divider.
    void greyRows()
    {
        RecordingSeams seams;
        Window1* w = openMain();
        OrviSourceList* list = w->MenuPrincipale();
        list->SetListIndex(rowNamed(list, "Products"));
        const QColor grey(0xCC, 0xCC, 0xCC);
        for (int row :
             {0, rowNamed(list, "Manual"), rowNamed(list, "Products"), rowNamed(list, "Video", true)}) {
            const QImage cell = list->CellImage(row);
            QVERIFY(!cell.isNull());
            // Away from the icon and the text: the right edge, the top and bottom lines.
            for (const QPoint& p : {QPoint(cell.width() - 1, cell.height() / 2), QPoint(cell.width() - 2, 0),
                                    QPoint(cell.width() - 2, cell.height() - 1)})
                QCOMPARE(QColor(cell.pixel(p)), grey);
        }
    }

    // The home page's buttons hand their links to the platform every time.
    void homePageLinks()
    {
        RecordingSeams seams;
        Window1* w = openMain();
        w->BevelButton1()->click();
        w->BevelButton2()->click();
        w->BevelButton1()->click();
        QCOMPARE(seams.urls,
                 QList<QUrl>({QUrl("mailto:info@example.com"), QUrl("https://www.example.com/pandix"),
                              QUrl("mailto:info@example.com")}));
        QCOMPARE(w->PannelloPrincipale()->currentIndex(), 0);
    }
};

PANDIX_TEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
