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

/// Takes the chooser off the screen now and frees it on a later turn: it may be in the middle of
/// its own accept() or reject(), which go on using it after the signal that called us.
void dismiss(QGraphicsProxyWidget* proxy)
{
    if (!proxy)
        return;
    proxy->hide();
    proxy->deleteLater();
}

} // namespace

SystemPhotoPicker::~SystemPhotoPicker()
{
    delete shown_.data();
}

void SystemPhotoPicker::pick(const QString& destination, engine::Lifetime& owner,
                             std::function<void(bool delivered)> done)
{
    dismiss(shown_);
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
                         dismiss(proxy);
                         told(delivered);
                     });
    QObject::connect(dialog, &QDialog::rejected, dialog, [proxy, told]() mutable {
        dismiss(proxy);
        told(false);
    });
    // The owner may end from inside the chooser's own signals, as when the delivered photo opens
    // a page that replaces it.
    owner.onEnd([shown = QPointer(proxy)] { dismiss(shown); });
    dialog->open();
}

} // namespace platform
