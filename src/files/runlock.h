// SPDX-License-Identifier: GPL-3.0-or-later
// A lock file that claims something for one run of the program.
//
// The claim is a lock the system holds on the open file (flock) for as long
// as the process lives, so a copy that ended without letting go (killed, a
// crash, the power gone) leaves a file nobody holds, which the next run takes
// over; nothing in the file needs to be read to tell that. The file holds
// only the number of the process that holds it, for a person who looks, and
// is private to its user (0600). It is never opened through a link, and only
// an ordinary file is used; a FIFO, device, folder or link in its place is
// left alone unopened, and the run goes on without the lock.
#pragma once

#include <QString>

namespace kel {

class RunLock
{
public:
    enum class Result {
        Locked,        // this run holds it
        HeldElsewhere, // another live process holds it
        Unavailable,   // no lock can be had there (a special file, no room, no locking)
    };

    RunLock() = default;
    ~RunLock(); // lets go, removing the file
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

    Result lock(const QString &path);
    void unlock();
    bool isLocked() const { return fd_ >= 0; }

private:
    QString path_;
    int fd_ = -1;
};

} // namespace kel
