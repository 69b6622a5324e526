// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and file questions go through here, so that tests can
// answer them without a person at the screen (window/handlers.h).
#pragma once

#include "window/handlers.h"

#include <QList>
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

// A type of file the save dialog offers: "PNG picture" with the extension "png".
struct SaveFileType
{
    QString name;
    QString extension; // without the dot, lower case
};

// What the save dialog gave back: the name as typed and the type chosen.
struct SaveFileAnswer
{
    QString path; // empty when the user cancels
    int type = 0; // index into the types offered
};

// The text is shown as it is, never read as rich text; one too long for the
// screen shows its beginning and its end, and the whole under its details.
// The handlers' message answers in its place where they have one.
MessageAnswer showMessage(QWidget *parent, const Message &message, const Handlers &handlers);
// Qt's own dialogs ask questions in message boxes of their own, with a file
// name in a text that guesses rich text (the file dialog's "already exists.
// Do you want to replace it?"). From this call on, every message box of the
// program is made plain before it is first laid out.
void keepEveryMessageBoxPlain();

// Asks for the name of a file to save, of one of `types` (the first is
// offered unless the suggested name has another's extension), and returns the
// name that will be written: a name typed without one of the types'
// extensions gets the chosen type's. Only then is the user asked whether an
// existing file of that name is to be replaced; No goes back to the dialog.
// Empty when the user cancels. *chosenType, when given, is the type of the
// name returned.
QString askSaveFileName(QWidget *parent, const Handlers &handlers, const QString &title,
                        const QString &suggestedPath, const QList<SaveFileType> &types,
                        int *chosenType = nullptr);

} // namespace kel
