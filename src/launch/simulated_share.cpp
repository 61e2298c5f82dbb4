#include "launch/simulated_share.h"

#include "engine/clock.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/activity.h"
#include "shell/fonts.h"
#include "shell/services.h"

namespace launch {

SimulatedShare::~SimulatedShare()
{
    if (!myText_)
        return;
    myText_->remove();
    services_.activity.setOn(false);
}

void SimulatedShare::start(std::function<void()> done)
{
    if (myText_)
        return;
    services_.activity.setOn(true);
    myText_ = &services_.stage.top().text({.text = "Uploading...",
                                           .at = {160, 100},
                                           .font = services_.fonts.fontR(48),
                                           .colour = Qt::white});
    services_.clock.after(
        uploadTime,
        [this, done = std::move(done)] {
            myText_->setText("Uploaded!");
            services_.clock.after(
                doneTime, [this, done] { finish(done); }, lifetime_);
        },
        lifetime_);
}

void SimulatedShare::finish(const std::function<void()>& done)
{
    services_.activity.setOn(false);
    std::exchange(myText_, nullptr)->remove();
    if (done)
        done();
}

} // namespace launch
