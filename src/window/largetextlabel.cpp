// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/largetextlabel.h"

#include "window/largeglyphs.h"
#include "window/plaintext.h"
#include "window/wordink.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace kel {

namespace {
// One store of glyph images for every such label.
LargeGlyphs &labelGlyphs()
{
    // Made at first use. Widgets paint in the GUI thread only, so the shared store needs no lock.
    static LargeGlyphs glyphs;
    return glyphs;
}

} // namespace

LargeTextLabel::LargeTextLabel(QWidget *parent) : QLabel(parent)
{
    makePlain(this);
}

void LargeTextLabel::setShownText(const QString &text)
{
    if (this->text() == text)
        return;
    setText(text);
}

// paintWords() opens its painter only after its last check, so when it returns false paintText()
// still starts from the untouched background.
void LargeTextLabel::paintEvent(QPaintEvent *event)
{
    if (wordsApply() && paintWords())
        return;
    paintText(event);
}

// These changes can alter the kept pictures or the line's measures. A new text is not among them,
// because words are kept by their own text and outlive it; a new pixel ratio is noticed in
// paintWords() through look_.
void LargeTextLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ActivationChange:
        dropWords();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

// A 43 pixel font at ratio 1.5 comes to 64.5 and rounds to 65, just past Qt's cached size; at
// ratio 1 it stays 43 and is left to Qt.
int LargeTextLabel::devicePixelSize() const
{
    return static_cast<int>(std::lround(QFontInfo(font()).pixelSize() * devicePixelRatioF()));
}

// Exactly 64 still goes to Qt. A text with a line break does too, since LargeGlyphs lays out one
// line only.
bool LargeTextLabel::fromGlyphImages() const
{
    return devicePixelSize() > LargeGlyphs::QtCachedPixelSize
            && !text().contains(QLatin1Char('\n'));
}

bool LargeTextLabel::wordsApply() const
{
    // The images are opaque: what they cover must be the label's own solid
    // background, filled by Qt before each paint. The rest is what QLabel
    // would lay out otherwise than one line of words side by side.
    const QBrush &background = palette().brush(backgroundRole());
    const QFont &f = font();
    // QLabel's default indent is negative, which means no indent only while the frame width is 0;
    // with a frame it would shift the text by half an "x".
    return autoFillBackground() && background.style() == Qt::SolidPattern
            && background.color().alpha() == 255 && frameWidth() == 0 && indent() <= 0
            && !wordWrap() && buddy() == nullptr && movie() == nullptr
            && textFormat() == Qt::PlainText && layoutDirection() == Qt::LeftToRight
            && !f.underline() && !f.strikeOut() && !f.overline() && f.letterSpacing() == 0
            && f.wordSpacing() == 0
            && (isEnabled() || !style()->styleHint(QStyle::SH_DitherDisabledText, nullptr, this))
            && wordsFitText(text());
}

// Clears the measures with the images, since both belong to one look. The empty look has ratio 0,
// which no real screen matches, so the next paintWords() fills it in again. The clock may run on,
// as only the order of its values counts.
void LargeTextLabel::dropWords()
{
    words_.clear();
    wordBytes_ = 0;
    line_.reset();
    look_ = Look {};
}

// Needs look_ and line_ as paintWords() sets them. The key is the text alone, so colours, font and
// ratio must be those of look_ for every kept word. The reference holds only until the next call,
// which may evict or rehash.
const LargeTextLabel::Word &LargeTextLabel::word(const QString &text)
{
    if (const auto it = words_.find(text); it != words_.end()) {
        it->used = ++clock_;
        return *it;
    }
    const QColor background = QColor::fromRgba(look_.background);
    const QColor colour = QColor::fromRgba(look_.text);
    WordPicture picture;
    if (line_->glyphImages) {
        picture = wordFromGlyphs(labelGlyphs(), line_->deviceFont, text, colour, background.rgb());
    } else {
        const double dpr = look_.ratio;
        const QFontMetricsF fm(font());
        // The label's font resolved as on its screen, in device pixels.
        const double lineHeight = fm.height() * dpr;
        picture = wordDrawnByQt({font(), dpr, logicalDpiX(), logicalDpiY(),
                                 fm.horizontalAdvance(text) * dpr, lineHeight, fm.ascent() * dpr,
                                 static_cast<int>(std::ceil(lineHeight / 2))},
                                text, colour, background.rgb());
    }
    Word made {picture.image, picture.offset, picture.advance, ++clock_};
    // Room is made before the insertion, so the new word cannot evict itself. With 5.9 MiB kept
    // and 0.3 MiB to add, the oldest words go until the sum is within 6 MiB. One image larger than
    // the budget empties the store and is kept all the same; the test for an empty store ends the
    // loop then.
    while (wordBytes_ + made.image.sizeInBytes() > WordBudgetBytes && !words_.isEmpty()) {
        const auto oldest =
                std::min_element(words_.begin(), words_.end(),
                                 [](const Word &a, const Word &b) { return a.used < b.used; });
        // Must come before the erase, after which the iterator is no longer valid.
        wordBytes_ -= oldest->image.sizeInBytes();
        words_.erase(oldest);
    }
    wordBytes_ += made.image.sizeInBytes();
    return *words_.insert(text, made);
}

// Works in device pixels and in three passes: the words are fetched and set side by side, their
// corners are checked for overlap, and only then is anything painted.
bool LargeTextLabel::paintWords()
{
    const double dpr = devicePixelRatioF();
    const QPalette &pal = palette();
    const Look look {font(), pal.color(foregroundRole()).rgba(), pal.color(backgroundRole()).rgba(),
                     dpr};
    // Compared at each paint, so a look that changed without a change event cannot bring back old
    // images.
    if (!(look == look_)) {
        dropWords();
        look_ = look;
    }
    if (!line_) {
        Line line;
        line.glyphImages = fromGlyphImages();
        if (line.glyphImages) {
            line.deviceFont = font();
            line.deviceFont.setPixelSize(devicePixelSize());
        }
        const QFontMetricsF fm(line.glyphImages ? line.deviceFont : font());
        // The device font already has its device size, so its metrics are taken as they are; the
        // label's own font is measured in logical pixels and scaled.
        const double scale = line.glyphImages ? 1 : dpr;
        line.ascent = fm.ascent() * scale;
        line.height = fm.height() * scale;
        line.space = fm.horizontalAdvance(QLatin1Char(' ')) * scale;
        line_ = line;
    }
    const double ascent = line_->ascent;
    const double height = line_->height;

    struct Placed
    {
        QImage image;
        QPoint offset;
        double x; // of the word's origin from the line's start
    };
    // Holds copies, because a later word() call may evict an earlier word of this same line. A
    // QImage copy shares its pixels, so this costs little.
    QVarLengthArray<Placed, 8> placed;
    const QString shown = text();
    double x = 0;
    qsizetype i = 0;
    while (i < shown.size()) {
        // Each space counts by itself, so leading, doubled and trailing spaces keep their width. A
        // first word 300 wide and a space of 20 put the next word at 320.
        if (shown[i] == QLatin1Char(' ')) {
            x += line_->space;
            ++i;
            continue;
        }
        qsizetype end = shown.indexOf(QLatin1Char(' '), i);
        if (end < 0)
            end = shown.size();
        const Word &w = word(shown.mid(i, end - i));
        placed.append({w.image, w.offset, x});
        x += w.advance;
        i = end;
    }

    const int m = margin();
    const QRect cr = contentsRect().adjusted(m, m, -m, -m);
    const QRectF box(QPointF(cr.topLeft()) * dpr, QSizeF(cr.size()) * dpr);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    double left = box.left();
    // A line of 500 in a box of 800 moves right by 150. A line wider than the box gives a negative
    // shift and hangs over both sides alike.
    if (align & Qt::AlignHCenter)
        left += (box.width() - x) / 2;
    else if (align & Qt::AlignRight)
        left += box.width() - x;
    double top = box.top();
    if (align & Qt::AlignVCenter)
        top += (box.height() - height) / 2;
    else if (align & Qt::AlignBottom)
        top += box.height() - height;
    // Rounded once for the whole line, so all words stand on the same pixel row.
    const int baseline = static_cast<int>(std::lround(top + ascent));

    // Where one word's ink would reach another's, the second image would
    // paint its background over the first's ink: such a line is left to the
    // whole-line drawing.
    int reached = std::numeric_limits<int>::min();
    QVarLengthArray<QPoint, 8> at;
    for (const Placed &w : placed) {
        const QPoint corner =
                QPoint(static_cast<int>(std::lround(left + w.x)), baseline) + w.offset;
        // A word without ink covers nothing, but its corner is still added to keep the two lists
        // in step for the painting loop.
        if (w.image.isNull()) {
            at.append(corner);
            continue;
        }
        if (corner.x() <= reached)
            return false;
        // The last column covered, counted inclusively: an image at 10 that is 5 wide reaches 14,
        // so the next may start at 15 but not at 14.
        reached = corner.x() + w.image.width() - 1;
        at.append(corner);
    }
    QPainter p(this);
    // Undoes the widget's own scaling, so each image pixel lands on one device pixel.
    p.setTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    for (qsizetype k = 0; k < placed.size(); ++k)
        if (!placed[k].image.isNull())
            p.drawImage(at[k], placed[k].image);
    return true;
}

// The fallback for lines that paintWords() cannot take. Text at or below Qt's cached size goes to
// QLabel; larger text is placed here in device pixels and drawn from the shared glyph images.
void LargeTextLabel::paintText(QPaintEvent *event)
{
    if (!fromGlyphImages()) {
        QLabel::paintEvent(event);
        return;
    }
    const double dpr = devicePixelRatioF();
    QFont font = this->font();
    // In device pixels, so that the glyphs are made at the size they show.
    font.setPixelSize(devicePixelSize());
    const QFontMetricsF fm(font);
    const QRectF box(QRectF(contentsRect()).topLeft() * dpr, QSizeF(contentsRect().size()) * dpr);
    double x = box.left();
    const double advance = fm.horizontalAdvance(text());
    if (alignment() & Qt::AlignHCenter)
        x += (box.width() - advance) / 2;
    else if (alignment() & Qt::AlignRight)
        x += box.width() - advance;
    double top = box.top();
    if (alignment() & Qt::AlignVCenter)
        top += (box.height() - fm.height()) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += box.height() - fm.height();
    QPainter p(this);
    p.setTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    // An enabled label takes the Active colour even while its window is inactive.
    const QColor colour =
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    labelGlyphs().draw(p, font, QPointF(std::round(x), std::round(top + fm.ascent())), text(),
                       colour);
}

} // namespace kel
