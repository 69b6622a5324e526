// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/largetextlabel.h"

#include "window/largeglyphs.h"
#include "window/plaintext.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace kel {

namespace {
// One store of glyph images for every such label.
LargeGlyphs &labelGlyphs()
{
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
    if (this->text() != text)
        setText(text);
}

void LargeTextLabel::paintEvent(QPaintEvent *event)
{
    const double dpr = devicePixelRatioF();
    QFont font = this->font();
    const double logicalPixels = QFontInfo(font).pixelSize();
    const int devicePixels = static_cast<int>(std::lround(logicalPixels * dpr));
    if (devicePixels <= LargeGlyphs::QtCachedPixelSize || text().contains(QLatin1Char('\n'))) {
        QLabel::paintEvent(event);
        return;
    }
    // In device pixels, so that the glyphs are made at the size they show.
    font.setPixelSize(devicePixels);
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
    const QColor colour =
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    labelGlyphs().draw(p, font, QPointF(std::round(x), std::round(top + fm.ascent())), text(),
                       colour);
}

} // namespace kel
