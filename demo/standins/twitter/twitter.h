#pragma once

#include <QString>

namespace demo {

class Server;

/// Twitter's OAuth 1.0a steps, its authorisation page and the calls that the app makes, for the
/// consumer `sample::twitterConsumerKey`, whose one registered callback is `callbackAddress`.
/// Every signed request is checked as Twitter checks it: a known consumer and token, a fresh
/// timestamp, an unused nonce and a signature made with both secrets; anything else is refused
/// with 401. Authorising grants `sample::twitterToken` of user `sample::twitterUserId`.
void serveTwitter(Server& server, const QString& callbackAddress);

} // namespace demo
