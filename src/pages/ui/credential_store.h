#pragma once
// The operating system's protected store for the user's credentials, keyed by text. Every
// answer comes later on the event loop, never inside the call that asked.
#include <QString>
#include <functional>
#include <optional>

namespace korvath {

class CredentialStore {
public:
    enum class ReadStatus {
        found,    // text holds the stored value (it may be empty)
        missing,  // nothing is stored under the key
        failed,   // the store could not be reached or refused; error says why
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::missing;
        QString text;
        QString error;
    };
    using ReadDone = std::function<void(const ReadResult&)>;
    // Nothing on success, otherwise why the value was not stored.
    using WriteDone = std::function<void(const std::optional<QString>& error)>;

    virtual ~CredentialStore() = default;

    virtual void read(const QString& key, ReadDone done) = 0;
    virtual void write(const QString& key, const QString& text, WriteDone done) = 0;
};

}  // namespace korvath
