#pragma once

#include "engine/group.h"

#include <any>
#include <functional>
#include <map>
#include <memory>

namespace engine {

class Stage;

/// One screen. The scene manager makes it at its first entry and calls `create` once with the
/// scene's view; `show` and `hide` run around every change, before ("will") and after ("did").
class Scene {
public:
    enum class Phase { Will, Did };

    virtual ~Scene() = default;
    virtual void create(Group& view, const std::any& parameters) = 0;
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
};

/// The screens by name. A change of scene is immediate, without a transition.
class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit Scenes(Stage& stage);
    ~Scenes();

    void add(const QString& name, Factory factory);
    bool has(const QString& name) const { return factories_.contains(name); }
    QStringList names() const;

    /// Makes the scene at its first entry, then shows it in place of the current one.
    void go(const QString& name, const std::any& parameters = {});
    /// Destroys the scene and its view; the next entry makes it anew. What its factory keeps
    /// (the scene's module state) stays.
    void remove(const QString& name);

    QString current() const { return current_; }
    QString previous() const { return previous_; }
    Scene* find(const QString& name) const;
    Group* viewOf(const QString& name) const;

private:
    struct Made {
        std::unique_ptr<Group, void (*)(Group*)> view;
        std::unique_ptr<Scene> scene;
    };

    Stage& stage_;
    std::map<QString, Factory> factories_;
    std::map<QString, Made> made_;
    QString current_;
    QString previous_;
};

} // namespace engine
