#include "platform/camera.h"

#include <QCameraDevice>
#include <QMediaDevices>

namespace platform {

bool Camera::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

} // namespace platform
