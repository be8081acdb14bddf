/*
 * Keeps one stored flag per lock index and shows it as a badge on the item. A tap on a locked item
 * pushes the video screen and queues a check, which clears the flag and hides the badge once the
 * bridge reports a finished video.
 */
#include "toolkit/ItemLockScene.h"

#include <cassert>

#include "bridge/BridgeClass.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "toolkit/Routes.h"
#include "toolkit/Toolkit.h"

using namespace mg;

std::string ItemLockScene::lockKey(int n) const { return className() + "_" + std::to_string(n); }

// An index with no stored flag counts as unlocked.
bool ItemLockScene::checkIsToolLock(int n) const { return n > 0 && userDefault().get<bool>(lockKey(n), false); }

void ItemLockScene::addToolLock(Node* item, int n) {
    if (!item || n <= 0) return;
    const Size s = item->contentSize();
    Sprite* badge = createSprite(item, "VideoLock.png", {s.width / 2, s.height / 2}, 0);
    const bool locked = checkIsToolLock(n);
    badge->setVisible(locked);
    lockBadges[n] = badge;
    if (locked) allItemsUnlocked = false;
}

void ItemLockScene::checkForVideoCompletion() {
    if (!BridgeClass::checkRewardedVideoCompleted()) return;
    auto it = lockBadges.find(pendingLockIndex);
    if (it != lockBadges.end()) it->second->setOpacity(0);
    userDefault().set<bool>(lockKey(pendingLockIndex), false);
}

bool ItemLockScene::tapLockedItem(int n) {
    if (n <= 0 || !checkIsToolLock(n)) return false;
    assert(routes().rewardedVideo && "the game's start-up installs the routes");
    if (routes().rewardedVideo) Director::get().pushScene(routes().rewardedVideo(1, true));
    // The queued check finds its flag and badge through this index alone, so it is set before that
    // action can run.
    pendingLockIndex = n;
    runAction(sequence(delayTime(0.1f), callFunc([this] { checkForVideoCompletion(); })));
    return true;
}
