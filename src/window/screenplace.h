// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's windows go on the screen: sizes worked out from what the
// platform reports, checked first, and windows placed by their outer
// rectangle (frame included) inside the screen's available area.
#pragma once

#include <QBasicTimer>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QScreen;
class QWidget;

namespace kel {

// Qt takes QT_SCALE_FACTOR as it stands: 0, a negative number, nan or inf
// make every size of every window nonsense (and the window is never shown).
// Called before the application object is made: a factor outside the range
// below is taken out of the environment, so the program runs unscaled, and
// the returned sentence says so; it is empty when there was nothing to say.
constexpr double SmallestScaleFactor = 0.1;
constexpr double LargestScaleFactor = 16;
QString dropUnusableScaleFactor();
// QT_SCREEN_SCALE_FACTORS, "2;1.5" (screens in order) or "NAME=2;NAME=1.5":
// Qt takes every factor above 0, inf and 1e300 too. A factor outside the
// range above, alone or times QT_SCALE_FACTOR, is dropped: a named screen's
// entry goes, a screen's in the ordered list runs at 1, so that the screens
// after it keep theirs. Returns the sentence that says so, or nothing.
QString dropUnusableScreenScaleFactors();
// QT_FONT_DPI, the logical DPI Qt then gives every screen: above 96 windows
// are scaled by it over 96 (100000 makes every screen 1x1), below it the
// fonts shrink with it. It has the scale factors' range, 10 to 1536. Values
// Qt itself ignores (0 or less, no whole number) are left to it.
constexpr int SmallestFontDpi = 10;
constexpr int LargestFontDpi = 1536;
QString dropUnusableFontDpi();
// QT_MAX_CACHED_GLYPH_SIZE: Qt 6.4 draws no glyph larger than its default of
// 64 pixels and no larger than this (text from 65 to 256 pixels is missing
// at 256; a negative size counts as its opposite). Sizes beyond 64 are
// dropped; smaller ones only draw more glyphs as outlines.
constexpr int LargestCachedGlyphSize = 64;
QString dropUnusableGlyphCacheSize();
// All of the above, in that order: the sentences for the user.
QStringList dropUnusableDisplaySettings();

// The part of a screen windows may cover, as the platform reports it, or
// nothing (an empty rectangle) where that makes no sense: an empty or
// negative size, or one too large for any window.
QRect usableRect(const QRect &reported);
// The screen's usable area: its available area (without panels), else its
// whole area, else a default 1024x768 screen at the origin.
QRect usableArea(const QScreen *screen);
// A logical DPI that makes sense (96 where the platform's does not).
double usableDpi(double reported);
// The logical DPI the windows turn twips into pixels with: the screen's
// horizontal one where it makes sense, else 96 (also without a screen).
double twipsDpi(const QScreen *screen);

// The main window's outer rectangle: 90 % of the screen, never below the
// smallest size its layout holds at, at 5 % of the screen from its left and
// top edges where the available area holds it there; else inside the
// available area and centred in it (a window the available area cannot hold
// starts at its corner).
QRect mainWindowFrame(const QRect &screen, const QRect &available, const QSize &smallest);
// An outer rectangle of this size centred in the available area.
QRect centredFrame(const QRect &available, const QSize &frame);

// Places a top-level window by its outer rectangle. The frame's size is known
// only once the window system has framed the window, which can be after it
// is shown; until then the window is placed with the margins known so far and
// placed again as soon as they change. Each placement asks `frameFor` for the
// outer rectangle and `resizeFrame` says whether the window's size is to be
// made to fit it (otherwise only the position is set).
class FramePlacement : public QObject
{
public:
    FramePlacement(QWidget *window, std::function<QRect(const QMargins &)> frameFor,
                   bool resizeFrame);
    // Places the window now and keeps it placed until its frame is known.
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QMargins currentMargins() const;
    void apply(const QMargins &margins);
    void checkFrame();
    void stopWatching();

    QWidget *window_;
    std::function<QRect(const QMargins &)> frameFor_;
    bool resizeFrame_;
    bool watching_ = false;
    QBasicTimer framePoll_;
    QMargins applied_;
};

} // namespace kel
