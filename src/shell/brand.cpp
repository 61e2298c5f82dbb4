/*
 * Finds a brand key in a fixed table and builds the brand's profile from the matching row.
 */
#include "shell/brand.h"

#include <array>

namespace shell {
namespace {

// Plain pointers let the table be `constexpr`; strings are built only for the row that matches.
struct Row {
    const char* key;
    int eventDirectorID;
    const char* logoDir;
    const char* titleText;
    const char* websiteText;
    const char* website;
};

// clang-format off
constexpr auto rows = std::to_array<Row>({
    {"ondrel", 16, "images/ondrel/", "Ondrel Race Service",  "       Ondrel Website", "https://ondrel.example/"},
    {"KRC",    18, "images/KRC/",    "Kestrel Running Co.",  "        KRC Website",   "https://kestrelrunning.example/"},
    {"vesper", 27, "images/vesper/", "Vesper Sports",        "Vesper Sports Website", "https://vespersports.example/"},
    {"Q9",     68, "images/Q9/",     "Q9 Running",           "Q9 Running Website",    "https://q9running.example/"},
});
// clang-format on

} // namespace

BrandProfile BrandProfile::of(const QString& appCompany, const QString& website)
{
    for (const Row& row : rows) {
        // The comparison is case-sensitive: "krc" does not find "KRC".
        if (appCompany != row.key)
            continue;
        const QString logoDir = row.logoDir;
        return {row.eventDirectorID,
                logoDir,
                logoDir + "loginImage2.png",
                row.titleText,
                row.websiteText,
                website.isEmpty() ? QString(row.website) : website};
    }
    // An unknown key drops a given `website` too.
    return {};
}

} // namespace shell
