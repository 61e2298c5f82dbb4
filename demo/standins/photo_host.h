#pragma once

#include <QString>

namespace demo {

class Server;

/// Serves the sample photos, painting each when it is asked for.
void servePhotos(Server& server);

/// The address of photo `id`, whose foremost runner wears `bib`.
QString photoAddress(const QString& hostUrl, int id, int bib);

} // namespace demo
