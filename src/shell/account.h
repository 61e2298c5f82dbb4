#pragma once

#include "platform/files.h"
#include "platform/keychain.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace shell {

/// The signed-in user: the token in the secure storage under "user.txt", the name in the plain
/// file "name.txt". A name is taken up only together with a token: where the storage has lost
/// or never kept the token, the run starts signed out, whatever "name.txt" holds.
class Account {
public:
    static constexpr const char* tokenEntry = "user.txt";
    static constexpr const char* nameFile = "name.txt";

    Account(const platform::Folders& folders, platform::Keychain& keychain);
    ~Account();

    /// Reads the name now and the token in the background: start-up does not wait for the
    /// secure storage. A plain "user.txt" left in the documents moves into the storage, and the
    /// file goes only once the storage has confirmed that it holds the token.
    void restore();
    /// Told when the token is found, and the name taken up with it, after this was given: the
    /// secure storage may answer late, when the side menu already reads "Login".
    void onRestored(std::function<void(const QString& userName)> restored);

    const std::optional<QString>& userToken() const { return token_; }
    const std::optional<QString>& userName() const { return name_; }

    /// Keeps a new token. If the storage refuses it, it serves for this run only.
    void setToken(const QString& token);
    void setName(const QString& name);
    /// Writes a new account's token and name to their places without taking them up: the run
    /// goes on as before until `adopt`, which also serves a token that the storage refused.
    void store(const QString& token, const QString& name);
    void adopt(const QString& token, const QString& name);
    /// Forgets the user, in the files and the storage.
    void signOut();

private:
    void adoptPlainFile(const std::optional<QString>& storedName);
    void restored(const QString& token, const std::optional<QString>& storedName);

    const platform::Folders& folders_;
    platform::Keychain& keychain_;
    std::optional<QString> token_;
    std::optional<QString> name_;
    std::function<void(const QString&)> onRestored_;
    /// Rises with every change of the token, so that a late answer of the storage cannot
    /// overwrite a newer token.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

} // namespace shell
