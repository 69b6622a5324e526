// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/endwatcher.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace kel {

namespace {

constexpr std::array<int, 4> EndingSignals {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// Read end and write end of the pipe the handler writes into; the handler
// sees only the write end.
int signalPipe[2] = {-1, -1};

struct Previous
{
    int signal;
    struct sigaction action;
    bool caught;
};
std::array<Previous, EndingSignals.size()> previousActions {};

// Gives the signal its default action again; safe in a signal handler.
void actByDefault(int signal)
{
    struct sigaction byDefault
    { };
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
}

// Runs in whatever thread the kernel picked, between any two instructions of
// the program: only calls that are safe there (write, sigaction).
void onEndingSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal the program has not read yet.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    actByDefault(signal);
    errno = savedErrno;
}

// Never destroyed: exit() runs the static destructors and the atexit
// functions in one list, and this one must outlive its own call.
std::function<void()> &saveOnExit()
{
    static auto *save = new std::function<void()>;
    return *save;
}

void runSaveOnExit()
{
    // Taken out first, so that an exit() from inside the save does not
    // run it again.
    const std::function<void()> save = std::move(saveOnExit());
    saveOnExit() = nullptr;
    if (save)
        save();
}

} // namespace

EndWatcher::EndWatcher(QObject *parent) : QObject(parent)
{
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readSignals(); });
    for (size_t i = 0; i < EndingSignals.size(); ++i) {
        Previous &p = previousActions[i];
        p.signal = EndingSignals[i];
        p.caught = false;
        if (::sigaction(p.signal, nullptr, &p.action) != 0 || p.action.sa_handler == SIG_IGN)
            continue;
        struct sigaction catching
        { };
        catching.sa_handler = onEndingSignal;
        sigemptyset(&catching.sa_mask);
        // Interrupted reads and waits go on; the ending comes through the
        // event loop.
        catching.sa_flags = SA_RESTART;
        p.caught = ::sigaction(p.signal, &catching, nullptr) == 0;
    }
}

EndWatcher::~EndWatcher()
{
    for (const Previous &p : previousActions)
        if (p.caught)
            ::sigaction(p.signal, &p.action, nullptr);
}

void EndWatcher::readSignals()
{
    unsigned char number = 0;
    int first = 0;
    while (::read(signalPipe[0], &number, 1) == 1)
        if (first == 0)
            first = number;
    if (first == 0 || endingSignal_ != 0)
        return;
    endingSignal_ = first;
    emit endRequested(first);
}

void EndWatcher::setSaveOnExit(std::function<void()> save)
{
    // Statics made before this first call are destroyed after the save has
    // run (exit() goes through them in reverse), so the program sets this
    // once it is up.
    static const bool Registered = std::atexit(runSaveOnExit) == 0;
    if (Registered)
        saveOnExit() = std::move(save);
}

void EndWatcher::clearSaveOnExit()
{
    saveOnExit() = nullptr;
}

void EndWatcher::endAsSignalled(int signal)
{
    if (signal == SIGQUIT)
        std::exit(128 + SIGQUIT);
    actByDefault(signal);
    ::raise(signal);
    // Not reached for a terminating signal; a blocked one must not keep the
    // process alive.
    std::_Exit(128 + signal);
}

} // namespace kel
