// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and file questions go through here, so that tests can
// answer them without a person at the screen.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kel {

enum class MessageIcon { Information, Warning, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message
{
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

using MessageHandler = std::function<MessageAnswer(const Message &)>;
using SaveFileHandler = std::function<QString(const QString &title, const QString &suggestedPath)>;

// Replaces the real dialogs (tests); an empty handler restores them.
void setMessageHandler(MessageHandler handler);
void setSaveFileHandler(SaveFileHandler handler);

// The text is shown as it is, never read as rich text; one too long for the
// screen shows its beginning and its end, and the whole under its details.
MessageAnswer showMessage(QWidget *parent, const Message &message);
// Qt's own dialogs ask questions in message boxes of their own, with a file
// name in a text that guesses rich text (the file dialog's "already exists.
// Do you want to replace it?"). From this call on, every message box of the
// program is made plain before it is first laid out.
void keepEveryMessageBoxPlain();

// A file name to save to, or an empty string when the user cancels.
QString askSaveFileName(QWidget *parent, const QString &title, const QString &suggestedPath,
                        const QString &filter);
// The same, also telling which of the filter's types was chosen (empty when
// the answer came from a test's handler).
QString askSaveFileName(QWidget *parent, const QString &title, const QString &suggestedPath,
                        const QString &filter, QString *selectedFilter);

} // namespace kel
