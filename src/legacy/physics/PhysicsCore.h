// A rigid-body world on Box2D that knows its bodies by key. Lengths are design pixels and rotations degrees
// clockwise, as for display objects; gravity is in metres a second squared.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

class b2Body;

namespace moonharbor::legacy {

enum BodyType { BODY_STATIC = 0, BODY_KINEMATIC = 1, BODY_DYNAMIC = 2 };

/// The keys of the walls; a body's key is positive.
enum Wall { WALL_BOTTOM = -1, WALL_TOP = -2, WALL_LEFT = -3, WALL_RIGHT = -4 };

struct BodyAttributes {
    float density = 1;  // kilograms a square metre
    float friction = 0.2F;
    float restitution = 0;
};

class PhysicsCore {
public:
    using Body = b2Body;
    using UpdateHandler = std::function<void(int key, Vec2 position, float rotation)>;
    using ContactHandler = std::function<void(int key1, int key2)>;

    static constexpr float kPixelsPerMetre = 32;

    PhysicsCore();
    ~PhysicsCore();

    /// For each body that a step moved, and then for each contact that began in it. Both are called once the
    /// step is over, so they may add and remove bodies; reports of a body removed meanwhile still come.
    void registerUpdateCallback(UpdateHandler handler) { onUpdate_ = std::move(handler); }
    void registerContactCallback(ContactHandler handler) { onContact_ = std::move(handler); }

    void initWorld(Vec2 bottomLeft, Vec2 topRight, Vec2 gravity);
    void update(double delay, int velocityIterations, int positionIterations);

    /// A body lives until it is removed, or the world ends.
    Body& createCircleBody(int key, Vec2 position, float r, BodyType bodyType, const BodyAttributes& attr);

    /// The convex hull of three to eight points around `position`; with none, a body that touches nothing.
    Body& createPolygonBody(int key, Vec2 position, const std::vector<Vec2>& points, BodyType bodyType,
                            const BodyAttributes& attr);
    void removeBody(Body& body);

    /// In kilogram-pixels a second, at the centre of mass.
    void applyLinearImpulse(Body& body, Vec2 impulse);
    void setLinearVelocity(Body& body, Vec2 velocity);

private:
    struct World;

    Body& createBody(int key, Vec2 position, BodyType bodyType);

    std::unique_ptr<World> world_;
    UpdateHandler onUpdate_;
    ContactHandler onContact_;
};

}  // namespace moonharbor::legacy
