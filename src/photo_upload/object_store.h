#pragma once

#include "engine/lifetime.h"
#include "photo_upload/bucket_listing.h"
#include "photo_upload/request_signing.h"
#include "platform/http_helper.h"

#include <functional>
#include <optional>

namespace engine {
class Clock;
}

namespace photo_upload {

/// The record of one exchange with the store. A reply with any status is no error; a file of
/// `get_file` that could not be written is, and keeps the reply.
struct RequestResult : platform::ExchangeResult {
    /// `get_file`: where the body was written.
    std::optional<QString> bodyFilePath{};
    /// `list`, after a reply that is XML: the listing, or the store's error document.
    std::optional<XmlValue> bucket{};
};

/// The parameters of a listing; those not given are not sent.
struct ListQuery {
    std::optional<QString> delimiter{};
    std::optional<QString> prefix{};
    std::optional<int> maxKeys{};
    std::optional<QString> marker{};
};

using StoreCallback = std::function<void(const RequestResult&)>;

class s3;

/// One bucket of the store. Each operation blocks and returns its result, or, given an owner and
/// a callback, returns at once and hands its result to the callback later. Keys go into the path
/// as they are, unescaped.
class BucketHandle {
public:
    QString bucketName;
    QString host;

    RequestResult list(const ListQuery& query = {}) const;
    platform::PendingExchange list(const ListQuery& query, const engine::Lifetime& owner,
                                   StoreCallback callback) const;
    RequestResult head(const QString& key, const platform::Headers& headers = {}) const;
    platform::PendingExchange head(const QString& key, const platform::Headers& headers,
                                   const engine::Lifetime& owner, StoreCallback callback) const;
    RequestResult get(const QString& key, const platform::Headers& headers = {}) const;
    platform::PendingExchange get(const QString& key, const platform::Headers& headers,
                                  const engine::Lifetime& owner, StoreCallback callback) const;
    /// On status 200 the body also replaces the file at `filePath`, whole or not at all.
    RequestResult get_file(const QString& key, const QString& filePath,
                           const platform::Headers& headers = {}) const;
    platform::PendingExchange get_file(const QString& key, const QString& filePath,
                                       const platform::Headers& headers,
                                       const engine::Lifetime& owner, StoreCallback callback) const;
    RequestResult put(const QString& key, const QByteArray& body,
                      const platform::Headers& headers = {}) const;
    platform::PendingExchange put(const QString& key, const QByteArray& body,
                                  const platform::Headers& headers, const engine::Lifetime& owner,
                                  StoreCallback callback) const;
    /// Puts the whole content of the file; a file that cannot be read sends nothing and fails.
    RequestResult put_file(const QString& key, const QString& filePath,
                           const platform::Headers& headers = {}) const;
    platform::PendingExchange put_file(const QString& key, const QString& filePath,
                                       const platform::Headers& headers,
                                       const engine::Lifetime& owner, StoreCallback callback) const;
    /// The store's DELETE; the trailing underscore only keeps it clear of the keyword.
    RequestResult delete_(const QString& key) const;
    platform::PendingExchange delete_(const QString& key, const engine::Lifetime& owner,
                                      StoreCallback callback) const;

    /// One request as it will go out; for the store's own plumbing.
    struct Call;

private:
    friend class s3;

    BucketHandle(const s3& store, QString name, QString host);
    Call call(const QByteArray& method, const QString& key, const platform::Headers& headers,
              std::optional<QByteArray> body = std::nullopt) const;
    Call listCall(const ListQuery& query) const;
    Call putCall(const QString& key, const QString& filePath,
                 const platform::Headers& headers) const;
    RequestResult run(const Call& call) const;
    platform::PendingExchange run(const Call& call, const engine::Lifetime& owner,
                                  StoreCallback callback) const;

    const s3* store_;
};

/// The client of the cloud object store's S3 interface: signature version 2, plain HTTP to each
/// bucket's virtual host under the endpoint domain.
class s3 {
public:
    /// `endpointDomain` may carry a port.
    s3(platform::async_http& http, const engine::Clock& clock, QString endpointDomain);

    /// Read at the moment each request is signed.
    Credentials credentials;
    /// Traces each request and its reply in the log: the method, the address, the headers
    /// but "Authorization", the status and the sizes of the bodies. Never a credential or a
    /// signature, nor a body, which the store's error documents fill with signing details.
    bool isDebug = true;

    /// The bucket's host: its name, a dot and the endpoint domain.
    QString getHostNameFromBucketName(const QString& bucketName) const;
    BucketHandle getBucket(const QString& name) const;

    /// The "Date" header's form, "Thu, 17 Nov 2005 18:49:58 GMT".
    static QByteArray httpDate(const QDateTime& time);

private:
    friend class BucketHandle;

    platform::async_http& http_;
    const engine::Clock& clock_;
    QString endpointDomain_;
};

} // namespace photo_upload
