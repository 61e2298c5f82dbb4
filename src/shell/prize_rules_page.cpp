/*
 * Puts the rules button and the rules picture in the stage's top group, hides both, and lets each
 * release of the button open or close a web view. The nodes are held as plain pointers, each
 * paired with a weak token, because a node can go before the page does. The destructor consults
 * those tokens before it removes what is left.
 */
#include "shell/prize_rules_page.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/stage.h"
#include "platform/web_view.h"
#include "shell/services.h"
#include "shell/settings.h"

namespace shell {
namespace {

/// Removes `node` unless it has gone already, with a group it was moved into.
void removeIfThere(engine::Node& node, const std::weak_ptr<void>& alive)
{
    // Once the token has expired the node no longer exists, and calling it would reach freed
    // memory.
    if (!alive.expired())
        node.remove();
}

} // namespace

std::unique_ptr<PrizeRulesPage> PrizeRulesPage::createPrizePage(Services& services)
{
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PrizeRulesPage>(new PrizeRulesPage(
        services.stage, services.webEngine, services.fonts, QUrl(services.settings.prizeRulesURL)));
}

PrizeRulesPage::PrizeRulesPage(engine::Stage& stage, platform::WebEngine& webEngine,
                               const Fonts& fonts, QUrl rulesAddress)
    : stage_(stage),
      webEngine_(webEngine),
      rulesAddress_(std::move(rulesAddress)),
      prizePageUp_(&stage.top().button({.id = "button1",
                                        .at = {160, 430},
                                        .size = {240, 30},
                                        .label = rulesLabel,
                                        .font = fonts.fontR(14),
                                        .labelColour = Qt::white,
                                        .labelPressed = engine::rgb(255, 255, 255, 0.5)})),
      prizeRules_(
          &stage.top().image({.image = "prize_rules.png", .at = {160, 240}, .size = {320, 480}}))
{
    buttonAlive_ = prizePageUp_->lifetime().token();
    rulesAlive_ = prizeRules_->lifetime().token();
    // The handler holds this page's address, so the button must not outlive the page; the
    // destructor sees to that.
    prizePageUp_->onRelease([this] { prizePageUpListener(); });
    prizePageUp_->hide();
    prizeRules_->onTouch([](const engine::Touch&) { return true; });
    prizeRules_->hide();
}

PrizeRulesPage::~PrizeRulesPage()
{
    webView.reset();
    removeIfThere(*prizePageUp_, buttonAlive_);
    removeIfThere(*prizeRules_, rulesAlive_);
}

void PrizeRulesPage::prizePageUpListener()
{
    // The pointer is the only record of whether the page is open, so it and the label must change
    // together.
    if (webView) {
        webView.reset();
        prizePageUp_->setLabel(rulesLabel);
        return;
    }
    // Over the screen but its bottom 50 points, where this button stays within reach.
    webView = std::make_unique<platform::WebView>(webEngine_, stage_, QRectF(0, -50, 320, 480));
    webView->load(rulesAddress_);
    prizePageUp_->setLabel(doneLabel);
}

} // namespace shell
