// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's print system as the program uses it: which printers there
// are, which one is the default, and handing it a finished PDF document as a
// job. The real one talks to the print service (cupsprintsystem.h); tests put
// in their own, one that accepts, refuses, cannot be reached or hangs.
//
// Every call may block for as long as the service takes to answer, so the
// window makes them on a thread of their own; each gives up when its StopWhen
// is reached.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <vector>

namespace kel {

// When a call to the print system is to give up: at a deadline, or sooner
// when the one waiting for it has stopped waiting.
class StopWhen
{
public:
    using Clock = std::chrono::steady_clock;
    StopWhen(Clock::time_point deadline, const std::atomic<bool> *cancelled = nullptr)
        : deadline_(deadline), cancelled_(cancelled)
    { }
    bool reached() const { return (cancelled_ && cancelled_->load()) || Clock::now() >= deadline_; }
    // Milliseconds to the deadline, at least 1 (0 would mean "no limit" to some calls).
    int millisecondsLeft() const
    {
        const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now())
                        .count();
        return left < 1 ? 1 : left > 3600000 ? 3600000 : static_cast<int>(left);
    }

private:
    Clock::time_point deadline_;
    const std::atomic<bool> *cancelled_;
};

// One printer (a queue of the print service).
struct PrintQueue
{
    QString name;         // how jobs are addressed to it
    QString description;  // what the user calls it; may be empty
    QString makeAndModel; // of the printer or its driver
    bool stopped = false; // the service has stopped it: it cannot be reached
    bool acceptingJobs = true;
    QString stateMessage; // why it is stopped, where the service says
    QString defaultMedia; // the paper it prints on unless told ("iso_a4_210x297mm"); may be empty
};

// How a call came out.
enum class PrintAnswer {
    Done,        // the service answered and did what was asked
    Refused,     // the service answered no (the job was not accepted)
    Unreachable, // no service to ask: not running, not installed
    TimedOut,    // the service did not answer in time
};

struct PrinterList
{
    PrintAnswer answer = PrintAnswer::Unreachable;
    QString error; // why, when not Done, in the service's words
    std::vector<PrintQueue> printers;
    QString defaultPrinter; // empty: none chosen; may name an instance ("queue/instance")
};

struct JobResult
{
    PrintAnswer answer = PrintAnswer::Unreachable;
    int jobId = 0; // the number the service gave the job, when Done
    QString error; // why, when not Done, in the service's words
};

class PrintSystem
{
public:
    virtual ~PrintSystem() = default;
    virtual PrinterList printers(const StopWhen &stop) = 0;
    // Sends the PDF document `pdf` to `queue` as one job titled `title`.
    virtual JobResult submit(const PrintQueue &queue, const QString &title, const QByteArray &pdf,
                             const StopWhen &stop) = 0;
};

} // namespace kel
