#pragma once

#include <cstdlib>

/// The parts of the sample data that the demo and the tests refer to by name. All of it is
/// invented.
namespace demo::sample {

struct Account {
    const char* email;
    const char* password;
    const char* firstName;
    const char* lastName;
    const char* token; ///< Valid from the start, and what signing in returns.
};

/// Has claimed three results, each with photos. The latest is `demoRunner` in `bigRace`.
inline constexpr Account demoAccount{"demo@raceapp.example", "finishline", "Alex", "Rivera",
                                     "demo-token-7f3a9c1e"};
/// Has no results and no photos.
inline constexpr Account newcomer{"new@raceapp.example", "firstmile", "Sam", "Okafor",
                                  "new-token-52b8d604"};

struct Event {
    int id;
    const char* name;
};

inline constexpr int eventsPerList = 12;

// The first five past events, in list order. All past events are over.
/// Three types, of which the first has `bigRaceFinishers`; three maps; `bigRacePhotos`.
inline constexpr Event bigRace{101, "Golden Bay Marathon"};
/// One type with `smallRaceFinishers`; one map; `smallRacePhotos`.
inline constexpr Event smallRace{102, "Redwood Ridge 10K"};
/// Two types with empty leaderboards; its runners are found by bib and name, without a time.
inline constexpr Event unpostedRace{103, "Lantern Night Run"};
/// No types, results, maps or photos.
inline constexpr Event bareRace{104, "Old Mill Fun Run"};
/// Six types and six maps.
inline constexpr Event festival{105, "Six Bridges Festival"};

// The first four upcoming events, in list order.
/// Starts in about three hours; two maps.
inline constexpr Event raceToday{201, "Harbor Lights Half"};
/// Starts within 28 hours, which is race day too; one map.
inline constexpr Event raceTomorrow{202, "Sunrise Pier 5K"};
/// Six whole days away; three maps.
inline constexpr Event raceNextWeek{203, "Cypress Coast Classic"};
/// Has neither maps nor a contact e-mail.
inline constexpr Event raceWithoutMaps{204, "Orchard Valley Dash"};

inline constexpr int bigRaceFinishers = 20'000;
inline constexpr int bigRacePhotos = 70;
inline constexpr int smallRaceFinishers = 100;
inline constexpr int smallRacePhotos = 8;

struct Runner {
    const char* bib;
    const char* firstName;
    const char* lastName;

    int number() const { return std::atoi(bib); }
};

// These three ran every past event that has runners, and the older server's triathlon. Nobody
// shares their first or last names.
/// The demo account's owner. Tagged on three photos of an event.
inline constexpr Runner demoRunner{"1042", demoAccount.firstName, demoAccount.lastName};
/// Won the first type; unclaimed; tagged on two photos of an event.
inline constexpr Runner winner{"1001", "Imani", "Kestrel"};
/// Unclaimed, and on no photo.
inline constexpr Runner unphotographed{"1007", "Theo", "Van Alder"};
inline constexpr const char* unknownBib = "999999";

inline constexpr int emptyRegion = 8;
/// The spins of an account go loss, win, loss, loss, win: the second of every three wins.
inline constexpr int spinsPerWin = 3;

inline constexpr const char* bucket = "dirizuziz";
inline constexpr const char* storeAccessKeyId = "DEMOACCESSKEY0000001";
inline constexpr const char* storeSecretKey = "demo/Secret+Key/For/The/Local/Store/0001";

inline constexpr const char* facebookAppId = "100200300400500";
inline constexpr const char* facebookToken = "demo-facebook-token";

inline constexpr const char* twitterConsumerKey = "demo-consumer-key";
inline constexpr const char* twitterConsumerSecret = "demo-consumer-secret";
inline constexpr const char* twitterUserId = "4815162342";
inline constexpr const char* twitterToken = "4815162342-demo-access-token";
inline constexpr const char* twitterTokenSecret = "demo-access-secret";

} // namespace demo::sample
