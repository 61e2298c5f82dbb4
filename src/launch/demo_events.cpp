/*
 * Supplies the fixed events that the demo page can show in its header, as a map built once on
 * first use.
 */
#include "launch/demo_race_page.h"

namespace launch {

// Keys run from 1 to 8. DemoRacePage::showEvent looks them up with find, so a number outside the
// table gives a blank header rather than an error.
const std::map<int, DemoEvent>& DemoRacePage::demoEventTable()
{
    // clang-format off
    static const std::map<int, DemoEvent> table{
        {1, {"Harbor Run 5k",    "Portland, ME", "June 14th | 6:30pm "}},
        {2, {"Cedar Creek 10k",  "Austin, TX",   "Jul 4th | 7:00am "}},
        {3, {"Moonlight Mile",   "Boise, ID",    "August 2nd | 8:15pm "}},
        {4, {"Riverfront 5k",    "Omaha, NE",    "Sep 13th | 9:00am "}},
        {5, {"Harvest Dash 5k",  "Salem, OR",    "October 25th | 10:00am "}},
        {6, {"Turkey Trot 10k",  "Denver, CO",   "Nov 27th | 7:30am "}},
        {7, {"Jingle Jog 5k",    "Madison, WI",  "December 13th | 5:45pm "}},
        {8, {"Frostbite 10k",    "Duluth, MN",   "Jan 17th | 11:00am "}},
    };
    // clang-format on
    return table;
}

} // namespace launch
