// The profile's own photos of an account with 20,000 of them against one with a single photo:
// the process's peak memory while the profile opens and shows what is in sight, and what it
// downloads and keeps in the temporary folder meanwhile.

#include "app/account_steps.h"
#include "components/own_photo_grid.h"
#include "components/profile_results.h"
#include "peak_memory.h"
#include "ratios.h"
#include "standins/reply.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>

namespace bench {
namespace {

using testing_support::AppHarness;

struct Shown {
    double peak = 0;
    qsizetype downloads = 0;
    qsizetype files = 0;
    bool ok = false;
};

/// Signed in, with the profile opened on an account of `count` own photos and its tiles in
/// sight shown.
Shown openProfile(int count)
{
    AppHarness harness;
    harness.standIns.backend().intercept([&](const demo::Request& request, demo::Reply normal) {
        if (!request.target.contains("/app/photos/me"))
            return normal;
        QJsonArray photos;
        for (int number = 1; number <= count; ++number)
            photos.append(QJsonObject{{"id", 80'000 + number},
                                      {"filePath", harness.standIns.photos().url() +
                                                       QString("/photos/%1-1.jpg").arg(number)}});
        return demo::jsonListReply(photos);
    });
    Shown shown;
    if (!account_steps::startInHub(harness) ||
        !account_steps::signIn(harness, demo::sample::demoAccount))
        return shown;
    const QString temporary = harness.services().folders.temporary({});
    const auto files = [&] { return QDir(temporary).entryList(QDir::Files).size(); };
    const qsizetype filesBefore = files();
    const qsizetype downloadsBefore = harness.standIns.photos().requests("/photos/").size();

    resetPeak();
    account_steps::tapRow(harness, 2);
    auto& menu = account_steps::menu(harness);
    const auto grid = [&]() -> components::OwnPhotoGrid* {
        components::ProfilePanel* panel = menu.profilePanel();
        components::ProfileResults* results = panel ? panel->results() : nullptr;
        return results ? &results->grid() : nullptr;
    };
    shown.ok = harness.until([&] {
        components::OwnPhotoGrid* own = grid();
        if (!own || own->slotCount() != count)
            return false;
        for (const auto& [number, square] : own->tempGreyRectangles999())
            if (!own->placeHolderTableAll().tile(number))
                return false;
        return true;
    });
    harness.settle(1000);
    shown.peak = peakBytes();
    shown.downloads = harness.standIns.photos().requests("/photos/").size() - downloadsBefore;
    shown.files = files() - filesBefore;
    return shown;
}

} // namespace

std::vector<Ratio> ownPhotos()
{
    openProfile(1); // Warms the fonts and the art.
    const Shown one = openProfile(1);
    const Shown many = openProfile(20'000);
    if (!one.ok || !many.ok)
        std::fprintf(stderr, "the profile did not show its own photos\n");
    return {
        {"peak memory of the process, own-photo grid of 20,000 photos / of 1", many.peak / one.peak,
         2, "x",
         QString::asprintf("%.0f MB / %.0f MB; %lld downloads and %lld files in temporary/ for "
                           "20,000, %lld and %lld for 1",
                           many.peak / 1e6, one.peak / 1e6, qlonglong(many.downloads),
                           qlonglong(many.files), qlonglong(one.downloads), qlonglong(one.files))},
    };
}

} // namespace bench
