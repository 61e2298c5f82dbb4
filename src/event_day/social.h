#pragma once

#include "engine/lifetime.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace event_day {

/// What the hub's pages ask of Facebook. Answers come on the event thread, and only while the
/// owner lives.
class Facebook {
public:
    virtual ~Facebook() = default;
    /// Told whether the user is signed in to the app, with `permissions` granted, afterwards.
    virtual void signIn(const QStringList& permissions, const engine::Lifetime& owner,
                        std::function<void(bool signedIn)> done) = 0;
    /// Posts the photo in the file at `path` to the user's photos; told true only when Facebook
    /// says it made the post.
    virtual void postPhoto(const QString& path, const std::optional<QString>& message,
                           const engine::Lifetime& owner,
                           std::function<void(bool posted)> done) = 0;
    /// Opens the feed dialog; told false when the user closed it without posting.
    virtual void feedDialog(const QString& name, const QString& description, const QUrl& link,
                            const engine::Lifetime& owner,
                            std::function<void(bool posted)> done) = 0;
};

/// The keys with which a screen talks to Twitter.
struct TwitterKeys {
    QString consumerKey;
    QString consumerSecret;
    QString callback;
};

/// What the hub's pages ask of Twitter.
class Twitter {
public:
    virtual ~Twitter() = default;
    /// Asks the user to let the app post; told false when the user cancelled.
    virtual void authorise(const TwitterKeys& keys, const engine::Lifetime& owner,
                           std::function<void(bool authorised)> done) = 0;
    /// Told true only when Twitter took the tweet.
    virtual void tweet(const TwitterKeys& keys, const QString& message,
                       const std::optional<QString>& imageFullPath, const engine::Lifetime& owner,
                       std::function<void(bool sent)> done) = 0;
};

} // namespace event_day
