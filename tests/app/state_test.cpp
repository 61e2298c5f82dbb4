/*
 * Checks the state the app starts from: settings, brand rows and month names, and the files and
 * keychain entries that hold the spins, the user's name and the token. The StateFiles tests seed a
 * temporary folder or an in-memory keychain, call restore() on a fresh object, then compare what
 * it reports with what is left in storage. The menu tests work one layer up: they seed the same
 * two places, start the whole app and read the labels. Seeding has to come first in both, since
 * restore() or the start is what reads it.
 */
#include "engine/button.h"
#include "platform/files.h"
#include "shell/account.h"
#include "shell/brand.h"
#include "shell/month.h"
#include "shell/settings.h"
#include "shell/side_menu.h"
#include "shell/spin_allowance.h"
#include "support/app_harness.h"
#include "support/memory_keychain.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::AppHarness;

TEST(Settings, VariablesAreTheNamesInUpperSnakeCase)
{
    // An underscore goes in where a small letter or a digit meets a capital, so "s3Domain" gives
    // S3_DOMAIN with the digit kept to its letter. A run of capitals stays one word: "marvoAPI"
    // ends in API, not in A_P_I.
    EXPECT_EQ(shell::Settings::variableOf("marvoAPI"), "RACEAPP_MARVO_API");
    EXPECT_EQ(shell::Settings::variableOf("legacyMarvoAPI"), "RACEAPP_LEGACY_MARVO_API");
    EXPECT_EQ(shell::Settings::variableOf("s3Domain"), "RACEAPP_S3_DOMAIN");
    EXPECT_EQ(shell::Settings::variableOf("s3AccessKeyId"), "RACEAPP_S3_ACCESS_KEY_ID");
    EXPECT_EQ(shell::Settings::variableOf("appCompany"), "RACEAPP_APP_COMPANY");
}

TEST(Settings, DefaultsAreUsableAndSecretsHaveNone)
{
    QString error;
    // No values are passed in, so the defaults alone must load. An empty error string is how
    // load() reports success.
    const shell::Settings settings = shell::Settings::load({}, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(settings.marvoAPI.startsWith("https://"));
    EXPECT_TRUE(settings.marvoAPI.endsWith("/marvo-server/"));
    EXPECT_EQ(settings.appCompany, "ondrel");
    // A secret that is not set comes back empty and does not count as an error, as the check on
    // `error` above shows.
    EXPECT_TRUE(settings.s3SecretKey.isEmpty());
    EXPECT_TRUE(settings.twitterConsumerSecret.isEmpty());
}

TEST(Settings, ABadValueNamesItsVariable)
{
    struct Row {
        const char* variable;
        const char* value;
        bool good;
    };
    const Row rows[] = {
        {"RACEAPP_MARVO_API", "http://127.0.0.1:8080/marvo-server/", true},
        {"RACEAPP_MARVO_API", "http://localhost:8080/marvo-server/", true},
        {"RACEAPP_MARVO_API", "http://api.example/marvo-server/", false},
        {"RACEAPP_MARVO_API", "https://api.example/marvo-server", false},
        {"RACEAPP_MARVO_API", "ftp://api.example/", false},
        {"RACEAPP_LEGACY_MARVO_API", "http://legacy.example.com:8080/marvo-server/", true},
        {"RACEAPP_LEGACY_MARVO_API", "https://legacy.example.com/marvo-server/", true},
        {"RACEAPP_LEGACY_MARVO_API", "http://legacy.example.com:8080/marvo-server", false},
        {"RACEAPP_LEGACY_MARVO_API", "ftp://legacy.example.com/", false},
        {"RACEAPP_LEGACY_MARVO_API", "http:///marvo-server/", false},
        {"RACEAPP_APP_COMPANY", "KRC", true},
        {"RACEAPP_APP_COMPANY", "krc", false},
        {"RACEAPP_S3_DOMAIN", "s3.localhost:9000", true},
        {"RACEAPP_S3_DOMAIN", "s3.example/path", false},
        {"RACEAPP_PRIVACY_POLICY_URL", "javascript:alert(1)", false},
        {"RACEAPP_REACHABILITY_HOST", "127.0.0.1:8080", true},
        {"RACEAPP_REACHABILITY_HOST", "www.example/path", false},
    };
    for (const Row& row : rows) {
        QString error;
        // One variable is set per load, so an error can come only from this row's value: the
        // defaults behind the others load without one.
        shell::Settings::load({{row.variable, row.value}}, &error);
        EXPECT_EQ(error.isEmpty(), row.good) << row.variable << "=" << row.value;
        if (!row.good) {
            // The message has to begin with the variable's name, so that its reader knows which
            // value to correct.
            EXPECT_TRUE(error.startsWith(row.variable)) << error.toStdString();
        }
    }
}

TEST(Brand, EachKeyHasItsRow)
{
    const auto krc = shell::BrandProfile::of("KRC");
    EXPECT_EQ(krc.eventDirectorID, 18);
    EXPECT_EQ(krc.logoDir, "images/KRC/");
    // The leading spaces belong to the value, eight here and seven for "ondrel". The comparison is
    // exact, so trimming them fails the test.
    EXPECT_EQ(krc.websiteTextVar, "        KRC Website");
    EXPECT_EQ(krc.loginLogoVar, "images/KRC/loginImage2.png");
    EXPECT_EQ(shell::BrandProfile::of("ondrel").websiteTextVar, "       Ondrel Website");
    EXPECT_EQ(shell::BrandProfile::of("vesper").eventDirectorID, 27);
    EXPECT_EQ(shell::BrandProfile::of("Q9").titleTextVar, "Q9 Running");
    EXPECT_EQ(shell::BrandProfile::of("Q9", "https://q9.example/x").websiteURLVar,
              "https://q9.example/x");
}

TEST(Month, FromTheFirstTwoCharacters)
{
    // The first two characters alone decide, and they must read 01 to 12: "09-30" gives Sep
    // whatever follows. "21/01" shows that a date with the day first is not turned round: 21 is
    // taken as the month, which is out of range and gives an empty string. "1/" fails because its
    // second character is no digit.
    const std::pair<const char*, const char*> rows[] = {
        {"01/02/2027", "Jan"}, {"12", "Dec"}, {"09-30", "Sep"}, {"13/01/2027", ""},
        {"00/01", ""},         {"1", ""},     {"", ""},         {"1/", ""},
        {"21/01", ""},
    };
    for (const auto& [text, month] : rows)
        EXPECT_EQ(shell::getMonthFunction(text), month) << text;
}

class StateFiles : public ::testing::Test {
protected:
    // Must stay above `folders`, which is built from its path: members are initialised in the
    // order of their declaration. GoogleTest makes a new fixture for each test and the directory
    // is deleted with it, so no file carries over to the next test.
    QTemporaryDir root;
    platform::Folders folders{root.path()};
    testing_support::MemoryKeychain keychain;

    // Leaves a file as an earlier run would have. A failed ASSERT returns from this function only:
    // the test is marked as failed but goes on without the file.
    void put(const char* name, const QString& text)
    {
        ASSERT_TRUE(platform::writeText(folders.documents(name), text));
    }
};

TEST_F(StateFiles, FirstLaunchCreatesTheSpinFilesHoldingOne)
{
    shell::SpinAllowance spins(folders);
    spins.restore();
    EXPECT_EQ(spins.spinCount(), "1");
    EXPECT_EQ(spins.lastSpinTime(), "1");
    // The files are read back as well, since a default held only in memory would satisfy the two
    // checks above.
    EXPECT_EQ(platform::readText(folders.documents("spinCount.txt")), "1");
    EXPECT_EQ(platform::readText(folders.documents("lastspintime.txt")), "1");
}

TEST_F(StateFiles, SpinFilesAreReadAsTheyStand)
{
    put("spinCount.txt", "0");
    // The zeros show that the value is kept as text: a trip through an integer would turn "001"
    // into "1".
    put("lastspintime.txt", "001");
    shell::SpinAllowance spins(folders);
    spins.restore();
    EXPECT_EQ(spins.spinCount(), "0");
    EXPECT_EQ(spins.lastSpinTime(), "001");
}

TEST_F(StateFiles, APlainTokenFileMovesIntoTheSecureStorage)
{
    put("user.txt", "token-123");
    shell::Account account(folders, keychain);
    account.restore();
    EXPECT_EQ(account.userToken(), "token-123");
    // The keychain entry takes the name of the old file. The token must be in use, stored here and
    // gone from the plain file, all after a single restore().
    EXPECT_EQ(keychain.entries.value("user.txt"), "token-123");
    EXPECT_FALSE(platform::fileExists(folders.documents("user.txt")));
}

TEST_F(StateFiles, APlainTokenFileStaysWhenTheStorageRefusesIt)
{
    put("user.txt", "token-123");
    // The plain file may go only once the keychain has taken the token. Here it refuses, so the
    // file is the one lasting copy, and deleting it would lose the sign-in at the next launch.
    keychain.refusesWrites = true;
    shell::Account account(folders, keychain);
    account.restore();
    EXPECT_EQ(account.userToken(), "token-123");
    EXPECT_TRUE(platform::fileExists(folders.documents("user.txt")));
}

TEST_F(StateFiles, WithoutStorageATokenServesThisRunOnly)
{
    keychain.reachable = false;
    shell::Account account(folders, keychain);
    account.restore();
    // With no keychain to write to, the token must live in memory and not fall back to a plain
    // file.
    account.setToken("fresh");
    EXPECT_EQ(account.userToken(), "fresh");
    EXPECT_FALSE(platform::fileExists(folders.documents("user.txt")));
    const QStringList files =
        QDir(folders.folder(platform::Folders::Kind::Documents)).entryList(QDir::Files);
    // Looks into each file of the folder, not just user.txt, so that a token written under another
    // name is found too. A file that cannot be read counts as empty.
    for (const QString& file : files) {
        EXPECT_FALSE(platform::readText(folders.documents(file)).value_or("").contains("fresh"));
    }
}

TEST_F(StateFiles, SigningOutForgetsNameAndToken)
{
    put("name.txt", "Alex Rivera");
    keychain.entries.insert("user.txt", "t");
    shell::Account account(folders, keychain);
    account.restore();
    // Memory and storage must both be cleared: a name or token left in storage would come back
    // with the next restore().
    account.signOut();
    EXPECT_FALSE(account.userToken());
    EXPECT_FALSE(account.userName());
    EXPECT_FALSE(platform::fileExists(folders.documents("name.txt")));
    EXPECT_FALSE(keychain.entries.contains("user.txt"));
}

// One stored state and the menu it must lead to. An empty optional means that the file or entry
// does not exist, which is not the same as an empty text: EmptyName has a name file without
// characters and is signed in, while TokenOnly has no file and is not. `name` ends up in the
// test's name, so it must be unique and free of spaces.
struct MenuCase {
    const char* name;
    std::optional<QString> nameFile;
    std::optional<QString> token;
    QString storeText;
    QString contactText;
    bool signedIn;
};

class MenuLabels : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuLabels, ShowTheNameOnlyWithItsToken)
{
    const MenuCase& row = GetParam();
    AppHarness harness;
    harness.make();
    // The seeding sits between make() and start(), because the app reads its stored state as it
    // starts.
    if (row.nameFile) {
        ASSERT_TRUE(
            platform::writeText(harness.data.path() + "/documents/name.txt", *row.nameFile));
    }
    if (row.token)
        harness.keychain.entries.insert("user.txt", *row.token);
    harness.start();
    const shell::SideMenu& menu = harness.services().sideMenu;
    EXPECT_EQ(menu.storeText->text(), row.storeText);
    EXPECT_EQ(menu.contactText->text(), row.contactText);
    EXPECT_EQ(menu.isSignedIn(), row.signedIn);
    // The token is kept even where the menu offers "Login": in the TokenOnly row the missing name
    // hides it but does not delete it.
    EXPECT_EQ(harness.services().account.userToken(), row.token);
}

INSTANTIATE_TEST_SUITE_P(
    , MenuLabels,
    ::testing::Values(MenuCase{"Nothing", {}, {}, "Login", "", false},
                      MenuCase{"NameOnly", "Alex Rivera", {}, "Login", "", false},
                      MenuCase{"NameAndToken", "Alex Rivera", "t-1", "Alex Rivera", "Logout", true},
                      MenuCase{"TokenOnly", {}, "t-1", "Login", "", false},
                      MenuCase{"EmptyName", "", "t-1", "", "Logout", true},
                      MenuCase{"NameWithLineFeed", "Alex\n", "t-1", "Alex\n", "Logout", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SideMenu, TheHiddenWebSiteButtonTakesNoTap)
{
    AppHarness harness;
    ASSERT_TRUE(harness.startInHub());
    harness.tap({60, 460});
    EXPECT_TRUE(harness.browser.opened.isEmpty());
    harness.services().sideMenu.webSiteButton1.setAlpha(1);
    harness.services().sideMenu.globalIconsGroup.toFront();
    // The same tap again, now with the button visible and its group in front. That it opens the
    // site proves that the first tap was aimed at the right spot and failed only because of the
    // button's state.
    harness.tap({60, 460});
    ASSERT_EQ(harness.browser.opened.size(), 1);
    EXPECT_EQ(harness.browser.opened[0].toString(), harness.services().brand.websiteURLVar);
}

} // namespace
