#pragma once

#include "engine/art.h"
#include "engine/clock.h"
#include "engine/stage.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/web_engine.h"
#include "standins/art/photo.h"
#include "standins/stand_ins.h"
#include "support/memory_keychain.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support {

/// The device as the social clients use it, on fresh stand-ins, with nothing kept yet.
class SocialFixture : public ::testing::Test {
protected:
    QString setting(const char* name) const { return environment.value(name); }

    /// A photo file of the given format, under `name` whatever it holds, as the photo cache
    /// names its files.
    QString photoFile(const QString& name, const char* format)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(
            platform::writeBytes(path, demo::encodeImage(demo::paintPhoto(7, {320, 240}), format)));
        return path;
    }
    QByteArray contentOf(const QString& path) const
    {
        return platform::readBytes(path).value_or(QByteArray());
    }

    demo::StandIns standIns{QDateTime::currentDateTime()};
    const QMap<QString, QString> environment = standIns.environment();
    QTemporaryDir folder;
    engine::Clock clock;
    engine::Art art{QString()};
    engine::Stage stage{clock, art, Qt::black};
    platform::Http http;
    MemoryKeychain keychain;
    platform::WebEngine web; // Before the clients: it must outlive their views.
};

} // namespace testing_support
