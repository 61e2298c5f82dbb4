#pragma once

#include "event_day/outside.h"

#include <algorithm>
#include <deque>

namespace testing_support {

/// Facebook and Twitter as the test answers them: every call waits until the test says how it
/// went, oldest first, kind by kind.
class FakeSocial : public event_day::Facebook, public event_day::Twitter {
public:
    struct Call {
        QString kind; ///< "signIn", "postPhoto", "feedDialog", "authorise", "tweet"
        QStringList details;
        std::function<void(bool)> done;
    };

    std::deque<Call> calls;
    /// Every call so far, as "kind details...", in order.
    QStringList log;

    int pending(const QString& kind) const
    {
        return int(std::ranges::count(calls, kind, &Call::kind));
    }
    /// Answers the oldest waiting call of `kind`; false when there is none.
    bool answer(const QString& kind, bool outcome)
    {
        const auto found = std::ranges::find(calls, kind, &Call::kind);
        if (found == calls.end())
            return false;
        auto done = found->done;
        calls.erase(found);
        done(outcome);
        return true;
    }

    void signIn(const QStringList& permissions, const engine::Lifetime& owner,
                std::function<void(bool)> done) override
    {
        add("signIn", {permissions.join(',')}, owner, std::move(done));
    }
    void postPhoto(const QString& path, const std::optional<QString>& message,
                   const engine::Lifetime& owner, std::function<void(bool)> done) override
    {
        add("postPhoto", {path, message.value_or("(none)")}, owner, std::move(done));
    }
    void feedDialog(const QString& name, const QString& description, const QUrl& link,
                    const engine::Lifetime& owner, std::function<void(bool)> done) override
    {
        add("feedDialog", {name, description, link.toString()}, owner, std::move(done));
    }
    void authorise(const event_day::TwitterKeys& keys, const engine::Lifetime& owner,
                   std::function<void(bool)> done) override
    {
        add("authorise", {keys.consumerKey}, owner, std::move(done));
    }
    void tweet(const event_day::TwitterKeys& keys, const QString& message,
               const std::optional<QString>& imagePath, const engine::Lifetime& owner,
               std::function<void(bool)> done) override
    {
        add("tweet", {keys.consumerKey, message, imagePath.value_or("(none)")}, owner,
            std::move(done));
    }

private:
    void add(const QString& kind, QStringList details, const engine::Lifetime& owner,
             std::function<void(bool)> done)
    {
        log << (QStringList{kind} + details).join(' ');
        calls.push_back({kind, details, owner.guard(std::move(done))});
    }
};

/// Leaderboard lists that the test sets, handed over when the test says so.
class FakeLeaderboard : public event_day::LeaderboardSource {
public:
    event_day::LeaderboardLists next;
    int refills = 0;
    std::function<void()> deliver;

    void refill(const engine::Lifetime& owner,
                std::function<void(const event_day::LeaderboardLists&)> handOver) override
    {
        ++refills;
        deliver = owner.guard([this, handOver = std::move(handOver)] { handOver(next); });
    }
};

} // namespace testing_support
