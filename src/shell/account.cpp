/*
 * Keeps the user's token and name in memory, and in step with the secure storage and a plain name
 * file. The storage answers through callbacks, so `restore` notes a shared counter and drops its
 * answer if the counter has moved or the account is gone. `setToken`, `store`, `adopt` and
 * `signOut` raise that counter before anything else.
 */
#include "shell/account.h"

#include <QDebug>

namespace shell {

Account::Account(const platform::Folders& folders, platform::Keychain& keychain)
    : folders_(folders), keychain_(keychain)
{}

Account::~Account() = default;

void Account::restore()
{
    // The name waits for its token: shown alone, it would offer pages that the backend refuses.
    const std::optional<QString> storedName = platform::readText(folders_.documents(nameFile));
    const int asked = *generation_;
    // The counter dies with the account, so a weak pointer that no longer locks tells the callback
    // not to touch `this`.
    std::weak_ptr<int> generation = generation_;
    keychain_.read(tokenEntry, [this, generation, asked,
                                storedName](const platform::Keychain::Read& read) {
        auto current = generation.lock();
        if (!current || *current != asked)
            return; // Gone, or a newer token has been set meanwhile.
        if (read.ok && read.value) {
            // The storage holds a token: a plain copy left over has no reason to stay.
            platform::removeFile(folders_.documents(tokenEntry));
            restored(*read.value, storedName);
            return;
        }
        if (!read.ok)
            qInfo("The secure storage is not available (%s): a sign-in lasts for this run only.",
                  qPrintable(read.failure));
        // Reached both when the storage failed and when it answered without a token; a plain file
        // can still sign the user in.
        adoptPlainFile(storedName);
    });
}

void Account::onRestored(std::function<void(const QString& userName)> restored)
{
    onRestored_ = std::move(restored);
}

void Account::restored(const QString& token, const std::optional<QString>& storedName)
{
    token_ = token;
    name_ = storedName;
    // A token without a stored name is still taken up, but nobody is told.
    if (name_ && onRestored_)
        onRestored_(*name_);
}

void Account::adoptPlainFile(const std::optional<QString>& storedName)
{
    const QString plain = folders_.documents(tokenEntry);
    const auto token = platform::readText(plain);
    if (!token)
        return;
    // Taken up before the storage confirms, so the user is signed in for this run even if the move
    // fails.
    restored(*token, storedName);
    std::weak_ptr<int> generation = generation_;
    keychain_.write(tokenEntry, *token, [generation, plain](bool stored) {
        if (!generation.lock())
            return;
        if (stored)
            platform::removeFile(plain);
        else
            qInfo("The sign-in token could not be moved into the secure storage; its file stays.");
    });
}

void Account::setToken(const QString& token)
{
    // A `restore` that noted 0 now finds 1 and leaves this token alone.
    ++*generation_;
    token_ = token;
    keychain_.write(tokenEntry, token, [](bool stored) {
        if (!stored)
            qInfo("The secure storage refused the sign-in token: it serves for this run only.");
    });
}

void Account::setName(const QString& name)
{
    name_ = name;
    if (!platform::writeText(folders_.documents(nameFile), name))
        qInfo("The user's name could not be written to %s: it serves for this run only.", nameFile);
}

// Touches the disk and the storage but not `token_` or `name_`, so the getters still give the
// former user until `adopt`.
void Account::store(const QString& token, const QString& name)
{
    ++*generation_; // A late read of the storage brings back no older token.
    keychain_.write(tokenEntry, token, [](bool stored) {
        if (!stored)
            qInfo("The secure storage refused the new account's token: it serves this run only.");
    });
    if (!platform::writeText(folders_.documents(nameFile), name))
        qInfo("The user's name could not be written to %s: it serves for this run only.", nameFile);
}

// Changes memory only; keeping the pair for the next run is the work of `store`.
void Account::adopt(const QString& token, const QString& name)
{
    ++*generation_;
    token_ = token;
    name_ = name;
}

void Account::signOut()
{
    // Without this, a read still under way could sign the user in again.
    ++*generation_;
    token_.reset();
    name_.reset();
    platform::removeFile(folders_.documents(nameFile));
    // A plain token file left here would be adopted at the next `restore`.
    platform::removeFile(folders_.documents(tokenEntry));
    keychain_.remove(tokenEntry, [](bool removed) {
        if (!removed)
            qInfo("The secure storage did not confirm that the sign-in token is gone.");
    });
}

} // namespace shell
