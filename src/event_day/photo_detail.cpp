/*
 * Shows one photo on a page of its own in a group on the top layer of the stage, and posts it to
 * the chosen networks. open() makes the group, the toggles and a lifetime, and close() ends them
 * together, so replies to a closed page are dropped. A tap on a toggle goes through tapNetwork(),
 * which reports back to show(); post() reads the toggles, starts a round in the tally and sends.
 * Successful replies meet in doSomethingOnSucccess(), and the last of the round leads through an
 * alert to done().
 */
#include "event_day/photo_detail.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/event_gallery.h"
#include "event_day/framed_photo.h"
#include "event_day/hub.h"
#include "event_day/module.h"
#include "event_day/network_toggles.h"
#include "event_day/palette.h"
#include "platform/alerts.h"
#include "platform/browser.h"
#include "shell/fonts.h"
#include "shell/hand_over.h"
#include "shell/settings.h"

#include <QUrlQuery>

namespace event_day {
namespace {

// Top edge of the toggles: they are 60 high and centred 30 lower, at 440, so they cover 410 to
// 470.
constexpr double toggleTop = 410;
const QString reportSubject = QStringLiteral("Reporting Inappropriate Images");
const QString reportBody = QStringLiteral(
    "We appreciate you letting us know about inappropriate content. Please give us a detailed "
    "description so that we can address this issue immediately.");

TwitterKeys twitterKeys(const shell::Settings& settings)
{
    return {settings.twitterConsumerKey, settings.twitterConsumerSecret,
            settings.twitterCallbackAddress};
}

} // namespace

// The current button and state of each network. show() sets both together, so the picture on
// screen and the flags that post() reads agree.
struct PhotoDetailPage::Toggles {
    engine::Button* facebook = nullptr;
    engine::Button* twitter = nullptr;
    bool facebookOn = false;
    bool twitterOn = false;
};

PhotoDetailPage::PhotoDetailPage(Hub& hub) : hub_(hub) {}

// The group belongs to the stage, so without this it would stay on screen after the page object is
// gone.
PhotoDetailPage::~PhotoDetailPage()
{
    if (detailImageGroup)
        detailImageGroup->remove();
}

// Closing first lets a second photo replace the one shown: its nodes go and its pending replies
// are cut off before new state is made. toggles_ must exist before show() is called.
void PhotoDetailPage::open(const QString& file, Over over)
{
    close();
    file_ = file;
    over_ = over;
    pageLifetime_ = std::make_unique<engine::Lifetime>();
    toggles_ = std::make_unique<Toggles>();
    // Zeroes the counts but keeps the round number, so numbers are not used twice: after round 3
    // on an earlier page, the next post here is round 4.
    tally_.clear();
    // The event gallery's grid is hidden and done() brings it back; the athlete's gallery stays
    // visible beneath. There may be no grid yet, hence the test.
    if (over == Over::EventPhotoGallery)
        if (engine::ScrollView* grid = hub_.gallery().grid())
            grid->setAlpha(0);

    shell::Services& services = hub_.services();
    const shell::Fonts& fonts = services.fonts;
    detailImageGroup = &services.stage.top().group();
    auto& background = detailImageGroup->rect(
        {.at = {160, 60}, .size = {320, 700}, .anchor = {0.5, 0}, .fill = palette::background});
    // Claims touches on the empty parts of the page, so they do not fall through to what lies
    // beneath.
    background.onTouch([](const engine::Touch&) { return true; });
    show(true, false);
    show(false, false);
    detailImageGroup->button({.id = "report",
                              .at = {320 - 80, 100},
                              .size = {120, 30},
                              .fill = engine::rgb(203, 232, 40),
                              .fillPressed = engine::rgb(203, 232, 40),
                              .label = "Report Picture",
                              .font = fonts.systemFont(13),
                              .labelColour = palette::dBlue,
                              .onRelease = [this] { report(); }});
    detailImageGroup->button({.id = "post",
                              .at = {160, 380},
                              .size = {295, 35},
                              .image = "post.png",
                              .imagePressed = "post_over.png",
                              .onRelease = [this] { post(); }});
    detailImageGroup->text(
        {.text = "POST", .at = {160, 380}, .font = fonts.fontB(16), .colour = palette::dBlue});
    statusMessage = &detailImageGroup->text(
        {.at = {160, 403}, .font = fonts.systemFont(11), .colour = engine::rgb(255, 120, 120)});

    framedPhoto(hub_.module(), *detailImageGroup, hub_.module().temporary(file), 235);
}

// May be called when no page is open. The group takes its buttons and text with it, so the
// pointers to them are cleared too; ending the lifetime silences sign-ins, posts and alerts still
// under way.
void PhotoDetailPage::close()
{
    if (detailImageGroup)
        detailImageGroup->remove();
    detailImageGroup = nullptr;
    statusMessage = nullptr;
    toggles_.reset();
    pageLifetime_.reset();
}

void PhotoDetailPage::show(bool facebook, bool on)
{
    // A reference to the stored pointer, so assigning the new button below updates toggles_
    // itself. On the first call it is null and there is nothing to remove.
    engine::Button*& toggle = facebook ? toggles_->facebook : toggles_->twitter;
    if (toggle)
        toggle->remove();
    const QString image =
        facebook ? (on ? "fbover.png" : "fb.png") : (on ? "twitterover.png" : "twitter.png");
    // A change of state replaces the button instead of changing its picture. Facebook is centred
    // at 160 - 40 = 120, Twitter at 160 + 40 = 200.
    toggle = &detailImageGroup->button(
        {.id = facebook ? (on ? "fb_over" : "fb") : (on ? "twitter_over" : "twitter"),
         .at = {160.0 + (facebook ? -40 : 40), toggleTop + 30},
         .size = {60, 60},
         .image = image,
         .onRelease = [this, facebook] { tapped(facebook); }});
    (facebook ? toggles_->facebookOn : toggles_->twitterOn) = on;
}

// Does not flip the state itself: the flag changes when tapNetwork() calls back into show(), which
// may be later or, if the page closes first, not at all.
void PhotoDetailPage::tapped(bool facebook)
{
    const bool on = facebook ? toggles_->facebookOn : toggles_->twitterOn;
    Module& module = hub_.module();
    tapNetwork(module, twitterKeys(hub_.services().settings), module.twitterMarker, facebook, on,
               *pageLifetime_, [this](bool network, bool shown) { show(network, shown); });
}

void PhotoDetailPage::post()
{
    const bool facebook = toggles_->facebookOn;
    const bool twitter = toggles_->twitterOn;
    if (!facebook && !twitter) {
        chooseANetwork(hub_.services().alerts);
        return;
    }
    // The number of posts expected is fixed before any is sent: 2 with both networks on, 1 with
    // one. Pressing "POST" again starts a new round, and reports of the earlier one no longer
    // count.
    const int round = tally_.start(int(facebook) + int(twitter));
    statusMessage->setText({});
    Module& module = hub_.module();
    const QString path = module.temporary(file_);
    if (facebook)
        postPhoto_onRelease(path, round);
    if (twitter) {
        module.outside.twitter.tweet(twitterKeys(module.services.settings), "#SunmeadowTri2015",
                                     path, *pageLifetime_, [this, round](bool sent) {
                                         if (sent)
                                             doSomethingOnSucccess(round);
                                     });
    }
}

// Two steps, sign-in and then upload, both tied to the page's lifetime. The path is captured by
// value because the caller's string is gone when the replies arrive. A refused sign-in ends the
// attempt without a message.
void PhotoDetailPage::postPhoto_onRelease(const QString& path, int round)
{
    Facebook& client = hub_.module().outside.facebook;
    client.signIn({"publish_actions"}, *pageLifetime_, [this, &client, path, round](bool signedIn) {
        if (!signedIn)
            return;
        // The caption last typed into a share field, as it reads now.
        const std::optional<QString>& caption = hub_.services().handOver.textThing;
        client.postPhoto(path, caption, *pageLifetime_, [this, round](bool posted) {
            if (posted)
                doSomethingOnSucccess(round);
            else if (tally_.isLatest(round))
                statusMessage->setText("Post failed");
        });
    });
}

// Called for each successful post, but goes on for the last one alone: with two networks the first
// report makes the count 1 of 2 and returns, the second makes it 2 of 2 and shows the alert.
void PhotoDetailPage::doSomethingOnSucccess(int round)
{
    if (!tally_.finishedOne(round))
        return;
    hub_.services().alerts.show({.title = "Success",
                                 .message = "Your Post(s) has been successfully submited",
                                 .buttons = {"Done"},
                                 .onChoice = pageLifetime_->guard([this](int) { done(); })});
}

// Undoes what open() hid as well as closing; close() by itself would leave the event gallery's
// grid invisible.
void PhotoDetailPage::done()
{
    const Over over = over_;
    close();
    if (over != Over::EventPhotoGallery)
        return; // The athlete's gallery shows again beneath, and nothing else changes.
    hub_.uploadButton().setAlpha(1);
    if (engine::ScrollView* grid = hub_.gallery().grid())
        grid->setAlpha(1);
}

void PhotoDetailPage::report()
{
    QUrl mail("mailto:" + hub_.services().settings.reportMailAddress);
    // Setting the texts through QUrlQuery lets Qt encode their blanks for the address, giving the
    // form "mailto:...?subject=...&body=...".
    QUrlQuery query;
    query.addQueryItem("subject", reportSubject);
    query.addQueryItem("body", reportBody);
    mail.setQuery(query);
    hub_.services().browser.open(mail);
}

} // namespace event_day
