#pragma once
// Stand-ins for the platform services of the companion and launcher-icon pages: an in-memory
// credential store whose answers come later on the event loop (or when the test releases
// them), and channels that record what they were sent.
#include <QCoreApplication>
#include <QMetaObject>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "pages/ui/native_services.h"

namespace korvath::testing {

class FakeCredentialStore : public CredentialStore {
public:
    std::map<QString, QString> values;
    bool failReads = false;
    bool failWrites = false;
    // While true, answers wait for answerAll().
    bool holdAnswers = false;

    void read(const QString& key, ReadDone done) override {
        later([this, key, done = std::move(done)] {
            ReadResult r;
            if (failReads) {
                r.status = ReadStatus::failed;
                r.error = QStringLiteral("no keyring service");
            } else if (auto it = values.find(key); it != values.end()) {
                r.status = ReadStatus::found;
                r.text = it->second;
            }
            done(r);
        });
    }
    void write(const QString& key, const QString& text, WriteDone done) override {
        later([this, key, text, done = std::move(done)] {
            if (failWrites) return done(QStringLiteral("no keyring service"));
            values[key] = text;
            done(std::nullopt);
        });
    }
    void answerAll() {
        auto answers = std::exchange(pending_, {});
        for (auto& a : answers) a();
    }
    size_t waiting() const { return pending_.size(); }

private:
    void later(std::function<void()> answer) {
        if (holdAnswers)
            pending_.push_back(std::move(answer));
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(answer), Qt::QueuedConnection);
    }
    std::vector<std::function<void()>> pending_;
};

class FakeAppWidgetChannel : public AppWidgetChannel {
public:
    std::vector<std::pair<QString, QString>> calls;  // method, argument
    void setAppWidgetCookie(const QString& cookie) override { calls.emplace_back("setAppWidgetCookie", cookie); }
    void setAppWidgetServer(const QString& code) override { calls.emplace_back("setAppWidgetServer", code); }
};

class FakeAppIconChannel : public AppIconChannel {
public:
    std::vector<QString> calls;
    void changeIcon(const QString& name) override { calls.push_back(name); }
};

// Fakes throughout, and a link opener that records the addresses it was asked to open.
struct FakeNativeServices {
    std::shared_ptr<FakeCredentialStore> store = std::make_shared<FakeCredentialStore>();
    std::shared_ptr<FakeAppWidgetChannel> widgetChannel = std::make_shared<FakeAppWidgetChannel>();
    std::shared_ptr<FakeAppIconChannel> iconChannel = std::make_shared<FakeAppIconChannel>();
    std::shared_ptr<std::vector<QString>> opened = std::make_shared<std::vector<QString>>();

    NativeServices services() const {
        NativeServices s;
        s.credentials = store;
        s.appWidgetChannel = widgetChannel;
        s.appIconChannel = iconChannel;
        s.openUrl = [opened = opened](const QString& url) {
            opened->push_back(url);
            return true;
        };
        return s;
    }
};

}  // namespace korvath::testing
