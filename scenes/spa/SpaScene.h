// The spa levels' shared mechanics: a paged tool panel, tools carried under the finger with
// their grip offsets, the spot rules (foam, water drops, mask brush, towel: which spots a
// tool changes, from what to what, and what ends its step) and the nail rules (cutter,
// file), the rubbing-sound cool-down and sending a tool back to its slot. A spa scene brings
// its tables and the rules of its own tools.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "scenes/spa/SpaRules.h"
#include "toolkit/SceneFrame.h"

namespace spa {

// Where the tool in hand sits from the finger, before phonePosChange / 3 is added to y:
// (0, 0), (0, 100), or (-w/2, h/2) of the tool's own size.
enum class Grip { AtFinger, Above, LowerLeft };

struct ToolRow {
    ToolKind kind;
    const char* icon;
    const char* inHand;
    mg::Vec2 iconPos;  // in the panel's space
    int page;
    Grip grip;
    int shownOpacity = -1;  // icon opacity whenever its page is shown; -1 leaves it
    int underlay = -1;      // underlay that leaves the panel with the tool and comes back with it
};

struct UnderlayRow {
    const char* picture;
    mg::Vec2 pos;  // in the panel's space
    int page;
};

struct Placed {
    const char* picture;
    mg::Vec2 pos;
};

// Everything a spa scene lays out differently.
struct SpaTables {
    std::vector<ToolRow> tools;
    std::vector<UnderlayRow> underlays;
    std::array<mg::Vec2, 21> spotPositions;
    std::array<mg::Vec2, 5> nailPoints, nailToolPoints;
    const char* nailPattern;  // %d = 1..5
    Placed nailOverlay, mask, dust;
};

// The eight care tools every spa scene starts with (soap, shower, towel, mask brush, shower,
// towel, nail cutter, nail file) followed by the scene's own; and their panel underlays
// (the soap dish, the mask bottle) followed by the scene's own.
std::vector<ToolRow> careToolsAnd(std::vector<ToolRow> own);
std::vector<UnderlayRow> careUnderlaysAnd(std::vector<UnderlayRow> own);

// Where both nail steps celebrate.
inline constexpr mg::Vec2 kNailBurstPoint{396, 598};

}  // namespace spa

class SpaScene : public SceneFrame {
public:
    bool onTouchBegan(mg::Touch* touch) override;
    void onTouchMoved(mg::Touch* touch) override;
    void onTouchEnded(mg::Touch* touch) override;

    void CreateAll();
    void createPanel();
    // Clears the spots and shows the page held in panelPage.
    void setPanel();
    // Grip offset of selectedTool, phonePosChange / 3 included.
    mg::Vec2 adjustPosition() const;
    // Sweeps maskProbe from the finger back along its last movement (nothing for 1 pt or less).
    void drawTexture(mg::Touch* touch, mg::Vec2 offset);
    // Ends the use of the held tool and flies it back to its slot; progress stays.
    void toolTouchEnd();
    // Spot i becomes a drop dripping forever at its home position.
    void makeDrop(int i);
    // Where icon i sits, in the layer's space (the slot a tool flies back to).
    mg::Vec2 iconPositionInLayer(int i) const;
    spa::SpotState spotState(int i) const;
    spa::NailState nailState(int k) const;
    // Plays `file` through playSFX unless the previous rubbing sound's cool-down still runs.
    void rubbingSound(const std::string& file, float coolDown);

    int selectedTool = -1;
    int panelPage = 0;
    mg::Sprite* toolPanel = nullptr;
    std::vector<mg::Sprite*> panelTools;
    std::vector<mg::Sprite*> panelUnderlays;
    std::vector<mg::Sprite*> toolsInHand;
    std::vector<mg::Sprite*> spots;
    std::array<mg::Vec2, 21> spotPositions{};
    std::vector<mg::Sprite*> nailSprites;
    std::array<mg::Vec2, 5> nailPoints{}, nailToolPoints{};
    int nailCount = 0;
    int soapCount = 0;
    mg::Sprite* soundGuard = nullptr;
    int loopSoundId = 0;
    mg::Sprite* backgroundSprite = nullptr;
    mg::Sprite* dustSprite = nullptr;
    mg::Sprite* maskSprite = nullptr;
    mg::Sprite* maskProbe = nullptr;
    mg::Sprite* fileProbe = nullptr;
    mg::ParticleSystem* waterParticle = nullptr;
    mg::ParticleSystem* foamParticle = nullptr;
    mg::ParticleSystem* perfumeParticle = nullptr;
    mg::Sprite* menuButton = nullptr;
    mg::Sprite* nextButton = nullptr;

    // The scene's tools, pictures and points.
    virtual const spa::SpaTables& tables() const = 0;

protected:
    // The hand and the leg are laid out upright only.
    bool fitsPortraitDesign() const override { return true; }
    bool layout() override;
    virtual int levelNumber() const = 0;
    // The scene's body (hand or leg and what belongs to it), built first by CreateAll.
    virtual void createBody() = 0;
    // Whatever the scene adds over the panel (the plate's rose, the fish tank).
    virtual void createExtras() {}
    // False while something covers the panel, so no tool can be taken.
    virtual bool toolsOffered() const { return true; }
    // A Tapped tool was tapped (selectedTool is i until this returns).
    virtual void tapTool(int i) {}
    // An Own tool was taken: by default it goes under the finger like any other.
    virtual void takeOwnTool(int i) { putInHand(i); }
    // An Own tool was moved.
    virtual void moveOwnTool(int i) {}

    void putInHand(int i);
    // A short wait on the background, then `then` (the steps' delayed follow-ups).
    void afterStep(float delay, std::function<void()> then);
    // The phase-complete burst's companion: Next starts to pulse (once).
    void startNextPulse();

private:
    void takeTool(int i);
    // The soap's foam and the shower's water follow the tool.
    void aimParticles(spa::ToolKind kind, mg::Sprite* held);
    void setSpotState(int i, spa::SpotState state);
    // One move of tool t over the spots under it, by its rule; the step may end.
    void workSpots(int t, const spa::SpotRule& rule);
    mg::Rect reachOf(const spa::SpotRule& rule, int t) const;
    // Spot i, taken by the rule, gets one more pass; true when it changed state.
    bool passOver(const spa::SpotRule& rule, int i, bool& unfinished);
    void spotStepDone(int t, const spa::SpotRule& rule);
    // One move of tool t: the first nail under it that its rule takes is treated.
    void workNails(int t, const spa::NailRule& rule);
    // Treats one nail: the tool rests at its point, the step may end.
    void nailTreated(int t, int nailsWhenDone);
    // A shower, towel or brush step is over: the rubbing stops, a burst at the centre, the
    // tool goes back, touch rests 1 s, and `then` follows 0.6 s later.
    void finishSpotStep(std::function<void()> then);
    void stopRubbing();
};
