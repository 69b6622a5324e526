// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/largetextlabel.h"

#include "window/largeglyphs.h"
#include "window/plaintext.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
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
    if (this->text() == text)
        return;
    setText(text);
    // Made here, not in the paint: a widget cannot render itself while it
    // paints.
    if (isVisible())
        keep();
}

void LargeTextLabel::paintEvent(QPaintEvent *event)
{
    const QImage *image = rendering_ ? nullptr : keptImage();
    if (image == nullptr) {
        paintText(event);
        return;
    }
    QPainter p(this);
    p.drawImage(QPoint(0, 0), *image);
}

void LargeTextLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ActivationChange:
        kept_.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void LargeTextLabel::resizeEvent(QResizeEvent *event)
{
    kept_.clear();
    QLabel::resizeEvent(event);
}

int LargeTextLabel::devicePixelSize() const
{
    return static_cast<int>(std::lround(QFontInfo(font()).pixelSize() * devicePixelRatioF()));
}

bool LargeTextLabel::fromGlyphImages() const
{
    return devicePixelSize() > LargeGlyphs::QtCachedPixelSize
            && !text().contains(QLatin1Char('\n'));
}

bool LargeTextLabel::keepable() const
{
    // Only an opaque label can be kept whole: what it paints over is its own
    // background, the same at every paint. Text from the glyph images is
    // blitted already; an image of the label made for a text never shown
    // again (a new date) would cost a second paint for nothing.
    return autoFillBackground() && palette().color(backgroundRole()).alpha() == 255
            && !fromGlyphImages();
}

const QImage *LargeTextLabel::keptImage()
{
    if (devicePixelRatioF() != keptRatio_)
        kept_.clear();
    const QString shown = text();
    const auto it = std::find_if(kept_.begin(), kept_.end(),
                                 [&shown](const Kept &k) { return k.text == shown; });
    if (it == kept_.end())
        return nullptr;
    if (it != kept_.begin())
        std::rotate(kept_.begin(), it, it + 1);
    return &kept_.front().image;
}

void LargeTextLabel::keep()
{
    if (!keepable() || keptImage() != nullptr)
        return;
    const double dpr = devicePixelRatioF();
    // The label's own paint, background and all, into an image of the
    // backing store's kind, so that the pixels are those it would paint.
    QImage image((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
    if (image.isNull())
        return;
    image.setDevicePixelRatio(dpr);
    rendering_ = true;
    render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    rendering_ = false;
    keptRatio_ = dpr;
    if (kept_.size() >= KeptImages)
        kept_.pop_back();
    kept_.insert(kept_.begin(), Kept {text(), std::move(image)});
}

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
    const QColor colour =
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    labelGlyphs().draw(p, font, QPointF(std::round(x), std::round(top + fm.ascent())), text(),
                       colour);
}

} // namespace kel
