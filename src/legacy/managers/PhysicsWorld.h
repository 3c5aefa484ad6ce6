// Ties the bodies of a physics world to the objects they move, and turns its reports into callbacks: one for
// each body's position, one for bodies that meet, one for each wall. Any of them may add and remove bodies.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "legacy/physics/PhysicsCore.h"

namespace moonharbor::legacy {

/// Mixed into whatever a body moves.
struct PhysicsNode {
    virtual ~PhysicsNode() = default;

    std::optional<int> bodyId;
};

class PhysicsWorld {
public:
    /// Null for a body that moves nothing. The world keeps a node for as long as its body.
    using NodePtr = std::shared_ptr<PhysicsNode>;
    using MoveCallback = std::function<void(const NodePtr&, Vec2 position, float rotation)>;
    using ContactCallback = std::function<void(const NodePtr& older, const NodePtr& newer)>;
    using WallCallback = std::function<void(Wall, const NodePtr&)>;

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void initWorld(Vec2 bottomLeft, Vec2 topRight, Vec2 gravity = {0, -10});
    void update(double delay, int velocityIterations = 8, int positionIterations = 1);

    /// Both return the body's key: they count from 1 and are never reused.
    int createCircleBody(NodePtr node, MoveCallback callback, Vec2 position, float r,
                         BodyType bodyType = BODY_STATIC, const BodyAttributes& attr = {});
    int createPolygonBody(NodePtr node, MoveCallback callback, Vec2 position,
                          const std::vector<Vec2>& point = {}, BodyType bodyType = BODY_STATIC,
                          const BodyAttributes& attr = {});

    // A key without a body does nothing.
    void applyLinearImpulse(int bodyId, Vec2 impulse);
    void setLinearVelocity(int bodyId, Vec2 velocity);
    void removeBody(int bodyId);
    void removeAllBody();

    void registerContactCallback(ContactCallback callback) { contactCallback_ = std::move(callback); }
    void unRegisterContactCallback() { contactCallback_ = nullptr; }
    void registerWallContactCallback(Wall direction, WallCallback callback);
    void unRegisterWallContactCallback(Wall direction) { wallContactCallback_.erase(direction); }

private:
    struct BodyRecord {
        NodePtr node;
        MoveCallback callback;
        PhysicsCore::Body* body = nullptr;
    };

    int saveBody(NodePtr node, MoveCallback callback, PhysicsCore::Body& body);

    /// A copy, so that it outlasts a callback that removes the body.
    std::optional<BodyRecord> find(int key) const;

    void onUpdate(int key, Vec2 position, float rotation);
    void onContact(int key1, int key2);

    PhysicsCore core_;
    std::map<int, BodyRecord> bodyManager_;
    ContactCallback contactCallback_;
    std::map<Wall, WallCallback> wallContactCallback_;
    int id_ = 1;  // of the next body
};

}  // namespace moonharbor::legacy
