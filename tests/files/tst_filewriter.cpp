// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of target a user can name, saved through the window's own Save
// As of the chart picture and through the printout's Save as PDF, and what
// was written read back: the file's name, type, mode and owner, the link
// that led there, and that nothing else is left in the folder.

#include "../print/fakeprintsystem.h"
#include "../print/fulldisk.h"
#include "../window/kelfixture.h"
#include "../window/plotwidgets.h"

#include "files/wholefile.h"
#include "window/printflow.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kel;
using namespace kel::test;

namespace {

// Saves documents to awkward targets and then examines the disk. Most tests drive a started
// program through SaveSession, which answers the dialogs and keeps the messages, so a test first
// prepares the folder, then saves, then compares messages, file contents and folder entries. Two
// tests call saveWholeFile directly, and the last one operates the real file dialog from a timer.
// Rows that need an unprivileged user or a full disk are run again in another process, and the
// first process then leaves the row.
enum class SavePath { Chart, Pdf };

const char *extensionOf(SavePath path)
{
    return path == SavePath::Chart ? "png" : "pdf";
}

// The first bytes of each format, enough to tell a new document from the "old" that a test put
// there.
QByteArray magicOf(SavePath path)
{
    return path == SavePath::Chart ? QByteArray("\x89PNG") : QByteArray("%PDF");
}

// Looks at the link itself when follow is false. On failure the mode is 0, which matches no file
// type, and the other fields stay zero; two calls on a missing name therefore compare equal. The
// word struct is needed in the return type because a function is called stat too.
struct stat statOf(const QString &path, bool follow = true)
{
    struct stat st
    { };
    const QByteArray native = QFile::encodeName(path);
    if ((follow ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st)) != 0)
        st.st_mode = 0;
    return st;
}

bool makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // The >= keeps one byte of sun_path for the closing zero, which the zeroed address already
    // holds.
    if (fd < 0 || native.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    // The socket's file stays in the folder after its descriptor is closed, and that file is all
    // the row needs.
    return bound;
}

// Runs the current row again as the unprivileged user "nobody", where a
// read-only folder is read-only; true in the parent, whose work is then done.
bool ranAsNobody(const char *function)
{
    // Ends the recursion as well: the child started below is no longer root, gets false here and
    // does the row itself.
    if (::geteuid() != 0)
        return false;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        // The skip is recorded for the current row, so the caller only has to return.
        QTest::qSkip("setpriv is missing; as root a read-only folder proves nothing", __FILE__,
                     __LINE__);
        return true;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child may not be able to use root's home or runtime folder, so it gets the temporary
    // folder as its home and no runtime folder.
    env.insert(QStringLiteral("HOME"), QDir::tempPath());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test program with the function and the row's tag as its argument, so that
    // only the current row is repeated. Clearing the groups matters too: a group kept from root
    // could still give access.
    child.start(setpriv,
                {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                 QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                 QStringLiteral("%1:%2").arg(QLatin1String(function),
                                             QLatin1String(QTest::currentDataTag()))});
    // The result is not needed. A child that never started, or is still running after two minutes,
    // has not printed the line of totals, and the check of the output below fails the row.
    [[maybe_unused]] const bool ended = child.waitForFinished(120000);
    const QByteArray out = child.readAll();
    if (!(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
          && out.contains(", 0 failed,") && !out.contains("SKIP")))
        QTest::qFail(out.constData(), __FILE__, __LINE__);
    // True even after a failure, which is already recorded against the row; the caller must not
    // run the row again as root.
    return true;
}

// The program with no printer: Print offers the PDF, and the save dialog and
// every question are answered here.
class SaveSession
{
public:
    // The handlers are set before the program starts, so that they also answer what it asks while
    // starting. The message handler holds this object's address, so a session must stay where it
    // was made.
    SaveSession()
    {
        f.handlers.printSystem = system_;
        f.handlers.message = [this](const Message &m) {
            messages.push_back(m);
            if (m.buttons == MessageButtons::OkCancel)
                return MessageAnswer::Ok; // the printer is ready
            // replaceAnswer is read when the question comes, not when the session is made, so a
            // test can still set it after construction. Other Yes/No questions get Yes, to let the
            // save go on.
            if (m.buttons == MessageButtons::YesNo)
                return m.text.contains(QLatin1String("already exists")) ? replaceAnswer
                                                                        : MessageAnswer::Yes;
            return MessageAnswer::Ok;
        };
        // A fixed day, so that the run does not depend on today's date.
        w = &f.start(QDate(2019, 10, 1));
        w->openPlot();
        QCoreApplication::processEvents();
    }
    // Runs while the fixture and the print system both still exist. Members are destroyed after
    // this body in reverse order, so the fixture, declared first, goes last.
    ~SaveSession() { system_->release(); }

    // Saves by the path with the dialog answering `typed` the first time and
    // cancelling after, of the type `type`.
    void save(SavePath path, const QString &typed, int type = 0)
    {
        int asked = 0;
        f.handlers.saveFileType = [&](const QString &, const QString &,
                                      const QList<SaveFileType> &) {
            // The first call returns the typed name and any later one an empty name, which
            // cancels. If the user says No to replacing a file, the dialog comes a second time,
            // asked ends at 2, and the save stops there instead of going round for ever.
            return SaveFileAnswer {asked++ == 0 ? typed : QString(), type};
        };
        if (path == SavePath::Chart)
            w->findChild<QAction *>(QStringLiteral("saveChartAction"))->trigger();
        else
            QTest::mouseClick(plotWidgets(*w).printButton, Qt::LeftButton);
        // Lets queued work finish before the count is taken and the caller looks at the disk.
        QCoreApplication::processEvents();
        dialogsShown = asked;
    }

    // The first critical message, or null if there was none. The pointer leads into the messages
    // vector, so it is good only until another message arrives.
    const Message *critical() const
    {
        for (const Message &m : messages)
            if (m.icon == MessageIcon::Critical)
                return &m;
        return nullptr;
    }
    // Counts by the wording of the question, the same words the handler looks for; if the
    // program's text changes, both must change.
    int questions() const
    {
        int n = 0;
        for (const Message &m : messages)
            n += m.text.contains(QLatin1String("already exists"));
        return n;
    }

    KelFixture f;
    MainWindow *w = nullptr;
    std::vector<Message> messages;
    MessageAnswer replaceAnswer = MessageAnswer::Yes;
    // Set by save() alone; a test that triggers the action itself must count the dialogs on its
    // own.
    int dialogsShown = 0;

private:
    std::shared_ptr<FakePrintSystem> system_ = std::make_shared<FakePrintSystem>();
};

} // namespace

// Has to stand outside the unnamed namespace, because the macro specialises a template of Qt's.
Q_DECLARE_METATYPE(SavePath)

class TestFileWriter : public QObject
{
    Q_OBJECT

private slots:
    // With this mask a new file asked for with mode 0666 ends up as 0666 & ~022 = 0644, the mode
    // targetKinds expects of new files whatever mask the shell had set.
    void initTestCase()
    {
        ::umask(022);
        QLocale::setDefault(QLocale::c());
    }

    void targetKinds_data();
    void targetKinds();
    void typedNameGetsItsType_data();
    void typedNameGetsItsType();
    void temporaryNameFitsTheFolder_data();
    void temporaryNameFitsTheFolder();
    void programFileNeverThroughALink();
    void realDialog_data();
    void realDialog();
};

void TestFileWriter::targetKinds_data()
{
    QTest::addColumn<SavePath>("path");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("refusedBecause"); // empty: saved
    // targetKinds recognises a kind by these words, by the whole or by the beginning. A kind
    // reworded here alone would match no branch there and be set up like "new file", which needs
    // no preparation. The second text is only a part of the message expected.
    const QList<QPair<QString, QString>> kinds {
            {QStringLiteral("new file"), {}},
            {QStringLiteral("ordinary file of mode 0640"), {}},
            {QStringLiteral("link to a file"), {}},
            {QStringLiteral("link to a file in another folder"), {}},
            {QStringLiteral("dangling link"), {}},
            {QStringLiteral("FIFO"), QStringLiteral("it is a FIFO, not an ordinary file")},
            {QStringLiteral("link to /dev/null"),
             QStringLiteral("it is a device, not an ordinary file")},
            {QStringLiteral("socket"), QStringLiteral("it is a socket, not an ordinary file")},
            {QStringLiteral("folder"), QStringLiteral("it is a folder, not a file")},
            {QStringLiteral("name of 255 bytes"), {}},
            {QStringLiteral("name of 256 bytes"), QStringLiteral("File name too long")},
            {QStringLiteral("read-only folder, as an unprivileged user"),
             QStringLiteral("Permission denied")},
            {QStringLiteral("root over a user's 0600 file"), {}},
            {QStringLiteral("full disk"), QStringLiteral("No space left on device")},
    };
    // Each kind is saved both ways: 14 kinds make 28 rows.
    for (SavePath path : {SavePath::Chart, SavePath::Pdf}) {
        for (const auto &[kind, why] : kinds) {
            const QString row =
                    (path == SavePath::Chart ? QStringLiteral("chart: ") : QStringLiteral("PDF: "))
                    + kind;
            QTest::newRow(qPrintable(row)) << path << kind << why;
        }
    }
}

void TestFileWriter::targetKinds()
{
    QFETCH(SavePath, path);
    QFETCH(QString, kind);
    QFETCH(QString, refusedBecause);
    const QString ext = QLatin1String(extensionOf(path));
    const QString smallDisk = fullDiskFolder();
    // Without a small disk to work on, the row is handed to another run that has one, and nothing
    // more is done here.
    if (kind == QLatin1String("full disk") && smallDisk.isEmpty()) {
        runAgainOnSmallDisk("targetKinds", QTest::currentDataTag());
        return;
    }
    // The order of the two conditions matters: ranAsNobody starts a process, so it may be called
    // for the read-only rows only.
    if (kind.startsWith(QLatin1String("read-only")) && ranAsNobody("targetKinds"))
        return;
    struct passwd *nobody = ::getpwnam("nobody");
    // Giving a file to another user takes root. The skip also covers a system without the user
    // nobody, so the pointer is not null where it is used further down.
    if (kind.startsWith(QLatin1String("root over")) && (::geteuid() != 0 || !nobody))
        QSKIP("only root can save over another user's file");

    QTemporaryDir scratch;
    const QString out = smallDisk.isEmpty() ? scratch.path() : smallDisk;
    const QDir dir(out);
    QString typed = dir.filePath(QStringLiteral("target.") + ext);
    // typed is the name given to the dialog, written the place where the bytes must end up. They
    // differ only when typed is a link, and the checks at the end use that difference.
    QString written = typed; // the file that is to hold the saved document
    // What the folder holds afterwards, and its folder "real" or "locked".
    QStringList expectedEntries {QFileInfo(typed).fileName()};
    QStringList expectedInside;
    int mode = 0644;
    uid_t owner = ::geteuid();
    bool asked = false; // whether "replace it?" is asked

    if (kind == QLatin1String("ordinary file of mode 0640")) {
        QVERIFY(writeBytes(typed, "old"));
        QVERIFY(::chmod(QFile::encodeName(typed).constData(), 0640) == 0);
        // A file replaced keeps its own mode; 0644 would show that it was made anew without regard
        // to the old one.
        mode = 0640;
        asked = true;
    } else if (kind.startsWith(QLatin1String("link to a file"))) {
        // The branch serves two rows, and the ending tells them apart. In the second, the target
        // lies in the folder "real", so a temporary file left beside the target would be found
        // there.
        const bool elsewhere = kind.endsWith(QLatin1String("another folder"));
        const QString real = QStringLiteral("real.") + ext;
        if (elsewhere) {
            QVERIFY(dir.mkdir(QStringLiteral("real")));
            written = dir.filePath(QStringLiteral("real/") + real);
            expectedEntries << QStringLiteral("real");
            expectedInside << real;
        } else {
            written = dir.filePath(real);
            expectedEntries << real;
        }
        QVERIFY(writeBytes(written, "old"));
        QVERIFY(::chmod(QFile::encodeName(written).constData(), 0640) == 0);
        // Relative, as links usually are: resolved from the link's folder.
        QVERIFY(QFile::link(dir.relativeFilePath(written), typed));
        mode = 0640;
        asked = true;
    } else if (kind == QLatin1String("dangling link")) {
        // The target does not exist yet, so no question is expected and the mode is that of a new
        // file. Afterwards the folder holds both the link and the file it leads to.
        written = dir.filePath(QStringLiteral("not-yet.") + ext);
        QVERIFY(QFile::link(written, typed));
        expectedEntries << QFileInfo(written).fileName();
    } else if (kind == QLatin1String("FIFO")) {
        // Opening a FIFO to write normally waits until someone reads, so the save has to recognise
        // it beforehand or the test would hang.
        QVERIFY(::mkfifo(QFile::encodeName(typed).constData(), 0644) == 0);
    } else if (kind == QLatin1String("link to /dev/null")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), typed));
    } else if (kind == QLatin1String("socket")) {
        QVERIFY(makeSocket(typed));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(dir.mkdir(QFileInfo(typed).fileName()));
    } else if (kind.startsWith(QLatin1String("name of"))) {
        const int bytes = kind.contains(QLatin1String("255")) ? 255 : 256;
        // The dot and the three letters of the ending take 4 bytes: 251 + 4 = 255, the longest
        // name usual file systems allow, and 252 + 4 = 256.
        typed = written =
                dir.filePath(QString(bytes - 4, QLatin1Char('n')) + QLatin1Char('.') + ext);
        // A name of 256 bytes cannot exist, so the folder must stay empty.
        expectedEntries = bytes == 255 ? QStringList {QFileInfo(typed).fileName()} : QStringList {};
    } else if (kind.startsWith(QLatin1String("read-only"))) {
        QVERIFY(dir.mkdir(QStringLiteral("locked")));
        typed = written = dir.filePath(QStringLiteral("locked/target.") + ext);
        // Mode 0555 forbids new files but still allows listing, which the check for leftovers
        // needs. expectedInside stays empty for this row.
        QVERIFY(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("locked"))).constData(), 0555)
                == 0);
        expectedEntries = {QStringLiteral("locked")};
    } else if (kind.startsWith(QLatin1String("root over"))) {
        QVERIFY(writeBytes(typed, "the user's"));
        QVERIFY(::chown(QFile::encodeName(typed).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        QVERIFY(::chmod(QFile::encodeName(typed).constData(), 0600) == 0);
        // Root's save must leave the file with its user: had it been replaced by a plain new file,
        // the owner would be root and the mode 0644.
        owner = nobody->pw_uid;
        mode = 0600;
        asked = true;
    } else if (kind == QLatin1String("full disk")) {
        // Checked before the filling starts, so that a wrong folder never gets a real disk filled
        // up.
        QVERIFY2(isSmallTmpfs(out), qPrintable(out));
        QVERIFY(fillSmallDisk(out, 4 * 1024));
        expectedEntries = {QStringLiteral("filler")};
    }
    // Taken without following links: for a link this is the link's own entry. If nothing is there,
    // all fields are zero, and the comparison after a refusal then proves that nothing was
    // created.
    const struct stat before = statOf(typed, false);

    SaveSession s;
    s.save(path, typed);

    QCOMPARE(s.questions(), asked ? 1 : 0);
    const Message *failure = s.critical();
    if (refusedBecause.isEmpty()) {
        QVERIFY2(!failure, failure ? qPrintable(failure->text) : "");
        QVERIFY2(readBytes(written).startsWith(magicOf(path)), qPrintable(written));
        const struct stat after = statOf(written);
        QVERIFY(S_ISREG(after.st_mode));
        // The mask drops the file type from st_mode and keeps the permission and special bits.
        QCOMPARE(int(after.st_mode & 07777), mode);
        QCOMPARE(after.st_uid, owner);
        if (written != typed) // the link is kept, and still leads there
            QCOMPARE(QFileInfo(typed).symLinkTarget(), QFileInfo(written).absoluteFilePath());
        // The first bytes would also be right in a file cut short, so the picture is loaded as
        // well.
        if (path == SavePath::Chart)
            QVERIFY(!QImage(written).isNull());
    } else {
        QVERIFY2(failure, "no message");
        QVERIFY2(failure->text.contains(refusedBecause), qPrintable(failure->text));
        // The message must name the file as the user typed it, not the place a link leads to.
        QVERIFY2(failure->text.contains(QDir::toNativeSeparators(typed)), qPrintable(failure->text));
        // What stood there stands there still, as it was.
        const struct stat after = statOf(typed, false);
        QCOMPARE(after.st_mode, before.st_mode);
        // The same inode means the same file: another one put in its place under the same name
        // would have passed the check of the mode.
        QCOMPARE(after.st_ino, before.st_ino);
        // As root, a save that renamed its file over the link's target would have replaced the
        // device for the whole system.
        if (kind == QLatin1String("link to /dev/null"))
            QVERIFY(S_ISCHR(statOf(QStringLiteral("/dev/null")).st_mode));
    }
    // No temporary file is left, beside the name or beside the link's target.
    const auto entriesOf = [](const QString &folder) {
        // Hidden brings in names that begin with a dot, System the FIFOs, sockets and links that
        // lead nowhere; without them leftovers or the target itself would be missing from the
        // list.
        QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                   | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    };
    expectedEntries.sort();
    QCOMPARE(entriesOf(out), expectedEntries);
    // At most one of the two folders exists in a row: "real" must hold just the target, "locked"
    // nothing.
    for (const char *inside : {"real", "locked"})
        if (dir.exists(QLatin1String(inside)))
            QCOMPARE(entriesOf(dir.filePath(QLatin1String(inside))), expectedInside);
    ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("locked"))).constData(), 0755);
}

void TestFileWriter::typedNameGetsItsType_data()
{
    QTest::addColumn<SavePath>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");         // chosen in the dialog
    QTest::addColumn<QString>("existing"); // a file there before, or none
    QTest::addColumn<bool>("replace");     // the answer to "replace it?"
    QTest::addColumn<QString>("written");  // the file saved, or none
    QTest::addColumn<QByteArray>("magic");
    const QByteArray png("\x89PNG"), svg("<?xml"), pdf("%PDF");
    // For the chart, type 0 is PNG, 1 is SVG and 2 is PDF, in the order the dialog offers them.
    QTest::newRow("chart: name, PNG chosen")
            << SavePath::Chart << "name" << 0 << "" << true << "name.png" << png;
    QTest::newRow("chart: name, SVG chosen")
            << SavePath::Chart << "name" << 1 << "" << true << "name.svg" << svg;
    QTest::newRow("chart: name, PDF chosen")
            << SavePath::Chart << "name" << 2 << "" << true << "name.pdf" << pdf;
    QTest::newRow("chart: the ending wins over the type chosen")
            << SavePath::Chart << "name.svg" << 0 << "" << true << "name.svg" << svg;
    QTest::newRow("chart: an upper-case ending is kept")
            << SavePath::Chart << "NAME.PNG" << 1 << "" << true << "NAME.PNG" << png;
    // An ending that is none of the offered types counts as part of the name, so .png is added
    // after .jpg and does not replace it.
    QTest::newRow("chart: another ending gets the type's")
            << SavePath::Chart << "name.jpg" << 0 << "" << true << "name.jpg.png" << png;
    QTest::newRow("chart: name.png there, replaced")
            << SavePath::Chart << "name" << 0 << "name.png" << true << "name.png" << png;
    QTest::newRow("chart: name.png there, kept")
            << SavePath::Chart << "name" << 0 << "name.png" << false << "" << QByteArray();
    // The existing file is "name", but the save goes to "name.png", so no question may come. The
    // answer is set to No: a needless question would stop the save and fail the row.
    QTest::newRow("chart: name there, name.png is new")
            << SavePath::Chart << "name" << 0 << "name" << false << "name.png" << png;
    QTest::newRow("chart: name.svg there, PNG chosen: no question")
            << SavePath::Chart << "name" << 0 << "name.svg" << false << "name.png" << png;
    QTest::newRow("PDF: name") << SavePath::Pdf << "name" << 0 << "" << true << "name.pdf" << pdf;
    QTest::newRow("PDF: name.pdf there, replaced")
            << SavePath::Pdf << "name" << 0 << "name.pdf" << true << "name.pdf" << pdf;
    QTest::newRow("PDF: name.pdf there, kept")
            << SavePath::Pdf << "name" << 0 << "name.pdf" << false << "" << QByteArray();
}

void TestFileWriter::typedNameGetsItsType()
{
    QFETCH(SavePath, path);
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, existing);
    QFETCH(bool, replace);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    QTemporaryDir out;
    const QDir dir(out.path());
    if (!existing.isEmpty())
        QVERIFY(writeBytes(dir.filePath(existing), "old"));

    SaveSession s;
    s.replaceAnswer = replace ? MessageAnswer::Yes : MessageAnswer::No;
    s.save(path, dir.filePath(typed), type);

    // The question is about the file that would be replaced, by its full name.
    const QString wouldReplace =
            written.isEmpty() ? existing : (written == existing ? existing : QString());
    // A question is expected in two cases: the existing file was kept (written is empty) or
    // replaced (written equals existing). With "name" there and "name.png" written, wouldReplace
    // is empty and the count must be 0.
    QCOMPARE(s.questions(), wouldReplace.isEmpty() ? 0 : 1);
    if (!wouldReplace.isEmpty()) {
        const Message *q = nullptr;
        for (const Message &m : s.messages)
            if (m.text.contains(QLatin1String("already exists")))
                q = &m;
        // q cannot be null here, since the count above was 1 and a failed comparison leaves the
        // function.
        QVERIFY(q->text.contains(QStringLiteral("\"%1\"").arg(
                QDir::toNativeSeparators(dir.filePath(wouldReplace)))));
    }
    // No to the question goes back to the dialog, which the user then cancels.
    QCOMPARE(s.dialogsShown, replace || wouldReplace.isEmpty() ? 1 : 2);
    QVERIFY(!s.critical());
    if (written.isEmpty()) {
        QCOMPARE(readBytes(dir.filePath(existing)), QByteArray("old"));
    } else {
        QVERIFY2(readBytes(dir.filePath(written)).startsWith(magic), qPrintable(written));
        // A file with a similar name beside the new one must not have been touched.
        if (!existing.isEmpty() && existing != written)
            QCOMPARE(readBytes(dir.filePath(existing)), QByteArray("old"));
    }
    QStringList expected;
    if (!existing.isEmpty())
        expected << existing;
    if (!written.isEmpty() && written != existing)
        expected << written;
    // Sorted like the folder's listing, in which a temporary file left behind would show as an
    // extra name.
    expected.sort();
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), expected);
}

void TestFileWriter::temporaryNameFitsTheFolder_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("saved");
    // UTF-8 names near the limit: the temporary name is cut between
    // characters, never inside one.
    QTest::newRow("255 bytes") << QByteArray(251, 'a') + ".pdf" << true;
    QTest::newRow("256 bytes") << QByteArray(252, 'a') + ".pdf" << false;
    // 125 characters of two bytes and the 5 bytes of "a.pdf" make 255. It is the bytes that count,
    // as there are only 130 characters.
    QTest::newRow("255 bytes of two-byte characters and an ending")
            << QByteArray("\xc3\xa9").repeated(125) + "a.pdf" << true;
    // 242 + 4 = 246 bytes, 9 below the limit: the name itself fits easily, but little can be added
    // to it.
    QTest::newRow("a name that leaves the temporary name no room to spare")
            << QByteArray(242, 'b') + ".pdf" << true;
}

void TestFileWriter::temporaryNameFitsTheFolder()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, saved);
    QTemporaryDir out;
    const QString path = QDir(out.path()).filePath(QString::fromUtf8(name));
    // Called without a window, so the result and its error text come straight from the writer.
    const Result r = saveWholeFile(path, "%PDF-1.4", QStringLiteral("PDF file"));
    QCOMPARE(r.ok(), saved);
    if (!saved)
        QVERIFY2(r.error().contains(QLatin1String("File name too long")), qPrintable(r.error()));
    // Compares the whole folder: after success the file alone, after a failure nothing, not even a
    // temporary file.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
             saved ? QStringList {QString::fromUtf8(name)} : QStringList {});
}

void TestFileWriter::programFileNeverThroughALink()
{
    // The program's own files refuse a link where the user's follow it.
    QTemporaryDir out;
    const QDir dir(out.path());
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("elsewhere")), "theirs"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")),
                        dir.filePath(QStringLiteral("kel.ini"))));
    WholeFileRules rules;
    // Only this rule is changed; the others keep their defaults.
    rules.followLinks = false;
    const Result r = saveWholeFile(dir.filePath(QStringLiteral("kel.ini")), "1,1,1990\r\n",
                                   QStringLiteral("settings file"), rules);
    QVERIFY(!r.ok());
    QVERIFY2(r.error().contains(QLatin1String("symbolic link")), qPrintable(r.error()));
    // Two things must hold after the refusal: the link's target has its old bytes, and the link is
    // still a link and was not replaced by a file.
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("elsewhere"))), QByteArray("theirs"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("kel.ini"))).isSymLink());
}

void TestFileWriter::realDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter"); // the type the user picks in the dialog
    QTest::addColumn<bool>("pngThere");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("name, SVG picked")
            << "name"
            << "SVG drawing (*.svg)" << false << "name.svg" << QByteArray("<?xml");
    QTest::newRow("name, PDF picked")
            << "name"
            << "PDF document (*.pdf)" << false << "name.pdf" << QByteArray("%PDF");
    // An empty filter leaves the dialog's own choice, so this row also checks that PNG is the type
    // offered first.
    QTest::newRow("name, PNG as offered, name.png there: asked, replaced")
            << "name"
            << "" << true << "name.png" << QByteArray("\x89PNG");
}

void TestFileWriter::realDialog()
{
    // The dialog the user sees (Qt's own on this platform), not a stand-in:
    // the type picked in it and the name typed decide the file written.
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(bool, pngThere);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    // save() is not used here, because it would install a handler that answers in place of the
    // dialog.
    SaveSession s;
    QTemporaryDir out;
    const QDir dir(out.path());
    if (pngThere)
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("name.png")), "old"));
    QStringList offered;
    int shown = 0;
    QTimer poll;
    poll.setInterval(20);
    // The dialog runs its own event loop inside trigger(), so nothing after that call could
    // operate it. The timer fires within that loop and does what the user would do.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ++shown;
        offered = dialog->nameFilters();
        dialog->setDirectory(out.path());
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        // Typed into the name box, after the type was picked, as a user does.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (name)
            name->setText(typed);
        // Called by name because accept() is protected in QFileDialog, and queued so that the
        // dialog closes only after this function has returned.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    poll.start();
    s.w->findChild<QAction *>(QStringLiteral("saveChartAction"))->trigger();
    poll.stop();
    // The order counts, not only the names: the type numbers in typedNameGetsItsType depend on it.
    QCOMPARE(offered,
             QStringList({QStringLiteral("PNG picture (*.png)"),
                          QStringLiteral("SVG drawing (*.svg)"),
                          QStringLiteral("PDF document (*.pdf)")}));
    // More than one would mean that the dialog was still open, or open again, at a later tick of
    // the timer.
    QCOMPARE(shown, 1);
    QCOMPARE(s.questions(), pngThere ? 1 : 0);
    QVERIFY(!s.critical());
    QVERIFY2(readBytes(dir.filePath(written)).startsWith(magic), qPrintable(written));
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList {written});
}

int main(int argc, char *argv[])
{
    // Must exist before the tests make any widget, and outlive them.
    QApplication app(argc, argv);
    TestFileWriter t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_filewriter.moc"
