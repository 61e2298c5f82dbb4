/*
 * Lays a region chooser over the event list and turns a pick into that region's upcoming events. A
 * tap on a region button goes through pick(), which recolours the band and asks the backend; the
 * reply closes the chooser and fills the list, or is shown as an alert. An empty region gets an
 * invitation to add an event, drawn a moment later among the list's rows. The state shared by
 * these steps is the last picked colour, whether anything was picked, and the image pointer that
 * marks the chooser as open.
 */
#include "race_hub/region_picker.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "platform/alerts.h"
#include "platform/browser.h"
#include "race_hub/event_list.h"
#include "race_hub/race_hub.h"
#include "shell/fonts.h"
#include "shell/regions.h"
#include "shell/settings.h"

namespace race_hub {

// pick() indexes this table by button number less one, while the button labels come from
// shell::Regions::regionNames(), so both must keep the same order. The id, not the position, goes
// to the backend: pick(1) reads Atlanta and requests id 6.
const std::vector<RegionPicker::Region>& RegionPicker::regions()
{
    static const std::vector<Region> all = {
        {"Atlanta", 6, engine::rgb(109, 154, 190)},
        {"Austin", 8, engine::rgb(89, 87, 151)},
        {"Boston", 7, engine::rgb(99, 119, 62)},
        {"Charlotte", 5, engine::rgb(216, 166, 70)},
        {"New York", 4, engine::rgb(206, 107, 70)},
        {"Portland", 2, engine::rgb(184, 88, 65)},
        {"San Francisco", 1, engine::rgb(55, 110, 171)},
        {"Seattle", 3, engine::rgb(122, 165, 104)},
    };
    return all;
}

// The band's fill is read here, before a pick can recolour it, so that fitToList() can restore it
// over the past list.
RegionPicker::RegionPicker(RaceHub& hub)
    : hub_(hub), brandColour_(hub.eventList().regionRectangle().fill())
{
    hub.eventList().whenSwitched([this](bool) { fitToList(); });
}

RegionPicker::~RegionPicker()
{
    // The callback registered by the constructor captures this picker, so it is replaced with an
    // empty one before the picker goes.
    hub_.eventList().whenSwitched({});
    close();
    if (raceSelectWidgetButton_)
        raceSelectWidgetButton_->remove();
}

// Takes down the chooser but leaves the select button, which names the region after a pick.
// Clearing the lists and pointers makes a second call harmless, as when the destructor runs with
// the chooser already closed, and turns isOpen() false.
void RegionPicker::close()
{
    for (engine::Button* button : buttons_)
        button->remove();
    for (engine::Line* line : lines_)
        line->remove();
    buttons_.clear();
    lines_.clear();
    if (blocker_)
        blocker_->remove();
    if (regionImage)
        regionImage->remove();
    blocker_ = nullptr;
    regionImage = nullptr;
}

void RegionPicker::regionPickerListener()
{
    if (regionImage || !buttons_.empty()) {
        close();
        // Closed without a pick, the list is as it was before.
        if (!picked_ && raceSelectWidgetButton_) {
            raceSelectWidgetButton_->remove();
            raceSelectWidgetButton_ = nullptr;
        }
        fitToList();
        return;
    }
    engine::Group& listGroup = hub_.listGroup();
    shell::Services& services = hub_.services();
    // Keeps touches from the list beneath.
    blocker_ = &listGroup.rect(
        {.at = {0, 95}, .size = {320, 480}, .anchor = engine::topLeft, .alpha = 0.01});
    blocker_->onTouch([](const engine::Touch&) { return true; });
    const QStringList names = shell::Regions::regionNames();
    const auto colours = shell::Regions::colorTable();
    for (int number = 1; number <= int(names.size()); ++number) {
        engine::Button& button = listGroup.button({
            .id = QString::number(number),
            // Each button 25 points below the divider above it.
            .at = {160, number == 1 ? 120 : 115 + 47.5 * (number - 1)},
            .size = {190, 50},
            .fill = engine::rgb(247, 247, 247),
            .fillPressed =
                number == 1 ? shell::Regions::sfColor() : colours[std::size_t(number - 1)],
            .radius = 2,
            .label = names[number - 1],
            .font = services.fonts.fontR(16),
        });
        button.onRelease([this, number] { pick(number); });
        buttons_.push_back(&button);
        // Divider 1 lies at 137.5, so button 2 sits at 162.5 and divider 2 at 185; the eighth pair
        // lands at 447.5 and 470.
        const double y = 137.5 + 47.5 * (number - 1);
        lines_.push_back(&listGroup.line({.from = {85, y}, .to = {235, y}, .alpha = 0.5}));
    }
    regionImage =
        &listGroup.image({.image = "citiesImage2.png", .at = {160, 240}, .size = {320, 480}});
    // Above the picker, so that the user can close it without choosing.
    if (!raceSelectWidgetButton_) {
        // Made once and kept for later openings, so its label survives them. It spans y 55 to 95,
        // ending where the blocker begins.
        raceSelectWidgetButton_ = &listGroup.button({.id = "raceSelect",
                                                     // From the title band to the picker.
                                                     .at = {160, 75},
                                                     .size = {320, 40},
                                                     .fill = engine::rgb(247, 247, 247),
                                                     .fillPressed = engine::rgb(200, 200, 200),
                                                     .label = "Choose A Region",
                                                     .font = services.fonts.fontR(14)});
        raceSelectWidgetButton_->onRelease([this] { regionPickerListener(); });
    }
    // On a later opening the button is older than the image just made, which covers the same area,
    // so it has to be raised again.
    raceSelectWidgetButton_->toFront();
    fitToList();
}

// Reads isOpen(), so it has to run after close() or after the image is made. Before the first pick
// the band is left alone; afterwards it follows the list on show.
void RegionPicker::fitToList()
{
    const bool past = hub_.eventList().showsPast();
    if (raceSelectWidgetButton_)
        raceSelectWidgetButton_->setAlpha(past && !isOpen() ? 0 : 1);
    if (picked_)
        hub_.eventList().regionRectangle().setFill(past ? brandColour_ : buttonColorThing);
}

// Takes numbers from 1 to 8; at() throws for others. Band, colour and label change at once, while
// the chooser stays up until the reply succeeds.
void RegionPicker::pick(int number)
{
    const Region& region = regions().at(std::size_t(number - 1));
    // Clears the invitation left by an earlier empty region, so that it doesn't stand beside the
    // new one.
    for (engine::Node* node : hub_.eventList().upcomingRows().nodes())
        if (node->id() == "eventsComingSoon")
            node->remove();
    hub_.services().backend.GetEventsByRegion(
        region.id, lifetime_, [this](const auto& reply) { processEventsByID(reply); });
    hub_.eventList().regionRectangle().setFill(region.colour);
    buttonColorThing = region.colour;
    picked_ = true;
    if (raceSelectWidgetButton_)
        raceSelectWidgetButton_->setLabel(region.label);
}

// On failure the list keeps its rows and the chooser stays open, so another region can be tapped.
void RegionPicker::processEventsByID(const shell::Reply<std::vector<shell::EventSummary>>& reply)
{
    if (reply.isError) {
        hub_.services().alerts.show({.title = "Whoops!", .message = reply.failure});
        return;
    }
    close();
    const bool empty = reply.value.empty();
    hub_.eventList().showRegion(reply.value);
    if (empty) {
        engine::ScrollView& scroll = hub_.eventList().eventListScroll();
        // Bound to the scroll view's lifetime, because the invitation is drawn in the list that it
        // belongs to.
        hub_.services().clock.after(
            500, [this] { eventsComingSoon(); }, scroll.lifetime());
    }
}

void RegionPicker::eventsComingSoon()
{
    shell::Services& services = hub_.services();
    // With the region's rows: the invitation shows, and answers, only while they do.
    engine::Group& content = hub_.eventList().upcomingRows();
    auto& text = content.text({.text = "Events Coming Soon",
                               .at = {160, 50},
                               .font = services.fonts.fontR(16),
                               .colour = buttonColorThing});
    // The text and the button below share this id, by which pick() finds and removes both.
    text.setId("eventsComingSoon");
    QColor faded = buttonColorThing;
    faded.setAlphaF(0.5);
    auto& addEvent = content.button({.id = "eventsComingSoon",
                                     .at = {160, 140},
                                     .size = {200, 40},
                                     .fill = Qt::white,
                                     .stroke = buttonColorThing,
                                     .strokePressed = faded,
                                     .strokeWidth = 2,
                                     .label = "Add Event",
                                     .font = services.fonts.fontR(16),
                                     .labelColour = buttonColorThing,
                                     .labelPressed = faded});
    const QUrl signUp(services.settings.eventDirectorSignUpURL);
    // Captures the services and the address but not the picker, so the button needs nothing from
    // it when tapped.
    addEvent.onRelease([&services, signUp] { services.browser.open(signUp); });
}

} // namespace race_hub
