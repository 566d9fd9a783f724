#include "MainWindowFixture.h"
#include "ModalDialog.h"
#include "RecordingSeams.h"
#include "TestDb.h"
#include "TestMain.h"

#include "controls/ListBox.h"
#include "core/MenuBar1.h"
#include "mainwindow/FinestraInfo.h"
#include "mainwindow/Window1.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

class TstWindow1 : public QObject
{
    Q_OBJECT

    // The pages read the database as they are created.
    TestDb db;

private slots:
    void cleanup()
    {
        deleteWindows([](QWidget* w) { return !qobject_cast<QMenu*>(w); });
    }

    // Asked for twice, the main window exists once.
    void oneWindow()
    {
        RecordingSeams seams;
        Window1* w = IstanzaWindow1();
        QCOMPARE(IstanzaWindow1(), w);
        QCOMPARE(openWindow1(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Pandix"));
        QCOMPARE(w->menuBar()->actions().size(), 3);
        QCOMPARE(visibleWindows("Window1"), 1);
        QVERIFY(seams.questions.isEmpty());
    }

    void quitQuestion_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer"); // -1: no button (Escape, or the question closed)
        QTest::addColumn<bool>("closes");
        for (const char* way : {"close box", "File > Esci", "Ctrl+Q"}) {
            QTest::addRow("%s, Cancel", way) << QString(way) << 0 << false;
            QTest::addRow("%s, Quit!", way) << QString(way) << 1 << true;
            QTest::addRow("%s, Escape", way) << QString(way) << -1 << false;
        }
    }

    // Every way out asks the same question; only "Quit!" closes the window.
    void quitQuestion()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        QFETCH(bool, closes);

        RecordingSeams seams;
        if (answer >= 0) seams.answers = {answer};
        Window1* w = openMain();
        QPointer<Window1> guard(w);
        if (way == "close box")
            w->close();
        else if (way == "Ctrl+Q")
            QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        else
            IstanzaMenuBar1()->item("FileQuit")->trigger();

        QCOMPARE(seams.questions.size(), 1);
        const Seams::Question& q = seams.questions.first();
        QCOMPARE(q.message, QString("Are you really want to close Pandix?"));
        QCOMPARE(q.explanation, QString("Any not confirmed data will be lost"));
        QCOMPARE(q.buttons, QStringList({"Cancel", "Quit!"}));
        QCOMPARE(q.defaultButton, 0);
        QCOMPARE(q.escapeButton, 0);
        QCOMPARE(q.icon, 1);

        QCOMPARE(w->isVisible(), !closes);
        QCOMPARE(openWindow1() == w, !closes);
        if (closes) {
            // The window goes away; the next request builds a new one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(guard.isNull());
        } else {
            // A second attempt asks again.
            w->close();
            QCOMPARE(seams.questions.size(), 2);
            QVERIFY(w->isVisible());
        }
    }

    // The question as the real message box asks it: "Cancel" is the default, so Return does not
    // quit, and Escape cancels too.
    void realQuitQuestion_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << "Return" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("click Quit!") << "Quit!" << true;
    }
    void realQuitQuestion()
    {
        QFETCH(QString, action);
        QFETCH(bool, closes);
        Window1* w = openMain();
        QPointer<Window1> guard(w);

        QString defaultText, escapeText;
        int icon = -1;
        bool answered = false;
        whenOpened([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box) return;
            icon = int(box->icon());
            if (box->defaultButton()) defaultText = box->defaultButton()->text();
            if (box->escapeButton()) escapeText = box->escapeButton()->text();
            if (action == "Return" || action == "Escape") {
                answered = pressKey(box, action == "Return" ? Qt::Key_Return : Qt::Key_Escape);
            } else if (QAbstractButton* b = buttonReading(box, action)) {
                QTest::mouseClick(b, Qt::LeftButton);
                answered = !box->isVisible();
            }
            if (!answered) box->done(-1);
        });
        w->close();

        QVERIFY(answered);
        QCOMPARE(defaultText, QString("Cancel"));
        QCOMPARE(escapeText, QString("Cancel"));
        QCOMPARE(icon, int(QMessageBox::Warning));
        QCOMPARE(!guard.isNull() && guard->isVisible(), !closes);
    }

    // "Quit!" ends the program, also while another window would stay open: every window closes
    // and the event loop ends.
    void quitEndsTheProgram()
    {
        RecordingSeams seams;
        seams.answers = {1};
        Window1* w = openMain();
        auto* other = new QWidget;
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        QPointer<QWidget> otherGuard(other);

        QTimer::singleShot(0, w, [] { IstanzaMenuBar1()->trigger("FileQuit"); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(2); }); // a safety net only
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(seams.questions.size(), 1);
        QVERIFY(otherGuard.isNull() || !otherGuard->isVisible());
        QCOMPARE(visibleWindows("QWidget"), 0);
    }

    // What is being typed in a list cell is stored when the user quits: the editor closes (and its
    // list stores the text) before the pages go; "Cancel" leaves it open.
    void quitStoresTheEditInProgress_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stored");
        QTest::newRow("Quit!") << 1 << true;
        QTest::newRow("Cancel") << 0 << false;
    }
    void quitStoresTheEditInProgress()
    {
        QFETCH(int, answer);
        QFETCH(bool, stored);
        RecordingSeams seams;
        seams.answers = {answer};
        Window1* w = openMain();
        auto* list = new ListBox(w->PannelloPrincipale()->widget(0));
        list->setGeometry(0, 0, 300, 100);
        list->AddRow({"old"});
        list->show();
        QStringList lost;
        list->CellLostFocus = [&](int row, int col) { lost << list->Cell(row, col); };
        list->EditCell(0, 0);
        QVERIFY(list->ActiveCell());
        list->ActiveCell()->selectAll();
        QTest::keyClicks(list->ActiveCell(), "new");

        w->close();
        QCOMPARE(seams.questions.size(), 1);
        QCOMPARE(lost, stored ? QStringList{"new"} : QStringList());
        if (!stored) QVERIFY(list->ActiveCell());
        // The list outlives this test until cleanup.
        list->CellLostFocus = nullptr;
    }

    // A translated text replaces the English one in the question.
    void quitQuestionTexts()
    {
        RecordingSeams seams;
        OneText it("Lingua.kConfermaQuit1", "Vuoi davvero chiudere Pandix?");
        QCoreApplication::installTranslator(&it);
        Window1* w = openMain();
        w->close();
        QCoreApplication::removeTranslator(&it);
        QCOMPARE(seams.questions.size(), 1);
        QCOMPARE(seams.questions.first().message, QString("Vuoi davvero chiudere Pandix?"));
        QCOMPARE(seams.questions.first().explanation, QString("Any not confirmed data will be lost"));
    }

    // File > Page Setup and its shortcut reach the page-setup dialog while the main window is in front.
    void pageSetup()
    {
        RecordingSeams seams;
        seams.onPageSetup = [](QPrinter&) { return false; };
        Window1* w = openMain();
        QVERIFY(IstanzaMenuBar1()->item("ArchivioFormatodistampa")->isEnabled());
        QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(seams.pageSetups, 1);
        IstanzaMenuBar1()->item("ArchivioFormatodistampa")->trigger();
        QCOMPARE(seams.pageSetups, 2);
        QVERIFY(seams.questions.isEmpty());
    }

    // The menu bar's Consolidate item runs the application's handler from the main window.
    void consolidateRunsTheAppHandler()
    {
        RecordingSeams seams;
        int runs = 0;
        IstanzaMenuBar1()->addHandler("ManutenzioneConsolidazone", [&] {
            ++runs;
            return true;
        });
        Window1* w = openMain();
        QAction* consolidate = w->menuBar()->actions().at(2)->menu()->actions().at(0);
        QCOMPARE(consolidate->objectName(), QString("ManutenzioneConsolidazone"));
        QVERIFY(consolidate->isEnabled());
        consolidate->trigger();
        QCOMPARE(runs, 1);
        IstanzaMenuBar1()->removeHandler("ManutenzioneConsolidazone");
    }

    // About twice leaves one About window, modal over the main window; after "Close" a new one.
    void about()
    {
        RecordingSeams seams;
        Window1* w = openMain();
        QAction* about = IstanzaMenuBar1()->item("ArchivioInfosuPandix");
        QVERIFY(about->isEnabled());
        about->trigger();
        QPointer<FinestraInfo> first = IstanzaFinestraInfo();
        about->trigger();
        QCOMPARE(visibleWindows("FinestraInfo"), 1);
        QCOMPARE(IstanzaFinestraInfo(), first.data());
        QCOMPARE(first->parentWidget(), w);
        QCOMPARE(first->windowModality(), Qt::WindowModal);

        first->BevelButton4()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(visibleWindows("FinestraInfo"), 0);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        about->trigger();
        QCOMPARE(visibleWindows("FinestraInfo"), 1);
    }
};

PANDIX_TEST_MAIN(TstWindow1)
#include "tst_window1.moc"
