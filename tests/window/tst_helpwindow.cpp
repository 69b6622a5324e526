// SPDX-License-Identifier: GPL-3.0-or-later
//
// The help window: Back and Forward by buttons and keys, Esc, finding text in the page, where it opens and at what
// size, and pages it does not show.
#include "kelfixture.h"

#include "window/helpwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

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

struct HelpFolder
{
    HelpFolder()
    {
        write("kel.hlp",
              QString::fromLatin1(Contents).arg(
                      repeated("<p>Filler text to scroll past.</p>", 200)));
        write("second.htm", QString::fromLatin1(Second));
        owner.resize(300, 200);
        owner.move(0, 0);
        owner.show();
        help = new HelpWindow(&owner);
    }
    void write(const char *name, const QString &text)
    {
        QVERIFY(kel::test::writeBytes(dir.filePath(QLatin1String(name)), text.toUtf8()));
    }
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    void open()
    {
        help->showContents(path("kel.hlp"));
        QVERIFY(QTest::qWaitForWindowActive(help));
    }
    QTextBrowser *browser() const { return help->browser(); }
    QString page() const { return browser()->toPlainText(); }
    template<typename T> T *child(const char *name) const
    {
        return help->findChild<T *>(QLatin1String(name));
    }
    // Follows the page's n-th link (from 1) from the keyboard, as a user would.
    void followLink(int n)
    {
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
    void opensBesideItsOwner();
    void opensCentredOnTheMainWindowAtAReadableSize();
    void keepsTheSizeTheUserGaveIt();
    void badPageStaysOffTheScreen_data();
    void badPageStaysOffTheScreen();
};

void TestHelpWindow::backAndForward_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("Back and Forward buttons") << false;
    QTest::newRow("Alt+Left and Alt+Right") << true;
}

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
    QTRY_VERIFY(f.browser()->verticalScrollBar()->value() > 0);
    QVERIFY(back->isEnabled());
    f.followLink(2);
    QTRY_VERIFY(f.page().contains(QStringLiteral("Second page")));
    QCOMPARE(f.browser()->verticalScrollBar()->value(), 0);

    goBack();
    QTRY_VERIFY(f.page().contains(QStringLiteral("Filler text")));
    QVERIFY(f.browser()->verticalScrollBar()->value() > 0); // the place it was left at
    QVERIFY(forward->isEnabled());
    goBack();
    QTRY_COMPARE(f.browser()->verticalScrollBar()->value(), 0);
    QVERIFY(!back->isEnabled());
    goBack(); // nothing before the start
    QVERIFY(f.page().contains(QStringLiteral("Filler text")));

    goForward();
    goForward();
    QTRY_VERIFY(f.page().contains(QStringLiteral("Second page")));
    QVERIFY(!forward->isEnabled());
    QVERIFY(back->isEnabled());

    // Opening the help again starts afresh at the contents.
    f.help->showContents(f.path("kel.hlp"));
    QVERIFY(f.page().contains(QStringLiteral("Filler text")));
    QCOMPARE(f.browser()->verticalScrollBar()->value(), 0);
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());
}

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
    QTest::keyClick(field, Qt::Key_F3);
    QCOMPARE(selected().selectionStart(), first);
    QCOMPARE(status->text(), QStringLiteral("From the top"));
    QTest::mouseClick(f.child<QToolButton>("findPreviousButton"), Qt::LeftButton);
    QCOMPARE(selected().selectionStart(), second);
    QCOMPARE(status->text(), QStringLiteral("From the end"));

    // Text that is not there.
    QTest::keyClicks(field, QStringLiteral("zzz"));
    QCOMPARE(status->text(), QStringLiteral("Not found"));
    QVERIFY(!f.help->findNext());
    QVERIFY(f.help->isVisible());

    // The close button of the bar.
    QTest::mouseClick(f.child<QToolButton>("closeFindButton"), Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    QVERIFY(f.help->isVisible());
}

void TestHelpWindow::opensBesideItsOwner()
{
    HelpFolder f;
    const QRect area = f.owner.screen()->availableGeometry();
    f.owner.setGeometry(area.left(), area.top(), area.width() / 5, area.height() / 2);
    QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
    QTest::qWait(50); // until the window's frame is known
    f.open();
    const QRect help = f.help->frameGeometry();
    const QRect owner = f.owner.frameGeometry();
    QVERIFY2(help.left() > owner.right(),
             qPrintable(QStringLiteral("help at x %1, owner ends at %2")
                                .arg(help.left())
                                .arg(owner.right())));
    QVERIFY(!help.intersects(owner));
    QCOMPARE(help.top(), owner.top());
    QVERIFY(area.contains(f.help->geometry()));
}

void TestHelpWindow::opensCentredOnTheMainWindowAtAReadableSize()
{
    KelFixture k;
    MainWindow &w = k.start();
    w.showHelpContents();
    HelpWindow *help = w.help();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // The main window covers 90 % of the screen: no room beside it.
    const QPoint off = help->frameGeometry().center() - w.frameGeometry().center();
    QVERIFY2(off.manhattanLength() <= 30,
             qPrintable(QStringLiteral("%1,%2 off centre").arg(off.x()).arg(off.y())));
    const QRect area = w.screen()->availableGeometry();
    QVERIFY(area.contains(help->frameGeometry()));
    // Readable: room for lines of 70 characters and more, smaller than the screen.
    const QFontMetrics metrics(help->browser()->font());
    QVERIFY(help->browser()->viewport()->width() >= 70 * metrics.averageCharWidth());
    QVERIFY(help->browser()->viewport()->height() >= 20 * metrics.lineSpacing());
    QVERIFY(help->width() < area.width());
}

void TestHelpWindow::keepsTheSizeTheUserGaveIt()
{
    HelpFolder f;
    f.open();
    const QSize first = f.help->size();
    const QSize chosen = first - QSize(50, 40);
    f.help->resize(chosen);
    QTRY_COMPARE(f.help->size(), chosen);
    f.help->close();
    f.open();
    QCOMPARE(f.help->size(), chosen);
    // Asked for again while it is open, it stays as it is.
    f.help->showContents(f.path("kel.hlp"));
    QCOMPARE(f.help->size(), chosen);
}

void TestHelpWindow::badPageStaysOffTheScreen_data()
{
    QTest::addColumn<QString>("second"); // what second.htm holds
    QTest::addColumn<QString>("told");
    QTest::newRow("nested 40 deep")
            << repeated("<div>", 40) << "nests its parts more than 32 levels deep";
    QTest::newRow("empty") << "  \n"
                           << "is empty";
    QTest::newRow("larger than 4 MB") << repeated("<p>x</p>", 600000) << "is larger than 4 MB";
}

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
    QVERIFY(!f.child<QToolButton>("backButton")->isEnabled());
    // The next page shown has no note.
    f.help->showContents(f.path("kel.hlp"));
    QVERIFY(!note->isVisible());
    QVERIFY(f.help->refusals().isEmpty());
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
