// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/cupsprintsystem.h"

#include <cups/cups.h>

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <utility>

#include <dlfcn.h>
#include <pthread.h>

namespace kel {

namespace {

// The library is opened when the print service is first asked, not linked:
// it brings some twenty libraries of its own (TLS, Kerberos, service
// discovery) that would all be loaded at every start, though most runs print
// nothing. Its headers still give the types and the signatures.
constexpr const char *CupsLibrary = "libcups.so.2";

// Every function of the library the program calls.
#define KEL_CUPS_FUNCTIONS(F) \
    F(cupsAddOption) \
    F(cupsCancelJob2) \
    F(cupsDoRequest) \
    F(cupsEncodeOptions2) \
    F(cupsEncryption) \
    F(cupsFinishDocument) \
    F(cupsFreeOptions) \
    F(cupsGetDefault2) \
    F(cupsLastError) \
    F(cupsLastErrorString) \
    F(cupsServer) \
    F(cupsStartDocument) \
    F(cupsUser) \
    F(cupsWriteRequestData) \
    F(httpAssembleURIf) \
    F(httpClose) \
    F(httpConnect2) \
    F(httpSetTimeout) \
    F(ippAddString) \
    F(ippAddStrings) \
    F(ippDelete) \
    F(ippFindAttribute) \
    F(ippFirstAttribute) \
    F(ippGetBoolean) \
    F(ippGetGroupTag) \
    F(ippGetInteger) \
    F(ippGetName) \
    F(ippGetString) \
    F(ippNewRequest) \
    F(ippNextAttribute) \
    F(ippPort)

struct CupsFunctions
{
// A declared name cannot stand in parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define KEL_CUPS_FIELD(name) decltype(&::name) name = nullptr;
    KEL_CUPS_FUNCTIONS(KEL_CUPS_FIELD)
#undef KEL_CUPS_FIELD
};

// Opens the library and finds each function; false, with why, when it is not
// installed or lacks one. It stays open for the rest of the run.
bool loadCups(const QByteArray &library, CupsFunctions *c, QString *why)
{
    void *handle = dlopen(library.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        *why = QStringLiteral("the print service's client library %1 could not be loaded: %2")
                       .arg(QString::fromLocal8Bit(library), QString::fromLocal8Bit(dlerror()));
        return false;
    }
    const char *missing = nullptr;
    const auto find = [handle, &missing](auto *&field, const char *name) {
        void *symbol = missing ? nullptr : dlsym(handle, name);
        if (!symbol && !missing)
            missing = name;
        // dlsym gives every symbol as a void pointer; POSIX has it converted
        // to the function's own type.
        field = reinterpret_cast<std::remove_reference_t<decltype(field)>>(symbol);
    };
#define KEL_CUPS_FIND(name) find(c->name, #name);
    KEL_CUPS_FUNCTIONS(KEL_CUPS_FIND)
#undef KEL_CUPS_FIND
    if (missing) {
        *why = QStringLiteral("the print service's client library %1 has no function %2")
                       .arg(QString::fromLocal8Bit(library), QLatin1String(missing));
        *c = CupsFunctions();
        dlclose(handle);
        return false;
    }
    return true;
}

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
    Connection(const CupsFunctions &c, const StopWhen &stop) : c_(c), stop_(stop)
    {
        server_ = QString::fromLocal8Bit(c.cupsServer());
        int cancel = 0;
        errno = 0;
        http_ = c.httpConnect2(c.cupsServer(), c.ippPort(), nullptr, AF_UNSPEC, c.cupsEncryption(),
                               1, stop.millisecondsLeft(), &cancel);
        if (!http_) {
            const int e = errno;
            const QString why = e != 0 ? QString::fromLocal8Bit(std::strerror(e))
                                       : QString::fromUtf8(c.cupsLastErrorString());
            error_ = QStringLiteral("%1: %2").arg(server_, why);
            return;
        }
        // Short steps, so that the deadline and the caller's giving up are
        // seen soon after they come.
        c.httpSetTimeout(http_, 0.2, keepWaiting, const_cast<StopWhen *>(&stop_));
    }
    ~Connection()
    {
        if (http_)
            c_.httpClose(http_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    http_t *get() const { return http_; }
    QString error() const { return error_; }

private:
    const CupsFunctions &c_;
    const StopWhen &stop_;
    QString server_;
    http_t *http_ = nullptr;
    QString error_;
};

QString lastError(const CupsFunctions &c)
{
    return QString::fromUtf8(c.cupsLastErrorString());
}

// What a failed request means: the service gone, slow, or saying no.
PrintAnswer failureOf(const CupsFunctions &c, const StopWhen &stop)
{
    if (stop.reached())
        return PrintAnswer::TimedOut;
    return c.cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? PrintAnswer::Unreachable
                                                                     : PrintAnswer::Refused;
}

QString textOf(const CupsFunctions &c, ipp_attribute_t *a)
{
    const char *s = c.ippGetString(a, 0, nullptr);
    return s ? QString::fromUtf8(s) : QString();
}

class CupsPrintSystem : public PrintSystem
{
public:
    explicit CupsPrintSystem(QByteArray library) : library_(std::move(library)) { }

    PrinterList printers(const StopWhen &stop) override
    {
        PrinterList list;
        const CupsFunctions *cups = functions(&list.error);
        if (!cups) {
            list.answer = PrintAnswer::Unreachable;
            return list;
        }
        const CupsFunctions &c = *cups;
        const SigpipeHeld held;
        const Connection http(c, stop);
        if (!http.get()) {
            list.answer = stop.reached() ? PrintAnswer::TimedOut : PrintAnswer::Unreachable;
            list.error = http.error();
            return list;
        }
        static const char *const Wanted[] = {"printer-name",           "printer-info",
                                             "printer-make-and-model", "printer-state",
                                             "printer-state-message",  "printer-is-accepting-jobs"};
        ipp_t *request = c.ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
        c.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                        static_cast<int>(sizeof Wanted / sizeof *Wanted), nullptr, Wanted);
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       c.cupsUser());
        ipp_t *response = c.cupsDoRequest(http.get(), request, "/");
        const ipp_status_t status = c.cupsLastError();
        if (!response
            || (status > IPP_STATUS_OK_CONFLICTING && status != IPP_STATUS_ERROR_NOT_FOUND)) {
            // Not found is the answer of a service with no printer at all.
            c.ippDelete(response);
            list.answer = failureOf(c, stop);
            list.error = lastError(c);
            if (list.answer == PrintAnswer::Refused)
                list.answer = PrintAnswer::Unreachable;
            return list;
        }
        for (ipp_attribute_t *a = c.ippFirstAttribute(response); a;
             a = c.ippNextAttribute(response)) {
            while (a && c.ippGetGroupTag(a) != IPP_TAG_PRINTER)
                a = c.ippNextAttribute(response);
            if (!a)
                break;
            PrintQueue q;
            for (; a && c.ippGetGroupTag(a) == IPP_TAG_PRINTER; a = c.ippNextAttribute(response)) {
                const char *name = c.ippGetName(a);
                if (!name)
                    continue;
                if (!std::strcmp(name, "printer-name"))
                    q.name = textOf(c, a);
                else if (!std::strcmp(name, "printer-info"))
                    q.description = textOf(c, a);
                else if (!std::strcmp(name, "printer-make-and-model"))
                    q.makeAndModel = textOf(c, a);
                else if (!std::strcmp(name, "printer-state-message"))
                    q.stateMessage = textOf(c, a);
                else if (!std::strcmp(name, "printer-state"))
                    q.stopped = c.ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
                else if (!std::strcmp(name, "printer-is-accepting-jobs"))
                    q.acceptingJobs = c.ippGetBoolean(a, 0) != 0;
            }
            if (!q.name.isEmpty())
                list.printers.push_back(q);
            if (!a)
                break;
        }
        c.ippDelete(response);

        // The user's own choice (LPDEST, PRINTER, lpoptions) first, then the
        // service's; an instance ("name/instance") prints on its queue.
        const char *chosen = c.cupsGetDefault2(http.get());
        if (!chosen && stop.reached()) {
            list.answer = PrintAnswer::TimedOut;
            list.error = lastError(c);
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
        JobResult result;
        const CupsFunctions *cups = functions(&result.error);
        if (!cups) {
            result.answer = PrintAnswer::Unreachable;
            return result;
        }
        const CupsFunctions &c = *cups;
        const SigpipeHeld held;
        const Connection http(c, stop);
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
            optionCount = c.cupsAddOption("pdftops-renderer", "pdftocairo", optionCount, &options);
        // The Create-Job request is made here rather than by cupsCreateJob,
        // which looks the printer up over a connection of its own that no
        // deadline reaches.
        char uri[HTTP_MAX_URI];
        c.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                           c.ippPort(), "/printers/%s", name.constData());
        ipp_t *request = c.ippNewRequest(IPP_OP_CREATE_JOB);
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       c.cupsUser());
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                       jobTitle.constData());
        c.cupsEncodeOptions2(request, optionCount, options, IPP_TAG_OPERATION);
        c.cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);
        c.cupsFreeOptions(optionCount, options);
        const QByteArray resource = "/printers/" + name;
        ipp_t *response = c.cupsDoRequest(http.get(), request, resource.constData());
        ipp_attribute_t *id =
                response ? c.ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
        const int job =
                c.cupsLastError() <= IPP_STATUS_OK_CONFLICTING && id ? c.ippGetInteger(id, 0) : 0;
        c.ippDelete(response);
        if (job <= 0) {
            result.answer = failureOf(c, stop);
            result.error = lastError(c);
            return result;
        }
        bool sent = c.cupsStartDocument(http.get(), name.constData(), job, jobTitle.constData(),
                                        CUPS_FORMAT_PDF, 1)
                == HTTP_STATUS_CONTINUE;
        constexpr qsizetype Chunk = qsizetype {64} * 1024;
        for (qsizetype at = 0; sent && at < pdf.size(); at += Chunk) {
            const size_t length = static_cast<size_t>(std::min(Chunk, pdf.size() - at));
            sent = c.cupsWriteRequestData(http.get(), pdf.constData() + at, length)
                    == HTTP_STATUS_CONTINUE;
        }
        const ipp_status_t finished = c.cupsFinishDocument(http.get(), name.constData());
        if (!sent || finished > IPP_STATUS_OK_CONFLICTING) {
            result.answer = failureOf(c, stop);
            result.error = lastError(c);
            // A job without its document would wait in the queue for nothing.
            if (!stop.reached())
                c.cupsCancelJob2(http.get(), name.constData(), job, 0);
            return result;
        }
        result.answer = PrintAnswer::Done;
        result.jobId = job;
        return result;
    }

private:
    // The library's functions, loaded at the first call of any thread; null,
    // with why, when it cannot be.
    const CupsFunctions *functions(QString *why)
    {
        std::call_once(loaded_, [this] { usable_ = loadCups(library_, &functions_, &loadError_); });
        if (!usable_)
            *why = loadError_;
        return usable_ ? &functions_ : nullptr;
    }

    const QByteArray library_;
    std::once_flag loaded_;
    bool usable_ = false;
    CupsFunctions functions_;
    QString loadError_;
};

} // namespace

std::shared_ptr<PrintSystem> makeCupsPrintSystem()
{
    return makeCupsPrintSystem(CupsLibrary);
}

std::shared_ptr<PrintSystem> makeCupsPrintSystem(const QByteArray &library)
{
    return std::make_shared<CupsPrintSystem>(library);
}

} // namespace kel
