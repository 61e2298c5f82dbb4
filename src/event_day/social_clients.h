/*
 * Puts both sharing interfaces on one object, so that a page can work with an interface and need
 * not know the platform clients. The object adds no state of its own beyond its two references.
 */
#pragma once

#include "event_day/social.h"

namespace platform {
// Declared only, since references need no more; the platform headers stay out of the files that
// include this one.
class FacebookClient;
class TwitterClient;
} // namespace platform

namespace event_day {

/// The hub's pages' Facebook and Twitter: the app's own clients. Each answer goes to the call
/// that asked, while its owner lives.
class SocialClients : public Facebook, public Twitter {
public:
    // Both clients are borrowed and must outlive this object.
    SocialClients(platform::FacebookClient& facebook, platform::TwitterClient& twitter)
        : facebook_(facebook), twitter_(twitter)
    {}

    void signIn(const QStringList& permissions, const engine::Lifetime& owner,
                std::function<void(bool signedIn)> done) override;
    void postPhoto(const QString& path, const std::optional<QString>& message,
                   const engine::Lifetime& owner, std::function<void(bool posted)> done) override;
    void feedDialog(const QString& name, const QString& description, const QUrl& link,
                    const engine::Lifetime& owner, std::function<void(bool posted)> done) override;
    void authorise(const TwitterKeys& keys, const engine::Lifetime& owner,
                   std::function<void(bool authorised)> done) override;
    void tweet(const TwitterKeys& keys, const QString& message,
               const std::optional<QString>& imageFullPath, const engine::Lifetime& owner,
               std::function<void(bool sent)> done) override;

private:
    platform::FacebookClient& facebook_;
    // Shared by all the pages that use this object: authorise() and tweet() each overwrite its
    // keys.
    platform::TwitterClient& twitter_;
};

} // namespace event_day
