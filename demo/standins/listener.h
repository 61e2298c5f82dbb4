#pragma once

#include "standins/reply.h"

#include <httplib.h>

#include <thread>

namespace demo {

class Connection;

/// Speaks HTTP on a free loopback port and passes every request to one handler.
///
/// cpp-httplib parses and writes the messages, but the connections are ours. Each has a thread, so
/// that any number of requests can wait, and all are hung up on destruction, where the library
/// would sit out the time-out of every idle socket that a web view has opened in advance.
class Listener final : private httplib::Server {
public:
    explicit Listener(demo::Handler handler);
    ~Listener() override;
    Q_DISABLE_COPY_MOVE(Listener)

    quint16 port() const { return port_; }

private:
    void acceptConnections();
    void serve(Connection& connection);

    quint16 port_ = 0;
    std::thread acceptor_;
};

} // namespace demo
