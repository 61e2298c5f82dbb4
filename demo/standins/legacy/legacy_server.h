#pragma once

namespace demo {

class Server;

/// The older event server of the triathlon weekend: results by bib and by name, photos by page
/// and by bib, and the photos' files themselves, painted when asked for.
void serveLegacy(Server& server);

} // namespace demo
