#pragma once

#include "engine/resources/AssetReport.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Korvel::Engine {

enum class Presence { Required, Optional };

// Reads one JSON node of a data asset with types, for typed loaders. Every problem goes to the report
// with the node's JSON path: a missing required member, a value of the wrong type or out of range.
// When the reader goes, every member of its object that nobody asked for is reported as unknown, so a
// misspelt member never goes unnoticed. A member that is absent or null keeps the caller's value.
class JsonReader {
public:
    JsonReader(const nlohmann::json& node, AssetReport& report, std::string path = {});
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    const nlohmann::json& Node() const { return _node; }
    const std::string& Path() const { return _path; }
    AssetReport& Report() const { return _report; }
    std::string MemberPath(std::string_view member) const;

    // Scalars: bool, std::int32_t, std::int64_t, float, double, std::string, and std::vector of them.
    // True when the member was present and read.
    template <class T>
    bool Required(std::string_view member, T& value) {
        const nlohmann::json* node = Take(member, Presence::Required);
        return node != nullptr && ReadValue(*node, MemberPath(member), value);
    }
    template <class T>
    bool Optional(std::string_view member, T& value) {
        const nlohmann::json* node = Take(member, Presence::Optional);
        return node != nullptr && ReadValue(*node, MemberPath(member), value);
    }
    // This node itself (an element of an array of scalars).
    template <class T>
    bool Value(T& value) {
        return ReadValue(_node, _path, value);
    }

    // A nested object: read(JsonReader&) runs on it. True when present.
    template <class F>
    bool Object(std::string_view member, Presence presence, F&& read) {
        const nlohmann::json* node = Take(member, presence);
        if (node == nullptr)
            return false;
        if (!node->is_object()) {
            _report.Error(MemberPath(member), "expected an object, found " + Describe(*node));
            return false;
        }
        JsonReader child(*node, _report, MemberPath(member));
        read(child);
        return true;
    }
    // An array: readElement(JsonReader&, std::size_t index) runs on each element. True when present.
    template <class F>
    bool Array(std::string_view member, Presence presence, F&& readElement) {
        const nlohmann::json* node = Take(member, presence);
        if (node == nullptr)
            return false;
        if (!node->is_array()) {
            _report.Error(MemberPath(member), "expected an array, found " + Describe(*node));
            return false;
        }
        for (std::size_t i = 0; i < node->size(); ++i) {
            JsonReader element((*node)[i], _report, ElementPath(MemberPath(member), i));
            readElement(element, i);
        }
        return true;
    }

    // Problems a loader finds itself (a value outside its allowed set, an inconsistency).
    void Error(std::string_view reason) const { _report.Error(_path, std::string(reason)); }
    void Error(std::string_view member, std::string_view reason) const {
        _report.Error(MemberPath(member), std::string(reason));
    }
    void Warning(std::string_view member, std::string_view reason) const {
        _report.Warning(MemberPath(member), std::string(reason));
    }
    // After an error that makes the rest of the object meaningless: its other members are not reported.
    void SkipRemainingMembers() { _skipRest = true; }

    // "a string", "an object", or the value itself for numbers, booleans and null.
    static std::string Describe(const nlohmann::json& node);
    static std::string ElementPath(const std::string& arrayPath, std::size_t index);

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};

    const nlohmann::json* Take(std::string_view member, Presence presence);

    template <class T>
    bool ReadValue(const nlohmann::json& node, const std::string& path, T& value) {
        if constexpr (IsVector<T>::value) {
            if (!node.is_array()) {
                _report.Error(path, "expected an array, found " + Describe(node));
                return false;
            }
            T elements;
            bool complete = true;
            for (std::size_t i = 0; i < node.size(); ++i) {
                typename T::value_type element{};
                if (ReadValue(node[i], ElementPath(path, i), element))
                    elements.push_back(std::move(element));
                else
                    complete = false;
            }
            if (complete)
                value = std::move(elements);
            return complete;
        } else {
            std::optional<T> converted = Convert<T>(node);
            if (!converted) {
                _report.Error(path, std::string("expected ") + TypeName<T>() + ", found " + Describe(node));
                return false;
            }
            value = std::move(*converted);
            return true;
        }
    }

    template <class T>
    static std::optional<T> Convert(const nlohmann::json& node) {
        if constexpr (std::is_same_v<T, bool>) {
            if (node.is_boolean())
                return node.get<bool>();
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
            if (node.is_number_unsigned()) {
                auto number = node.get<std::uint64_t>();
                if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                    return static_cast<T>(number);
            } else if (node.is_number_integer()) {
                auto number = node.get<std::int64_t>();
                if (number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max())
                    return static_cast<T>(number);
            }
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            if (node.is_number()) {
                auto number = node.get<double>();
                if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<T>::max())
                    return static_cast<T>(number);
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (node.is_string())
                return node.get<std::string>();
        } else {
            static_assert(!sizeof(T), "JsonReader reads bool, 32/64-bit integers, float, double and strings");
        }
        return std::nullopt;
    }

    template <class T>
    static constexpr const char* TypeName() {
        if constexpr (std::is_same_v<T, bool>)
            return "a boolean";
        if constexpr (std::is_same_v<T, std::int32_t>)
            return "a 32-bit integer";
        if constexpr (std::is_same_v<T, std::int64_t>)
            return "a 64-bit integer";
        if constexpr (std::is_same_v<T, float>)
            return "a 32-bit number";
        if constexpr (std::is_same_v<T, double>)
            return "a number";
        if constexpr (std::is_same_v<T, std::string>)
            return "a string";
        return "";
    }

    const nlohmann::json& _node;
    AssetReport& _report;
    std::string _path;
    std::vector<std::string> _taken;
    bool _skipRest = false;
    bool _reportedNotObject = false;
};

}  // namespace Korvel::Engine
