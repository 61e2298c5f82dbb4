/*
 * Holds the schedule of the triathlon weekend as one constant table and hands out a reference to
 * it. The table is built on the first call and lives until the program ends, so callers share one
 * copy and may keep references into it.
 */
#include "event_day/weekend_programme.h"

namespace event_day {

// A static inside the function is filled when it is first asked for, so code that runs during
// start-up can call this without depending on the order in which other statics are built.
const std::vector<ProgrammeDay>& weekendProgramme()
{
    // endMarker is set by hand, not derived from the row count: 1200 goes with Friday's 17 rows,
    // 900 with Saturday's 12 and 0 with Sunday's 6, so adding or removing rows means checking it
    // too. Times are plain text and nothing here sorts by them: Saturday's 7:00am breakfast stands
    // after the 9:00am kids' race.
    static const std::vector<ProgrammeDay> days{
        {"Friday",
         "friday.png",
         1200,
         {
             {"Packet Pick-Up: Long Course and Olympic", "10:00am-7:00pm"},
             {"Sunmeadow Expo Opens", "11:00am-7:00pm"},
             {"Bike Check-In Opens at Transition", "12:00pm-6:00pm"},
             {"First-Timer Triathlon Clinic", "12:30pm-1:30pm"},
             {"Open-Water Swim Practice at the Lake", "1:00pm-3:00pm"},
             {"Kids Splash and Dash Registration", "1:00pm-5:00pm"},
             {"Bike Course Preview Ride", "2:00pm-3:30pm"},
             {"Transition Set-Up Clinic", "3:00pm-3:45pm"},
             {"Mountain Bike Course Walk", "3:30pm-4:30pm"},
             {"Nutrition for Race Day Talk", "4:00pm-4:45pm"},
             {"Mandatory Athlete Briefing: Long Course", "5:00pm-5:30pm"},
             {"Mandatory Athlete Briefing: Olympic", "5:30pm-6:00pm"},
             {"Pasta Dinner at the Lakeside Pavilion", "5:30pm-8:00pm"},
             {"Live Music: The Tailwind Band", "6:00pm-8:30pm"},
             {"Pro Panel and Questions", "7:00pm-7:45pm"},
             {"Expo Closes", "7:00pm-7:15pm"},
             {"Lakeside Movie Night", "8:00pm-10:00pm"},
         }},
        {"Saturday",
         "saturday.png",
         900,
         {
             {"Transition Opens: Long Course", "5:00am – 6:15am"},
             {"Long Course Swim Start", "6:30am – 7:30am"},
             {"Packet Pick-Up: Sprint and Kids", "8:00am – 2:00pm"},
             {"Sunmeadow Expo Opens", "8:00am – 5:00pm"},
             {"Kids Splash and Dash", "9:00am – 11:00am"},
             {"Pancake Breakfast for Spectators", "7:00am – 10:30am"},
             {"Live Music at the Finish Line", "10:00am – 2:00pm"},
             {"Long Course Finish Line Festival", "11:00am – 4:30pm"},
             {"Recovery Yoga on the Lawn", "1:00pm – 1:45pm"},
             {"Long Course Awards Ceremony", "3:00pm – 4:00pm"},
             {"Mountain Bike Time Trial", "4:00pm – 6:00pm"},
             {"Barbecue and Beer Garden", "5:00pm – 8:00pm"},
         }},
        {"Sunday",
         "sunday.png",
         0,
         {
             {"Transition Opens: Olympic and Sprint", "5:30am – 6:45am"},
             {"Olympic Distance Swim Start", "7:00am – 7:45am"},
             {"Sprint Distance Swim Start", "8:00am – 8:30am"},
             {"Finish Line Brunch", "10:00am – 1:00pm"},
             {"Olympic and Sprint Awards Ceremony", "12:00pm – 1:00pm"},
             {"Transition Closes, Bike Pick-Up", "12:00pm – 2:00pm"},
         }},
    };
    return days;
}

} // namespace event_day
