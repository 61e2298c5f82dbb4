#include "platform/web_dialog.h"

#include "engine/stage.h"

#include <QTimer>

namespace platform {
namespace {

int portOf(const QUrl& address)
{
    return address.port(address.scheme().toLower() == "https" ? 443 : 80);
}

} // namespace

WebDialog::WebDialog(WebEngine& engine, engine::Stage& stage, const QUrl& page,
                     const QUrl& returnAddress,
                     std::function<void(const std::optional<QUrl>&)> done)
    : view_(engine, stage, {0, 0, engine::Stage::width, engine::Stage::height}),
      returnAddress_(returnAddress),
      done_(std::move(done))
{
    view_.onNavigation([this](const QUrl& address) {
        if (!returnsTo(address, returnAddress_))
            return true;
        finish(address);
        return false;
    });
    // A page that does not load would leave the user before a blank screen with no way back.
    view_.onLoaded([this](bool ok) {
        if (!ok)
            finish(std::nullopt);
    });
    if (!view_.load(page))
        QTimer::singleShot(0, lifetime_.guard([this] { finish(std::nullopt); }));
}

bool WebDialog::returnsTo(const QUrl& address, const QUrl& returnAddress)
{
    return address.scheme().compare(returnAddress.scheme(), Qt::CaseInsensitive) == 0 &&
           address.host() == returnAddress.host() && portOf(address) == portOf(returnAddress) &&
           address.path() == returnAddress.path();
}

void WebDialog::finish(const std::optional<QUrl>& returned)
{
    view_.close();
    if (auto done = std::exchange(done_, {}))
        done(returned);
}

} // namespace platform
