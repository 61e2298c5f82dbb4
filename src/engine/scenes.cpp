#include "engine/scenes.h"

#include "engine/stage.h"

namespace engine {
namespace {

void removeView(Group* view)
{
    if (view)
        view->remove();
}

} // namespace

Scenes::Scenes(Stage& stage) : stage_(stage) {}

Scenes::~Scenes()
{
    // Scenes first: their destructors may still touch their views.
    for (auto& [name, made] : made_)
        made.scene.reset();
}

void Scenes::add(const QString& name, Factory factory)
{
    factories_[name] = std::move(factory);
}

QStringList Scenes::names() const
{
    QStringList all;
    for (const auto& [name, factory] : factories_)
        all << name;
    return all;
}

void Scenes::go(const QString& name, const std::any& parameters)
{
    auto factory = factories_.find(name);
    if (factory == factories_.end())
        return;
    Made* leaving = nullptr;
    if (auto found = made_.find(current_); found != made_.end() && current_ != name)
        leaving = &found->second;
    if (leaving)
        leaving->scene->hide(Scene::Phase::Will);

    auto entering = made_.find(name);
    if (entering == made_.end()) {
        Group* view = &stage_.scenes().group();
        view->hide();
        entering = made_.emplace(name, Made{{view, removeView}, factory->second()}).first;
        entering->second.scene->create(*view, parameters);
    }
    // Either scene may have been removed while the entering one was being made.
    entering = made_.find(name);
    if (entering == made_.end())
        return;
    if (leaving) {
        auto stillThere = made_.find(current_);
        leaving = stillThere == made_.end() ? nullptr : &stillThere->second;
    }
    Made& made = entering->second;
    // Both phases of show already know where the user came from.
    if (!current_.isEmpty() && current_ != name)
        previous_ = current_;
    made.scene->show(Scene::Phase::Will);
    if (leaving)
        leaving->view->hide();
    current_ = name;
    made.view->show();
    stage_.scenes().insert(*made.view);
    if (leaving)
        leaving->scene->hide(Scene::Phase::Did);
    made.scene->show(Scene::Phase::Did);
}

void Scenes::remove(const QString& name)
{
    auto found = made_.find(name);
    if (found == made_.end())
        return;
    // Out of the map first, so that nothing the destructor calls can find it.
    Made made = std::move(found->second);
    made_.erase(found);
    made.scene.reset();
}

Scene* Scenes::find(const QString& name) const
{
    auto found = made_.find(name);
    return found == made_.end() ? nullptr : found->second.scene.get();
}

Group* Scenes::viewOf(const QString& name) const
{
    auto found = made_.find(name);
    return found == made_.end() ? nullptr : found->second.view.get();
}

} // namespace engine
