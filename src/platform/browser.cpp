#include "platform/browser.h"

#include <QDesktopServices>

namespace platform {

void SystemBrowser::open(const QUrl& address)
{
    // Only web pages and mail: an address from a server must not open local files or programs.
    const QString scheme = address.scheme().toLower();
    if (address.isValid() && (scheme == "http" || scheme == "https" || scheme == "mailto"))
        QDesktopServices::openUrl(address);
}

} // namespace platform
