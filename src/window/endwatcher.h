// SPDX-License-Identifier: GPL-3.0-or-later
// The ways the program is ended from outside its window: the terminating
// signals (logout, shutdown, a closed terminal, Ctrl+C) and the loss of the
// display. Each reaches the main window as its Exit, so the dates are saved.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace kel {

class EndWatcher : public QObject
{
    Q_OBJECT
public:
    // Catches SIGTERM, SIGHUP, SIGINT and SIGQUIT, each unless it was ignored
    // when the program started (as `nohup` leaves SIGHUP). The handler only
    // writes the signal's number into a pipe; the event loop reads it and
    // emits endRequested, so the ending runs as any other event does. A
    // second signal of the same kind ends the program at once, as it would
    // without the handler: a save that hangs can still be ended.
    explicit EndWatcher(QObject *parent = nullptr);
    // Gives the signals their earlier actions back.
    ~EndWatcher() override;

    // The signal that asked the program to end; 0 when none did.
    int endingSignal() const { return endingSignal_; }

    // Runs `save` once when the process ends through exit() while it is set:
    // Qt's xcb and Wayland plugins call exit() on the main thread when the
    // connection to the display breaks, without returning to the program.
    // The whole program is still there then (no destructor of main's has run).
    static void setSaveOnExit(std::function<void()> save);
    // After the event loop has returned normally.
    static void clearSaveOnExit();

    // Ends the process the way the signal would have, so that a shell or a
    // service manager sees that it was signalled; for SIGQUIT with exit
    // status 131 instead of a core dump of a program that ended cleanly.
    [[noreturn]] static void endAsSignalled(int signal);

signals:
    void endRequested(int signal);

private:
    void readSignals();

    QSocketNotifier *notifier_ = nullptr;
    int endingSignal_ = 0;
};

} // namespace kel
