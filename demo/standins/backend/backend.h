#pragma once

#include <QString>

namespace demo {

class Calendar;
class Server;

/// Serves the backend under "/marvo-server/". Its records link to the other two hosts.
void serveBackend(Server& server, const Calendar& calendar, const QString& webUrl,
                  const QString& photoHostUrl);

} // namespace demo
