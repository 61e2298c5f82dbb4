/*
 * Builds the form as one growing byte string: each part is appended behind its delimiter, and
 * body() closes a copy.
 */
#include "platform/multipart_form.h"

#include <QRandomGenerator>

namespace platform {
namespace {

/// A name or file name inside a quoted header value.
QByteArray quoted(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // Backslashes go first, or those added before quotes would be doubled: a"b becomes a\"b. Line
    // breaks become spaces so that a name cannot end its header line.
    bytes.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
    return '"' + bytes + '"';
}

} // namespace

MultipartForm::MultipartForm()
{
    // Random, so that no file can contain it by design.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    // The 16 random bytes make 32 hex digits, so the boundary has 40 characters, within the 70
    // that MIME allows.
    boundary_ = "raceapp-" + QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

void MultipartForm::addField(const QString& name, const QString& value)
{
    addPart("form-data; name=" + quoted(name), {}, value.toUtf8());
}

void MultipartForm::addFile(const QString& name, const QString& fileName, const QByteArray& type,
                            const QByteArray& content)
{
    addPart("form-data; name=" + quoted(name) + "; filename=" + quoted(fileName), type, content);
}

void MultipartForm::addPart(const QByteArray& disposition, const QByteArray& type,
                            const QByteArray& content)
{
    body_ += "--" + boundary_ + "\r\nContent-Disposition: " + disposition + "\r\n";
    if (!type.isEmpty())
        body_ += "Content-Type: " + type + "\r\n";
    // The empty line ends the part's headers; the last CRLF belongs to the next delimiter, not to
    // the content.
    body_ += "\r\n" + content + "\r\n";
}

QByteArray MultipartForm::contentType() const
{
    return "multipart/form-data; boundary=" + boundary_;
}

QByteArray MultipartForm::body() const
{
    return body_ + "--" + boundary_ + "--\r\n";
}

} // namespace platform
