#pragma once

#include "shell/services.h"

#include <QUrl>

#include <memory>

namespace engine {
class Group;
}

namespace platform {
class WebView;
}

namespace race_hub {

class RaceHub;

/// The race page's course maps and registration page, each asked for in an alert and shown in
/// a web view under the top bar, with the race page hidden until the back arrow.
class RaceWebViews {
public:
    explicit RaceWebViews(RaceHub& hub);
    ~RaceWebViews() = default;

    /// The map button: no maps, one map, or a chooser of every map.
    void mapButton();
    /// The register button: does nothing until the open page's own details brought a web site.
    void registerButton();

    /// The series' fixed registration form, at once, with the race page hidden.
    void registrationForm();

    /// Whether a web page lies on top of the race page.
    bool isOpen() const;

private:
    void confirmMap(int index);
    void open(const QUrl& address, bool registration);

    RaceHub& hub_;
    shell::Services& services_;
};

} // namespace race_hub
