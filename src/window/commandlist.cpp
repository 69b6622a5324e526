// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/commandlist.h"

#include <algorithm>

namespace kel {

namespace {

// More dirty rectangles than this between two showings are merged into one.
constexpr std::size_t MaxDirty = 256;
// Up to this many changed rectangles, those within another are left out
// when they are taken.
constexpr std::size_t PrunedDirty = 32;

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
    return !b.isNull() && b.left() >= box.left() && b.right() <= box.right() && b.top() >= box.top()
            && b.bottom() <= box.bottom();
}

bool meet(const QRect &a, const QRect &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
            && b.top() <= a.bottom();
}

} // namespace

QRegion unionOf(const std::vector<QRect> &rects)
{
    // Each band below looks at every rectangle: for the hundreds a whole
    // new window changes, Qt's own union is left to do the work.
    constexpr std::size_t BuiltInOneGo = 32;
    QRegion region;
    if (rects.size() > BuiltInOneGo) {
        for (const QRect &r : rects)
            region += r;
        return region;
    }
    // The region's own form: bands of rows, each a run of rows crossed by
    // the same rectangles, top to bottom; in each the spans the rectangles
    // cover, merged where they overlap or touch, left to right; a band
    // whose spans are those of the band just above it joins it.
    std::vector<int> edges;
    for (const QRect &r : rects)
        if (!r.isEmpty()) {
            edges.push_back(r.top());
            edges.push_back(r.bottom() + 1);
        }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<QRect> out;
    std::size_t lastBand = 0; // where the band above starts in out
    std::vector<std::pair<int, int>> spans;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], bottom = edges[e + 1] - 1;
        spans.clear();
        for (const QRect &r : rects)
            if (!r.isEmpty() && r.top() <= top && r.bottom() >= bottom)
                spans.emplace_back(r.left(), r.right());
        if (spans.empty())
            continue;
        std::sort(spans.begin(), spans.end());
        std::size_t merged = 0;
        for (std::size_t i = 1; i < spans.size(); ++i) {
            if (spans[i].first <= spans[merged].second + 1)
                spans[merged].second = std::max(spans[merged].second, spans[i].second);
            else
                spans[++merged] = spans[i];
        }
        spans.resize(merged + 1);
        const bool joins = !out.empty() && out.back().bottom() == top - 1
                && out.size() - lastBand == spans.size()
                && std::equal(spans.begin(), spans.end(), out.begin() + lastBand,
                              [](const std::pair<int, int> &s, const QRect &r) {
                                  return s.first == r.left() && s.second == r.right();
                              });
        if (joins) {
            for (std::size_t i = lastBand; i < out.size(); ++i)
                out[i].setBottom(bottom);
            continue;
        }
        lastBand = out.size();
        for (const auto &[left, right] : spans)
            out.emplace_back(QPoint(left, top), QPoint(right, bottom));
    }
    region.setRects(out.data(), static_cast<int>(out.size()));
    return region;
}

bool CommandList::mayCover(const DrawCommand &c) const
{
    const auto g = geometries_.constFind(geometryOf(c));
    if (g == geometries_.cend())
        return false;
    // A box within c's lies right of its left edge, left of its right
    // edge, and so on: if the box furthest right does not, none does.
    return g->maxLeft >= c.box.left() && g->minRight <= c.box.right() && g->maxTop >= c.box.top()
            && g->minBottom <= c.box.bottom();
}

void CommandList::noteGeometry(const DrawCommand &c)
{
    Boxes &b = geometries_[geometryOf(c)];
    if (b.count++ == 0) {
        b.maxLeft = c.box.left();
        b.minRight = c.box.right();
        b.maxTop = c.box.top();
        b.minBottom = c.box.bottom();
        return;
    }
    b.maxLeft = std::max(b.maxLeft, c.box.left());
    b.minRight = std::min(b.minRight, c.box.right());
    b.maxTop = std::max(b.maxTop, c.box.top());
    b.minBottom = std::min(b.minBottom, c.box.bottom());
}

void CommandList::forgetGeometry(const DrawCommand &e)
{
    // The bounds stay as they were: they can only let a look through the
    // list happen that finds nothing.
    const auto g = geometries_.find(geometryOf(e));
    if (--g->count == 0)
        geometries_.erase(g);
}

void CommandList::indexGeometries()
{
    geometries_.clear();
    for (const DrawCommand &c : list_)
        if (hasGeometry(c.kind))
            noteGeometry(c);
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
        noteGeometry(c);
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
        if (std::any_of(rects.begin(), rects.end(), [&c](const QRect &r) { return meet(c.box, r); }))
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
    // A rectangle within another adds no pixel, and every one given on
    // costs the region built from them: a marker step's changes lie mostly
    // within the old marker's column (the curves drawn again there, the
    // crossings). A whole new window notes hundreds that seldom hold one
    // another; they go on as they are.
    if (out.size() > PrunedDirty)
        return out;
    const auto within = [&out](std::size_t i) {
        // Of equal ones the first stays; a chain of ones within others ends
        // in one that stays, so every pixel is still given.
        for (std::size_t j = 0; j < out.size(); ++j)
            if (j != i && holds(out[j], out[i]) && (j < i || out[j] != out[i]))
                return true;
        return false;
    };
    std::vector<bool> drop(out.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        drop[i] = within(i);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!drop[i])
            out[kept++] = out[i];
    out.resize(kept);
    return out;
}

void CommandList::setKeepHistory(bool keep)
{
    keepHistory_ = keep;
    history_ = keep ? list_ : std::vector<DrawCommand> {};
}

} // namespace kel
