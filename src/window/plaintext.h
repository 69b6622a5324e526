// SPDX-License-Identifier: GPL-3.0-or-later
// Text the window shows that is not the program's own: printer names, states
// and messages, file names and paths, the print service's and the system's
// error texts, what a data file holds. Qt reads any text that looks like HTML
// as rich text (labels, message boxes and tool tips guess), and a few bytes of
// it can make a label read a device as a picture or lay out a table for
// minutes; so every label of the window, every message box (messages.h) and
// every tool tip with such text go through here and show it as it is.
#pragma once

#include <QString>

class QLabel;
class QPoint;
class QWidget;

namespace kel {

// A label that never reads its text as rich text.
QLabel *makePlainLabel(QWidget *parent, const QString &text = QString());
// Makes an existing label plain (one of a class of its own).
void makePlain(QLabel *label);
// Puts text into a plain label as it is; where the label has a buddy, an '&'
// in the text is not taken for a shortcut key.
void setPlainText(QLabel *label, const QString &text);

// A tool tip's text that shows `text` as it is: a tool tip has no plain mode
// and guesses, so the text is escaped and marked as rich text.
QString plainToolTip(const QString &text);
void showPlainToolTip(const QPoint &globalPos, const QString &text, QWidget *widget);

// How much of a text a message or label shows: a text of more characters or
// lines keeps its beginning and its end, with an ellipsis line between, so
// that the box stays on the screen and its last sentence (the question) is
// still read.
constexpr int ShownCharactersAtMost = 800;
constexpr int ShownLinesAtMost = 20;
QString shortenedForShowing(const QString &text);

} // namespace kel
