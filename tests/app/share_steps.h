#pragma once

#include "platform/files.h"
#include "platform/twitter.h"
#include "standins/samples.h"
#include "support/app_harness.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

/// What the tests of the share bars share.
namespace share_steps {

inline const QPointF facebookToggle{120, 400};
inline const QPointF twitterToggle{200, 400};
inline const QPointF sendButton{160, 440};

inline QString twitterMarker(testing_support::AppHarness& harness)
{
    return harness.data.path() + "/documents/test2.txt";
}

/// Twitter authorised on an earlier run: its token kept, its marker written. Switching Twitter on
/// then asks Twitter nothing.
inline bool twitterAuthorisedBefore(testing_support::AppHarness& harness)
{
    namespace sample = demo::sample;
    const QJsonObject kept{{"token", sample::twitterToken},
                           {"secret", sample::twitterTokenSecret},
                           {"userId", sample::twitterUserId}};
    harness.keychain.entries.insert(platform::TwitterClient::keychainEntry,
                                    QJsonDocument(kept).toJson(QJsonDocument::Compact));
    const QString marker = twitterMarker(harness);
    return QDir().mkpath(QFileInfo(marker).path()) &&
           platform::writeText(marker, "My app state data");
}

/// The photo that Twitter received with the tweet, empty when none came.
inline QByteArray tweetedPhoto(testing_support::AppHarness& harness)
{
    return harness.standIns.twitter()
        .requests("/2/media/upload")
        .value(0)
        .parts.value("media")
        .content;
}

} // namespace share_steps
