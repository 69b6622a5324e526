// SPDX-License-Identifier: GPL-3.0-or-later
// A label of one line of plain text that draws text larger than Qt's glyph
// cache from glyph images it keeps (see LargeGlyphs): the day panel's labels
// stand at the window's base font, 86 pixels on a 4K screen, and two of them
// change at every step of the marker.
#pragma once

#include <QLabel>

namespace kel {

class LargeTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LargeTextLabel(QWidget *parent = nullptr);

    // Sets the text, and repaints only when it is new.
    void setShownText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kel
