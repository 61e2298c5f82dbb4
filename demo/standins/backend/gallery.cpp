#include "standins/backend/gallery.h"

#include "standins/data/photo_tags.h"
#include "standins/photo_host.h"

#include <QRandomGenerator>

namespace demo {

QList<Photo> Gallery::of(const Event& event) const
{
    QList<Photo> photos = uploads_;
    photos.removeIf([&](const Photo& photo) { return photo.eventId != event.id; });
    for (int number = 1; number <= event.photos; ++number) {
        const int id = event.id * 1000 + number;
        const int bib = bibOnPhoto(number);
        photos << Photo{id, event.id, photoAddress(photoHostUrl_, id, bib), {QString::number(bib)}};
    }
    return photos;
}

QList<Photo> Gallery::tagged(const Event& event, const QString& bib) const
{
    QList<Photo> photos = of(event);
    photos.removeIf([&](const Photo& photo) { return !photo.bibs.contains(bib); });
    return photos;
}

void Gallery::add(const Event& event, const QString& address, const QStringList& bibs)
{
    // The app caches photos by id across runs, so counting from a fixed start would show an
    // earlier run's upload in place of this one.
    const int id = QRandomGenerator::global()->bounded(1'000'000, 2'000'000'000);
    uploads_.prepend({id, event.id, address, bibs});
}

} // namespace demo
