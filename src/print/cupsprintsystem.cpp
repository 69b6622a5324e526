// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/cupsprintsystem.h"

#include <cups/cups.h>

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <pthread.h>

namespace kel {

namespace {

// A write to a connection the service has closed raises SIGPIPE, which would
// end the program. It is held back on this thread for the call and any that
// arrived are taken before it is let through again.
class SigpipeHeld
{
public:
    SigpipeHeld()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &old_);
    }
    ~SigpipeHeld()
    {
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&pending, SIGPIPE) == 1 && sigismember(&old_, SIGPIPE) != 1) {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            const timespec now {0, 0};
            while (sigtimedwait(&pipe, nullptr, &now) == SIGPIPE) { }
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    SigpipeHeld(const SigpipeHeld &) = delete;
    SigpipeHeld &operator=(const SigpipeHeld &) = delete;

private:
    sigset_t old_;
};

// Called by the library while it waits for the service: 0 ends the wait.
int keepWaiting(http_t *, void *stop)
{
    return static_cast<const StopWhen *>(stop)->reached() ? 0 : 1;
}

// A connection of the call's own, so that no wait of the library's outlasts
// the call's deadline.
class Connection
{
public:
    explicit Connection(const StopWhen &stop) : stop_(stop)
    {
        server_ = QString::fromLocal8Bit(cupsServer());
        int cancel = 0;
        errno = 0;
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             stop.millisecondsLeft(), &cancel);
        if (!http_) {
            const int e = errno;
            const QString why = e != 0 ? QString::fromLocal8Bit(std::strerror(e))
                                       : QString::fromUtf8(cupsLastErrorString());
            error_ = QStringLiteral("%1: %2").arg(server_, why);
            return;
        }
        // Short steps, so that the deadline and the caller's giving up are
        // seen soon after they come.
        httpSetTimeout(http_, 0.2, keepWaiting, const_cast<StopWhen *>(&stop_));
    }
    ~Connection()
    {
        if (http_)
            httpClose(http_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    http_t *get() const { return http_; }
    QString error() const { return error_; }

private:
    const StopWhen &stop_;
    QString server_;
    http_t *http_ = nullptr;
    QString error_;
};

QString lastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// What a failed request means: the service gone, slow, or saying no.
PrintAnswer failureOf(const StopWhen &stop)
{
    if (stop.reached())
        return PrintAnswer::TimedOut;
    return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? PrintAnswer::Unreachable
                                                                   : PrintAnswer::Refused;
}

QString textOf(ipp_attribute_t *a)
{
    const char *s = ippGetString(a, 0, nullptr);
    return s ? QString::fromUtf8(s) : QString();
}

class CupsPrintSystem : public PrintSystem
{
public:
    PrinterList printers(const StopWhen &stop) override
    {
        const SigpipeHeld held;
        PrinterList list;
        const Connection http(stop);
        if (!http.get()) {
            list.answer = stop.reached() ? PrintAnswer::TimedOut : PrintAnswer::Unreachable;
            list.error = http.error();
            return list;
        }
        static const char *const Wanted[] = {"printer-name",           "printer-info",
                                             "printer-make-and-model", "printer-state",
                                             "printer-state-message",  "printer-is-accepting-jobs"};
        ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      static_cast<int>(sizeof Wanted / sizeof *Wanted), nullptr, Wanted);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        ipp_t *response = cupsDoRequest(http.get(), request, "/");
        const ipp_status_t status = cupsLastError();
        if (!response
            || (status > IPP_STATUS_OK_CONFLICTING && status != IPP_STATUS_ERROR_NOT_FOUND)) {
            // Not found is the answer of a service with no printer at all.
            ippDelete(response);
            list.answer = failureOf(stop);
            list.error = lastError();
            if (list.answer == PrintAnswer::Refused)
                list.answer = PrintAnswer::Unreachable;
            return list;
        }
        for (ipp_attribute_t *a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
            while (a && ippGetGroupTag(a) != IPP_TAG_PRINTER)
                a = ippNextAttribute(response);
            if (!a)
                break;
            PrintQueue q;
            for (; a && ippGetGroupTag(a) == IPP_TAG_PRINTER; a = ippNextAttribute(response)) {
                const char *name = ippGetName(a);
                if (!name)
                    continue;
                if (!std::strcmp(name, "printer-name"))
                    q.name = textOf(a);
                else if (!std::strcmp(name, "printer-info"))
                    q.description = textOf(a);
                else if (!std::strcmp(name, "printer-make-and-model"))
                    q.makeAndModel = textOf(a);
                else if (!std::strcmp(name, "printer-state-message"))
                    q.stateMessage = textOf(a);
                else if (!std::strcmp(name, "printer-state"))
                    q.stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
                else if (!std::strcmp(name, "printer-is-accepting-jobs"))
                    q.acceptingJobs = ippGetBoolean(a, 0) != 0;
            }
            if (!q.name.isEmpty())
                list.printers.push_back(q);
            if (!a)
                break;
        }
        ippDelete(response);

        // The user's own choice (LPDEST, PRINTER, lpoptions) first, then the
        // service's; an instance ("name/instance") prints on its queue.
        const char *chosen = cupsGetDefault2(http.get());
        if (!chosen && stop.reached()) {
            list.answer = PrintAnswer::TimedOut;
            list.error = lastError();
            return list;
        }
        list.defaultPrinter =
                chosen ? QString::fromUtf8(chosen).section(QLatin1Char('/'), 0, 0) : QString();
        list.answer = PrintAnswer::Done;
        return list;
    }

    JobResult submit(const PrintQueue &queue, const QString &title, const QByteArray &pdf,
                     const StopWhen &stop) override
    {
        const SigpipeHeld held;
        JobResult result;
        const Connection http(stop);
        if (!http.get()) {
            result.answer = stop.reached() ? PrintAnswer::TimedOut : PrintAnswer::Unreachable;
            result.error = http.error();
            return result;
        }
        const QByteArray name = queue.name.toUtf8();
        const QByteArray jobTitle = title.toUtf8();
        cups_option_t *options = nullptr;
        int optionCount = 0;
        // A printer that makes PDF files (a virtual PDF queue) gets the job
        // through PostScript; the service's default converter turns the face
        // into drawn glyphs whose text can no longer be read, searched or
        // copied. The cairo converter keeps the text. Paper printers are left
        // as the system has them.
        if (queue.makeAndModel.contains(QLatin1String("PDF"), Qt::CaseInsensitive))
            optionCount = cupsAddOption("pdftops-renderer", "pdftocairo", optionCount, &options);
        // The Create-Job request is made here rather than by cupsCreateJob,
        // which looks the printer up over a connection of its own that no
        // deadline reaches.
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/printers/%s", name.constData());
        ipp_t *request = ippNewRequest(IPP_OP_CREATE_JOB);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                     jobTitle.constData());
        cupsEncodeOptions2(request, optionCount, options, IPP_TAG_OPERATION);
        cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);
        cupsFreeOptions(optionCount, options);
        const QByteArray resource = "/printers/" + name;
        ipp_t *response = cupsDoRequest(http.get(), request, resource.constData());
        ipp_attribute_t *id =
                response ? ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
        const int job =
                cupsLastError() <= IPP_STATUS_OK_CONFLICTING && id ? ippGetInteger(id, 0) : 0;
        ippDelete(response);
        if (job <= 0) {
            result.answer = failureOf(stop);
            result.error = lastError();
            return result;
        }
        bool sent = cupsStartDocument(http.get(), name.constData(), job, jobTitle.constData(),
                                      CUPS_FORMAT_PDF, 1)
                == HTTP_STATUS_CONTINUE;
        constexpr qsizetype Chunk = qsizetype {64} * 1024;
        for (qsizetype at = 0; sent && at < pdf.size(); at += Chunk) {
            const size_t length = static_cast<size_t>(std::min(Chunk, pdf.size() - at));
            sent = cupsWriteRequestData(http.get(), pdf.constData() + at, length)
                    == HTTP_STATUS_CONTINUE;
        }
        const ipp_status_t finished = cupsFinishDocument(http.get(), name.constData());
        if (!sent || finished > IPP_STATUS_OK_CONFLICTING) {
            result.answer = failureOf(stop);
            result.error = lastError();
            // A job without its document would wait in the queue for nothing.
            if (!stop.reached())
                cupsCancelJob2(http.get(), name.constData(), job, 0);
            return result;
        }
        result.answer = PrintAnswer::Done;
        result.jobId = job;
        return result;
    }
};

} // namespace

std::shared_ptr<PrintSystem> makeCupsPrintSystem()
{
    return std::make_shared<CupsPrintSystem>();
}

} // namespace kel
