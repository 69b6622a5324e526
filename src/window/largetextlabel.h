// SPDX-License-Identifier: GPL-3.0-or-later
// A label of one line of plain text that draws text larger than Qt's glyph
// cache from glyph images it keeps (see LargeGlyphs): the day panel's labels
// stand at the window's base font, 86 pixels on a 4K screen, and two of them
// change at every step of the marker.
//
// An opaque label draws its line from opaque images of its words, each made
// once on the label's own background and kept: a new date is a new text at
// every step, but its weekday, day, month and year are words met before, so a
// step copies a few rows of pixels in place of shaping the line and blending
// every glyph again. A fresh paint goes the same way, so the screen after a
// step is what a fresh paint shows.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QString>

#include <optional>

namespace kel {

class LargeTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LargeTextLabel(QWidget *parent = nullptr);

    // Sets the text, and repaints only when it is new.
    void setShownText(const QString &text);

    // The word images a label keeps stay below this many bytes together; past
    // it the least recently drawn go. A date label's words for any walk
    // through the days (seven weekdays, twelve months, 31 days and a few
    // years) fit at the base font of a 4K screen.
    static constexpr qsizetype WordBudgetBytes = qsizetype {6} * 1024 * 1024;
    qsizetype wordImageBytes() const { return wordBytes_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Word
    {
        QImage image;   // opaque, device pixels, cut to the word's ink
        QPoint offset;  // of its top-left from the word's origin on the baseline
        double advance; // device pixels
        quint64 used;   // when last drawn, for the budget
    };
    // What the kept images were made for.
    struct Look
    {
        QFont font;
        QRgb text = 0;
        QRgb background = 0;
        double ratio = 0;
        friend bool operator==(const Look &, const Look &) = default;
    };
    // The font's pixel size on the device the label is shown on.
    int devicePixelSize() const;
    // Whether the text is drawn from LargeGlyphs (else Qt draws it).
    bool fromGlyphImages() const;
    // Whether the text can be drawn from word images at all.
    bool wordsApply() const;
    // Draws the line from word images; false (nothing drawn) where the
    // words' ink would meet, so that their images would paint over each
    // other.
    bool paintWords();
    const Word &word(const QString &text);
    void dropWords();
    void paintText(QPaintEvent *event);

    Look look_;
    QHash<QString, Word> words_;
    qsizetype wordBytes_ = 0;
    quint64 clock_ = 0;
    // The line's measures for look_, in device pixels.
    struct Line
    {
        bool glyphImages = false; // the words are made from LargeGlyphs
        QFont deviceFont;         // at its device pixel size, for LargeGlyphs
        double ascent = 0;
        double height = 0;
        double space = 0;
    };
    std::optional<Line> line_;
};

} // namespace kel
