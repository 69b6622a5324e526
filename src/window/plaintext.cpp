// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/plaintext.h"

#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

namespace kel {

namespace {

// Labels are switched to plain format and take their text whole, while tool tips get it cut to the
// limits first and then turned into escaped HTML. The cut takes a block of characters from each
// end, trims each block to whole lines and joins them around an ellipsis. No state is kept between
// calls.
constexpr QChar LineBreak = QLatin1Char('\n');
// Each end of a shortened text, with the ellipsis line between them, keeps
// within both limits.
constexpr qsizetype EndCharacters = (ShownCharactersAtMost - 3) / 2;
// With limits of 800 and 20, each end gets 398 characters and 9 lines: at most 799 characters and
// 19 lines together.
constexpr int EndLines = (ShownLinesAtMost - 1) / 2;

QString firstLines(QString text, int lines)
{
    qsizetype at = -1;
    for (int i = 0; i < lines; ++i) {
        at = text.indexOf(LineBreak, at + 1);
        if (at < 0)
            return text;
    }
    text.truncate(at);
    return text;
}

QString lastLines(QString text, int lines)
{
    qsizetype at = text.size();
    for (int i = 0; i < lines; ++i) {
        // A break at index 0 ends the search here, since a start of -1 would make lastIndexOf
        // begin again at the last character.
        at = at > 0 ? text.lastIndexOf(LineBreak, at - 1) : -1;
        if (at < 0)
            return text;
    }
    return text.mid(at + 1);
}

} // namespace

QLabel *makePlainLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(parent);
    setPlainText(label, text);
    return label;
}

void makePlain(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
}

// A buddy has to be set before this call, as '&' is doubled only if one is there now.
void setPlainText(QLabel *label, const QString &text)
{
    makePlain(label);
    // With a buddy, a label reads '&' as the mark of its shortcut key; two
    // of them show one.
    label->setText(label->buddy() ? QString(text).replace(QLatin1Char('&'), QLatin1String("&&"))
                                  : text);
}

QString plainToolTip(const QString &text)
{
    // Converting an empty text would give paragraph tags, which are no longer empty.
    if (text.isEmpty())
        return text;
    // Shortened before escaping, so the cut cannot split a tag or an entity.
    return Qt::convertFromPlainText(shortenedForShowing(text), Qt::WhiteSpaceNormal);
}

void showPlainToolTip(const QPoint &globalPos, const QString &text, QWidget *widget)
{
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, plainToolTip(text), widget);
}

QString shortenedForShowing(const QString &text)
{
    // 19 breaks make 20 lines, which still fit.
    if (text.size() <= ShownCharactersAtMost && text.count(LineBreak) < ShownLinesAtMost)
        return text;
    QString head = firstLines(text.left(EndCharacters), EndLines);
    QString tail = lastLines(text.right(EndCharacters), EndLines);
    // Never half a character.
    if (!head.isEmpty() && head.back().isHighSurrogate())
        head.chop(1);
    if (!tail.isEmpty() && tail.front().isLowSurrogate())
        tail.remove(0, 1);
    return head + QStringLiteral("\n\u2026\n") + tail;
}

} // namespace kel
