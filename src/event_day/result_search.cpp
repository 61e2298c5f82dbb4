/*
 * Sorts a typed text into a bib lookup or a name search and hands the matching handler to the
 * server client.
 */
#include "event_day/result_search.h"

#include "event_day/module.h"
#include "event_day/typed_text.h"
#include "platform/alerts.h"

namespace event_day {

bool searchResults(Module& module, const QString& text, const engine::Lifetime& owner,
                   ResultsHandler bibReply, ResultsHandler nameReply)
{
    if (readsAsNumber(text)) {
        module.legacy.lookUpBib(text, owner, std::move(bibReply));
        return true;
    }
    const std::optional<QByteArray> path = namePath(text);
    if (!path) {
        module.services.alerts.show(
            {.title = "Enter First and Last Name", .message = "Try Again!"});
        // False tells the caller that neither handler will be called, so it should not wait for a
        // reply.
        return false;
    }
    module.legacy.searchName(*path, owner, std::move(nameReply));
    return true;
}

void cannotConnect(platform::Alerts& alerts)
{
    alerts.show({.title = "Can't Connect To The Server", .message = "Try Again!"});
}

} // namespace event_day
