#pragma once

#include "event_day/legacy_server.h"

#include <QString>

#include <functional>

namespace platform {
class Alerts;
}

namespace event_day {

class Module;

using ResultsHandler = std::function<void(const ResultsReply&)>;

/// Sends the search that a search field's text asks for, as the results view and the athlete
/// finder do: a text that reads as a number looks up that bib, one with a blank searches a first
/// and a last name. Any other text says so to the user, sends nothing and gives false.
bool searchResults(Module& module, const QString& text, const engine::Lifetime& owner,
                   ResultsHandler bibReply, ResultsHandler nameReply);

/// Tells the user that a lookup got no reply at all.
void cannotConnect(platform::Alerts& alerts);

} // namespace event_day
