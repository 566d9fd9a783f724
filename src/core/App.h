#pragma once

#include <QApplication>
#include <QString>

// The program's one application object.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int& argc, char** argv);

    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;
    int NonReleaseVersion = 0;
    int StageCode = 0;
    QString ShortVersion;
    QString LongVersion;
    QString PackageInfo;
    // Antialiased drawing switch; the badge drawing turns it on while it draws.
    bool UseGDIPlus = false;
};

// The running application object.
App* IstanzaApp();
