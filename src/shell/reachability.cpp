/*
 * Tests a host by opening a TCP connection, which is dropped again at the first result, success or
 * error.
 */
#include "shell/reachability.h"

#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

namespace shell::helper {

bool WebPageExists(int status)
{
    return status == 200;
}

void isNetworkReachable(const QString& host, engine::Lifetime& owner,
                        std::function<void(bool)> told)
{
    // The scheme lets QUrl split the host from an optional port.
    const QUrl address("http://" + host);
    QPointer<QTcpSocket> socket = new QTcpSocket;
    auto answer = [socket, told = owner.guard(std::move(told))](bool reachable) mutable {
        if (!socket)
            return;
        // Signals are cut first so that aborting cannot answer again; deletion is deferred because
        // this runs inside the socket's own signal.
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        told(reachable);
    };
    QObject::connect(socket, &QTcpSocket::connected, [answer]() mutable { answer(true); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, [answer]() mutable { answer(false); });
    owner.onEnd([socket] {
        if (socket)
            socket->deleteLater();
    });
    socket->connectToHost(address.host(), quint16(address.port(80)));
}

} // namespace shell::helper
