#include "launch/launch_module.h"

#include "engine/group.h"
#include "engine/stage.h"
#include "launch/launch_menu.h"
#include "platform/files.h"

namespace launch {
namespace {

constexpr double captionY = 100;
constexpr qint64 captionTime = 150;

} // namespace

LaunchModule::LaunchModule(shell::Services& services, LaunchScreen& screen)
    : services_(services),
      screen_(screen),
      photoCache_(services.folders.folder(platform::Folders::Kind::Temporary))
{}

LaunchModule::~LaunchModule()
{
    // The menu first: it slides the panels and removes its blockers.
    menu_.reset();
    for (Slot& open : panels_)
        open.panel.reset();
}

components::PhotoServices LaunchModule::photoServices()
{
    return {services_.stage, services_.http, photoCache_, photoDecoder_, photoDownloads_};
}

LaunchMenu& LaunchModule::menu()
{
    if (!menu_)
        menu_ = std::make_unique<LaunchMenu>(*this);
    return *menu_;
}

LaunchModule::Slot* LaunchModule::slot(const QString& name)
{
    for (Slot& open : panels_)
        if (name == open.name)
            return &open;
    return nullptr;
}

const LaunchModule::Slot* LaunchModule::slot(const QString& name) const
{
    return const_cast<LaunchModule*>(this)->slot(name);
}

LaunchPanel* LaunchModule::panel(const QString& name) const
{
    const Slot* open = slot(name);
    return open ? open->panel.get() : nullptr;
}

LaunchPanel& LaunchModule::openPanel(const QString& name, std::unique_ptr<LaunchPanel> panel)
{
    Slot* open = slot(name);
    Q_ASSERT(open);
    open->panel.reset();
    open->closedX = panel->group().x();
    open->panel = std::move(panel);
    return *open->panel;
}

double LaunchModule::closedX(const QString& name) const
{
    const Slot* open = slot(name);
    return open ? open->closedX : 0;
}

void LaunchModule::closeOtherPanel(const QString& keep)
{
    for (Slot& open : panels_) {
        if (open.panel && keep != open.name) {
            open.panel.reset();
            return;
        }
    }
}

void LaunchModule::cancelLedTimer()
{
    if (LaunchPanel* machine = panel(LaunchPanel::train))
        machine->stop();
}

void LaunchModule::inputListener(platform::TextField& textBox, platform::TextField::Phase phase)
{
    using Phase = platform::TextField::Phase;
    if (phase == Phase::Editing) {
        textThing_ = textBox.text();
        return;
    }
    services_.stage.animate(textBox, {.y = captionY, .time = captionTime});
    if (phase == Phase::Ended || phase == Phase::Submitted)
        textBox.unfocus();
}

} // namespace launch
