#include "platform/photo_picker.h"

#include "engine/stage.h"
#include "platform/files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QImageReader>
#include <QStandardPaths>

namespace platform {
namespace {

/// The least number of pixels a point gets, so that the chooser's widgets fit the narrow screen.
constexpr double leastDensity = 1.5;

QString imageFilter()
{
    QStringList patterns;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        patterns << "*." + QString::fromLatin1(suffix);
    return QStringLiteral("Photos (%1)").arg(patterns.join(' '));
}

/// The user's pictures, or their home when they have no such folder.
QString startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

} // namespace

SystemPhotoPicker::~SystemPhotoPicker()
{
    delete shown_.data();
}

void SystemPhotoPicker::pick(const QString& destination, engine::Lifetime& owner,
                             std::function<void(bool delivered)> done)
{
    delete shown_.data();
    auto* dialog = new QFileDialog(nullptr, QStringLiteral("Photos"), startFolder(), imageFilter());
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);

    // Laid out at the window's density, so that it is sharp and fits the phone's width.
    const double density = std::max(leastDensity, stage_.pixelsPerPoint());
    dialog->resize(qRound(engine::Stage::width * density), qRound(engine::Stage::height * density));
    auto* proxy = new QGraphicsProxyWidget(&stage_.native());
    proxy->setWidget(dialog);
    proxy->setScale(1 / density);
    proxy->setPos(0, 0);
    shown_ = proxy;

    auto told = owner.guard(std::move(done));
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [proxy, destination, told](const QString& chosen) mutable {
                         const auto photo = readBytes(chosen);
                         const bool delivered = photo && writeBytes(destination, *photo);
                         proxy->deleteLater();
                         told(delivered);
                     });
    QObject::connect(dialog, &QDialog::rejected, dialog, [proxy, told]() mutable {
        proxy->deleteLater();
        told(false);
    });
    owner.onEnd([shown = QPointer(proxy)] { delete shown.data(); });
    dialog->open();
}

} // namespace platform
