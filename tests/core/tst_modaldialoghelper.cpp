#include "ModalDialog.h"
#include "TestMain.h"

#include "core/Seams.h"

#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

// The helper that answers the program's modal dialogs in tests: an answer that leaves the dialog open
// must fail the test it belongs to, and let the test go on rather than hang. The subject's tests run in
// a child process of their own, since some of them are meant to fail.
namespace
{
const char kSubjectVariable[] = "PANDIX_MODAL_HELPER_SUBJECT";
}

// The tests the helper is tried on: each answers the program's plain message box, or does not.
class ModalHelperSubject : public QObject
{
    Q_OBJECT
private slots:
    void answered()
    {
        bool closed = false;
        whenOpened([&](QWidget* dialog) { closed = pressKey(dialog, Qt::Key_Return); });
        MsgBox("answered");
        QVERIFY(closed);
    }

    void leftOpen()
    {
        whenOpened([](QWidget*) {});
        MsgBox("left open");
    }

    void leftOpenWhileTheAnswerLives()
    {
        const ModalAnswer answer([](QWidget*) {});
        MsgBox("left open while the answer lives");
    }

    // A modal dialog that is shown rather than run: the test goes on while it is open.
    void shownAndLeftOpen()
    {
        QDialog dialog;
        dialog.setWindowModality(Qt::ApplicationModal);
        whenOpened([](QWidget*) {});
        dialog.show();
        QTest::qWait(200);
    }
};

class TstModalDialogHelper : public QObject
{
    Q_OBJECT

    // Runs one test of the subject in a child process; its exit code and its output.
    static std::pair<int, QString> runSubject(const QString& test)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kSubjectVariable, "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {test});
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
            return {-1, "the child did not finish: " + QString::fromLocal8Bit(child.readAll())};
        }
        return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2,
                QString::fromLocal8Bit(child.readAll())};
    }

private slots:
    void answerThatClosesTheDialogPasses()
    {
        const auto [code, output] = runSubject("answered");
        QVERIFY2(code == 0, qPrintable(output));
        QVERIFY2(output.contains("PASS   : ModalHelperSubject::answered()"), qPrintable(output));
    }

    void answerThatLeavesTheDialogOpenFailsItsTest_data()
    {
        QTest::addColumn<QString>("test");
        QTest::newRow("when it opens") << "leftOpen";
        QTest::newRow("while the answer lives") << "leftOpenWhileTheAnswerLives";
        QTest::newRow("a dialog shown, not run") << "shownAndLeftOpen";
    }

    void answerThatLeavesTheDialogOpenFailsItsTest()
    {
        QFETCH(QString, test);
        const auto [code, output] = runSubject(test);
        // The test failed, and said why, in its own name; the run ended instead of waiting for the dialog.
        QVERIFY2(code == 1, qPrintable(output));
        QVERIFY2(output.contains(QString("FAIL!  : ModalHelperSubject::%1() the dialog").arg(test)) &&
                     output.contains("stayed open after its answer"),
                 qPrintable(output));
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kSubjectVariable)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        ModalHelperSubject subject;
        return QTest::qExec(&subject, argc, argv);
    }
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstModalDialogHelper test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modaldialoghelper.moc"
