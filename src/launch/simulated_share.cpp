/*
 * Runs a pretend upload as one status text and two chained clock callbacks: the first changes the
 * words, the second ends the run. myText doubles as the running flag, so start returns at once
 * while it is set.
 */
#include "launch/simulated_share.h"

#include "engine/clock.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/activity.h"
#include "shell/fonts.h"
#include "shell/services.h"

namespace launch {

SimulatedShare::SimulatedShare(shell::Services& services)
    : services_(services), activity_(services.activity)
{}

SimulatedShare::~SimulatedShare()
{
    lifetime_.end();
    // A share cut short leaves neither its text nor a turning indicator behind.
    if (!myText)
        return;
    myText->remove();
    activity_.setOn(false);
}

void SimulatedShare::start(std::function<void()> done)
{
    if (myText)
        return;
    activity_.setOn(true);
    myText = &services_.stage.top().text({.text = "Uploading...",
                                          .at = {160, 100},
                                          .font = services_.fonts.fontR(48),
                                          .colour = Qt::white});
    services_.clock.after(
        uploadTime,
        [this, done = std::move(done)] {
            myText->setText("Uploaded!");
            services_.clock.after(
                doneTime, [this, done] { finish(done); }, lifetime_);
        },
        lifetime_);
}

void SimulatedShare::finish(const std::function<void()>& done)
{
    activity_.setOn(false);
    // Cleared before done runs, because the callback may destroy this object and the destructor
    // would otherwise remove the text again. No member is touched after done.
    std::exchange(myText, nullptr)->remove();
    if (done)
        done();
}

} // namespace launch
