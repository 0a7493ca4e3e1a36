#include "exchange/build_text.h"

#include <cmath>
#include <stdexcept>
#include <variant>

#include "calculator/number_text.h"
#include "data/build_record_members.h"

namespace korvath {

using Json = nlohmann::ordered_json;

Json exportdata(const MyHomePageState& state) {
    Json record = Json::object();
    for (const RecordMember& m : buildrecordmembers)
        std::visit([&](auto MyHomePageState::*field) { record[std::string(m.key)] = state.*field; }, m.field);
    return record;
}

namespace {

void encode(const Json& value, std::string& out) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ',';
            first = false;
            encode(Json(key), out);
            out += ':';
            encode(member, out);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json& item : value) {
            if (!first) out += ',';
            first = false;
            encode(item, out);
        }
        out += ']';
        break;
    }
    case Json::value_t::number_float: {
        const double v = value.get<double>();
        if (!std::isfinite(v)) throw std::domain_error("a build text cannot hold the number " + doubleText(v));
        out += doubleText(v);
        break;
    }
    case Json::value_t::number_integer:
        out += std::to_string(value.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        out += std::to_string(value.get<std::uint64_t>());
        break;
    default:
        // Texts (escaped as RFC 8259 asks, UTF-8 kept), booleans and null.
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        break;
    }
}

}  // namespace

std::string encodeBuildText(const Json& record) {
    std::string out;
    out.reserve(6144);
    encode(record, out);
    return out;
}

std::string buildText(const MyHomePageState& state) { return encodeBuildText(exportdata(state)); }

}  // namespace korvath
