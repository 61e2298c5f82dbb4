#pragma once

#include "standins/request.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace demo {

/// What the demo store holds: objects by key, in key order.
struct StoredObject {
    QByteArray content;
    QByteArray contentType;
    Headers metadata; ///< The "x-amz-meta-" headers it was put with.
};

struct ListingQuery {
    QString prefix;
    QString delimiter;
    QString marker;
    int maxKeys = 1000;
};

class Bucket {
public:
    explicit Bucket(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    void put(const QString& key, StoredObject object) { objects_[key] = std::move(object); }
    const StoredObject* find(const QString& key) const;
    /// True when there was one.
    bool remove(const QString& key) { return objects_.erase(key) > 0; }
    /// The listing document of the S3 interface.
    QByteArray listing(const ListingQuery& query) const;

private:
    QString name_;
    std::map<QString, StoredObject> objects_;
};

/// The ETag of an object: the hex MD5 of its content, in quotes.
QByteArray etagOf(const QByteArray& content);

} // namespace demo
