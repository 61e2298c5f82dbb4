/*
 * Collects up to three bib numbers from a text field and shows each as a chip that asks before it
 * goes. Two arrays run side by side, holding the text and the chip of a slot at the same index,
 * while slot numbers themselves count from 1. A submit fills the lowest empty slot, a removal
 * empties one without moving the others, and both then call changed_.
 */
#include "photo_upload/bib_tags.h"

#include "engine/button.h"
#include "engine/group.h"
#include "engine/stage.h"
#include "platform/alerts.h"
#include "platform/text_field.h"
#include "shell/fonts.h"

#include <QRegularExpression>

namespace photo_upload {
namespace {

constexpr QSizeF chipSize{70, 20};
constexpr double chipMargin = 10;

/// Where the chip of a slot lies: left, centre and right, on one line.
QPointF chipAt(int slot)
{
    // Slot 1 is centred at 10 + 35 = 45, and the last case mirrors that from the right edge, at
    // the stage width less 45.
    const double x = slot == 1   ? chipMargin + chipSize.width() / 2
                     : slot == 2 ? engine::Stage::width / 2
                                 : engine::Stage::width - chipMargin - chipSize.width() / 2;
    return {x, BibTags::chipY};
}

} // namespace

bool readsAsNumber(const QString& text)
{
    // The whole text must match: "12", ".5", "1e3" and "0x1F" pass, while an empty text, "12a" and
    // "-0x1F" fail, since a sign belongs to the decimal form only.
    static const QRegularExpression number(
        R"(^\s*(?:[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?|0[xX][0-9a-fA-F]+)\s*$)");
    return number.match(text).hasMatch();
}

BibTags::BibTags(shell::Services& services, engine::Group& view, std::function<void()> changed)
    : services_(services),
      view_(view),
      changed_(std::move(changed)),
      tagBibInputField(new platform::TextField(view, {.at = {engine::Stage::width / 2, 62.5},
                                                      .size = {engine::Stage::width, 20},
                                                      .placeholder = "Tag Bib Numbers",
                                                      .fontSize = 12,
                                                      .fontFamily = services.fonts.regular}))
{
    // Only a submit tags a bib. Ending the edit in another way just drops the focus.
    tagBibInputField->onEvent([this](platform::TextField::Phase phase) {
        if (phase == platform::TextField::Phase::Submitted)
            submitted();
        else if (phase == platform::TextField::Phase::Ended)
            tagBibInputField->unfocus();
    });
}

BibTags::~BibTags()
{
    // The field goes with the view, after this: it must not call back meanwhile.
    tagBibInputField->onEvent({});
}

QStringList BibTags::bibs() const
{
    QStringList tagged;
    for (const auto& slot : tagPhotoTable)
        if (slot)
            tagged << *slot;
    return tagged;
}

void BibTags::submitted()
{
    tagBibInputField->unfocus();
    const QString text = tagBibInputField->text();
    if (!readsAsNumber(text)) {
        services_.alerts.show({.title = "Numbers Only", .message = "Please Update To Tag"});
        return;
    }
    // With all three slots filled and slot 1 then removed, the next bib goes into slot 1 and so
    // comes first in bibs().
    const auto empty = std::find(tagPhotoTable.begin(), tagPhotoTable.end(), std::nullopt);
    if (empty == tagPhotoTable.end()) {
        services_.alerts.show({.title = "Only 3 bib numbers can be tagged",
                               .message = "Please remove a tagged bib to proceed"});
        return;
    }
    *empty = text;
    // The text has to be stored by now, as makeChip reads its label from the table. The index
    // counts from 0, hence the 1 added.
    makeChip(int(empty - tagPhotoTable.begin()) + 1);
    changed_();
}

void BibTags::makeChip(int slot)
{
    tagButtonTable.at(slot - 1) = &view_.button({
        .id = QString::number(slot),
        .at = chipAt(slot),
        .size = chipSize,
        .fill = Qt::white,
        // Outlined, so that a chip over the white page still reads as one.
        .stroke = engine::rgb(200, 200, 200),
        .strokeWidth = 1,
        .label = *tagPhotoTable.at(slot - 1) + " X",
        .font = services_.fonts.fontR(12),
        .onRelease = [this, slot] { askToRemove(slot); },
    });
}

void BibTags::askToRemove(int slot)
{
    tagNumberButtonThing = slot;
    services_.alerts.show({.title = "Remove Tagged Bib",
                           .message = "Are you sure?",
                           .buttons = {"OK", "Cancel"},
                           .onChoice = lifetime_.guard([this](int choice) {
                               // Any other answer leaves the text and its chip as they are.
                               if (choice != 1)
                                   return;
                               const int removed = tagNumberButtonThing;
                               if (engine::Button* chip =
                                       std::exchange(tagButtonTable.at(removed - 1), nullptr))
                                   chip->remove();
                               // Emptied before changed_ is called, so a listener that asks for
                               // bibs() no longer gets the removed one.
                               tagPhotoTable.at(removed - 1).reset();
                               changed_();
                           })});
}

} // namespace photo_upload
