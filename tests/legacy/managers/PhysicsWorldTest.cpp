/*
 * Drives the physics world in steps of a sixtieth of a second and checks where bodies come to rest
 * and which contacts are reported. Movement callbacks store the latest position per body id, and
 * contact callbacks append id pairs in order. Keys count up from 1, which lets the tests name
 * bodies by number.
 */
#include <gmock/gmock.h>

#include "engine/base/Contract.h"
#include "legacy/managers/PhysicsWorld.h"

namespace moonharbor::legacy {
namespace {

using NodePtr = PhysicsWorld::NodePtr;
using ::testing::ElementsAre;
using ::testing::Pair;

class PhysicsWorldTest : public ::testing::Test {
protected:
    int addBall(Vec2 position, Vec2 velocity = {}) {
        const auto onMove = [this](const NodePtr& node, Vec2 now, float) { positions[*node->bodyId] = now; };
        const int key =
            world.createCircleBody(std::make_shared<PhysicsNode>(), onMove, position, 10, BODY_DYNAMIC);
        world.setLinearVelocity(key, velocity);
        return key;
    }

    void run(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            world.update(1. / 60);
        }
    }

    PhysicsWorld world;
    std::map<int, Vec2> positions;
    std::vector<std::pair<int, int>> contacts;
};

TEST_F(PhysicsWorldTest, BodiesFallOntoTheFloorAndOntoEachOther) {
    world.initWorld({0, 0}, {400, 400});
    const int ball = addBall({50, 300});
    const int removed = addBall({100, 300});
    const auto shelf = std::make_shared<PhysicsNode>();
    // Created without a body type, the shelf is static, so a call to its movement callback is an
    // error.
    world.createPolygonBody(shelf, [](auto&&...) { ADD_FAILURE() << "a static body moved"; }, {200, 100},
                            {{-50, 0}, {50, 0}, {50, 20}, {-50, 20}});
    world.removeBody(removed);
    // An impulse on a removed body must be ignored.
    world.applyLinearImpulse(removed, {1, 1});
    // Three points on one line enclose no area and are refused.
    EXPECT_THROW(world.createPolygonBody({}, {}, {}, {{0, 0}, {10, 10}, {20, 20}}), ContractError);
    const int shelved = addBall({200, 300});
    // The removed body's key 2 is not reused, and the refused polygon used up none.
    EXPECT_EQ(shelved, 4);
    world.registerContactCallback([&](auto& a, auto& b) { contacts.emplace_back(*a->bodyId, *b->bodyId); });

    run(3);
    // At rest, a ball's centre is one radius above its support: 10 on the floor, and 100 + 20 + 10
    // = 130 on the shelf.
    EXPECT_NEAR(positions[ball].y, 10, 1);
    EXPECT_NEAR(positions[shelved].y, 130, 1);
    EXPECT_FALSE(positions.contains(removed));
    // Landing on the floor is not reported here; walls have their own callbacks.
    EXPECT_THAT(contacts, ElementsAre(Pair(*shelf->bodyId, shelved)));

    world.applyLinearImpulse(ball, {0, 100});
    run(0.2);
    EXPECT_GT(positions[ball].y, 40);
    world.removeAllBody();
    // Only the test's own pointer is left, so the world has let go of the node.
    EXPECT_EQ(shelf.use_count(), 1);
}

TEST_F(PhysicsWorldTest, EachWallReportsToItsOwnCallback) {
    world.initWorld({0, 0}, {400, 400}, {0, 0});
    for (const Wall wall : {WALL_BOTTOM, WALL_TOP, WALL_LEFT, WALL_RIGHT}) {
        world.registerWallContactCallback(
            wall, [&](Wall hit, auto& node) { contacts.emplace_back(hit, *node->bodyId); });
    }
    world.unRegisterWallContactCallback(WALL_RIGHT);
    // Distances are chosen to fix the order: at speed 200 the balls have gaps of 40, 90 and 140 to
    // cover, which takes 0.2, 0.45 and 0.7 seconds. The fourth also hits after 0.2 seconds, but
    // its wall has no callback any more.
    addBall({200, 350}, {0, 200});
    addBall({100, 200}, {-200, 0});
    addBall({200, 150}, {0, -200});
    addBall({350, 200}, {200, 0});
    run(2);
    EXPECT_THAT(contacts, ElementsAre(Pair(WALL_TOP, 1), Pair(WALL_LEFT, 2), Pair(WALL_BOTTOM, 3)));
}

TEST_F(PhysicsWorldTest, ABodyRemovedByOneContactIsSparedTheStepsOtherContacts) {
    world.initWorld({0, 0}, {400, 400}, {0, 0});
    const int middle = addBall({200, 200});
    // With radius 10 and centres 15 apart, both neighbours overlap the middle ball from the start,
    // so two contacts begin in the same step.
    addBall({185, 200});
    addBall({215, 200});
    world.registerContactCallback([&](const NodePtr& older, const NodePtr& newer) {
        // Removes a body and adds another from inside the callback. The second contact still
        // pending for the removed body must then be dropped, leaving one pair.
        world.removeBody(middle);
        contacts.emplace_back(*older->bodyId, *newer->bodyId);
        addBall({50, 50});
    });
    run(0.5);
    EXPECT_THAT(contacts, ElementsAre(Pair(middle, ::testing::_)));
}

}  // namespace
}  // namespace moonharbor::legacy
