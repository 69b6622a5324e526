// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/screenplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace kel {

namespace {
// No window system draws windows larger than this, and sizes below it can be
// scaled and added without overflowing an int.
constexpr int LargestSide = 32767;
const QRect DefaultScreen(0, 0, 1024, 768);

// How long after showing a window the frame may still arrive. Later changes of
// the frame (a maximised window losing it) are the user's business.
constexpr int FrameWaitMs = 3000;
// How often the window looks for its frame meanwhile.
constexpr int FramePollMs = 20;
} // namespace

QString dropUnusableScaleFactor()
{
    const QString value = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (value.isEmpty())
        return {};
    bool ok = false;
    const double factor = value.toDouble(&ok);
    // Qt itself ignores what is no number at all.
    if (!ok)
        return {};
    if (std::isfinite(factor) && factor >= SmallestScaleFactor && factor <= LargestScaleFactor)
        return {};
    qunsetenv("QT_SCALE_FACTOR");
    return QStringLiteral("QT_SCALE_FACTOR is \"%1\", at which no window can be drawn; Kelvane "
                          "runs unscaled "
                          "instead (a factor from %2 to %3 scales it, 1 is normal size).")
            .arg(value)
            .arg(SmallestScaleFactor)
            .arg(LargestScaleFactor);
}

QString dropUnusableScreenScaleFactors()
{
    const QString value = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    if (value.isEmpty())
        return {};
    // What QT_SCALE_FACTOR is now (1 when it was dropped or never set).
    bool scaled = false;
    double overall = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&scaled);
    if (!scaled)
        overall = 1;
    QStringList kept;
    QStringList dropped;
    for (const QString &entry : value.split(QLatin1Char(';'))) {
        // As Qt reads it: a name is everything before the last '='.
        const qsizetype equals = entry.lastIndexOf(QLatin1Char('='));
        const QString number = equals < 0 ? entry : entry.mid(equals + 1);
        bool ok = false;
        const double factor = number.toDouble(&ok);
        // Qt skips what is no number or not above 0 on its own, but in the
        // ordered list that moves the next factor onto this screen.
        const bool usable = ok && std::isfinite(factor) && factor >= SmallestScaleFactor
                && factor <= LargestScaleFactor && factor * overall >= SmallestScaleFactor
                && factor * overall <= LargestScaleFactor;
        if (usable) {
            kept << entry;
            continue;
        }
        if (!ok && equals < 0 && entry.trimmed().isEmpty()) {
            kept << entry;
            continue;
        }
        dropped << entry;
        if (equals < 0)
            kept << QStringLiteral("1");
    }
    if (dropped.isEmpty())
        return {};
    if (kept.isEmpty())
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    else
        qputenv("QT_SCREEN_SCALE_FACTORS", kept.join(QLatin1Char(';')).toLocal8Bit());
    return QStringLiteral("QT_SCREEN_SCALE_FACTORS is \"%1\": \"%2\" cannot be drawn at; Kelvane "
                          "leaves %3 out (a factor from %4 to %5, also times QT_SCALE_FACTOR, "
                          "scales a screen, 1 is normal size).")
            .arg(value, dropped.join(QStringLiteral("\", \"")),
                 dropped.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"))
            .arg(SmallestScaleFactor)
            .arg(LargestScaleFactor);
}

QString dropUnusableFontDpi()
{
    // Read as Qt reads it (a C integer: 0x.. and 0.. too); Qt takes 0 and
    // less for no value.
    bool ok = false;
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI", &ok);
    if (!ok || dpi <= 0 || (dpi >= SmallestFontDpi && dpi <= LargestFontDpi))
        return {};
    const QString value = qEnvironmentVariable("QT_FONT_DPI");
    qunsetenv("QT_FONT_DPI");
    return QStringLiteral("QT_FONT_DPI is \"%1\", at which no window can be drawn; Kelvane uses "
                          "the screen's own DPI instead (%2 to %3 sets one, 96 is normal size).")
            .arg(value)
            .arg(SmallestFontDpi)
            .arg(LargestFontDpi);
}

QString dropUnusableGlyphCacheSize()
{
    bool ok = false;
    const int size = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE", &ok);
    if (!ok || (size >= -LargestCachedGlyphSize && size <= LargestCachedGlyphSize))
        return {};
    const QString value = qEnvironmentVariable("QT_MAX_CACHED_GLYPH_SIZE");
    qunsetenv("QT_MAX_CACHED_GLYPH_SIZE");
    return QStringLiteral("QT_MAX_CACHED_GLYPH_SIZE is \"%1\", at which Qt draws no text larger "
                          "than %2 pixels; Kelvane leaves it out (up to %2 works).")
            .arg(value)
            .arg(LargestCachedGlyphSize);
}

QStringList dropUnusableDisplaySettings()
{
    QStringList said;
    for (const QString &s : {dropUnusableScaleFactor(), dropUnusableScreenScaleFactors(),
                             dropUnusableFontDpi(), dropUnusableGlyphCacheSize()})
        if (!s.isEmpty())
            said << s;
    return said;
}

QRect usableRect(const QRect &reported)
{
    // From the corners, in 64 bits: a rectangle whose size overflowed has
    // corners whose difference does not fit an int.
    const auto sane = [](int v) { return v > -LargestSide && v < LargestSide; };
    const qint64 width = qint64(reported.right()) - reported.left() + 1;
    const qint64 height = qint64(reported.bottom()) - reported.top() + 1;
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide
        || !sane(reported.left()) || !sane(reported.top()))
        return {};
    return reported;
}

QRect usableArea(const QScreen *screen)
{
    if (!screen)
        return DefaultScreen;
    QRect r = usableRect(screen->availableGeometry());
    if (r.isEmpty())
        r = usableRect(screen->geometry());
    return r.isEmpty() ? DefaultScreen : r;
}

double usableDpi(double reported)
{
    return std::isfinite(reported) && reported >= 24 && reported <= 1200 ? reported : 96.0;
}

double twipsDpi(const QScreen *screen)
{
    return usableDpi(screen ? screen->logicalDotsPerInchX() : 96.0);
}

QRect centredFrame(const QRect &available, const QSize &frame)
{
    QRect area = usableRect(available);
    if (area.isEmpty())
        area = DefaultScreen;
    const QSize size(std::clamp(frame.width(), 1, LargestSide),
                     std::clamp(frame.height(), 1, LargestSide));
    // A window larger than the area starts at its corner, so that its caption
    // and its menus stay reachable.
    const int x = area.x() + std::max(0, (area.width() - size.width()) / 2);
    const int y = area.y() + std::max(0, (area.height() - size.height()) / 2);
    return QRect(QPoint(x, y), size);
}

QRect mainWindowFrame(const QRect &screen, const QRect &available, const QSize &smallest)
{
    QRect whole = usableRect(screen);
    QRect area = usableRect(available);
    if (whole.isEmpty())
        whole = area.isEmpty() ? DefaultScreen : area;
    // Available area outside the screen it belongs to is no area at all.
    if (area.isEmpty() || !whole.intersects(area))
        area = whole;
    const QSize wanted(static_cast<int>(std::lround(0.9 * whole.width())),
                       static_cast<int>(std::lround(0.9 * whole.height())));
    const QSize least(std::clamp(smallest.width(), 1, LargestSide),
                      std::clamp(smallest.height(), 1, LargestSide));
    // The window's own place, a twentieth of the screen from its left and top
    // edges, wherever the panels leave it room there: every copy of the
    // program then opens in the same place, whatever the desktop holds.
    const QRect own(QPoint(whole.x() + static_cast<int>(std::lround(0.05 * whole.width())),
                           whole.y() + static_cast<int>(std::lround(0.05 * whole.height()))),
                    wanted.expandedTo(least));
    if (area.contains(own))
        return own;
    // A panel in the way: the window goes into the free area, as large as it
    // can be there, centred.
    return centredFrame(area, wanted.boundedTo(area.size()).expandedTo(least));
}

FramePlacement::FramePlacement(QWidget *window, std::function<QRect(const QMargins &)> frameFor,
                               bool resizeFrame)
    : QObject(window), window_(window), frameFor_(std::move(frameFor)), resizeFrame_(resizeFrame)
{ }

QMargins FramePlacement::currentMargins() const
{
    const QWindow *w = window_->windowHandle();
    return w ? w->frameMargins() : QMargins();
}

void FramePlacement::apply(const QMargins &margins)
{
    applied_ = margins;
    const QRect frame = frameFor_(margins);
    const QSize inner = resizeFrame_ ? QSize(frame.width() - margins.left() - margins.right(),
                                             frame.height() - margins.top() - margins.bottom())
                                               .expandedTo(window_->minimumSize())
                                               .expandedTo(QSize(1, 1))
                                     : window_->size();
    // The inside is placed, not the frame: a frame position is turned into
    // the window's by the platform with the margins it knows at that moment,
    // which for a window the manager is still framing can be none, and the
    // window would stay where its frame was meant to be.
    window_->setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), inner));
}

void FramePlacement::place()
{
    // With its platform window made, the window knows its frame where the
    // platform can tell before showing.
    if (!window_->windowHandle())
        window_->winId();
    apply(currentMargins());
    if (!watching_) {
        watching_ = true;
        window_->installEventFilter(this);
    }
}

void FramePlacement::stopWatching()
{
    watching_ = false;
    framePoll_.stop();
    window_->removeEventFilter(this);
}

void FramePlacement::checkFrame()
{
    const QMargins m = currentMargins();
    if (m == applied_)
        return;
    apply(m);
    // The frame has come; from now on the window is the user's.
    if (!m.isNull())
        stopWatching();
}

bool FramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && watching_) {
        switch (event->type()) {
        case QEvent::Show:
            QTimer::singleShot(FrameWaitMs, this, [this] {
                if (watching_)
                    stopWatching();
            });
            // A window manager may frame a window without moving it, resizing
            // it or making it active (a second window of a program that is
            // already on the screen is framed and left in the background), so
            // the window sees no event when the frame comes: it asks.
            framePoll_.start(FramePollMs, this);
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            checkFrame();
            break;
        case QEvent::WindowStateChange:
            // Maximised or made full-screen by the user: the window is theirs.
            stopWatching();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FramePlacement::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == framePoll_.timerId() && watching_)
        checkFrame();
    QObject::timerEvent(event);
}

} // namespace kel
