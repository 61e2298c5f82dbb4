#include "platform/activity.h"

#include "engine/shapes.h"
#include "engine/stage.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr int bars = 12;
/// One step of the spin: the brightest bar moves on by one.
constexpr qint64 step = 1000 / bars;
constexpr double innerRadius = 7;
constexpr QSizeF barSize{3, 8};

} // namespace

ActivityIndicator::ActivityIndicator(engine::Stage& stage) : stage_(stage) {}

ActivityIndicator::~ActivityIndicator()
{
    setOn(false);
}

void ActivityIndicator::setOn(bool on)
{
    if (on == isOn())
        return;
    if (!on) {
        ticker_.cancel();
        // Deleted at once, not buried: it runs no callback of its own, and nothing may stay
        // due on the clock while the indicator is off.
        delete std::exchange(spinner_, nullptr);
        return;
    }
    spinner_ =
        &stage_.native().group({.at = {engine::Stage::width / 2, engine::Stage::height / 2}});
    for (int bar = 0; bar < bars; ++bar) {
        const double degrees = 360.0 * bar / bars;
        const double radians = degrees * std::numbers::pi / 180;
        const double distance = innerRadius + barSize.height() / 2;
        auto& rect =
            spinner_->rect({.at = {distance * std::sin(radians), -distance * std::cos(radians)},
                            .size = barSize,
                            .fill = engine::rgb(110, 110, 115),
                            .radius = barSize.width() / 2,
                            // The brightest bar leads; those behind it fade.
                            .alpha = 1 - 0.85 * (bars - 1 - bar) / (bars - 1)});
        rect.setRotation(degrees);
    }
    ticker_ = stage_.clock().every(
        step, [this](int) { turn(); }, lifetime_);
}

void ActivityIndicator::turn()
{
    spinner_->setRotation(std::fmod(spinner_->rotation() + 360.0 / bars, 360));
}

void ActivityIndicator::turnWhileHeld()
{
    if (!spinner_)
        return;
    if (sinceHeldTurn_.isValid() && !sinceHeldTurn_.hasExpired(step))
        return;
    turn();
    sinceHeldTurn_.start();
}

} // namespace platform
