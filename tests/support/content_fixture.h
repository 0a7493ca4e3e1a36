#pragma once
// Shared by the widget tests that talk to the content server: a test server on 127.0.0.1
// named as the content server and the web site in the settings, English texts, and replies
// of the server's shape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QString>
#include <string>

#include <nlohmann/json.hpp>

#include "app/localization.h"
#include "support/local_http_server.h"

namespace korvath::testing {

inline constexpr const char* kWebsite = "https://site.example";

struct ContentServerFixture : ::testing::Test {
    void SetUp() override {
        QSettings().clear();
        Localizer::instance().initialize("en_US");
        Localizer::instance().setLanguage("en");
        ASSERT_TRUE(server.start());
        QSettings().setValue("contentServer", server.baseUrl());
        QSettings().setValue("website", kWebsite);
    }
    void TearDown() override { QSettings().clear(); }

    LocalHttpServer server;
};

// One item of a list of shared builds: the build text carries the card's five keys.
inline nlohmann::json buildItem(int id, const std::string& character, int cons = 0, const std::string& weapon = "homa",
                                int weaponref = 1, const std::string& setA = "witch", const std::string& setB = "witch") {
    nlohmann::ordered_json text = {{"character", character}, {"Constellation", cons}, {"weapon", weapon},
                                   {"weaponref", weaponref}, {"artifactAselect", setA}, {"artifactBselect", setB}};
    return {{"id", id}, {"attributes", {{"character", character}, {"buildinfo", text.dump()}}}};
}

// A list reply: {"data": items, "meta": {"pagination": {..., "pageCount": pageCount}}}.
inline LocalHttpServer::Reply listReply(const nlohmann::json& items, int pageCount) {
    const nlohmann::json body = {
        {"data", items},
        {"meta", {{"pagination", {{"page", 1}, {"pageSize", 24}, {"pageCount", pageCount}, {"total", 0}}}}}};
    return LocalHttpServer::Reply::json(200, QByteArray::fromStdString(body.dump()));
}

}  // namespace korvath::testing
