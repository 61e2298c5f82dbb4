#include "components/profile_results.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "shell/account.h"
#include "shell/fonts.h"
#include "shell/month.h"
#include "shell/server_text.h"

namespace components {
namespace {

const QColor rowText = engine::rgb(0, 0, 0, 0.5);
/// A row's disc and arrow are this far below the row before; its texts a little further.
constexpr double discPitch = 82.5;
constexpr double textPitch = 85;
constexpr double firstDisc = 65;

constexpr double textLeft = 62.5;
constexpr double timeRight = 270;
constexpr double textGap = 8;

/// The view runs from y 100 to 440, and the banner covers the screen's foot from y 425: the
/// list ends where the banner begins, so that its last row or photo is in reach.
constexpr double viewTop = 100;
constexpr double viewHeight = 340;
constexpr QPointF bannerAt{160, 452.5};
constexpr QSizeF bannerSize{320, 55};
constexpr double bottomInset = viewTop + viewHeight - (bannerAt.y() - bannerSize.height() / 2);

} // namespace

ProfileResults::ProfileResults(engine::Group& content, shell::Services& services,
                               PhotoServices photos, const std::vector<shell::RaceResult>& results,
                               Spec spec)
    : services_(services), spec_(std::move(spec))
{
    // As long as its rows and photos make it, which grows as the photos come.
    scroll_ = &content.scrollView({
        .at = {0, viewTop},
        .size = {320, viewHeight},
        .scrollSize = {320, 0},
        .bottomPadding = bottomInset,
        .listener = [](const engine::Touch&) { return true; },
    });
    grid_ = std::make_unique<OwnPhotoGrid>(*scroll_, photos, int(results.size()),
                                           [this](const QString& tileId) {
                                               if (spec_.onPhoto)
                                                   spec_.onPhoto(tileId);
                                           });
    scroll_->onMove([this] { grid_->showSlots(); });
    content.button({.at = bannerAt,
                    .size = bannerSize,
                    .image = "sharePhoto.png",
                    .onRelease = spec_.onBanner});
    services_.backend.PhotoByProfile(services_.account.userToken().value_or(QString()), lifetime_,
                                     [this](const auto& reply) { photosOfProfile(reply); });

    scroll_->content().text({.text = profilePumpText,
                             .at = {160, 17.5},
                             .font = services_.fonts.fontR(12),
                             .colour = rowText});
    for (std::size_t index = 0; index < results.size(); ++index)
        makeRow(int(index) + 1, results[index]);
}

ProfileResults::~ProfileResults() = default;

void ProfileResults::makeRow(int number, const shell::RaceResult& result)
{
    const shell::Fonts& fonts = services_.fonts;
    engine::Group& rows = scroll_->content();
    const shell::EventSummary event = result.event.value_or(shell::EventSummary{});
    const double disc = firstDisc + discPitch * (number - 1);
    const double shift = textPitch * (number - 1);

    ProfileRow row{.number = number,
                   .eventNameText = event.name,
                   .eventBibText = result.bib,
                   .eventIDText = event.id,
                   .result = result};
    if (number > 1)
        rows.line({.from = {10, 55 + shift - textPitch + 52.5},
                   .to = {310, 55 + shift - textPitch + 52.5},
                   .alpha = spec_.rowDividerAlpha});
    engine::Button& button = rows.button({.id = QString::number(number),
                                          .at = {160, number == 1 ? 70 : disc},
                                          .size = {320, 60},
                                          .fill = Qt::white,
                                          .fillPressed = Qt::white,
                                          .radius = 6,
                                          .onRelease = [this, row] {
                                              if (spec_.onRow)
                                                  spec_.onRow(row);
                                          }});
    // What the row shows lies in its button, in the content's coordinates: a touch on any of
    // it is the button's.
    const QPointF origin = button.pos();
    const auto inRow = [&](QPointF at) { return at - origin; };
    button.image({.image = "blueCircle.png", .at = inRow({34, disc}), .size = {45, 45}});
    const auto text = [&](const QString& content, QPointF at, double size, engine::Anchor anchor) {
        return &button.text({.text = content,
                             .at = inRow(at),
                             .font = fonts.fontR(size),
                             .colour = rowText,
                             .anchor = anchor});
    };
    text(shell::getMonthFunction(event.timeStartLocal), {35, 57.5 + shift}, 8, engine::centre);
    text(event.timeStartLocal.mid(3, 2), {35, 67.5 + shift}, 16, engine::centre);
    // However long the server makes a time, it stays within the row.
    const engine::Text* time =
        text(shell::serverText(result.timeofficialdisplay, fonts.fontR(18), timeRight - textLeft),
             {timeRight, 67.5 + shift}, 18, {1, 0.5});
    // A long name stops short of the time beside it: smaller, and cut if it must.
    const double room = timeRight - time->width() - textGap - textLeft;
    const auto fitted = [&](const QString& content, double y, double size, double smallest) {
        // A text is laid out at one size and scaled, so its width follows its size: one
        // measure tells the largest size that fits.
        const double wide = engine::textWidth(content, fonts.fontR(size));
        double shown = size;
        while (shown > smallest && wide * shown / size > room)
            --shown;
        text(shell::serverText(content, fonts.fontR(shown), room), {textLeft, y}, shown,
             engine::leftMiddle);
    };
    fitted(event.name, 55 + shift, 16, 12);
    fitted(event.city, 75 + shift, 12, 10);
    button.image({.image = "tArrow.png", .at = inRow({302.5, disc}), .size = {20, 20}});
    rows_.push_back(std::move(row));
}

void ProfileResults::photosOfProfile(const shell::Reply<std::vector<shell::RaceImage>>& reply)
{
    if (reply.isError) {
        qInfo("The athlete's own photos did not come: %s", qPrintable(reply.failure));
        return;
    }
    grid_->show(reply.value);
}

} // namespace components
