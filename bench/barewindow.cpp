// The floor of the start-up case: a bare QApplication that shows an empty 800x600 window and ends
// as soon as that window is exposed.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace
{
class QuitWhenExposed : public QObject
{
public:
    explicit QuitWhenExposed(QWindow* window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed())
            QCoreApplication::quit();
        return false;
    }

private:
    QWindow* window_;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.winId(); // makes the platform window, so it can be watched before it is shown
    QuitWhenExposed quit(window.windowHandle());
    window.windowHandle()->installEventFilter(&quit);
    window.show();
    return app.exec();
}
