/*
 * Forwards the pages' sharing requests to two platform clients and boils each reply down to one
 * bool for the caller's callback. Each callback is moved into the reply handler, and the owner's
 * lifetime goes along with the request. Nothing is kept here between calls; the one thing that
 * carries over is the key set inside the Twitter client.
 */
#include "event_day/social_clients.h"

#include "platform/facebook.h"
#include "platform/twitter.h"

namespace event_day {

void SocialClients::signIn(const QStringList& permissions, const engine::Lifetime& owner,
                           std::function<void(bool)> done)
{
    // Only the login state is passed on; which of the asked permissions were granted does not
    // reach the caller.
    facebook_.login(permissions, owner,
                    [done = std::move(done)](const auto& session) { done(session.isLogin()); });
}

void SocialClients::postPhoto(const QString& path, const std::optional<QString>& message,
                              const engine::Lifetime& owner, std::function<void(bool)> done)
{
    // No message and an empty one look the same to the client.
    facebook_.postPhoto(path, message.value_or(QString()), owner,
                        [done = std::move(done)](const auto& reply) { done(!reply.isError); });
}

void SocialClients::feedDialog(const QString& name, const QString& description, const QUrl& link,
                               const engine::Lifetime& owner, std::function<void(bool)> done)
{
    // A dialog that the user closed names no post, and counts as none.
    facebook_.showFeedDialog({name, description, link.toString()}, owner,
                             [done = std::move(done)](const auto& result) { done(result.posted); });
}

void SocialClients::authorise(const TwitterKeys& keys, const engine::Lifetime& owner,
                              std::function<void(bool)> done)
{
    // The pages carry their own keys; the client takes those of the latest call.
    twitter_.initialise(keys.consumerKey, keys.consumerSecret, keys.callback);
    // The timeline serves only as a check of the authorisation: its content is dropped and just
    // its success counts.
    twitter_.requestHomeTimeline(
        owner, [done = std::move(done)](const auto& outcome) { done(outcome.isDone()); });
}

void SocialClients::tweet(const TwitterKeys& keys, const QString& message,
                          const std::optional<QString>& imageFullPath,
                          const engine::Lifetime& owner, std::function<void(bool)> done)
{
    // Set before each tweet, even after authorise(), because another page's call may have put its
    // own keys in since.
    twitter_.initialise(keys.consumerKey, keys.consumerSecret, keys.callback);
    twitter_.tweet(message, imageFullPath.value_or(QString()), owner,
                   [done = std::move(done)](const auto& outcome) { done(outcome.isDone()); });
}

} // namespace event_day
