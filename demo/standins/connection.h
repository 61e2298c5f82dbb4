#pragma once

#include "standins/request.h"

#include <httplib.h>

#include <string>

namespace demo {

/// An accepted socket as a stream for cpp-httplib. It keeps what it has received, because the
/// library reorders, decodes and adds headers, and tests need to see them as they were sent.
class Connection final : public httplib::Stream {
public:
    explicit Connection(socket_t socket) : socket_(socket) {}
    ~Connection() override;
    Q_DISABLE_COPY_MOVE(Connection)

    Headers headersAsSent() const;

    /// Also ends a read or a write that another thread is blocked in.
    void hangUp() const;

    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

private:
    socket_t socket_;
    std::string received_;
    size_t consumed_ = 0;
};

} // namespace demo
