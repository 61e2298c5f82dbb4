#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace shell {

/// Named ways into the screens, for the developers' tools and the tests: each opens its screen
/// as a user would get there, including screens that no control of the app opens.
class ScreenCatalogue {
public:
    void add(const QString& name, std::function<void()> open) { openers_[name] = std::move(open); }
    bool open(const QString& name) const
    {
        auto found = openers_.find(name);
        if (found == openers_.end())
            return false;
        found->second();
        return true;
    }
    QStringList names() const
    {
        QStringList all;
        for (const auto& [name, open] : openers_)
            all << name;
        return all;
    }

private:
    std::map<QString, std::function<void()>> openers_;
};

} // namespace shell
