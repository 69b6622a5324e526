// SPDX-License-Identifier: GPL-3.0-or-later
// A test that checks the program in another language runs itself again as a
// child under that language's LANG, with the locale made by localedef in a
// private LOCPATH, as a user's session would have it; the pieces all those
// tests share.
#pragma once

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace kel::test {

// Makes the locale name ("de_DE.UTF-8") under locales with localedef; a
// locale made there before is kept. Empty when it is there, else why not.
inline QString makeLocale(const QString &localedef, const QTemporaryDir &locales,
                          const QString &name)
{
    const QString dir = locales.filePath(name);
    if (QFileInfo::exists(dir + QStringLiteral("/LC_MESSAGES")))
        return {};
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(localedef,
            {QStringLiteral("-i"), name.section(QLatin1Char('.'), 0, 0), QStringLiteral("-f"),
             QStringLiteral("UTF-8"), dir});
    if (!p.waitForStarted())
        return QStringLiteral("localedef did not start: %1").arg(p.errorString());
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("localedef did not end making %1").arg(name);
    }
    // localedef warns about some sources and still makes the locale.
    if (QFileInfo::exists(dir + QStringLiteral("/LC_MESSAGES")))
        return {};
    return QStringLiteral("localedef could not make %1 (Debian's \"locales\" holds the "
                          "sources):\n%2")
            .arg(name, QString::fromLocal8Bit(p.readAll()));
}

// The locales a test makes for its rows, in a folder of its own that goes
// with it; canMake() is false where localedef is missing.
class PrivateLocales
{
public:
    bool isValid() const { return dir_.isValid(); }
    bool canMake() const { return !localedef_.isEmpty(); }
    // Why a test skips where canMake() is false.
    static constexpr const char *CannotMake =
            "localedef is missing (Debian: libc-bin, with the locale sources in "
            "\"locales\"): the locales of the rows cannot be made";
    QString path() const { return dir_.path(); }
    // Empty when the locale name is there (C always is), else why not.
    QString make(const QString &name) const
    {
        return name == QLatin1String("C") ? QString() : makeLocale(localedef_, dir_, name);
    }

private:
    QString localedef_ = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    QTemporaryDir dir_;
};

// This process's environment for a child on the X server whose own
// environment is onServer: nothing of the caller's display or scaling stays.
inline QProcessEnvironment onXServer(const QProcessEnvironment &onServer)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_SCALE_FACTOR", "WAYLAND_DISPLAY", "QT_SCREEN_SCALE_FACTORS"})
        env.remove(QLatin1String(name));
    for (const QString &name : onServer.keys())
        env.insert(name, onServer.value(name));
    return env;
}

// Puts env under LANG lang alone, its locales found in locpath: the
// caller's own language settings would win over LANG.
inline void setLanguage(QProcessEnvironment &env, const QString &lang, const QString &locpath)
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_TIME", "LANGUAGE", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("LOCPATH"), locpath);
}

// How this test program ran again as a child.
struct ChildRun
{
    bool succeeded = false; // started and ended normally with exit code 0
    QByteArray output;      // its standard output and error, merged
};

// Runs this test program again in env, its output merged; one that has not
// ended after msecs is killed.
inline ChildRun runSelf(const QProcessEnvironment &env, int msecs)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {});
    if (!p.waitForStarted())
        return {false, p.errorString().toUtf8()};
    const bool ended = p.waitForFinished(msecs);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    return {ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAll()};
}

// Whether the child's checks all ran and passed; if not, its whole output
// goes to standard error (a failure message would cut it short).
inline bool passedWhole(const ChildRun &run)
{
    const bool passed = run.succeeded && run.output.contains("Totals:");
    if (!passed)
        std::fwrite(run.output.constData(), 1, static_cast<std::size_t>(run.output.size()), stderr);
    return passed;
}

// The test program's main(): the checks of Child when it runs as the child
// its parent started with childVariable set, else the parent's, Parent.
template<typename Child, typename Parent>
int runChildOrParent(int argc, char *argv[], const char *childVariable)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childVariable)) {
        Child checks;
        return QTest::qExec(&checks, argc, argv);
    }
    Parent test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace kel::test
