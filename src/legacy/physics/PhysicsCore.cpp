/*
 * Wraps a Box2D world and converts units at its edge. Each body carries its key in its user data,
 * and that key names it in reports. update() compares the poses before and after a step, then
 * reports first the moves and then the contacts that World collected meanwhile. The create methods
 * check their shape before they make a body, so a refused shape leaves nothing in the world.
 */
#include "legacy/physics/PhysicsCore.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include <box2d/box2d.h>

#include "engine/base/Contract.h"

namespace moonharbor::legacy {
namespace {

// createBody() casts one enum to the other, so the values have to agree.
static_assert(int{BODY_STATIC} == b2_staticBody && int{BODY_KINEMATIC} == b2_kinematicBody &&
              int{BODY_DYNAMIC} == b2_dynamicBody);

constexpr float kScale = PhysicsCore::kPixelsPerMetre;

struct Pose {
    Vec2 position;
    float rotation = 0;
    bool operator==(const Pose&) const = default;
};

b2Vec2 toMetres(Vec2 pixels) {
    return {pixels.x / kScale, pixels.y / kScale};
}

// Undoes the cast in createBody(). A wall's key of -1 is stored as a huge unsigned number and
// comes back as -1.
int keyOf(b2Body& body) {
    return static_cast<int>(body.GetUserData().pointer);
}

// Indexed by key, so two bodies with the same key would share one entry; keys must be unique for
// update() to report each body.
std::map<int, Pose> posesIn(b2World& world) {
    std::map<int, Pose> poses;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2 position = body->GetPosition();
        // Box2D turns counterclockwise in radians, hence the minus sign: an angle of pi/2 becomes
        // -90 degrees. A position of 2 metres becomes 64 pixels.
        poses[keyOf(*body)] = {{position.x * kScale, position.y * kScale}, -body->GetAngle() * 180 / b2_pi};
    }
    return poses;
}

void attach(b2Body& body, const b2Shape& shape, const BodyAttributes& attr) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = attr.density;
    fixture.friction = attr.friction;
    fixture.restitution = attr.restitution;
    // Box2D clones the shape, so the callers may pass one that lives on their stack.
    body.CreateFixture(&fixture);
}

/// Box2D ends the program when it is given corners that enclose nothing.
bool enclosesArea(const std::vector<b2Vec2>& corners) {
    for (const b2Vec2& a : corners) {
        for (const b2Vec2& b : corners) {
            const float base = b2Distance(corners.front(), a);
            // Divided by the base, this is the height of b over the line from the first corner to
            // a, and it must exceed Box2D's slop. With corners at (0,0), (1,0) and (0,1) metres,
            // base and cross product are both 1, which passes; points on one line give 0. Since
            // each pair is tried in both orders, the winding does not matter.
            const float twiceArea = b2Cross(a - corners.front(), b - corners.front());
            if (base > b2_linearSlop && twiceArea > base * b2_linearSlop) return true;
        }
    }
    return false;
}

}  // namespace

// Registers its own address as the listener, so it must not move; PhysicsCore keeps it behind a
// pointer.
struct PhysicsCore::World : b2ContactListener {
    World() { box2d.SetContactListener(this); }

    // Runs inside Step(), while the world is locked and bodies may not be added or removed, so it
    // just notes the keys.
    void BeginContact(b2Contact* contact) override {
        contacts.emplace_back(keyOf(*contact->GetFixtureA()->GetBody()),
                              keyOf(*contact->GetFixtureB()->GetBody()));
    }

    b2World box2d{b2Vec2_zero};
    std::vector<std::pair<int, int>> contacts;
};

PhysicsCore::PhysicsCore() : world_(std::make_unique<World>()) {}

// Defined here, where World is complete, because the unique_ptr has to destroy it.
PhysicsCore::~PhysicsCore() = default;

// Adds four new walls under the same keys at each call, so it is meant to be called once.
void PhysicsCore::initWorld(Vec2 bottomLeft, Vec2 topRight, Vec2 gravity) {
    world_->box2d.SetGravity({gravity.x, gravity.y});
    const Vec2 bottomRight{topRight.x, bottomLeft.y};
    const Vec2 topLeft{bottomLeft.x, topRight.y};
    const std::tuple<Wall, Vec2, Vec2> walls[] = {{WALL_BOTTOM, bottomLeft, bottomRight},
                                                  {WALL_TOP, topLeft, topRight},
                                                  {WALL_LEFT, bottomLeft, topLeft},
                                                  {WALL_RIGHT, bottomRight, topRight}};
    for (const auto& [wall, from, to] : walls) {
        b2EdgeShape edge;
        edge.SetTwoSided(toMetres(from), toMetres(to));
        // The wall bodies sit at the origin, so the edges can be given in world coordinates.
        attach(createBody(wall, {}, BODY_STATIC), edge, {});
    }
}

void PhysicsCore::update(double delay, int velocityIterations, int positionIterations) {
    // A step creates no bodies, so each key found afterwards is in this map too.
    const auto before = posesIn(world_->box2d);
    world_->box2d.Step(static_cast<float>(delay), velocityIterations, positionIterations);
    // Takes the list and leaves an empty one, so the next step starts afresh and handlers cannot
    // disturb the loop below.
    const auto contacts = std::exchange(world_->contacts, {});
    // Walks a snapshot, not Box2D's body list, so a handler may remove bodies during the loop.
    for (const auto& [key, pose] : posesIn(world_->box2d)) {
        // The comparison is exact, so a body at rest is not reported while the smallest move is.
        if (onUpdate_ && pose != before.at(key)) onUpdate_(key, pose.position, pose.rotation);
    }
    for (const auto& [key1, key2] : contacts) {
        if (onContact_) onContact_(key1, key2);
    }
}

PhysicsCore::Body& PhysicsCore::createBody(int key, Vec2 position, BodyType bodyType) {
    b2BodyDef body;
    body.type = static_cast<b2BodyType>(bodyType);
    body.position = toMetres(position);
    body.userData.pointer = static_cast<std::uintptr_t>(key);
    return *world_->box2d.CreateBody(&body);
}

PhysicsCore::Body& PhysicsCore::createCircleBody(int key, Vec2 position, float r, BodyType bodyType,
                                                 const BodyAttributes& attr) {
    require(r > 0, "a circle body needs a radius");
    b2CircleShape circle;
    circle.m_radius = r / kScale;
    Body& body = createBody(key, position, bodyType);
    attach(body, circle, attr);
    return body;
}

PhysicsCore::Body& PhysicsCore::createPolygonBody(int key, Vec2 position, const std::vector<Vec2>& points,
                                                  BodyType bodyType, const BodyAttributes& attr) {
    // With no fixture the body cannot collide, but it can still move and be reported.
    if (points.empty()) return createBody(key, position, bodyType);

    std::vector<b2Vec2> corners(points.size());
    std::ranges::transform(points, corners.begin(), toMetres);
    // Tested on the converted corners, because the slop is a length in metres.
    require(corners.size() <= b2_maxPolygonVertices && enclosesArea(corners),
            "a polygon body needs three to eight points that enclose an area");
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    Body& body = createBody(key, position, bodyType);
    attach(body, polygon, attr);
    return body;
}

void PhysicsCore::removeBody(Body& body) {
    // The reference is invalid from here on, and so are any others to this body.
    world_->box2d.DestroyBody(&body);
}

void PhysicsCore::applyLinearImpulse(Body& body, Vec2 impulse) {
    // An impulse of 320 becomes 10 kilogram-metres a second, which adds 5 metres or 160 pixels a
    // second to a body of 2 kilograms. Without the wake flag, a sleeping body would ignore it.
    body.ApplyLinearImpulseToCenter(toMetres(impulse), /*wake=*/true);
}

void PhysicsCore::setLinearVelocity(Body& body, Vec2 velocity) {
    // Replaces the current velocity, where an impulse adds to it. Box2D ignores this for a static
    // body.
    body.SetLinearVelocity(toMetres(velocity));
}

}  // namespace moonharbor::legacy
