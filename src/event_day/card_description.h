#pragma once

#include "event_day/social.h"

#include <QColor>
#include <QString>
#include <QUrl>

#include <array>
#include <vector>

namespace shell {
struct Settings;
}

namespace event_day {

/// One ranking of a card: its name and where its place and its total are found.
struct CardCategory {
    QString name;
    QString placeKey;
    QString totalKey;
    QString totalDefault;
};

struct CardTime {
    QString label;
    QString key;
};

/// What sets one performance card apart from the other: the shape and keys of the record it
/// reads, its rows, colours and share texts. The screen is the same.
struct CardDescription {
    QString scene;

    enum class Shape {
        /// One record, or a list of them of which `idY` picks one.
        RecordOrList,
        /// An object whose values are the records; a list among them means several runners.
        RecordsOneLevelDown,
    };
    Shape shape = Shape::RecordOrList;
    /// Whether an empty text counts as missing in the times too, not only in the header.
    bool emptyTimeIsMissing = true;
    /// Whether a place of 0 against a field above 0 reads "Top 1%" rather than 0%.
    bool zeroPlaceIsTop = false;

    /// Overall, Class and Gender, in this order.
    std::array<CardCategory, 3> categories;
    std::vector<CardTime> times;
    /// The chart's bands, bottom to top.
    std::array<QColor, 3> bands;
    QColor scrollBackground;
    /// A background and the side menu of its own beneath the card.
    bool ownBackground = true;
    /// Heights of the shadows across the Times box.
    std::vector<double> timeShadows;
    /// How far the card scrolls.
    double spacer = 0;
    QString shareButtonId;

    QString feedName;
    QUrl link;
    /// The tweet: these around the overall time.
    QString tweetBefore;
    QString tweetAfter;
    TwitterKeys twitterKeys;

    /// The ways back slide the hub in from the bottom.
    bool slidesHubIn = false;
};

/// The triathlon's card, `view2`.
CardDescription triathlonCard(const shell::Settings& settings);
/// The older card of the Drumlo race, `view4`.
CardDescription drumloCard(const shell::Settings& settings);

} // namespace event_day
