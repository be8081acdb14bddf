// The mehndi levels' shared loop: six design categories on a two-page bottom panel, each
// tap putting the category's next design (1..10, then 1 again) on the body, three categories
// behind a rewarded video, and the celebration once every category has been applied.
// A mehndi scene brings its category table, its body and the points category 3 jumps to.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/ItemLockScene.h"
#include "engine/nodes/Sprite.h"

namespace mehndi {

struct CategoryRow {
    const char* button;         // the category's button on the panel
    mg::Vec2 buttonPos;         // phonePosChange / 3 is taken off y
    int page;                   // 0 or 1
    int lockIndex;              // 0: never locked
    const char* designPattern;  // filled with (category - 1, design number)
    mg::Vec2 itemPos;           // category 3 leaves it at its first tap
    float scale;
    int z;
};

struct MehndiTables {
    std::array<CategoryRow, 6> categories;
    const char* startPicture;  // category 1 before its first tap
};

inline constexpr int kDesigns = 10;
// The opacity that marks an applied category (it looks fully opaque).
inline constexpr uint8_t kApplied = 254;

}  // namespace mehndi

class MehndiScene : public ItemLockScene {
public:
    bool onTouchBegan(mg::Touch* touch) override;

    void CreateAll();
    // Shows the panel page held in bottomPage.
    void BPNextPreviousManage();
    // Lock index of item `item` (= category - 1) of `category`; 0 when never locked.
    int getToolNo(int category, int item) const;
    virtual const mehndi::MehndiTables& tables() const = 0;
    // Where category 3's design may land, one chosen at random at each tap.
    virtual const std::vector<mg::Vec2>& jumpPoints() const = 0;

    mg::Sprite* toolPanel = nullptr;
    std::vector<mg::Sprite*> bottomTools;
    mg::Sprite* bottomNextButton = nullptr;
    mg::Sprite* bottomPrevButton = nullptr;
    int bottomPage = 0;
    int categoryIndex = 0;
    std::array<int, 7> designCounters{};  // by category 1..6; 0 = nothing applied yet
    std::vector<mg::Sprite*> handItems;   // by category - 1
    mg::Sprite* shineSprite = nullptr;
    mg::Sprite* menuButton = nullptr;
    mg::Sprite* nextButton = nullptr;

protected:
    // The hand and the leg are laid out upright only.
    bool fitsPortraitDesign() const override { return true; }
    bool layout() override;
    virtual int levelNumber() const = 0;
    // The hand or leg, its shine and whatever belongs to them.
    virtual void createBody() = 0;

private:
    bool arrowTapped(mg::Sprite* arrow, int step);
    // False when the category is locked (the rewarded video has been asked for).
    bool applyCategory(int i);
};
