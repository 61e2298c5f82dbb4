#pragma once

#include <QString>

namespace demo {

class Server;

/// Serves the cloud object store's S3 interface for one bucket, addressed by its virtual host
/// "<bucket>.s3.localhost:<port>". Writes, deletions and listings must carry a valid signature of
/// version 2 for the one key pair, and a body must match its "Content-MD5". Objects are public:
/// anyone may read them, as the app shows an uploaded photo from its plain address.
void serveStore(Server& server, const QString& bucket, const QString& keyId,
                const QString& secretKey);

} // namespace demo
