// SPDX-License-Identifier: GPL-3.0-or-later
// The Canvas of the main window's client area: a retained list of the drawing
// commands since the last full clear, in logical units, replayed onto
// whatever is painted (the widget in its paint event, or an image). Logical
// units are mapped to device pixels here and nowhere else.
#pragma once

#include "drawing/canvas.h"
#include "drawing/logicalspace.h"
#include "window/commandlist.h"
#include "window/fonts.h"
#include "window/largeglyphs.h"
#include "window/wordink.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kel {

class QtCanvas : public Canvas
{
public:
    QtCanvas();
    ~QtCanvas() override;

    // The device space the commands are mapped to: the logical space spans
    // 0..LogicalRight by 0..LogicalBottom over `device` pixels edge to edge; fonts in points
    // become pixels through the screen's logical DPI and the pixel ratio.
    void setSpace(QSize device, double logicalDpi, double devicePixelRatio);
    QSize deviceSize() const { return device_; }
    // The same, taking the image's size, and the image as the target of
    // flush() (for drawing without a widget: benchmarks and tests).
    void setTarget(QImage *image, double logicalDpi, double devicePixelRatio);
    // Any other paint device (a picture, a vector drawing, a PDF page) of the
    // given size in its own device units, mapped the same way, as the target
    // of flush().
    void setTarget(QPaintDevice *device, QSize deviceSize, double logicalDpi,
                   double devicePixelRatio);
    // Draws the commands added since the last flush onto the target, if
    // there is one; returns the device rectangle they touch (empty when
    // nothing was drawn).
    QRect flush();
    // The device rectangles touched since the last call (or flush), one per
    // command, and forgets them.
    std::vector<QRect> takeDirty();

    // Paints every command that meets the device region onto a painter that
    // works in device pixels, clipped to the region, over the background the
    // list started from.
    void replay(QPainter &painter, const QRegion &deviceRegion) const;
    // The whole list on a new image of the device size.
    QImage render() const;

    // Keeps, beside the list, every command since the last clear with none
    // dropped (for tests that check the dropping).
    void setKeepHistory(bool keep);
    QImage renderHistory() const;
    int commandCount() const { return list_.size(); }
    // Changes with every command added and every clear or new space.
    quint64 revision() const { return revision_; }

    void fillRect(double x1, double y1, double x2, double y2, Rgb colour) override;
    void outlineRect(double x1, double y1, double x2, double y2, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void lineTo(double x, double y, Rgb colour) override;
    void setPoint(double x, double y, Rgb colour) override;
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setLineStyle(LineStyle style) override { style_ = style; }
    void setClip(double x1, double y1, double x2, double y2) override;
    void clearClip() override;
    void setPosition(double x, double y) override
    {
        x_ = x;
        y_ = y;
    }
    void setTextColour(Rgb colour) override { textColour_ = colour; }
    void writeText(const std::string &text) override;
    double textWidth(const std::string &text) override;
    void setFontSize(double points) override;
    double fontSize() const override { return fontPoints_; }
    void setBold(bool bold) override;
    void setBackground(Rgb colour) override { background_ = colour; }
    Rgb background() const override { return background_; }
    void clear() override;

    void setFontFamily(const QString &family);
    // The font size whose line fills a row of the character grid, 14 units
    // high: the window's base font. A text stands centred in a row that is
    // as much lower or higher as its font is smaller or larger (the
    // three-quarter size captions in rows of 10.5 units); unset, every row
    // is 14 units high.
    void setRowFontSize(double points) { rowPoints_ = points; }
    // Height of a line of text in the current font, in logical units.
    double textHeight() const;
    // Large text from the glyph images (the default) or, to measure what
    // they save, filled as outlines by Qt at every call.
    void setLargeGlyphImages(bool on) { largeGlyphImages_ = on; }
    // Level lines blitted from strips Qt stroked once (the default) or, to
    // measure and check them, stroked by Qt at every call.
    void setLevelStrips(bool on) { levelStrips_ = on; }
    // Text over a solid fill from images of its words (the default) or, to
    // measure and check them, laid out by Qt at every call.
    void setWordImages(bool on) { wordImagesOn_ = on; }
    qint64 wordImageBytes() const { return wordBytes_; }
    // Device pixels per logical unit.
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }

    using Kind = DrawCommand::Kind;
    using Command = DrawCommand;

private:
    struct WordLine;
    // The first device pixel of the block a logical point covers, and the
    // block's size: a point at a pixel ratio of 2 is two pixels wide.
    QPoint devicePixel(double x, double y) const;
    int pointSize() const;
    // A line width in device pixels.
    int penWidth(int lineWidth) const;
    QRect deviceRect(double x1, double y1, double x2, double y2) const;
    QRect clipOf(const Command &c) const;
    // The device y of a text's baseline: its line centred in its row.
    double baselineY(const Command &c) const;
    QRect boxOf(const Command &c) const;
    // One command onto a painter in device pixels, under the region when
    // one is given, in the steps below.
    void paint(QPainter &p, const Command &c, const QRegion *region) const;
    // The part of one command within one rectangle of a small region, under
    // a clip of that rectangle (set already when `set`); `strip` is the
    // command's level strip, if any.
    struct Strip;
    void paintPiece(QPainter &p, const Command &c, const Strip &strip, const WordLine *words,
                    const QRect &r, bool &set) const;
    void narrowClip(QPainter &p, const Command &c, const QRegion *region) const;
    static void restoreClip(QPainter &p, const QRegion *region);
    // Whether a text is drawn from the large glyph images here.
    bool fromGlyphImages(const QPainter &p, const Command &c) const;
    void paintText(QPainter &p, const Command &c) const;
    // A text drawn over one solid fill goes down as opaque images of its
    // words, each made once on the fill's colour and kept: a marker step's
    // new date is words met before, so it costs a few rows of pixels in
    // place of laying out the line and blending every glyph under the
    // region. Whether a text is drawn so depends on the list alone (and the
    // painter's kind), never on the region, so that a replay under a region
    // draws what a whole paint draws. Null where it is drawn as text.
    std::shared_ptr<const WordLine> wordLine(const QPainter &p, const Command &c) const;
    // The same for a text in its place, where the text before it on its
    // fill is drawn from words too and their images do not meet.
    std::shared_ptr<const WordLine> wordsFor(const QPainter &p, const Command &c) const;
    static QPoint wordOrigin(const Command &c, double sx, double baseline);
    // Its pixels within a device rectangle (the fill's, ∩ the text's clip).
    void drawWords(QPainter &p, const Command &c, const WordLine &line, const QRect &within) const;
    QRect groundBox(const Command &c) const;
    // Within a device rectangle only, when one is given.
    void paintOutline(QPainter &p, const Command &c, const QRect *within) const;
    void paintLine(QPainter &p, const Command &c) const;
    // A level line's pixels as Qt's pen strokes them, on a transparent image
    // of the line's device rectangle with a margin, made once for each
    // length, direction, width, style and colour: Qt strokes a line between
    // pixel centres alike wherever it lies, so any such line can be blitted
    // from it. Null where a line is not level or the painter does not work
    // in whole device pixels on a raster engine, and at the first sight of
    // a strip unless `makeAtFirstSight`.
    struct WordLine
    {
        bool whole = true; // drawn as text: the words' ink would meet
        struct Placed
        {
            QImage image;
            QPoint at; // from the text's origin rounded to a whole pixel
        };
        std::vector<Placed> words;
    };
    struct Strip
    {
        QImage image;
        QPoint origin; // the image's top-left pixel on the device
        QRect solid;   // on the device, where the strip is one opaque rectangle
    };
    Strip levelStrip(const QPainter &p, const Command &c, bool makeAtFirstSight) const;
    // The strip of a level line under the region, if any, and its clip.
    void drawStrip(QPainter &p, const Command &c, const Strip &s, const QRegion *region) const;
    // Its pixels within a device rectangle.
    static void drawStripPiece(QPainter &p, const Command &c, const Strip &s, const QRect &clip,
                               const QRect &within);
    void add(Command c);
    void updateFont();
    // The advance of a text in the current font, in device pixels.
    double advanceOf(const QString &text);
    // The commands given, in order, over the list's base colour: under a
    // region only there, else over the whole device.
    void replayCommands(QPainter &p, const std::vector<const Command *> &commands,
                        const QRegion *region) const;

    CommandList list_;
    QPaintDevice *image_ = nullptr;
    QSize device_ {LogicalWidth, LogicalHeight};
    quint64 revision_ = 0;

    double sx_ = pixelsPerUnitX(LogicalWidth), sy_ = pixelsPerUnitY(LogicalHeight), dpr_ = 1,
           logicalDpi_ = 96;
    int lineWidth_ = 1;
    LineStyle style_ = LineStyle::Solid;
    double x_ = 0, y_ = 0;
    Rgb textColour_ {0, 0, 0};
    Rgb background_ {255, 255, 255};
    QFont font_;
    double fontPoints_ = 10;
    double rowPoints_ = 0;
    bool clipped_ = false;
    double cx1_ = 0, cy1_ = 0, cx2_ = 0, cy2_ = 0;
    bool largeGlyphImages_ = true;
    mutable LargeGlyphs largeGlyphs_;
    // The last text measured, with its font, until a text is written.
    struct Measured
    {
        bool kept = false;
        QString text;
        QFont font;
        double advance = 0;
    } measured_;

    bool levelStrips_ = true;
    struct StripKey
    {
        int length;   // from the first pixel centre to the last, along
        int width;    // across, in device pixels
        int far;      // the block's extra pixels at the far end
        bool steep;   // vertical
        bool reverse; // stroked from the far end back
        LineStyle style;
        QRgb colour;
        bool operator==(const StripKey &) const = default;
    };
    struct StripKeyHash
    {
        std::size_t operator()(const StripKey &k) const noexcept;
    };
    struct StripImage
    {
        QImage image;
        QRect solid; // on the image; null unless its opaque pixels are one rectangle
        // (A null image: seen once, not made yet.)
    };
    mutable std::unordered_map<StripKey, StripImage, StripKeyHash> strips_;
    mutable qint64 stripBytes_ = 0;

    // The last few commands added, for the ground a text is written on.
    struct Recent
    {
        Kind kind;
        QRect box;
        Command::Ground ground; // of a fill
        Command text;           // a text on a ground
    };
    static constexpr std::size_t RecentKept = 8;
    std::array<Recent, RecentKept> recent_; // a ring
    std::size_t recentCount_ = 0, recentNext_ = 0;
    void noteRecent(const Command &c);

    struct WordKey
    {
        QFont font;
        QString word;
        QRgb colour;
        QRgb ground;
        friend bool operator==(const WordKey &, const WordKey &) = default;
        friend size_t qHash(const WordKey &k, size_t seed = 0)
        {
            return qHashMulti(seed, k.font, k.word, k.colour, k.ground);
        }
    };
    // Opaque, cut to the word's ink; null for a space.
    using WordImage = WordPicture;
    WordImage wordImage(const QPainter &p, const Command &c, const QString &word, QRgb ground) const;
    mutable QHash<WordKey, WordImage> wordImages_;
    mutable qint64 wordBytes_ = 0;
    bool wordImagesOn_ = true;
    // The placed words of each text, kept beside them.
    mutable QHash<WordKey, std::shared_ptr<const WordLine>> wordLines_;
    void dropWords() const;
};

} // namespace kel
