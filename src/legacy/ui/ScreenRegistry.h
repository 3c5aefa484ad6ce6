// Opens screens that are named by a path, because they belong to a module that may be absent. A path that
// nobody registered, or registered for other arguments, is logged and opens nothing.
//
//     registry.add<RuleUI>("src/ui/RuleUI");
//     registry.add<HeroFragUI, std::string>("src/modules/hero/ui/HeroFragUI");
//     registry.addChildUI("src/modules/hero/ui/HeroFragUI", heroName);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/managers/ScreenRequest.h"
#include "engine/base/Service.h"

namespace moonharbor::legacy {

class ScreenRegistry : public Service<ScreenRegistry> {
public:
    /// `Args` are the constructor's arguments, as plain values; any text is a std::string. A path may be
    /// added once for each list of arguments. To the screen manager it is the same screen whether it is
    /// opened by its path or by its class.
    template <class Screen, class... Args>
    void add(std::string path) {
        insert<Args...>(std::move(path), [](const Args&... args) { return screen<Screen>(args...); });
    }

    template <class... Args, class Build>
    void addFactory(const std::string& path, Build build) {
        insert<Args...>(path, [path, build](const Args&... args) {
            return ScreenRequest{path, subjectOf(args...), [build, args...] { return build(args...); }};
        });
    }

    bool has(std::string_view path) const { return factories_.contains(path); }

    /// These do what the screen manager's operations of the same names do.
    Control* addUI(std::string_view path, const auto&... args) const {
        return open(Way::Add, path, request(path, stored(args)...));
    }
    Control* addChildUI(std::string_view path, const auto&... args) const {
        return open(Way::AddChild, path, request(path, stored(args)...));
    }
    Control* replaceUI(std::string_view path, const auto&... args) const {
        return open(Way::Replace, path, request(path, stored(args)...));
    }

private:
    enum class Way { Add, AddChild, Replace };

    struct Factory {
        virtual ~Factory() = default;
    };

    template <class... Args>
    struct FactoryOf : Factory {
        using Describe = std::function<ScreenRequest(const Args&...)>;
        explicit FactoryOf(Describe function) : describe(std::move(function)) {}
        Describe describe;
    };

    template <class... Args, class Describe>
    void insert(std::string path, Describe describe) {
        factories_[std::move(path)][typeid(FactoryOf<Args...>)] =
            std::make_unique<FactoryOf<Args...>>(std::move(describe));
    }

    /// A request outlives its caller, so it keeps texts of its own.
    template <class T>
    static auto stored(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else {
            return value;
        }
    }

    template <class... Args>
    std::optional<ScreenRequest> request(std::string_view path, const Args&... args) const {
        const auto* factory = static_cast<const FactoryOf<Args...>*>(find(path, typeid(FactoryOf<Args...>)));
        if (!factory) return std::nullopt;
        return factory->describe(args...);
    }

    const Factory* find(std::string_view path, std::type_index signature) const;
    Control* open(Way way, std::string_view path, std::optional<ScreenRequest> request) const;

    using Overloads = std::map<std::type_index, std::unique_ptr<Factory>>;
    std::map<std::string, Overloads, std::less<>> factories_;
};

}  // namespace moonharbor::legacy
