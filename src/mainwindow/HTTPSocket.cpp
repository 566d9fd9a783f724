#include "mainwindow/HTTPSocket.h"

#include "mainwindow/WindowTexts.h"

HTTPSocket::HTTPSocket(QObject* parent) : QObject(parent) {}

QString HTTPSocket::NomeFileManuale()
{
    return WindowTexts::text("Window1.MySocket.NomeFileManuale", "Pandix user manual 1_0_0_en.pdf");
}

QString HTTPSocket::NomeFileManualeRemoto()
{
    return WindowTexts::text("Window1.MySocket.NomeFileManualeRemoto", "manualepandix1_0_0_en.pdf");
}
