#include "RecordingSeams.h"
#include "TestMain.h"

class TstSeams : public QObject
{
    Q_OBJECT
private slots:
    void recorderTakesEveryCall()
    {
        RecordingSeams seams;
        MsgBox("Zone consolidate");
        Beep();
        seams.answers = {1};
        Seams::Question q{"Sure?", "", {"Cancel", "Quit!"}, 0, 0, 1};
        QCOMPARE(Seams::current().ask(q, nullptr), 1);
        QCOMPARE(Seams::current().ask(q, nullptr), 0); // no answer left: Escape
        QCOMPARE(seams.messages, QStringList{"Zone consolidate"});
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(seams.questions.size(), 2);
    }
};

PANDIX_TEST_MAIN(TstSeams)
#include "tst_seams.moc"
