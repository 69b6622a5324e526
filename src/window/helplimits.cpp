// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/helplimits.h"

#include "window/language.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace kel {

namespace {

// Keeps help pages and style sheets within the sizes the help lays out, working on the text itself
// rather than on a parsed document. The page scan steps from tag to tag with nextMarkup, the style
// scan from declaration to declaration, and both record their changes in an Edits object, which
// builds the new text and the reader's notes at the end. Changes must therefore be recorded in
// ascending position without overlapping. Separate checks measure nesting, confine file urls to a
// folder, count SVG parts and charge a page's resources to a HelpPageBudget. Tag and property
// names are compared exactly, so they must be lower case.
bool isOneOf(QStringView tag, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(),
                       [tag](const char *n) { return tag == QLatin1String(n); });
}

// Elements that never hold anything.
bool holdsNothing(QStringView tag)
{
    return isOneOf(tag,
                   {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
                    "param", "source", "track", "wbr"});
}

// Closes what a new `tag` ends without an end tag of its own: a paragraph
// ends at the next block, a list item at the next item of its list, a cell at
// the next cell of its row, a row at the next row of its table.
void closeImplied(std::vector<QString> &open, QStringView tag)
{
    // Searches from the innermost open element outwards and cuts the stack at the first one in
    // `ended`, dropping whatever was still open within it. Meeting one of `stops` first leaves the
    // stack alone: with ul, li, b open a new li leaves ul, but with ul, li, ul open it closes
    // nothing, because the inner list starts its own items.
    auto closeUpTo = [&open](std::initializer_list<const char *> ended,
                             std::initializer_list<const char *> stops) {
        // The index is unsigned, so it is tested before it is decremented; the loop ends after
        // index 0 instead of wrapping round.
        for (std::size_t i = open.size(); i-- > 0;) {
            if (isOneOf(open[i], stops))
                return;
            if (isOneOf(open[i], ended)) {
                open.resize(i);
                return;
            }
        }
    };
    if (isOneOf(tag,
                {"p", "div", "ul", "ol", "dl", "table", "blockquote", "pre", "h1", "h2", "h3", "h4",
                 "h5", "h6", "hr", "center", "address"})) {
        // Only a paragraph that is itself innermost is ended. With a b element still open inside
        // it, both stay on the stack and count towards the depth.
        if (!open.empty() && open.back() == QLatin1String("p"))
            open.pop_back();
    }
    if (tag == QLatin1String("li"))
        closeUpTo({"li"}, {"ul", "ol", "table"});
    if (tag == QLatin1String("dt") || tag == QLatin1String("dd"))
        closeUpTo({"dt", "dd"}, {"dl", "table"});
    if (tag == QLatin1String("td") || tag == QLatin1String("th"))
        closeUpTo({"td", "th"}, {"tr", "table"});
    if (tag == QLatin1String("tr"))
        closeUpTo({"tr"}, {"table"});
    if (isOneOf(tag, {"thead", "tbody", "tfoot"}))
        closeUpTo({"thead", "tbody", "tfoot"}, {"table"});
    if (tag == QLatin1String("option"))
        closeUpTo({"option"}, {"select"});
}

// One piece of markup: a tag, or a comment or declaration (empty name).
struct Markup
{
    qsizetype begin = 0;
    qsizetype end = 0; // one past the closing '>'
    qsizetype nameEnd = 0;
    QString name; // lower case
    bool closing = false;
    bool selfClosed = false;
};

// The next piece of markup at or after `from`; begin == html.size() when
// there is none.
Markup nextMarkup(QStringView html, qsizetype from)
{
    const qsizetype n = html.size();
    Markup m;
    qsizetype i = html.indexOf(QLatin1Char('<'), from);
    if (i < 0) {
        // An empty piece at the end of the text. Wherever there is markup, end is greater than
        // begin, so a caller that goes on from end always advances and its loop finishes.
        m.begin = m.end = n;
        return m;
    }
    m.begin = i;
    if (html.mid(i, 4) == QLatin1String("<!--")) {
        // A comment may contain '>', so only its own terminator ends it; without one it takes the
        // rest of the text.
        const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
        m.end = end < 0 ? n : end + 3;
        return m;
    }
    qsizetype s = i + 1;
    while (s < n && html[s].isSpace())
        ++s;
    if (s < n && (html[s] == QLatin1Char('!') || html[s] == QLatin1Char('?'))) {
        const qsizetype end = html.indexOf(QLatin1Char('>'), s);
        m.end = end < 0 ? n : end + 1;
        return m;
    }
    m.closing = s < n && html[s] == QLatin1Char('/');
    if (m.closing)
        ++s;
    // Stopping at '/' lets "br/" give the name br. The name stays empty for a bare "<>", which
    // callers then skip as they skip a comment.
    qsizetype e = s;
    while (e < n && !html[e].isSpace() && html[e] != QLatin1Char('>') && html[e] != QLatin1Char('/')
           && html[e] != QLatin1Char('<'))
        ++e;
    m.name = html.mid(s, e - s).toString().toLower();
    m.nameEnd = e;
    // The end of the tag, past quoted attribute values.
    QChar quote;
    // A '>' within quotes belongs to the attribute value, as in alt="a > b", and does not end the
    // tag. A quote that is never closed carries the tag to the end of the text.
    qsizetype k = e;
    for (; k < n; ++k) {
        const QChar c = html[k];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            break;
        }
    }
    // k > e asks for a slash after the name. In "</>" the only slash is the one that marks an end
    // tag, and it must not count as self-closing too.
    m.selfClosed = k > e && html[k - 1] == QLatin1Char('/');
    m.end = k < n ? k + 1 : n;
    return m;
}

// How a size is limited, and what a number without a unit means there.
enum class Sizing { Spacing, Extent, FontSize, Font, LineHeight, Indent };

// The bound for one kind of size, held once in pixels and once as a percentage, since a percentage
// cannot be converted without knowing what it refers to.
struct Limit
{
    double pixels;
    double plainFactor; // pixels per unit of a number without a unit; 0: not a size
    double percentAtMost;
};

// Where a percentage refers to the font size, 16 pixels count as 100 percent, so a bound of 32
// pixels would allow 200 percent. Indents are counted in levels of 40 pixels: four times
// MaxHelpSpacing comes to MaxHelpSpacing / 10 levels.
Limit limitOf(Sizing sizing)
{
    switch (sizing) {
    case Sizing::Spacing:
        return {MaxHelpSpacing, 1, 100};
    case Sizing::Extent:
        return {MaxHelpExtent, 1, 100};
    case Sizing::FontSize:
        return {MaxHelpFontSize, 1, MaxHelpFontSize * 100.0 / 16};
    case Sizing::Font: // a weight has no unit
        return {MaxHelpFontSize, 0, MaxHelpFontSize * 100.0 / 16};
    case Sizing::LineHeight: // a number alone is a multiple of the font size
        return {MaxHelpSpacing, 16, MaxHelpSpacing * 100.0 / 16};
    case Sizing::Indent: // the text browser indents by 40 pixels a level
        return {MaxHelpSpacing * 4, 40, 100};
    }
    return {MaxHelpSpacing, 1, 100};
}

// Tells which bound a CSS property falls under. `name` must be lower case. On false `*sizing` is
// not written, so a caller may read it only after true. The margin, padding, border and outline
// families are matched by prefix, which takes in margin-left as well as margin.
bool sizingOfProperty(QStringView name, Sizing *sizing)
{
    if (isOneOf(name, {"width", "height", "min-width", "max-width", "min-height", "max-height"}))
        *sizing = Sizing::Extent;
    else if (name == QLatin1String("font-size"))
        *sizing = Sizing::FontSize;
    else if (name == QLatin1String("font"))
        *sizing = Sizing::Font;
    else if (name == QLatin1String("line-height"))
        *sizing = Sizing::LineHeight;
    else if (isOneOf(name, {"-qt-block-indent", "-qt-list-indent"}))
        *sizing = Sizing::Indent;
    else if (name.startsWith(QLatin1String("margin")) || name.startsWith(QLatin1String("padding"))
             || name.startsWith(QLatin1String("border"))
             || name.startsWith(QLatin1String("outline"))
             || isOneOf(name, {"text-indent", "letter-spacing", "word-spacing"}))
        *sizing = Sizing::Spacing;
    else
        return false;
    return true;
}

// Pixels per unit; 0 for a unit that is not a length Kelvane knows.
double pixelsPer(QStringView unit)
{
    // Absolute units follow from 96 pixels to the inch: a point is 1/72 inch, a pica 12 points or
    // 16 pixels, and a q a quarter of a millimetre.
    const QString u = unit.toString().toLower();
    if (u == QLatin1String("px"))
        return 1;
    if (u == QLatin1String("pt"))
        return 96.0 / 72;
    if (u == QLatin1String("pc"))
        return 16;
    if (u == QLatin1String("in"))
        return 96;
    if (u == QLatin1String("cm"))
        return 96 / 2.54;
    if (u == QLatin1String("mm"))
        return 96 / 25.4;
    if (u == QLatin1String("q"))
        return 96 / 101.6;
    // Units relative to a font are all reckoned at 16 pixels, whatever font size the element
    // really has, because the scan does not work out inherited styles.
    if (isOneOf(u, {"em", "rem", "ex", "ch"}))
        return 16;
    return 0;
}

// The context given here must stay the same as the one in the QT_TRANSLATE_NOOP marks, or the
// translations are not found and the source text is shown.
QString limitText(const char *source)
{
    return QCoreApplication::translate("kel::HelpLimits", source);
}

// Keeps a quoted size to 24 characters in a note: 24 pass whole, while 25 become the first 21 and
// three dots.
QString shortened(QStringView s)
{
    return s.size() > 24 ? s.left(21).toString() + QStringLiteral("...") : s.toString();
}

// The changes made to one text, applied at the end in order.
class Edits
{
public:
    // Positions refer to the unchanged text, not to the result of earlier edits. A `length` of 0
    // inserts; an empty `with` deletes.
    void replace(qsizetype at, qsizetype length, QString with)
    {
        edits_.push_back({at, length, std::move(with)});
    }
    void madeSmaller(QStringView what, QStringView asked, const QString &shown)
    {
        // Only the first four sizes are spelled out, which keeps the note short on a page with
        // hundreds; the rest are merely counted.
        if (smaller_.size() < 4)
            smaller_
                    //: %1 a size's name as the page writes it ("width", "margin-left"), %2
                    //: the size it asked for, %3 the size shown
                    << limitText(QT_TRANSLATE_NOOP("kel::HelpLimits", "%1 %2 as %3"))
                               .arg(what, shortened(asked), shown);
        ++smallerCount_;
    }
    void leftOutPicture() { ++leftOutPictures_; }
    // Called once per word that was too long, with the length of the whole word and not of its
    // pieces.
    void brokenWord(qsizetype length)
    {
        ++brokenWords_;
        longestWord_ = std::max(longestWord_, length);
    }

    QString applied(QStringView text) const
    {
        QString out;
        out.reserve(text.size() + qsizetype(edits_.size()));
        qsizetype from = 0;
        // Copies the untouched stretch before each edit, then the replacement, and goes on after
        // the replaced part. An edit lying before the end of the previous one would make that
        // stretch's length negative and spoil the result.
        for (const Edit &e : edits_) {
            out += text.mid(from, e.at - from);
            out += e.with;
            from = e.at + e.length;
        }
        out += text.mid(from);
        return out;
    }

    QStringList notes() const
    {
        QStringList notes;
        // Grouped as the window's language groups them: "1,001" is a thousand
        // and one in English but one and a bit in German and French.
        auto number = [](qint64 v) {
            // Works on a copy of the locale; clearing its options brings group separators back in
            // if the locale in use was set to leave them out.
            QLocale l = languageInUse().locale;
            l.setNumberOptions({});
            return l.toString(v);
        };
        if (smallerCount_ > 0) {
            //: %1 lists the sizes; this may follow "In the style sheet x: " with its
            //: first letter made small
            QString s =
                    limitText(QT_TRANSLATE_NOOP(
                                      "kel::HelpLimits",
                                      "Sizes larger than the help lays out were made smaller: %1"))
                            .arg(smaller_.join(QStringLiteral(", ")));
            // With seven sizes reduced, four are listed and the sentence ends in "and 3 more".
            if (smallerCount_ > smaller_.size())
                s += limitText(QT_TRANSLATE_NOOP("kel::HelpLimits", " and %1 more"))
                             .arg(smallerCount_ - smaller_.size());
            notes << s + QLatin1Char('.');
        }
        if (brokenWords_ > 0) {
            // With a single broken word, longestWord_ is that word's own length, so the singular
            // sentence can name it.
            notes << (brokenWords_ == 1
                              ? limitText(
                                        QT_TRANSLATE_NOOP(
                                                "kel::HelpLimits",
                                                "A word of %1 characters was broken into lines of "
                                                "%2 characters."))
                                        .arg(number(longestWord_), number(MaxHelpWord))
                              : limitText(QT_TRANSLATE_NOOP(
                                                  "kel::HelpLimits",
                                                  "%1 words longer than %2 characters (the longest "
                                                  "%3) were broken into lines."))
                                        .arg(number(brokenWords_), number(MaxHelpWord),
                                             number(longestWord_)));
        }
        if (leftOutPictures_ > 0) {
            notes << (leftOutPictures_ == 1
                              ? limitText(QT_TRANSLATE_NOOP("kel::HelpLimits",
                                                            "One picture past the first %1 of this "
                                                            "page was not "
                                                            "shown."))
                                        .arg(number(MaxHelpPictures))
                              : limitText(QT_TRANSLATE_NOOP(
                                                  "kel::HelpLimits",
                                                  "%1 pictures past the first %2 of this page were "
                                                  "not shown."))
                                        .arg(number(leftOutPictures_), number(MaxHelpPictures)));
        }
        return notes;
    }

private:
    struct Edit
    {
        qsizetype at;
        qsizetype length;
        QString with;
    };
    // In ascending order of position, as applied() relies on.
    std::vector<Edit> edits_;
    QStringList smaller_;
    int smallerCount_ = 0;
    int brokenWords_ = 0;
    int leftOutPictures_ = 0;
    // Counted in displayed characters, a character reference such as &amp; being one.
    qsizetype longestWord_ = 0;
};

// Accepts 5, .5, -5 and +.5, but not a sign or a dot on its own. Looking ahead never goes past the
// end of `s`, so callers cut the view to the range they are reading.
bool startsNumber(QStringView s, qsizetype i)
{
    const qsizetype n = s.size();
    auto digit = [&](qsizetype k) { return k < n && s[k].isDigit(); };
    if (digit(i))
        return true;
    if (i < n && s[i] == QLatin1Char('.'))
        return digit(i + 1);
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        return digit(i + 1) || (i + 2 < n && s[i + 1] == QLatin1Char('.') && digit(i + 2));
    return false;
}

// A CSS number with its unit: [begin, numberEnd) the number, [numberEnd,
// end) the unit.
struct CssNumber
{
    qsizetype begin;
    qsizetype numberEnd;
    qsizetype end;
};

// The number that starts at `i` (startsNumber is true there), read up to `to`.
CssNumber readCssNumber(QStringView text, qsizetype i, qsizetype to)
{
    CssNumber n {i, i, i};
    if (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))
        ++i;
    while (i < to && (text[i].isDigit() || text[i] == QLatin1Char('.')))
        ++i;
    auto digitAt = [&](qsizetype k) { return k < to && text[k].isDigit(); };
    // An e is an exponent only if a digit follows it, with or without a sign between: 2e3px is the
    // number 2e3 with the unit px, whereas 2em is the number 2 with the unit em.
    if (i + 1 < to && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        const bool sign = text[i + 1] == QLatin1Char('-') || text[i + 1] == QLatin1Char('+');
        if (digitAt(i + 1) || (sign && digitAt(i + 2))) {
            // Steps over the e and the character after it, which is either the sign or the
            // exponent's first digit.
            i += 2;
            while (digitAt(i))
                ++i;
        }
    }
    n.numberEnd = i;
    while (i < to && (text[i].isLetter() || text[i] == QLatin1Char('%')))
        ++i;
    n.end = i;
    return n;
}

// The largest magnitude `unit` may have under `limit`; 0 when the unit is
// not a length Kelvane bounds.
double largestIn(QStringView unit, const Limit &limit)
{
    // Turns the pixel bound into the unit the page used, so that the value can be compared and
    // rewritten without changing its unit. A bound of 96 pixels, for example, is 72 in points and
    // 1 in inches.
    if (unit == QLatin1String("%"))
        return limit.percentAtMost;
    const double factor = unit.isEmpty() ? limit.plainFactor : pixelsPer(unit);
    return factor > 0 ? limit.pixels / factor : 0;
}

// A number can start at `i`: not inside a name, a hex colour or another number.
bool atNumberBoundary(QStringView text, qsizetype from, qsizetype i)
{
    if (i == from)
        return true;
    // Keeps the scan from starting midway: in #102030 each digit follows either the hash or
    // another digit, so none is taken for a size. For -5 the number starts at the sign, not at the
    // digit after it.
    const QChar p = text[i - 1];
    return !(p.isLetterOrNumber() || p == QLatin1Char('#') || p == QLatin1Char('-')
             || p == QLatin1Char('_') || p == QLatin1Char('.'));
}

// Numbers of a CSS value [from, to) of `text`; those past the limit of
// `sizing` are made smaller. Numbers inside parentheses (colours, urls) are
// not sizes.
void boundCssValue(QStringView text, qsizetype from, qsizetype to, QStringView property,
                   Sizing sizing, Edits &edits)
{
    const Limit limit = limitOf(sizing);
    int parens = 0;
    qsizetype i = from;
    while (i < to) {
        const QChar c = text[i];
        if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            // Parentheses may nest, so they are counted; a stray closing one leaves the count at 0
            // rather than making it negative.
            parens = c == QLatin1Char('(') ? parens + 1 : std::max(0, parens - 1);
            ++i;
            continue;
        }
        // The view is cut at `to` so that a sign or dot ending this value is not joined to digits
        // that follow the value.
        if (parens > 0 || !atNumberBoundary(text, from, i) || !startsNumber(text.first(to), i)) {
            ++i;
            continue;
        }
        const CssNumber n = readCssNumber(text, i, to);
        // Moves past number and unit before anything is decided, so that each way on from here
        // makes progress.
        i = n.end;
        const QStringView unit = text.mid(n.numberEnd, n.end - n.numberEnd);
        bool ok = false;
        const double value = text.mid(n.begin, n.numberEnd - n.begin).toDouble(&ok);
        const double atMost = largestIn(unit, limit);
        // The magnitude is compared, so a large negative margin is bounded as well. A bound of 0
        // means the number is no size here: in the font value "700 12px/1.5 Arial" only the 12 is
        // checked.
        if (!ok || atMost <= 0 || std::abs(value) <= atMost)
            continue;
        // Rounded towards zero, so that the number written is within the limit.
        const QString written =
                QString::number(std::copysign(std::floor(atMost * 1000) / 1000, value));
        // Only the number is replaced; the unit stays in the text where it stood, and is added
        // again just for the note.
        edits.replace(n.begin, n.numberEnd - n.begin, written);
        edits.madeSmaller(property, text.mid(n.begin, n.end - n.begin), written + unit.toString());
    }
}

// The declarations of a style attribute or of a style sheet's rules in
// [from, to) of `text`; `inRule` when [from, to) is itself a list of
// declarations (a style attribute).
void boundCss(QStringView text, qsizetype from, qsizetype to, bool inRule, Edits &edits)
{
    // Outside a rule, at depth 0, a colon belongs to a selector such as a:hover and must not be
    // read as a declaration. A style attribute has no braces of its own and so starts at depth 1.
    int depth = inRule ? 1 : 0;
    // Where the declaration being read starts; it moves on past each separator.
    qsizetype segment = from;
    auto declaration = [&](qsizetype end) {
        if (depth < 1)
            return;
        const QStringView d = text.mid(segment, end - segment);
        const qsizetype colon = d.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return;
        const QString name = d.first(colon).trimmed().toString().toLower();
        Sizing sizing;
        // The value's position is given within the whole text, because that is what the recorded
        // edits refer to.
        if (sizingOfProperty(name, &sizing))
            boundCssValue(text, segment + colon + 1, end, name, sizing, edits);
    };
    qsizetype i = from;
    while (i < to) {
        const QChar c = text[i];
        if (c == QLatin1Char('/') && i + 1 < to && text[i + 1] == QLatin1Char('*')) {
            declaration(i);
            // The search is cut at `to`, so an end mark beyond this range is not found; a comment
            // left open takes the rest of the range.
            const qsizetype end = text.first(to).indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? to : end + 2;
            segment = i;
            continue;
        }
        if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char(';')) {
            // What stands before an opening brace is a selector or an at-rule, even inside a media
            // block, so it is dropped rather than read as a declaration.
            if (c != QLatin1Char('{'))
                declaration(i);
            if (c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char('}'))
                depth = std::max(inRule ? 1 : 0, depth - 1);
            segment = i + 1;
        }
        ++i;
    }
    // The last declaration often has no semicolon after it.
    declaration(to);
}

// Sizes a tag's attributes may set, by element.
bool sizingOfAttribute(QStringView tag, QStringView attribute, Sizing *sizing)
{
    // Both names must be lower case. As with properties, `*sizing` is set only when the result is
    // true.
    if (tag == QLatin1String("table")
        && isOneOf(attribute, {"cellpadding", "cellspacing", "border"})) {
        *sizing = Sizing::Spacing;
        return true;
    }
    if (isOneOf(tag, {"table", "td", "th", "img"}) && isOneOf(attribute, {"width", "height"})) {
        *sizing = Sizing::Extent;
        return true;
    }
    if (tag == QLatin1String("hr") && attribute == QLatin1String("width")) {
        *sizing = Sizing::Extent;
        return true;
    }
    return false;
}

// A size attribute's value [from, to): a whole number of pixels or a percentage.
void boundAttribute(QStringView text, qsizetype from, qsizetype to, QStringView attribute,
                    Sizing sizing, Edits &edits)
{
    // The trimmed view still points into `text`, which is what allows its position to be worked
    // out further down.
    const QStringView value = text.mid(from, to - from).trimmed();
    qsizetype digits = 0;
    while (digits < value.size() && value[digits].isDigit())
        ++digits;
    // Values that do not begin with a digit, such as auto or a signed number, are left as they
    // are.
    if (digits == 0)
        return;
    const Limit limit = limitOf(sizing);
    // Anything but a percent sign straight after the digits is ignored, and the number then counts
    // as pixels.
    const bool percent = value.mid(digits).startsWith(QLatin1Char('%'));
    const double atMost = percent ? limit.percentAtMost : limit.pixels;
    if (value.first(digits).toDouble() <= atMost)
        return;
    const QString bounded =
            QString::number(qint64(atMost)) + (percent ? QStringLiteral("%") : QString());
    // The distance between the two pointers is the number of blanks trimmed from the front, so
    // `at` is the position of the first digit.
    const qsizetype at = from + (value.data() - text.mid(from).data());
    // Replaces the digits alone. For a width of 250% against a bound of 100 percent, 250 becomes
    // 100 and the percent sign already in the page completes it; `bounded` carries its own sign
    // for the note.
    edits.replace(at, digits, QString::number(qint64(atMost)));
    edits.madeSmaller(attribute, value, bounded);
}

// The attributes of a start tag; the values of those that set sizes.
void boundAttributes(QStringView html, const Markup &tag, Edits &edits)
{
    // The tag's end lies one past its '>', so the name loop and the unquoted value loop have to
    // stop at that character themselves.
    const qsizetype n = tag.end;
    qsizetype i = tag.nameEnd;
    while (i < n) {
        while (i < n && (html[i].isSpace() || html[i] == QLatin1Char('/')))
            ++i;
        const qsizetype nameBegin = i;
        while (i < n && !html[i].isSpace() && html[i] != QLatin1Char('=')
               && html[i] != QLatin1Char('>') && html[i] != QLatin1Char('/'))
            ++i;
        const QString name = html.mid(nameBegin, i - nameBegin).toString().toLower();
        // Happens at a '>' or at a stray '='. Stepping over the character is needed, or the loop
        // would stay on it for ever.
        if (name.isEmpty()) {
            ++i;
            continue;
        }
        while (i < n && html[i].isSpace())
            ++i;
        // An attribute without a value, such as nowrap; the character reached here already begins
        // the next one.
        if (i >= n || html[i] != QLatin1Char('='))
            continue;
        ++i;
        while (i < n && html[i].isSpace())
            ++i;
        qsizetype valueBegin = i;
        qsizetype valueEnd = i;
        if (i < n && (html[i] == QLatin1Char('"') || html[i] == QLatin1Char('\''))) {
            const QChar quote = html[i];
            valueBegin = i + 1;
            // The closing quote is looked for inside this tag only. If it is missing, the value
            // runs to the tag's end, and the min below keeps i from passing that.
            valueEnd = html.first(n).indexOf(quote, valueBegin);
            if (valueEnd < 0)
                valueEnd = n;
            i = std::min(n, valueEnd + 1);
        } else {
            // An unquoted value may contain slashes, as a path does, so only a blank or the '>'
            // ends it.
            while (i < n && !html[i].isSpace() && html[i] != QLatin1Char('>'))
                ++i;
            valueEnd = i;
        }
        Sizing sizing;
        if (name == QLatin1String("style"))
            boundCss(html, valueBegin, valueEnd, true, edits);
        else if (sizingOfAttribute(tag.name, name, &sizing))
            boundAttribute(html, valueBegin, valueEnd, name, sizing, edits);
    }
}

// Narrower than QChar::isSpace, which also accepts the no-break space. Text joined by no-break
// spaces cannot be wrapped there and has to count as one word.
bool isHtmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r') || c == QLatin1Char('\f');
}

// Where a character reference that starts at `i` ends, or i + 1 when '&'
// starts none.
qsizetype referenceEnd(QStringView html, qsizetype i, qsizetype to)
{
    // Limits how far an ampersand in plain text is followed. For &amp; the result is the position
    // after the semicolon; for "&;" or "a & b" it is the one after the ampersand.
    constexpr qsizetype Longest = 32;
    for (qsizetype k = i + 1; k < to && k <= i + Longest; ++k) {
        if (html[k] == QLatin1Char(';'))
            return k > i + 1 ? k + 1 : i + 1;
        if (!html[k].isLetterOrNumber() && html[k] != QLatin1Char('#'))
            break;
    }
    return i + 1;
}

// Words of the text [from, to) longer than the limit get a break opportunity
// (a zero-width space) after each MaxHelpWord characters; `run` is the
// length of the word the text continues, `total` the word's whole length.
void breakWords(QStringView html, qsizetype from, qsizetype to, qsizetype &run, qsizetype &total,
                Edits &edits)
{
    qsizetype i = from;
    while (i < to) {
        if (isHtmlSpace(html[i])) {
            // Reported only when the word ends, since its full length is not known at the time a
            // break is put in.
            if (total > MaxHelpWord)
                edits.brokenWord(total);
            run = total = 0;
            ++i;
            continue;
        }
        if (html[i] == QChar(0x200B)) { // a break the text has already
            if (total > MaxHelpWord)
                edits.brokenWord(total);
            run = total = 0;
            ++i;
            continue;
        }
        // Tested before the next character is counted, so a word of exactly the limit gets no
        // break, and one of twice the limit gets one break rather than two.
        if (run == MaxHelpWord) {
            edits.replace(i, 0, QString(QChar(0x200B)));
            run = 0;
        }
        ++run;
        ++total;
        // A character reference is stepped over as one character; a break placed inside it would
        // destroy it.
        i = html[i] == QLatin1Char('&') ? referenceEnd(html, i, to) : i + 1;
    }
}

// Elements that start a new line, block or cell. Inline ones such as b or span are absent because
// a word goes on through them: "ab" followed by a bold "cd" is one word of four characters.
bool endsWord(QStringView tag)
{
    return isOneOf(tag,
                   {"p",  "div", "br", "li", "td",  "th",   "tr",         "table",  "ul",
                    "ol", "dl",  "dt", "dd", "hr",  "pre",  "blockquote", "h1",     "h2",
                    "h3", "h4",  "h5", "h6", "img", "body", "html",       "center", "address"});
}

} // namespace

// Returns the greatest number of elements open at once. It gives up as soon as that passes
// `stopAbove`, so a result above the limit says only that it was exceeded, not by how much. Giving
// up early also keeps the stack, and each search through it, short.
int htmlNestingDepth(QStringView html, int stopAbove)
{
    std::vector<QString> open;
    int deepest = 0;
    qsizetype i = 0;
    while (i < html.size()) {
        const Markup tag = nextMarkup(html, i);
        i = tag.end;
        if (tag.name.isEmpty())
            continue;
        if (tag.closing) {
            // An end tag closes the nearest element of its name along with everything opened
            // inside it; one that matches nothing is ignored.
            for (std::size_t j = open.size(); j-- > 0;) {
                if (open[j] == tag.name) {
                    open.resize(j);
                    break;
                }
            }
            continue;
        }
        if (holdsNothing(tag.name))
            continue;
        // Done before the new element is pushed, so that a list of a hundred items without end
        // tags stays two deep instead of growing by one per item.
        closeImplied(open, tag.name);
        if (tag.selfClosed)
            continue;
        open.push_back(tag.name);
        deepest = std::max(deepest, static_cast<int>(open.size()));
        if (deepest > stopAbove)
            return deepest;
    }
    return deepest;
}

// Goes through the page once. `run` and `total` live outside the loop because a word may continue
// across inline tags and comments.
BoundedHelpText boundHelpPage(QStringView html)
{
    Edits edits;
    int pictures = 0;
    qsizetype run = 0;
    qsizetype total = 0;
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const Markup tag = nextMarkup(html, i);
        // The text before the tag is handled before the tag itself, which keeps the edits in
        // order. When no markup is left, tag.begin is the end of the page, so the last stretch is
        // covered too.
        breakWords(html, i, tag.begin, run, total, edits);
        i = tag.end;
        if (tag.name.isEmpty())
            continue;
        // Stands ahead of the test for end tags, because the end of a paragraph separates words
        // just as its start does.
        if (endsWord(tag.name)) {
            if (total > MaxHelpWord)
                edits.brokenWord(total);
            run = total = 0;
        }
        if (tag.closing)
            continue;
        // Skipping the attributes matters here: the whole tag is already replaced, and an edit to
        // its width would fall inside the removed part.
        if (tag.name == QLatin1String("img") && ++pictures > MaxHelpPictures) {
            edits.replace(tag.begin, tag.end - tag.begin, QString());
            edits.leftOutPicture();
            continue;
        }
        boundAttributes(html, tag, edits);
        // What these hold is not text to lay out; a style sheet's sizes are
        // bounded as a linked one's are.
        if (isOneOf(tag.name, {"style", "script", "title"}) && !tag.selfClosed) {
            // Stops at the '<' of the end tag, so that the next round reads it as ordinary markup.
            // Without an end tag the rest of the page belongs to the element.
            qsizetype end = html.indexOf(QStringLiteral("</") + tag.name, i, Qt::CaseInsensitive);
            if (end < 0)
                end = n;
            if (tag.name == QLatin1String("style"))
                boundCss(html, i, end, false, edits);
            i = end;
        }
    }
    // A word that runs up to the end of the page has no blank or tag after it to report it.
    if (total > MaxHelpWord)
        edits.brokenWord(total);
    return {edits.applied(html), edits.notes()};
}

// The whole sheet is scanned from outside any rule, so only what stands within braces is bounded.
BoundedHelpText boundHelpStyleSheet(QStringView css)
{
    Edits edits;
    boundCss(css, 0, css.size(), false, edits);
    return {edits.applied(css), edits.notes()};
}

bool isInsideFolder(const QString &path, const QString &folder)
{
    // Without this an empty folder would become "/", and every absolute path would count as inside
    // it.
    if (folder.isEmpty())
        return false;
    // The slash makes the match end at a folder name: /help/en must not take in
    // /help/english/a.html. The folder itself is not inside either. Only text is compared, so both
    // paths must already be free of "..".
    const QString inside = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(inside) && path.size() > inside.size();
}

// Gives the local path of a file url that lies in `folder`, or an empty string if it is refused.
QString helpPathInFolder(const QUrl &url, const QString &folder)
{
    if (url.scheme() != QLatin1String("file"))
        return {};
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        return {};
    // Qt reads a file url with a host as a network path.
    QUrl here = url;
    here.setHost(QString());
    // Resolves "." and ".." in the text, so that a path cannot climb out of the folder after its
    // beginning has matched.
    const QString local = QDir::cleanPath(here.toLocalFile());
    if (local.isEmpty() || !QDir::isAbsolutePath(local))
        return {};
    // Symbolic links are followed, so a link within the folder that leads elsewhere is refused;
    // `folder` must hence be a canonical path as well. A file that does not exist has no canonical
    // path and is judged by its cleaned one.
    const QString canonical = QFileInfo(local).canonicalFilePath();
    return isInsideFolder(canonical.isEmpty() ? local : canonical, folder) ? local : QString();
}

// Counts start tags: a '<' followed by an ASCII letter. End tags, declarations and processing
// instructions have another character there. Counting ends at stopAbove + 1, which is enough to
// show that the limit was passed.
int svgPartCount(QByteArrayView svg, int stopAbove)
{
    int parts = 0;
    for (qsizetype i = 0; i + 1 < svg.size(); ++i) {
        const char next = svg[i + 1];
        if (svg[i] == '<' && ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'))) {
            if (++parts > stopAbove)
                return parts;
        }
    }
    return parts;
}

// Sets every counter back to its initial value, so that what the previous page used is not held
// against the next.
void HelpPageBudget::startPage()
{
    *this = HelpPageBudget();
}

// An empty result means the bytes were charged to the page; otherwise it is the reason for the
// refusal. A refused resource is not charged, so a smaller one after it may still fit.
QString HelpPageBudget::takeBytes(qint64 bytes)
{
    if (bytes_ + bytes > MaxPageResourceBytes)
        return limitText(QT_TRANSLATE_NOOP(
                                 "kel::HelpLimits",
                                 "the pictures and style sheets of this page pass %1 MB, far more "
                                 "than any help page holds"))
                .arg(MaxPageResourceBytes / (qint64 {1024} * 1024));
    bytes_ += bytes;
    return {};
}

// Answers as takeBytes does. A negative `svgParts` marks a picture that is not an SVG and skips
// the checks on drawing work.
QString HelpPageBudget::takePicture(QSize size, int svgParts)
{
    // A picture without an area is accepted and costs nothing.
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    // Widened before multiplying: 100000 x 100000 is ten thousand million, too much for a 32-bit
    // int.
    const qint64 pixels = qint64(size.width()) * size.height();
    const QString dimensions = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
    if (pixels > MaxPicturePixels)
        return limitText(QT_TRANSLATE_NOOP(
                                 "kel::HelpLimits",
                                 "at %1 pixels it is larger than the %2 million pixels a help "
                                 "picture may have"))
                .arg(dimensions)
                .arg(languageInUse().locale.toString(MaxPicturePixels / 1000000.0, 'f', 1));
    if (pixels_ + pixels > MaxPagePicturePixels)
        return limitText(QT_TRANSLATE_NOOP("kel::HelpLimits",
                                           "the pictures of this page pass %1 million pixels"))
                .arg(languageInUse().locale.toString(MaxPagePicturePixels / 1000000.0, 'f', 1));
    qint64 work = 0;
    if (svgParts >= 0) {
        if (svgParts > MaxSvgParts)
            return limitText(
                           QT_TRANSLATE_NOOP("kel::HelpLimits",
                                             "it has more than %1 parts, more than the help draws"))
                    .arg(MaxSvgParts);
        // Drawing work is estimated as area times parts, so 50 parts over 1000 x 1000 pixels make
        // 50 million. An SVG with no counted part still costs its area once. Both factors have
        // passed their own limits by now.
        work = pixels * std::max(1, svgParts);
        if (work > MaxSvgWork)
            return limitText(QT_TRANSLATE_NOOP(
                                     "kel::HelpLimits",
                                     "its %1 parts over %2 pixels are more than the help draws"))
                    .arg(svgParts)
                    .arg(dimensions);
        if (svgWork_ + work > MaxPageSvgWork)
            return limitText(QT_TRANSLATE_NOOP(
                    "kel::HelpLimits",
                    "the drawn pictures of this page are more than the help draws"));
    }
    // Charged only after the last check, so a picture refused for any reason leaves both totals as
    // they were.
    pixels_ += pixels;
    svgWork_ += work;
    return {};
}

} // namespace kel
