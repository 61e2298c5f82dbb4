#include "platform/dialog_slot.h"

#include "platform/web_dialog.h"

#include <QTimer>

namespace platform {

DialogSlot::DialogSlot(WebEngine& engine, engine::Stage& stage) : engine_(engine), stage_(stage) {}

DialogSlot::~DialogSlot() = default;

void DialogSlot::open(const QUrl& page, const QUrl& returnAddress,
                      std::function<void(const End&)> ended)
{
    // Told on a later turn: the caller of `open` is not called back from inside it.
    if (auto replaced = std::exchange(ended_, {}))
        QTimer::singleShot(0, lifetime_.guard([replaced] { replaced({.replaced = true}); }));
    ended_ = std::move(ended);
    dialog_ = std::make_unique<WebDialog>(engine_, stage_, page, returnAddress,
                                          [this](const std::optional<QUrl>& returned) {
                                              // The dialog has closed; it is destroyed on a later
                                              // turn, outside its page's calls.
                                              QTimer::singleShot(0, lifetime_.guard([this] {
                                                  if (!ended_)
                                                      dialog_.reset();
                                              }));
                                              if (auto ended = std::exchange(ended_, {}))
                                                  ended({.returned = returned});
                                          });
}

} // namespace platform
