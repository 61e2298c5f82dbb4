#include "standins/listener.h"

#include "standins/connection.h"

#include <future>
#include <list>
#include <stdexcept>
#include <thread>

namespace demo {
namespace {

/// The library gives a handler no way to its stream, but a thread serves only one.
thread_local Connection* currentConnection = nullptr;

Request fromLibrary(const httplib::Request& parsed)
{
    const auto bytes = QByteArray::fromStdString;
    Request request{.method = bytes(parsed.method),
                    .target = bytes(parsed.target),
                    .body = bytes(parsed.body),
                    .headers = currentConnection->headersAsSent()};
    for (const auto& [name, part] : parsed.files) {
        request.parts[bytes(name)] = {.content = bytes(part.content),
                                      .fileName = bytes(part.filename),
                                      .contentType = bytes(part.content_type)};
    }
    return request;
}

void toLibrary(const Reply& reply, httplib::Response& response)
{
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name.toStdString(), value.toStdString());

    if (!reply.cutShort) {
        response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
        return;
    }
    const QByteArray sent = reply.body.isEmpty() ? " " : reply.body;
    response.set_content_provider(static_cast<size_t>(sent.size()) * 2,
                                  reply.contentType.toStdString(),
                                  [sent](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(sent.data(), static_cast<size_t>(sent.size()));
                                      return false;
                                  });
}

/// Sends `reply` without a length, a chunk at a time, until the client hangs up, and hangs up
/// itself. The library's own streams end after one chunk, since it did not do the listening.
void stream(Connection& connection, const Reply& reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " OK\r\n";
    head += "Content-Type: " + reply.contentType + "\r\nTransfer-Encoding: chunked\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    const auto send = [&](const QByteArray& bytes) {
        return connection.write(bytes.data(), size_t(bytes.size())) == bytes.size();
    };
    const QByteArray body = reply.body.isEmpty() ? " " : reply.body;
    // Without end, the body goes in pieces of some 16 KB, as fast as a network goes.
    const QByteArray pieceWithoutEnd = body.repeated(1 + 16'384 / body.size());
    bool open = send(head + "Connection: close\r\n\r\n");
    for (qsizetype sent = 0; open;) {
        if (reply.trickleMilliseconds > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.trickleMilliseconds));
        const QByteArray piece =
            reply.trickleMilliseconds > 0 ? body.mid(sent % body.size(), 1) : pieceWithoutEnd;
        sent += piece.size();
        open = send(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
    }
    connection.hangUp();
}

void adjustForLibrary(httplib::Request& request)
{
    // Compressing a leaderboard takes far longer than sending it over loopback.
    request.headers.erase("Accept-Encoding");
    // Without a length, the library would read a PUT until the client hangs up.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
        request.set_header("Content-Length", "0");
}

} // namespace

Listener::Listener(demo::Handler handler)
{
    const auto respond = [handler = std::move(handler)](const httplib::Request& request,
                                                        httplib::Response& response) {
        const Reply reply = handler(fromLibrary(request));
        if (reply.endless || reply.trickleMilliseconds > 0)
            stream(*currentConnection, reply);
        else
            toLibrary(reply, response);
    };
    const std::string anyPath = "[^]*";
    Get(anyPath, respond).Post(anyPath, respond).Put(anyPath, respond).Delete(anyPath, respond);

    set_tcp_nodelay(true);
    set_socket_options([](socket_t) {}); // The default lets two servers share one port.
    const int port = bind_to_any_port("127.0.0.1");
    // The library's backlog of five would stall a gallery's downloads for a second.
    if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");

    port_ = static_cast<quint16>(port);
    acceptor_ = std::thread(&Listener::acceptConnections, this);
}

Listener::~Listener()
{
    ::shutdown(svr_sock_, SHUT_RDWR);
    acceptor_.join();
    ::close(svr_sock_);
}

void Listener::acceptConnections()
{
    struct Client {
        explicit Client(socket_t socket) : connection(socket) {}
        Connection connection;
        std::future<void> served;
    };
    std::list<Client> clients;

    while (true) {
        const auto socket = TEMP_FAILURE_RETRY(::accept4(svr_sock_, {}, {}, SOCK_CLOEXEC));
        if (socket < 0)
            break;
        clients.remove_if([](const Client& client) {
            return client.served.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        Client& client = clients.emplace_back(static_cast<socket_t>(socket));
        client.served = std::async(std::launch::async, [&] { serve(client.connection); });
    }
    for (const Client& client : clients)
        client.connection.hangUp();
}

void Listener::serve(Connection& connection)
{
    currentConnection = &connection;
    bool closedByClient = false;
    process_request(connection, /*close_connection=*/true, closedByClient, adjustForLibrary);
    connection.hangUp();
}

} // namespace demo
