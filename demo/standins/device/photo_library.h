#pragma once

#include "event_day/outside.h"

namespace demo {

/// A phone's photo library holding one race photo, and no camera: picking always delivers the
/// photo at once.
class SamplePhotoLibrary : public event_day::PhotoSource {
public:
    bool has(Kind kind) const override { return kind == Kind::Library; }
    void take(Kind kind, const QString& destination, const engine::Lifetime& owner,
              std::function<void(bool delivered)> done) override;
};

} // namespace demo
