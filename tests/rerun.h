// SPDX-License-Identifier: GPL-3.0-or-later
//
// Runs the current test function and row again in a child process: as the
// unprivileged user "nobody" where the test runs as root and a row needs a
// normal user (root reads and writes files whatever their permissions), or in
// a mount namespace of its own where a row mounts a small file system.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <unistd.h>

namespace kel::test {

inline QString thisTestRun()
{
    QString run = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag() && *QTest::currentDataTag())
        run += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
    return run;
}

// Runs the current test function and row again in a child process started
// through `wrapper`, with `marker` set in its environment, and passes on what
// it found: its failure, its skip, or nothing when it passed.
inline void runAgainThrough(const QStringList &wrapper, const char *marker)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(marker), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(wrapper.first(),
            wrapper.mid(1) << QCoreApplication::applicationFilePath() << thisTestRun());
    QVERIFY2(p.waitForStarted(),
             qPrintable(wrapper.first() + QStringLiteral(" could not be started")));
    QVERIFY(p.waitForFinished(300000));
    const QString out = QString::fromLocal8Bit(p.readAll());
    if (out.startsWith(wrapper.first() + QLatin1Char(':')))
        QSKIP(qPrintable(QStringLiteral("the child could not be started: ") + out.trimmed()));
    if (p.exitCode() == 0 && out.contains(QStringLiteral("SKIP   : ")))
        QSKIP(qPrintable(
                out.section(QStringLiteral("SKIP   : "), 1).section(QLatin1Char('\n'), 0, 1)));
    // The child says "PASS   : TestClass::function(row)" when the row passed.
    const QString function =
            QRegularExpression::escape(QString::fromLatin1(QTest::currentTestFunction()));
    const QRegularExpression passed(QStringLiteral("PASS   : \\w+::%1\\(").arg(function));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && out.contains(passed),
             qPrintable(out));
}

// Run as root, a row that needs a normal user runs again as "nobody", and the
// caller returns; as a normal user it runs here.
inline bool ranAsNormalUser()
{
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("KEL_TEST_AS_NOBODY"))
        return false;
    runAgainThrough({QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
                     QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups")},
                    "KEL_TEST_AS_NOBODY");
    return true;
}

// A row that mounts a file system runs again in a child process with a mount
// namespace of its own, whose mounts nothing else sees and which go when it
// ends; the caller returns. Inside it, the row runs here.
inline bool ranInPrivateMountNamespace()
{
    if (qEnvironmentVariableIsSet("KEL_TEST_IN_MOUNT_NAMESPACE"))
        return false;
    QStringList wrapper {QStringLiteral("unshare")};
    // A normal user gets the right to mount through a user namespace.
    if (::geteuid() != 0)
        wrapper << QStringLiteral("--user") << QStringLiteral("--map-root-user");
    wrapper << QStringLiteral("--mount") << QStringLiteral("--propagation")
            << QStringLiteral("private");
    runAgainThrough(wrapper, "KEL_TEST_IN_MOUNT_NAMESPACE");
    return true;
}

} // namespace kel::test
