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
    /// Told whether the user is signed in, with `permissions` granted, afterwards.
    virtual void signIn(const QString& appId, const QStringList& permissions,
                        const engine::Lifetime& owner, std::function<void(bool signedIn)> done) = 0;
    /// Posts the photo in the file at `path` to the user's photos.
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
    virtual void tweet(const TwitterKeys& keys, const QString& message,
                       const std::optional<QString>& imagePath, const engine::Lifetime& owner,
                       std::function<void(bool sent)> done) = 0;
};

/// Stands in while the app has no Facebook and Twitter clients of its own: every sign-in and
/// every post is refused, as a user's refusal would be.
class NoSocialNetworks : public Facebook, public Twitter {
public:
    void signIn(const QString&, const QStringList&, const engine::Lifetime& owner,
                std::function<void(bool)> done) override
    {
        owner.guard(std::move(done))(false);
    }
    void postPhoto(const QString&, const std::optional<QString>&, const engine::Lifetime& owner,
                   std::function<void(bool)> done) override
    {
        owner.guard(std::move(done))(false);
    }
    void feedDialog(const QString&, const QString&, const QUrl&, const engine::Lifetime& owner,
                    std::function<void(bool)> done) override
    {
        owner.guard(std::move(done))(false);
    }
    void authorise(const TwitterKeys&, const engine::Lifetime& owner,
                   std::function<void(bool)> done) override
    {
        owner.guard(std::move(done))(false);
    }
    void tweet(const TwitterKeys&, const QString&, const std::optional<QString>&,
               const engine::Lifetime& owner, std::function<void(bool)> done) override
    {
        owner.guard(std::move(done))(false);
    }
};

} // namespace event_day
