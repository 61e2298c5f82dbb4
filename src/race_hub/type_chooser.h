#pragma once

#include <QStringList>

#include <functional>
#include <memory>

namespace engine {
class Group;
class RowList;
class Stage;
} // namespace engine

namespace shell {
class Fonts;
}

namespace race_hub {

/// The leaderboard's choice among more event types than an alert holds: an alert's box, over a
/// dimmed screen that takes every touch, whose list of types scrolls and makes only the rows in
/// sight. However many types a race has, it costs what a screenful of them does.
class TypeChooser {
public:
    /// The buttons an alert holds in sight: while the types, and a "Cancel" where there is one,
    /// are no more, an alert offers them.
    static constexpr int alertButtons = 7;

    struct Spec {
        QString title;
        QString message;
        /// Offered in order. The chooser keeps them as they were, whatever replaces them.
        QStringList names;
        /// A "Cancel" under the list, which closes it without a choice.
        bool withCancel = false;
        /// Told the index (from 0) of the chosen type, after the chooser has closed; or -1 for
        /// "Cancel". The chooser may be destroyed from within.
        std::function<void(int index)> onChoice{};
    };

    TypeChooser(engine::Stage& stage, const shell::Fonts& fonts, Spec spec);
    ~TypeChooser();
    TypeChooser(const TypeChooser&) = delete;
    TypeChooser& operator=(const TypeChooser&) = delete;

    engine::RowList& list() { return *list_; }
    bool isOpen() const { return group_ != nullptr; }

    static constexpr double rowHeight = 44;

private:
    void choose(int index);

    QStringList names_;
    std::function<void(int)> onChoice_;
    engine::Group* group_;
    std::unique_ptr<engine::RowList> list_;
};

} // namespace race_hub
