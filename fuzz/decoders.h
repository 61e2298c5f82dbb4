#pragma once

#include <QByteArray>

/// Every decoder of outside input, run over one input. Shared by the fuzz targets and by the
/// test that replays the inputs the fuzzers kept.
namespace fuzz {

/// A backend reply, decoded into each record that the backend's operations expect.
void backendReply(const QByteArray& body);
/// An object store reply: a bucket listing or an error document.
void storeListing(const QByteArray& body);
/// A reply of the legacy event server: its runners, its photos, and both performance cards
/// reading it once the hub has stored it.
void legacyReply(const QByteArray& body);
/// A web page, as UTF-8, made into text.
void htmlText(const QByteArray& page);
/// A downloaded photo, judged by its content: a JPEG or PNG that may be decoded, or no photo.
void photoContent(const QByteArray& content);

} // namespace fuzz
