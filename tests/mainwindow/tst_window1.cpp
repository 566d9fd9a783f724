#include "RecordingSeams.h"
#include "TestMain.h"

#include "core/MenuBar1.h"
#include "mainwindow/FinestraInfo.h"
#include "mainwindow/Window1.h"

#include <QMenuBar>

class TstWindow1 : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isWindow() && !qobject_cast<QMenu*>(w)) delete w;
    }

    // Asked for twice, the main window exists once.
    void oneWindow()
    {
        RecordingSeams seams;
        Window1* w = IstanzaWindow1();
        QCOMPARE(IstanzaWindow1(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Pandix"));
        QVERIFY(w->menuBar());
        QCOMPARE(w->menuBar()->actions().size(), 3);
        int windows = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            windows += qobject_cast<Window1*>(t) != nullptr;
        QCOMPARE(windows, 1);
    }
};

PANDIX_TEST_MAIN(TstWindow1)
#include "tst_window1.moc"
