/*
 * Keeps entries in a map and runs each callback before the call returns, except for reads queued
 * while `holdsReads` is set.
 */
#pragma once

#include "platform/keychain.h"

#include <QMap>

#include <utility>
#include <vector>

namespace testing_support {

/// A secure storage that answers at once, and can be told to refuse or to be unreachable.
class MemoryKeychain : public platform::Keychain {
public:
    QMap<QString, QString> entries;
    bool reachable = true;
    bool refusesWrites = false;
    /// Reads wait here, while set, until the test answers them.
    bool holdsReads = false;
    std::vector<std::function<void()>> heldReads;

    void answerHeldReads()
    {
        // The list is emptied first, so a read begun inside an answer while `holdsReads` is still
        // set waits for the next call.
        for (auto& answer : std::exchange(heldReads, {}))
            answer();
    }

    void read(const QString& name, std::function<void(const Read&)> done) override
    {
        if (holdsReads) {
            // The result is looked up when answered, so a write made meanwhile is seen.
            heldReads.push_back([this, name, done] { answer(name, done); });
            return;
        }
        answer(name, done);
    }
    void answer(const QString& name, const std::function<void(const Read&)>& done)
    {
        if (!reachable)
            return done({.ok = false, .failure = "no secret service"});
        if (entries.contains(name))
            return done({.ok = true, .value = entries.value(name)});
        // A missing name is a successful read with `value` left unset, unlike an unreachable
        // storage.
        done({.ok = true});
    }
    void write(const QString& name, const QString& value, std::function<void(bool)> done) override
    {
        const bool stored = reachable && !refusesWrites;
        if (stored)
            entries.insert(name, value);
        done(stored);
    }
    void remove(const QString& name, std::function<void(bool)> done) override
    {
        if (reachable)
            entries.remove(name);
        // Removing an absent name also reports true; `refusesWrites` has no effect here.
        done(reachable);
    }
};

} // namespace testing_support
