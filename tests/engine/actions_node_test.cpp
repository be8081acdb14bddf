// Actions run by nodes through the frame loop: how many are running, callbacks that stop,
// replace or remove the node in the middle of a sequence, remove-self, and one recipe
// cloned onto many nodes. Run under the sanitizers to catch any use of freed state.
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/ActionScheduler.h"
#include "engine/nodes/Node.h"

namespace mg {
namespace {

class ActionsOnNodes : public testing::Test {
protected:
    void SetUp() override {
        ActionScheduler::reset();
        root = Node::create();
        root->onEnter();
        node = Node::create();
        root->addChild(node);
    }
    void TearDown() override { ActionScheduler::reset(); }
    static void frame(float dt) { ActionScheduler::update(dt); }

    NodePtr root, node;
};

TEST_F(ActionsOnNodes, ASequenceCountsAsOneAndAFinishedActionIsGoneAfterItsStep) {
    node->runAction(sequence(moveBy(0.5f, {10, 0}), moveBy(0.5f, {10, 0})));
    node->runAction(delayTime(0.2f));
    node->runAction(repeatForever(rotateBy(1, 360)));
    node->runAction(callFunc([] {}));
    EXPECT_EQ(node->numberOfRunningActions(), 4);
    frame(0.1f);
    EXPECT_EQ(node->numberOfRunningActions(), 3);  // the callback ended in that step
    frame(0.1f);
    EXPECT_EQ(node->numberOfRunningActions(), 2);  // and so did the delay
    frame(0.8f);
    EXPECT_EQ(node->numberOfRunningActions(), 1);  // only the forever is left
    EXPECT_EQ(node->positionX(), 20);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionsOnNodes, CallbackThatStopsAllActionsEndsTheSequenceThere) {
    bool ranAfter = false;
    node->runAction(sequence(moveTo(0.25f, {100, 0}), callFunc([this] { node->stopAllActions(); }),
                             moveTo(0.25f, {0, 0}), callFunc([&] { ranAfter = true; })));
    node->runAction(rotateBy(1, 90));
    frame(0.3f);  // the overshoot of 0.05 s must not reach the second move
    EXPECT_EQ(node->position(), Vec2(100, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    const float turned = node->rotation();
    frame(1.0f);
    EXPECT_FALSE(ranAfter);
    EXPECT_EQ(node->position(), Vec2(100, 0));
    EXPECT_EQ(node->rotation(), turned);
}

TEST_F(ActionsOnNodes, CallbackThatStopsAllInsideNestedLoopsEndsEveryLevel) {
    int calls = 0;
    node->runAction(repeatForever(spawn(delayTime(0.2f), sequence(delayTime(0.1f), callFunc([&] {
                                                                      ++calls;
                                                                      node->stopAllActions();
                                                                  })))));
    frame(0.25f);
    frame(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionsOnNodes, CallbackThatReplacesTheActionsStartsTheNewOneNextFrame) {
    bool ranAfter = false;
    node->runAction(sequence(callFunc([this] {
                                 node->stopAllActions();
                                 node->runAction(moveBy(1, {10, 0}));
                             }),
                             callFunc([&] { ranAfter = true; })));
    frame(0.5f);
    EXPECT_FALSE(ranAfter);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    EXPECT_EQ(node->positionX(), 0);
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->positionX(), 5);
}

TEST_F(ActionsOnNodes, RemoveSelfInsideASequenceRemovesAndStopsTheNode) {
    bool ranAfter = false;
    node->runAction(sequence(moveBy(0.2f, {10, 0}), removeSelf(), callFunc([&] { ranAfter = true; })));
    node->runAction(moveBy(1, {0, 10}));
    std::weak_ptr<Node> watch = node;
    node.reset();  // the tree is the only owner: removal destroys the node right after the frame
    frame(0.3f);
    EXPECT_TRUE(root->children().empty());
    EXPECT_TRUE(watch.expired());
    frame(0.3f);
    EXPECT_FALSE(ranAfter);
}

TEST_F(ActionsOnNodes, RemoveSelfOfAKeptNodeLeavesItWithNoActions) {
    node->runAction(sequence(removeSelf(), moveBy(1, {10, 0})));
    node->runAction(fadeOut(1));
    frame(0.1f);
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    EXPECT_EQ(node->positionX(), 0);
    EXPECT_EQ(node->opacity(), 255);
}

TEST_F(ActionsOnNodes, OneRecipeClonedOntoManyNodes) {
    const auto bounce = sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.0f));
    std::vector<NodePtr> nodes;
    for (int i = 0; i < 3; ++i) {
        nodes.push_back(Node::create());
        root->addChild(nodes.back());
        nodes.back()->runAction(bounce->clone());
        frame(0.1f);  // each starts a frame later than the one before
    }
    // 0.3, 0.2 and 0.1 s into the 0.4 s bounce.
    EXPECT_NEAR(nodes[0]->scale(), 0.95f, 1e-5);
    EXPECT_NEAR(nodes[1]->scale(), 0.9f, 1e-5);
    EXPECT_NEAR(nodes[2]->scale(), 0.95f, 1e-5);
    for (int ended = 0; ended < 3; ++ended) {  // one ends per frame, oldest first
        EXPECT_EQ(nodes[ended]->numberOfRunningActions(), 1);
        frame(0.1f);
        EXPECT_EQ(nodes[ended]->numberOfRunningActions(), 0);
        if (ended < 2) {
            EXPECT_EQ(nodes[ended + 1]->numberOfRunningActions(), 1);
        }
    }
    for (const auto& n : nodes) {
        EXPECT_EQ(n->scale(), 1.0f);
        EXPECT_EQ(n->numberOfRunningActions(), 0);
    }
}

// Which recipes the scheduler must guard (keep the node alive, walk a copy of its list):
// anything that can run game code or change the tree, however deeply nested.
TEST(ActionGuard, OnlyActionsThatCanRunGameCodeAskForIt) {
    struct Case {
        const char* what;
        ActionPtr action;
        bool runsGameCode;
    };
    Case cases[] = {
        {"move", moveBy(1, {1, 0}), false},
        {"eased move", easeSineInOut(moveBy(1, {1, 0})), false},
        {"delay", delayTime(1), false},
        {"fade", fadeOut(1), false},
        {"place/show/hide", sequence(place({1, 1}), show(), hide(), toggleVisibility()), false},
        {"loop of moves", repeatForever(sequence(moveBy(1, {1, 0}), moveBy(1, {-1, 0}))), false},
        {"callback", callFunc([] {}), true},
        {"remove self", removeSelf(), true},
        {"callback at the end of a sequence", sequence(moveBy(1, {1, 0}), callFunc([] {})), true},
        {"callback in a spawn", spawn(fadeOut(1), callFunc([] {})), true},
        {"remove self in a repeat", repeat(sequence(delayTime(1), removeSelf()), 2), true},
        {"callback deep in a loop", repeatForever(sequence(delayTime(1), spawn(scaleTo(1, 2), callFunc([] {})))),
         true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.action->runsGameCode(), c.runsGameCode) << c.what;
}

// A callback that lets go of nodes on both sides of its own in the update list, and starts
// a new node moving: the gone ones drop out, the rest keep moving, the new one starts next
// frame. Under the sanitizers this also proves nothing freed is touched.
TEST_F(ActionsOnNodes, CallbackReleasingNodesAroundItKeepsTheRestRunning) {
    std::vector<NodePtr> movers;
    for (int i = 0; i < 4; ++i) {
        movers.push_back(Node::create());
        root->addChild(movers.back());
        if (i == 2) {
            movers.back()->runAction(sequence(delayTime(0.1f), callFunc([&] {
                root->removeChild(movers[1].get());  // advanced already this frame
                root->removeChild(movers[3].get());  // not yet reached
                movers[1].reset();
                movers[3].reset();
                auto late = Node::create();
                root->addChild(late);
                late->runAction(moveBy(1, {10, 0}));
                movers.push_back(late);
            })));
        } else {
            movers.back()->runAction(moveBy(1, {10, 0}));
        }
    }
    frame(0.1f);
    EXPECT_EQ(movers[1], nullptr);
    EXPECT_EQ(movers[3], nullptr);
    EXPECT_NEAR(movers[0]->positionX(), 1, 1e-5);
    EXPECT_EQ(movers[4]->positionX(), 0);  // started during the pass: moves from the next one
    frame(0.1f);
    EXPECT_NEAR(movers[0]->positionX(), 2, 1e-5);
    EXPECT_NEAR(movers[4]->positionX(), 1, 1e-5);
    EXPECT_EQ(ActionScheduler::registeredCount(), 2u);  // the gone, and the one with nothing left, dropped
}

// A node that ran a callback recipe, had it stopped, and then runs another one whose
// callback lets go of the node's last owner: the scheduler still guards it.
TEST_F(ActionsOnNodes, AStoppedCallbackRecipeDoesNotUnguardTheNextOne) {
    Action* first = node->runAction(sequence(delayTime(1), callFunc([] {})));
    node->runAction(moveBy(1, {10, 0}));
    node->stopAction(first);
    bool ran = false;
    node->runAction(sequence(delayTime(0.1f), callFunc([&] {
        root->removeChild(node.get());
        node.reset();
        ran = true;
    }), moveBy(1, {10, 0})));
    frame(0.2f);
    EXPECT_TRUE(ran);
    EXPECT_EQ(node, nullptr);
    frame(0.2f);
    EXPECT_EQ(ActionScheduler::registeredCount(), 0u);
}

// A node started during the pass while every node before it was kept: it joins the list
// in place and keeps running on the following frames.
TEST_F(ActionsOnNodes, ANodeStartedWhileNothingWasDroppedKeepsRunning) {
    auto late = Node::create();
    root->addChild(late);
    node->runAction(moveBy(1, {10, 0}));
    node->runAction(sequence(delayTime(0.1f), callFunc([&] { late->runAction(moveBy(1, {10, 0})); })));
    frame(0.1f);
    for (int i = 1; i <= 3; ++i) {
        frame(0.1f);
        EXPECT_NEAR(late->positionX(), float(i), 1e-5) << "frame " << i;
    }
}

}  // namespace
}  // namespace mg
