// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Debian package as a distribution gets it: built with CPack from this
// build, unpacked, and checked with Debian's own tools (lintian,
// hardening-check, dpkg-parsechangelog) where they are installed.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <elf.h>

#include <cstring>

namespace {

struct Said
{
    bool ok = false;
    QByteArray out;
    QByteArray err;
};

Said run(const QString &program, const QStringList &args, int timeoutMs = 300000)
{
    Said s;
    QProcess p;
    p.start(program, args);
    const bool finished = p.waitForFinished(timeoutMs);
    if (!finished) {
        p.kill();
        p.waitForFinished();
    }
    s.out = p.readAllStandardOutput();
    s.err = p.readAllStandardError();
    s.ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return s;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The names of an ELF file's sections; empty when it is not a 64-bit ELF file
// whose section table lies inside it.
QStringList sectionNames(const QByteArray &elf)
{
    Elf64_Ehdr eh;
    if (elf.size() < qsizetype(sizeof eh) || std::memcmp(elf.constData(), ELFMAG, SELFMAG) != 0
        || elf[EI_CLASS] != ELFCLASS64)
        return {};
    std::memcpy(&eh, elf.constData(), sizeof eh);
    const quint64 tableEnd = eh.e_shoff + quint64(eh.e_shnum) * sizeof(Elf64_Shdr);
    if (eh.e_shentsize != sizeof(Elf64_Shdr) || tableEnd > quint64(elf.size())
        || eh.e_shstrndx >= eh.e_shnum)
        return {};
    auto header = [&](int i) {
        Elf64_Shdr sh;
        std::memcpy(&sh, elf.constData() + eh.e_shoff + quint64(i) * sizeof sh, sizeof sh);
        return sh;
    };
    const Elf64_Shdr names = header(eh.e_shstrndx);
    if (names.sh_offset + names.sh_size > quint64(elf.size()))
        return {};
    QStringList result;
    for (int i = 0; i < eh.e_shnum; ++i) {
        const quint64 at = header(i).sh_name;
        if (at >= names.sh_size)
            return {};
        const char *s = elf.constData() + names.sh_offset + at;
        result << QString::fromLatin1(s, qstrnlen(s, names.sh_size - at));
    }
    return result;
}

// The libraries an ELF file names as needed (its DT_NEEDED entries).
QStringList neededLibraries(const QString &path)
{
    const Said s =
            run(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral("-W"), path});
    QStringList names;
    const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\).*\[([^\]]+)\])"));
    for (const QByteArray &line : s.out.split('\n'))
        if (const QRegularExpressionMatch m = needed.match(QString::fromUtf8(line)); m.hasMatch())
            names << m.captured(1);
    return names;
}

class TestPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch_;
    QString deb_;
    QString root_; // the package unpacked

    QString field(const QString &name)
    {
        const Said s = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb_, name});
        return s.ok ? QString::fromUtf8(s.out).simplified() : QString();
    }

    // The package is only checked for hardening where the build is the kind
    // that is packaged: optimised, with the hardening flags, no sanitizers.
    static constexpr bool HardenedBuild = KEL_PACKAGE_HARDENED;
    static constexpr const char *NotHardened =
            "this build is not hardened (a Debug, sanitizer or -DKEL_HARDENING=OFF build): it is "
            "not the one packaged";

private slots:
    void initTestCase()
    {
        QVERIFY(scratch_.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
            QSKIP("dpkg-deb is not installed: not a Debian system");
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty())
            QSKIP("dpkg-shlibdeps, which the package build needs, is not installed (Debian: "
                  "dpkg-dev)");
        const QString out = scratch_.filePath(QStringLiteral("package"));
        const Said made =
                run(QStringLiteral(KEL_CPACK_COMMAND),
                    {QStringLiteral("--config"), QStringLiteral(KEL_BUILD_DIR "/CPackConfig.cmake"),
                     QStringLiteral("-B"), out});
        QVERIFY2(made.ok, (made.out + made.err).constData());
        const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        deb_ = out + QLatin1Char('/') + debs.first();
        root_ = scratch_.filePath(QStringLiteral("root"));
        const Said unpacked = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb_, root_});
        QVERIFY2(unpacked.ok, unpacked.err.constData());
    }

    void layout()
    {
        // The program alone with its marker in /usr/lib/kelvane, its data in
        // /usr/share/kelvane, the documents where Debian keeps them.
        QCOMPARE(QDir(root_ + QStringLiteral("/usr/lib/kelvane")).entryList(QDir::Files, QDir::Name),
                 (QStringList {QStringLiteral("kelvane"), QStringLiteral("kelvane.installed")}));
        QCOMPARE(QDir(root_ + QStringLiteral("/usr/share/kelvane"))
                         .entryList(QDir::Files, QDir::Name),
                 (QStringList {QStringLiteral("info.prt"), QStringLiteral("info.txt"),
                               QStringLiteral("kel.hlp"), QStringLiteral("kel.ini")}));
        for (const char *f :
             {"usr/share/doc/kelvane/copyright", "usr/share/doc/kelvane/changelog.gz",
              "usr/share/man/man1/kelvane.1.gz"})
            QVERIFY2(QFileInfo(root_ + QLatin1Char('/') + QLatin1String(f)).isFile(), f);
        QCOMPARE(QFileInfo(root_ + QStringLiteral("/usr/bin/kelvane")).symLinkTarget(),
                 root_ + QStringLiteral("/usr/lib/kelvane/kelvane"));
    }

    void programIsStrippedWithoutComment()
    {
        const QStringList sections =
                sectionNames(readAll(root_ + QStringLiteral("/usr/lib/kelvane/kelvane")));
        QVERIFY2(sections.contains(QStringLiteral(".text")), qPrintable(sections.join(u' ')));
        for (const char *unwanted : {".comment", ".symtab", ".debug_info", ".debug_line"})
            QVERIFY2(!sections.contains(QLatin1String(unwanted)), unwanted);
    }

    void programDoesNotLinkThePrintClientLibrary()
    {
        // It is opened when the program first prints: linked, it would bring
        // its twenty libraries into every start.
        const QStringList needed =
                neededLibraries(root_ + QStringLiteral("/usr/lib/kelvane/kelvane"));
        QVERIFY2(needed.contains(QStringLiteral("libQt6Widgets.so.6")),
                 qPrintable(needed.join(u' ')));
        for (const QString &n : needed)
            QVERIFY2(!n.startsWith(QLatin1String("libcups")), qPrintable(n));
    }

    void dependencies()
    {
        // What the program links (found by dpkg-shlibdeps), the print
        // service's client library it opens when it prints (named by hand,
        // since nothing links it), and the fonts its layout is made for;
        // nothing the tests or the build use. Qt's Wayland plugin is only
        // recommended: the program also runs on X11.
        const QStringList fonts {QStringLiteral("fonts-liberation2"),
                                 QStringLiteral("fonts-comic-neue"),
                                 QStringLiteral("fonts-dejavu-core")};
        const QString opened = QStringLiteral("libcups2");
        QStringList depends;
        for (const QString &d :
             field(QStringLiteral("Depends"))
                     .split(QRegularExpression(QStringLiteral("[,|]")), Qt::SkipEmptyParts))
            depends << d.trimmed().section(QLatin1Char(' '), 0, 0);
        for (const QString &f : fonts)
            QVERIFY2(depends.contains(f), qPrintable(depends.join(u' ')));
        QVERIFY2(depends.contains(opened), qPrintable(depends.join(u' ')));
        QVERIFY2(depends.contains(QStringLiteral("libqt6widgets6")), qPrintable(depends.join(u' ')));
        // Every other package holds a library the program links.
        QStringList owners;
        for (const QString &n :
             neededLibraries(root_ + QStringLiteral("/usr/lib/kelvane/kelvane"))) {
            const Said s =
                    run(QStringLiteral("dpkg"), {QStringLiteral("-S"), QStringLiteral("*/") + n});
            for (const QByteArray &line : s.out.split('\n'))
                if (line.contains(':'))
                    owners << QString::fromUtf8(line.left(line.indexOf(':')));
        }
        for (const QString &d : depends)
            QVERIFY2(fonts.contains(d) || d == opened || owners.contains(d),
                     qPrintable(d + QStringLiteral(" (the program links: ") + owners.join(u' ')
                                + u')'));
        QCOMPARE(field(QStringLiteral("Recommends")),
                 QStringLiteral("qt6-wayland, qt6-translations-l10n"));
    }

    void changelogNamesThePackageVersion()
    {
        const Said unzipped = run(QStringLiteral("gzip"),
                                  {QStringLiteral("-dc"),
                                   root_ + QStringLiteral("/usr/share/doc/kelvane/changelog.gz")});
        QVERIFY2(unzipped.ok, unzipped.err.constData());
        const QString plain = scratch_.filePath(QStringLiteral("changelog"));
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(unzipped.out) == unzipped.out.size());
        f.close();
        const Said parsed = run(QStringLiteral("dpkg-parsechangelog"),
                                {QStringLiteral("-l"), plain, QStringLiteral("--show-field"),
                                 QStringLiteral("Version")});
        QVERIFY2(parsed.ok, parsed.err.constData());
        QCOMPARE(parsed.out.trimmed(), QByteArray(KEL_VERSION));
        QCOMPARE(field(QStringLiteral("Version")), QStringLiteral(KEL_VERSION));
    }

    void hardening()
    {
        if (!HardenedBuild)
            QSKIP(NotHardened);
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("hardening-check"));
        if (tool.isEmpty())
            QSKIP("hardening-check is not installed (Debian: devscripts)");
        // Control-flow protection is not asked for: the code is built with
        // -fcf-protection, but Debian 12's own start files (crt1.o, crti.o)
        // carry no IBT/SHSTK note, so no program linked there can have one.
        const Said s = run(tool,
                           {QStringLiteral("--nocfprotection"),
                            root_ + QStringLiteral("/usr/lib/kelvane/kelvane")});
        QVERIFY2(s.ok, (s.out + s.err).constData());
    }

    void lintian()
    {
        if (!HardenedBuild)
            QSKIP(NotHardened);
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        if (tool.isEmpty())
            QSKIP("lintian is not installed (Debian: lintian)");
        const Said s = run(
                tool,
                {QStringLiteral("-I"), QStringLiteral("-E"), QStringLiteral("--pedantic"), deb_});
        // No error or warning; and none of the remarks on documentation out
        // of place, binaries or hardening that a package once had.
        QStringList bad;
        for (const QByteArray &line : s.out.split('\n')) {
            if (line.startsWith("E:") || line.startsWith("W:")
                || (line.startsWith("I:")
                    && (line.contains("hardening-") || line.contains("binary-has-unneeded-section")
                        || line.contains("documentation-outside-usr-share-doc"))))
                bad << QString::fromUtf8(line);
        }
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
        // lintian says nothing of its own failures in its tags.
        QVERIFY2(!s.err.contains("error"), s.err.constData());
    }
};

} // namespace

QTEST_MAIN(TestPackage)
#include "tst_package.moc"
