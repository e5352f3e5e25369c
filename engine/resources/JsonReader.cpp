/*
 * Tracks which members of one JSON object were asked for and turns the rest into warnings. Named
 * reads go through Take, which records the name; the destructor compares that record with the
 * node. Node and report are held by reference, so both must outlive the reader.
 */
#include "engine/resources/JsonReader.h"

#include <algorithm>

namespace Korvel::Engine {

JsonReader::JsonReader(const nlohmann::json& node, AssetReport& report, std::string path)
    : _node(node), _report(report), _path(std::move(path)) {}

JsonReader::~JsonReader() {
    if (_skipRest || !_node.is_object())
        return;
    for (const auto& item : _node.items()) {
        if (std::find(_taken.begin(), _taken.end(), item.key()) == _taken.end())
            _report.Warning(MemberPath(item.key()), "unknown member");
    }
}

std::string JsonReader::MemberPath(std::string_view member) const {
    return _path.empty() ? std::string(member) : _path + "." + std::string(member);
}

std::string JsonReader::ElementPath(const std::string& arrayPath, std::size_t index) {
    return arrayPath + "[" + std::to_string(index) + "]";
}

const nlohmann::json* JsonReader::Take(std::string_view member, Presence presence) {
    if (!_node.is_object()) {
        // One error per reader is enough; otherwise each member asked for would repeat it.
        if (!_reportedNotObject)
            _report.Error(_path, "expected an object, found " + Describe(_node));
        _reportedNotObject = true;
        return nullptr;
    }
    if (std::find(_taken.begin(), _taken.end(), member) == _taken.end())
        _taken.emplace_back(member);
    // A null member counts as absent, yet its name is already recorded, so the destructor does not
    // call it unknown as well.
    auto found = _node.find(member);
    if (found == _node.end() || found->is_null()) {
        if (presence == Presence::Required)
            _report.Error(MemberPath(member), "required member is missing");
        return nullptr;
    }
    return &*found;
}

std::string JsonReader::Describe(const nlohmann::json& node) {
    if (node.is_string())
        return "a string";
    if (node.is_object())
        return "an object";
    if (node.is_array())
        return "an array";
    return node.dump();
}

}  // namespace Korvel::Engine
