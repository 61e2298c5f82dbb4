#pragma once

#include <QByteArray>

/// Every decoder of outside input, run over one input. Shared by the fuzz targets and by the
/// test that replays the inputs the fuzzers kept.
namespace fuzz {

/// A backend reply, decoded into each record that the backend's operations expect.
void backendReply(const QByteArray& body);
/// An object store reply: a bucket listing or an error document.
void storeListing(const QByteArray& body);

} // namespace fuzz
