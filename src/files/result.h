// SPDX-License-Identifier: GPL-3.0-or-later
// What every step gives back that can fail and must tell the user why:
// saving a file, reading one, the settings file, a printout. It is done, or
// it failed with the sentence for the user; a caller reports each the same
// way, and a failure with no words to it still counts as a failure.
#pragma once

#include <QString>

#include <utility>

namespace kel {

class Result
{
public:
    static Result done() { return {}; }
    static Result failed(QString why) { return Result(std::move(why)); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    // The sentence for the user; empty when done.
    const QString &error() const { return error_; }

private:
    Result() = default;
    explicit Result(QString why) : failed_(true), error_(std::move(why)) { }

    bool failed_ = false;
    QString error_;
};

} // namespace kel
