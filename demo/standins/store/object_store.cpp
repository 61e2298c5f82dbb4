/*
 * Answers S3 requests for one in-memory bucket. Each request passes through respond, which checks
 * the bucket named by the host, then the signature, and only then lists, reads, writes or deletes.
 * The signature check rebuilds the signed text from the request and compares its HMAC-SHA1 with
 * the one sent. Failures come back as S3 error documents with a code that a client can tell apart.
 * The routes share one Store, so an object that was put can be fetched and listed afterwards.
 */
#include "standins/store/object_store.h"

#include "standins/server.h"
#include "standins/shared.h"
#include "standins/store/bucket.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QUrl>
#include <QXmlStreamWriter>

#include <map>

namespace demo {
namespace {

struct Store {
    Bucket bucket;
    QByteArray keyId;
    QByteArray secretKey;
};

Reply s3Error(int status, const QString& code, const QString& message,
              const std::vector<std::pair<QString, QString>>& details = {})
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.writeStartDocument();
    xml.writeStartElement("Error");
    xml.writeTextElement("Code", code);
    xml.writeTextElement("Message", message);
    for (const auto& [name, value] : details)
        xml.writeTextElement(name, value);
    xml.writeEndElement();
    xml.writeEndDocument();
    return {.status = status, .body = document, .contentType = "application/xml"};
}

/// The text that the store signs for a request of signature version 2, read from the request as
/// it arrived: header names in any case, the "x-amz-" ones in lower case and sorted, repeated
/// ones joined by commas, and the resource of the virtual host's bucket.
QByteArray stringToSign(const Request& request, const QString& bucket)
{
    // The map sorts the names and gathers the values of a repeated header in order of arrival:
    // "X-Amz-Meta-A: 1" and "x-amz-meta-a: 2" become "x-amz-meta-a:1,2".
    std::map<QByteArray, QByteArrayList> amz;
    for (const auto& [name, value] : request.headers) {
        const QByteArray lower = name.toLower();
        if (lower.startsWith("x-amz-"))
            amz[lower] << value.trimmed();
    }
    // An absent header still leaves its empty line, as the signed text has a fixed place for each
    // of the four.
    QByteArray text = request.method + '\n' + request.header("Content-MD5") + '\n' +
                      request.header("Content-Type") + '\n' + request.header("Date") + '\n';
    for (const auto& [name, values] : amz)
        text += name + ':' + values.join(',') + '\n';
    // The path is signed as it was sent, still percent-encoded, while keyOf decodes it for the
    // lookup.
    return text + '/' + bucket.toUtf8() + request.rawPath();
}

/// Why the request may not go on, if it may not. An unsigned one may only read.
std::optional<Reply> refusal(const Store& store, const Request& request, bool mustSign)
{
    // An Authorization header is checked even where none is needed, so a read with a wrong
    // signature fails although an unsigned one works.
    const QByteArray authorization = request.header("Authorization");
    if (authorization.isEmpty()) {
        if (!mustSign)
            return std::nullopt;
        return s3Error(403, "AccessDenied", "Access Denied");
    }
    const QByteArray credential = authorization.mid(4);
    if (!authorization.startsWith("AWS ") || !credential.contains(':'))
        return s3Error(400, "InvalidArgument", "Authorization header is invalid.");
    // Base64 has no colon, so the last one ends the key id: "KEY:abc=" gives "KEY" and "abc=".
    const QByteArray keyId = credential.left(credential.lastIndexOf(':'));
    const QByteArray signature = credential.mid(keyId.size() + 1);
    if (keyId != store.keyId)
        return s3Error(403, "InvalidAccessKeyId",
                       "The AWS Access Key Id you provided does not exist in our records.");
    if (request.header("Date").isEmpty())
        return s3Error(403, "AccessDenied",
                       "AWS authentication requires a valid Date or x-amz-date header");
    const QByteArray text = stringToSign(request, store.bucket.name());
    const QByteArray expected =
        QMessageAuthenticationCode::hash(text, store.secretKey, QCryptographicHash::Sha1)
            .toBase64();
    // The signed text goes back with the error, so that a client can compare it with its own.
    if (signature != expected)
        return s3Error(403, "SignatureDoesNotMatch",
                       "The request signature we calculated does not match the signature you "
                       "provided. Check your key and signing method.",
                       {{"StringToSign", QString::fromUtf8(text)}});
    return std::nullopt;
}

/// The bucket that the virtual host names, if it is one.
QString bucketOf(const Request& request)
{
    // "photos.s3.localhost:8080" loses its port and then its suffix, giving "photos"; any other
    // kind of host gives an empty name.
    const QString host = QString::fromUtf8(request.header("Host")).section(':', 0, 0);
    const QString suffix = QStringLiteral(".s3.localhost");
    return host.endsWith(suffix) ? host.chopped(suffix.size()) : QString();
}

QString keyOf(const Request& request)
{
    return QUrl::fromPercentEncoding(request.rawPath().mid(1));
}

Reply listObjects(Store& store, const Request& request)
{
    ListingQuery query{.prefix = request.query("prefix"),
                       .delimiter = request.query("delimiter"),
                       .marker = request.query("marker")};
    // "5000" becomes 1000 and "-5" becomes 0; text that is no number also reads as 0, not as the
    // default.
    if (const QString maxKeys = request.query("max-keys"); !maxKeys.isEmpty())
        query.maxKeys = std::clamp(maxKeys.toInt(), 0, 1000);
    return {.body = store.bucket.listing(query), .contentType = "application/xml"};
}

Reply getObject(Store& store, const Request& request)
{
    const StoredObject* object = store.bucket.find(keyOf(request));
    if (!object)
        return s3Error(404, "NoSuchKey", "The specified key does not exist.");
    Reply reply{
        .body = object->content, .contentType = object->contentType, .headers = object->metadata};
    reply.headers.emplace_back("ETag", etagOf(object->content));
    return reply;
}

Reply putObject(Store& store, const Request& request)
{
    if (request.hasHeader("Content-MD5")) {
        const QByteArray digest = QByteArray::fromBase64(request.header("Content-MD5"));
        // fromBase64 skips characters outside its alphabet, so a malformed digest shows by its
        // length; an MD5 has 16 bytes.
        if (digest.size() != 16)
            return s3Error(400, "InvalidDigest", "The Content-MD5 you specified was invalid.");
        if (digest != QCryptographicHash::hash(request.body, QCryptographicHash::Md5))
            return s3Error(400, "BadDigest",
                           "The Content-MD5 you specified did not match what we received.");
    }
    StoredObject object{.content = request.body,
                        .contentType = request.hasHeader("Content-Type")
                                           ? request.header("Content-Type")
                                           : QByteArray("binary/octet-stream")};
    // getObject sends these headers back, with names in lower case whatever the client wrote.
    for (const auto& [name, value] : request.headers)
        if (name.toLower().startsWith("x-amz-meta-"))
            object.metadata.emplace_back(name.toLower(), value);
    // When the key is taken, this replaces content, type and metadata together.
    store.bucket.put(keyOf(request), object);
    return {.contentType = "text/plain", .headers = {{"ETag", etagOf(request.body)}}};
}

Reply deleteObject(Store& store, const Request& request)
{
    // Whether the key existed makes no difference: the reply is 204 either way.
    store.bucket.remove(keyOf(request));
    return {.status = 204, .contentType = "text/plain"};
}

Reply respond(Store& store, const Request& request)
{
    // Comes before the signature check, which signs with this bucket's name and not the host's.
    if (bucketOf(request) != store.bucket.name())
        return s3Error(404, "NoSuchBucket", "The specified bucket does not exist.");
    const bool listing = request.rawPath() == "/";
    const bool reads = request.method == "GET" || request.method == "HEAD";
    // An unsigned "GET /a.jpg" may go on, but an unsigned "GET /", PUT or DELETE may not.
    if (auto refused = refusal(store, request, listing || !reads))
        return *refused;
    if (listing)
        return reads ? listObjects(store, request)
                     : s3Error(405, "MethodNotAllowed", "The method is not allowed.");
    if (reads)
        return getObject(store, request);
    if (request.method == "PUT")
        return putObject(store, request);
    // serveStore routes only GET, PUT and DELETE, so a DELETE is what remains; a method added
    // there needs its own branch before this line.
    return deleteObject(store, request);
}

} // namespace

void serveStore(Server& server, const QString& bucket, const QString& keyId,
                const QString& secretKey)
{
    const Shared<Store> store({Bucket(bucket), keyId.toUtf8(), secretKey.toUtf8()});
    for (const char* method : {"GET", "PUT", "DELETE"})
        server.route(method, "/.*", store.handler(respond));
}

} // namespace demo
