#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <list>

namespace demo {

/// Names a result: a bib at an event.
struct Entry {
    int eventId;
    int bib;

    static constexpr int bibsPerEvent = 100'000;
    static Entry ofResult(int id) { return {id / bibsPerEvent, id % bibsPerEvent}; }
    int resultId() const { return eventId * bibsPerEvent + bib; }
    bool operator==(const Entry&) const = default;
};

struct Account {
    QString email;
    QString password;
    QString firstName;
    QString lastName;
    QByteArray token{};
    QList<Entry> claims{};
    int spins = 0;
};

/// The backend's users, starting with the two sample accounts.
class Accounts {
public:
    Accounts();

    /// Null when there is no such account.
    Account* withEmail(const QString& email);
    Account* withToken(const QByteArray& token);

    /// Gives the account its token.
    const Account& add(Account account);
    bool isClaimed(Entry entry) const;

private:
    std::list<Account> accounts_;
};

} // namespace demo
