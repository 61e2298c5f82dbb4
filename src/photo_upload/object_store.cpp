/*
 * Turns bucket operations into signed HTTP requests and their replies into results. Each operation
 * first builds a Call, whose request is complete and signed before anything is sent, and then
 * hands it to one of the two run() forms, blocking or with a callback. Both forms end in
 * complete(), which traces the exchange, parses a listing or writes a fetched file. A handle keeps
 * only a pointer to its store and reads the credentials, clock and debug switch through it at each
 * call, so the store must outlive the handle's use.
 */
#include "photo_upload/object_store.h"

#include "engine/clock.h"
#include "platform/files.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QLoggingCategory>
#include <QUrl>

namespace photo_upload {
namespace {

// Requests and replies, never a credential or a signature; `isDebug` switches it.
Q_LOGGING_CATEGORY(storeTrace, "raceapp.store", QtInfoMsg)

/// The caller's headers replace defaults of the same name.
void merge(platform::Headers& headers, const platform::Headers& extra)
{
    for (const auto& [name, value] : extra) {
        const QByteArray& sought = name;
        auto same = std::find_if(headers.begin(), headers.end(), [&sought](const auto& header) {
            return header.first.compare(sought, Qt::CaseInsensitive) == 0;
        });
        // The match ignores case and keeps the place and spelling of the name already there: a
        // caller's "date" changes the value of "Date" and adds no second header. Entries added by
        // this loop are searched too, so of two equal names in `extra` the last one wins.
        if (same != headers.end())
            same->second = value;
        else
            headers.emplace_back(name, value);
    }
}

// Values are percent-encoded, names are not: prefix "a/b" with maxKeys 5 gives
// "?prefix=a%2Fb&max-keys=5". A parameter that is set but empty is still sent, as "prefix=", while
// with none set the result is empty and has no "?".
QByteArray queryOf(const ListQuery& query)
{
    QByteArrayList parameters;
    const auto add = [&](const char* name, const std::optional<QString>& value) {
        if (value)
            parameters << QByteArray(name) + '=' + QUrl::toPercentEncoding(*value);
    };
    add("delimiter", query.delimiter);
    add("prefix", query.prefix);
    add("max-keys", query.maxKeys ? std::optional(QString::number(*query.maxKeys)) : std::nullopt);
    add("marker", query.marker);
    return parameters.isEmpty() ? QByteArray() : '?' + parameters.join('&');
}

} // namespace

// The request together with what complete() must do with its reply. It stands outside the unnamed
// namespaces because it is a member of BucketHandle, and before the helpers that read its fields.
struct BucketHandle::Call {
    platform::HttpRequest request;
    bool listing = false;
    std::optional<QString> filePath{};
    /// Set when the request must not go out.
    std::optional<QString> refusal{};
};

namespace {

// The name is compared without case, so that a differently spelled "authorization" stays out of
// the log too.
QByteArray headerLine(const platform::Headers& headers)
{
    QByteArrayList shown;
    for (const auto& [name, value] : headers)
        if (name.compare("Authorization", Qt::CaseInsensitive) != 0)
            shown << name + ": " + value;
    return shown.join("; ");
}

// Runs once the exchange has ended, so the lines for a request and its reply are logged together.
// Bodies are logged by size alone.
void trace(const BucketHandle::Call& call, const platform::ExchangeResult& exchange)
{
    const platform::HttpRequest& request = call.request;
    qCInfo(storeTrace, "%s %s [%s] body %lld bytes", request.method.constData(),
           request.url.constData(), headerLine(request.headers).constData(),
           qlonglong(request.body.size()));
    // An exchange that failed may hold no response, so this return must come before the
    // dereference below.
    if (exchange.isError) {
        qCInfo(storeTrace, "no reply: %s", qPrintable(exchange.errorMessage));
        return;
    }
    const platform::HelperReply& reply = *exchange.response;
    QByteArrayList replyHeaders;
    for (const auto& [name, value] : reply.headers)
        replyHeaders << name + ": " + value;
    qCInfo(storeTrace, "%s [%s] body %lld bytes", reply.status.constData(),
           replyHeaders.join("; ").constData(), qlonglong(reply.body.size()));
}

RequestResult complete(const BucketHandle::Call& call, const platform::ExchangeResult& exchange,
                       bool isDebug)
{
    if (isDebug)
        trace(call, exchange);
    RequestResult result{exchange};
    if (result.isError)
        return result;
    const platform::HelperReply& reply = *result.response;
    // A listing is parsed whatever the status, which is how an error document reaches `bucket`. A
    // body that is not XML leaves `bucket` empty without making the result an error.
    if (call.listing) {
        result.bucket = listingOf(reply.body);
    } else if (call.filePath && reply.code == 200) {
        if (platform::writeBytes(*call.filePath, reply.body)) {
            result.bodyFilePath = *call.filePath;
        } else {
            // The response stays in the result, so a caller can meet isError together with code
            // 200.
            result.isError = true;
            result.errorMessage =
                QStringLiteral("The file %1 could not be written.").arg(*call.filePath);
        }
    }
    return result;
}

} // namespace

s3::s3(platform::async_http& http, const engine::Clock& clock, QString endpointDomain)
    : http_(http), clock_(clock), endpointDomain_(std::move(endpointDomain))
{}

QString s3::getHostNameFromBucketName(const QString& bucketName) const
{
    return bucketName + '.' + endpointDomain_;
}

BucketHandle s3::getBucket(const QString& name) const
{
    return BucketHandle(*this, name, getHostNameFromBucketName(name));
}

// The C locale keeps day and month names English whatever the user's language. "GMT" is quoted
// literal text, so the time must be converted first: 20:49:58 at two hours ahead of UTC becomes
// "18:49:58 GMT".
QByteArray s3::httpDate(const QDateTime& time)
{
    return QLocale::c()
        .toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
        .toLatin1();
}

BucketHandle::BucketHandle(const s3& store, QString name, QString host)
    : bucketName(std::move(name)), host(std::move(host)), store_(&store)
{}

BucketHandle::Call BucketHandle::call(const QByteArray& method, const QString& key,
                                      const platform::Headers& headers,
                                      std::optional<QByteArray> body) const
{
    Call made;
    made.request.method = method;
    made.request.url = ("http://" + host + '/' + key).toUtf8();
    made.request.headers = {{"Date", s3::httpDate(store_->clock_.dateTime())}};
    // A body that is present but empty still gets its length, "0", and its digest; a call without
    // a body gets neither header.
    if (body) {
        made.request.headers.emplace_back("Content-Length", QByteArray::number(body->size()));
        made.request.headers.emplace_back(
            "Content-MD5", QCryptographicHash::hash(*body, QCryptographicHash::Md5).toBase64());
        made.request.body = *body;
    }
    // The order matters: the caller's headers may replace "Date" or "Content-MD5", which a version
    // 2 signature covers, so signing comes after the last change to them.
    merge(made.request.headers, headers);
    sign(made.request, bucketName, key, store_->credentials);
    return made;
}

BucketHandle::Call BucketHandle::listCall(const ListQuery& query) const
{
    // Signed for the resource "/bucket/", without the query.
    Call made = call("GET", QString(), {});
    made.request.url += queryOf(query);
    made.listing = true;
    return made;
}

// Reads the whole file into memory before the request is run, in the callback form too, so later
// changes to the file do not affect what is sent.
BucketHandle::Call BucketHandle::putCall(const QString& key, const QString& filePath,
                                         const platform::Headers& headers) const
{
    const std::optional<QByteArray> content = platform::readBytes(filePath);
    if (!content) {
        // Built without a body just so that the failed result and the trace still have a request
        // to show.
        Call refused = call("PUT", key, headers);
        refused.refusal = QStringLiteral("The file %1 could not be read.").arg(filePath);
        return refused;
    }
    return call("PUT", key, headers, *content);
}

RequestResult BucketHandle::run(const Call& call) const
{
    const bool isDebug = store_->isDebug;
    // A refusal skips the network but still passes through complete(), so it is traced and
    // returned like an exchange that got no reply.
    if (call.refusal)
        return complete(call,
                        {.isError = true, .errorMessage = *call.refusal, .request = call.request},
                        isDebug);
    return complete(call, store_->http_.request(call.request), isDebug);
}

platform::PendingExchange BucketHandle::run(const Call& call, const engine::Lifetime& owner,
                                            StoreCallback callback) const
{
    // The reply may come after this function has returned, so the call, the callback and the debug
    // switch are held by value, and neither the handle nor the store is captured.
    auto completed = [call, callback = std::move(callback),
                      isDebug = store_->isDebug](const platform::ExchangeResult& got) {
        callback(complete(call, got, isDebug));
    };
    if (call.refusal)
        return store_->http_.refuse(call.request, *call.refusal, owner, std::move(completed));
    return store_->http_.request(call.request, owner, std::move(completed));
}

RequestResult BucketHandle::list(const ListQuery& query) const
{
    return run(listCall(query));
}

platform::PendingExchange BucketHandle::list(const ListQuery& query, const engine::Lifetime& owner,
                                             StoreCallback callback) const
{
    return run(listCall(query), owner, std::move(callback));
}

RequestResult BucketHandle::head(const QString& key, const platform::Headers& headers) const
{
    return run(call("HEAD", key, headers));
}

platform::PendingExchange BucketHandle::head(const QString& key, const platform::Headers& headers,
                                             const engine::Lifetime& owner,
                                             StoreCallback callback) const
{
    return run(call("HEAD", key, headers), owner, std::move(callback));
}

RequestResult BucketHandle::get(const QString& key, const platform::Headers& headers) const
{
    return run(call("GET", key, headers));
}

platform::PendingExchange BucketHandle::get(const QString& key, const platform::Headers& headers,
                                            const engine::Lifetime& owner,
                                            StoreCallback callback) const
{
    return run(call("GET", key, headers), owner, std::move(callback));
}

RequestResult BucketHandle::get_file(const QString& key, const QString& filePath,
                                     const platform::Headers& headers) const
{
    Call made = call("GET", key, headers);
    // The path is no part of the request, so setting it after signing is harmless; it only tells
    // complete() where to write.
    made.filePath = filePath;
    return run(made);
}

// The file is written just before the callback runs, so a callback that finds `bodyFilePath` set
// can open it at once.
platform::PendingExchange BucketHandle::get_file(const QString& key, const QString& filePath,
                                                 const platform::Headers& headers,
                                                 const engine::Lifetime& owner,
                                                 StoreCallback callback) const
{
    Call made = call("GET", key, headers);
    made.filePath = filePath;
    return run(made, owner, std::move(callback));
}

RequestResult BucketHandle::put(const QString& key, const QByteArray& body,
                                const platform::Headers& headers) const
{
    return run(call("PUT", key, headers, body));
}

platform::PendingExchange BucketHandle::put(const QString& key, const QByteArray& body,
                                            const platform::Headers& headers,
                                            const engine::Lifetime& owner,
                                            StoreCallback callback) const
{
    return run(call("PUT", key, headers, body), owner, std::move(callback));
}

RequestResult BucketHandle::put_file(const QString& key, const QString& filePath,
                                     const platform::Headers& headers) const
{
    return run(putCall(key, filePath, headers));
}

platform::PendingExchange BucketHandle::put_file(const QString& key, const QString& filePath,
                                                 const platform::Headers& headers,
                                                 const engine::Lifetime& owner,
                                                 StoreCallback callback) const
{
    return run(putCall(key, filePath, headers), owner, std::move(callback));
}

// Sends no body and no extra headers. S3 normally answers a successful delete with 204, so a check
// for 200 alone would take it for a failure.
RequestResult BucketHandle::delete_(const QString& key) const
{
    return run(call("DELETE", key, {}));
}

platform::PendingExchange BucketHandle::delete_(const QString& key, const engine::Lifetime& owner,
                                                StoreCallback callback) const
{
    return run(call("DELETE", key, {}), owner, std::move(callback));
}

} // namespace photo_upload
