/*
 * Paints a JPEG for a photo request from the two numbers in its path, such as 7 and 1042 in
 * /photos/7-1042.jpg, the form that photoAddress() builds.
 */
#include "standins/photo_host.h"

#include "standins/art/photo.h"
#include "standins/server.h"

namespace demo {

void servePhotos(Server& server)
{
    server.route("GET", R"(/photos/(\d+)-(\d+)\.jpg)", [](const Request& request) {
        const QImage photo =
            paintPhoto(request.captures[0].toUInt(), {800, 600}, request.captures[1].toInt());
        return Reply{.body = encodeImage(photo, "JPEG"), .contentType = "image/jpeg"};
    });
}

QString photoAddress(const QString& hostUrl, int id, int bib)
{
    return hostUrl + QString("/photos/%1-%2.jpg").arg(id).arg(bib);
}

} // namespace demo
