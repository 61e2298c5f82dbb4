#pragma once

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace shell::helper {

/// Random identifiers of the form 8-4-4-4-12, of the symbols "A" to "F" and "1" to "9", none
/// given twice in a run.
class Guids {
public:
    /// `random` gives a whole number from 0 to n - 1 for n; the system's generator by default.
    explicit Guids(std::function<int(int n)> random = {});

    /// A new identifier, or nothing after 20 draws that gave only identifiers given before.
    std::optional<QString> GUID();

private:
    std::function<int(int)> random_;
    QSet<QString> given_;
};

} // namespace shell::helper
