#pragma once
// A PPPoE client of a port (layer 2.5): the service name it asks for, the
// start of its session, the session's state and identifier, and its end.
//
// Mirrors the server's client that "PPPoE.Client.Create" makes on the port;
// the port owns it (Layer25PPPoEAdd, Layer25PPPoEGet, Layer25PPPoERemove)
// and callers hold borrowed pointers. Initialize makes the client's one PPP
// object ("PPP.CreateOnTopOfPPPoE"), which carries the authentication and
// network control protocols. The server has no destroy command for either:
// a removed client's session stays on the server until the port goes, and
// Finalize sends nothing.
//
// StartAsync sends "PPPoE.Client.Start" without waiting and keeps its reply;
// while that is pending a second StartAsync sends nothing, and Start
// collects it (raising its error once) instead of sending. Finalize drops it
// unawaited, so removing a client never waits on its start.
//
// The service name is stored after the server accepted it; the session
// identifier after a Start succeeded; the state is asked for every time.
//
// Threads: the thread that runs API calls; the connection's I/O thread only
// fulfils a pending start. Nothing is locked.
#include <string>
#include <typeinfo>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/port/Layer25Configuration.h"
#include "api/pppoe/PPPoEStatus.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverServer;
class PPPProtocol;
class Schedule;

class PPPoEClient : public Layer25Configuration,
                    public Quandrel::RPC::ClientObject<PPPoEClient>,
                    public proxy::Proxiable<PPPoEClient> {
public:
    // Sends "PPPoE.Client.Create" with the port's identifier and waits; an
    // error leaves nothing made. The PPP object comes with Initialize.
    explicit PPPoEClient(LoadweaverPort& port);
    ~PPPoEClient() override;

    // Registers "ServiceName" and "Status" (printing asks the server for
    // the state), then makes the PPP object; its failure propagates.
    bool Initialize() override;
    bool Finalize() override;

    // The server's PPPoEServiceNameError leaves the stored name as it was.
    void ServiceNameSet(const std::string& serviceName);
    std::string ServiceNameGet() const;

    void StartAsync();
    // The session identifier, stored; an error keeps the previous one.
    int Start();
    // 0 until a Start succeeded; a pending start does not change it.
    int SessionIdGet() const;
    // InvalidEnumException<Quandrel::Communication::PPPoE::Client::Status>
    // for a state outside 0 to 4.
    PPPoEStatus StatusGet() const;
    // Leaves the pending start and the session identifier alone.
    void Terminate();

    // Never null once initialised.
    PPPProtocol* PppGet();

    virtual LoadweaverServer* ServerGet();
    // No schedule kind exists for a PPPoE client: always
    // PrivateExceptions::NotImplemented.
    virtual Schedule* createSchedule(const std::type_info& type);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
