/*
 * Turns each read, write or remove into one QKeychain job that reports to its callback when
 * finished. The callback is connected before the job starts and is held by that connection, so it
 * goes when the job deletes itself.
 */
#include "platform/keychain.h"

#include <qt6keychain/keychain.h>

namespace platform {
namespace {

/// Every job deletes itself once finished, and never falls back to a plain file.
template <typename Job>
Job* startable(const QString& service, const QString& name)
{
    auto* job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(name);
    return job;
}

} // namespace

SystemKeychain::SystemKeychain(QString service) : service_(std::move(service)) {}

void SystemKeychain::read(const QString& name, std::function<void(const Read&)> done)
{
    auto* job = startable<QKeychain::ReadPasswordJob>(service_, name);
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
        Read read;
        if (job->error() == QKeychain::NoError) {
            read.ok = true;
            read.value = job->textData();
        } else if (job->error() == QKeychain::EntryNotFound) {
            // A missing entry is an answer too: `value` stays unset, whereas an entry that holds
            // empty text has a value.
            read.ok = true;
        } else {
            // `ok` stays false, so a caller can tell a store that failed from an entry that does
            // not exist.
            read.failure = job->errorString();
        }
        done(read);
    });
    job->start();
}

void SystemKeychain::write(const QString& name, const QString& value,
                           std::function<void(bool)> done)
{
    auto* job = startable<QKeychain::WritePasswordJob>(service_, name);
    job->setTextData(value);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}

void SystemKeychain::remove(const QString& name, std::function<void(bool)> done)
{
    auto* job = startable<QKeychain::DeletePasswordJob>(service_, name);
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
        // Removing the same name twice reports true both times, as long as the store answers.
        done(job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound);
    });
    job->start();
}

} // namespace platform
