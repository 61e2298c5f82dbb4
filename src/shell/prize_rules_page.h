#pragma once

#include "engine/lifetime.h"
#include "shell/fonts.h"

#include <QUrl>

#include <memory>

namespace engine {
class Button;
class Image;
class Stage;
} // namespace engine

namespace platform {
class WebEngine;
class WebView;
} // namespace platform

namespace shell {

struct Services;

/// The prize rules of the slot machine: a text button that opens the sponsor's rules page in a
/// web view and closes it again ("Done"), and a full-screen picture of the rules that takes every
/// touch while it shows. Both are made hidden, above every screen; whoever shows them moves them
/// where they belong. What it made and opened goes with it.
class PrizeRulesPage {
public:
    static constexpr const char* rulesLabel = "Official Sweepstakes Rules";
    static constexpr const char* doneLabel = "Done";

    /// Makes the button and the picture anew, both hidden, for the sponsor's rules address.
    static std::unique_ptr<PrizeRulesPage> createPrizePage(Services& services);
    ~PrizeRulesPage();
    PrizeRulesPage(const PrizeRulesPage&) = delete;
    PrizeRulesPage& operator=(const PrizeRulesPage&) = delete;

    engine::Button& prizePageUp() { return *prizePageUp_; }
    engine::Image& prizeRules() { return *prizeRules_; }
    /// Whether the rules page is open in its web view.
    bool showsRulesPage() const { return webView != nullptr; }

private:
    PrizeRulesPage(engine::Stage& stage, platform::WebEngine& webEngine, const Fonts& fonts,
                   QUrl rulesAddress);
    void prizePageUpListener();

    engine::Stage& stage_;
    platform::WebEngine& webEngine_;
    QUrl rulesAddress_;
    engine::Button* prizePageUp_;
    engine::Image* prizeRules_;
    /// Expire when the nodes go, also with a group that they were moved into.
    std::weak_ptr<void> buttonAlive_, rulesAlive_;
    std::unique_ptr<platform::WebView> webView;
};

} // namespace shell
