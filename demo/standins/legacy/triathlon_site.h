#pragma once

namespace demo {

class Server;

/// The triathlon's own pages on the web host: its information image, its sponsor wall, its
/// programme and its home page.
void serveTriathlonSite(Server& server);

} // namespace demo
