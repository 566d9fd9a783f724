#pragma once

#include "core/App.h"

#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Each test program runs with its own empty data and settings folders, the en_US locale and an
// App object, so nothing touches the user's real files.
#define PANDIX_TEST_MAIN(TestClass)                                                                        \
    int main(int argc, char** argv)                                                                        \
    {                                                                                                      \
        QTemporaryDir pandixHome;                                                                          \
        qputenv("XDG_DATA_HOME", (pandixHome.path() + "/data").toUtf8());                                  \
        qputenv("XDG_CONFIG_HOME", (pandixHome.path() + "/config").toUtf8());                              \
        qputenv("XDG_RUNTIME_DIR", pandixHome.path().toUtf8());                                            \
        qputenv("HOME", pandixHome.path().toUtf8());                                                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                       \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));                             \
        App app(argc, argv);                                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                           \
        TestClass tc;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                         \
        return QTest::qExec(&tc, argc, argv);                                                              \
    }
