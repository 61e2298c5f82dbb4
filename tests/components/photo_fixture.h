#pragma once

#include "components/photo_cache.h"
#include "components/photo_decoder.h"
#include "components/photo_downloads.h"
#include "components/photo_tile.h"
#include "components/photo_tiles.h"
#include "engine/clock.h"
#include "engine/stage.h"
#include "photo_files.h"
#include "platform/files.h"
#include "platform/http.h"
#include "standins/server.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support {

inline const QColor red(220, 30, 30);
inline const QColor green(30, 200, 30);
inline const QColor blue(30, 30, 220);

/// A stage on a clock that only the test moves, a photo server on loopback, and the services
/// of the photo loaders, with the temporary folder of the run.
class PhotoFixture : public ::testing::Test {
protected:
    QTemporaryDir folder;
    engine::Clock clock;
    engine::Art art{QStringLiteral(RACEAPP_SOURCE_DIR) + "/images"};
    engine::Stage stage{clock, art, Qt::white};
    /// A photo without end stops far sooner than at the app's own limit.
    platform::Http http{{.downloadBytes = 4 * platform::HttpLimits::megabyte}};
    demo::Server server;
    components::PhotoCache cache{folder.path()};
    components::PhotoDecoder decoder;
    components::PhotoDownloads downloads;
    components::PhotoServices services{stage, http, cache, decoder, downloads};
    engine::Group& screen = stage.scenes().group();

    static QByteArray redPhoto() { return jpeg(bands({120, 90}, {red})); }
    static QByteArray bluePhoto() { return jpeg(bands({120, 90}, {blue})); }

    shell::RaceImage photo(qint64 id, const QByteArray& path = "/photo.jpg") const
    {
        return {.id = id, .filePath = server.url() + path};
    }

    void serve(const QByteArray& path, const QByteArray& bytes)
    {
        server.answer(path, demo::Reply{.body = bytes, .contentType = "image/jpeg"});
    }

    QString cached(const QString& name) const { return folder.filePath(name); }

    void putInCache(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(platform::writeBytes(cached(name), bytes));
    }

    QByteArray contentOf(const QString& name) const
    {
        return platform::readBytes(cached(name)).value_or(QByteArray());
    }

    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files); }

    bool anyDownloadPending() const
    {
        using Map = components::PhotoDownloads::Map;
        for (Map map : {Map::downloadGroupThing, Map::downloadGroupThing2, Map::EventDay})
            for (const auto& [key, download] : downloads.map(map).handles())
                if (download.isPending())
                    return true;
        return false;
    }

    /// Waits for the held downloads' replies and for every decode to be handed back.
    void settle()
    {
        ASSERT_TRUE(waitFor([&] { return !anyDownloadPending() && decoder.pending() == 0; }));
    }

    /// The tiles that `group` holds, bottom to top.
    static QList<components::PhotoTile*> tilesIn(const engine::Group& group)
    {
        QList<components::PhotoTile*> tiles;
        for (engine::Node* node : group.nodes())
            if (auto* tile = dynamic_cast<components::PhotoTile*>(node))
                tiles.append(tile);
        return tiles;
    }

    /// The colour of the tile's photo at a fraction of its width and height.
    static QColor colourAt(const components::PhotoTile& tile, QPointF fraction)
    {
        const QImage& photo = tile.photo();
        return photo.pixelColor(std::min(int(fraction.x() * photo.width()), photo.width() - 1),
                                std::min(int(fraction.y() * photo.height()), photo.height() - 1));
    }
};

} // namespace testing_support
