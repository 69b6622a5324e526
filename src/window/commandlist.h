// SPDX-License-Identifier: GPL-3.0-or-later
// The client area's retained drawing: the commands since the last full clear
// in the order they were drawn, each with the device rectangle it may touch.
// The list drops what a later command paints over wholly, notes the device
// rectangles whose pixels a command may have changed, and gives back the
// commands that meet a region. It decides from the commands' kinds,
// geometries and boxes alone and paints nothing; the canvas works out the
// boxes and does the painting.
#pragma once

#include "drawing/canvas.h"

#include <QFont>
#include <QHash>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

namespace kel {

struct DrawCommand
{
    enum class Kind : quint8 { Fill, Outline, Line, Point, Text };
    Kind kind;
    LineStyle style;
    int lineWidth;
    double x1, y1, x2, y2; // logical; a text's position is (x1, y1)
    Rgb colour;
    QString text;
    // A text's font and its measures in it, taken once when it is added
    // (its box is made anew at every new space, its advance was needed
    // anyway); other commands carry none, and make no font.
    struct Text
    {
        QFont font;
        double advance = 0, height = 0, ascent = 0;
        double rowHeight = 14; // logical units of the row it stands in
        QRectF ink;            // from the origin on the baseline
    };
    std::shared_ptr<const Text> textFont = {};
    bool clipped = false;
    double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0; // the clip's logical corners, when clipped
    QRect box = {}; // device pixels it may touch, at the current space, inside its clip
    // For a text drawn just after an opaque fill that holds its box, with
    // nothing between them meeting it but one text on the same fill: that
    // fill, as given, and that text (the canvas can then draw the text from
    // images of its words on the fill's colour).
    struct Ground
    {
        double x1, y1, x2, y2;
        Rgb colour;
        bool clipped;
        double cx1, cy1, cx2, cy2;
        std::shared_ptr<const DrawCommand> before = {};
        bool sameFill(const Ground &o) const
        {
            return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && colour == o.colour
                    && clipped == o.clipped
                    && (!clipped || (cx1 == o.cx1 && cy1 == o.cy1 && cx2 == o.cx2 && cy2 == o.cy2));
        }
    };
    std::shared_ptr<const Ground> ground = {};
};

// The union of a few rectangles as a region, built in one go: adding them
// to a region one at a time works the whole region out again at each.
QRegion unionOf(const std::vector<QRect> &rects);

class CommandList
{
public:
    using Kind = DrawCommand::Kind;

    // Adds a command whose box is set and not empty. `device` is the
    // device's whole rectangle: changes outside it are not noted.
    void add(DrawCommand c, const QRect &device);
    // Forgets every command; what follows is drawn over `base`, and the
    // whole device has changed.
    void clear(Rgb base, const QRect &device);
    // The colour a replay starts from.
    Rgb base() const { return base_; }

    const std::vector<DrawCommand> &commands() const { return list_; }
    int size() const { return static_cast<int>(list_.size()); }
    // The commands whose boxes meet a device region, in their order.
    std::vector<const DrawCommand *> meeting(const QRegion &region) const;

    // Every command's box made anew (at a new mapping), the history's too;
    // the whole device has changed.
    template<typename BoxOf> void rebox(BoxOf boxOf, const QRect &device)
    {
        for (DrawCommand &c : list_)
            c.box = boxOf(c);
        for (DrawCommand &c : history_)
            c.box = boxOf(c);
        indexGeometries();
        dirty_.assign(1, device);
    }

    // For a target that keeps its own pixels (an image): the commands added
    // since the last markFlushed(), from this index on, and the fills in the
    // base colour that were not kept but must still reach the target. A
    // clear since then asks for the whole target to be filled first.
    void setKeepsBaseFills(bool keep) { keepsBaseFills_ = keep; }
    std::size_t firstUnflushed() const { return list_.size() - std::min(unflushed_, list_.size()); }
    const std::vector<QRect> &baseFills() const { return baseFills_; }
    bool clearedSinceFlush() const { return clearedSinceFlush_; }
    bool needsFlush() const { return unflushed_ > 0 || clearedSinceFlush_ || !baseFills_.empty(); }
    void markFlushed();

    // The device rectangles whose pixels may have changed since the last
    // call, and forgets them.
    std::vector<QRect> takeDirty();
    void forgetDirty() { dirty_.clear(); }

    // Keeps, beside the list, every command since the last clear with none
    // dropped (for tests that check the dropping).
    void setKeepHistory(bool keep);
    const std::vector<DrawCommand> &history() const { return history_; }

private:
    // Drops the commands `c` paints over wholly, and notes what its adding
    // changes on the device.
    struct Dropped
    {
        bool meetsKept = false;      // a kept command's box meets c's
        bool twin = false;           // one of them painted exactly what c paints
        std::vector<QRect> overTwin; // boxes of the commands after the twin, within c's
    };
    Dropped dropCovered(const DrawCommand &c, bool lookForMeeting);
    void noteDirty(const QRect &r, const QRect &device);

    struct Geometry
    {
        Kind kind;
        double x1, y1, x2, y2;
        friend bool operator==(const Geometry &, const Geometry &) = default;
        friend size_t qHash(const Geometry &g, size_t seed = 0)
        {
            return qHashMulti(seed, static_cast<int>(g.kind), g.x1, g.y1, g.x2, g.y2);
        }
    };
    static Geometry geometryOf(const DrawCommand &c) { return {c.kind, c.x1, c.y1, c.x2, c.y2}; }
    static bool hasGeometry(Kind k) { return k == Kind::Line || k == Kind::Outline; }
    // How many lines and outlines of a geometry the list holds, and bounds
    // on where their boxes lie: the furthest right of their left edges, and
    // so on (kept at least as wide as the boxes are, never narrower).
    struct Boxes
    {
        int count = 0;
        int maxLeft = 0, minRight = 0, maxTop = 0, minBottom = 0;
    };
    // Whether a line or outline may cover something the list holds: false
    // only where it certainly covers nothing.
    bool mayCover(const DrawCommand &c) const;
    void noteGeometry(const DrawCommand &c);
    void forgetGeometry(const DrawCommand &e);
    void indexGeometries();

    std::vector<DrawCommand> list_;
    // The lines and outlines of each geometry the list holds: one can only
    // be covered by a later one of the same geometry whose box holds its
    // box, and most have none (a curve's segment drawn again under a
    // marker's narrow clip covers nothing), so their look through the list
    // is not needed.
    QHash<Geometry, Boxes> geometries_;
    std::vector<QRect> baseFills_;
    bool keepsBaseFills_ = false;
    std::vector<DrawCommand> history_;
    bool keepHistory_ = false;
    std::vector<QRect> dirty_;
    std::size_t unflushed_ = 0; // commands at the end of list_ not yet on the target
    bool clearedSinceFlush_ = false;
    Rgb base_ {255, 255, 255};
};

} // namespace kel
