/*
 * Holds the two performance cards as plain data: each function fills one description with record
 * keys, colours, measures and share texts. Only the web link and the Twitter keys come from the
 * settings, and the rest is fixed here. No record is read at this point, so a wrong key shows up
 * only as a missing value on the card.
 */
#include "event_day/card_description.h"

#include "engine/style.h"
#include "shell/scene_names.h"
#include "shell/settings.h"

namespace event_day {

using engine::rgb;

CardDescription triathlonCard(const shell::Settings& settings)
{
    // The keys follow the stored record, not the labels: the total for Class is read from
    // `middlename`, the one for Gender from `laps`, Split from `fullname` and Trans2 from
    // `country`. Renaming a key to match its label would lose the value. `zeroPlaceIsTop` is left
    // out and so stays false.
    return {
        .scene = shell::scene::view2,
        .shape = CardDescription::Shape::RecordOrList,
        .emptyTimeIsMissing = true,
        .categories = {{{"Overall", "rankoverall", "award", "1"},
                        {"Class", "rankage", "middlename", "1"},
                        {"Gender", "rankgender", "laps", "1"}}},
        .times = {{"Overall", "timeoverall"},
                  {"Pace", "timepace"},
                  {"Split", "fullname"},
                  {"Swim", "timeswim"},
                  {"Trans1", "timechip"},
                  {"Bike", "timebike"},
                  {"Trans2", "country"},
                  {"Run", "timerun"}},
        .bands = {rgb(29, 44, 56), rgb(41, 59, 71), rgb(62, 83, 97)},
        .scrollBackground = rgb(23, 38, 48),
        .ownBackground = true,
        .timeShadows = {698, 878},
        .spacer = 1125,
        .shareButtonId = QStringLiteral("share2"),
        .feedName = QStringLiteral("Sunmeadow Triathlon 2015!"),
        .link = QUrl(settings.eventWebsiteURL),
        .tweetBefore = QStringLiteral("I finished the 2015 Sunmeadow Triathlon in "),
        .tweetAfter = QStringLiteral(" !  #sunmeadowtri"),
        .twitterKeys = {settings.twitterConsumerKey, settings.twitterConsumerSecret,
                        settings.twitterCallbackAddress},
        .slidesHubIn = false,
    };
}

CardDescription drumloCard(const shell::Settings& settings)
{
    // Here an empty time is shown as it is, and the total defaults to "0" where the triathlon has
    // "1". Three times instead of eight go with one shadow and a shorter scroll. The consumer key
    // and secret are this race's own, but the callback address is the one the triathlon uses too.
    return {
        .scene = shell::scene::view4,
        .shape = CardDescription::Shape::RecordsOneLevelDown,
        .emptyTimeIsMissing = false,
        .zeroPlaceIsTop = true,
        .categories = {{{"Overall", "rankoverall", "medal3", "0"},
                        {"Class", "rankclass", "medal1", "0"},
                        {"Gender", "rankgender", "medal2", "0"}}},
        .times = {{"Overall", "timeoverall"}, {"Pace", "timepace"}, {"Split", "timesplit"}},
        .bands = {rgb(250, 68, 65), rgb(255, 200, 61), rgb(0, 188, 155)},
        .scrollBackground = rgb(36, 47, 58),
        .ownBackground = false,
        .timeShadows = {698},
        .spacer = 850,
        .shareButtonId = QStringLiteral("share"),
        .feedName = QStringLiteral("2014 Drumlo Race!"),
        .link = QUrl(settings.drumloRaceURL),
        .tweetBefore = QStringLiteral("I finished the 2014 Drumlo Race in "),
        .tweetAfter = QStringLiteral(" !  #DrumloRace"),
        .twitterKeys = {settings.drumloTwitterConsumerKey, settings.drumloTwitterConsumerSecret,
                        settings.twitterCallbackAddress},
        .slidesHubIn = true,
    };
}

} // namespace event_day
