// SPDX-License-Identifier: GPL-3.0-or-later
//
// The help window: Back and Forward by buttons and keys, Esc, finding text
// in the page, where it opens and at what size, pages it does not show, and
// pages whose sizes, words and pictures it bounds.
#include "kelfixture.h"

#include "window/helpwindow.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

using namespace kel;
using kel::test::KelFixture;

namespace {

QString repeated(const char *piece, int times)
{
    return QString::fromLatin1(piece).repeated(times);
}

// A help folder of two pages: the contents links to a place further down and
// to the second page; the second page links back.
const char *const Contents = "<html><head><title>Kelvane Help</title></head><body>"
                             "<h1>Contents</h1><p><a href=\"#far\">Far below</a> and <a "
                             "href=\"second.htm\">the second page</a>.</p>"
                             "%1"
                             "<h2><a name=\"far\"></a>Far below</h2><p>The word needle stands "
                             "here, and needle again.</p>"
                             "</body></html>";
const char *const Second = "<html><body><h1>Second page</h1><p>Another needle.</p>"
                           "<p><a href=\"kel.hlp\">Back to the contents</a></p></body></html>";

// Ends the whole run with a failure when a case does not finish: a page
// that Qt lays out for minutes would otherwise hold the run as it held F1.
class Watchdog
{
public:
    // The thread starts as soon as thread_ is set up and at once uses the mutex, the condition and
    // done_. The time covers everything until the guard goes out of scope.
    explicit Watchdog(QString what, std::chrono::seconds limit = std::chrono::seconds(60))
        : what_(std::move(what)), limit_(limit), thread_([this] { watch(); })
    { }
    // Sets the flag, wakes the thread and waits for its end. The inner braces give the lock back
    // before join(); held any longer, watch() could not take it to finish and both would wait for
    // each other.
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // The thread holds a pointer to this very object, so a copy would have no thread that watches
    // for it.
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    // Runs on the second thread, since the first may be stuck inside Qt's layout and could not
    // look at a clock.
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Gives false only when the time is up and done_ is still unset. The condition is also
        // checked before waiting, so a case that ends before this thread gets here is not waited
        // for.
        if (!wake_.wait_for(lock, limit_, [this] { return done_; })) {
            std::fprintf(stderr, "FAIL!  : %s did not finish: the help window hangs\n",
                         qPrintable(what_));
            // _exit() ends the process without flushing streams, so the message has to be written
            // out by hand. Ending that way also runs no destructors, which could wait for the
            // stuck thread.
            std::fflush(stderr);
            ::_exit(3);
        }
    }

    QString what_;
    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    // Has to stay the last member: members are set up in the order they are declared, and the
    // running thread uses those above.
    std::thread thread_;
};

// A page of exactly `size` bytes, most of it a comment, that says so.
QString pageOfBytes(int size)
{
    // The %1 is two characters that arg() replaces, so the fixed part is 33 - 2 = 31 and the
    // comment is filled with size - 31 letters. All of it is ASCII, so characters and bytes are
    // the same number. `size` must be at least 31.
    const QString page = QStringLiteral("<p>Page at the limit</p><!--%1-->");
    return page.arg(QString(size - (page.size() - 2), QLatin1Char('x')));
}

// An SVG picture of `circles` circles on `width` x `height` pixels.
QByteArray svgPicture(int width, int height, int circles)
{
    // The svg element counts as a part too: a picture of 99 circles has 100 parts. Rows at a limit
    // ask for one circle fewer than the limit.
    QByteArray svg = QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"")
            + QByteArray::number(width) + "\" height=\"" + QByteArray::number(height) + "\">";
    // The centres start again at the left edge after `width` circles, so they stay inside the
    // picture however many there are. `width` must not be 0.
    for (int i = 0; i < circles; ++i)
        svg += "<circle cx=\"" + QByteArray::number(i % width) + "\" cy=\"50\" r=\"40\"/>";
    return svg + "</svg>";
}

// One bit for each pixel and a single colour keep even 4097 x 4096 pixels small, about 2 MB in
// memory and far less as a file. Such a picture is refused for its pixels and not for its bytes.
QByteArray pngPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A help folder, a small window as the owner and the help window made for it, new for each test.
// The window is not opened yet: a test may first replace a page with write() and then call open().
// `dir` is declared before `owner`, so the files are still there while the owner is destroyed.
struct HelpFolder
{
    HelpFolder()
    {
        // 200 paragraphs push the place called "far" well below the window, so a jump or a find
        // that reaches it shows as a scroll bar above 0.
        write("kel.hlp",
              QString::fromLatin1(Contents).arg(
                      repeated("<p>Filler text to scroll past.</p>", 200)));
        write("second.htm", QString::fromLatin1(Second));
        owner.resize(300, 200);
        owner.move(0, 0);
        owner.show();
        help = new HelpWindow(&owner);
    }
    // Replaces the page if it is there already. A QVERIFY that fails in a helper like this marks
    // the test as failed but returns from the helper alone; the test itself goes on.
    void write(const char *name, const QString &text)
    {
        QVERIFY(kel::test::writeBytes(dir.filePath(QLatin1String(name)), text.toUtf8()));
    }
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    // Waits until the window is active, because the tests send keys and check the focus. It may be
    // called again after the window was closed and then shows the same one.
    void open()
    {
        help->showContents(path("kel.hlp"));
        QVERIFY(QTest::qWaitForWindowActive(help));
    }
    QTextBrowser *browser() const { return help->browser(); }
    QString page() const { return browser()->toPlainText(); }
    // Finds a part of the window by its object name, so these names are a contract with
    // HelpWindow. A name or type that does not match gives a null pointer.
    template<typename T> T *child(const char *name) const
    {
        return help->findChild<T *>(QLatin1String(name));
    }
    // Follows the page's n-th link (from 1) from the keyboard, as a user would.
    void followLink(int n)
    {
        // Tab goes to the next link after the text cursor. With the cursor set back to the start,
        // n presses reach the n-th link wherever the page was left, and Return follows it.
        browser()->setFocus();
        QTextCursor c = browser()->textCursor();
        c.movePosition(QTextCursor::Start);
        browser()->setTextCursor(c);
        for (int i = 0; i < n; ++i)
            QTest::keyClick(browser(), Qt::Key_Tab);
        QTest::keyClick(browser(), Qt::Key_Return);
    }

    QTemporaryDir dir;
    QWidget owner;
    HelpWindow *help = nullptr;
};

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void backAndForward_data();
    void backAndForward();
    void escClosesTheWindow();
    void findInThePage_data();
    void findInThePage();
    void findKeepsThePlaceWhenTheTextStopsMatching_data();
    void findKeepsThePlaceWhenTheTextStopsMatching();
    void opensBesideItsOwner();
    void opensCentredOnTheMainWindowAtAReadableSize();
    void keepsTheSizeTheUserGaveIt();
    void badPageStaysOffTheScreen_data();
    void badPageStaysOffTheScreen();
    void pageAtTheLimitIsShown_data();
    void pageAtTheLimitIsShown();
    void boundedPages_data();
    void boundedPages();
};

// The same walk is made with the buttons and with the keys, so both ways must lead through one
// history.
void TestHelpWindow::backAndForward_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("Back and Forward buttons") << false;
    QTest::newRow("Alt+Left and Alt+Right") << true;
}

// Walks contents, far place, second page, then back to the start and forward to the end, and
// checks at each end that its button is switched off.
void TestHelpWindow::backAndForward()
{
    QFETCH(bool, byKeys);
    HelpFolder f;
    f.open();
    auto *back = f.child<QToolButton>("backButton");
    auto *forward = f.child<QToolButton>("forwardButton");
    QVERIFY(back && forward);
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());
    QCOMPARE(f.browser()->verticalScrollBar()->value(), 0);

    auto goBack = [&] {
        if (byKeys)
            QTest::keyClick(f.browser(), Qt::Key_Left, Qt::AltModifier);
        else
            QTest::mouseClick(back, Qt::LeftButton);
    };
    auto goForward = [&] {
        if (byKeys)
            QTest::keyClick(f.browser(), Qt::Key_Right, Qt::AltModifier);
        else
            QTest::mouseClick(forward, Qt::LeftButton);
    };

    // A place further down the same page, then the second page.
    f.followLink(1);
    // A link within the page moves the view without loading another file, yet it counts as a step:
    // Back is enabled after it.
    QTRY_VERIFY(f.browser()->verticalScrollBar()->value() > 0);
    QVERIFY(back->isEnabled());
    // followLink() starts from the top again, so this is the second link of the contents although
    // the page is scrolled down.
    f.followLink(2);
    QTRY_VERIFY(f.page().contains(QStringLiteral("Second page")));
    // A page reached by a link starts at its top and does not take over the scrolled place of the
    // one before.
    QCOMPARE(f.browser()->verticalScrollBar()->value(), 0);

    goBack();
    QTRY_VERIFY(f.page().contains(QStringLiteral("Filler text")));
    QVERIFY(f.browser()->verticalScrollBar()->value() > 0); // the place it was left at
    QVERIFY(forward->isEnabled());
    // The second step back stays within the contents and undoes the jump, from the far place to
    // the top.
    goBack();
    QTRY_COMPARE(f.browser()->verticalScrollBar()->value(), 0);
    QVERIFY(!back->isEnabled());
    goBack(); // nothing before the start
    QVERIFY(f.page().contains(QStringLiteral("Filler text")));

    // Two steps: the first returns to the far place in the contents, the second to the second
    // page.
    goForward();
    goForward();
    QTRY_VERIFY(f.page().contains(QStringLiteral("Second page")));
    QVERIFY(!forward->isEnabled());
    QVERIFY(back->isEnabled());

    // Opening the help again starts afresh at the contents.
    f.help->showContents(f.path("kel.hlp"));
    // The old steps are dropped in both directions, so the user cannot go back into an earlier
    // visit.
    QVERIFY(f.page().contains(QStringLiteral("Filler text")));
    QCOMPARE(f.browser()->verticalScrollBar()->value(), 0);
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());
}

// Esc closes one thing at a time, the find bar before the window. After the first Esc the page has
// to have the focus again, or the second would not reach the window from there.
void TestHelpWindow::escClosesTheWindow()
{
    HelpFolder f;
    f.open();
    QTest::keyClick(f.browser(), Qt::Key_Escape);
    QVERIFY(!f.help->isVisible());

    // With the find bar open, Esc closes the bar first.
    f.open();
    QTest::keyClick(f.browser(), Qt::Key_F, Qt::ControlModifier);
    auto *bar = f.child<QWidget>("findBar");
    QVERIFY(bar && bar->isVisible());
    QTest::keyClick(f.child<QLineEdit>("findField"), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QVERIFY(f.help->isVisible());
    QVERIFY(f.browser()->hasFocus());
    QTest::keyClick(f.browser(), Qt::Key_Escape);
    QVERIFY(!f.help->isVisible());
}

void TestHelpWindow::findInThePage_data()
{
    QTest::addColumn<QString>("opener"); // how the find bar is opened
    QTest::newRow("Ctrl+F") << "ctrl+f";
    QTest::newRow("the Find button") << "button";
}

// Goes through the find bar with each of its keys and buttons. The contents page holds "needle"
// twice, so `first` and `second` are all the places there are, and a step past either must come
// round to the other.
void TestHelpWindow::findInThePage()
{
    QFETCH(QString, opener);
    HelpFolder f;
    f.open();
    auto *bar = f.child<QWidget>("findBar");
    auto *field = f.child<QLineEdit>("findField");
    auto *status = f.child<QLabel>("findStatus");
    QVERIFY(bar && field && status);
    QVERIFY(!bar->isVisible());
    if (opener == QLatin1String("button"))
        QTest::mouseClick(f.child<QToolButton>("findButton"), Qt::LeftButton);
    else
        QTest::keyClick(f.browser(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    QVERIFY(field->hasFocus());

    auto selected = [&f] { return f.browser()->textCursor(); };
    // Typing finds as it goes; the page scrolls to the place.
    QTest::keyClicks(field, QStringLiteral("needle"));
    QCOMPARE(selected().selectedText(), QStringLiteral("needle"));
    // Each letter typed starts a new search, and "n" alone matches much earlier in the page. Once
    // the word is complete the selection has to rest on the first full match.
    const int first = selected().selectionStart();
    QVERIFY(f.browser()->verticalScrollBar()->value() > 0);
    QVERIFY(status->text().isEmpty());

    QTest::keyClick(field, Qt::Key_Return);
    const int second = selected().selectionStart();
    QVERIFY(second > first);
    QCOMPARE(selected().selectedText(), QStringLiteral("needle"));
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(selected().selectionStart(), first);
    // Past the last place it starts again from the top.
    QTest::mouseClick(f.child<QToolButton>("findNextButton"), Qt::LeftButton);
    // The button went on to the second place; F3 finds nothing after it and begins again at the
    // top, which the status tells the user.
    QTest::keyClick(field, Qt::Key_F3);
    QCOMPARE(selected().selectionStart(), first);
    QCOMPARE(status->text(), QStringLiteral("From the top"));
    // From the first place backwards there is nothing, so the search comes round to the last
    // place, here the second.
    QTest::mouseClick(f.child<QToolButton>("findPreviousButton"), Qt::LeftButton);
    QCOMPARE(selected().selectionStart(), second);
    QCOMPARE(status->text(), QStringLiteral("From the end"));

    // Text that is not there.
    QTest::keyClicks(field, QStringLiteral("zzz"));
    // The letters are added to the field, which now holds "needlezzz". The bar and the window stay
    // open after a search that finds nothing.
    QCOMPARE(status->text(), QStringLiteral("Not found"));
    QVERIFY(!f.help->findNext());
    QVERIFY(f.help->isVisible());

    // The close button of the bar.
    QTest::mouseClick(f.child<QToolButton>("closeFindButton"), Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    QVERIFY(f.help->isVisible());
}

// The second row matters for the way back: a search that began again from the top would land on
// the first place and still pass the first row.
void TestHelpWindow::findKeepsThePlaceWhenTheTextStopsMatching_data()
{
    QTest::addColumn<int>("nexts"); // Enter pressed before the text stops matching
    QTest::newRow("at the first place") << 0;
    QTest::newRow("at the second place") << 1;
}

// One letter too many must not throw the reader out of the place already found: the scroll
// position and the start of the selection are noted first and compared after each failed search.
void TestHelpWindow::findKeepsThePlaceWhenTheTextStopsMatching()
{
    QFETCH(int, nexts);
    HelpFolder f;
    f.open();
    QTest::keyClick(f.browser(), Qt::Key_F, Qt::ControlModifier);
    auto *field = f.child<QLineEdit>("findField");
    auto *status = f.child<QLabel>("findStatus");
    QVERIFY(field && field->hasFocus());
    QScrollBar *down = f.browser()->verticalScrollBar();
    QTest::keyClicks(field, QStringLiteral("needle"));
    for (int i = 0; i < nexts; ++i)
        QTest::keyClick(field, Qt::Key_Return);
    const int place = f.browser()->textCursor().selectionStart();
    const int scrolled = down->value();
    QVERIFY(scrolled > 0);
    QCOMPARE(f.browser()->textCursor().selectedText(), QStringLiteral("needle"));

    // A failed check inside this lambda returns from the lambda only. The name passed in tells
    // which key had moved the page.
    auto staysAtThePlace = [&](const char *after) {
        QCOMPARE(status->text(), QStringLiteral("Not found"));
        QVERIFY2(down->value() == scrolled,
                 qPrintable(QStringLiteral("after %1 the page is at %2, was at %3")
                                    .arg(QLatin1String(after))
                                    .arg(down->value())
                                    .arg(scrolled)));
        QCOMPARE(f.browser()->textCursor().selectionStart(), place);
    };
    // A letter more and the text is nowhere in the page.
    QTest::keyClick(field, Qt::Key_Q);
    staysAtThePlace("a letter typed");
    QTest::keyClick(field, Qt::Key_Return);
    staysAtThePlace("Enter");
    QTest::keyClick(field, Qt::Key_F3, Qt::ShiftModifier);
    staysAtThePlace("Shift+F3");
    // Taken back, the text is found where it was.
    QTest::keyClick(field, Qt::Key_Backspace);
    // The search begins at the noted place and not behind it. Otherwise taking the letter back
    // would jump to the next match.
    QCOMPARE(f.browser()->textCursor().selectionStart(), place);
    QCOMPARE(f.browser()->textCursor().selectedText(), QStringLiteral("needle"));
    QVERIFY(status->text().isEmpty());
}

void TestHelpWindow::opensBesideItsOwner()
{
    HelpFolder f;
    const QRect area = f.owner.screen()->availableGeometry();
    // The owner is a fifth of the screen wide and stands at its left edge, which leaves enough
    // room on the right for the help. With less room the window is placed differently, as the next
    // test shows.
    f.owner.setGeometry(area.left(), area.top(), area.width() / 5, area.height() / 2);
    QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
    QTest::qWait(50); // until the window's frame is known
    f.open();
    const QRect help = f.help->frameGeometry();
    const QRect owner = f.owner.frameGeometry();
    // QRect::right() is the last column that still belongs to the rectangle, so a left edge
    // greater than it means the two frames share no pixel.
    QVERIFY2(help.left() > owner.right(),
             qPrintable(QStringLiteral("help at x %1, owner ends at %2")
                                .arg(help.left())
                                .arg(owner.right())));
    QVERIFY(!help.intersects(owner));
    QCOMPARE(help.top(), owner.top());
    QVERIFY(area.contains(f.help->geometry()));
}

// The counterpart of opensBesideItsOwner(): with the real main window there is no free space to
// the side, so the help goes over its middle.
void TestHelpWindow::opensCentredOnTheMainWindowAtAReadableSize()
{
    KelFixture k;
    MainWindow &w = k.start();
    w.showHelpContents();
    HelpWindow *help = w.help();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // The main window covers 90 % of the screen: no room beside it.
    const QPoint off = help->frameGeometry().center() - w.frameGeometry().center();
    // The distances across and down are added, and up to 30 pixels together are allowed, which
    // leaves room for window frames and rounding.
    QVERIFY2(off.manhattanLength() <= 30,
             qPrintable(QStringLiteral("%1,%2 off centre").arg(off.x()).arg(off.y())));
    const QRect area = w.screen()->availableGeometry();
    QVERIFY(area.contains(help->frameGeometry()));
    // Readable: room for lines of 70 characters and more, smaller than the screen.
    const QFontMetrics metrics(help->browser()->font());
    // Measured on the viewport, the area that shows text, in the browser's own font. The check
    // therefore holds for any font size and leaves out the scroll bar.
    QVERIFY(help->browser()->viewport()->width() >= 70 * metrics.averageCharWidth());
    QVERIFY(help->browser()->viewport()->height() >= 20 * metrics.lineSpacing());
    QVERIFY(help->width() < area.width());
}

void TestHelpWindow::keepsTheSizeTheUserGaveIt()
{
    HelpFolder f;
    f.open();
    const QSize first = f.help->size();
    // Smaller than the first size, so it fits on the screen and cannot be mistaken for the size
    // the window picks by itself.
    const QSize chosen = first - QSize(50, 40);
    f.help->resize(chosen);
    // The window system may carry out a resize a little later, so the test waits for the size
    // before it closes the window.
    QTRY_COMPARE(f.help->size(), chosen);
    f.help->close();
    f.open();
    QCOMPARE(f.help->size(), chosen);
    // Asked for again while it is open, it stays as it is.
    f.help->showContents(f.path("kel.hlp"));
    QCOMPARE(f.help->size(), chosen);
}

// Each row is a page that must not be shown and the words that say why. The rows just past a limit
// have partners in pageAtTheLimitIsShown_data(), which must be shown.
void TestHelpWindow::badPageStaysOffTheScreen_data()
{
    QTest::addColumn<QString>("second"); // what second.htm holds
    QTest::addColumn<QString>("told");
    QTest::newRow("nested one past the limit")
            << repeated("<div>", 33) << "nests its parts more than 32 levels deep";
    QTest::newRow("nested 40 deep")
            << repeated("<div>", 40) << "nests its parts more than 32 levels deep";
    // Spaces and a line end count as nothing: a page of white space would otherwise replace the
    // contents with a blank window.
    QTest::newRow("empty") << "  \n"
                           << "is empty";
    QTest::newRow("one byte larger than 4 MB")
            << pageOfBytes(4 * 1024 * 1024 + 1) << "is larger than 4 MB";
    // 600,000 times 8 characters is 4,800,000 bytes, past the 4,194,304 of 4 MB, here as real
    // paragraphs and not one long comment.
    QTest::newRow("larger than 4 MB") << repeated("<p>x</p>", 600000) << "is larger than 4 MB";
}

// The broken page is written before the contents are opened and then reached by its link, as a
// reader would. Refusing it must leave the page on screen and the history as they were.
void TestHelpWindow::badPageStaysOffTheScreen()
{
    QFETCH(QString, second);
    QFETCH(QString, told);
    HelpFolder f;
    f.write("second.htm", second);
    f.open();
    f.followLink(2);
    // The contents stay, with a note under them that names the page.
    QVERIFY(f.page().contains(QStringLiteral("Filler text")));
    auto *note = f.child<QLabel>("refusalNote");
    QVERIFY(note && note->isVisible());
    QVERIFY2(note->text().contains(f.path("second.htm")), qPrintable(note->text()));
    QVERIFY2(note->text().contains(told), qPrintable(note->text()));
    QCOMPARE(f.help->refusals(), note->text());
    // The refused page is not a step in the history. If it were, Back would lead from the contents
    // to the contents.
    QVERIFY(!f.child<QToolButton>("backButton")->isEnabled());
    // The next page shown has no note.
    f.help->showContents(f.path("kel.hlp"));
    QVERIFY(!note->isVisible());
    QVERIFY(f.help->refusals().isEmpty());
}

void TestHelpWindow::pageAtTheLimitIsShown_data()
{
    QTest::addColumn<QString>("second"); // what second.htm holds
    // 31 divisions and the paragraph inside them make 32 levels, the most a page may have.
    QTest::newRow("nested as deep as it may")
            << repeated("<div>", 31) + "<p>Page at the limit</p>" + repeated("</div>", 31);
    QTest::newRow("as large as it may be") << pageOfBytes(4 * 1024 * 1024);
}

void TestHelpWindow::pageAtTheLimitIsShown()
{
    QFETCH(QString, second);
    HelpFolder f;
    f.write("second.htm", second);
    // Makes sure the file on disk has the size the row means; a page that came out smaller would
    // pass without testing the limit.
    QCOMPARE(QFileInfo(f.path("second.htm")).size(), qint64(second.toUtf8().size()));
    f.open();
    f.followLink(2);
    QTRY_VERIFY(f.page().contains(QStringLiteral("Page at the limit")));
    QVERIFY2(f.help->refusals().isEmpty(), qPrintable(f.help->refusals()));
    // A page that is shown does become a step, unlike the refused one above.
    QVERIFY(f.child<QToolButton>("backButton")->isEnabled());
}

// Pages that are shown after being cut down, as opposed to the refused ones. The limits themselves
// are covered in tst_helplimits.cpp; here the window has to apply them, finish its layout and tell
// the reader.
void TestHelpWindow::boundedPages_data()
{
    // kel.hlp's body after a heading; `file` is the picture (pic.svg,
    // pic.png) it refers to or the style sheet (sheet.css) it links to.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told"); // part of the note; empty: no note
    const QString table = QStringLiteral("<table %1><tr><td>a</td><td>b</td></tr></table>");
    QTest::newRow("cellpadding at the limit")
            << table.arg(QLatin1String("cellpadding=100")) << "" << QByteArray() << "";
    QTest::newRow("cellpadding one past the limit")
            << table.arg(QLatin1String("cellpadding=101")) << "" << QByteArray()
            << "cellpadding 101 as 100";
    QTest::newRow("cellpadding of 2000000000")
            << table.arg(QLatin1String("cellpadding=2000000000")) << "" << QByteArray()
            << "cellpadding 2000000000 as 100";
    QTest::newRow("cellspacing of 2000000000")
            << table.arg(QLatin1String("cellspacing=2000000000")) << "" << QByteArray()
            << "cellspacing 2000000000 as 100";
    // 100 margins of 1,000,000 pixels would make a page 100 million pixels high. Held to 100 each,
    // they add up to no more than 10,000.
    QTest::newRow("margins past the page's height")
            << repeated("<p style=\"margin-top:1000000px\">x</p>", 100) << "" << QByteArray()
            << "margin-top 1000000px as 100px";
    QTest::newRow("line heights past the page's height")
            << repeated("<p style=\"line-height:1000000px\">x</p>", 100) << "" << QByteArray()
            << "line-height 1000000px as 100px";
    QTest::newRow("margins of a style sheet in the page")
            << "<style>p { margin: 2000000000px }</style>" + repeated("<p>x</p>", 100) << ""
            << QByteArray() << "margin 2000000000px as 100px";
    // The size stands in a second file, so the bounds have to be applied when the style sheet is
    // loaded and not just to the text of the page.
    QTest::newRow("margins of a linked style sheet")
            << repeated("<p>x</p>", 100) << "sheet.css"
            << QByteArray("p { margin-bottom: 2000000000px }")
            << "margin-bottom 2000000000px as 100px";
    // The file has 10 x 10 pixels. The size comes from the tag alone, so a check of the file's own
    // pixels would not catch it.
    QTest::newRow("a picture drawn 2000000000 pixels wide")
            << "<img src=pic.png width=2000000000 height=2000000000>"
            << "pic.png" << pngPicture(10, 10) << "width 2000000000 as 4096";
    // 1,000 pictures of 4,096 pixels in height make a page of more than 4 million pixels, which
    // still has to be laid out in time.
    QTest::newRow("as many tall pictures as a page shows")
            << repeated("<img src=pic.png width=10 height=4096><br>", 1000) << "pic.png"
            << pngPicture(10, 10) << "";
    // 10,000 less the first 1,000 leaves the 9,000 in the note.
    QTest::newRow("10,000 tall pictures, a line each")
            << repeated("<img src=pic.png width=10 height=4096><br>", 10000) << "pic.png"
            << pngPicture(10, 10)
            << "9,000 pictures past the first 1,000 of this page were not shown.";
    QTest::newRow("a word at the limit") << repeated("w", 1000) << "" << QByteArray() << "";
    QTest::newRow("a word one past the limit")
            << repeated("w", 1001) << "" << QByteArray()
            << "A word of 1,001 characters was broken into lines of 1,000 characters.";
    QTest::newRow("a word of 3 MB")
            << repeated("w", 3000000) << "" << QByteArray() << "A word of 3,000,000 characters";
    // Each piece is a letter and a reference that counts as one character: 300,000 x 2 = 600,000.
    // No plain space occurs, so it is all one word.
    QTest::newRow("a word of no-break spaces")
            << repeated("w&nbsp;", 300000) << "" << QByteArray() << "A word of 600,000 characters";
    // The empty bold elements take up no characters and do not end the word, so the 300,000
    // letters stand as one.
    QTest::newRow("a word through tags")
            << repeated("w<b></b>", 300000) << "" << QByteArray() << "A word of 300,000 characters";
    // The picture and 3,999 circles.
    QTest::newRow("a drawn picture of as many parts as it may have")
            << "<img src=pic.svg>"
            << "pic.svg" << svgPicture(100, 100, 3999) << "";
    // 4,000 circles and the svg element are 4,001 parts. The %1 is left in the text on purpose:
    // boundedPages() puts the file's path there, which is not known before the folder exists.
    QTest::newRow("a drawn picture of one part more") << "<img src=pic.svg>"
                                                      << "pic.svg" << svgPicture(100, 100, 4000)
                                                      << "The picture " + QStringLiteral("%1")
                    + " was not shown: it has more than 4000 parts";
    QTest::newRow("a drawn picture of 20,000 circles")
            << "<img src=pic.svg>"
            << "pic.svg" << svgPicture(200, 200, 20000) << "more than 4000 parts";
    // 99 circles and the svg element are 100 parts over 4,000,000 pixels: 400 million, the most
    // for one drawn picture. The row below adds 2,000 pixels, times 100 parts, and is past it.
    QTest::newRow("a drawn picture of as much work as it may have")
            << "<img src=pic.svg>"
            << "pic.svg" << svgPicture(2000, 2000, 99) << "";
    QTest::newRow("a drawn picture one row larger")
            << "<img src=pic.svg>"
            << "pic.svg" << svgPicture(2000, 2001, 99)
            << "its 100 parts over 2000 x 2001 pixels are more than the help draws";
    // 4097 x 4096 is 16,781,312 pixels, one column more than the 16,777,216 allowed.
    QTest::newRow("a picture one column past the limit")
            << "<img src=pic.png>"
            << "pic.png" << pngPicture(4097, 4096)
            << "at 4097 x 4096 pixels it is larger than the 16.8 million pixels";
}

// Writes the page and its file, opens it under a time limit and lets the layout run to the end.
// Then it checks that the rest of the page is still there and that a note is shown only when
// something was changed.
void TestHelpWindow::boundedPages()
{
    QFETCH(QString, body);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    HelpFolder f;
    // A style sheet is linked from the head.
    const QString head = file.endsWith(QLatin1String(".css"))
            ? QStringLiteral("<head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>")
                      .arg(file)
            : QString();
    // Replaces the contents that HelpFolder wrote, so the page under test is the first one opened
    // and no link has to be followed.
    f.write("kel.hlp",
            "<html>" + head + "<body><h1>Hostile page</h1>" + body
                    + "<p>The end.</p></body></html>");
    if (!file.isEmpty())
        QVERIFY(kel::test::writeBytes(f.dir.filePath(file), bytes));
    // Puts in the real path for the one row that names its picture; texts without %1 stay as they
    // are.
    told.replace(QStringLiteral("%1"), f.dir.filePath(file));
    {
        // The braces end the guard once the page is painted, so the time limit covers loading,
        // layout and painting but not the checks below. The name of the row goes into the message
        // if it runs out.
        Watchdog guard(QString::fromLatin1(QTest::currentDataTag()));
        f.open();
        // Laid out to its end and painted.
        const QSizeF laidOut = f.browser()->document()->size();
        // The end of the page is where positions are largest. repaint() paints at once, within the
        // guard, while update() would leave it for later.
        f.browser()->verticalScrollBar()->setValue(f.browser()->verticalScrollBar()->maximum());
        f.browser()->viewport()->repaint();
        QVERIFY(laidOut.height() > 0);
    }
    QVERIFY(f.page().contains(QStringLiteral("Hostile page")));
    // The last paragraph comes behind whatever the row put in, so finding it shows that cutting
    // down did not swallow the rest of the page.
    QVERIFY(f.page().contains(QStringLiteral("The end.")));
    auto *note = f.child<QLabel>("refusalNote");
    QVERIFY(note);
    if (told.isEmpty()) {
        QVERIFY2(note->isHidden(), qPrintable(note->text()));
    } else {
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(told), qPrintable(note->text()));
    }
}

// Creates the full application object that widgets need, unlike the test of the limits, which does
// without a window.
QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
