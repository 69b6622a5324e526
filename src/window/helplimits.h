// SPDX-License-Identifier: GPL-3.0-or-later
// What the help window lets a page cost before Qt lays it out: how deep it may
// nest, the sizes it may ask for, how long a word may run, which files it may
// load and how much its pictures may weigh. Plain code on Qt Core, so that each
// limit can be tested at its edge without a window.
//
// Qt's text layout works in 26.6 fixed point: positions past about 33 million
// pixels wrap round, and a page whose cell padding or margins get there lays
// itself out for minutes or for good. A word longer than a line is broken by
// trying every shorter piece, in time that grows with the square of its length.
// A picture is drawn once, in full, before the page shows. The limits below keep
// each of these far from where it hurts and far above what a help page needs.
#pragma once

#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <climits>

namespace kel {

// Deeper than any real help page nests (kel.hlp: 7); Qt lays nested tables
// out in time that grows steeply with their depth, and thousands of levels
// overflow its stack.
inline constexpr int MaxHelpNesting = 32;

// How deep the elements of an HTML text nest, counted as the text browser's
// parser builds them: end tags that may be left out (p, li, td, tr, ...) are
// implied by what follows, elements without content (br, img, ...) and
// elements closed by "/>" hold nothing, and an end tag closes everything
// opened after its element. Counting stops once the depth passes `stopAbove`.
int htmlNestingDepth(QStringView html, int stopAbove = INT_MAX);

// Sizes in pixels (or their equal in other units) a page may set. Spacing is
// what goes round a part (cell padding and spacing, borders, margins, indents,
// line height); an extent is a part's own width or height.
inline constexpr int MaxHelpSpacing = 100;
inline constexpr int MaxHelpExtent = 4096;
inline constexpr int MaxHelpFontSize = 100;
// Longer runs of text without a space are broken after this many characters.
inline constexpr int MaxHelpWord = 1000;
// Pictures a page shows, each use counted: 10,000 uses of one picture 4,096
// pixels high, a line each, take the page past the layout's range.
inline constexpr int MaxHelpPictures = 1000;

// A page or style sheet with every size within the limits; `notes` says, one
// sentence each, what was made smaller or broken (empty when nothing was).
struct BoundedHelpText
{
    QString text;
    QStringList notes;
};

BoundedHelpText boundHelpPage(QStringView html);
BoundedHelpText boundHelpStyleSheet(QStringView css);

// The local path `url` names when the file lies in `folder` (or below it) once
// links are resolved; empty for anything else. `folder` is absolute and has
// its links resolved. The path returned is the one the url names: a folder
// whose name is not valid UTF-8 is reached through /proc/self/fd, and only
// that path opens it.
QString helpPathInFolder(const QUrl &url, const QString &folder);

// The file of `path` counts as inside `folder` (both absolute and clean):
// /x/data2/a is not inside /x/data.
bool isInsideFolder(const QString &path, const QString &folder);

// Pictures and style sheets of one page together: more would be no help page.
inline constexpr qint64 MaxPageResourceBytes = qint64 {32} * 1024 * 1024;
// A picture is drawn at most this large, and all of a page's together.
inline constexpr qint64 MaxPicturePixels = qint64 {4096} * 4096;
inline constexpr qint64 MaxPagePicturePixels = 4 * MaxPicturePixels;
// An SVG picture is drawn part by part over its whole size: its cost is its
// parts times its pixels (20,000 circles on 200 x 200 pixels take about 2 s,
// 2,000 on 2,000 x 2,000 take 6.5 s).
inline constexpr int MaxSvgParts = 4000;
inline constexpr qint64 MaxSvgWork = 400'000'000;
inline constexpr qint64 MaxPageSvgWork = 2 * MaxSvgWork;

// The elements an SVG text holds, counting stops once past `stopAbove`.
int svgPartCount(QByteArrayView svg, int stopAbove = INT_MAX);

// What one page has spent so far; a part that would take a budget past its
// limit is not loaded, and the reason says why, as the end of a sentence
// that begins "The picture x.png was not loaded: ".
class HelpPageBudget
{
public:
    void startPage();
    // A picture or style sheet of `bytes`; empty when it fits.
    QString takeBytes(qint64 bytes);
    // A picture of `size` pixels; `svgParts` for an SVG picture, else -1.
    QString takePicture(QSize size, int svgParts = -1);

private:
    qint64 bytes_ = 0;
    qint64 pixels_ = 0;
    qint64 svgWork_ = 0;
};

} // namespace kel
