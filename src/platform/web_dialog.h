#pragma once

#include "platform/web_view.h"

#include <QUrl>

#include <functional>
#include <optional>

namespace platform {

/// A page of another site, over the whole screen, that ends by sending the browser to a return
/// address of ours, as sign-in and sharing dialogs do. The return is caught and never loaded.
class WebDialog {
public:
    /// `done` gets the address that the page returned to, with its query and fragment, or
    /// nothing when a page failed to load; the dialog has closed by then, and may be destroyed
    /// from inside `done`.
    WebDialog(WebEngine& engine, engine::Stage& stage, const QUrl& page, const QUrl& returnAddress,
              std::function<void(const std::optional<QUrl>&)> done);

    /// Whether `address` is `returnAddress`, whatever its query and fragment.
    static bool returnsTo(const QUrl& address, const QUrl& returnAddress);

private:
    void finish(const std::optional<QUrl>& returned);

    WebView view_;
    QUrl returnAddress_;
    std::function<void(const std::optional<QUrl>&)> done_;
    engine::Lifetime lifetime_;
};

} // namespace platform
