#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// The few kinds of controls the main window and the About window place at fixed positions: canvases
// with a backdrop picture, labels and bevel buttons; and the frame of the program's small fixed
// windows.
namespace WindowControls
{

// A small window with a title bar and no window buttons.
constexpr Qt::WindowFlags kFixedWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// Names, titles and sizes a window made with kFixedWindowFlags: fixed in size, modal as `modality`
// says (set before it is first shown), deleted when it closes.
void setUpFixedWindow(QDialog* window, const QString& name, const QString& title, const QSize& size,
                      Qt::WindowModality modality);
// The program's version as the windows show it, "v2022.11.1"; empty without the application object.
QString versionText();

// A canvas showing `backdrop` from its top left corner; it takes no focus.
QLabel* canvas(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& backdrop);
// A one-line label with an opaque background.
QLabel* label(QWidget* parent, const QString& name, const QRect& geometry, const QString& text);
// The version label written on a logo: white Arial 10 on a transparent background.
QLabel* versionLabel(QWidget* canvas, const QRect& geometry);
// A plain push button that never takes the focus, in the user-interface font at size 10.
QPushButton* bevelButton(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                         bool bold);

// Font sizes are in the same unit as the designed positions (pixels), so that every text fits
// the box it was designed for.
QFont arial10();
QFont uiFont(int size, bool bold);
// The program's texts break their lines with carriage returns; labels need line feeds.
QString multiline(QString text);

} // namespace WindowControls
