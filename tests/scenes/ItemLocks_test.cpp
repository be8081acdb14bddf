// Items locked behind a rewarded video: a locked item is not applied, a video closed early
// or offline keeps it locked, a watched one removes the badge 0.1 s after the scene
// resumes, index 0 is never locked, and a restart locks everything again.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppDelegate.h"
#include "toolkit/ItemLockScene.h"
#include "harness/GameHarness.h"
#include "toolkit/Toolkit.h"

using namespace mg;

namespace {
// Three items in a row; item i has lock index i. A tap applies the item unless it is locked.
class LockProbe : public ItemLockScene {
public:
    static inline std::string name = "LockProbe";
    static std::shared_ptr<Scene> createScene() { return createSceneOf<LockProbe>(); }
    std::string className() const override { return name; }

    bool onTouchBegan(Touch* t) override {
        ItemLockScene::onTouchBegan(t);
        for (int i = 0; i < 3; ++i) {
            if (!items[i]->boundingBox().containsPoint(touchPoint)) continue;
            TapItem();
            if (!tapLockedItem(i)) applied.push_back(i);
            break;
        }
        return true;
    }
    Sprite* items[3] = {};
    std::vector<int> applied;

protected:
    bool layout() override {
        for (int i = 0; i < 3; ++i) {
            items[i] = createSprite(this, "Next.png", itemPos(i), 1);
            addToolLock(items[i], i);
        }
        return true;
    }

public:
    static Vec2 itemPos(int i) { return {200.0f + 150 * i, 300}; }
};

struct Probe {
    GameHarness& h;
    LockProbe* scene;
    Scene* root;
    explicit Probe(GameHarness& harness) : h(harness) {
        h.show(LockProbe::createScene());
        scene = h.layer<LockProbe>();
        root = h.running();
        h.wait(2.05);
    }
    void tap(int i) { h.tap(LockProbe::itemPos(i)); }
    // Frames until the probe is on top again (the video screen popped itself).
    void waitForReturn() {
        for (int i = 0; i < 600 && h.running() != root; ++i) h.frame();
        ASSERT_EQ(h.running(), root);
    }
};
}  // namespace

TEST(ItemLocks, LockedItemIsNotAppliedAndStaysLockedWithoutAReward) {
    for (bool online : {true, false}) {  // video closed early; no connection at all
        GameHarness h({.launch = false});
        h.host().online = online;
        h.store().set<bool>("LockProbe_1", true);
        Probe p(h);
        ASSERT_TRUE(p.scene->lockBadges.at(1)->isVisible());
        EXPECT_FALSE(p.scene->allItemsUnlocked);
        p.tap(1);
        EXPECT_TRUE(p.scene->applied.empty()) << online;
        EXPECT_EQ(p.scene->pendingLockIndex, 1);
        EXPECT_EQ(h.runningName(), "LoadingVideo");
        p.waitForReturn();
        h.wait(0.5);
        EXPECT_EQ(h.host().count("ShowRewardedVideo"), online ? 1 : 0);
        EXPECT_EQ(p.scene->lockBadges.at(1)->opacity(), 255) << online;
        EXPECT_TRUE(h.store().get<bool>("LockProbe_1", false)) << online;
        p.tap(1);  // the player may try again
        EXPECT_EQ(h.runningName(), "LoadingVideo");
        EXPECT_TRUE(p.scene->applied.empty());
    }
}

TEST(ItemLocks, WatchedVideoClearsTheBadgeJustAfterTheSceneResumes) {
    GameHarness h({.launch = false});
    h.store().set<bool>("LockProbe_2", true);
    Probe p(h);
    p.tap(2);
    h.wait(1.1);
    ASSERT_EQ(h.host().count("ShowRewardedVideo"), 1);
    h.hostReward();
    p.waitForReturn();
    Sprite* badge = p.scene->lockBadges.at(2);
    h.wait(0.05);
    EXPECT_EQ(badge->opacity(), 255);
    h.wait(0.07);
    EXPECT_EQ(badge->opacity(), 0);
    EXPECT_FALSE(h.store().get<bool>("LockProbe_2", true));
    p.tap(2);  // now it applies
    EXPECT_EQ(p.scene->applied, std::vector<int>{2});
    EXPECT_EQ(h.runningName(), "LockProbe");
}

TEST(ItemLocks, IndexZeroIsNeverLocked) {
    GameHarness h({.launch = false});
    h.store().set<bool>("LockProbe_0", true);
    Probe p(h);
    EXPECT_FALSE(p.scene->checkIsToolLock(0));
    EXPECT_EQ(p.scene->lockBadges.count(0), 0u);
    p.tap(0);
    EXPECT_EQ(p.scene->applied, std::vector<int>{0});
    EXPECT_EQ(h.runningName(), "LockProbe");
}

TEST(ItemLocks, RestartLocksEveryItemAgain) {
    char tmpl[] = "/tmp/marigold-locks-XXXXXX";
    const std::string data = mkdtemp(tmpl);
    LockProbe::name = "HandDecoration";
    {
        GameHarness h({.dataDir = data});
        Probe p(h);
        ASSERT_TRUE(p.scene->checkIsToolLock(2));
        p.tap(2);
        h.wait(1.1);
        h.hostReward();
        p.waitForReturn();
        h.wait(0.2);
        ASSERT_FALSE(h.store().get<bool>("HandDecoration_2", true));
        h.store().set<bool>("MakeupView_7", false);
        h.store().flush();
    }
    {
        GameHarness h({.dataDir = data});
        for (const std::string& key : lockKeysInSeedOrder())
            EXPECT_TRUE(h.store().get<bool>(key, false)) << key;
        Probe p(h);
        EXPECT_TRUE(p.scene->lockBadges.at(2)->isVisible());
        p.tap(2);
        EXPECT_TRUE(p.scene->applied.empty());
    }
    LockProbe::name = "LockProbe";
    std::filesystem::remove_all(data);
}
