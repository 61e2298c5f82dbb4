/*
 * Carries bytes between a socket and cpp-httplib, keeping all that was received so that the
 * headers can be read again in their raw form. The connection owns the socket and closes it when
 * destroyed.
 */
#include "standins/connection.h"

#include <array>

namespace demo {

Connection::~Connection()
{
    ::close(socket_);
}

Headers Connection::headersAsSent() const
{
    const auto head = QByteArray::fromStdString(received_.substr(0, received_.find("\r\n\r\n")));
    Headers headers;
    // The first line is the request line, so it is skipped. Splitting at the newline leaves a
    // carriage return, which `trimmed` removes.
    for (const QByteArray& line : head.split('\n').mid(1)) {
        const qsizetype colon = line.indexOf(':');
        headers.emplace_back(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return headers;
}

void Connection::hangUp() const
{
    ::shutdown(socket_, SHUT_RDWR);
}

ssize_t Connection::read(char* data, size_t size)
{
    // Receives more only when everything kept has been handed out; a small `size` leaves the rest
    // for the next call.
    if (consumed_ == received_.size()) {
        std::array<char, 16384> chunk{};
        const ssize_t count = TEMP_FAILURE_RETRY(::recv(socket_, chunk.data(), chunk.size(), 0));
        if (count <= 0)
            return count;
        received_.append(chunk.data(), static_cast<size_t>(count));
    }
    const size_t count = received_.copy(data, size, consumed_);
    consumed_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* data, size_t size)
{
    // MSG_NOSIGNAL makes a closed peer an error result instead of a SIGPIPE that could end the
    // process.
    return TEMP_FAILURE_RETRY(::send(socket_, data, size, MSG_NOSIGNAL));
}

} // namespace demo
