/*
 * Maps the store's read and write calls onto QtKeychain jobs under one service name. Each job
 * deletes itself after it finishes, and its result is turned into a ReadResult or an optional
 * error for the caller's callback.
 */
#include "pages/ui/keychain_credential_store.h"

#include <qt6keychain/keychain.h>

namespace korvath {

KeychainCredentialStore::KeychainCredentialStore(QString service) : service_(std::move(service)) {}

void KeychainCredentialStore::read(const QString& key, ReadDone done) {
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setAutoDelete(true);
    // With the insecure fallback off, a platform without a keychain backend fails the job instead
    // of storing the value elsewhere.
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, [job, done = std::move(done)](QKeychain::Job*) {
        ReadResult result;
        // NoError means found, even when the text is empty. EntryNotFound means missing. Any other
        // error is a failure and carries the job's error string.
        switch (job->error()) {
            case QKeychain::NoError:
                result.status = ReadStatus::found;
                result.text = job->textData();
                break;
            case QKeychain::EntryNotFound:
                result.status = ReadStatus::missing;
                break;
            default:
                result.status = ReadStatus::failed;
                result.error = job->errorString();
                break;
        }
        // A null callback is allowed; the result is then dropped.
        if (done) done(result);
    });
    job->start();
}

void KeychainCredentialStore::write(const QString& key, const QString& text, WriteDone done) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(text);
    QObject::connect(job, &QKeychain::Job::finished, [job, done = std::move(done)](QKeychain::Job*) {
        std::optional<QString> error;
        if (job->error() != QKeychain::NoError) error = job->errorString();
        if (done) done(error);
    });
    job->start();
}

}  // namespace korvath
