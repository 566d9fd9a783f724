#pragma once

#include <QString>

#include <functional>

// The notice of a long piece of work on the program's own thread, so that the user never faces
// seconds of a window that does not answer. Work that may take long says what it is (a Scope) and
// lets the notice know that it is still going (progress(); the database connection calls it while a
// statement runs). Once the program has been busy for longer than the delay, the notice is shown and
// kept painted; it goes when control is back in the event loop. The program shows its wait window as
// the notice; while no display is set, nothing is shown.
class LongWait
{
public:
    // What the work in this scope is; the generic wait text outside every scope.
    class Scope
    {
    public:
        explicit Scope(const QString& text);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        QString m_previous;
    };

    static void progress();
    // A dialog is about to wait for the user: the notice goes now (the user no longer waits for the
    // work but answers the dialog), and the work after the dialog is timed anew.
    static void pause();
    // Shows the notice with a text, and takes it away.
    static void setDisplay(std::function<void(const QString&)> show, std::function<void()> hide);
    // How long the program may be busy before the notice shows (one second unless changed).
    static void setDelay(int ms);
    // True while the notice is being painted from inside the work: the work must not be entered again.
    static bool painting();
};
