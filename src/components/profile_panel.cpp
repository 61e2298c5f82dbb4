/*
 * Builds the profile in layers inside one group: the constructor lays the backdrop and starts the
 * slide, open adds a page with a header and asks for the summary after a delay, and
 * userDetailsShort adds a notice or a second page with the result rows. Earlier layers stay
 * beneath, while content_, background_, band_ and nameText_ point at the newest. Delayed calls
 * that hold a divider are tied to that divider's lifetime.
 */
#include "components/profile_panel.h"

#include "components/own_photo_detail.h"
#include "components/profile_results.h"
#include "engine/clock.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "shell/account.h"
#include "shell/fonts.h"

namespace components {
namespace {

const QColor headerBlue = engine::rgb(42, 93, 168);
constexpr double slideFrom = 200;
constexpr qint64 slideTime = 250;

/// The divider grows from the centre, 5 points each way a step, once the reply is in.
constexpr qint64 dividerDelay = 500;
constexpr qint64 dividerStep = 2;
constexpr double dividerHalf = 90;
constexpr double dividerGrowth = 5;
constexpr double dividerY = 55;

} // namespace

// The resting x is read before storeUI moves the group. Members are initialised in the order of
// their declaration, so group_ must stay declared ahead of originalStoreX_.
ProfilePanel::ProfilePanel(engine::Group& parent, shell::Services& services, ProfilePanelSpec spec)
    : services_(services),
      spec_(std::move(spec)),
      group_(parent.group()),
      originalStoreX_(group_.x())
{
    storeUI();
}

void ProfilePanel::storeUI()
{
    if (!spec_.backdropTitle.isEmpty())
        group_.text({.text = spec_.backdropTitle,
                     .at = {160, 200},
                     .font = services_.fonts.fontR(16),
                     .colour = Qt::white});
    bgStore_ = &group_.rect({.at = {160, 100},
                             .size = {320, 680},
                             .anchor = {0.5, 0},
                             .fill = engine::rgb(23, 38, 48)});
    group_.setX(slideFrom);
    services_.stage.animate(
        group_, {.x = originalStoreX_, .time = slideTime, .easing = engine::Easing::InOutSine});
}

ProfilePanel::~ProfilePanel()
{
    // The lifetime ends first, so that no pending reply reaches views that are being taken down.
    // The large photo was made on the stage's top group, not in group_, so it needs its own reset;
    // the results go before the group that holds their page.
    lifetime_.end();
    detail_.reset();
    results_.clear();
    group_.remove();
}

ProfilePanel::Content ProfilePanel::makeContent()
{
    engine::Group& content = group_.group();
    background_ = &content.rect({.at = {160, 240}, .size = {320, 480}});
    band_ = &content.rect({.at = {160, 0}, .size = {320, 230}, .fill = headerBlue});
    engine::Line& divider = content.line({.from = {160, dividerY},
                                          .to = {160, dividerY},
                                          .colour = engine::rgb(39, 71, 142),
                                          .width = 0.5});
    content_ = &content;
    return {content, divider};
}

void ProfilePanel::drawHeader(const QString& userName)
{
    // The name and the white line go into the panel's group, not into content_. They must
    // therefore be drawn after makeContent to lie over the band, and hiding content_ does not hide
    // them.
    nameText_ = &group_.text({.text = userName,
                              .at = {160, 35},
                              .font = services_.fonts.fontR(16),
                              .colour = Qt::white});
    group_.line({.from = {10, 52.5}, .to = {310, 52.5}, .colour = Qt::white, .width = 1});
}

void ProfilePanel::open(const QString& userName)
{
    engine::Line& divider = makeContent().eventResultsLine99;
    drawHeader(userName);
    // The delayed call lives as long as the divider it refers to, while the request inside it is
    // tied to the panel.
    services_.clock.after(
        requestDelay,
        [this, &divider, userName] {
            services_.backend.GetUserDetailsShort(services_.account.userToken(), lifetime_,
                                                  [this, &divider, userName](const auto& reply) {
                                                      userDetailsShort(reply, divider, userName);
                                                  });
        },
        divider.lifetime());
}

void ProfilePanel::growDivider(engine::Line& divider)
{
    // Step n reaches 5 * (n - 1) points to each side of 160: step 1 stays at the centre, step 4
    // spans 145 to 175, and step 19 spans 70 to 250.
    const auto step = [&divider](int number) {
        // The right end, then the left.
        const double lineThing922 = 160 + dividerGrowth * (number - 1);
        const double lineThing933 = 160 - dividerGrowth * (number - 1);
        // Both points extend the same line, which runs back and forth across the centre; as they
        // share one y, the passes overlap and look like a single line growing both ways.
        divider.append({lineThing922, dividerY});
        divider.append({lineThing933, dividerY});
    };
    // A step now, then one each time the short delayed call comes round: once a frame. The
    // line's own lifetime: a divider that has gone grows no further.
    step(1);
    // The count is 90 / 5 = 18, the steps that follow the first.
    services_.clock.every(
        engine::Clock::frameRounded(dividerStep), [step](int run) { step(run + 1); },
        divider.lifetime(), int(dividerHalf / dividerGrowth));
}

void ProfilePanel::userDetailsShort(const shell::Reply<shell::UserSummary>& reply,
                                    engine::Line& divider, const QString& userName)
{
    // A failure is only logged, and the header from open stays with its divider still a point.
    if (reply.isError) {
        qInfo("The athlete's summary did not come: %s", qPrintable(reply.failure));
        return;
    }
    const shell::UserSummary& user = reply.value;
    // A summary that names an error shows no rows, whatever else it holds: the header alone.
    if (user.error) {
        qInfo("The athlete's summary says: %s", qPrintable(*user.error));
        return;
    }
    // A missing list differs from an empty one: the first adds nothing, the second brings the
    // notice below.
    if (!user.results)
        return;

    const auto grow = [this](engine::Line& line) {
        services_.clock.after(
            dividerDelay, [this, &line] { growDivider(line); }, line.lifetime());
    };
    // With no rows there is no second page, so the divider from open is the one that grows.
    if (user.results->empty()) {
        grow(divider);
        group_.text({.text = profileNoData, .at = {160, 240}, .font = services_.fonts.fontR(22)});
        group_.text({.text = profileNoData2, .at = {160, 270}, .font = services_.fonts.fontR(18)});
        return;
    }
    // The new page covers the one from open, so its own divider grows and the older one stays a
    // point.
    const Content content = makeContent();
    grow(content.eventResultsLine99);
    // Earlier views are kept, since their pages still lie in the panel's group.
    results_.push_back(std::make_unique<ProfileResults>(
        content.group, services_, spec_.photos, *user.results,
        ProfileResults::Spec{
            .rowDividerAlpha = spec_.rowDividerAlpha,
            .onBanner = spec_.onBanner,
            .onRow = [this](const ProfileRow& row) { profileRowListener(row); },
            .onPhoto = [this](const QString& tileId) { ownPhotoListener(tileId); },
        }));
    // The page just made also hides the first header, so the name is drawn again on top.
    drawHeader(userName);
}

void ProfilePanel::profileRowListener(const ProfileRow& row)
{
    engine::Group& page = group_.group();
    if (spec_.openResult)
        spec_.openResult(page, row);
}

void ProfilePanel::ownPhotoListener(const QString& tileId)
{
    // The tile id completes the file name: "12" opens "image12.png".
    detail_ = std::make_unique<OwnPhotoDetail>(
        services_.stage.top(), services_, spec_.photos,
        OwnPhotoDetail::Spec{.photoFile = "image" + tileId + ".png",
                             .shareBar = spec_.shareBar,
                             .onBack = [this] { closePhoto(); }});
    // The page is made transparent rather than removed, so closePhoto can bring it back as it was.
    if (content_)
        content_->setAlpha(0);
}

void ProfilePanel::closePhoto()
{
    detail_.reset();
    if (content_)
        content_->setAlpha(1);
}

} // namespace components
