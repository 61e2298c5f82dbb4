#pragma once

#include "engine/lifetime.h"
#include "shell/services.h"

#include <QStringList>

#include <array>
#include <optional>

namespace engine {
class Button;
class Group;
} // namespace engine

namespace platform {
class TextField;
}

namespace photo_upload {

/// Whether `text` reads as a number, as the tag field takes one: digits with an optional sign,
/// decimal point and exponent, or a hexadecimal number written with 0x, blanks around allowed.
bool readsAsNumber(const QString& text);

/// The bibs tagged on the photo: a text field, and three slots, filled lowest first, each shown
/// as a chip that offers its removal when tapped. A bib is kept exactly as typed.
class BibTags {
public:
    static constexpr int slotCount = 3;
    static constexpr double chipY = 120;

    /// Builds the field in `view`; `changed` hears of every tag added or removed.
    BibTags(shell::Services& services, engine::Group& view, std::function<void()> changed);
    ~BibTags();
    BibTags(const BibTags&) = delete;
    BibTags& operator=(const BibTags&) = delete;

    /// The tagged bibs in slot order, empty slots left out.
    QStringList bibs() const;

private:
    void submitted();
    void makeChip(int slot);
    void askToRemove(int slot);

    shell::Services& services_;
    engine::Group& view_;
    std::function<void()> changed_;
    platform::TextField* tagBibInputField;
    std::array<std::optional<QString>, slotCount> tagPhotoTable{};
    std::array<engine::Button*, slotCount> tagButtonTable{};
    /// The slot whose removal waits for the user's answer.
    int tagNumberButtonThing = 0;
    engine::Lifetime lifetime_;
};

} // namespace photo_upload
