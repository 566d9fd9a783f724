/*
 * Exercises the program's message box, question and page setup through Seams::current(), first
 * against a recorder and then against the dialogs themselves. The dialogs block their caller, so
 * each test hands whenOpened a callback before making the call. The callback copies what the
 * dialog shows into locals, answers it and notes whether it closed. The checks run once the call
 * has returned.
 */
#include "ModalDialog.h"
#include "RecordingSeams.h"
#include "TestMain.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

// The seams the program runs with: real dialogs, answered here from the keyboard and the mouse.
class TstSeams : public QObject
{
    Q_OBJECT
private slots:
    // The recorder is a local, and only this test has one: the tests after it need the real
    // dialogs.
    void recorderTakesEveryCall()
    {
        RecordingSeams seams;
        MsgBox("Zone consolidate");
        Beep();
        // One answer for two questions: the first ask uses up the 1, "Quit!", and the second falls
        // back to the escape button, index 0. Both are still recorded, hence the size of 2 below.
        seams.answers = {1};
        Seams::Question q{"Sure?", "", {"Cancel", "Quit!"}, 0, 0, 1};
        QCOMPARE(Seams::current().ask(q, nullptr), 1);
        QCOMPARE(Seams::current().ask(q, nullptr), 0); // no answer left: Escape
        QCOMPARE(seams.messages, QStringList{"Zone consolidate"});
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(seams.questions.size(), 2);
    }

    // Button numbers count from 0 in the order passed, so answer 1 is "Delete". Default and escape
    // differ in every row but the last, so taking one for the other fails. The last row has both
    // at 0 and expects 2, which only the click can give.
    void realQuestion_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("escapeButton");
        QTest::addColumn<QString>("action"); // "Return", "Escape", "close" or a button's text
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("shownIcon");
        // Buttons "Cancel", "Delete", "Keep".
        QTest::newRow("caution, Return takes the default")
            << 1 << 1 << 0 << "Return" << 1 << int(QMessageBox::Warning);
        QTest::newRow("caution, Escape takes the escape button")
            << 1 << 1 << 0 << "Escape" << 0 << int(QMessageBox::Warning);
        QTest::newRow("stop, Return on the first button")
            << 2 << 0 << 2 << "Return" << 0 << int(QMessageBox::Critical);
        QTest::newRow("note, Escape on the last button")
            << 3 << 0 << 2 << "Escape" << 2 << int(QMessageBox::Information);
        QTest::newRow("no icon, closed answers the escape button")
            << 0 << 0 << 1 << "close" << 1 << int(QMessageBox::NoIcon);
        QTest::newRow("a click answers its button")
            << 1 << 0 << 0 << "Keep" << 2 << int(QMessageBox::Warning);
    }
    void realQuestion()
    {
        QFETCH(int, icon);
        QFETCH(int, defaultButton);
        QFETCH(int, escapeButton);
        QFETCH(QString, action);
        QFETCH(int, answer);
        QFETCH(int, shownIcon);
        const QStringList buttons{"Cancel", "Delete", "Keep"};
        const Seams::Question q{"Delete the customer?", "It cannot be undone.", buttons,
                                defaultButton,          escapeButton,           icon};

        QString text, explanation, defaultText, escapeText;
        QStringList captions;
        // -1 is no QMessageBox icon, so an icon that was never read cannot pass for NoIcon, which
        // is 0.
        int seenIcon = -1;
        bool closed = false;
        whenOpened([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box) return;
            text = box->text();
            explanation = box->informativeText();
            seenIcon = int(box->icon());
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            // Either button may be null; its text then stays empty and the comparison at the end
            // fails.
            if (box->defaultButton()) defaultText = box->defaultButton()->text();
            if (box->escapeButton()) escapeText = box->escapeButton()->text();
            if (action == "Return")
                closed = pressKey(box, Qt::Key_Return);
            else if (action == "Escape")
                closed = pressKey(box, Qt::Key_Escape);
            else if (action == "close")
                closed = box->close();
            else if (QAbstractButton* b = buttonReading(box, action)) {
                // mouseClick returns nothing, so the box's visibility tells whether the click
                // closed it.
                QTest::mouseClick(b, Qt::LeftButton);
                closed = !box->isVisible();
            }
            // Forces the box shut when the action did not, so that ask returns and the failure
            // shows up at QVERIFY(closed).
            if (!closed) box->done(-1);
        });
        const int got = Seams::current().ask(q, nullptr);

        QVERIFY(closed);
        QCOMPARE(got, answer);
        QCOMPARE(text, q.message);
        QCOMPARE(explanation, q.explanation);
        QCOMPARE(seenIcon, shownIcon);
        // QMessageBox arranges its buttons by role and platform, not as they were added, so the
        // captions are compared sorted.
        captions.sort();
        QCOMPARE(captions, (QStringList{"Cancel", "Delete", "Keep"}));
        QCOMPARE(defaultText, buttons[defaultButton]);
        QCOMPARE(escapeText, buttons[escapeButton]);
    }

    void realMessage_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    // The only button is OK, and QMessageBox makes a lone button its escape button too, so both
    // keys must close it.
    void realMessage()
    {
        QFETCH(int, key);
        QString text;
        QStringList captions;
        bool closed = false;
        whenOpened([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box) return;
            text = box->text();
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            closed = pressKey(box, Qt::Key(key));
        });
        MsgBox("Zone consolidate");
        QCOMPARE(text, QString("Zone consolidate"));
        QCOMPARE(captions, QStringList{"OK"});
        QVERIFY(closed);
    }

    // The printer starts in Portrait and the callback picks Landscape in both rows; only the key
    // decides which one remains.
    void realPageSetup_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("orientation");
        QTest::newRow("Return confirms") << int(Qt::Key_Return) << true << int(QPageLayout::Landscape);
        QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << false << int(QPageLayout::Portrait);
    }
    void realPageSetup()
    {
        QFETCH(int, key);
        QFETCH(bool, confirmed);
        QFETCH(int, orientation);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("unused.pdf"));
        printer.setPageOrientation(QPageLayout::Portrait);

        bool found = false, closed = false;
        // Button texts may carry a mnemonic mark, so '&' is removed before comparing: "&Landscape"
        // matches as well.
        whenOpened([&](QWidget* dialog) {
            found = qobject_cast<QPageSetupDialog*>(dialog) != nullptr;
            // The user turns the page, then answers with the key.
            for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
                if (r->text().remove('&') == "Landscape") r->click();
            closed = pressKey(dialog, Qt::Key(key));
        });
        // Qt gives this warning because the printer writes PDF. It has to be announced before the
        // call, and the test fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "QPageSetupDialog: Cannot be used on non-native printers");
        QCOMPARE(Seams::current().pageSetup(printer, nullptr), confirmed);
        QVERIFY(found);
        QVERIFY(closed);
        // Only a confirmed dialog changes the printer.
        QCOMPARE(int(printer.pageLayout().orientation()), orientation);
    }
};

// The moc include has to follow the class, because the generated code needs its full definition.
PANDIX_TEST_MAIN(TstSeams)
#include "tst_seams.moc"
