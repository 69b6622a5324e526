// SPDX-License-Identifier: GPL-3.0-or-later
// What the window asks of the person at the screen and of the computer, where
// a test answers instead: the message boxes, the save dialog, the printer
// list, the print system and the settings file's writes. The main window is
// given them when it is made and hands them to whatever asks; an empty member
// is the real dialog or system.
#pragma once

#include "startup/settingsfile.h"

#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace kel {

class PrintSystem;
class TextPrinter;
struct Message;
struct PrinterChoice;
struct SaveFileAnswer;
struct SaveFileType;
enum class MessageAnswer;

using MessageHandler = std::function<MessageAnswer(const Message &)>;
// Answers the save dialog with the name only, the type being the suggested
// name's.
using SaveFileHandler = std::function<QString(const QString &title, const QString &suggestedPath)>;
using SaveFileTypeHandler = std::function<SaveFileAnswer(
        const QString &title, const QString &suggestedPath, const QList<SaveFileType> &types)>;
// The index of the chosen entry, or -1 for Cancel.
using PrinterChoiceHandler = std::function<int(const PrinterChoice &)>;
using PrinterFactory = std::function<std::unique_ptr<TextPrinter>()>;

struct Handlers
{
    MessageHandler message;
    // The save dialog: by name and type where given, else by name.
    SaveFileTypeHandler saveFileType;
    SaveFileHandler saveFile;
    // The list of printers offered where there is no usable default.
    PrinterChoiceHandler printerChoice;
    // The whole way to paper replaced by one printer (no choice, no print
    // system).
    PrinterFactory printerFactory;
    // The computer's print system.
    std::shared_ptr<PrintSystem> printSystem;
    // How long the window waits for each answer of the print system; zero
    // or less is the normal limit.
    std::chrono::milliseconds printSystemWait {0};
    // Makes a step of a settings save fail.
    SettingsFile::SaveFault settingsSaveFault;

    // None of them: the real dialogs and systems.
    static const Handlers &real();
};

} // namespace kel
