// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program as a user gets it: a real `cmake --install` into a
// temporary prefix, the desktop files checked by Debian's validators, and the
// installed program run for real with a clean environment.

#include "../support/testfiles.h"
#include "window/artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <map>

using kel::test::readBytes;
using kel::test::settingsText;
using kel::test::writeBytes;

namespace {

// One name serves the desktop entry, the metainfo file and the icon files, and it must equal the
// id inside the metainfo, so changing it means renaming the installed files too.
const QString AppId = QStringLiteral("org.kelvane.Kelvane");

// The outcome of one child process. The defaults describe a failure, so a Run that was never
// filled in cannot pass for a good one.
struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
    // False when the program did not start or ran past the time limit. The exit code and status
    // prove nothing unless this is true, so tests check it first.
    bool finished = false;
};

namespace fs = std::filesystem;

// Takes a std::filesystem path so that names which are not UTF-8 can be written. These overloads
// hide the global using-declarations from ordinary lookup inside this namespace; calls with a
// QString still reach the support versions through argument-dependent lookup, because QString is
// declared in the global namespace.
bool writeBytes(const fs::path &path, const QByteArray &bytes)
{
    // An existing file is emptied first and its folder must already exist.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    // The flush pushes buffered bytes out before the result is taken; without it a write that
    // fails late would still return true.
    return f.write(bytes.constData(), bytes.size()) && f.flush();
}

// A file that cannot be opened reads as empty, so a caller has to compare with content that is not
// empty to notice a missing file.
QByteArray readBytes(const fs::path &path)
{
    std::ifstream f(path, std::ios::binary);
    // Stream buffer iterators copy every byte as it stands; formatted reading with >> would drop
    // blanks and line ends. The empty braces make the end iterator.
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(f), {}));
}

// Qt Test calls initTestCase first, which installs once into a temporary prefix that most tests
// then only read. Tests that move an installation or rewrite its settings install a prefix of
// their own, so the shared one stays as installed. Programs go through run, directly or by way of
// startAndClose, with an environment from baseEnvironment and a home folder from freshDir; the Run
// that comes back is judged by the test and put into words by describe when a check fails. A slot
// whose name ends in _data supplies the rows for the slot named without that ending.
class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch_;
    // Set by initTestCase; before that, lib and share would build paths from the file system's
    // root.
    QString prefix_;
    QString runtimeDir_;

    // Without a name this gives the folder itself, with a slash at the end.
    QString lib(const QString &name = {}) const
    {
        return prefix_ + QStringLiteral("/lib/kelvane/") + name;
    }
    QString share(const QString &name = {}) const
    {
        return prefix_ + QStringLiteral("/share/kelvane/") + name;
    }
    // Takes the prefix as an argument because several tests start a program from an installation
    // of their own, not from prefix_.
    QString launcher(const QString &prefix) const
    {
        return prefix + QStringLiteral("/bin/kelvane");
    }

    // Installs the build into prefix, as `cmake --install` does for a user.
    bool install(const QString &prefix, QByteArray *log)
    {
        // Both output channels go into one log, so a failed check can show cmake's messages and
        // errors together in the order they came.
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(KEL_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(KEL_BUILD_DIR),
                 QStringLiteral("--prefix"), prefix});
        // False after two minutes, and also when cmake could not be started. In the first case the
        // QProcess destructor ends the process that is still running.
        const bool done = p.waitForFinished(120000);
        *log = p.readAll();
        // The exit code has a meaning only after a normal exit, so a crash is ruled out before the
        // code is compared.
        return done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Only what the test gives: no display, no platform, no settings of the
    // machine's user leak in.
    QProcessEnvironment baseEnvironment(const QString &home) const
    {
        // Starts empty instead of as a copy of the system environment: a variable that is not
        // inserted here or by the test does not reach the child. DISPLAY and QT_QPA_PLATFORM are
        // therefore unset until a test adds them.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        // Settings without XDG_CONFIG_HOME end up under this folder, so each caller passes a fresh
        // one and can look there afterwards.
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_);
        // LC_ALL overrides the other locale variables. Tests compare English text such as "Usage:
        // " literally, which a translated message would break.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return env;
    }

    // Blocks until the program ends or a minute has passed, and fills in the Run in both cases. It
    // checks nothing itself; that is left to the test.
    Run run(const QString &program, const QStringList &args, const QProcessEnvironment &env,
            const QString &workDir = {})
    {
        Run r;
        QProcess p;
        p.setProcessEnvironment(env);
        // With no folder given, the child works in the current folder of the test program.
        if (!workDir.isEmpty())
            p.setWorkingDirectory(workDir);
        p.start(program, args);
        r.finished = p.waitForFinished(60000);
        // kill only sends the signal, so the second wait is needed before the exit state and the
        // remaining output are read. finished stays false although the process has ended by then,
        // which marks the timeout.
        if (!r.finished) {
            p.kill();
            p.waitForFinished();
        }
        r.exitCode = p.exitCode();
        r.status = p.exitStatus();
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    // Starts the installed program on the offscreen platform; the test hook
    // closes its window as soon as it has started, the way a user would.
    Run startAndClose(const QString &program, const QProcessEnvironment &baseEnv,
                      const QString &workDir = {})
    {
        // Works on a copy, so a test can pass the same environment to several runs without these
        // two variables staying in it.
        QProcessEnvironment env = baseEnv;
        // The offscreen platform draws into memory and needs no display server, so the full
        // start-up runs on a machine without one.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KEL_QUIT_AFTER_START_MS"), QStringLiteral("0"));
        return run(program, {}, env, workDir);
    }

    static QString describe(const Run &r)
    {
        // stderr is filled in last: each arg call replaces the lowest place marker left in the
        // whole text, so a %3 in the program's own output would otherwise be taken for one.
        return QStringLiteral("finished %1, exit code %2, %3; stderr: %4")
                .arg(r.finished)
                .arg(r.exitCode)
                .arg(r.status == QProcess::NormalExit ? QStringLiteral("normal exit")
                                                      : QStringLiteral("crashed"))
                .arg(QString::fromLocal8Bit(r.err));
    }

    // Empties a folder that already exists under this name. Rows of one test and different tests
    // may thus share a name, as with "home-help", and still start with nothing left over.
    QString freshDir(const QString &name) const
    {
        const QString d = scratch_.filePath(name);
        QDir(d).removeRecursively();
        QDir().mkpath(d);
        return d;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch_.isValid());
        // Only named here and not created; the install step makes the folder.
        prefix_ = scratch_.filePath(QStringLiteral("prefix"));
        runtimeDir_ = freshDir(QStringLiteral("runtime"));
        // The XDG rules ask for a runtime folder that only its owner can enter, and Qt prints a
        // warning when the permissions differ.
        QFile::setPermissions(runtimeDir_,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
        // A failure here makes Qt Test skip all the test functions, which would have nothing to
        // look at; the log then tells why the install failed.
        QByteArray log;
        QVERIFY2(install(prefix_, &log), log.constData());
    }

    // Paths are relative to the prefix. The second column is compared for equality, so a data file
    // that is executable fails just as a program that is not.
    void layout_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program in its own folder") << QStringLiteral("lib/kelvane/kelvane") << true;
        QTest::newRow("launcher in bin") << QStringLiteral("bin/kelvane") << true;
        for (const char *f : {"info.txt", "info.prt", "kel.hlp", "kel.ini"})
            QTest::newRow(qPrintable(
                    QStringLiteral("data file %1 in share/kelvane").arg(QLatin1String(f))))
                    << QStringLiteral("share/kelvane/") + QLatin1String(f) << false;
        for (const char *lang : {"de", "fr"})
            QTest::newRow(qPrintable(QStringLiteral("%1 translation in share/kelvane/translations")
                                             .arg(QLatin1String(lang))))
                    << QStringLiteral("share/kelvane/translations/kelvane_%1.qm")
                               .arg(QLatin1String(lang))
                    << false;
        // This file is what separates an installed copy from a portable one:
        // portableCopyKeepsSettingsBeside runs the same program without it and expects the
        // settings elsewhere.
        QTest::newRow("installed-copy marker beside the program")
                << QStringLiteral("lib/kelvane/kelvane.installed") << false;
        QTest::newRow("desktop entry")
                << QStringLiteral("share/applications/%1.desktop").arg(AppId) << false;
        QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId)
                                  << false;
        QTest::newRow("manual page") << QStringLiteral("share/man/man1/kelvane.1.gz") << false;
        QTest::newRow("copyright") << QStringLiteral("share/doc/kelvane/copyright") << false;
        QTest::newRow("changelog") << QStringLiteral("share/doc/kelvane/changelog.gz") << false;
    }
    void layout()
    {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo info(prefix_ + QLatin1Char('/') + path);
        // isFile follows links, so the link in bin passes only if its target exists and is a file.
        QVERIFY2(info.isFile(), qPrintable(info.filePath() + QStringLiteral(" is missing")));
        QCOMPARE(info.isExecutable(), executable);
    }

    void dataFilesAreTheSources_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *f : {"info.txt", "info.prt", "kel.hlp", "kel.ini"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void dataFilesAreTheSources()
    {
        // Not the build tree's copies: its kel.ini holds what a developer's
        // last run saved.
        QFETCH(QString, name);
        const QByteArray source = readBytes(QStringLiteral(KEL_SOURCE_DIR "/data/") + name);
        // An empty source would compare equal to an empty installed file and prove nothing.
        QVERIFY(!source.isEmpty());
        QCOMPARE(readBytes(share(name)), source);
    }

    void launcherIsRelocatable()
    {
        // A relative link keeps working when the whole prefix moves (DESTDIR
        // staging, the Debian package, a copied tree).
        const std::filesystem::path link = launcher(prefix_).toStdString();
        QVERIFY(std::filesystem::is_symlink(link));
        QVERIFY2(std::filesystem::read_symlink(link).is_relative(),
                 std::filesystem::read_symlink(link).c_str());
        // canonicalFilePath resolves every link, so both sides must come down to the same real
        // file.
        QCOMPARE(QFileInfo(launcher(prefix_)).canonicalFilePath(),
                 QFileInfo(lib(QStringLiteral("kelvane"))).canonicalFilePath());

        // Uses an installation of its own, because renaming the shared prefix would take it away
        // from the tests that follow.
        const QString moved = scratch_.filePath(QStringLiteral("moved-prefix"));
        QByteArray log;
        QVERIFY2(install(moved, &log), log.constData());
        QVERIFY(QDir().rename(moved, moved + QStringLiteral("-elsewhere")));
        // Starting through the moved link shows that it still resolves; an absolute link would
        // point into the folder that was renamed away.
        const Run r =
                run(launcher(moved + QStringLiteral("-elsewhere")), {QStringLiteral("--version")},
                    baseEnvironment(freshDir(QStringLiteral("home-moved"))));
        QVERIFY2(r.finished && r.exitCode == 0, qPrintable(describe(r)));
        QDir(moved + QStringLiteral("-elsewhere")).removeRecursively();
    }

    void icons_data()
    {
        QTest::addColumn<int>("size");
        for (int s : {16, 22, 24, 32, 48, 64, 128, 256, 512})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(s))) << s;
    }
    void icons()
    {
        // Each size is the window icon drawn at that size, not a scaled copy.
        QFETCH(int, size);
        // The first arg call replaces both %1 markers: size 48 gives hicolor/48x48/apps/ followed
        // by the id and .png.
        const QString path = prefix_
                + QStringLiteral("/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
        QImage installed;
        // Naming the format makes Qt read the file as PNG only, so another image type under a .png
        // name fails to load.
        QVERIFY2(installed.load(path, "PNG"), qPrintable(path));
        QCOMPARE(installed.size(), QSize(size, size));
        const QImage drawn = kel::windowIconImage(size);
        // Images in different pixel formats do not compare equal even when they look the same, and
        // the PNG reader chooses its own format, so both sides are brought to one first.
        QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
    }

    void scalableIcon_data()
    {
        QTest::addColumn<int>("size");
        // At the size it is drawn at, and at the desktop's large sizes.
        QTest::newRow("64 px") << 64;
        QTest::newRow("256 px") << 256;
    }
    void scalableIcon()
    {
        // The scalable icon is the window icon's own drawing: rendered back,
        // it matches the icon drawn at that size but for the edges a vector
        // renderer smooths.
        QFETCH(int, size);
        const QString path =
                prefix_ + QStringLiteral("/share/icons/hicolor/scalable/apps/%1.svg").arg(AppId);
        QSvgRenderer svg(path);
        QVERIFY2(svg.isValid(), qPrintable(path));
        // The icon is rendered into a square image, where a view box that is not square would come
        // out stretched.
        QCOMPARE(svg.viewBox().width(), svg.viewBox().height());
        QImage shown(size, size, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; without the fill, places the drawing leaves open
        // would compare at random.
        shown.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read, so all drawing is
            // finished by then.
            QPainter p(&shown);
            svg.render(&p);
        }
        const QImage drawn = kel::windowIconImage(size).convertToFormat(QImage::Format_ARGB32);
        int alike = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor a = shown.pixelColor(x, y), b = drawn.pixelColor(x, y);
                // The differences of all four channels are added up and must stay below 64. Opaque
                // black against opaque (20, 20, 20) gives 60 and counts as alike; against (22, 22,
                // 22) it gives 66 and does not. The comparison adds 1 or 0 to the count.
                alike += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                                + std::abs(a.blue() - b.blue()) + std::abs(a.alpha() - b.alpha())
                        < 64;
            }
        // Nine tenths of the pixels must match, in whole numbers: at 64 px that is 4096 * 9 / 10 =
        // 3686, at 256 px 58982. The rest is room for smoothed edges.
        QVERIFY2(alike >= size * size * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2 pixels alike").arg(alike).arg(size * size)));
    }

    void desktopEntry()
    {
        const QString path = prefix_ + QStringLiteral("/share/applications/%1.desktop").arg(AppId);
        std::map<QString, QString> entry;
        for (const QByteArray &line : readBytes(path).split('\n')) {
            // Splits at the first equals sign, so a value may hold more of them. Group headings
            // and blank lines have none and are passed over. Translated keys such as Name[de] keep
            // their brackets and do not overwrite Name.
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                entry[QString::fromUtf8(line.left(eq))] = QString::fromUtf8(line.mid(eq + 1));
        }
        // Looking up a missing key with [] gives an empty string, so an absent entry fails as a
        // wrong value here.
        QCOMPARE(entry[QStringLiteral("Type")], QStringLiteral("Application"));
        QCOMPARE(entry[QStringLiteral("Name")], QStringLiteral("Kelvane"));
        QVERIFY(!entry[QStringLiteral("Comment")].isEmpty());
        QVERIFY(!entry[QStringLiteral("Categories")].isEmpty());
        // What the menu starts and shows must be what was installed.
        QVERIFY2(QFileInfo(prefix_ + QStringLiteral("/bin/") + entry[QStringLiteral("Exec")])
                         .isExecutable(),
                 qPrintable(entry[QStringLiteral("Exec")]));
        // Icon has to be a bare name without folder or extension, since both are added here. In
        // the same way Exec has to be the command alone, as it is appended to the bin folder
        // whole.
        QVERIFY(QFileInfo::exists(prefix_ + QStringLiteral("/share/icons/hicolor/48x48/apps/")
                                  + entry[QStringLiteral("Icon")] + QStringLiteral(".png")));

        // The validator comes after the test's own checks, so these still run on a machine where
        // it is missing and the rest is skipped.
        const QString validator =
                QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (Debian: desktop-file-utils)");
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(validator, {path});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray said = p.readAll();
        // Silence is required as well as exit code 0, so a mere warning or hint fails too.
        QVERIFY2(p.exitCode() == 0 && said.trimmed().isEmpty(), said.constData());
    }

    void metainfo()
    {
        const QString path = prefix_ + QStringLiteral("/share/metainfo/%1.metainfo.xml").arg(AppId);
        QXmlStreamReader xml(readBytes(path));
        QString id, launchable, firstRelease;
        QStringList releases;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // Elements are matched by name at any depth, and the last id or launchable found is
            // the one kept.
            if (xml.name() == QLatin1String("id"))
                id = xml.readElementText();
            else if (xml.name() == QLatin1String("launchable"))
                launchable = xml.readElementText();
            else if (xml.name() == QLatin1String("release")) {
                // Each release becomes "version date", the same form the changelog lines are given
                // below, so the two lists can be compared directly.
                releases << xml.attributes().value(QLatin1String("version")).toString()
                                + QLatin1Char(' ')
                                + xml.attributes().value(QLatin1String("date")).toString();
                if (firstRelease.isEmpty())
                    firstRelease = xml.attributes().value(QLatin1String("version")).toString();
            }
        }
        // The loop also ends at a syntax error, so this check has to come before the values are
        // used; otherwise a broken file would look like a short one.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(id, AppId);
        QVERIFY(QFileInfo::exists(prefix_ + QStringLiteral("/share/applications/") + launchable));
        // The newest release is listed first and must be the program's version.
        QCOMPARE(firstRelease, QStringLiteral(KEL_VERSION));
        // The releases are those of the changelog, with the same dates.
        QStringList changelog;
        // Matches a heading such as "## 1.2 - YYYY-MM-DD" with digits for the date, which gives
        // "1.2 YYYY-MM-DD". A heading without a date does not match and is left out of the list.
        static const QRegularExpression Heading(
                QStringLiteral("^## +(\\S+) +- +(\\d{4}-\\d{2}-\\d{2}) *$"));
        for (const QByteArray &line :
             readBytes(QStringLiteral(KEL_SOURCE_DIR "/CHANGELOG.md")).split('\n')) {
            const QRegularExpressionMatch m = Heading.match(QString::fromUtf8(line).trimmed());
            if (m.hasMatch())
                changelog << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        }
        // If no heading matched, two empty lists would compare equal below.
        QVERIFY(!changelog.isEmpty());
        // Compares order as well as content, so the metainfo must list its releases in the order
        // of the changelog.
        QCOMPARE(releases, changelog);

        const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (validator.isEmpty())
            QSKIP("appstreamcli is not installed (Debian: appstream)");
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        // --no-net keeps the validator from checking web addresses, so the result does not depend
        // on a connection.
        p.start(validator,
                {QStringLiteral("validate"), QStringLiteral("--pedantic"),
                 QStringLiteral("--no-net"), path});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray said = p.readAll();
        QVERIFY2(p.exitCode() == 0, said.constData());
        // No error, warning or remark either; only pedantic hints may stay
        // (the id's capital K, which the desktop entry and the icons share).
        for (const QByteArray &line : said.split('\n'))
            QVERIFY2(!line.startsWith("E:") && !line.startsWith("W:") && !line.startsWith("I:"),
                     said.constData());
    }

    void versionWithoutDisplay()
    {
        // Asked on a machine with no desktop, such as over ssh or in a package check.
        const Run r = run(launcher(prefix_), {QStringLiteral("--version")},
                          baseEnvironment(freshDir(QStringLiteral("home-version"))));
        QVERIFY2(r.finished && r.status == QProcess::NormalExit && r.exitCode == 0,
                 qPrintable(describe(r)));
        // The whole output is compared, so an extra line or a missing line end on stdout fails.
        QCOMPARE(r.out, QByteArray("Kelvane " KEL_VERSION "\n"));
    }

    void helpListsOnlyHelpAndVersion()
    {
        const Run r = run(launcher(prefix_), {QStringLiteral("--help")},
                          baseEnvironment(freshDir(QStringLiteral("home-help"))));
        QVERIFY2(r.finished && r.status == QProcess::NormalExit && r.exitCode == 0,
                 qPrintable(describe(r)));
        QStringList options;
        // Any line that begins with a dash after trimming counts as an option, including a wrapped
        // description that happens to start with one.
        for (const QByteArray &line : r.out.split('\n'))
            if (line.trimmed().startsWith('-'))
                options << QString::fromUtf8(line.trimmed());
        // QCOMPARE leaves the test on a mismatch, which keeps the two index accesses below in
        // range.
        QCOMPARE(options.size(), 2);
        // The blank after the long name belongs to the check: it makes sure that the name ends
        // there.
        QVERIFY2(options[0].startsWith(QLatin1String("-h, --help ")), qPrintable(options[0]));
        QVERIFY2(options[1].startsWith(QLatin1String("-v, --version ")), qPrintable(options[1]));
        QVERIFY2(r.out.startsWith("Usage: "), r.out.constData());
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        // The part of the argument that the error message must repeat, so that the user sees what
        // was refused.
        QTest::addColumn<QByteArray>("named");
        QTest::newRow("unknown option")
                << QStringList {QStringLiteral("--frobnicate")} << QByteArray("frobnicate");
        QTest::newRow("file argument")
                << QStringList {QStringLiteral("kel.ini")} << QByteArray("kel.ini");
    }
    void badArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, named);
        QProcessEnvironment env = baseEnvironment(freshDir(QStringLiteral("home-bad")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Should the program start after all, the hook ends it and the exit
        // code tells.
        env.insert(QStringLiteral("KEL_QUIT_AFTER_START_MS"), QStringLiteral("0"));
        const Run r = run(launcher(prefix_), args, env);
        QVERIFY2(r.finished && r.status == QProcess::NormalExit, qPrintable(describe(r)));
        // A program that started and was closed by the hook would exit with 0, so 1 shows that the
        // argument was refused.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(named) && r.err.contains("kelvane --help"), r.err.constData());
    }

    void noDisplay_data()
    {
        QTest::addColumn<QString>("display");
        // An empty value leaves DISPLAY unset in the test below.
        QTest::newRow("no display named") << QString();
        // A display number no server listens on: Qt itself would abort here.
        int n = 900;
        // An X server for display n keeps its socket at /tmp/.X11-unix/Xn. If X900 and X901 exist,
        // the loop stops at 902 and the row uses ":902".
        while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            ++n;
        QTest::newRow("display with no server") << QStringLiteral(":%1").arg(n);
    }
    void noDisplay()
    {
        QFETCH(QString, display);
        QProcessEnvironment env = baseEnvironment(freshDir(QStringLiteral("home-nodisplay")));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        // Neither the offscreen platform nor the closing hook is set, so the program has to fail
        // by itself. It must exit normally with code 1 and a message; an abort inside Qt would
        // show up as a crash.
        const Run r = run(launcher(prefix_), {}, env);
        QVERIFY2(r.finished && r.status == QProcess::NormalExit, qPrintable(describe(r)));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("no display could be opened"), r.err.constData());
    }

    void qtOptionsKeepWorking()
    {
        // No QT_QPA_PLATFORM and no DISPLAY: only Qt's own -platform option
        // lets the program start.
        QProcessEnvironment env = baseEnvironment(freshDir(QStringLiteral("home-qtoptions")));
        env.insert(QStringLiteral("KEL_QUIT_AFTER_START_MS"), QStringLiteral("0"));
        // Both options belong to Qt, the first with a value and the second without. They have to
        // get past the program's own refusal of unknown options, which badArguments checks.
        const Run r = run(launcher(prefix_),
                          {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("-reverse")},
                          env);
        QVERIFY2(r.finished && r.status == QProcess::NormalExit && r.exitCode == 0,
                 qPrintable(describe(r)));
    }

    void perUserSettings_data()
    {
        QTest::addColumn<bool>("xdgConfigHome");
        QTest::newRow("XDG_CONFIG_HOME set") << true;
        QTest::newRow("only HOME set") << false;
    }
    void perUserSettings()
    {
        // Root may write the installed folder, so permissions prove nothing
        // here: the installed copy keeps out of its folder because it knows it
        // is installed, whoever runs it.
        QFETCH(bool, xdgConfigHome);
        // Needs an installation of its own, because the test overwrites the installed kel.ini,
        // which dataFilesAreTheSources compares with the source in the shared prefix.
        const QString prefix = freshDir(QStringLiteral("settings-prefix"));
        QByteArray log;
        QVERIFY2(install(prefix, &log), log.constData());
        const QString installedIni = prefix + QStringLiteral("/share/kelvane/kel.ini");
        const QString home = freshDir(QStringLiteral("settings-home"));
        QProcessEnvironment env = baseEnvironment(home);
        // The default place when XDG_CONFIG_HOME is unset; the row that sets the variable replaces
        // this path.
        QString userIni = home + QStringLiteral("/.config/Kelvane/kel.ini");
        if (xdgConfigHome) {
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/xdg"));
            userIni = home + QStringLiteral("/xdg/Kelvane/kel.ini");
        }

        // First run: no user copy yet, so the installed one is read, and the
        // user's copy is written with what was read.
        const QByteArray installedFirst = settingsText("7,4,1976", {"3,15,1960"});
        QVERIFY(writeBytes(installedIni, installedFirst));
        Run r = startAndClose(launcher(prefix), env);
        QVERIFY2(r.finished && r.status == QProcess::NormalExit && r.exitCode == 0,
                 qPrintable(describe(r)));
        QVERIFY2(QFileInfo::exists(userIni),
                 qPrintable(userIni + QStringLiteral(" was not written")));
        // The user's copy must equal what was put into the installed file, which shows both where
        // the settings were read and where they were written.
        QCOMPARE(readBytes(userIni), installedFirst);
        QCOMPARE(readBytes(installedIni), installedFirst);

        // Second run: the user's copy is read; the installed one, changed
        // meanwhile, is left alone.
        const QByteArray userSecond = settingsText("2,29,2000", {"7,4,1976"});
        const QByteArray installedSecond = settingsText("12,25,1999");
        QVERIFY(writeBytes(userIni, userSecond));
        QVERIFY(writeBytes(installedIni, installedSecond));
        r = startAndClose(launcher(prefix), env);
        QVERIFY2(r.finished && r.status == QProcess::NormalExit && r.exitCode == 0,
                 qPrintable(describe(r)));
        QCOMPARE(readBytes(userIni), userSecond);
        QCOMPARE(readBytes(installedIni), installedSecond);
        // Nothing else was left in the installed folders.
        QCOMPARE(QDir(prefix + QStringLiteral("/lib/kelvane"))
                         .entryList(QDir::Files | QDir::Hidden)
                         .size(),
                 2);
        // The four files are info.txt, info.prt, kel.hlp and kel.ini; the translations folder is
        // not a file and does not count.
        QCOMPARE(QDir(prefix + QStringLiteral("/share/kelvane"))
                         .entryList(QDir::Files | QDir::Hidden)
                         .size(),
                 4);
    }

    void portableCopyKeepsSettingsBeside()
    {
        // The same program without the marker is a portable copy: kel.ini
        // stays beside it and the user's folder is not touched.
        const QString portable = freshDir(QStringLiteral("portable"));
        // QFile::copy does not overwrite, so this relies on freshDir having emptied the folder.
        QVERIFY(QFile::copy(lib(QStringLiteral("kelvane")), portable + QStringLiteral("/kelvane")));
        // Takes only the files directly in share/kelvane. The marker lies in lib/kelvane and is
        // never copied, which is what makes this copy portable.
        for (const QString &f : QDir(share()).entryList(QDir::Files))
            QVERIFY(QFile::copy(share(f), portable + QLatin1Char('/') + f));
        // Without the execute permission the copy could not be started.
        QFile::setPermissions(portable + QStringLiteral("/kelvane"),
                              QFile::permissions(lib(QStringLiteral("kelvane"))));
        // Blanks between the numbers read the same; the file written at exit
        // has commas, which shows that it was written there.
        QVERIFY(writeBytes(portable + QStringLiteral("/kel.ini"),
                           "1 31 1985\n7 4 1976\n0 0 0\n0 0 0\n0 0 0\n"));
        const QString home = freshDir(QStringLiteral("portable-home"));
        const Run r = startAndClose(portable + QStringLiteral("/kelvane"), baseEnvironment(home));
        QVERIFY2(r.finished && r.status == QProcess::NormalExit && r.exitCode == 0,
                 qPrintable(describe(r)));
        // The file held "1 31 1985" before the run and must hold "1,31,1985" now, so a file that
        // was only read and not rewritten fails.
        QCOMPARE(readBytes(portable + QStringLiteral("/kel.ini")),
                 settingsText("1,31,1985", {"7,4,1976"}));
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.config/Kelvane")));
    }

    void dataFoundWhateverBytesTheFolderNameHolds_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("portable copy in a folder named in Latin-1") << false;
        QTest::newRow("installed under a prefix named in Latin-1") << true;
    }
    void dataFoundWhateverBytesTheFolderNameHolds()
    {
        // A folder name that is not UTF-8 ("\xe9t\xe9" is "été" in Latin-1)
        // cannot be spelt in a QString, so the folder is made, filled and read
        // through std::filesystem, and the program is started through a link
        // with a plain name: it still finds its real folder. The current
        // folder is an empty one, where nothing must be looked for or left.
        QFETCH(bool, installed);
        const fs::path base = fs::path(scratch_.path().toStdString());
        // A hex escape takes in every hex digit that follows it; here "t" and "-" end the two
        // escapes. A letter from a to f or a digit in their place would become part of the escape.
        const fs::path odd = base / std::string("odd-\xe9t\xe9-folder");
        // The row before may have left this folder, and both ways of making it below need the name
        // to be free.
        fs::remove_all(odd);
        const QString home = freshDir(QStringLiteral("odd-home"));
        const QString cwd = freshDir(QStringLiteral("odd-cwd"));
        const QString userIni = home + QStringLiteral("/.config/Kelvane/kel.ini");
        fs::path program, ini;
        // With an error code the file system calls report a failure to the checks instead of
        // throwing out of the test function.
        std::error_code ec;
        if (installed) {
            // Installs under a plain name first and renames afterwards, because install hands the
            // prefix to cmake as a QString, which could not hold the odd one.
            const QString prefix = freshDir(QStringLiteral("odd-prefix"));
            QByteArray log;
            QVERIFY2(install(prefix, &log), log.constData());
            fs::rename(prefix.toStdString(), odd, ec);
            QVERIFY2(!ec, ec.message().c_str());
            program = odd / "lib/kelvane/kelvane";
            ini = odd / "share/kelvane/kel.ini";
            QVERIFY(writeBytes(ini, settingsText("7,4,1976", {"3,15,1960"})));
        } else {
            // Returns true only if the folder was really created, so a leftover one fails here
            // too.
            QVERIFY(fs::create_directory(odd, ec));
            program = odd / "kelvane";
            QVERIFY(fs::copy_file(lib(QStringLiteral("kelvane")).toStdString(), program, ec));
            for (const QString &f : QDir(share()).entryList(QDir::Files))
                QVERIFY(fs::copy_file(share(f).toStdString(), odd / f.toStdString(), ec));
            ini = odd / "kel.ini";
            // Blanks read as commas; the commas written at exit show where it went.
            QVERIFY(writeBytes(ini, "1 31 1985\n7 4 1976\n0 0 0\n0 0 0\n0 0 0\n"));
        }
        const fs::path link = base / "odd-launch";
        // Creating a link fails when the name is taken, so the one from the row before goes first.
        // A missing link is no error, and the next call sets ec anew.
        fs::remove(link, ec);
        fs::create_symlink(program, link, ec);
        QVERIFY2(!ec, ec.message().c_str());

        const Run r =
                startAndClose(QString::fromStdString(link.string()), baseEnvironment(home), cwd);
        QVERIFY2(r.finished && r.status == QProcess::NormalExit && r.exitCode == 0,
                 qPrintable(describe(r)));
        if (installed) {
            // The first run read the installed kel.ini and wrote the user's copy.
            QCOMPARE(readBytes(userIni), settingsText("7,4,1976", {"3,15,1960"}));
        } else {
            // This reads through the std::filesystem overload, since the path contains the odd
            // folder name.
            QCOMPARE(readBytes(ini), settingsText("1,31,1985", {"7,4,1976"}));
            QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.config/Kelvane")));
        }
        // Hidden entries and folders count as well; only the two dot entries, which every folder
        // has, are left out.
        QVERIFY2(QDir(cwd).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 qPrintable(
                         QDir(cwd)
                                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                 .join(u' ')));
        // Removed through std::filesystem, because a path held in a QString cannot spell this
        // name. A failed check returns before this line, and then the removal at the start of the
        // next row clears the folder.
        fs::remove_all(odd, ec);
    }

    void manualPage()
    {
        // man reads the installed, compressed page; it renders without a
        // warning, names the version and documents every option --help lists.
        const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
        if (man.isEmpty())
            QSKIP("man is not installed (Debian: man-db)");
        QProcess p;
        QProcessEnvironment env = baseEnvironment(freshDir(QStringLiteral("home-man")));
        // A fixed width makes the line breaks in the page the same on every machine; the text
        // searches below look for names and the version within one line.
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        p.setProcessEnvironment(env);
        // -l reads the given file itself instead of searching the system's manual folders, so a
        // page installed on the machine cannot be picked up by mistake.
        p.start(man,
                {QStringLiteral("--warnings"), QStringLiteral("-l"),
                 prefix_ + QStringLiteral("/share/man/man1/kelvane.1.gz")});
        QVERIFY(p.waitForFinished(60000));
        const QString page = QString::fromUtf8(p.readAllStandardOutput());
        const QByteArray warnings = p.readAllStandardError();
        // Formatting warnings go to stderr and need not change the exit code, so both are checked.
        QVERIFY2(p.exitCode() == 0 && warnings.isEmpty(), warnings.constData());
        QVERIFY2(page.contains(QStringLiteral("Kelvane " KEL_VERSION)), qPrintable(page));

        // The options are taken from the program's own help, so an option added there without an
        // entry in the page fails here.
        const Run help = run(launcher(prefix_), {QStringLiteral("--help")},
                             baseEnvironment(freshDir(QStringLiteral("home-help"))));
        QVERIFY2(help.finished && help.exitCode == 0, qPrintable(describe(help)));
        int options = 0;
        for (const QByteArray &line : help.out.split('\n')) {
            const QByteArray l = line.trimmed();
            if (!l.startsWith('-'))
                continue;
            ++options;
            // "-h, --help   Show ..." as "-h, --help" in the page's OPTIONS.
            const QString names = QString::fromUtf8(l.left(l.indexOf("  ")));
            QVERIFY2(page.contains(names),
                     qPrintable(names + QStringLiteral(" is not in the manual page")));
        }
        // Without this, help output with no recognisable option lines would pass, since the loop
        // would have compared nothing.
        QVERIFY(options > 0);
    }
};

} // namespace

// Provides main with a Qt application object, which exists before any test draws an icon. The
// class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(TestInstall)
#include "tst_install.moc"
