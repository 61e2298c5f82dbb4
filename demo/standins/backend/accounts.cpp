/*
 * Keeps the user accounts in memory and looks them up by email, token or claimed entry. The two
 * lookups return pointers into the list, so callers change accounts in place. Because it is a
 * std::list, those pointers stay valid when `add` appends another account.
 */
#include "standins/backend/accounts.h"

#include "standins/samples.h"

#include <QCryptographicHash>

#include <algorithm>

namespace demo {
namespace {

Account fromSample(const sample::Account& account, const QList<Entry>& claims)
{
    // The order must match the fields of Account; `spins` is left out and starts at 0.
    return {account.email,    account.password, account.firstName,
            account.lastName, account.token,    claims};
}

} // namespace

Accounts::Accounts()
{
    using namespace sample;
    const int bib = demoRunner.number();
    accounts_ = {
        fromSample(demoAccount, {{bigRace.id, bib}, {smallRace.id, bib}, {festival.id, bib}}),
        fromSample(newcomer, {}),
    };
}

Account* Accounts::withEmail(const QString& email)
{
    const auto found = std::ranges::find_if(accounts_, [&](const Account& account) {
        return account.email.compare(email, Qt::CaseInsensitive) == 0;
    });
    return found == accounts_.end() ? nullptr : &*found;
}

Account* Accounts::withToken(const QByteArray& token)
{
    const auto found = std::ranges::find(accounts_, token, &Account::token);
    return found == accounts_.end() ? nullptr : &*found;
}

const Account& Accounts::add(Account account)
{
    // The token depends only on the email as spelled, so it is the same on every run.
    account.token =
        QCryptographicHash::hash(account.email.toUtf8(), QCryptographicHash::Sha1).toHex();
    return accounts_.emplace_back(std::move(account));
}

bool Accounts::isClaimed(Entry entry) const
{
    return std::ranges::any_of(
        accounts_, [&](const Account& account) { return account.claims.contains(entry); });
}

} // namespace demo
