/*
 * Keeps a bucket's objects in memory, sorted by key, and writes their XML listing. The listing
 * walks the map once, gathering keys and rolled-up prefixes, and writes the document afterwards
 * because the truncation flag precedes the entries. ETags are computed from the content on demand,
 * so replacing an object leaves nothing stale.
 */
#include "standins/store/bucket.h"

#include <QCryptographicHash>
#include <QSet>
#include <QXmlStreamWriter>

namespace demo {

// The pointer leads into the map and lasts until the key is removed; it is null when there is no
// such key.
const StoredObject* Bucket::find(const QString& key) const
{
    auto found = objects_.find(key);
    return found == objects_.end() ? nullptr : &found->second;
}

QByteArray Bucket::listing(const ListingQuery& query) const
{
    QStringList keys;
    QStringList prefixes;
    bool truncated = false;
    // Starts strictly after the marker, so a client that passes the last key it got doesn't see it
    // again.
    for (auto it = objects_.upper_bound(query.marker); it != objects_.end(); ++it) {
        const QString& key = it->first;
        if (!key.startsWith(query.prefix))
            continue;
        QString rolledUp;
        if (!query.delimiter.isEmpty()) {
            // With prefix "photos/" and delimiter "/", the key "photos/7/a.jpg" has its next
            // delimiter at 8 and rolls up to "photos/7/".
            const auto at = key.indexOf(query.delimiter, query.prefix.size());
            if (at >= 0)
                rolledUp = key.left(at + query.delimiter.size());
        }
        // Tested before the limit, so that more keys under a prefix already listed don't mark the
        // listing as truncated.
        if (!rolledUp.isEmpty() && prefixes.contains(rolledUp))
            continue;
        // Keys and prefixes share the limit, and only a further entry beyond it sets the flag.
        if (keys.size() + prefixes.size() == query.maxKeys) {
            truncated = true;
            break;
        }
        (rolledUp.isEmpty() ? keys : prefixes) << (rolledUp.isEmpty() ? key : rolledUp);
    }

    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.writeStartDocument();
    xml.writeStartElement("ListBucketResult");
    xml.writeDefaultNamespace("http://s3.amazonaws.com/doc/2006-03-01/");
    xml.writeTextElement("Name", name_);
    xml.writeTextElement("Prefix", query.prefix);
    xml.writeTextElement("Marker", query.marker);
    xml.writeTextElement("MaxKeys", QString::number(query.maxKeys));
    if (!query.delimiter.isEmpty())
        xml.writeTextElement("Delimiter", query.delimiter);
    xml.writeTextElement("IsTruncated", truncated ? "true" : "false");
    for (const QString& key : keys) {
        const StoredObject& object = objects_.at(key);
        xml.writeStartElement("Contents");
        xml.writeTextElement("Key", key);
        xml.writeTextElement("Size", QString::number(object.content.size()));
        xml.writeTextElement("ETag", QString::fromLatin1(etagOf(object.content)));
        xml.writeTextElement("StorageClass", "STANDARD");
        xml.writeEndElement();
    }
    for (const QString& prefix : prefixes) {
        xml.writeStartElement("CommonPrefixes");
        xml.writeTextElement("Prefix", prefix);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return document;
}

QByteArray etagOf(const QByteArray& content)
{
    return '"' + QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex() + '"';
}

} // namespace demo
