#pragma once

namespace demo {

class Server;

/// The web sites that the app shows or links to: the brand's pages, the legal pages, the events'
/// pages and course maps, and the pages that the social dialogs send the user back to.
void serveWebSite(Server& server);

} // namespace demo
