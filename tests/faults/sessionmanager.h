// SPDX-License-Identifier: GPL-3.0-or-later
//
// A session manager of the test's own (the X session management protocol
// over ICE, through libSM): it takes one client, and can ask it to save its
// data as a logout does and tell it to end. SESSION_MANAGER in the client's
// environment leads there; any local client is let in without a cookie.
#pragma once

#include <QList>
#include <QObject>
#include <QSocketNotifier>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdlib>

namespace kel::test {

class SessionManager : public QObject
{
public:
    ~SessionManager() override
    {
        if (client_)
            SmsCleanUp(client_);
        for (IceConn c : connections_)
            IceCloseConnection(c);
        if (listeners_)
            IceFreeListenObjs(listenerCount_, listeners_);
    }

    bool listen()
    {
        // A client that goes away is no reason to end the test (the
        // library's own handler calls exit()).
        IceSetIOErrorHandler([](IceConn) {});
        char error[256] = {};
        if (!SmsInitialize(const_cast<char *>("kelvane-test"), const_cast<char *>("1"), newClient,
                           this, anyLocalHost, sizeof error, error))
            return false;
        if (!IceListenForConnections(&listenerCount_, &listeners_, sizeof error, error))
            return false;
        for (int i = 0; i < listenerCount_; ++i) {
            IceListenObj l = listeners_[i];
            IceSetHostBasedAuthProc(l, anyLocalHost);
            auto *n = new QSocketNotifier(IceGetListenConnectionNumber(l), QSocketNotifier::Read,
                                          this);
            connect(n, &QSocketNotifier::activated, this, [this, l] { accept(l); });
        }
        char *ids = IceComposeNetworkIdList(listenerCount_, listeners_);
        address_ = QString::fromLocal8Bit(ids);
        std::free(ids);
        return true;
    }
    QString address() const { return address_; }
    bool registered() const { return client_ != nullptr && registered_; }
    int savesDone() const { return savesDone_; }
    bool lastSaveSucceeded() const { return lastSaveSucceeded_; }

    // As at a logout, before it is final: save your data (and state).
    void askToSave() { SmsSaveYourself(client_, SmSaveBoth, False, SmInteractStyleNone, False); }
    // The logout is final.
    void tellToDie() { SmsDie(client_); }

private:
    // The library frees the name itself.
    static Bool anyLocalHost(char * /*hostName*/) { return True; }

    void accept(IceListenObj listener)
    {
        IceAcceptStatus status;
        IceConn c = IceAcceptConnection(listener, &status);
        if (!c)
            return;
        connections_ << c;
        auto *n = new QSocketNotifier(IceConnectionNumber(c), QSocketNotifier::Read, this);
        connect(n, &QSocketNotifier::activated, this, [this, c, n] {
            if (IceProcessMessages(c, nullptr, nullptr) != IceProcessMessagesSuccess) {
                n->setEnabled(false);
                n->deleteLater();
                connections_.removeAll(c);
                IceSetShutdownNegotiation(c, False);
                IceCloseConnection(c);
            }
        });
    }

    static Status newClient(SmsConn conn, SmPointer data, unsigned long *mask, SmsCallbacks *cb,
                            char ** /*failureReason*/)
    {
        auto *self = static_cast<SessionManager *>(data);
        self->client_ = conn;
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
                | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask
                | SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask
                | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
        cb->register_client.callback = registerClient;
        cb->register_client.manager_data = data;
        cb->interact_request.callback = [](SmsConn c, SmPointer, int) { SmsInteract(c); };
        cb->interact_done.callback = [](SmsConn, SmPointer, Bool) {};
        cb->save_yourself_request.callback = [](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {};
        cb->save_yourself_phase2_request.callback = [](SmsConn c, SmPointer) {
            SmsSaveYourselfPhase2(c);
        };
        cb->save_yourself_done.callback = [](SmsConn, SmPointer d, Bool success) {
            auto *s = static_cast<SessionManager *>(d);
            ++s->savesDone_;
            s->lastSaveSucceeded_ = success;
        };
        cb->save_yourself_done.manager_data = data;
        cb->close_connection.callback = [](SmsConn c, SmPointer d, int count, char **reasons) {
            SmFreeReasons(count, reasons);
            auto *s = static_cast<SessionManager *>(d);
            if (s->client_ == c)
                s->client_ = nullptr;
            SmsCleanUp(c);
        };
        cb->close_connection.manager_data = data;
        cb->set_properties.callback = [](SmsConn, SmPointer, int count, SmProp **props) {
            for (int i = 0; i < count; ++i)
                SmFreeProperty(props[i]);
            std::free(props);
        };
        cb->delete_properties.callback = [](SmsConn, SmPointer, int count, char **names) {
            for (int i = 0; i < count; ++i)
                std::free(names[i]);
            std::free(names);
        };
        cb->get_properties.callback = [](SmsConn c, SmPointer) {
            SmsReturnProperties(c, 0, nullptr);
        };
        return 1;
    }

    static Status registerClient(SmsConn conn, SmPointer data, char *previousId)
    {
        std::free(previousId);
        char *id = SmsGenerateClientID(conn);
        SmsRegisterClientReply(conn, id);
        std::free(id);
        auto *self = static_cast<SessionManager *>(data);
        self->registered_ = true;
        // A new client first saves its state, which holds no data.
        SmsSaveYourself(conn, SmSaveLocal, False, SmInteractStyleNone, False);
        return 1;
    }

    int listenerCount_ = 0;
    IceListenObj *listeners_ = nullptr;
    QList<IceConn> connections_;
    QString address_;
    SmsConn client_ = nullptr;
    bool registered_ = false;
    int savesDone_ = 0;
    bool lastSaveSucceeded_ = false;
};

} // namespace kel::test
