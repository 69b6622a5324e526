// SPDX-License-Identifier: GPL-3.0-or-later
// A print service of the test's own: cupsd run from a temporary folder with
// its own configuration, spool, logs, socket and a port on 127.0.0.1 only,
// and a printer (backend) that keeps each job's document and title in a
// folder instead of printing it. The test starts it and it is stopped and
// removed when the object goes, also when the test fails half-way.
//
// ClientOfPrivateCupsd points this process's print clients at it for as long
// as it lives: CUPS_SERVER names its socket, and no settings of the machine
// or the user (client.conf, lpoptions, LPDEST, PRINTER) take part.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <map>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>

namespace kel::test {

class PrivateCupsd
{
public:
    // Why no private service can be run here; empty when it can.
    static QString cannotRun()
    {
        for (const char *tool :
             {"cupsd", "lpadmin", "cupsreject", "cupsaccept", "cupsdisable", "lpstat"})
            if (findTool(tool).isEmpty())
                return QStringLiteral("%1 is not installed (scripts/setup --test installs "
                                      "cups-daemon and cups-client)")
                        .arg(QLatin1String(tool));
        if (!QFileInfo(QStringLiteral("/usr/lib/cups/daemon/cups-exec")).isExecutable())
            return QStringLiteral("/usr/lib/cups/daemon/cups-exec is missing");
        return {};
    }

    PrivateCupsd() = default;
    ~PrivateCupsd() { stop(); }
    PrivateCupsd(const PrivateCupsd &) = delete;
    PrivateCupsd &operator=(const PrivateCupsd &) = delete;

    // Writes the configuration and starts the service; true once it answers.
    bool start(QString *why)
    {
        if (!dir_.isValid())
            return fail(why, QStringLiteral("no temporary folder"));
        const QDir d(dir_.path());
        for (const char *sub : {"spool", "tmp", "cache", "state", "log", "ppd", "ssl", "out",
                                "client", "bin/backend"})
            d.mkpath(QLatin1String(sub));
        // The service's programs, with one backend of the test's own.
        for (const char *sub : {"daemon", "filter", "cgi-bin", "notifier", "monitor", "driver"}) {
            const QString real = QStringLiteral("/usr/lib/cups/") + QLatin1String(sub);
            if (QFileInfo::exists(real))
                QFile::link(real, d.filePath(QStringLiteral("bin/") + QLatin1String(sub)));
        }
        const QString backend = d.filePath(QStringLiteral("bin/backend/kelvanetest"));
        write(backend,
              "#!/bin/sh\n"
              "# Keeps the job's document and title in the folder its device names.\n"
              "if [ $# -eq 0 ]; then echo 'direct kelvanetest \"Unknown\" \"Kelvane test "
              "output\"'; exit 0; fi\n"
              "dir=${DEVICE_URI#kelvanetest:}\n"
              "printf '%s' \"$3\" > \"$dir/job-$1.title\" || exit 1\n"
              "if [ $# -ge 6 ]; then cat \"$6\"; else cat; fi > \"$dir/job-$1.part\" || exit 1\n"
              "mv \"$dir/job-$1.part\" \"$dir/job-$1.pdf\"\n");
        QFile::setPermissions(backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        port_ = freePort();
        if (port_ <= 0)
            return fail(why, QStringLiteral("no free port on 127.0.0.1"));
        const QString root = dir_.path();
        write(d.filePath(QStringLiteral("cups-files.conf")),
              QStringLiteral(
                      "ServerRoot %1\nServerBin %1/bin\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                      "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                      "AccessLog %1/log/access_log\nPageLog %1/log/page_log\nPrintcap %1/printcap\n"
                      "SystemGroup root\n")
                      .arg(root)
                      .toUtf8());
        write(d.filePath(QStringLiteral("cupsd.conf")),
              QStringLiteral("LogLevel info\nListen %1\nListen 127.0.0.1:%2\nBrowsing "
                             "No\nWebInterface No\n"
                             "DefaultAuthType None\nIdleExitTimeout 0\n"
                             "<Location />\n  Order allow,deny\n  Allow localhost\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  "
                             "</Limit>\n</Policy>\n")
                      .arg(socket())
                      .arg(port_)
                      .toUtf8());

        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.start(findTool("cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"),
                       d.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                       d.filePath(QStringLiteral("cups-files.conf"))});
        if (!daemon_.waitForStarted(10000))
            return fail(why, QStringLiteral("cupsd did not start: ") + daemon_.errorString());
        for (int waited = 0; waited < 15000; waited += 100) {
            if (daemon_.state() != QProcess::Running)
                return fail(why,
                            QStringLiteral("cupsd ended: ")
                                    + QString::fromLocal8Bit(daemon_.readAll()) + log());
            if (QFileInfo::exists(socket()) && run("lpstat", {QStringLiteral("-r")}))
                return true;
            QThread::msleep(100);
        }
        return fail(why, QStringLiteral("cupsd did not answer within 15 s") + log());
    }

    // May be called repeatedly: by a test, by fail() and again by the destructor. It does nothing
    // when no daemon runs.
    void stop()
    {
        if (daemon_.state() == QProcess::NotRunning)
            return;
        // A process held by SIGSTOP does not act on SIGTERM until it continues. Without this,
        // stopping a paused service would wait out the 10 s and end in kill().
        resume();
        daemon_.terminate();
        if (!daemon_.waitForFinished(10000)) {
            daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }
    // The service stops answering (its process is stopped), then goes on.
    void pause() { ::kill(pid_t(daemon_.processId()), SIGSTOP); }
    // processId() is 0 when nothing runs, and kill() with 0 would signal the test's whole process
    // group, hence the check. A service that was never paused is not affected by SIGCONT.
    void resume()
    {
        if (daemon_.state() != QProcess::NotRunning)
            ::kill(pid_t(daemon_.processId()), SIGCONT);
    }

    // The path is settled at construction, before cupsd creates the socket.
    QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    QString folder() const { return dir_.path(); }
    QString clientFolder() const { return dir_.filePath(QStringLiteral("client")); }

    // A printer that keeps its jobs; description may be empty.
    bool addPrinter(const QString &name, const QString &description = QString())
    {
        QStringList args {QStringLiteral("-p"),
                          name,
                          QStringLiteral("-E"),
                          QStringLiteral("-v"),
                          QStringLiteral("kelvanetest:") + dir_.filePath(QStringLiteral("out")),
                          QStringLiteral("-m"),
                          QStringLiteral("raw")};
        if (!description.isEmpty())
            args << QStringLiteral("-D") << description;
        return run("lpadmin", args);
    }
    bool setDefault(const QString &name) { return run("lpadmin", {QStringLiteral("-d"), name}); }
    // Runs one of the service's tools against it; its output in *output.
    bool run(const char *tool, const QStringList &args, QString *output = nullptr) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        env.insert(QStringLiteral("CUPS_SERVERROOT"), clientFolder());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(findTool(tool), args);
        const bool ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit
                && p.exitCode() == 0;
        if (output)
            *output = QString::fromLocal8Bit(p.readAll());
        return ok;
    }

    // The jobs the printer has kept: job number -> title and document.
    struct Kept
    {
        QString title;
        QByteArray pdf;
    };
    // Reads the folder afresh at each call, so a test can poll it until its job number appears.
    std::map<int, Kept> kept() const
    {
        std::map<int, Kept> jobs;
        const QDir out(dir_.filePath(QStringLiteral("out")));
        for (const QString &name : out.entryList({QStringLiteral("job-*.pdf")}, QDir::Files)) {
            // "job-" and ".pdf" take 8 characters: "job-12.pdf" has 10, so 2 are taken from
            // position 4, giving 12.
            const int id = name.mid(4, name.size() - 8).toInt();
            QFile title(out.filePath(QStringLiteral("job-%1.title").arg(id)));
            QFile pdf(out.filePath(name));
            if (!title.open(QIODevice::ReadOnly) || !pdf.open(QIODevice::ReadOnly))
                continue;
            jobs[id] = {QString::fromUtf8(title.readAll()), pdf.readAll()};
        }
        return jobs;
    }

    // Only the last 4000 bytes, enough for a failure message; empty when there is no log yet.
    QString log() const
    {
        QFile f(dir_.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QStringLiteral("\n--- error_log ---\n")
                        + QString::fromLocal8Bit(f.readAll().right(4000))
                                           : QString();
    }

private:
    static QString findTool(const char *name)
    {
        return QStandardPaths::findExecutable(QLatin1String(name),
                                              {QStringLiteral("/usr/sbin"),
                                               QStringLiteral("/usr/bin"), QStringLiteral("/sbin"),
                                               QStringLiteral("/bin")});
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }

public:
    // A loopback port nothing listens on at the moment.
    static int freePort()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0)
            return -1;
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t length = sizeof a;
        int port = -1;
        if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
            && ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &length) == 0)
            port = ntohs(a.sin_port);
        ::close(s);
        return port;
    }

private:
    // Stops a daemon that is already running, so a failed start leaves none behind. Callers build
    // their text, log included, before this runs.
    bool fail(QString *why, const QString &text)
    {
        if (why)
            *why = text;
        stop();
        return false;
    }

    // Declared before daemon_ and therefore destroyed after it: the folder goes only when the
    // process using it has ended.
    QTemporaryDir dir_ {QDir::tempPath() + QStringLiteral("/kelvane-cupsd-XXXXXX")};
    QProcess daemon_;
    int port_ = 0;
};

// Points the print clients of this process (each new thread's) at the print
// server `server` (a socket path or host:port) for as long as it lives, with
// `clientFolder` as their configuration and home, so no lpoptions of the
// user's and no LPDEST or PRINTER choose a printer. Without a folder a scratch
// one of its own is used.
class ClientOfPrintServer
{
public:
    ClientOfPrintServer(const QByteArray &server, const QString &clientFolder)
    {
        pointAt(server, clientFolder);
    }
    explicit ClientOfPrintServer(const QByteArray &server) { pointAt(server, scratch_.path()); }
    ~ClientOfPrintServer()
    {
        for (const auto &[name, value] : saved_) {
            if (value.second)
                qputenv(name.constData(), value.first);
            else
                qunsetenv(name.constData());
        }
    }
    ClientOfPrintServer(const ClientOfPrintServer &) = delete;
    ClientOfPrintServer &operator=(const ClientOfPrintServer &) = delete;

private:
    void pointAt(const QByteArray &server, const QString &clientFolder)
    {
        set("CUPS_SERVER", server);
        set("CUPS_SERVERROOT", clientFolder.toLocal8Bit());
        set("HOME", clientFolder.toLocal8Bit());
        unset("LPDEST");
        unset("PRINTER");
    }
    void keep(const char *name)
    {
        if (!saved_.count(name))
            saved_[name] = {qgetenv(name), qEnvironmentVariableIsSet(name)};
    }
    void set(const char *name, const QByteArray &value)
    {
        keep(name);
        qputenv(name, value);
    }
    void unset(const char *name)
    {
        keep(name);
        qunsetenv(name);
    }
    QTemporaryDir scratch_;
    std::map<QByteArray, std::pair<QByteArray, bool>> saved_;
};

// Points the print clients of this process at `service`.
class ClientOfPrivateCupsd : public ClientOfPrintServer
{
public:
    explicit ClientOfPrivateCupsd(const PrivateCupsd &service)
        : ClientOfPrintServer(service.socket().toLocal8Bit(), service.clientFolder())
    { }
};

// Runs call on a thread of its own; false when it has not answered within
// 60 s (it is then left to itself: a hang is the fault being looked for).
template<class Result, class Call> bool answers(Call call, Result *out)
{
    struct Shared
    {
        std::atomic<bool> done {false};
        Result result;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, call] {
        shared->result = call();
        shared->done = true;
    }).detach();
    for (int waited = 0; waited < 60000 && !shared->done; waited += 20)
        QTest::qWait(20);
    if (!shared->done)
        return false;
    *out = shared->result;
    return true;
}

} // namespace kel::test
