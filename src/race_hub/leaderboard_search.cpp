/*
 * Turns a typed text or a tapped row's bib into one athlete's result. A bib goes straight to the
 * lookup, while a name is first searched and its few matches are offered in an alert, whose choice
 * is looked up by bib in turn. A result therefore leaves by one way only, through resultsByBib to
 * the owner's callback. Lookups and name searches are numbered apart, so a newer request of one
 * kind does not cancel the other.
 */
#include "race_hub/leaderboard_search.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "platform/alerts.h"
#include "race_hub/search_text.h"
#include "shell/fonts.h"

namespace race_hub {
namespace {

/// More matches than this ask for a bib instead.
constexpr int mostMatches = 4;

} // namespace

LeaderboardSearch::LeaderboardSearch(shell::Services& services, engine::Group& parent,
                                     std::optional<qint64> eventId, OnFound onFound)
    : services_(services), eventId_(eventId), onFound_(std::move(onFound))
{
    parent.rect({.at = {160, 80},
                 .size = {297.4, 23},
                 .stroke = engine::rgb(0, 0, 0, 0.5),
                 .strokeWidth = 2});
    parent.image({.image = "searchIcon.png", .at = {290, 80}, .size = {20, 20}});
    field_ = new platform::TextField(parent, {.at = {160, 80},
                                              .size = {294.4, 20},
                                              .placeholder = "Search by name or bib #",
                                              .fontSize = 12,
                                              .fontFamily = services.fonts.fontR(12).family});
    field_->onEvent([this](platform::TextField::Phase phase) { searchFieldListener(phase); });
}

LeaderboardSearch::~LeaderboardSearch()
{
    // The field is not deleted here and its handler holds this object, so the handler is taken
    // off. The field must still exist at this point, which is why the owner drops the search
    // before the group around it.
    lifetime_.end();
    field_->onEvent({});
}

void LeaderboardSearch::searchFieldListener(platform::TextField::Phase phase)
{
    using Phase = platform::TextField::Phase;
    // Leaving the field sends nothing; only a submitted text starts a search.
    if (phase == Phase::Ended) {
        field_->unfocus();
        return;
    }
    if (phase != Phase::Submitted)
        return;
    field_->unfocus();
    const SearchText search = searchTextOf(field_->text());
    if (search.bib)
        GetResultsByIdAndBib(*search.bib);
    else
        GetResultsByName(search.first, search.rest);
}

void LeaderboardSearch::GetResultsByIdAndBib(const QString& bib)
{
    if (!eventId_)
        return;
    // Typed bibs, tapped rows and chosen matches share this count: a row tapped while a typed bib
    // is still being looked up makes the typed one's reply stale.
    const int lookup = ++lookups_;
    services_.backend.GetResultsByIdAndBib(*eventId_, bib, lifetime_,
                                           [this, lookup](const auto& reply) {
                                               if (lookup == lookups_)
                                                   resultsByBib(reply);
                                           });
}

void LeaderboardSearch::GetResultsByName(const QString& first, const std::optional<QString>& rest)
{
    if (!eventId_)
        return;
    // A count of its own, so that a lookup started meanwhile leaves this search valid.
    const int search = ++nameSearches_;
    services_.backend.GetResultsByName(*eventId_, first, rest, lifetime_,
                                       [this, search](const auto& reply) {
                                           if (search == nameSearches_)
                                               resultsByName(reply);
                                       });
}

void LeaderboardSearch::resultsByBib(const shell::Reply<std::optional<shell::RaceResult>>& reply)
{
    if (reply.isError) {
        qInfo("The lookup did not come: %s", qPrintable(reply.failure));
        return;
    }
    // A tapped row can start a lookup while the field has the focus, so it is given up here,
    // before an alert or the result page shows.
    field_->unfocus();
    if (!reply.value) {
        noAthleteFound();
        return;
    }
    // Hidden before the callback runs, as OnFound promises; the leaderboard shows the field again
    // when it closes the result page.
    field_->setVisibleNow(false);
    onFound_(*reply.value);
}

void LeaderboardSearch::resultsByName(const shell::Reply<std::vector<shell::RaceResult>>& reply)
{
    if (reply.isError) {
        qInfo("The name search did not come: %s", qPrintable(reply.failure));
        return;
    }
    const std::vector<shell::RaceResult>& matches = reply.value;
    if (matches.empty()) {
        noAthleteFound();
        return;
    }
    // Four matches are still offered, five are not. A single match is offered too, not opened at
    // once.
    if (int(matches.size()) > mostMatches) {
        services_.alerts.show(
            {.title = "Too Many Athletes", .message = "Please Search By Bib", .buttons = {"Ok"}});
        return;
    }
    // The chooser keeps the bibs of this reply, whatever comes meanwhile.
    QStringList buttons{"Cancel"};
    QStringList bibs;
    for (const shell::RaceResult& match : matches) {
        // The bib tells apart athletes of the same name.
        buttons << match.firstname + ' ' + match.lastname + " # " + match.bib;
        bibs << match.bib;
    }
    services_.alerts.show({.title = "Athlete Found",
                           .message = "Please Confirm",
                           .buttons = buttons,
                           .onChoice = lifetime_.guard([this, bibs](int choice) {
                               // "Cancel" is choice 1, so the matches start at 2: with two of
                               // them, choice 3 looks up bibs[1], and a choice of 1 does nothing.
                               if (choice >= 2 && choice - 2 < bibs.size())
                                   GetResultsByIdAndBib(bibs[choice - 2]);
                           })});
}

void LeaderboardSearch::noAthleteFound()
{
    services_.alerts.show(
        {.title = "No Athlete Found", .message = "Please Try Again", .buttons = {"Ok"}});
}

} // namespace race_hub
