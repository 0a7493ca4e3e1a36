#pragma once
// The calculator's page state: every input, derived value and result of the calculator.
// (Foundation subset; the full record with every field family follows.)
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace korvath {

// The editable text of one number input field; widgets bind to it.
struct TextController {
    std::string text;
};

// A cancellable subscription (the stream of incoming app links).
struct Subscription {
    std::function<void()> cancel;
};

struct MyHomePageState {
    // page shell, head
    std::optional<Subscription> linksubscription;
    bool manualset = false;
    bool updateavailable = false;
    // selection and levels
    int level = 80;
    int cons = 0;
    int normalatklv = 8;
    int eskilllv = 8;
    int eburstlv = 8;
    int weaponlv = 80;
    int weaponref = 1;
    // current character
    std::string character = "ganyu";
    std::string lastcharacter = "";
    bool spoilermode = false;
    // chosen equipment
    std::string weapon = "amos";
    std::string artifactAselect = "blizzard";
    std::string artifactBselect = "blizzard";
    // UID import
    std::string uid = "";
    TextController uidcontroller{""};
    // page shell, tail
    std::string pagelabel = "";
    std::optional<nlohmann::ordered_json> showcasedata;
    std::vector<std::optional<std::string>> showcasecharacters = std::vector<std::optional<std::string>>(8);
    int dmgscale = 10;
    int statscale = 10;
};

}  // namespace korvath
