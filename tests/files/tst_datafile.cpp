// SPDX-License-Identifier: GPL-3.0-or-later
//
// The reader of the data files: what it refuses and why, its limits, and the
// text it makes of the bytes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "files/datafile.h"

using namespace kel;

// Runs readDataFileBytes, readDataFile and breakLongLines on small made-up input and compares
// bytes, text, fault and message. Each data-driven test takes its rows from the method of the same
// name ending in _data. The file tests build their input in a temporary folder local to the
// function, so rows share no state and need no order. Most of them read with Small, which puts the
// size limit at 64 bytes; the last test uses the real kinds. The declaration here lets
// DataFileFault travel through a test column into QFETCH.
Q_DECLARE_METATYPE(kel::DataFileFault)

namespace {

// Small limits, so that the cases need no large files.
constexpr DataFileKind Small {"test file", "show", 64, 0};

// Creates or truncates the file. The QFile closes on return, which flushes its buffer, so a test
// can read the file straight away.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
    void withinTheLimits_data();
    void withinTheLimits();
    void decoded_data();
    void decoded();
    void longLinesBroken_data();
    void longLinesBroken();
    void limitsOfTheThreeFiles();
};

// The setup text is a key that refused() compares literally; a key without a branch there creates
// nothing. The told text is only a part of the expected message.
void TestDataFile::refused_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<DataFileFault>("fault");
    QTest::addColumn<QString>("told");

    // No branch in refused() handles this key, so the path stays without a file.
    QTest::newRow("missing") << "missing" << DataFileFault::NotFound << "was not found.";
    QTest::newRow("a dangling link")
            << "dangling link" << DataFileFault::NotFound << "was not found.";
    QTest::newRow("a folder") << "folder" << DataFileFault::Folder << "is a folder, not a file.";
    // Opening a FIFO for reading waits for a writer: it would block for good.
    QTest::newRow("a FIFO") << "fifo" << DataFileFault::NotOrdinary << "is not an ordinary file.";
    QTest::newRow("a socket") << "socket" << DataFileFault::NotOrdinary
                              << "is not an ordinary file.";
    // Reading a device such as /dev/zero never ends.
    QTest::newRow("a link to a device")
            << "device link" << DataFileFault::NotOrdinary << "is not an ordinary file.";
    // 65 is the first size refused; withinTheLimits() covers the other side of the edge with
    // exactly 64.
    QTest::newRow("one byte over the limit")
            << "65 bytes" << DataFileFault::TooLarge
            << "is larger than 64 bytes, far more than any test file holds";
    QTest::newRow("over the limit, sparse")
            << "sparse" << DataFileFault::TooLarge << "is larger than 64 bytes";
    // Files of the kernel say they are empty and hold more.
    QTest::newRow("a size that lies")
            << "proc" << DataFileFault::TooLarge << "is larger than 64 bytes";
    // Compared only up to the parenthesis, so the reason given inside it is left open.
    QTest::newRow("every read fails")
            << "read error" << DataFileFault::Unreadable << "could not be read (";
}

void TestDataFile::refused()
{
    QFETCH(QString, setup);
    QFETCH(DataFileFault, fault);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.txt"));
    // mkfifo and bind take the path as bytes in the file system's encoding, not as a QString.
    const QByteArray local = QFile::encodeName(path);
    if (setup == QLatin1String("dangling link"))
        QVERIFY(QFile::link(path + QStringLiteral(".gone"), path));
    if (setup == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    if (setup == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(local.constData(), 0644), 0);
    if (setup == QLatin1String("socket")) {
        // Binding a Unix socket creates its file, and closing the descriptor does not remove it,
        // so the reader meets a socket nobody listens on.
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(s >= 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Strictly less, so that a zero byte from the initialised address still follows the copied
        // path.
        QVERIFY(std::size_t(local.size()) < sizeof(address.sun_path));
        std::memcpy(address.sun_path, local.constData(), std::size_t(local.size()));
        QCOMPARE(::bind(s, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(s);
    }
    if (setup == QLatin1String("device link"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    if (setup == QLatin1String("65 bytes"))
        QVERIFY(writeBytes(path, QByteArray(65, 'x')));
    if (setup == QLatin1String("sparse")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Sets the length to 2147483648 bytes without writing them. The qint64 is needed because
        // this value does not fit a 32-bit int.
        QVERIFY(f.resize(qint64(2) << 30));
    }
    if (setup == QLatin1String("proc")) {
        if (!QFileInfo(QStringLiteral("/proc/self/status")).isFile())
            QSKIP("no /proc here");
        // The link leads to what counts as a regular file with a reported size of 0, so only
        // counting the bytes really read can show it is over 64.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/status"), path));
    }
    if (setup == QLatin1String("read error")) {
        if (!QFileInfo(QStringLiteral("/proc/self/mem")).isFile())
            QSKIP("no /proc here");
        // Opening this file works, but a read at offset 0 asks for the process's unmapped address
        // 0 and fails.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
    }

    const DataFileBytes bytes = readDataFileBytes(path, Small);
    QVERIFY(!bytes.result);
    QCOMPARE(bytes.fault, fault);
    // A refusal hands over nothing, not even the bytes read before the limit was passed.
    QVERIFY(bytes.bytes.isEmpty());
    QVERIFY2(bytes.result.error().startsWith(QStringLiteral("The test file %1 ").arg(path)),
             qPrintable(bytes.result.error()));
    QVERIFY2(bytes.result.error().contains(told), qPrintable(bytes.result.error()));
    // The text reader says the same.
    const DataFileText text = readDataFile(path, Small);
    QCOMPARE(text.fault, fault);
    QCOMPARE(text.result.error(), bytes.result.error());
    QVERIFY(text.text.isEmpty());
}

void TestDataFile::withinTheLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // An empty file is a success with no bytes, not a fault.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("exactly the limit") << QByteArray(64, 'x');
    // The length 3 is given because the constructor would otherwise stop at the NUL and hold only
    // "a".
    QTest::newRow("NUL bytes are bytes") << QByteArray("a\0b", 3);
}

void TestDataFile::withinTheLimits()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.txt"));
    QVERIFY(writeBytes(path, bytes));
    const DataFileBytes read = readDataFileBytes(path, Small);
    QVERIFY2(read.result, qPrintable(read.result.error()));
    QCOMPARE(read.bytes, bytes);
    // Through a link as well.
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(path, link));
    QCOMPARE(readDataFileBytes(link, Small).bytes, bytes);
}

void TestDataFile::decoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The literal is split before the "e", which is a hex digit and would otherwise be taken into
    // the \x9f escape.
    QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xb6\xc3\x9f"
                                         "e")
                           << QStringLiteral("Gr\u00f6\u00dfe");
    // The byte F6 cannot occur in valid UTF-8, so these bytes must be read as Latin-1, one
    // character per byte.
    QTest::newRow("Latin-1") << QByteArray("Gr\xf6\xdf"
                                           "e \xa9")
                             << QStringLiteral("Gr\u00f6\u00dfe \u00a9");
    QTest::newRow("line ends kept") << QByteArray("a\r\nb\nc\r") << QStringLiteral("a\r\nb\nc\r");
}

void TestDataFile::decoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.txt"));
    QVERIFY(writeBytes(path, bytes));
    const DataFileText read = readDataFile(path, Small);
    QVERIFY2(read.result, qPrintable(read.result.error()));
    QCOMPARE(read.text, text);
}

void TestDataFile::longLinesBroken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("broken");
    QTest::newRow("short lines kept") << "abc\r\ndef"
                                      << "abc\r\ndef";
    // Line ends do not count towards the length: "abcd" is 4 long although CR and LF follow it.
    QTest::newRow("a line of exactly the length kept") << "abcd\r\nab"
                                                       << "abcd\r\nab";
    QTest::newRow("one character over") << "abcde"
                                        << "abcd\ne";
    // Ten characters at length 4 become pieces of 4, 4 and 2, joined by a bare LF.
    QTest::newRow("broken more than once") << "abcdefghij"
                                           << "abcd\nefgh\nij";
    QTest::newRow("each line counted from its own start") << "abc\r\nabcdef\nab"
                                                          << "abc\r\nabcd\nef\nab";
    // If CR did not restart the count, the break would fall after "abc\r" instead of after "abcd".
    QTest::newRow("CR alone ends a line") << "abc\rabcde"
                                          << "abc\rabcd\ne";
    // No break is put before a line end already there, which would add an empty line.
    QTest::newRow("a line end right after the length") << "abcd\nabcd\n"
                                                       << "abcd\nabcd\n";
    // A character beyond the 16-bit range is two UTF-16 units; it stays whole.
    QTest::newRow("a pair of UTF-16 units is not split")
            << QStringLiteral("abc\U0001F600x") << QStringLiteral("abc\U0001F600\nx");
}

void TestDataFile::longLinesBroken()
{
    QFETCH(QString, text);
    QFETCH(QString, broken);
    // At length 4 the row with the pair may run to 5 units, "abc" and the two halves, before its
    // break.
    QCOMPARE(breakLongLines(text, 4), broken);
    // Length 0 turns breaking off, so every row must come back unchanged.
    QCOMPARE(breakLongLines(text, 0), text);
}

void TestDataFile::limitsOfTheThreeFiles()
{
    // Far above the shipped files (a few kilobytes each), far below what
    // stalls the window.
    QCOMPARE(InformationText.maxBytes, OneMegabyte);
    QCOMPARE(InformationPrintout.maxBytes, OneMegabyte);
    QCOMPARE(HelpFile.maxBytes, 4 * OneMegabyte);
    QCOMPARE(InformationText.maxLineLength, qsizetype(4000));
    QCOMPARE(InformationPrintout.maxLineLength, qsizetype(4000));
    QCOMPARE(HelpFile.maxLineLength, qsizetype(0));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("info.txt"));
    // One character over the 4000 allowed: readDataFile itself must put an LF before the last x
    // and keep the CR LF after it.
    QVERIFY(writeBytes(path, QByteArray(4001, 'x') + "\r\n"));
    const DataFileText read = readDataFile(path, InformationText);
    QCOMPARE(read.text, QString(4000, QLatin1Char('x')) + QStringLiteral("\nx\r\n"));
    {
        // Reopening truncates the earlier text, and the inner scope closes the file before it is
        // read again at one byte over the limit.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(OneMegabyte + 1));
    }
    const DataFileText tooLarge = readDataFile(path, InformationText);
    // The whole message is compared here, including the limit told as "1 MB" where the 64-byte
    // kind tells it in bytes.
    QCOMPARE(tooLarge.result.error(),
             QStringLiteral("The information text %1 is larger than 1 MB, far more than any "
                            "information text "
                            "holds; it was not read.")
                     .arg(path));
}

// Starts a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
