#include "components/sign_in_rules.h"

#include <gtest/gtest.h>

namespace {

using components::Entries;
using components::SignInPanelMode;
using components::Verdict;

struct Case {
    SignInPanelMode mode;
    Entries entries;
    Verdict::Kind kind;
    const char* issue;
};

constexpr auto SignIn = SignInPanelMode::SignIn;
constexpr auto Names = SignInPanelMode::RegisterNames;
constexpr auto Account = SignInPanelMode::RegisterAccount;
constexpr auto Issue = Verdict::Kind::Issue;
constexpr auto Proceed = Verdict::Kind::Proceed;
constexpr auto Nothing = Verdict::Kind::Nothing;

// The prompt column is the label over the password field: the mode's prompt while the field is
// untouched, empty while the user is in it or once it holds text.
// clang-format off
const Case cases[] = {
    // Rule 1: both untouched.
    {SignIn,  {"Email Address", "", "Password"},          Issue, "Enter an email address and password to continue"},
    {Names,   {"First Name", "", "Last Name"},             Issue, "Please enter a first and last name to continue"},
    {Account, {"Add An Email", "", "Choose A Password"},   Issue, "Please enter an email address and password to continue"},
    // Rule 2: the e-mail field emptied and still being edited, a password typed.
    {SignIn,  {"", "secret", ""},                          Issue, "Please enter an email address, cannot be blank"},
    {Names,   {"", "Okafor", ""},                          Issue, "Please enter a first name to continue, cannot be blank"},
    {Account, {"", "secret", ""},                          Issue, "Please enter an email address, canont be blank"},
    // Rule 3: the e-mail prompt back in place (or typed: it counts as no entry), a password typed.
    {SignIn,  {"Email Address", "secret", ""},             Issue, "Please enter an email address"},
    {Names,   {"First Name", "Okafor", ""},                Issue, "Please enter a first name to continue"},
    {Account, {"Add An Email", "secret", ""},              Issue, "Please enter an email address to continue"},
    // Rule 4: an e-mail typed, the password untouched.
    {SignIn,  {"a@b.example", "", "Password"},             Issue, "Please enter a password"},
    {Names,   {"Sam", "", "Last Name"},                    Issue, "Please enter a last name to continue"},
    {Account, {"a@b.example", "", "Choose A Password"},    Issue, "Please enter a password to continue"},
    // Rule 5: an e-mail typed, the password field entered and left empty in it.
    {SignIn,  {"a@b.example", "", ""},                     Issue, "Please enter a password, cannot be blank"},
    {Names,   {"Sam", "", ""},                             Issue, "Please enter a last name to continue, cannot be blank"},
    {Account, {"a@b.example", "", ""},                     Issue, "Please enter a password to continue, cannot be blank"},
    // Rule 6: both empty, even with the password prompt showing (rule 1 wants the e-mail prompt).
    {SignIn,  {"", "", ""},                                Issue, "Enter an email address and password to continue"},
    {SignIn,  {"", "", "Password"},                        Issue, "Enter an email address and password to continue"},
    {Names,   {"", "", "Last Name"},                       Issue, "Please enter a first and last name to continue"},
    {Account, {"", "", ""},                                Issue, "Please enter an email address and password to continue"},
    // Rule 7: both filled, as typed: blanks and odd forms are the backend's to judge.
    {SignIn,  {"a@b.example", "secret", ""},               Proceed, ""},
    {Names,   {" ", " ", ""},                              Proceed, ""},
    {Account, {"not an address", "x", ""},                 Proceed, ""},
    // No rule: the e-mail prompt in place while the empty password field is being edited.
    {SignIn,  {"Email Address", "", ""},                   Nothing, ""},
    {Account, {"Add An Email", "", ""},                    Nothing, ""},
    // Another mode's prompt is a value like any other.
    {SignIn,  {"First Name", "secret", ""},                Proceed, ""},
};
// clang-format on

TEST(SignInRules, TheSevenChecksOfEachModeInOrder)
{
    for (const Case& row : cases) {
        const Verdict verdict = components::checkEntries(row.mode, row.entries);
        const std::string where =
            (row.entries.email + " / " + row.entries.password + " / " + row.entries.prompt +
             " in mode " + QString::number(int(row.mode)))
                .toStdString();
        EXPECT_EQ(verdict.kind, row.kind) << where;
        EXPECT_EQ(verdict.issue, row.issue) << where;
    }
}

TEST(SignInRules, EachModeHasItsLabelsAndPrompts)
{
    for (SignInPanelMode mode : {SignIn, Names, Account}) {
        SignInPanelMode found{};
        ASSERT_TRUE(components::modeOfLabel(components::lookOf(mode).loginLabel, &found));
        EXPECT_EQ(found, mode);
        EXPECT_TRUE(components::isAnyEmailPrompt(components::lookOf(mode).emailPrompt));
        EXPECT_TRUE(components::isAnyPasswordPrompt(components::lookOf(mode).passwordPrompt));
    }
    EXPECT_FALSE(components::lookOf(Names).secure) << "a last name shows in clear";
    EXPECT_TRUE(components::lookOf(Account).secure);
    EXPECT_EQ(components::lookOf(Account).loginLabel, "Next - Terms Of Service");
    EXPECT_FALSE(components::isAnyEmailPrompt("email address"));
}

} // namespace
