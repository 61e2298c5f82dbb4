/*
 * Serves fixed HTML pages from a table, plus event pages and course maps whose titles take a
 * number from the address. One call sets everything up: the fixed replies are built then and
 * copied into their handlers, while the numbered pages are built for each request. No state
 * changes afterwards, so requests may come in any order.
 */
#include "standins/web_site.h"

#include "standins/course_map_pdf.h"
#include "standins/page.h"
#include "standins/server.h"

#include <array>

namespace demo {
namespace {

// One row makes one route; the path is also the route's pattern.
struct Page {
    const char* path;
    const char* title;
    const char* text;
};

// clang-format off
constexpr auto pages = std::to_array<Page>({
    {"/home",                 "Raceapp",                "Race results and photos from every finish line."},
    {"/privacy",              "Privacy Policy",         "We keep your results, your photos and your e-mail address."},
    {"/terms",                "Terms of Service",       "Be kind at the finish line."},
    {"/licenses",             "Licenses",               "The app is built on free software."},
    {"/prize-rules",          "Official Sweepstakes Rules", "One spin a day; no purchase necessary."},
    {"/shop",                 "Sponsor Shop",           "Shoes, shirts and gels."},
    {"/directors",            "Event Directors",        "Time your race with us."},
    {"/triathlon",            "Sunmeadow Triathlon",    "Swim, bike and run by the lake."},
    {"/triathlon/programme",  "Programme",              "Start at seven; awards at noon."},
    {"/return/facebook",      "Back to Raceapp",        "You can return to the app."},
    {"/return/twitter",       "Back to Raceapp",        "You can return to the app."},
});
// clang-format on

} // namespace

void serveWebSite(Server& server)
{
    const QString links = "<p><a href=\"/privacy\">Privacy Policy</a> "
                          "<a href=\"/terms\">Terms of Service</a></p>";
    for (const Page& page : pages) {
        // Captured by value, as this reply ends with the loop's turn but the handler lives on in
        // the server.
        const Reply reply = htmlReply(pageOf(page.title, {page.text}, links));
        server.route("GET", page.path, [reply](const Request&) { return reply; });
    }
    // Any number gets a page, as no list of events is consulted; the pattern lets only digits into
    // the title.
    server.route("GET", R"(/events/([0-9]+))", [](const Request& request) {
        return htmlReply(pageOf("Event " + request.captures[0], {"Register for the race here."}));
    });
    // The prototype race page's course map is a document, as an event's printed map would be.
    const Reply courseMap{.body = courseMapPdf("Demo Race Course"),
                          .contentType = "application/pdf"};
    server.route("GET", "/demo/course-map.pdf", [courseMap](const Request&) { return courseMap; });
    // The first group is the site and the second the map: "/triathlon/maps/2" is titled "Course
    // map 2".
    server.route("GET", R"((/events/[0-9]+|/triathlon)/maps/([0-9]+))", [](const Request& request) {
        return htmlReply(pageOf("Course map " + request.captures[1], {"Start, turn, finish."}));
    });
}

} // namespace demo
