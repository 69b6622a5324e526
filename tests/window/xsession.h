// SPDX-License-Identifier: GPL-3.0-or-later
// A virtual X server of a given size for one test, optionally with a window
// manager that frames windows and keeps a task bar. The server picks a free
// display number itself and writes it to its standard output, so a lock file
// left by a server that was killed earlier never makes a test fail; both are
// ended, not killed, so that the server removes its lock file and socket.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

namespace kel::test {

class XSession
{
public:
    XSession() = default;
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;
    ~XSession()
    {
        for (QProcess *p : {&wm_, &server_}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished();
            }
        }
    }

    // The tools a session needs that are not installed, or nothing.
    static QString missing(const QStringList &tools)
    {
        for (const QString &tool : tools)
            if (QStandardPaths::findExecutable(tool).isEmpty())
                return QStringLiteral("%1 is not installed (scripts/setup --test installs it)")
                        .arg(tool);
        return {};
    }

    // Starts the server with one screen of this size ("1280x1024"); false,
    // with why_ set, when it does not come up.
    bool start(const QString &size)
    {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), size + QStringLiteral("x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted())
            return fail(QStringLiteral("Xvfb did not start"));
        QByteArray number;
        for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
            server_.waitForReadyRead(100);
            number += server_.readAllStandardOutput();
        }
        bool numbered = false;
        const int display = number.trimmed().toInt(&numbered);
        if (!numbered)
            return fail(QStringLiteral("Xvfb gave no display number: ")
                        + QString::fromLatin1(number));
        display_ = QStringLiteral(":%1").arg(display);
        return true;
    }

    // Starts the window manager with these preferences in a home folder of
    // its own, and waits until it has put up its task bar.
    bool startWindowManager(const QString &home, const QByteArray &preferences)
    {
        QDir().mkpath(home + QStringLiteral("/.icewm"));
        QFile prefs(home + QStringLiteral("/.icewm/preferences"));
        if (!prefs.open(QIODevice::WriteOnly | QIODevice::Truncate) || prefs.write(preferences) < 0)
            return fail(QStringLiteral("cannot write the window manager's preferences"));
        prefs.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("HOME"), home);
        wm_.setProcessEnvironment(env);
        wm_.start(QStringLiteral("icewm"), {});
        if (!wm_.waitForStarted())
            return fail(QStringLiteral("icewm did not start"));
        // Up once it has told the desktop its work area (the screen less the
        // task bar).
        for (int i = 0; i < 100; ++i) {
            QProcess xprop;
            QProcessEnvironment xenv = QProcessEnvironment::systemEnvironment();
            xenv.insert(QStringLiteral("DISPLAY"), display_);
            xprop.setProcessEnvironment(xenv);
            xprop.start(QStringLiteral("xprop"),
                        {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
            if (xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("CARDINAL")) {
                // And a moment to settle the bar's size.
                QTest::qWait(500);
                return true;
            }
            QTest::qWait(100);
        }
        return fail(QStringLiteral("icewm set no work area"));
    }

    QString display() const { return display_; }
    QString why() const { return why_; }

    // What a program started on this server needs in its environment.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display_);
        // Under the sanitizer build: the X libraries keep allocations of
        // their own to the end, and the X keyboard library reads names
        // bounded by their length through strndup, which strict string
        // checks take for an overflow.
        if (qEnvironmentVariableIsSet("ASAN_OPTIONS"))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       qEnvironmentVariable("ASAN_OPTIONS")
                               + QStringLiteral(":detect_leaks=0:strict_string_checks=0"));
        return env;
    }

private:
    bool fail(const QString &why)
    {
        why_ = why;
        return false;
    }

    QProcess server_, wm_;
    QString display_, why_;
};

} // namespace kel::test
