// The shader programs, each compiled when a material first needs it and kept from then on.
#pragma once

#include <compare>
#include <map>

#include "engine/base/Transform.h"
#include "engine/render/Material.h"

namespace moonharbor::engine {

class Programs {
public:
    enum Attribute : unsigned { kPosition, kUv, kColor };

    Programs() = default;
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    /// `projection` takes pixels to clip space, without rotation.
    void use(const Material& material, const Transform& projection);
    int count() const { return static_cast<int>(programs_.size()); }

private:
    struct Variant {
        Effect::Kind effect;
        bool textured;
        bool alphaTested;
        friend auto operator<=>(const Variant&, const Variant&) = default;
    };

    struct Program {
        unsigned id;
        int projection;
        int parameters;
        int color;
    };

    static Program build(const Variant& variant);

    std::map<Variant, Program> programs_;
};

}  // namespace moonharbor::engine
