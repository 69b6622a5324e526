// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/datafolder.h"
#include "window/endwatcher.h"
#include "window/language.h"
#include "window/mainwindow.h"
#include "window/outsidestate.h"
#include "window/screenplace.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#ifndef KEL_VERSION
#    define KEL_VERSION "unknown"
#endif

namespace {

QStringList arguments(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

struct Options
{
    QCommandLineParser parser;
    QCommandLineOption help {
            {QStringLiteral("h"), QStringLiteral("help")},
            QCoreApplication::translate("kel::Options", "Show this help and exit.")};
    QCommandLineOption version {
            {QStringLiteral("v"), QStringLiteral("version")},
            QCoreApplication::translate("kel::Options", "Show the version and exit.")};
    Options()
    {
        parser.setApplicationDescription(QCoreApplication::translate(
                "kel::Options",
                "Computes, plots and prints biorhythms: the physical, emotional and intellectual "
                "cycles that start at birth."));
        // Qt's own single-dash options (-platform, -reverse, -style) must not
        // read as bundles of one-letter options: "-reverse" holds a "v".
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // Our own help and version options, not Qt's helpers: those would add
        // --help-all, which lists Qt's options as if they were the program's.
        parser.addOption(help);
        parser.addOption(version);
    }
};

// Prints help or version and returns true when either was asked for. Needs no
// display, so it runs before any application object is made.
bool answerInformationOptions(int argc, char *argv[])
{
    Options o;
    // Qt's options are still in argv here and count as unknown; that is no
    // reason not to answer --help or --version.
    o.parser.parse(arguments(argc, argv));
    if (o.parser.isSet(o.help)) {
        // The usage line names the program as it was started, which the
        // parser takes from an application object; a core one needs no display.
        QCoreApplication core(argc, argv);
        // In the user's language, as the window would be: the texts are made
        // again once the translators are in, Qt's "Usage:" and "Options:"
        // with them.
        kel::installTranslations(kel::translationsFolder(kel::findDataFolder().path));
        Options translated;
        translated.parser.parse(arguments(argc, argv));
        std::fputs(qPrintable(translated.parser.helpText()), stdout);
        kel::removeTranslations();
        return true;
    }
    if (o.parser.isSet(o.version)) {
        std::printf("Kelvane %s\n", KEL_VERSION);
        return true;
    }
    return false;
}

// What is wrong with the arguments, or nothing: the usage error as it is
// told to the user.
QString argumentError(const QStringList &args)
{
    Options o;
    if (o.parser.parse(args) && o.parser.positionalArguments().isEmpty())
        return {};
    return o.parser.positionalArguments().isEmpty()
            ? o.parser.errorText()
            : QStringLiteral("Unexpected argument '%1'.").arg(o.parser.positionalArguments().first());
}

// Qt's own options as its application objects and its xcb plugin take them
// out of the arguments, with one dash or two, and whether each takes the
// next argument as its value.
struct QtOption
{
    const char *name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {{"platform", true},        {"platformpluginpath", true},
                                  {"platformtheme", true},   {"plugin", true},
                                  {"qwindowgeometry", true}, {"geometry", true},
                                  {"qwindowtitle", true},    {"title", true},
                                  {"qwindowicon", true},     {"icon", true},
                                  {"reverse", false},        {"session", true},
                                  {"testability", false},    {"style", true},
                                  {"stylesheet", true},      {"widgetcount", false},
                                  {"display", true},         {"name", true},
                                  {"nograb", false},         {"dograb", false},
                                  {"visual", true},          {"cmap", false},
                                  {"sync", false},           {"qmljsdebugger", false}};

// The arguments as Qt leaves them once it has taken its own options out. Only
// used where no display can be opened, when Qt never gets as far; with a
// display, what Qt really left is checked.
QStringList withoutQtOptions(int argc, char *argv[])
{
    QStringList left;
    for (int i = 0; i < argc; ++i) {
        QByteArray a(argv[i]);
        if (i == 0 || !a.startsWith('-') || a == "-" || a == "--") {
            left << QString::fromLocal8Bit(a);
            continue;
        }
        a = a.mid(a.startsWith("--") ? 2 : 1);
        // -style=NAME, -stylesheet=FILE, -qmljsdebugger=...
        const qsizetype equals = a.indexOf('=');
        const QByteArray name = equals < 0 ? a : a.left(equals);
        const QtOption *known = nullptr;
        for (const QtOption &q : QtOptions)
            if (name == q.name)
                known = &q;
        if (!known) {
            left << QString::fromLocal8Bit(argv[i]);
            continue;
        }
        if (known->takesValue && equals < 0)
            ++i;
    }
    return left;
}

// Set before the application object is made: what is wrong with the
// arguments, said instead of "no display" when the display cannot be opened.
QString earlyArgumentError;

void sayArgumentError(const QString &what)
{
    std::fprintf(stderr, "kelvane: %s\nTry 'kelvane --help'.\n", qPrintable(what));
}

bool platformGivenInArguments(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-platform" || a == "--platform" || a == "-display" || a == "--display")
            return true;
    }
    return false;
}

QByteArray envShown(const char *name)
{
    return qEnvironmentVariableIsEmpty(name) ? QByteArray("unset") : "\"" + qgetenv(name) + "\"";
}

void sayNoDisplay(const QString &qtSaid)
{
    std::fprintf(stderr,
                 "kelvane: no display could be opened (DISPLAY %s, WAYLAND_DISPLAY %s, "
                 "QT_QPA_PLATFORM %s).\n"
                 "Kelvane is a desktop program: start it in a graphical session.\n",
                 envShown("DISPLAY").constData(), envShown("WAYLAND_DISPLAY").constData(),
                 envShown("QT_QPA_PLATFORM").constData());
    if (!qtSaid.isEmpty())
        std::fprintf(stderr, "Qt said: %s\n", qPrintable(qtSaid.section(QLatin1Char('\n'), 0, 0)));
}

// Qt ends the process with abort() when its platform plugin cannot start (a
// DISPLAY that names no reachable server, a missing plugin). While the
// application object is being made, a fatal message is turned into a clear
// sentence and exit code 1 instead of a core dump.
QtMessageHandler previousHandler = nullptr;

void startupMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        if (!earlyArgumentError.isEmpty())
            sayArgumentError(earlyArgumentError);
        else
            sayNoDisplay(message);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// The program from its application object to the end of its event loop.
// *endedBy is the signal that ended it, if one did.
int runProgram(int &argc, char *argv[], int *endedBy)
{
    previousHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kelvane.Kelvane"));

    // Qt has taken its own options out of the arguments; whatever is left
    // must be ours.
    if (const QString what = argumentError(QCoreApplication::arguments()); !what.isEmpty()) {
        sayArgumentError(what);
        return 1;
    }

    // An installed copy (cmake --install, the Debian package) has its data in
    // a folder that belongs to the system, even where it happens to be
    // writable (root, a prefix in the user's home): kel.ini is read from there
    // only until the user's own copy exists. A portable copy keeps kel.ini
    // beside the program.
    const kel::DataFolder data = kel::findDataFolder();
    kel::installTranslations(kel::translationsFolder(data.path));
    kel::StartupOptions options;
    options.programDir = data.path;
    if (data.installed)
        options.programDirWritable = false;
    kel::MainWindow window(options);

    // Every way of ending that leaves the program a chance saves the dates:
    // a terminating signal runs Exit, the session's request to save its data
    // saves and goes on (a logout can still be cancelled; its "die" closes
    // the window, which is Exit), and a lost display saves as Qt ends the
    // process.
    kel::EndWatcher ends;
    QObject::connect(&ends, &kel::EndWatcher::endRequested, &window,
                     [&window] { window.exitUnattended(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.saveForSession(); });
    window.show();
    kel::EndWatcher::setSaveOnExit([&window] { window.saveAsProcessEnds(); });

    // Test hook, not an option for users: the install tests start the real
    // program and need it to end by itself. The window is closed the way a
    // user closes it, so Exit writes kel.ini as it would for them.
    bool quitHookSet = false;
    const int quitAfterMs = qEnvironmentVariableIntValue("KEL_QUIT_AFTER_START_MS", &quitHookSet);
    if (quitHookSet && quitAfterMs >= 0)
        QTimer::singleShot(quitAfterMs, &window, [&window] { window.close(); });

    const int code = app.exec();
    kel::EndWatcher::clearSaveOnExit();
    *endedBy = ends.endingSignal();
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Kelvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KEL_VERSION));
    // No organisation name: with one, the per-user folder would be
    // ~/.config/ORG/Kelvane instead of ~/.config/Kelvane.

    if (answerInformationOptions(argc, argv))
        return 0;

    // Checked before the display is opened, so that a mistyped option is
    // named where no display can be opened; with a display, Qt's own say
    // which options it took.
    earlyArgumentError = argumentError(withoutQtOptions(argc, argv));
    if (!platformGivenInArguments(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        if (!earlyArgumentError.isEmpty())
            sayArgumentError(earlyArgumentError);
        else
            sayNoDisplay(QString());
        return 1;
    }

    // Read by Qt when the application object is made.
    for (const QString &said : kel::dropUnusableDisplaySettings())
        std::fprintf(stderr, "kelvane: %s\n", qPrintable(said));
    kel::keepToolkitSettingsOut();
    kel::keepSessionBusFromStarting();

    int endedBy = 0;
    const int code = runProgram(argc, argv, &endedBy);
    if (endedBy != 0)
        kel::EndWatcher::endAsSignalled(endedBy);
    return code;
}
