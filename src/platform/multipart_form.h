/*
 * Collects text fields and files into one upload body, which must be sent with contentType(),
 * since both carry the same boundary.
 */
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// A multipart/form-data body, as photo uploads send it.
class MultipartForm {
public:
    MultipartForm();

    void addField(const QString& name, const QString& value);
    void addFile(const QString& name, const QString& fileName, const QByteArray& type,
                 const QByteArray& content);

    QByteArray contentType() const;
    QByteArray body() const;

private:
    void addPart(const QByteArray& disposition, const QByteArray& type, const QByteArray& content);

    QByteArray boundary_;
    // Holds the parts without the closing delimiter, which body() adds.
    QByteArray body_;
};

} // namespace platform
