// SPDX-License-Identifier: GPL-3.0-or-later
// The limits on what the program reads, each at the limit and one past it:
// the information text's lines and size as the information view shows them,
// the help files' sizes, and the settings file's size.

#include "../window/kelfixture.h"
#include "../window/viewcontrols.h"

#include "files/datafile.h"
#include "startup/settingsfile.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QtTest>

using namespace kel;
using namespace kel::test;

// Builds input of an exact length and checks whether it is accepted at a limit and refused, or
// cut, just past it. Each test is a pair: the _data function fills a table, and the function of
// the same name runs once for each row. The information rows go through a started window and look
// at the text box; the file and settings rows call the readers directly on a file in a temporary
// folder. The metatype declared here lets a table column hold a pointer to a kind of data file.
Q_DECLARE_METATYPE(const DataFileKind *)

class TestDataLimits : public QObject
{
    Q_OBJECT

private slots:
    // Fixed, so that the default locale of the machine cannot change the texts compared below.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Qt Test finds the table by its name: the test's own name with _data added. Rename both
    // together, or the test runs without its rows.
    void informationView_data();
    void informationView();
    void fileSizes_data();
    void fileSizes();
    void settingsFileSize_data();
    void settingsFileSize();
};

void TestDataLimits::informationView_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("blocks"); // the text box's blocks; 0: refused
    QTest::addColumn<QString>("why");
    const QByteArray lf("\n"), cr("\r"), crlf("\r\n");
    // The text box has one block more than there are line ends, the empty one after the last:
    // 10,000 line ends give 10,001 blocks. That empty rest does not count as a line against the
    // limit.
    QTest::newRow("10,000 line ends: shown") << lf.repeated(10000) << 10001 << "";
    QTest::newRow("10,001 line ends: refused")
            << lf.repeated(10001) << 0 << "more than 10,000 lines";
    // -1 means shown, with at least 10,000 blocks but no exact number asked for.
    QTest::newRow("10,000 CR LF: shown") << crlf.repeated(10000) << -1 << "";
    QTest::newRow("10,001 CR LF: refused") << crlf.repeated(10001) << 0 << "more than 10,000 lines";
    QTest::newRow("10,000 lone CR: shown") << cr.repeated(10000) << -1 << "";
    QTest::newRow("10,001 lone CR: refused") << cr.repeated(10001) << 0 << "more than 10,000 lines";
    QTest::newRow("9,999 line ends and a last line without one: shown")
            << QByteArray("x\n").repeated(9999) + "x" << 10000 << "";
    // Here the rest after the last line end is not empty, so it counts: 10,000 + 1 lines.
    QTest::newRow("10,000 line ends and a last line without one: refused")
            << QByteArray("x\n").repeated(10000) + "x" << 0 << "more than 10,000 lines";
    // The long line is broken after 4,000 characters and counts twice: 9,999 + 2 = 10,001 lines.
    // In the next row it fits in one piece, which makes 10,000.
    QTest::newRow("9,999 lines and one of 4,001 characters, broken: refused")
            << QByteArray("x\n").repeated(9999) + QByteArray(4001, 'x') << 0
            << "more than 10,000 lines";
    QTest::newRow("9,999 lines and one of 4,000 characters: shown")
            << QByteArray("x\n").repeated(9999) + QByteArray(4000, 'x') << 10000 << "";
    // Once seconds and half a gigabyte in the text box, one block a line.
    QTest::newRow("1 MB of line ends, the size limit: refused by its lines")
            << lf.repeated(OneMegabyte) << 0 << "more than 10,000 lines";
    QTest::newRow("1 MB and a byte of line ends: refused by its size")
            << lf.repeated(OneMegabyte + 1) << 0 << "larger than 1 MB";
    // The last block holds the remainder, or is empty if there is none, so the count is the
    // quotient plus one either way.
    QTest::newRow("1 MB in lines of 4,000 characters: shown")
            << (QByteArray(3999, 'x') + '\n').repeated(OneMegabyte / 4000)
                    + QByteArray(OneMegabyte % 4000, 'y')
            << int(OneMegabyte / 4000) + 1 << "";
}

void TestDataLimits::informationView()
{
    QFETCH(QByteArray, text);
    QFETCH(int, blocks);
    QFETCH(QString, why);
    KelFixture f;
    f.writeFile("info.txt", text);
    MainWindow &w = f.start();
    w.openInformation();
    QCoreApplication::processEvents();
    const QPlainTextEdit *box = informationText(w);
    QVERIFY(box && box->isVisible());
    const QString shown = box->toPlainText();
    // A refusal must give its reason and the file's full path in place of the text.
    if (blocks == 0) {
        QVERIFY2(shown.contains(why), qPrintable(shown.left(400)));
        QVERIFY2(shown.contains(QDir::toNativeSeparators(f.path("info.txt"))),
                 qPrintable(shown.left(400)));
        // The explanation only: a few lines, whatever the file held.
        QVERIFY(box->document()->blockCount() < 10);
    } else {
        QVERIFY2(!shown.contains(QLatin1String("Kelvane does not show it")),
                 qPrintable(shown.left(400)));
        if (blocks > 0)
            QCOMPARE(box->document()->blockCount(), blocks);
        else
            QVERIFY(box->document()->blockCount() >= 10000);
    }
    QVERIFY(f.messages.empty());
}

void TestDataLimits::fileSizes_data()
{
    QTest::addColumn<const DataFileKind *>("kind");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    // The limit is taken from the kind itself, so these rows follow a change of maxBytes; the size
    // in the row's name is only a label.
    const auto rows = [](const char *name, const DataFileKind *kind) {
        QTest::newRow(qPrintable(QStringLiteral("%1 at its limit").arg(QLatin1String(name))))
                << kind << kind->maxBytes << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 a byte past it").arg(QLatin1String(name))))
                << kind << kind->maxBytes + 1 << false;
    };
    rows("help file (4 MB)", &HelpFile);
    rows("help page (4 MB)", &HelpPage);
    rows("picture (4 MB)", &HelpPicture);
    rows("style sheet (1 MB)", &HelpStyleSheet);
    rows("information printout (1 MB)", &InformationPrintout);
}

void TestDataLimits::fileSizes()
{
    QFETCH(const DataFileKind *, kind);
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    // Lines of 100 characters: under every line limit up to 1 MB, so that
    // only the size decides.
    QByteArray bytes = (QByteArray(99, 'x') + '\n').repeated(size / 100);
    // Tops the text up to the exact size, since the division above drops what does not fill a
    // line: a size of 250 gives two lines and 50 more bytes.
    bytes += QByteArray(size - bytes.size(), 'y');
    QVERIFY(writeBytes(path, bytes));
    const DataFileBytes got = readDataFileBytes(path, *kind);
    QCOMPARE(got.result.ok(), read);
    if (read)
        QCOMPARE(got.bytes.size(), size);
    else
        QCOMPARE(got.fault, DataFileFault::TooLarge);
}

void TestDataLimits::settingsFileSize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("whole");
    // The braces give the value the column's exact type; Qt Test stops at a row whose value is of
    // another type, such as int.
    QTest::newRow("64 kB: read whole") << qint64 {64 * 1024} << true;
    QTest::newRow("64 kB and a byte: only its beginning") << qint64 {64 * 1024 + 1} << false;
}

void TestDataLimits::settingsFileSize()
{
    QFETCH(qint64, size);
    QFETCH(bool, whole);
    QTemporaryDir dir;
    // Five records and then blanks, which the reader skips.
    QByteArray ini = settingsText("7,4,1980", {"1,2,1990"});
    ini += QByteArray(size - ini.size(), ' ');
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("kel.ini")), ini));
    SettingsFile file(dir.path(), dir.filePath(QStringLiteral("config")));
    file.setProgramDirWritableForTest(true);
    const SettingsFile::Loaded loaded = file.load();
    // Holds in both rows: the record stands at the beginning, which is read even when the file is
    // too large. The parentheses keep the macro from splitting the date at its commas.
    QCOMPARE(loaded.record.birth, (CalendarDate {7, 4, 1980}));
    QCOMPARE(loaded.message.contains(QLatin1String("far larger than a settings file")), !whole);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestDataLimits t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_datalimits.moc"
