// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the help lets a page cost, without a window: how deep a page nests,
// the sizes and words it is bounded to, which files count as inside the help's
// folder, and the budgets of a page's pictures and style sheets, each at its
// limit and one past it.
#include "window/helplimits.h"

#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kel;

namespace {

// The pieces are plain ASCII, so one character here is also one byte of UTF-8. A count of 0 gives
// an empty string. Callers pass the limit constants as `times`, so these inputs grow and shrink
// with the limits.
QString repeated(const char *piece, int times)
{
    return QString::fromLatin1(piece).repeated(times);
}

// The zero width space, which takes no room but lets a line end at it. Expected texts put it where
// an overlong word must be split.
const QChar Break(0x200B);

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, and
// does not run the _data slot as a test itself. shippedHelpIsWithinEveryLimit and pathInFolder
// have no rows and run once.
class TestHelpLimits : public QObject
{
    Q_OBJECT

private slots:
    void nestingDepth_data();
    void nestingDepth();
    void shippedHelpIsWithinEveryLimit();
    void boundPage_data();
    void boundPage();
    void boundStyleSheet_data();
    void boundStyleSheet();
    void insideFolder_data();
    void insideFolder();
    void pathInFolder();
    void svgParts_data();
    void svgParts();
    void budget_data();
    void budget();
};

// The depth is the largest number of elements open at the same moment anywhere in the text, not
// how many are left open at its end. Several rows leave out end tags, which HTML lets an author
// do.
void TestHelpLimits::nestingDepth_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("depth");
    QTest::newRow("text only") << "no tags at all" << 0;
    QTest::newRow("open paragraphs end at the next") << "<p>a<p>b<p>c" << 1;
    QTest::newRow("a block ends an open paragraph") << "<p>a<div>b</div><p>c" << 1;
    QTest::newRow("list items end at the next item") << "<ul><li>a<li>b<li>c</ul>" << 2;
    // Outer ul 1, li 2, inner ul 3, li 4. Item c replaces b at level 4, and the inner end tag must
    // come back to level 2 so that d replaces a instead of nesting under it.
    QTest::newRow("a list inside an item nests") << "<ul><li>a<ul><li>b<li>c</ul><li>d</ul>" << 4;
    QTest::newRow("cells and rows end at the next")
            << "<table><tr><td>a<td>b<tr><th>c<td>d</table>" << 3;
    // Each table adds three levels, table, tr and td, so 20 of them make 60. A tr or td ends an
    // open one of its own table only; if it ended the outer table's cell, the count would stay far
    // lower.
    QTest::newRow("tables nested 20 deep")
            << repeated("<table><tr><td>", 20) + repeated("</td></tr></table>", 20) << 60;
    QTest::newRow("elements without content hold nothing")
            << "<p>a<br>b<img src=x.png>c<input></p>" << 1;
    QTest::newRow("closed by />") << "<div/><span/><b/>text" << 0;
    // The first end tag takes i and b off together with the div, so the second div opens at level
    // 1 and the most is 3. Were that end tag ignored, the second div would be the fourth level.
    QTest::newRow("an end tag closes what was opened after it")
            << "<div><b><i>x</div><div>y</div>" << 3;
    // End tags with nothing to close must leave the count at 0. If they took it below, the
    // paragraph would not come out as 1.
    QTest::newRow("stray end tags are ignored") << "</b></div></table><p>x" << 1;
    QTest::newRow("comments and declarations are skipped")
            << "<!DOCTYPE html><?xml version=\"1.0\"?><!-- <div><div><div> --><p>x" << 1;
    QTest::newRow("a > inside a quoted value") << "<a title=\"x > y\" href='a>b'><b>z</b></a>" << 2;
    // Taking the slashes of the address for the end of an empty element would make the link hold
    // nothing and give 1 instead of 2.
    QTest::newRow("a / inside an unquoted value does not close") << "<a href=/x/y><b>z" << 2;
    QTest::newRow("names in any case") << "<DIV><Div><div></DIV>" << 3;
    QTest::newRow("unknown elements nest too") << "<x><y><z>" << 3;
    // Without a limit argument the whole depth is reported, even one far past what the help shows.
    QTest::newRow("divisions nested 5,000 deep") << repeated("<div>", 5000) << 5000;
    // This row and the next are built from the constant, so they stay on either side of the limit
    // when it is changed.
    QTest::newRow("nested at the limit") << repeated("<div>", MaxHelpNesting) << MaxHelpNesting;
    QTest::newRow("nested one past the limit")
            << repeated("<div>", MaxHelpNesting + 1) << MaxHelpNesting + 1;
}

void TestHelpLimits::nestingDepth()
{
    QFETCH(QString, html);
    QFETCH(int, depth);
    // Without a limit the answer is exact. With one, it is exact up to the limit and one more for
    // whatever is deeper: 5,000 levels counted with a limit of 2 give 3. A caller can therefore
    // test for "greater than the limit" but must not report the number as the page's depth.
    QCOMPARE(htmlNestingDepth(html), depth);
    // Counting may stop as soon as the limit is passed, and not before.
    QCOMPARE(htmlNestingDepth(html, 2), std::min(depth, 3));
    QCOMPARE(htmlNestingDepth(html, MaxHelpNesting), std::min(depth, MaxHelpNesting + 1));
}

// Guards the page the program ships with: a limit tightened too far, or a help page grown past
// one, fails here. KEL_DATA_DIR has to name the folder that holds kel.hlp; unset, the name is
// looked up in the working directory.
void TestHelpLimits::shippedHelpIsWithinEveryLimit()
{
    QFile f(QDir(QString::fromLocal8Bit(qgetenv("KEL_DATA_DIR")))
                    .filePath(QStringLiteral("kel.hlp")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    const int depth = htmlNestingDepth(html);
    // html, body, ul, li, ul, li, a
    QCOMPARE(depth, 7);
    // Asks for room to spare, not just a pass: 7 levels times 4 is 28, which must still be below
    // the limit.
    QVERIFY(depth * 4 < MaxHelpNesting);
    // The bounds leave a real page as it is.
    const BoundedHelpText bounded = boundHelpPage(html);
    // The notes are compared before the text because they name the size or word that was changed,
    // which says more than two long pages that differ.
    QVERIFY2(bounded.notes.isEmpty(), qPrintable(bounded.notes.join(QLatin1Char('\n'))));
    QCOMPARE(bounded.text, html);
}

// Each row gives a page, the page expected back and part of the one note expected. Rows with an
// empty note expect the text back unchanged. Most limits appear twice, at the limit and one past
// it, so that a comparison off by one fails.
void TestHelpLimits::boundPage_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("bounded");
    QTest::addColumn<QString>("note"); // part of the note; empty: no note at all
    // Rows that start their note with this and end it with a full stop pin the whole sentence; the
    // others look for the part about their own size.
    const QString smaller =
            QStringLiteral("Sizes larger than the help lays out were made smaller: ");
    QTest::newRow("cellpadding at the limit") << "<table cellpadding=100><tr><td>x</table>"
                                              << "<table cellpadding=100><tr><td>x</table>"
                                              << "";
    QTest::newRow("cellpadding one past the limit")
            << "<table cellpadding=101><tr><td>x</table>"
            << "<table cellpadding=100><tr><td>x</table>" << smaller + "cellpadding 101 as 100.";
    // Just the number is replaced. Quotes stay as they were here, and the next row shows the same
    // for single quotes and capital letters.
    QTest::newRow("cellspacing of 2000000000, quoted")
            << "<table cellspacing=\"2000000000\"><tr><td>x</table>"
            << "<table cellspacing=\"100\"><tr><td>x</table>"
            << "cellspacing 2000000000 as 100";
    QTest::newRow("border one past the limit") << "<TABLE BORDER='101'>"
                                               << "<TABLE BORDER='100'>"
                                               << "border 101 as 100";
    // Qt takes cellpadding from the table, not from a cell, so the number has no effect on the
    // layout and is left alone even at 2000000000.
    QTest::newRow("cellpadding on a cell is no size of Qt's") << "<td cellpadding=2000000000>"
                                                              << "<td cellpadding=2000000000>"
                                                              << "";
    // Widths and heights have a larger bound, 4096, than the 100 for spacing and borders. The
    // height of 100% is at the bound for percentages.
    QTest::newRow("table width at the limit") << "<table width=4096 height=100%>"
                                              << "<table width=4096 height=100%>"
                                              << "";
    QTest::newRow("table width one past the limit") << "<table width=4097>"
                                                    << "<table width=4096>"
                                                    << "width 4097 as 4096";
    // Percentages are held to 100 on their own scale: 101 would pass as a width in pixels but not
    // as a percentage.
    QTest::newRow("percent one past the limit") << "<td width=101%>"
                                                << "<td width=100%>"
                                                << "width 101% as 100%";
    // Sizes changed in one page share one note, in the order they stand, separated by commas.
    QTest::newRow("picture of 2000000000 by 2000000000")
            << "<img src=a.png width=2000000000 height=2000000000>"
            << "<img src=a.png width=4096 height=4096>"
            << smaller + "width 2000000000 as 4096, height 2000000000 as 4096.";
    QTest::newRow("rule width") << "<hr width=99999>"
                                << "<hr width=4096>"
                                << "width 99999 as 4096";
    // Values that do not read as numbers pass through as they are, the empty one too; they must
    // not be turned into a limit.
    QTest::newRow("a value that is no number") << "<table border=yes width=\"\">"
                                               << "<table border=yes width=\"\">"
                                               << "";
    // Both margins are at the same bound. An em is counted as 16 pixels, and 6.25 times 16 is 100.
    QTest::newRow("margin in a style at the limit")
            << "<p style=\"margin-top:100px; margin-left: 6.25em\">x"
            << "<p style=\"margin-top:100px; margin-left: 6.25em\">x"
            << "";
    QTest::newRow("margin in a style one past the limit") << "<p style=\"margin-top:101px\">x"
                                                          << "<p style=\"margin-top:100px\">x"
                                                          << "margin-top 101px as 100px";
    // The bound is on the distance from zero and the sign is kept, so a huge negative margin
    // becomes -6.25em and not 6.25em.
    QTest::newRow("negative margin of 2000000000em") << "<p style='margin-left:-2000000000em'>"
                                                     << "<p style='margin-left:-6.25em'>"
                                                     << "margin-left -2000000000em as -6.25em";
    // Units are compared as pixels at 96 to the inch: 75pt is 75 / 72 * 96 = 100. For 2in the
    // bound is 100 / 96 = 1.0416..., cut to 1.041; rounded up to 1.042 it would be just over 100
    // pixels and a second pass would change it again. Each value of the padding is judged by
    // itself.
    QTest::newRow("points and inches")
            << "<div style=\"padding: 75pt 76pt; text-indent:2in\">"
            << "<div style=\"padding: 75pt 75pt; text-indent:1.041in\">"
            << smaller + "padding 76pt as 75pt, text-indent 2in as 1.041in.";
    QTest::newRow("font size at the limit and one past")
            << "<span style=\"font-size:100px\">a</span><span style=\"font-size:101px\">b</span>"
            << "<span style=\"font-size:100px\">a</span><span style=\"font-size:100px\">b</span>"
            << "font-size 101px as 100px";
    // In the shorthand 900 is the weight and has no unit. It must survive although it is larger
    // than 100; the number with px is the size.
    QTest::newRow("font shorthand keeps its weight") << "<p style=\"font: 900 2000000000px serif\">"
                                                     << "<p style=\"font: 900 100px serif\">"
                                                     << "font 2000000000px as 100px";
    // A bare number is a multiple of the font size here, so it gets the same 6.25 as a length in
    // em.
    QTest::newRow("line height as a multiple")
            << "<p style=\"line-height:6.25\">a<p style=\"line-height:7\">b"
            << "<p style=\"line-height:6.25\">a<p style=\"line-height:6.25\">b"
            << "line-height 7 as 6.25";
    // This property of Qt's counts levels of indentation, not pixels, and has a bound of its own,
    // 10.
    QTest::newRow("indent levels")
            << "<p style=\"-qt-block-indent:10\">a<p style=\"-qt-block-indent:11\">b"
            << "<p style=\"-qt-block-indent:10\">a<p style=\"-qt-block-indent:10\">b"
            << "-qt-block-indent 11 as 10";
    // Widths in a style follow the 4096 of the width attribute, not the 100 of margins. The 100%
    // beside it is within bounds and stays.
    QTest::newRow("width in a style") << "<div style=\"max-width:50000px;width:100%\">"
                                      << "<div style=\"max-width:4096px;width:100%\">"
                                      << "max-width 50000px as 4096px";
    // 255, 999999 and 900 are all past 100 but are parts of colours and a weight. Changing them
    // would spoil the look of the page without making its layout smaller.
    QTest::newRow("colours and names are no sizes")
            << "<p style=\"border: 1px solid rgb(255, 0, 0); color:#999999; font-weight:900\">"
            << "<p style=\"border: 1px solid rgb(255, 0, 0); color:#999999; font-weight:900\">"
            << "";
    // The text of a style element goes through the same bounds as a style attribute. The 0 in
    // front shows that values within the bound stay in place.
    QTest::newRow("a style sheet in the page") << "<style>p { margin: 0 2000000000px }</style><p>x"
                                               << "<style>p { margin: 0 100px }</style><p>x"
                                               << "margin 2000000000px as 100px";
    // Five sizes are changed and four named; the height of 5001 becomes the "1 more". That keeps
    // the note short however many sizes a page holds.
    QTest::newRow("many sizes: the first four are named")
            << "<table border=101 cellpadding=102 cellspacing=103 width=5000 height=5001>"
            << "<table border=100 cellpadding=100 cellspacing=100 width=4096 height=4096>"
            << "border 101 as 100, cellpadding 102 as 100, cellspacing 103 as 100, width 5000 as "
               "4096 and 1 more.";
    QTest::newRow("sizes in the text are text")
            << "<p>cellpadding=2000000000 and margin:2000000000px</p>"
            << "<p>cellpadding=2000000000 and margin:2000000000px</p>"
            << "";

    // A word of exactly the limit. The notes below spell the limit out as 1,000 and its neighbours
    // as 1,001 and 1,002, so a change of MaxHelpWord needs those texts changed too.
    const QString word = repeated("a", MaxHelpWord);
    QTest::newRow("a word at the limit") << "<p>" + word + " b"
                                         << "<p>" + word + " b"
                                         << "";
    // The break comes after the 1,000th letter, and the b starts the next line. The c stands after
    // a space and is a word of its own.
    QTest::newRow("a word one past the limit")
            << "<p>" + word + "b c"
            << "<p>" + word + Break + "b c"
            << "A word of 1,001 characters was broken into lines of 1,000 characters.";
    // 3,000 letters need two breaks, after 1,000 and 2,000. None follows the last letter, since
    // nothing is left to carry over.
    QTest::newRow("a word of three times the limit")
            << word + word + word << word + Break + word + Break + word
            << "A word of 3,000 characters";
    // An inline tag does not end a word. The a before the bold text is the first character, so 999
    // of the bold letters fit and the 1,000th goes behind the break.
    QTest::newRow("a word through inline tags")
            << "a<b>" + word + "</b>"
            << "a<b>" + word.left(MaxHelpWord - 1) + Break + "a</b>"
            << "A word of 1,001 characters";
    // 999 letters and one reference make 1,000. Counted as the six characters of its source, the
    // reference would push the word over the limit.
    QTest::newRow("a reference counts as one character")
            << word.left(MaxHelpWord - 1) + "&nbsp;" << word.left(MaxHelpWord - 1) + "&nbsp;"
            << "";
    // A no-break space joins words where a plain space would part them: 999 + 1 + 1 = 1,001. The
    // break goes behind the whole reference, as one put inside it would leave "&nbsp;" unreadable.
    QTest::newRow("words joined by references")
            << word.left(MaxHelpWord - 1) + "&nbsp;a"
            << word.left(MaxHelpWord - 1) + "&nbsp;" + Break + "a"
            << "A word of 1,001 characters";
    // The paragraph starts a new line anyway, so two words of 1,000 are not one of 2,000.
    QTest::newRow("a block ends a word") << word + "<p>" + word << word + "<p>" + word << "";
    // The first word has 1,002 letters and the second 1,001. Both are broken but share a single
    // note, which gives the longest.
    QTest::newRow("two long words")
            << word + "ab " + word + "a" << word + Break + "ab " + word + Break + "a"
            << "2 words longer than 1,000 characters (the longest 1,002) were broken into lines.";
    // Its height is at the bound of 4096, so these rows test the number of pictures with no note
    // about sizes mixed in. The br puts each picture on its own line.
    const QString picture = QStringLiteral("<img src=a.png height=4096><br>");
    QTest::newRow("as many pictures as a page shows")
            << picture.repeated(MaxHelpPictures) << picture.repeated(MaxHelpPictures) << "";
    // The whole extra tag is taken out, in capitals and closed by /> as well, while the x behind
    // it stays.
    QTest::newRow("one picture more")
            << picture.repeated(MaxHelpPictures) + "<IMG SRC=b.png/>x"
            << picture.repeated(MaxHelpPictures) + "x"
            << "One picture past the first 1,000 of this page was not shown.";
    // The height of 5000 would earn a note of its own if the size were looked at first.
    // boundPage() accepts exactly one note, so the picture must go without its size being
    // reported.
    QTest::newRow("a picture past the limit is not bounded, it goes")
            << picture.repeated(MaxHelpPictures) + "<img src=a.png height=5000>"
            << picture.repeated(MaxHelpPictures) << "One picture past the first 1,000";
    // The title is not part of the page's text, so its 1,001 letters need no break.
    QTest::newRow("a title is not laid out") << "<title>" + word + "a</title>"
                                             << "<title>" + word + "a</title>"
                                             << "";
}

// Compares the text in full but the note in part. The page is then bounded a second time, which
// catches a replacement value that is itself past the limit and a word whose breaks are not seen
// as breaks.
void TestHelpLimits::boundPage()
{
    QFETCH(QString, html);
    QFETCH(QString, bounded);
    QFETCH(QString, note);
    const BoundedHelpText out = boundHelpPage(html);
    QCOMPARE(out.text, bounded);
    if (note.isEmpty()) {
        QVERIFY2(out.notes.isEmpty(), qPrintable(out.notes.join(QLatin1Char('\n'))));
    } else {
        // Things of one kind are gathered into one note and each row goes past limits of one kind,
        // so a second note would be a mistake.
        QCOMPARE(out.notes.size(), 1);
        QVERIFY2(out.notes.first().contains(note), qPrintable(out.notes.first()));
    }
    // What is bounded stays bounded: a second pass changes nothing.
    QCOMPARE(boundHelpPage(out.text).text, out.text);
    QVERIFY(boundHelpPage(out.text).notes.isEmpty());
}

// The same bounds for a style sheet on its own, where the difficulty is telling declarations from
// selectors, comments and nested braces.
void TestHelpLimits::boundStyleSheet_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("bounded");
    QTest::addColumn<QString>("note");
    QTest::newRow("within the limits")
            << "body { margin: 100px; font-size: 16px } td { padding: 4px }"
            << "body { margin: 100px; font-size: 16px } td { padding: 4px }"
            << "";
    // The last declaration needs no semicolon. Its value ends at the brace, which must still be
    // there afterwards.
    QTest::newRow("the last declaration of a rule") << "p{color:red;margin-bottom:2000000000px}"
                                                    << "p{color:red;margin-bottom:100px}"
                                                    << "margin-bottom 2000000000px as 100px";
    // The declaration lies two braces deep, and the colon of h1:hover belongs to a selector. 1e9px
    // is read as a number with an exponent, and the note quotes it as it was written.
    QTest::newRow("inside a media rule") << "@media screen { h1:hover { padding-left: 1e9px; } }"
                                         << "@media screen { h1:hover { padding-left: 100px; } }"
                                         << "padding-left 1e9px as 100px";
    // The size in the first comment stays as it is, and the comment inside the rule does not hide
    // the margin behind it.
    QTest::newRow("comments are skipped")
            << "/* margin: 2000000000px */ p { /* x */ margin: 101px }"
            << "/* margin: 2000000000px */ p { /* x */ margin: 100px }"
            << "margin 101px as 100px";
    // The digits belong to a class name. Changing them would make the rule match other elements.
    QTest::newRow("a selector with a size in its name") << "h1.w2000000000 { color: blue }"
                                                        << "h1.w2000000000 { color: blue }"
                                                        << "";
}

// Unlike boundPage(), this joins the notes and searches them together, so it does not fix how many
// there are.
void TestHelpLimits::boundStyleSheet()
{
    QFETCH(QString, css);
    QFETCH(QString, bounded);
    QFETCH(QString, note);
    const BoundedHelpText out = boundHelpStyleSheet(css);
    QCOMPARE(out.text, bounded);
    if (note.isEmpty())
        QVERIFY(out.notes.isEmpty());
    else
        QVERIFY2(out.notes.join(QLatin1Char('\n')).contains(note),
                 qPrintable(out.notes.join(QLatin1Char('\n'))));
}

// The paths are plain text and the test creates none of them. Links and dots in a path are the
// matter of pathInFolder().
void TestHelpLimits::insideFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");
    QTest::newRow("a file in the folder") << "/x/data/kel.hlp"
                                          << "/x/data" << true;
    QTest::newRow("a file below it") << "/x/data/pics/a.png"
                                     << "/x/data" << true;
    // "/x/data" is also the start of "/x/data2", so comparing beginnings is not enough: a slash
    // has to follow the folder's name.
    QTest::newRow("a folder whose name starts with the folder's") << "/x/data2/a.png"
                                                                  << "/x/data" << false;
    QTest::newRow("a folder whose name the folder's starts with") << "/x/dat/a.png"
                                                                  << "/x/data" << false;
    // A folder does not count as inside itself, with or without the slash at its end in the next
    // row.
    QTest::newRow("the folder itself") << "/x/data"
                                       << "/x/data" << false;
    QTest::newRow("the folder with a slash") << "/x/data/"
                                             << "/x/data" << false;
    // Here and for the root the folder already ends in a slash. Adding another before comparing
    // would look for "//" and find nothing inside.
    QTest::newRow("the folder given with a slash") << "/x/data/a"
                                                   << "/x/data/" << true;
    QTest::newRow("the root folder") << "/a"
                                     << "/" << true;
    // Every path starts with the empty text, so an empty folder needs an answer of its own: it
    // holds nothing.
    QTest::newRow("no folder") << "/a"
                               << "" << false;
}

void TestHelpLimits::insideFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    QCOMPARE(isInsideFolder(path, folder), inside);
}

// Works on real files, because whether a path is inside depends on where its links lead. The
// answer is the path to open, or an empty string for a path that is not inside.
void TestHelpLimits::pathInFolder()
{
    // /tmp/x/data and /tmp/x/data2 side by side, and links from one to the other.
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("data/pics")));
    QVERIFY(root.mkpath(QStringLiteral("data2")));
    for (const char *name : {"data/kel.hlp", "data/pics/a.png", "data2/b.png"})
        QVERIFY(kel::test::writeBytes(root.filePath(QLatin1String(name)), "x"));
    // A link that lies in the folder but leads out of it. By its name alone it would pass.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("data2/b.png")),
                        root.filePath(QStringLiteral("data/out.png"))));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("data/pics/a.png")),
                        root.filePath(QStringLiteral("data2/in.png"))));
    // Resolved after the folder is made, since canonicalFilePath() gives an empty string for a
    // path that does not exist. Resolving also matters where the temporary folder is itself
    // reached through a link.
    const QString folder = QFileInfo(root.filePath(QStringLiteral("data"))).canonicalFilePath();
    auto inFolder = [&](const QString &relative) {
        return helpPathInFolder(QUrl::fromLocalFile(root.filePath(relative)), folder);
    };
    QCOMPARE(inFolder(QStringLiteral("data/kel.hlp")),
             root.filePath(QStringLiteral("data/kel.hlp")));
    QCOMPARE(inFolder(QStringLiteral("data/pics/a.png")),
             root.filePath(QStringLiteral("data/pics/a.png")));
    // The dots are worked out of the answer, so the same file has one path however the page wrote
    // it.
    QCOMPARE(inFolder(QStringLiteral("data/pics/../kel.hlp")),
             root.filePath(QStringLiteral("data/kel.hlp")));
    QCOMPARE(inFolder(QStringLiteral("data2/b.png")), QString());
    // As text this starts with data/, yet it leads into the folder beside it.
    QCOMPARE(inFolder(QStringLiteral("data/../data2/b.png")), QString());
    QCOMPARE(inFolder(QStringLiteral("data/out.png")), QString()); // a link out
    // A link from outside into the folder is the file inside, under its outside name.
    QCOMPARE(inFolder(QStringLiteral("data2/in.png")),
             root.filePath(QStringLiteral("data2/in.png")));
    // A missing file has no canonical path but still counts as inside, so "not there" and "not
    // allowed" stay two different answers.
    QCOMPARE(inFolder(QStringLiteral("data/missing.png")),
             root.filePath(QStringLiteral("data/missing.png")));
    // Other schemes and hosts are never inside.
    QCOMPARE(helpPathInFolder(QUrl(QStringLiteral("http://example.org") + folder + "/kel.hlp"),
                              folder),
             QString());
    // A file address may name a host. Another host's file is refused even when its path looks like
    // one in the folder, while localhost, next, means this machine and drops out of the answer.
    QCOMPARE(helpPathInFolder(QUrl(QStringLiteral("file://otherhost") + folder + "/kel.hlp"),
                              folder),
             QString());
    QCOMPARE(helpPathInFolder(QUrl(QStringLiteral("file://localhost") + folder + "/kel.hlp"),
                              folder),
             folder + "/kel.hlp");
    // A relative address is not completed with the folder here; the caller has to resolve it
    // first.
    QCOMPARE(helpPathInFolder(QUrl(QStringLiteral("kel.hlp")), folder), QString());
}

// The parts are the start tags, with the svg element itself as one: svg, circle and rect make 3.
void TestHelpLimits::svgParts_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<int>("parts");
    QTest::newRow("a picture and two parts")
            << QByteArray("<?xml version=\"1.0\"?><svg><circle r=\"1\"/><rect/></svg>") << 3;
    QTest::newRow("end tags and a declaration are no parts")
            << QByteArray("<!DOCTYPE svg><svg><g></g></svg>") << 2;
    // A < followed by a space starts no tag, so svg and text are the 2 parts.
    QTest::newRow("a < in text") << QByteArray("<svg><text>1 < 2</text></svg>") << 2;
}

void TestHelpLimits::svgParts()
{
    QFETCH(QByteArray, svg);
    QFETCH(int, parts);
    QCOMPARE(svgPartCount(svg), parts);
    // With a limit of 1 the count ends at 2, one past the limit, as htmlNestingDepth() does with
    // its own limit.
    QCOMPARE(svgPartCount(svg, 1), std::min(parts, 2));
}

void TestHelpLimits::budget_data()
{
    // What one page takes in turn, each "bytes N", "picture WxH" or "svg WxH
    // PARTS"; "page" starts a new page. `refused` is the take (from 0) that
    // is refused, -1 for none; the takes after it are not made.
    QTest::addColumn<QStringList>("takes");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("why");
    const qint64 mb = 1024 * 1024;
    auto bytes = [](qint64 n) { return QStringLiteral("bytes %1").arg(n); };
    // 16 + 8 + 8 MB is exactly 32 MB and passes; one byte more in the next row refuses the third
    // take, number 2.
    QTest::newRow("bytes: three parts summing to the limit")
            << QStringList {bytes(16 * mb), bytes(8 * mb), bytes(8 * mb)} << -1 << "";
    QTest::newRow("bytes: three parts one byte past it")
            << QStringList {bytes(16 * mb), bytes(8 * mb), bytes(8 * mb + 1)} << 2 << "pass 32 MB";
    // Together the two takes are 64 MB. They pass only because the new page sets the sum back to
    // nothing.
    QTest::newRow("bytes: a new page starts afresh")
            << QStringList {bytes(32 * mb), "page", bytes(32 * mb)} << -1 << "";
    // 4096 x 4096 is 16,777,216 pixels, the most for one picture. One more row or column adds
    // 4,096.
    QTest::newRow("a picture at the limit") << QStringList {"picture 4096x4096"} << -1 << "";
    QTest::newRow("a picture one row past it")
            << QStringList {"picture 4096x4097"} << 0 << "at 4096 x 4097 pixels it is larger";
    QTest::newRow("a picture one column past it")
            << QStringList {"picture 4097x4096"} << 0 << "larger than the 16.8 million";
    // 16,777,217 pixels in a single row: the number of pixels is what counts, not the length of a
    // side.
    QTest::newRow("a picture of a single line past it")
            << QStringList {"picture 16777217x1"} << 0 << "larger than";
    // The two half pictures make one whole, so the sum is four times 16,777,216 = 67,108,864
    // pixels, exactly the page's limit.
    QTest::newRow("pictures summing to the page's limit")
            << QStringList {"picture 4096x4096", "picture 4096x4096", "picture 2048x4096",
                            "picture 2048x4096", "picture 4096x4096"}
            << -1 << "";
    // Four whole pictures use the page up, so even a single pixel more, take number 4, is refused.
    QTest::newRow("pictures one pixel past it")
            << QStringList {"picture 4096x4096", "picture 4096x4096", "picture 4096x4096",
                            "picture 4096x4096", "picture 1x1"}
            << 4 << "the pictures of this page pass 67.1 million pixels";
    // 4,000 parts over 10,000 pixels are 40 million, far below the limit on work, so these two
    // rows test the number of parts alone.
    QTest::newRow("drawn picture of as many parts as it may have")
            << QStringList {"svg 100x100 4000"} << -1 << "";
    QTest::newRow("drawn picture of one part more")
            << QStringList {"svg 100x100 4001"} << 0 << "more than 4000 parts";
    // The work is the pixels times the parts: 4,000,000 x 100 = 400 million, the most for one
    // picture. The next two rows go past it by one row of pixels (400.2 million) and by one part
    // (404 million).
    QTest::newRow("drawn picture at the work limit")
            << QStringList {"svg 2000x2000 100"} << -1 << "";
    QTest::newRow("drawn picture one row past it")
            << QStringList {"svg 2000x2001 100"} << 0 << "its 100 parts over 2000 x 2001 pixels";
    QTest::newRow("drawn picture one part past it")
            << QStringList {"svg 2000x2000 101"} << 0 << "its 101 parts";
    // 400 + 200 + 200 million is 800 million, the page's limit. One part more in the last picture
    // makes 801 million.
    QTest::newRow("drawn pictures summing to the page's work")
            << QStringList {"svg 2000x2000 100", "svg 1000x1000 200", "svg 1000x1000 200"} << -1
            << "";
    QTest::newRow("drawn pictures one past it")
            << QStringList {"svg 2000x2000 100", "svg 1000x1000 200", "svg 1000x1000 201"} << 2
            << "the drawn pictures of this page";
    QTest::newRow("a picture refused takes nothing")
            << QStringList {"picture 4097x4096", "picture 4096x4096", "picture 4096x4096",
                            "picture 4096x4096", "picture 4096x4096"}
            << 0 << "larger than";
}

// Plays the takes of a row against one HelpPageBudget, which keeps the sums from take to take. An
// empty answer means the take was granted; otherwise it is the reason for refusing.
void TestHelpLimits::budget()
{
    QFETCH(QStringList, takes);
    QFETCH(int, refused);
    QFETCH(QString, why);
    HelpPageBudget budget;
    int firstRefused = -1;
    QString reason;
    for (int i = 0; i < takes.size(); ++i) {
        const QStringList w = takes[i].split(QLatin1Char(' '));
        QString r;
        if (w[0] == QLatin1String("page")) {
            budget.startPage();
            continue;
        }
        if (w[0] == QLatin1String("bytes")) {
            r = budget.takeBytes(w[1].toLongLong());
        } else {
            // "4096x4097" is split into width and height. A picture without parts, such as a PNG,
            // passes -1 for their number, so only the rows with "svg" are held to the limits on
            // drawing.
            const QStringList wh = w[1].split(QLatin1Char('x'));
            const QSize size(wh[0].toInt(), wh[1].toInt());
            r = budget.takePicture(size, w[0] == QLatin1String("svg") ? w[2].toInt() : -1);
        }
        if (!r.isEmpty() && firstRefused < 0) {
            firstRefused = i;
            reason = r;
        }
    }
    QCOMPARE(firstRefused, refused);
    // Any text contains the empty one, so for rows that expect no refusal the number compared
    // above is the real check.
    QVERIFY2(reason.contains(why), qPrintable(reason));
}

// Nothing here needs a window, so the test runs without a display.
QTEST_GUILESS_MAIN(TestHelpLimits)
#include "tst_helplimits.moc"
