// SPDX-License-Identifier: GPL-3.0-or-later
// What every step gives back that can fail and must tell the user why:
// saving a file, reading one, the settings file, a printout. It is done, or
// it failed with the sentence for the user; a caller reports each the same
// way, and a failure with no words to it still counts as a failure.
//
// A step that worked can still have something to say: the settings went to
// another file than this run keeps them in. That is a notice on a done
// result; it never turns the result into a failure.
#pragma once

#include <QString>

#include <utility>

namespace kel {

class Result
{
public:
    static Result done() { return {}; }
    static Result doneWithNotice(QString notice)
    {
        Result r;
        r.notice_ = std::move(notice);
        return r;
    }
    static Result failed(QString why) { return Result(std::move(why)); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    // The sentence for the user; empty when done.
    const QString &error() const { return error_; }
    // What the user is told although the step worked; empty when there is
    // nothing to tell, and always empty on a failure.
    const QString &notice() const { return notice_; }

private:
    Result() = default;
    explicit Result(QString why) : failed_(true), error_(std::move(why)) { }

    bool failed_ = false;
    QString error_;
    QString notice_;
};

} // namespace kel
