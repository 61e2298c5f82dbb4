/*
 * Builds the display objects that the screens share: the side menu, the title bar and the launch
 * cover. The menu and the title bar each live in a group that passes from screen to screen, while
 * the cover is drawn straight into the group it is given. Whether a user is signed in is kept
 * nowhere but in the text of the menu's second row, which the constructor, showSignedIn and
 * showSignedOut write and isSignedIn reads.
 */
#include "shell/side_menu.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "platform/browser.h"

namespace shell {
namespace {

const QColor menuBlue = engine::rgb(14, 49, 75);

/// A group that every screen takes into its view in turn, and that outlives each of them.
engine::Group& newGroup(engine::Group& parent)
{
    engine::Group& shared = parent.group();
    shared.outliveGroups();
    return shared;
}

} // namespace

// The initialisers run in the order in which the header declares the members, so globalIconsGroup
// must stay declared before the objects made in it.
SideMenu::SideMenu(engine::Group& parent, const BrandProfile& brand, const Fonts& fonts,
                   const std::optional<QString>& userName, platform::Browser& browser)
    : globalIconsGroup(newGroup(parent)),
      topMenuBox(globalIconsGroup.rect({.at = {-200, 0}, .size = {400, 300}, .fill = menuBlue})),
      logo(globalIconsGroup.image(
          {.image = brand.logoDir + "trs2.png", .at = {100, 80}, .size = {117, 129}})),
      webSiteButton1(globalIconsGroup.button({
          .at = {0, 480},
          .size = {196, 40},
          .anchor = {0, 1},
          .alpha = 0,
          .fill = Qt::white,
          .fillPressed = engine::rgb(255, 255, 255, 0.9),
          .stroke = menuBlue,
          .strokePressed = engine::rgb(204, 204, 255),
          .strokeWidth = 2,
          .label = brand.websiteTextVar,
          .font = fonts.fontR(14),
          .labelColour = menuBlue,
          .labelAlign = Qt::AlignLeft,
          // Clear of the border, for the brands whose label has no blanks before it.
          .labelMargin = 4,
      }))
{
    // The address is read once and copied into the handler, so a later change to the brand would
    // not reach the button. The browser is held by reference and must outlive the menu.
    const QUrl website(brand.websiteURLVar);
    webSiteButton1.onRelease([&browser, website] { browser.open(website); });

    // Row n is centred at 140 + 40n and is 40 high: row 1 sits at 180 and covers 160 to 200, row 5
    // sits at 340. The labels and dividers below repeat these numbers, so they have to move
    // together with the rows.
    for (int number = 1; number <= 5; ++number) {
        // Row 4 gets its resting colour as its pressed colour too, so it shows no change under a
        // finger.
        const QColor pressed = number == 4 ? menuBlue : engine::rgb(14, 49, 85);
        menuButtonDisplayTable2[number - 1] = &globalIconsGroup.button({
            .id = QStringLiteral("menu box%1").arg(number),
            .at = {0, 140.0 + 40 * number},
            .size = {200, 40},
            .anchor = {0, 0.5},
            .fill = menuBlue,
            .fillPressed = pressed,
        });
    }
    // The labels and lines go on top of the rows.
    const bool named = userName.has_value();
    auto label = [&](double y, const QString& text) {
        return &globalIconsGroup.text({.text = text,
                                       .at = {40, y},
                                       .font = fonts.fontR(13),
                                       .colour = Qt::white,
                                       .anchor = engine::leftMiddle});
    };
    // Row 5. Signed out, its label is blank but the object exists, so the text can be set later
    // without making it anew.
    contactText = label(340, named ? QStringLiteral("Logout") : QString());
    // Row 2. This text decides isSignedIn from the start; a name that is present but empty still
    // counts as signed in.
    storeText = label(220, named ? *userName : QString(signedOutLabel));
    inspireText = label(180, QStringLiteral("Past Events"));
    auto divider = [this](double y) {
        return &globalIconsGroup.line(
            {.from = {15, y}, .to = {180, y}, .colour = engine::rgb(5, 26, 47), .width = 1});
    };
    // The lines lie on the top edges of rows 1 to 4.
    menuLine1 = divider(160);
    menuLine2 = divider(200);
    menuLine3 = divider(240);
    menuLine4 = divider(280);
}

// Anything that writes storeText also changes this answer, so a new caption for the row must not
// go in without a new way to hold the state.
bool SideMenu::isSignedIn() const
{
    return storeText->text() != signedOutLabel;
}

// Sets both labels together, since row 5 offers the logout only while row 2 shows a name.
void SideMenu::showSignedIn(const QString& userName)
{
    storeText->setText(userName);
    contactText->setText(QStringLiteral("Logout"));
}

void SideMenu::showSignedOut()
{
    storeText->setText(signedOutLabel);
    contactText->setText(QString());
}

// The bar is made first so that the title and the button come after it in the group. It reaches
// from -40 to 60, which leaves 60 points below the top edge, and starts transparent; the title
// starts without a text.
TitleBar::TitleBar(engine::Group& parent, const Fonts& fonts)
    : menuGroup(newGroup(parent)),
      menuBar(menuGroup.rect({.at = {160, -40},
                              .size = {320, 100},
                              .anchor = {0.5, 0},
                              .fill = engine::rgb(23, 38, 48),
                              .alpha = 0})),
      nameText(menuGroup.text({.at = {160, 40}, .font = fonts.fontR(18)})),
      menuButton(menuGroup.button(
          {.id = "menu button", .at = {23.5, 35}, .size = {30, 30}, .image = "menubtn7.png"}))
{}

// Centred at 160, 240 with a size of 320 by 480, it covers 0 to 320 across and 0 to 480 down, in
// the menu's own blue.
LaunchCover::LaunchCover(engine::Group& stageTop)
    : logoRectangleThing(stageTop.rect({.at = {160, 240}, .size = {320, 480}, .fill = menuBlue}))
{}

} // namespace shell
