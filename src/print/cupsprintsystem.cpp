// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/cupsprintsystem.h"

#include "files/result.h"

#include <cups/cups.h>

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <utility>

#include <dlfcn.h>
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kel {

namespace {

// The program's own reasons, put into the window's sentences about printing.
// Asked for on the print thread as well: QCoreApplication::translate is
// thread-safe.
QString serviceText(const char *source)
{
    return QCoreApplication::translate("kel::CupsPrintSystem", source);
}

// The library is opened when the print service is first asked, not linked:
// it brings some twenty libraries of its own (TLS, Kerberos, service
// discovery) that would all be loaded at every start, though most runs print
// nothing. Its headers still give the types and the signatures.
constexpr const char *CupsLibrary = "libcups.so.2";

// Every function of the library the program calls.
#define KEL_CUPS_FUNCTIONS(F) \
    F(cupsAddOption) \
    F(cupsEncodeOptions2) \
    F(cupsEncryption) \
    F(cupsFreeOptions) \
    F(cupsGetDefault2) \
    F(cupsGetResponse) \
    F(cupsSendRequest) \
    F(cupsServer) \
    F(cupsSetPasswordCB2) \
    F(cupsUser) \
    F(cupsWriteRequestData) \
    F(httpAssembleURIf) \
    F(httpClose) \
    F(httpConnect2) \
    F(httpError) \
    F(httpFlush) \
    F(httpGetField) \
    F(httpGetStatus) \
    F(httpReconnect2) \
    F(httpSeparateURI) \
    F(httpSetTimeout) \
    F(httpStatus) \
    F(ippAddBoolean) \
    F(ippAddInteger) \
    F(ippAddString) \
    F(ippAddStrings) \
    F(ippDelete) \
    F(ippErrorString) \
    F(ippFindAttribute) \
    F(ippFirstAttribute) \
    F(ippGetBoolean) \
    F(ippGetGroupTag) \
    F(ippGetInteger) \
    F(ippGetName) \
    F(ippGetStatusCode) \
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

// Opens the library and finds each function; fails, saying why, when it is
// not installed or lacks one. It stays open for the rest of the run.
Result loadCups(const QByteArray &library, CupsFunctions *c)
{
    void *handle = dlopen(library.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        return Result::failed(
                serviceText(
                        QT_TRANSLATE_NOOP(
                                "kel::CupsPrintSystem",
                                "the print service's client library %1 could not be loaded: %2"))
                        .arg(QString::fromLocal8Bit(library), QString::fromLocal8Bit(dlerror())));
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
        *c = CupsFunctions();
        dlclose(handle);
        return Result::failed(
                serviceText(QT_TRANSLATE_NOOP(
                                    "kel::CupsPrintSystem",
                                    "the print service's client library %1 has no function %2"))
                        .arg(QString::fromLocal8Bit(library), QLatin1String(missing)));
    }
    return Result::done();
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

// What errno says, unless it says nothing: the library closes its socket on
// the way out of a failure, which leaves EBADF (or 0) in place of the cause.
QString systemReason(int e)
{
    if (e == 0 || e == EBADF)
        return {};
    return QString::fromLocal8Bit(std::strerror(e));
}

// Why a connection to the service cannot be made, found by trying one:
// empty where that cannot tell (a host name, which would need a look-up of
// its own, or a connection that now works).
QString connectFailure(const char *server, int port, const StopWhen &stop)
{
    int fd = -1;
    int result = -1;
    if (server && server[0] == '/') {
        sockaddr_un a {};
        a.sun_family = AF_UNIX;
        if (std::strlen(server) >= sizeof a.sun_path)
            return {};
        std::strcpy(a.sun_path, server);
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return {};
        result = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    } else {
        const QByteArray host =
                qstrcmp(server, "localhost") == 0 ? QByteArray("127.0.0.1") : QByteArray(server);
        addrinfo hints {};
        hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *found = nullptr;
        if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found)
                    != 0
            || !found)
            return {};
        fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd >= 0) {
            result = ::connect(fd, found->ai_addr, found->ai_addrlen);
            if (result != 0 && errno == EINPROGRESS) {
                pollfd p {fd, POLLOUT, 0};
                if (::poll(&p, 1, std::min(stop.millisecondsLeft(), 2000)) == 1) {
                    int error = 0;
                    socklen_t length = sizeof error;
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
                    errno = error;
                    result = error == 0 ? 0 : -1;
                } else {
                    errno = 0;
                }
            }
        }
        ::freeaddrinfo(found);
        if (fd < 0)
            return {};
    }
    const int e = errno;
    ::close(fd);
    return result == 0 ? QString() : systemReason(e);
}

// Asked for a password where the service wants one: none. The library's own
// way asks on the terminal and waits there, which a window program must not.
const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

// A connection of the call's own, so that no wait of the library's outlasts
// the call's deadline.
class Connection
{
public:
    Connection(const CupsFunctions &c, const StopWhen &stop) : c_(c), stop_(stop)
    {
        // Set for each call: the library keeps it per thread.
        c.cupsSetPasswordCB2(noPassword, nullptr);
        const char *server = c.cupsServer();
        server_ = QString::fromLocal8Bit(server);
        port_ = c.ippPort();
        // Made unconnected (no wait given), then connected, so that the
        // connection's own error says why it could not be.
        int cancel = 0;
        http_ = c.httpConnect2(server, port_, nullptr, AF_UNSPEC, c.cupsEncryption(), 1, 0, &cancel);
        if (!http_) {
            //: %1 is the print service's address as this computer names it
            error_ = serviceText(QT_TRANSLATE_NOOP(
                                         "kel::CupsPrintSystem",
                                         "%1: the address of the print service cannot be used"))
                             .arg(server_);
            return;
        }
        errno = 0;
        if (c.httpReconnect2(http_, stop.millisecondsLeft(), &cancel) != 0) {
            // The library reports every failed connection as "host is
            // down"; a connection of this program's own says what it was
            // (refused, no such socket, no route).
            QString why = stop.reached() ? QString() : connectFailure(server, port_, stop);
            if (why.isEmpty())
                why = systemReason(c.httpError(http_));
            if (why.isEmpty())
                why = stop.reached()
                        ? serviceText(QT_TRANSLATE_NOOP("kel::CupsPrintSystem",
                                                        "no connection within the time allowed"))
                        : serviceText(QT_TRANSLATE_NOOP("kel::CupsPrintSystem",
                                                        "the connection could not be made"));
            error_ = QStringLiteral("%1: %2").arg(server_, why);
            c.httpClose(http_);
            http_ = nullptr;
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
    const QString &server() const { return server_; }
    int port() const { return port_; }
    const StopWhen &stop() const { return stop_; }

private:
    const CupsFunctions &c_;
    const StopWhen &stop_;
    QString server_;
    int port_ = 0;
    http_t *http_ = nullptr;
    QString error_;
};

// A redirect is followed this often at most, and only on the same service:
// one that sends a request back to itself for ever ends here.
constexpr int MaxRedirects = 3;
// A request asked again after the service wanted it authenticated or
// encrypted (the library readies the connection for that), at most this often.
constexpr int MaxRetries = 2;

// How one request came out; the response is the caller's to delete.
struct Exchange
{
    PrintAnswer answer = PrintAnswer::Unreachable;
    ipp_t *response = nullptr;
    QString error;
};

QString textOf(const CupsFunctions &c, ipp_attribute_t *a)
{
    const char *s = c.ippGetString(a, 0, nullptr);
    return s ? QString::fromUtf8(s) : QString();
}

// The path of a redirect's target when it is on the connection's own
// service; empty otherwise.
std::string sameServicePath(const CupsFunctions &c, const Connection &http, const char *location)
{
    if (!location || !*location)
        return {};
    if (location[0] == '/')
        return location;
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    if (c.httpSeparateURI(HTTP_URI_CODING_NONE, location, scheme, sizeof scheme, user, sizeof user,
                          host, sizeof host, &port, resource, sizeof resource)
        < HTTP_URI_STATUS_OK)
        return {};
    const QString to = QString::fromUtf8(host);
    const bool local = to == QLatin1String("localhost") || to == QLatin1String("127.0.0.1")
            || to == QLatin1String("::1") || to == QLatin1String("[::1]");
    const bool sameHost = to.compare(http.server(), Qt::CaseInsensitive) == 0
            || (local && http.server().startsWith(QLatin1Char('/')));
    if ((!sameHost && !local) || port != http.port())
        return {};
    return resource;
}

// Sends one request, and the document after it where there is one; the
// response where the service gave one, for the caller to delete.
ipp_t *sendAndRead(const CupsFunctions &c, const Connection &http, ipp_t *request,
                   const std::string &path, const QByteArray *document)
{
    // Sent in chunks: the library sets no length of its own.
    http_status_t status =
            c.cupsSendRequest(http.get(), request, path.c_str(), CUPS_LENGTH_VARIABLE);
    constexpr qsizetype Chunk = qsizetype {64} * 1024;
    for (qsizetype at = 0; document && status == HTTP_STATUS_CONTINUE && at < document->size();
         at += Chunk) {
        const size_t length = static_cast<size_t>(std::min(Chunk, document->size() - at));
        status = c.cupsWriteRequestData(http.get(), document->constData() + at, length);
    }
    if (status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK)
        return c.cupsGetResponse(http.get(), path.c_str());
    return nullptr;
}

Exchange timedOut()
{
    Exchange x;
    x.answer = PrintAnswer::TimedOut;
    x.error = serviceText(
            QT_TRANSLATE_NOOP("kel::CupsPrintSystem", "no answer within the time allowed"));
    return x;
}

// A response read in full: done on a success status, otherwise refused (or
// unreachable where the service is not available) with its reason.
Exchange ippAnswer(const CupsFunctions &c, ipp_t *response)
{
    Exchange x;
    const ipp_status_t ipp = c.ippGetStatusCode(response);
    if (ipp <= IPP_STATUS_OK_CONFLICTING) {
        x.answer = PrintAnswer::Done;
        x.response = response;
        return x;
    }
    ipp_attribute_t *message = c.ippFindAttribute(response, "status-message", IPP_TAG_TEXT);
    x.error = message ? textOf(c, message) : QString();
    if (x.error.isEmpty())
        x.error = QString::fromUtf8(c.ippErrorString(ipp));
    x.answer = ipp == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? PrintAnswer::Unreachable
                                                           : PrintAnswer::Refused;
    x.response = response; // the answer may still say more
    return x;
}

bool isRedirect(http_status_t answered)
{
    return answered >= HTTP_STATUS_MULTIPLE_CHOICES && answered < HTTP_STATUS_BAD_REQUEST;
}

// A redirect not followed: to another service (followed is 0), or once too
// often.
Exchange redirectRefused(const CupsFunctions &c, http_status_t answered, int followed)
{
    Exchange x;
    x.answer = PrintAnswer::Refused;
    //: %1 %2 the HTTP status, %3 nothing or " %1 times"
    x.error =
            serviceText(QT_TRANSLATE_NOOP(
                                "kel::CupsPrintSystem",
                                "the print service sent the request elsewhere (HTTP %1 %2)%3"))
                    .arg(int(answered))
                    .arg(QString::fromUtf8(c.httpStatus(answered)),
                         followed == 0 ? QString() :
                                       //: How often the request was sent elsewhere
                                 serviceText(QT_TRANSLATE_NOOP("kel::CupsPrintSystem", " %1 times"))
                                         .arg(followed));
    return x;
}

// The library readies the connection for authentication or encryption on
// these; the request is worth asking again.
bool wantsAnotherTry(http_status_t answered)
{
    return answered == HTTP_STATUS_UNAUTHORIZED || answered == HTTP_STATUS_UPGRADE_REQUIRED;
}

Exchange httpRefused(const CupsFunctions &c, http_status_t answered)
{
    Exchange x;
    x.answer = PrintAnswer::Refused;
    x.error = serviceText(QT_TRANSLATE_NOOP("kel::CupsPrintSystem",
                                            "the print service answered HTTP %1 %2"))
                      .arg(int(answered))
                      .arg(QString::fromUtf8(c.httpStatus(answered)));
    return x;
}

// No answer that could be read: the connection ended, or what came was not
// HTTP. systemError is errno as the exchange left it.
Exchange unreadable(const CupsFunctions &c, const Connection &http, int systemError)
{
    Exchange x;
    x.answer = PrintAnswer::Unreachable;
    QString why = systemReason(c.httpError(http.get()));
    if (why.isEmpty())
        why = systemReason(systemError);
    //: %1 is the print service's address
    x.error = why.isEmpty()
            ? serviceText(QT_TRANSLATE_NOOP("kel::CupsPrintSystem",
                                            "%1: the print service ended the connection "
                                            "without an answer that could be read"))
                      .arg(http.server())
            : QStringLiteral("%1: %2").arg(http.server(), why);
    return x;
}

// Sends one request (and the document after it, where there is one) and
// reads the answer. Done only for an answer the service gave in full with a
// success status; every other ending says what it was.
Exchange exchange(const CupsFunctions &c, const Connection &http, ipp_t *request,
                  const char *resource, const QByteArray *document = nullptr)
{
    const StopWhen &stop = http.stop();
    std::string path = resource;
    int retries = 0;
    for (int redirects = 0;;) {
        errno = 0;
        ipp_t *response = sendAndRead(c, http, request, path, document);
        const int e = errno;
        const http_status_t answered = c.httpGetStatus(http.get());
        if (stop.reached()) {
            c.ippDelete(response);
            return timedOut();
        }
        if (response && answered == HTTP_STATUS_OK)
            return ippAnswer(c, response);
        c.ippDelete(response);
        if (isRedirect(answered)) {
            const std::string to =
                    sameServicePath(c, http, c.httpGetField(http.get(), HTTP_FIELD_LOCATION));
            c.httpFlush(http.get());
            if (!to.empty() && redirects < MaxRedirects) {
                ++redirects;
                path = to;
                continue;
            }
            return redirectRefused(c, answered, to.empty() ? 0 : redirects + 1);
        }
        if (wantsAnotherTry(answered) && retries < MaxRetries) {
            ++retries;
            continue;
        }
        if (answered >= HTTP_STATUS_BAD_REQUEST) {
            c.httpFlush(http.get());
            return httpRefused(c, answered);
        }
        return unreadable(c, http, e);
    }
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
                                             "printer-state-message",  "printer-is-accepting-jobs",
                                             "media-default"};
        ipp_t *request = c.ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
        c.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                        static_cast<int>(sizeof Wanted / sizeof *Wanted), nullptr, Wanted);
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       c.cupsUser());
        Exchange got = exchange(c, http, request, "/");
        c.ippDelete(request);
        // Not found is the answer of a service with no printer at all.
        const bool none = got.answer == PrintAnswer::Refused && got.response
                && c.ippGetStatusCode(got.response) == IPP_STATUS_ERROR_NOT_FOUND;
        if (got.answer != PrintAnswer::Done && !none) {
            c.ippDelete(got.response);
            list.answer =
                    got.answer == PrintAnswer::Refused ? PrintAnswer::Unreachable : got.answer;
            list.error = got.error;
            return list;
        }
        ipp_t *response = got.response;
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
                else if (!std::strcmp(name, "media-default"))
                    q.defaultMedia = textOf(c, a);
            }
            if (!q.name.isEmpty())
                list.printers.push_back(q);
            if (!a)
                break;
        }
        c.ippDelete(response);

        // The service's default, asked here with the same bounds as every
        // other request ...
        request = c.ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       c.cupsUser());
        got = exchange(c, http, request, "/");
        c.ippDelete(request);
        if (got.answer == PrintAnswer::TimedOut || got.answer == PrintAnswer::Unreachable) {
            c.ippDelete(got.response);
            list.answer = got.answer;
            list.error = got.error;
            list.printers.clear();
            return list;
        }
        // (a refusal means there is none)
        QString serviceDefault;
        if (got.answer == PrintAnswer::Done) {
            if (ipp_attribute_t *name =
                        c.ippFindAttribute(got.response, "printer-name", IPP_TAG_NAME))
                serviceDefault = textOf(c, name);
        }
        c.ippDelete(got.response);
        // ... then the user's own choice (LPDEST, PRINTER, lpoptions), which
        // wins; it asks the service only where the user has chosen nothing,
        // and the service has just answered that well. An instance
        // ("name/instance") is passed on as it is.
        const char *chosen = c.cupsGetDefault2(http.get());
        if (!chosen && stop.reached()) {
            list.answer = PrintAnswer::TimedOut;
            list.error = serviceText(
                    QT_TRANSLATE_NOOP("kel::CupsPrintSystem", "no answer within the time allowed"));
            list.printers.clear();
            return list;
        }
        list.defaultPrinter = chosen ? QString::fromUtf8(chosen) : serviceDefault;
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
        char uri[HTTP_MAX_URI];
        c.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                           c.ippPort(), "/printers/%s", name.constData());
        const QByteArray resource = "/printers/" + name;
        ipp_t *request = c.ippNewRequest(IPP_OP_CREATE_JOB);
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       c.cupsUser());
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                       jobTitle.constData());
        c.cupsEncodeOptions2(request, optionCount, options, IPP_TAG_OPERATION);
        c.cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);
        c.cupsFreeOptions(optionCount, options);
        Exchange created = exchange(c, http, request, resource.constData());
        c.ippDelete(request);
        ipp_attribute_t *id = created.answer == PrintAnswer::Done
                ? c.ippFindAttribute(created.response, "job-id", IPP_TAG_INTEGER)
                : nullptr;
        const int job = id ? c.ippGetInteger(id, 0) : 0;
        c.ippDelete(created.response);
        if (job <= 0) {
            result.answer =
                    created.answer == PrintAnswer::Done ? PrintAnswer::Refused : created.answer;
            result.error = created.answer == PrintAnswer::Done
                    ? serviceText(QT_TRANSLATE_NOOP("kel::CupsPrintSystem",
                                                    "the print service gave the job no number"))
                    : created.error;
            return result;
        }

        // The document goes with its request, and the answer read after it
        // is the one that says whether the service took it.
        request = c.ippNewRequest(IPP_OP_SEND_DOCUMENT);
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        c.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       c.cupsUser());
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr,
                       jobTitle.constData());
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                       CUPS_FORMAT_PDF);
        c.ippAddBoolean(request, IPP_TAG_OPERATION, "last-document", 1);
        Exchange sent = exchange(c, http, request, resource.constData(), &pdf);
        c.ippDelete(request);
        c.ippDelete(sent.response);
        if (sent.answer != PrintAnswer::Done) {
            // A job without its document would wait in the queue for
            // nothing, and might print half of it.
            cancelJob(c, uri, resource, job);
            result.answer = sent.answer;
            result.error = sent.error;
            return result;
        }
        result.answer = PrintAnswer::Done;
        result.jobId = job;
        return result;
    }

private:
    // Cancels a job whose document did not arrive, over a connection of its
    // own (the one that failed may be in any state) and with a short wait of
    // its own: the call's may be over.
    static void cancelJob(const CupsFunctions &c, const char *uri, const QByteArray &resource,
                          int job)
    {
        const StopWhen stop(StopWhen::Clock::now() + CancelWait);
        const Connection http(c, stop);
        if (!http.get())
            return;
        ipp_t *request = c.ippNewRequest(IPP_OP_CANCEL_JOB);
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        c.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       c.cupsUser());
        const Exchange x = exchange(c, http, request, resource.constData());
        c.ippDelete(request);
        c.ippDelete(x.response);
    }
    static constexpr std::chrono::seconds CancelWait {3};

    // The library's functions, loaded at the first call of any thread; null,
    // with why, when it cannot be.
    const CupsFunctions *functions(QString *why)
    {
        std::call_once(loaded_, [this] { load_ = loadCups(library_, &functions_); });
        if (!load_)
            *why = load_.error();
        return load_ ? &functions_ : nullptr;
    }

    const QByteArray library_;
    std::once_flag loaded_;
    Result load_ = Result::failed(QString()); // until the library is loaded
    CupsFunctions functions_;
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
