#pragma once

#include <QRandomGenerator>
#include <QString>

namespace demo {

struct Person {
    const char* firstName;
    const char* lastName;
    char gender; ///< 'F' or 'M'.
    int age;
    const char* city;
    const char* state;

    /// Whether the first name, the last name or both together start with `text`, in any case.
    bool answersTo(const QString& text) const;
};

/// The wearer of `bib`: one of the named sample runners, or else someone drawn from `random`.
Person personWearing(int bib, QRandomGenerator& random);

} // namespace demo
