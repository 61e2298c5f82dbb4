#pragma once

#include "shell/records.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace components {

/// The photos kept on the device: one file for each photo, "image" + id + ".png" in the
/// temporary folder, whatever format it holds. A file is there only when a download brought an
/// image whole; its presence alone makes the photo cached. Nothing deletes the files.
class PhotoCache {
public:
    /// `folder`: the app's temporary folder.
    explicit PhotoCache(QString folder) : folder_(std::move(folder)) {}

    /// "image12.png"; none without a whole-number id.
    static std::optional<QString> fileName(const shell::RaceImage& photo);
    /// The path of a file of the folder.
    QString path(const QString& name) const;
    bool has(const QString& name) const;

    /// The address as it goes on the wire, when it is one that may be fetched: http or https
    /// with a host. Anything else (a file, a data address, a typo) is never fetched.
    static std::optional<QByteArray> fetchable(const QString& address);

private:
    QString folder_;
};

} // namespace components
