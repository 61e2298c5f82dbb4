/*
 * Supplies the people behind the bibs and matches them against typed names. A few bibs belong to
 * fixed sample runners; the others get a person put together from the name and town tables by the
 * caller's generator. The same generator state therefore gives the same person, as long as the
 * tables and the order of draws stay as they are.
 */
#include "standins/data/people.h"

#include "standins/samples.h"

#include <array>

namespace demo {
namespace {

// clang-format off
constexpr std::array womensNames{
    "Ada", "Amara", "Beatriz", "Camille", "Chloe", "Dana", "Elena", "Farah", "Freya", "Grace",
    "Hana", "Ingrid", "Isla", "Jade", "Keiko", "Leila", "Lucia", "Maya", "Mei", "Nadia", "Nora",
    "Olivia", "Priya", "Renée", "Rosa", "Sofia", "Tessa", "Uma", "Vera", "Willa", "Yara", "Zoe",
};
// Adding, removing or moving a name changes who is drawn for a given seed, since the draw is taken
// modulo the length.
constexpr std::array mensNames{
    "Aaron", "Andrés", "Arjun", "Ben", "Caleb", "Carlos", "Daniel", "Diego", "Eli", "Emeka",
    "Felix", "Gabriel", "Hugo", "Isaac", "Jamal", "Jonas", "Kenji", "Liam", "Luca", "Marcus",
    "Mateo", "Noah", "Omar", "Owen", "Pavel", "Quinn", "Ravi", "Simon", "Tomas", "Victor", "Wei",
};
constexpr std::array lastNames{
    "Abbott", "Adeyemi", "Alvarez", "Bauer", "Bennett", "Brooks", "Calloway", "Castillo", "Chen",
    "Costa", "Dalton", "Desai", "Dubois", "Ellison", "Eriksen", "Farrow", "Fischer", "Flores",
    "Garner", "Gupta", "Haddad", "Hartley", "Hayashi", "Holloway", "Ibarra", "Ito", "Jansen",
    "Joshi", "Keller", "Kim", "Kowalski", "Larsen", "Lindqvist", "Lopez", "Marsh", "Mensah",
    "Moreau", "Muñoz", "Nakamura", "Nguyen", "Novak", "O'Brien", "Ortega", "Park", "Patel",
    "Petrov", "Quigley", "Ramos", "Reyes", "Rossi", "Sato", "Sandoval", "Silva", "Sutton",
    "Tanaka", "Thornton", "Underhill", "Vargas", "Walsh", "Whitaker", "Xu", "Yilmaz", "Zimmer",
};
constexpr auto homeTowns = std::to_array<std::pair<const char*, const char*>>({
    {"Oakland", "CA"}, {"San Jose", "CA"}, {"Sacramento", "CA"}, {"Eugene", "OR"}, {"Bend", "OR"},
    {"Tacoma", "WA"}, {"Boise", "ID"}, {"Boulder", "CO"}, {"Madison", "WI"}, {"Albany", "NY"},
    {"Durham", "NC"}, {"Savannah", "GA"}, {"Salem", "MA"}, {"Reno", "NV"},
});
// clang-format on

constexpr Person named(const sample::Runner& runner, char gender, int age)
{
    return {runner.firstName, runner.lastName, gender, age, "San Francisco", "CA"};
}

} // namespace

bool Person::answersTo(const QString& text) const
{
    const QString last = lastName;
    // "ch" finds both Chloe and Chen, and "grace ch" finds Grace Chen. Empty text matches
    // everyone. The inner parentheses make a QString first; without them, the char would be added
    // to the pointer.
    return last.startsWith(text, Qt::CaseInsensitive) ||
           (firstName + (' ' + last)).startsWith(text, Qt::CaseInsensitive);
}

Person personWearing(int bib, QRandomGenerator& random)
{
    // The fixed runners return before any draw, so they leave the generator where it was.
    if (bib == sample::demoRunner.number())
        return named(sample::demoRunner, 'F', 34);
    if (bib == sample::winner.number())
        return named(sample::winner, 'F', 27);
    if (bib == sample::unphotographed.number())
        return named(sample::unphotographed, 'M', 52);

    // The remainder is below the list's size, so `at` stays in range.
    const auto pick = [&](const auto& list) { return list.at(random.generate() % list.size()); };
    const bool isWoman = random.bounded(2) == 0;
    const auto [city, state] = pick(homeTowns);
    // Ages run from 18 to 18 + 21 + 29 = 68, and the sum of two draws makes the middle ages more
    // common than the ends.
    return {.firstName = isWoman ? pick(womensNames) : pick(mensNames),
            .lastName = pick(lastNames),
            .gender = isWoman ? 'F' : 'M',
            .age = 18 + random.bounded(22) + random.bounded(30),
            .city = city,
            .state = state};
}

} // namespace demo
