/*
 * Runs the system keychain against a working secret service and against a session bus address
 * where nothing listens. With the service, one value is written, read back and removed twice.
 * Without it, writing and reading must report failure and leave no file behind. The keychain
 * answers through callbacks, which answerTo turns into return values by waiting for them.
 */
#include "environment.h"
#include "platform/keychain.h"
#include "support/wait.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Keychain;
using platform::SystemKeychain;

/// The answer the keychain gives to `ask`, once it has come.
template <typename Answer, typename Ask>
std::optional<Answer> answerTo(Ask ask)
{
    // The callback holds its own share of the slot, so an answer that comes after the wait has
    // ended still writes to live memory. If none comes, the result is empty, which equals neither
    // true nor false and so fails either expectation.
    auto answer = std::make_shared<std::optional<Answer>>();
    ask([answer](const Answer& given) { *answer = given; });
    testing_support::waitFor([&] { return answer->has_value(); });
    return *answer;
}

// Disabled in the ordinary run, where it would reach the user's own keyring: with_keyring.sh
// runs it on a private session bus with a keyring of its own.
TEST(SystemKeychain, DISABLED_StoresReadsAndRemovesInTheSecretService)
{
    SystemKeychain keychain("raceapp-test");
    const QString name = "token";
    const QString value = "s3cr3t Zoë";

    EXPECT_EQ(answerTo<bool>([&](auto done) { keychain.write(name, value, done); }), true);
    const auto read = answerTo<Keychain::Read>([&](auto done) { keychain.read(name, done); });
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->ok) << read->failure.toStdString();
    EXPECT_EQ(read->value, value);

    EXPECT_EQ(answerTo<bool>([&](auto done) { keychain.remove(name, done); }), true);
    const auto gone = answerTo<Keychain::Read>([&](auto done) { keychain.read(name, done); });
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->ok) << gone->failure.toStdString();
    // An absent entry reads as a success without a value, which sets it apart from a failed read.
    EXPECT_EQ(gone->value, std::nullopt);
    EXPECT_EQ(answerTo<bool>([&](auto done) { keychain.remove(name, done); }), true)
        << "missing counts as gone";
}

TEST(SystemKeychain, WithoutSecretServiceFailsAndStoresNothingInTheClear)
{
    QTemporaryDir home;
    const QByteArray path = home.path().toUtf8();
    const testing_support::Setting settings[] = {
        {"HOME", path},
        {"XDG_CONFIG_HOME", path},
        {"XDG_DATA_HOME", path},
        {"XDG_CACHE_HOME", path},
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path + "/no-bus"},
    };
    SystemKeychain keychain("raceapp-test");

    EXPECT_EQ(answerTo<bool>([&](auto done) { keychain.write("token", "s3cr3t", done); }), false);
    const auto read = answerTo<Keychain::Read>([&](auto done) { keychain.read("token", done); });
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->ok);
    EXPECT_EQ(read->value, std::nullopt);
    EXPECT_FALSE(read->failure.isEmpty());

    QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // The message is evaluated only when the check fails, so next() runs only if there is a file
    // to name.
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
}

} // namespace
