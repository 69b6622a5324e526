// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace kel::bench {

namespace {

// Measures how long a process took from its spawn to its first paint and how much memory it held
// then. An event filter on the watched widget waits for the first paint event and queues a
// zero-delay timer, whose callback prints the report line and quits the event loop. The start time
// comes from the environment, so the spawning process must have read the same monotonic clock.
long long monotonicNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// One "VmXXX:   1234 kB" figure of /proc/self/status, or -1.
long long statusKb(const QByteArray &status, const char *key)
{
    // With "VmRSS:   1234 kB" and the key "VmRSS:", the scan starts after the colon, skips the
    // blanks and builds 1, 12, 123, 1234.
    const int at = status.indexOf(key);
    if (at < 0)
        return -1;
    int i = at + static_cast<int>(qstrlen(key));
    while (i < status.size() && (status[i] == ' ' || status[i] == '\t'))
        ++i;
    long long v = 0;
    bool any = false;
    while (i < status.size() && status[i] >= '0' && status[i] <= '9') {
        v = v * 10 + (status[i] - '0');
        ++i;
        any = true;
    }
    return any ? v : -1;
}

long long sinceSpawnNs(long long now)
{
    bool ok = false;
    const long long spawn = qgetenv("KEL_SPAWN_NS").toLongLong(&ok);
    return ok ? now - spawn : -1;
}

// When the first window was exposed: for X, mapped and shown by the server.
long long mappedNs = -1;

class FirstPaintFilter : public QObject
{
public:
    explicit FirstPaintFilter(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && mappedNs < 0 && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed())
            mappedNs = sinceSpawnNs(monotonicNs());
        if (event->type() == QEvent::Paint && watched == parent() && !seen_) {
            seen_ = true;
            // Queued, so that the paint itself, the rest of the window's
            // frame and its flush to the platform all finish first.
            QTimer::singleShot(0, qApp, [] {
                const QByteArray line = FirstPaintReport();
                std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
                std::fflush(stdout);
                // KEL_SETTLE_MS: the peak a moment after the first frame too,
                // with what the program does once it is up (the window icon
                // from the theme).
                bool timed = false;
                const int settle = qEnvironmentVariableIntValue("KEL_SETTLE_MS", &timed);
                if (!timed || settle <= 0) {
                    QCoreApplication::quit();
                    return;
                }
                QTimer::singleShot(settle, qApp, [] {
                    QFile f(QStringLiteral("/proc/self/status"));
                    const QByteArray status =
                            f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                    const QByteArray settled = "settled hwm_kb="
                            + QByteArray::number(statusKb(status, "VmHWM:")) + "\n";
                    std::fwrite(settled.constData(), 1, static_cast<size_t>(settled.size()), stdout);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

QByteArray FirstPaintReport()
{
    const long long now = monotonicNs();
    const QByteArray spawn = qgetenv("KEL_SPAWN_NS");
    bool ok = false;
    const long long since = spawn.toLongLong(&ok);
    QFile f(QStringLiteral("/proc/self/status"));
    const QByteArray status = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    // For bench/profile memory: every mapping's share at this moment.
    const QString smapsCopy = qEnvironmentVariable("KEL_FIRST_PAINT_SMAPS");
    if (!smapsCopy.isEmpty()) {
        QFile smaps(QStringLiteral("/proc/self/smaps"));
        QFile copy(smapsCopy);
        if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
            copy.write(smaps.readAll());
    }
    return "first-paint ns=" + QByteArray::number(ok ? now - since : -1)
            + " mapped_ns=" + QByteArray::number(mappedNs)
            + " rss_kb=" + QByteArray::number(statusKb(status, "VmRSS:"))
            + " hwm_kb=" + QByteArray::number(statusKb(status, "VmHWM:")) + "\n";
}

void QuitAfterFirstPaint(QWidget *watched)
{
    // The watched widget is the filter's parent and deletes it.
    watched->installEventFilter(new FirstPaintFilter(watched));
}

} // namespace kel::bench
