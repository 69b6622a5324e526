// SPDX-License-Identifier: GPL-3.0-or-later
// A label of one line of plain text that draws text larger than Qt's glyph
// cache from glyph images it keeps (see LargeGlyphs): the day panel's labels
// stand at the window's base font, 86 pixels on a 4K screen, and two of them
// change at every step of the marker.
//
// Text that Qt draws, it also keeps as opaque images of the whole label for
// its last few texts: the weekday and the cycles' states come back every few
// steps, and a step back shows the date of the step before, so those steps
// blit an image in place of blending every glyph again.
#pragma once

#include <QImage>
#include <QLabel>

#include <vector>

namespace kel {

class LargeTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LargeTextLabel(QWidget *parent = nullptr);

    // Sets the text, and repaints only when it is new.
    void setShownText(const QString &text);

    // How many texts' images a label keeps (a week's weekdays and one more).
    static constexpr std::size_t KeptImages = 8;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Kept
    {
        QString text;
        QImage image;
    };
    void paintText(QPaintEvent *event);
    // The font's pixel size on the device the label is shown on.
    int devicePixelSize() const;
    // Whether the text is drawn from LargeGlyphs (else Qt draws it).
    bool fromGlyphImages() const;
    bool keepable() const;
    // The image kept for the text shown, made the most recent; null if none.
    const QImage *keptImage();
    void keep();

    // Most recently used first.
    std::vector<Kept> kept_;
    double keptRatio_ = 0;
    bool rendering_ = false;
};

} // namespace kel
