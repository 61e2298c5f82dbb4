/*
 * Builds the sign-in panel and turns its field and button events into mode changes, checks and
 * calls on the account flows. The mode is kept nowhere but in the main button's label: mode()
 * reads it back and enterMode() changes it. A tap on the main button passes the entries through
 * checkEntries(), and only a Proceed verdict reaches proceed(). Overlays are handed to the flows'
 * SignInOverlays, which reaches back into the panel through callbacks attached in the constructor
 * and dropped in the destructor.
 */
#include "components/sign_in_panel.h"

#include "components/account_flows.h"
#include "components/password_reset_overlay.h"
#include "components/sign_in_overlays.h"
#include "components/terms_overlay.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/alerts.h"
#include "platform/text_field.h"
#include "shell/brand.h"
#include "shell/fonts.h"

namespace components {
namespace {

const QColor backdrop = engine::rgb(13, 49, 75);
const QColor orange = engine::rgb(232, 74, 18);
const QColor blue = engine::rgb(42, 93, 167);
const QColor pressedPink = QColor::fromRgbF(1, 0.1f, 0.7f, 0.4f);
const QColor pressedLabel = engine::rgb(0, 0, 0, 0.5);

/// Everything starts this far below its place and rises into it together.
constexpr double below = 1000;
constexpr qint64 riseDelay = 150;
constexpr qint64 riseTime = 300;

constexpr double fieldFontSize = 16;
/// A field's height fitted to its font.
constexpr double fieldHeight = fieldFontSize * 1.5;

/// The panel's own lift while a field is edited, so that the keyboard leaves it in sight.
constexpr double emailLift = 150;
// The password field rests 48 lower than the e-mail field (285 against 237), so 50 more lift
// brings both to about the same height: 85 and 87.
constexpr double passwordLift = 200;

/// An invisible cover still takes touches; one at alpha 0 would not.
constexpr double coverAlpha = 0.01;

} // namespace

// Sets up the first mode piece by piece, because enterMode() needs the fields and buttons to exist
// already. frame_ is declared before group_, which is made inside it.
SignInPanel::SignInPanel(engine::Group& parent, shell::Services& services, AccountFlows& flows,
                         SignInPanelSpec spec)
    : services_(services),
      flows_(flows),
      spec_(std::move(spec)),
      parent_(parent),
      frame_(parent.group()),
      group_(frame_.group())
{
    const shell::Fonts& fonts = services_.fonts;
    const SignInPanelMode start = SignInPanelMode::SignIn;
    const ModeLook& look = lookOf(start);
    // Each made below the screen, at its place plus an offset, and risen into place.
    auto rise = [this](engine::Node& node, double to) {
        services_.stage.animate(node, {.y = to, .time = riseTime, .delay = riseDelay});
    };

    // The screen stays covered while the panel rises and while it lifts for the keyboard:
    // what shows through beneath it takes no touch.
    auto& screenCover = frame_.rect({.at = {160, 240}, .size = {320, 480}, .alpha = coverAlpha});
    // group_ is already in the frame, so a cover added after it would lie over the fields and
    // buttons and take their touches.
    screenCover.toBack();
    endEditingOnTap(screenCover, [this] { endEditing(); });

    auto& loginImageTouchBG =
        group_.rect({.at = {160, 240 + below}, .size = {320, 480}, .fill = backdrop});
    endEditingOnTap(loginImageTouchBG, [this] { endEditing(); });
    rise(loginImageTouchBG, 240);
    auto& loginImage = group_.image(
        {.image = services_.brand.loginLogoVar, .at = {160, 240 + below}, .size = {320, 480}});
    rise(loginImage, 240);

    const auto field = [&](double y, bool secure) {
        auto* made = new platform::TextField(group_, {.at = {160, y},
                                                      .size = {260, fieldHeight},
                                                      .secure = secure,
                                                      .fontSize = fieldFontSize,
                                                      .colour = Qt::white});
        return made;
    };
    emailField_ = field(240 + below, false);
    emailField_->setId("emailField");
    emailField_->setText(look.emailPrompt);
    rise(*emailField_, 237);
    pwField_ = field(240 + below + 50, look.secure);
    pwField_->setId("passwordField");
    rise(*pwField_, 285);
    emailField_->onEvent([this](auto phase) { signInFieldListener(true, phase); });
    pwField_->onEvent([this](auto phase) { signInFieldListener(false, phase); });

    // The password prompt is a text of its own, so pwField_ stays truly empty until something is
    // typed. It starts at x 33, just inside the field's left edge (160 - 130 = 30), and lies 2.5
    // above the field's centre both before and after the rise.
    pwPlaceHolderText_ = &group_.text({.text = look.passwordPrompt,
                                       .at = {33, 240 + below + 47.5},
                                       .font = fonts.systemFont(16),
                                       .colour = Qt::white,
                                       .anchor = engine::leftMiddle});
    rise(*pwPlaceHolderText_, 282.5);

    // A fill decides between the two kinds of button: a filled one is larger and turns pink when
    // pressed, one without is a bare label. The id, not the label, tells signInButtonListener()
    // what was tapped, so "Create Account" keeps its id while its label reads "Cancel". It is
    // captured by copy, as the parameter is gone by the time of the tap.
    const auto button = [&](const QString& id, const QString& label, double y,
                            std::optional<QColor> fill, double size, double offset) {
        engine::Button& made = group_.button({
            .id = id,
            .at = {160, 240 + below + offset},
            .size = fill ? QSizeF(265, 40) : QSizeF(250, 26),
            .fill = fill,
            .fillPressed = fill ? std::optional(pressedPink) : std::nullopt,
            .label = label,
            .font = fonts.fontR(size),
            .labelColour = Qt::white,
            .labelPressed = pressedLabel,
            .onRelease = [this, id] { signInButtonListener(id); },
        });
        rise(made, y);
        return &made;
    };
    loginButton_ = button("login", look.loginLabel, 330, orange, 12, 100);
    createLoginButton_ = button("Create Account", look.createLabel, 380, blue, 12, 150);
    // This button, the one above and the one below all start at 1390 and spread out to 420, 380
    // and 450 while they rise.
    button("cancel login", "Cancel", 420, std::nullopt, 12, 150);
    button("forgot", "Forgot your password?", 450, std::nullopt, 14, 150);

    // Comes last, as both callbacks use the fields made above. They hold `this`, so they must not
    // outlive the panel; the destructor's detach() drops them.
    flows_.overlays().attach({
        .fieldsBack = [this] { putFieldsAside(false); },
        .entries =
            [this] {
                return SignInOverlays::Entries{emailField_->text(), pwField_->text(), firstName_,
                                               lastName_};
            },
    });
}

SignInPanel::~SignInPanel()
{
    // An overlay that is open stays until its own buttons or alert close it.
    flows_.overlays().detach();
    // Has to follow detach(), which reads the fields' texts one last time through the entries
    // callback.
    frame_.remove();
}

TermsOverlay* SignInPanel::termsOverlay() const
{
    return flows_.overlays().terms.get();
}

PasswordResetOverlay* SignInPanel::resetOverlay() const
{
    return flows_.overlays().reset.get();
}

SignInPanelMode SignInPanel::mode() const
{
    SignInPanelMode mode = SignInPanelMode::SignIn;
    // modeOfLabel() writes only on a match, so an unknown label leaves the preset SignIn; "Next"
    // gives RegisterNames.
    modeOfLabel(loginButton_->label(), &mode);
    return mode;
}

void SignInPanel::signInFieldListener(bool email, platform::TextField::Phase phase)
{
    using Phase = platform::TextField::Phase;
    switch (phase) {
    case Phase::Began:
        if (email) {
            // Only a prompt is cleared; an address typed earlier stays when the field is edited
            // again.
            if (isAnyEmailPrompt(emailField_->text()))
                emailField_->setText({});
            group_.setY(group_.y() - emailLift);
        } else {
            if (isAnyPasswordPrompt(pwPlaceHolderText_->text()))
                pwPlaceHolderText_->setText({});
            group_.setY(group_.y() - passwordLift);
        }
        return;
    case Phase::Ended:
    case Phase::Submitted:
        editingEnded(email);
        return;
    case Phase::Editing:
        return;
    }
}

void SignInPanel::editingEnded(bool email)
{
    (email ? emailField_ : pwField_)->unfocus();
    // Set to the resting place rather than moved back by the lift, so ending both fields in a row,
    // as endEditing() does, cannot push the panel too far down.
    group_.setY(0);
    const ModeLook& look = lookOf(mode());
    if (email && emailField_->text().isEmpty())
        emailField_->setText(look.emailPrompt);
    // With a typed password the prompt must stay hidden, or it would lie over the entry and
    // checkEntries() would take the field for untouched.
    if (!email && pwField_->text().isEmpty() && pwPlaceHolderText_->text().isEmpty())
        pwPlaceHolderText_->setText(look.passwordPrompt);
}

void SignInPanel::endEditing()
{
    // Both fields end, also one whose keyboard went without a word (the window lost it).
    editingEnded(true);
    editingEnded(false);
}

void SignInPanel::signInButtonListener(const QString& id)
{
    const SignInPanelMode current = mode();
    if (id == "Create Account") {
        // The label is "Create Account" in SignIn mode alone. In both steps of a new account it is
        // "Cancel", so the second step leads back to signing in, not to the names.
        enterMode(createLoginButton_->label() == lookOf(SignInPanelMode::SignIn).createLabel
                      ? SignInPanelMode::RegisterNames
                      : SignInPanelMode::SignIn);
    } else if (id == "login") {
        // A Nothing verdict matches neither branch below, and the tap has no effect.
        const Verdict verdict = checkEntries(
            current, {emailField_->text(), pwField_->text(), pwPlaceHolderText_->text()});
        if (verdict.kind == Verdict::Kind::Issue)
            services_.alerts.show({.title = "Issue", .message = verdict.issue});
        else if (verdict.kind == Verdict::Kind::Proceed)
            proceed(current);
    } else if (id == "cancel login") {
        // A copy: the call may destroy this panel, and nothing of it may be used after.
        if (const auto onCancel = spec_.onCancel)
            onCancel();
    } else if (id == "forgot") {
        openResetOverlay();
    }
}

void SignInPanel::openResetOverlay()
{
    putFieldsAside(true);
    emailField_->unfocus();
    pwField_->unfocus();
    // What the overlays do does not need the panel, which may go first.
    AccountFlows& flows = flows_;
    // Made in parent_ rather than in the panel's own groups, so removing frame_ does not take the
    // overlay along. The callbacks capture the local reference, because naming flows_ in them
    // would capture `this`.
    flows.overlays().reset = std::make_unique<PasswordResetOverlay>(
        parent_, services_,
        PasswordResetOverlay::Spec{
            .onReset = [&flows](const QString& email) { flows.forgotPW(email); },
            .onCancel = [&flows] { flows.overlays().closeReset(); },
        });
}

void SignInPanel::openTermsOverlay()
{
    putFieldsAside(true);
    emailField_->unfocus();
    pwField_->unfocus();
    AccountFlows& flows = flows_;
    flows.overlays().terms = std::make_unique<TermsOverlay>(
        parent_, services_,
        TermsOverlay::Spec{
            .onCreate =
                [&flows] {
                    // Read at the moment of the tap: from the live fields while the panel exists,
                    // otherwise from the copy detach() took.
                    const SignInOverlays::Entries entries = flows.overlays().entries();
                    flows.RegisterUserMinimal(entries.email, entries.password, entries.firstName,
                                              entries.lastName);
                },
            .onClose = [&flows] { flows.overlays().closeTerms(); },
        });
}

void SignInPanel::proceed(SignInPanelMode mode)
{
    switch (mode) {
    case SignInPanelMode::SignIn:
        flows_.loginUser(emailField_->text(), pwField_->text());
        return;
    case SignInPanelMode::RegisterNames:
        // Both names must be saved before enterMode(), which overwrites the two fields that hold
        // them.
        firstName_ = emailField_->text();
        lastName_ = pwField_->text();
        enterMode(SignInPanelMode::RegisterAccount);
        return;
    case SignInPanelMode::RegisterAccount:
        // Nothing is registered yet; that waits for the terms overlay's onCreate.
        openTermsOverlay();
        return;
    }
}

void SignInPanel::enterMode(SignInPanelMode mode)
{
    const ModeLook& look = lookOf(mode);
    // This label is the mode itself: once it changes, mode() reports the new one and the next tap
    // is checked by its rules.
    loginButton_->setLabel(look.loginLabel);
    createLoginButton_->setLabel(look.createLabel);
    emailField_->setText(look.emailPrompt);
    pwField_->setText({});
    pwField_->setSecure(look.secure);
    pwPlaceHolderText_->setText(look.passwordPrompt);
}

void SignInPanel::putFieldsAside(bool aside)
{
    // Closing an overlay left by an earlier panel calls this on a new panel whose fields never
    // moved. Without the check they would shift 400 to the right.
    if (aside == fieldsAside_)
        return;
    fieldsAside_ = aside;
    // Relative, so the same amount has to come back: with 400 a field at 160 goes to -240 and
    // returns to 160.
    const double shift = aside ? -spec_.fieldsAside : spec_.fieldsAside;
    for (platform::TextField* field : {emailField_, pwField_}) {
        field->setVisibleNow(!aside);
        field->setX(field->x() + shift);
    }
}

void SignInPanel::closeResetOverlay()
{
    flows_.overlays().closeReset();
}

} // namespace components
