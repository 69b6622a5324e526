// SPDX-License-Identifier: GPL-3.0-or-later
// A print service of the test's own making, small enough to misbehave on
// purpose: an HTTP server on a loopback port that speaks just enough IPP for
// the program (the printer list, the default, Create-Job, Send-Document,
// Cancel-Job) and answers one of the requests badly: it never answers, closes
// the connection half-way, refuses the document, redirects to itself without
// end, or answers with bytes that are not HTTP. Every request it sees is
// counted by its operation, so a test can tell whether a job was cancelled
// and how many requests a redirect loop made.
#pragma once

#include <QByteArray>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kel::test {

class FakeIppService
{
public:
    // IPP operation codes the program sends.
    enum Operation : int {
        CreateJob = 0x0005,
        SendDocument = 0x0006,
        CancelJob = 0x0008,
        GetDefault = 0x4001,
        GetPrinters = 0x4002,
    };
    // How the service answers the request it is set to fail.
    enum class Fault {
        None,         // answers every request well
        Hang,         // reads the request, then says nothing until the test ends
        Close,        // closes the connection after part of the request
        Refuse,       // answers with an IPP error status
        Redirect,     // answers "moved" to the very same address, every time
        Garbage,      // answers with bytes that are not HTTP
        EmptyClose,   // reads the request, then closes without a byte
        Unauthorized, // asks for a password, every time
    };

    FakeIppService()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        if (::bind(listener_, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
            || ::listen(listener_, 16) != 0
            || ::getsockname(listener_, reinterpret_cast<sockaddr *>(&a), &length) != 0) {
            ::close(listener_);
            listener_ = -1;
            return;
        }
        port_ = ntohs(a.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~FakeIppService()
    {
        stopping_ = true;
        {
            const std::lock_guard lock(mutex_);
            for (int fd : open_)
                ::shutdown(fd, SHUT_RDWR);
            wake_.notify_all();
        }
        if (acceptor_.joinable())
            acceptor_.join();
        for (std::thread &t : connections_)
            t.join();
        if (listener_ >= 0)
            ::close(listener_);
    }
    FakeIppService(const FakeIppService &) = delete;
    FakeIppService &operator=(const FakeIppService &) = delete;

    bool listening() const { return port_ > 0; }
    int port() const { return port_; }
    // What CUPS_SERVER is to name.
    QByteArray server() const { return "127.0.0.1:" + QByteArray::number(port_); }

    // The one operation answered badly, and how: its first `times` requests
    // (all of them unless given). A redirect names `host` (this service's
    // own address unless given). Set before the calls.
    void failOn(Operation op, Fault fault, int times = -1, const std::string &host = std::string())
    {
        const std::lock_guard lock(mutex_);
        failing_ = op;
        fault_ = fault;
        faultsLeft_ = times;
        redirectHost_ = host;
    }
    // The printer it lists, with the default medium it reports (empty: none).
    void setPrinter(const std::string &name, bool stopped, bool accepting,
                    const std::string &media = std::string())
    {
        const std::lock_guard lock(mutex_);
        printer_ = name;
        stopped_ = stopped;
        accepting_ = accepting;
        media_ = media;
    }

    // How many requests of this operation arrived (counted once the request
    // line, headers and the IPP header are read).
    int requests(Operation op) const
    {
        const std::lock_guard lock(mutex_);
        const auto it = seen_.find(op);
        return it == seen_.end() ? 0 : it->second;
    }
    // Every request, and every connection turned away once the service had
    // served its fill of them.
    int allRequests() const
    {
        const std::lock_guard lock(mutex_);
        int n = refusedConnections_;
        for (const auto &[op, count] : seen_)
            n += count;
        return n;
    }

    // The document of the last Send-Document read whole.
    QByteArray lastDocument() const
    {
        const std::lock_guard lock(mutex_);
        return document_;
    }

    static constexpr int JobId = 41;
    static constexpr std::size_t MaxConnections = 200;

private:
    void acceptLoop()
    {
        while (!stopping_) {
            pollfd p {listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0)
                continue;
            const std::lock_guard lock(mutex_);
            // A client that loops would otherwise cost a thread a connection.
            if (connections_.size() >= MaxConnections) {
                ::close(fd);
                ++refusedConnections_;
                continue;
            }
            open_.push_back(fd);
            connections_.emplace_back([this, fd] { serve(fd); });
        }
    }

    // Reads until `until` is in the buffer or the connection ends.
    bool readUntil(int fd, std::string &buffer, const std::string &until)
    {
        while (buffer.find(until) == std::string::npos) {
            if (!readSome(fd, buffer))
                return false;
        }
        return true;
    }
    bool readSome(int fd, std::string &buffer)
    {
        char chunk[16384];
        for (;;) {
            if (stopping_)
                return false;
            pollfd p {fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, 50);
            if (ready == 0)
                continue;
            if (ready < 0)
                return false;
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0)
                return false;
            buffer.append(chunk, size_t(n));
            return true;
        }
    }
    static std::string lower(std::string s)
    {
        for (char &c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    // One request: its headers, then its body (by length or in chunks).
    struct Request
    {
        std::string head;
        std::string body;
        bool complete = false;
    };
    bool readHead(int fd, std::string &buffer, Request *r)
    {
        if (!readUntil(fd, buffer, "\r\n\r\n"))
            return false;
        const size_t end = buffer.find("\r\n\r\n") + 4;
        r->head = lower(buffer.substr(0, end));
        buffer.erase(0, end);
        if (r->head.find("expect: 100-continue") != std::string::npos)
            send(fd, "HTTP/1.1 100 Continue\r\n\r\n");
        return true;
    }
    // Reads the body up to at least `want` bytes (or whole, for want < 0).
    bool readBody(int fd, std::string &buffer, Request *r, long want)
    {
        const size_t cl = r->head.find("content-length:");
        if (cl != std::string::npos) {
            const long length = std::stol(r->head.substr(cl + 15));
            const long goal = want < 0 ? length : std::min(want, length);
            while (long(r->body.size() + buffer.size()) < goal)
                if (!readSome(fd, buffer))
                    return false;
            const size_t take = size_t(std::max(0L, goal - long(r->body.size())));
            r->body.append(buffer, 0, take);
            buffer.erase(0, take);
            r->complete = long(r->body.size()) == length;
            return true;
        }
        // Chunked.
        for (;;) {
            if (want >= 0 && long(r->body.size()) >= want)
                return true;
            if (!readUntil(fd, buffer, "\r\n"))
                return false;
            const size_t eol = buffer.find("\r\n");
            const long size = std::stol(buffer.substr(0, eol), nullptr, 16);
            buffer.erase(0, eol + 2);
            while (long(buffer.size()) < size + 2)
                if (!readSome(fd, buffer))
                    return false;
            r->body.append(buffer, 0, size_t(size));
            buffer.erase(0, size_t(size) + 2);
            if (size == 0) {
                r->complete = true;
                return true;
            }
        }
    }

    void serve(int fd)
    {
        std::string buffer;
        for (;;) {
            Request r;
            if (!readHead(fd, buffer, &r) || !readBody(fd, buffer, &r, 8))
                break;
            if (r.body.size() < 8)
                break;
            const int op = (uint8_t(r.body[2]) << 8) | uint8_t(r.body[3]);
            const uint32_t id = (uint32_t(uint8_t(r.body[4])) << 24)
                    | (uint32_t(uint8_t(r.body[5])) << 16) | (uint32_t(uint8_t(r.body[6])) << 8)
                    | uint8_t(r.body[7]);
            Fault fault = Fault::None;
            {
                const std::lock_guard lock(mutex_);
                ++seen_[op];
                if (op == failing_ && faultsLeft_ != 0) {
                    fault = fault_;
                    if (faultsLeft_ > 0)
                        --faultsLeft_;
                }
            }
            if (fault == Fault::Close)
                break; // half the request read: gone
            if (!readBody(fd, buffer, &r, -1))
                break;
            if (op == SendDocument) {
                const size_t pdf = r.body.find("%PDF-");
                const std::lock_guard lock(mutex_);
                document_ = pdf == std::string::npos
                        ? QByteArray()
                        : QByteArray(r.body.data() + pdf, qsizetype(r.body.size() - pdf));
            }
            if (fault == Fault::Hang) {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_.load(); });
                break;
            }
            if (fault == Fault::EmptyClose)
                break;
            if (fault == Fault::Garbage) {
                send(fd, "\x01\x02 this is no answer at all \xff\xfe\r\n\r\n");
                break;
            }
            if (fault == Fault::Unauthorized) {
                send(fd,
                     "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"test\"\r\n"
                     "Content-Length: 0\r\n\r\n");
                continue;
            }
            if (fault == Fault::Redirect) {
                const size_t sp = r.head.find(' ');
                const std::string path = r.head.substr(sp + 1, r.head.find(' ', sp + 1) - sp - 1);
                std::string host;
                {
                    const std::lock_guard lock(mutex_);
                    host = redirectHost_.empty() ? std::string("127.0.0.1") : redirectHost_;
                }
                send(fd,
                     "HTTP/1.1 301 Moved Permanently\r\nLocation: http://" + host + ":"
                             + std::to_string(port_) + path + "\r\nContent-Length: 0\r\n\r\n");
                continue;
            }
            const std::string ipp = answer(op, id, fault == Fault::Refuse);
            send(fd,
                 "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: "
                         + std::to_string(ipp.size()) + "\r\n\r\n" + ipp);
        }
        const std::lock_guard lock(mutex_);
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        std::erase(open_, fd);
    }

    static void send(int fd, const std::string &bytes)
    {
        size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            at += size_t(n);
        }
    }

    // IPP's encoding: a tag, a two-byte name length and name, a two-byte
    // value length and value.
    static void attribute(std::string &out, int tag, const std::string &name,
                          const std::string &value)
    {
        out += char(tag);
        out += char(name.size() >> 8);
        out += char(name.size() & 0xff);
        out += name;
        out += char(value.size() >> 8);
        out += char(value.size() & 0xff);
        out += value;
    }
    static std::string integer(int v)
    {
        const auto u = uint32_t(v);
        return {char(u >> 24), char((u >> 16) & 0xff), char((u >> 8) & 0xff), char(u & 0xff)};
    }

    std::string answer(int op, uint32_t id, bool refuse) const
    {
        const std::lock_guard lock(mutex_);
        // 0x040A: the document's format is not supported.
        const int status = refuse ? 0x040A : 0x0000;
        std::string out {char(2), char(0), char(status >> 8), char(status & 0xff)};
        out += integer(int(id));
        out += char(0x01);
        attribute(out, 0x47, "attributes-charset", "utf-8");
        attribute(out, 0x48, "attributes-natural-language", "en");
        if (refuse)
            attribute(out, 0x41, "status-message", "The document was not accepted by the test");
        if (!refuse && (op == GetPrinters || op == GetDefault)) {
            out += char(0x04);
            attribute(out, 0x42, "printer-name", printer_);
            if (op == GetPrinters) {
                attribute(out, 0x41, "printer-info", "");
                attribute(out, 0x41, "printer-make-and-model", "Test printer");
                attribute(out, 0x23, "printer-state", integer(stopped_ ? 5 : 3));
                attribute(out, 0x41, "printer-state-message", "");
                attribute(out, 0x22, "printer-is-accepting-jobs",
                          std::string(1, accepting_ ? char(1) : char(0)));
                if (!media_.empty())
                    attribute(out, 0x44, "media-default", media_);
            }
        }
        if (!refuse && op == CreateJob) {
            out += char(0x02);
            attribute(out, 0x21, "job-id", integer(JobId));
        }
        out += char(0x03);
        return out;
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ {false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::thread> connections_;
    std::vector<int> open_;
    std::map<int, int> seen_;
    int refusedConnections_ = 0;
    QByteArray document_;
    int failing_ = 0;
    Fault fault_ = Fault::None;
    int faultsLeft_ = -1;
    std::string redirectHost_;
    std::string printer_ = "desk";
    bool stopped_ = false;
    bool accepting_ = true;
    std::string media_;
};

} // namespace kel::test
