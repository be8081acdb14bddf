// The panel mechanics of the makeup, bridal dress-up and groom dress-up scenes: a panel of
// category buttons (paged two at a time with dimmed arrows, or a fixed column), a side
// panel that slides in once and pages through the chosen category's ten items, lock
// badges on rewarded items, the press bounce on every tapped control, the exits and the
// eyes that follow the finger. Each scene brings its layout tables and how an item is put on.
#pragma once
#include <functional>
#include <span>
#include <vector>

#include "toolkit/ItemLockScene.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

class PanelStudio : public ItemLockScene {
public:
    // What differs between the three scenes' panel rules.
    struct Rules {
        int categories;             // category buttons 1..categories, ten items each
        int toolsPerPage;           // category buttons per bottom page; 0 = a fixed column
        float toolGrowScale;        // scale a shown category button grows to
        bool firstToolOnly;         // a tap takes only the first category button hit
        float sideHiddenX;          // x of the side panel before it slides in
        bool stopSideBeforeSlide;   // the slide-in first stops the side panel's actions
        bool keepRangeOnBadPage;    // an unknown side page keeps the items shown (else page 0)
        bool eyeRotationReset;      // a lift also puts the eyes' rotation back to 0
        bool nextAlwaysAsksAd;      // else Next asks for an advertisement when nothing was locked
    };
    // An item behind a rewarded video; rows are badged in table order.
    struct LockRow {
        int index, category, item;
    };

    // Lock index of `item` (1..10) of `category`, 0 for a free item.
    int getToolNo(int category, int item) const;
    // Slides the side panel in (once) and shows page `sidePage` of `categoryIndex`.
    void BottomPanelTouchManage();
    // Shows the category buttons of page `bottomPage`.
    void BPNextPreviousManage();
    // Puts `selectedItem` of `categoryIndex` on the character.
    virtual void ChangeCharacterItem() = 0;

    bool onTouchBegan(mg::Touch* touch) override;
    void onTouchMoved(mg::Touch* touch) override;
    void onTouchEnded(mg::Touch* touch) override;

    // --- scene state ----------------------------------------------------------------
    mg::Sprite* backgroundSprite = nullptr;
    mg::Layer* characterLayer = nullptr;
    std::vector<mg::Sprite*> bottomTools;  // by category, [0] unused
    mg::Sprite* bottomNextButton = nullptr;  // null for a fixed column
    mg::Sprite* bottomPrevButton = nullptr;
    int bottomPage = 0;
    int firstShownTool = 0, lastShownTool = 0;
    mg::Layer* sidePanelLayer = nullptr;
    mg::Sprite* sideUpButton = nullptr;
    mg::Sprite* sideDownButton = nullptr;
    std::vector<std::vector<mg::Sprite*>> sideItems;  // [category][item], both from 1
    int categoryIndex = 0;
    int sidePage = 0;
    int firstShownItem = 0, lastShownItem = 0;
    int selectedItem = 0;
    std::vector<bool> categoryUsed;  // by category, [0] unused
    mg::Sprite* menuButton = nullptr;
    mg::Sprite* nextButton = nullptr;
    // The eyes that drift towards the finger (none in the groom's scene).
    mg::Sprite* followingEye = nullptr;
    mg::Vec2 eyeBallRestPosition;

protected:
    // The side panel and the figure are laid out upright only.
    bool fitsPortraitDesign() const override { return true; }
    explicit PanelStudio(const Rules& rules) : rules_(rules) {}

    // Items on each side page of `category`.
    virtual int itemsPerPage(int category) const { return 3; }
    // Runs for every tap on a side item, locked or not, before its sound.
    virtual void beforeItemTap(int item) {}
    virtual std::span<const LockRow> lockTable() const = 0;

    // --- building blocks for layout() --------------------------------------------------
    // Category button n (from 1) from files[n-1] at positions[n-1]; the first
    // `shownAtStart` at scale 1, the rest at scale 0.
    void createCategoryButtons(mg::Node* parent, int z, std::span<const std::string> files,
                               std::span<const mg::Vec2> positions, int shownAtStart);
    // The paged bottom panel, lowered by phonePosChange / 3: "panel.png", the page arrows
    // (next points right, previous is mirrored and starts dimmed) and the category buttons
    // from `files` at `positions`, the first page shown.
    void createPagedBottomPanel(mg::Node* parent, int z, std::span<const std::string> files,
                                std::span<const mg::Vec2> positions);
    // The side panel layer (off-screen): "SP_panel.png", then its up and down arrows.
    void createSidePanelLayer(mg::Vec2 panelPos, bool mirrored, mg::Vec2 upPos, mg::Vec2 downPos,
                              uint8_t upOpacity);
    // All side items, z 0: picture and slot by (category, item).
    void createSideItems(const std::function<std::string(int, int)>& file,
                         const std::function<mg::Vec2(int, int)>& slot, float startScale);
    // The badges of the lock table, in its order.
    void addLockBadges();
    void createTopButtons();
    // Once every category is in categoryUsed: sets `done`, the completion burst, Next pulsing.
    void completeWhenAllUsed(bool& done);

    const Rules rules_;

private:
    bool hit(const mg::Node* n) const;
    // An arrow takes a tap when bright and still.
    bool arrowTakes(const mg::Node* arrow) const;
    bool tapSideItems();
};
