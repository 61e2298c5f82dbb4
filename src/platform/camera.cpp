#include "platform/camera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImage>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QSaveFile>
#include <QTimer>

namespace platform {

/// One photo on its way: the camera runs until it has delivered it or failed.
struct SystemCamera::Shot {
    QCamera camera;
    QImageCapture capture;
    QMediaCaptureSession session;
    std::function<void(bool)> done;

    void finish(bool delivered)
    {
        camera.stop();
        if (auto told = std::exchange(done, nullptr))
            told(delivered);
    }
};

namespace {

/// Whole or not at all, in the format its name asks for.
bool saveImage(const QImage& image, const QString& destination)
{
    QSaveFile file(destination);
    return file.open(QIODevice::WriteOnly) && image.save(&file) && file.commit();
}

} // namespace

SystemCamera::SystemCamera() = default;

SystemCamera::~SystemCamera() = default;

bool SystemCamera::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void SystemCamera::take(const QString& destination, engine::Lifetime& owner,
                        std::function<void(bool delivered)> done)
{
    if (shot_) {
        shot_->finish(false);
        // It may be telling us something right now: it goes once that is over.
        QTimer::singleShot(0, [retired = std::move(shot_)] {});
    }
    auto shot = std::make_shared<Shot>();
    shot_ = shot;
    shot->done = owner.guard(std::move(done));
    shot->session.setCamera(&shot->camera);
    shot->session.setImageCapture(&shot->capture);

    Shot* raw = shot.get();
    QObject::connect(&shot->capture, &QImageCapture::readyForCaptureChanged, &shot->capture,
                     [raw](bool ready) {
                         if (ready && raw->done)
                             raw->capture.capture();
                     });
    QObject::connect(&shot->capture, &QImageCapture::imageCaptured, &shot->capture,
                     [raw, destination](int, const QImage& image) {
                         raw->finish(saveImage(image, destination));
                     });
    QObject::connect(&shot->capture, &QImageCapture::errorOccurred, &shot->capture,
                     [raw] { raw->finish(false); });
    QObject::connect(&shot->camera, &QCamera::errorOccurred, &shot->camera,
                     [raw](QCamera::Error error) {
                         if (error != QCamera::NoError)
                             raw->finish(false);
                     });
    // The owner's end stops the camera; the shot itself goes with the next one or this object.
    owner.onEnd([weak = std::weak_ptr(shot)] {
        if (const auto ended = weak.lock()) {
            ended->done = nullptr;
            ended->camera.stop();
        }
    });
    shot->camera.start();
}

} // namespace platform
