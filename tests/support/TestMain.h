#pragma once

#include "core/App.h"
#include "mainwindow/Startup.h"

#include <QByteArrayList>
#include <QLocale>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace PandixTest
{
// The slots a plain run (ctest) takes: all but those named screenshot..., which only save pictures
// for a look by eye and run when PANDIX_SHOTS names a folder for them (make shots). A run given
// options or test names of its own runs what it was given.
inline QByteArrayList testArguments(const QObject& test, int argc, char** argv)
{
    QByteArrayList args;
    for (int i = 0; i < argc; ++i)
        args << argv[i];
    if (argc > 1 || !qEnvironmentVariableIsEmpty("PANDIX_SHOTS")) return args;
    const QMetaObject* mo = test.metaObject();
    bool skipped = false;
    QByteArrayList tests;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private || m.parameterCount())
            continue;
        const QByteArray name = m.name();
        if (name == "initTestCase" || name == "cleanupTestCase" || name == "init" || name == "cleanup" ||
            name.endsWith("_data"))
            continue;
        if (name.startsWith("screenshot"))
            skipped = true;
        else
            tests << name;
    }
    if (skipped && !tests.isEmpty()) args << tests;
    return args;
}
} // namespace PandixTest

// Each test program runs with its own empty data and settings folders, the en_US locale and an
// App object, so nothing touches the user's real files.
#define PANDIX_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QTemporaryDir pandixHome;                                                                            \
        qputenv("XDG_DATA_HOME", (pandixHome.path() + "/data").toUtf8());                                    \
        qputenv("XDG_CONFIG_HOME", (pandixHome.path() + "/config").toUtf8());                                \
        qputenv("XDG_RUNTIME_DIR", pandixHome.path().toUtf8());                                              \
        qputenv("HOME", pandixHome.path().toUtf8());                                                         \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");         \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));                               \
        App app(argc, argv);                                                                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        installWindows(app);                                                                                 \
        TestClass tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        const QByteArrayList pandixArgs = PandixTest::testArguments(tc, argc, argv);                         \
        QList<char*> pandixArgv;                                                                             \
        for (const QByteArray& a : pandixArgs)                                                               \
            pandixArgv << const_cast<char*>(a.constData());                                                  \
        return QTest::qExec(&tc, int(pandixArgv.size()), pandixArgv.data());                                 \
    }
