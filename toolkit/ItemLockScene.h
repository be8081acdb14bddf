// Items offered only after a rewarded video. A scene with lockable items derives from this:
// it maps (category, item) to a lock index with getToolNo, badges each lockable item with
// addToolLock, and routes taps through tapLockedItem, which pushes the rewarded-video screen
// and checks for the reward 0.1 s after the scene resumes.
#pragma once
#include <map>
#include <string>

#include "engine/nodes/Sprite.h"
#include "toolkit/SceneFrame.h"

class ItemLockScene : public SceneFrame {
public:
    // The persisted key of a lock index: "<class>_<n>"; true while locked.
    virtual std::string lockKey(int n) const;
    bool checkIsToolLock(int n) const;  // index 0 is never locked
    void addToolLock(mg::Node* item, int n);
    void checkForVideoCompletion();
    // For a tap on an item with lock index n: when it is locked, starts the video flow and
    // returns true (the item is not applied); otherwise returns false.
    bool tapLockedItem(int n);

    std::map<int, mg::Sprite*> lockBadges;
    int pendingLockIndex = 0;
    bool allItemsUnlocked = true;
};
