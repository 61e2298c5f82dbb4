#pragma once

#include <QString>

namespace demo {

class Server;

/// Facebook's sign-in and feed dialogs and the Graph calls that the app makes, for the app
/// `sample::facebookAppId`, whose one registered return address is `redirectAddress`. The demo
/// user signs in with `sample::facebookToken`; any other token is refused as Facebook refuses a
/// revoked one, and posting needs "publish_actions", granted in a sign-in that asked for it.
void serveFacebook(Server& server, const QString& redirectAddress);

} // namespace demo
