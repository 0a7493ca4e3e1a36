#pragma once
// The credential store of the operating system through QtKeychain: the Secret Service on
// Linux, the Credential Manager on Windows, the Keychain on macOS. It never falls back to
// keeping a value in plain text.
#include "pages/ui/credential_store.h"

namespace korvath {

class KeychainCredentialStore : public CredentialStore {
public:
    // service: the name the values are kept under, beside their key.
    explicit KeychainCredentialStore(QString service = QStringLiteral("Korvath"));

    void read(const QString& key, ReadDone done) override;
    void write(const QString& key, const QString& text, WriteDone done) override;

private:
    QString service_;
};

}  // namespace korvath
