// SPDX-License-Identifier: GPL-3.0-or-later
// A print system of the test's: it lists the printers it is given and
// accepts, refuses, cannot be reached or hangs, and keeps every job it took.
// A hanging call keeps hanging whatever its deadline (as a call stuck inside
// a library would) until the test lets it go.
#pragma once

#include "print/printsystem.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace kel::test {

class FakePrintSystem : public PrintSystem
{
public:
    enum class Behaviour { Answer, Unreachable, Hang };

    struct Job
    {
        QString printer;
        QString title;
        QByteArray pdf;
        bool offWindowThread = false;
    };

    FakePrintSystem() : windowThread_(std::this_thread::get_id())
    {
        list.answer = PrintAnswer::Done;
    }
    ~FakePrintSystem() override { release(); }

    // A reachable service with these printers and this default.
    void setPrinters(std::vector<PrintQueue> printers, QString defaultPrinter = QString())
    {
        const std::lock_guard lock(mutex_);
        list.answer = PrintAnswer::Done;
        list.printers = std::move(printers);
        list.defaultPrinter = std::move(defaultPrinter);
    }
    static PrintQueue queueNamed(const QString &name, const QString &description = QString())
    {
        PrintQueue q;
        q.name = name;
        q.description = description;
        q.makeAndModel = QStringLiteral("Test printer");
        return q;
    }

    PrinterList printers(const StopWhen &stop) override
    {
        std::unique_lock lock(mutex_);
        ++listings_;
        if (listing == Behaviour::Hang)
            hang(lock);
        if (listing == Behaviour::Unreachable)
            return {PrintAnswer::Unreachable,
                    QStringLiteral("/run/print.sock: Connection refused"),
                    {},
                    QString()};
        if (stop.reached())
            return {PrintAnswer::TimedOut, QString(), {}, QString()};
        return list;
    }

    JobResult submit(const PrintQueue &queue, const QString &title, const QByteArray &pdf,
                     const StopWhen &) override
    {
        std::unique_lock lock(mutex_);
        ++submissions_;
        if (jobs == Behaviour::Hang)
            hang(lock);
        if (jobs == Behaviour::Unreachable)
            return {PrintAnswer::Unreachable, 0,
                    QStringLiteral("/run/print.sock: Connection refused")};
        if (!refusal.isEmpty())
            return {PrintAnswer::Refused, 0, refusal};
        taken_.push_back({queue.name, title, pdf, std::this_thread::get_id() != windowThread_});
        return {PrintAnswer::Done, int(taken_.size()), QString()};
    }

    // Lets every hanging call return, and waits (a while) until they have.
    void release()
    {
        std::unique_lock lock(mutex_);
        released_ = true;
        wake_.notify_all();
        wake_.wait_for(lock, std::chrono::seconds(10), [this] { return hanging_ == 0; });
    }

    std::vector<Job> taken() const
    {
        const std::lock_guard lock(mutex_);
        return taken_;
    }
    int listings() const
    {
        const std::lock_guard lock(mutex_);
        return listings_;
    }
    int submissions() const
    {
        const std::lock_guard lock(mutex_);
        return submissions_;
    }
    int hanging() const
    {
        const std::lock_guard lock(mutex_);
        return hanging_;
    }

    // Set before the print command; read by the calls on their own thread.
    PrinterList list;
    Behaviour listing = Behaviour::Answer;
    Behaviour jobs = Behaviour::Answer;
    QString refusal; // non-empty: every job is refused with these words

private:
    void hang(std::unique_lock<std::mutex> &lock)
    {
        ++hanging_;
        wake_.wait(lock, [this] { return released_; });
        --hanging_;
        wake_.notify_all();
    }

    const std::thread::id windowThread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    int hanging_ = 0;
    int listings_ = 0;
    int submissions_ = 0;
    std::vector<Job> taken_;
};

} // namespace kel::test
