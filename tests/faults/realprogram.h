// SPDX-License-Identifier: GPL-3.0-or-later
//
// The real program on a virtual X server of the test's own: a portable copy of
// the build's program with the data files in a fresh folder, started with a
// home of its own, and driven from the keyboard with xdotool.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

namespace kel::test {

// True, with the sentence to skip with, when one of the tools is missing.
inline bool toolsMissing(const QStringList &tools, QString *which)
{
    for (const QString &t : tools)
        if (QStandardPaths::findExecutable(t).isEmpty()) {
            *which =
                    QStringLiteral("%1 is not installed (scripts/setup --test installs it)").arg(t);
            return true;
        }
    return false;
}

// An X server that picks a free display number itself (-displayfd), so that
// a lock file left by a killed server can never get in the way. Ended with
// SIGTERM, so that it removes its socket and lock file.
class XServer
{
public:
    ~XServer() { stop(); }
    bool start()
    {
        // Ended with the test also where the test itself crashes.
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process_.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        // Without it the server starts over each time its
                        // last client goes, and a program that connects
                        // just then is turned away.
                        QStringLiteral("-noreset")});
        if (!process_.waitForStarted())
            return false;
        QByteArray number;
        for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
            process_.waitForReadyRead(100);
            number += process_.readAllStandardOutput();
        }
        bool ok = false;
        const int n = number.trimmed().toInt(&ok);
        if (ok)
            display_ = QStringLiteral(":%1").arg(n);
        return ok;
    }
    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    QString display() const { return display_; }

private:
    QProcess process_;
    QString display_;
};

// A portable copy of the program in a folder of its own, with a home of its
// own in the same folder; kel.ini beside the program is where it keeps the
// dates.
class ProgramCopy
{
public:
    bool make()
    {
        if (!dir_.isValid())
            return false;
        const QString program = dir_.filePath(QStringLiteral("kelvane"));
        if (!QFile::copy(QStringLiteral(KEL_PROGRAM), program))
            return false;
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        const QString data = qEnvironmentVariable("KEL_DATA_DIR");
        for (const char *name : {"info.txt", "info.prt", "kel.hlp", "kel.ini"})
            if (!QFile::copy(data + QLatin1Char('/') + QLatin1String(name),
                             dir_.filePath(QLatin1String(name))))
                return false;
        // Qt wants the runtime folder private.
        return QDir().mkpath(home()) && QDir().mkpath(runtime())
                && QFile::setPermissions(runtime(),
                                         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path(const QString &name) const { return dir_.filePath(name); }
    QString program() const { return path(QStringLiteral("kelvane")); }
    QString home() const { return path(QStringLiteral("home")); }
    QString runtime() const { return path(QStringLiteral("runtime")); }
    // The first line of kel.ini: the birth date saved.
    QByteArray savedBirthDate() const
    {
        QFile f(path(QStringLiteral("kel.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray();
    }

    // Nothing of the test's own session: no bus, no user settings.
    QProcessEnvironment environment(const QString &display) const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display);
        // Under the sanitizer build: the X libraries keep allocations of
        // their own to the end and read names through strndup, which strict
        // string checks take for an overflow.
        if (qEnvironmentVariableIsSet("ASAN_OPTIONS"))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       qEnvironmentVariable("ASAN_OPTIONS")
                               + QStringLiteral(":detect_leaks=0:strict_string_checks=0"));
        return env;
    }

private:
    QTemporaryDir dir_;
};

// Runs xdotool on the display; its standard output, trimmed.
inline QString xdotool(const QString &display, const QStringList &args, int timeoutMs = 20000)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(timeoutMs))
        p.kill();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The program's main window on the display, found by its caption; empty when
// none comes up in time.
inline QString findMainWindow(const QString &display)
{
    for (int i = 0; i < 100; ++i) {
        const QString ids = xdotool(display,
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QStringLiteral("^Kelvane, Dates")});
        if (!ids.isEmpty())
            return ids.section(QLatin1Char('\n'), 0, 0);
        QTest::qWait(100);
    }
    return {};
}

// Sends the signal to the running program only: a pid of 0 would send it to
// the whole process group, the test and its X server too.
inline bool signalProgram(const QProcess &p, int signal)
{
    const qint64 pid = p.processId();
    return pid > 0 && p.state() == QProcess::Running
            && ::kill(static_cast<pid_t>(pid), signal) == 0;
}

// Starts the program with its terminating signals at their default actions
// (a test runner may leave SIGINT and SIGQUIT ignored, and an ignored signal
// stays ignored across exec); `ignored` is set to SIG_IGN instead.
inline void startProgram(QProcess &p, const ProgramCopy &copy, const QProcessEnvironment &env,
                         int ignored = 0)
{
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(copy.home());
    p.setChildProcessModifier([ignored] {
        for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT})
            ::signal(s, s == ignored ? SIG_IGN : SIG_DFL);
    });
    p.start(copy.program(), {});
}

} // namespace kel::test
