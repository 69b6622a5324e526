// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/commandlist.h"

#include <algorithm>

namespace kel {

namespace {

// More dirty rectangles than this between two showings are merged into one.
constexpr std::size_t MaxDirty = 256;

// Whether two commands paint the same pixels in the same colour.
bool paintsAlike(const DrawCommand &a, const DrawCommand &b)
{
    return a.kind == b.kind && a.kind != DrawCommand::Kind::Text && a.x1 == b.x1 && a.y1 == b.y1
            && a.x2 == b.x2 && a.y2 == b.y2 && a.style == b.style && a.lineWidth == b.lineWidth
            && a.colour == b.colour && a.clipped == b.clipped
            && (!a.clipped || (a.cx1 == b.cx1 && a.cy1 == b.cy1 && a.cx2 == b.cx2 && a.cy2 == b.cy2))
            && a.box == b.box;
}

// Whether box holds b, which is a box of the list: normalized or, clipped
// away at a later space, null (which nothing holds).
bool holds(const QRect &box, const QRect &b)
{
    return !b.isNull() && b.left() >= box.left() && b.right() <= box.right()
            && b.top() >= box.top() && b.bottom() <= box.bottom();
}

bool meet(const QRect &a, const QRect &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
            && b.top() <= a.bottom();
}

} // namespace

bool CommandList::mayCover(const DrawCommand &c) const
{
    const auto g = geometries_.constFind(geometryOf(c));
    return g != geometries_.cend()
            && std::any_of(g->begin(), g->end(), [&c](const QRect &b) { return holds(c.box, b); });
}

void CommandList::forgetGeometry(const DrawCommand &e)
{
    const auto g = geometries_.find(geometryOf(e));
    if (g == geometries_.end())
        return;
    std::vector<QRect> &boxes = *g;
    const auto at = std::find(boxes.begin(), boxes.end(), e.box);
    if (at != boxes.end()) {
        *at = boxes.back();
        boxes.pop_back();
    }
    if (boxes.empty())
        geometries_.erase(g);
}

void CommandList::indexGeometries()
{
    geometries_.clear();
    for (const DrawCommand &c : list_)
        if (hasGeometry(c.kind))
            geometries_[geometryOf(c)].push_back(c.box);
}

CommandList::Dropped CommandList::dropCovered(const DrawCommand &c, bool lookForMeeting)
{
    // Earlier commands whose every pixel this one paints over with an opaque
    // colour are dropped: a fill or a point covers its box exactly; an
    // unsmoothed line or outline covers an earlier one of the same geometry,
    // width and style (a solid line need not cover all of a dotted one: a
    // dot can start a pixel beyond its end). Text is smoothed and covers
    // nothing.
    // QRect::contains() without its call: this box is not empty, and the
    // boxes of the list are normalized or, clipped away at a later space,
    // null (which nothing contains).
    const int left = c.box.left(), top = c.box.top(), right = c.box.right(),
              bottom = c.box.bottom();
    const auto inside = [=](const QRect &b) {
        return !b.isNull() && b.left() >= left && b.right() <= right && b.top() >= top
                && b.bottom() <= bottom;
    };
    const auto meets = [=](const QRect &b) {
        return !b.isNull() && b.left() <= right && left <= b.right() && b.top() <= bottom
                && top <= b.bottom();
    };
    const auto covers = [&c, &inside](const DrawCommand &e) {
        switch (c.kind) {
        case Kind::Fill:
        case Kind::Point:
            return inside(e.box);
        case Kind::Line:
        case Kind::Outline:
            return e.kind == c.kind && e.x1 == c.x1 && e.y1 == c.y1 && e.x2 == c.x2 && e.y2 == c.y2
                    && e.lineWidth == c.lineWidth && e.style == c.style && inside(e.box);
        case Kind::Text:
            return false;
        }
        return false;
    };
    Dropped d;
    // Most commands cover nothing, and what they cover lies near the list's
    // end (the last step's marker label, the last zero line): the commands
    // before the first one covered are kept as they are, and only whether
    // they meet c's box is needed of them.
    const auto firstCovered = c.kind == Kind::Fill || c.kind == Kind::Point
            ? std::find_if(list_.begin(), list_.end(),
                           [&inside](const DrawCommand &e) { return inside(e.box); })
            : std::find_if(list_.begin(), list_.end(), covers);
    const std::size_t first = static_cast<std::size_t>(firstCovered - list_.begin());
    if (lookForMeeting)
        d.meetsKept = std::any_of(list_.begin(), firstCovered,
                                  [&meets](const DrawCommand &e) { return meets(e.box); });
    if (firstCovered == list_.end())
        return d;
    // Dropped before the twin was met: their pixels the twin does not paint
    // change too (none is expected, the twin dropped them when it came).
    std::vector<QRect> droppedBefore;
    const std::size_t firstUnflushed = this->firstUnflushed();
    std::size_t kept = first;
    for (std::size_t i = first; i < list_.size(); ++i) {
        DrawCommand &e = list_[i];
        if (d.twin && meets(e.box))
            d.overTwin.push_back(e.box & c.box);
        if (covers(e)) {
            if (!d.twin && paintsAlike(e, c))
                d.twin = true;
            else if (!d.twin)
                droppedBefore.push_back(e.box);
            if (i >= firstUnflushed)
                --unflushed_;
            if (hasGeometry(e.kind))
                forgetGeometry(e);
            continue;
        }
        d.meetsKept = d.meetsKept || (lookForMeeting && meets(e.box));
        if (kept != i)
            list_[kept] = std::move(e);
        ++kept;
    }
    list_.resize(kept);
    if (d.twin)
        d.overTwin.insert(d.overTwin.end(), droppedBefore.begin(), droppedBefore.end());
    return d;
}

void CommandList::noteDirty(const QRect &r, const QRect &device)
{
    const QRect onScreen = r & device;
    if (onScreen.isEmpty())
        return;
    // A rectangle within one already noted adds no pixel, and one it holds
    // adds none beside it: a marker step's changes lie mostly within its
    // columns and its strip, and every rectangle given on costs the region
    // built from them.
    if (std::any_of(dirty_.begin(), dirty_.end(),
                    [&onScreen](const QRect &d) { return holds(d, onScreen); }))
        return;
    dirty_.erase(std::remove_if(dirty_.begin(), dirty_.end(),
                                [&onScreen](const QRect &d) { return holds(onScreen, d); }),
                 dirty_.end());
    if (dirty_.size() >= MaxDirty) {
        QRect all;
        for (const QRect &d : dirty_)
            all |= d;
        dirty_.assign(1, all);
    }
    dirty_.push_back(onScreen);
}

void CommandList::add(DrawCommand c, const QRect &device)
{
    if (keepHistory_)
        history_.push_back(c);
    // A fill in the colour the list is drawn over that meets nothing the
    // list keeps paints only what a replay paints before any command: it
    // is not kept (a target with pixels of its own still gets it).
    const bool baseFill = c.kind == Kind::Fill && c.colour == base_;
    const bool looked = c.kind != Kind::Text && (!hasGeometry(c.kind) || mayCover(c));
    const Dropped dropped = looked ? dropCovered(c, baseFill) : Dropped {};
    const bool keep = !baseFill || dropped.meetsKept;
    if (keep && dropped.twin) {
        // It replaces a command that painted exactly what it paints (the
        // zero line and the label strip at every step of the marker): its
        // pixels change only where the commands that came after that one
        // painted, which are under it now.
        for (const QRect &r : dropped.overTwin)
            noteDirty(r, device);
    } else {
        noteDirty(c.box, device);
    }
    if (!keep) {
        if (keepsBaseFills_)
            baseFills_.push_back(c.box);
        return;
    }
    if (hasGeometry(c.kind))
        geometries_[geometryOf(c)].push_back(c.box);
    list_.push_back(std::move(c));
    ++unflushed_;
}

void CommandList::clear(Rgb base, const QRect &device)
{
    list_.clear();
    geometries_.clear();
    baseFills_.clear();
    history_.clear();
    unflushed_ = 0;
    clearedSinceFlush_ = true;
    base_ = base;
    dirty_.assign(1, device);
}

std::vector<const DrawCommand *> CommandList::meeting(const QRegion &region) const
{
    // The region's rectangles taken once: QRegion::intersects() goes through
    // them anew for every command, behind a call and its checks.
    std::vector<const DrawCommand *> out;
    if (region.isEmpty())
        return out;
    const QRect bounds = region.boundingRect();
    const std::vector<QRect> rects(region.begin(), region.end());
    for (const DrawCommand &c : list_) {
        if (c.box.isEmpty() || !meet(c.box, bounds))
            continue;
        if (std::any_of(rects.begin(), rects.end(),
                        [&c](const QRect &r) { return meet(c.box, r); }))
            out.push_back(&c);
    }
    return out;
}

void CommandList::markFlushed()
{
    unflushed_ = 0;
    clearedSinceFlush_ = false;
    baseFills_.clear();
}

std::vector<QRect> CommandList::takeDirty()
{
    std::vector<QRect> out;
    out.swap(dirty_);
    return out;
}

void CommandList::setKeepHistory(bool keep)
{
    keepHistory_ = keep;
    history_ = keep ? list_ : std::vector<DrawCommand> {};
}

} // namespace kel
