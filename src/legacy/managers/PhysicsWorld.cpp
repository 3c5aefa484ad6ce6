/*
 * Gives each body an integer key that the physics core sends back in its reports, and looks the
 * key up to find the node and callback. Creation stores a record under the key, update() leads to
 * onUpdate() and onContact(), and removal deletes the record. A report whose key has no record is
 * ignored.
 */
#include "legacy/managers/PhysicsWorld.h"

#include <utility>

namespace moonharbor::legacy {

PhysicsWorld::PhysicsWorld() {
    core_.registerUpdateCallback(std::bind_front(&PhysicsWorld::onUpdate, this));
}

void PhysicsWorld::initWorld(Vec2 bottomLeft, Vec2 topRight, Vec2 gravity) {
    core_.initWorld(bottomLeft, topRight, gravity);
    core_.registerContactCallback(std::bind_front(&PhysicsWorld::onContact, this));
}

void PhysicsWorld::update(double delay, int velocityIterations, int positionIterations) {
    core_.update(delay, velocityIterations, positionIterations);
}

int PhysicsWorld::createCircleBody(NodePtr node, MoveCallback callback, Vec2 position, float r,
                                   BodyType bodyType, const BodyAttributes& attr) {
    // The core gets id_ before saveBody() advances it, so both sides know the body by the same
    // key.
    return saveBody(std::move(node), std::move(callback),
                    core_.createCircleBody(id_, position, r, bodyType, attr));
}

int PhysicsWorld::createPolygonBody(NodePtr node, MoveCallback callback, Vec2 position,
                                    const std::vector<Vec2>& point, BodyType bodyType,
                                    const BodyAttributes& attr) {
    return saveBody(std::move(node), std::move(callback),
                    core_.createPolygonBody(id_, position, point, bodyType, attr));
}

int PhysicsWorld::saveBody(NodePtr node, MoveCallback callback, PhysicsCore::Body& body) {
    if (node) node->bodyId = id_;
    bodyManager_[id_] = {std::move(node), std::move(callback), &body};
    return id_++;
}

std::optional<PhysicsWorld::BodyRecord> PhysicsWorld::find(int key) const {
    const auto entry = bodyManager_.find(key);
    if (entry == bodyManager_.end()) return std::nullopt;
    return entry->second;
}

void PhysicsWorld::applyLinearImpulse(int bodyId, Vec2 impulse) {
    if (const auto record = find(bodyId)) core_.applyLinearImpulse(*record->body, impulse);
}

void PhysicsWorld::setLinearVelocity(int bodyId, Vec2 velocity) {
    if (const auto record = find(bodyId)) core_.setLinearVelocity(*record->body, velocity);
}

void PhysicsWorld::removeBody(int bodyId) {
    // The record leaves the map before the core removes the body, so a lookup made meanwhile finds
    // nothing. The extracted entry keeps the node alive until the body is gone.
    if (const auto entry = bodyManager_.extract(bodyId)) core_.removeBody(*entry.mapped().body);
}

void PhysicsWorld::removeAllBody() {
    // Starts again from the first entry each time, because removeBody() erases the one an iterator
    // would stand on.
    while (!bodyManager_.empty()) {
        removeBody(bodyManager_.begin()->first);
    }
}

void PhysicsWorld::registerWallContactCallback(Wall direction, WallCallback callback) {
    wallContactCallback_[direction] = std::move(callback);
}

void PhysicsWorld::onUpdate(int key, Vec2 position, float rotation) {
    const auto record = find(key);
    if (record && record->callback) record->callback(record->node, position, rotation);
}

// Callbacks are called through copies, because one may replace itself.
void PhysicsWorld::onContact(int key1, int key2) {
    // Walls have negative keys and bodies positive, rising ones, so sorting puts a wall, or else
    // the older body, first. Keys 7 and -2 become -2 and 7, and keys 5 and 3 become 3 and 5.
    if (key1 > key2) std::swap(key1, key2);
    const auto newer = find(key2);
    // An earlier callback may have removed the body by now.
    if (!newer) return;
    if (key1 < 0) {
        const auto wall = static_cast<Wall>(key1);
        // A wall without a callback gets an empty one from the lookup, which this test skips.
        if (const WallCallback callback = wallContactCallback_[wall]) callback(wall, newer->node);
    } else if (const auto older = find(key1)) {
        if (const ContactCallback callback = contactCallback_) callback(older->node, newer->node);
    }
}

}  // namespace moonharbor::legacy
