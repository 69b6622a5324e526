// SPDX-License-Identifier: GPL-3.0-or-later
// When the client area's paint requests are drawn. A paint request asks for
// the whole view to be drawn at the next paint; the gate says whether the
// program's paint handler runs for it. Painting is off until start-up is done
// and while a triple search runs (its steps show what they draw themselves);
// the first request after a search only turns painting back on. A new size is
// always drawn, whatever holds painting back: the picture of the old size
// cannot be shown.
#pragma once

namespace kel {

class PaintGate
{
public:
    // A paint request: the whole view is to be drawn at the next paint.
    void request() { requested_ = true; }
    // Whether a request waits for the next paint.
    bool requested() const { return requested_; }

    // Painting on: requests are drawn (start-up is done).
    void resume() { on_ = true; }
    // Painting off while a triple search runs; only a new size is drawn. A
    // request the search before it left to be swallowed is drawn no more.
    void holdForSearch()
    {
        on_ = false;
        swallowNext_ = false;
    }
    // The search has ended: the next request only turns painting back on,
    // unless it has a new size to draw.
    void swallowNextPaint() { swallowNext_ = true; }

    bool paintingOn() const { return on_; }
    bool swallowsNextPaint() const { return swallowNext_; }

    // At a paint of the area: takes the waiting request; true when there
    // was one or the area has a new size, that is when the paint handler is
    // asked for.
    bool takeRequest(bool resized);
    // Whether the paint handler draws the view for the request just taken.
    bool mayDraw(bool resized);

private:
    bool requested_ = true;
    bool on_ = false;
    bool swallowNext_ = false;
};

} // namespace kel
