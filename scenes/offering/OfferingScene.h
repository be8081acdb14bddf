// Drag-to-place offerings, shared by the three Ganesh stages: pictures in a bottom panel,
// a copy that follows the finger 100 points above it while its place blinks, placed when
// the copy covers the place's centre, or flown back to the panel (touch locked 0.5 s).
// Each stage brings its table of offerings and what a placement leads to.
#pragma once
#include <string>
#include <vector>

#include "scenes/offering/RitualScene.h"

// One offering: its panel picture, the picture dragged and placed, where it sits in the
// panel (panel space) and the centre of its place (layer space).
struct Offering {
    std::string panelPicture, usePicture;
    mg::Vec2 panelPosition;
    mg::Vec2 place;
};

// How a released offering goes home.
struct ReturnFlight {
    bool toPanel;      // to its panel picture (else to where it was picked up)
    float flight;      // seconds of the flight
    float panelDelay;  // seconds until the panel picture shows again
};

class OfferingScene : public RitualScene {
public:
    mg::Sprite* toolPanel = nullptr;       // "panel.png", anchored at its bottom centre
    std::vector<mg::Sprite*> panelItems;   // children of toolPanel
    std::vector<mg::Sprite*> dragItems;    // the copies that follow the finger
    std::vector<mg::Sprite*> placedItems;  // at their places; tag 2 once placed
    int selectedItem = -1;                 // index being dragged, -1 none
    int placedCount = 0;
    mg::Vec2 dragStart;  // touchPoint when the offering was picked

    bool onTouchBegan(mg::Touch* touch) override;
    void onTouchMoved(mg::Touch* touch) override;
    void onTouchEnded(mg::Touch* touch) override;

    // Blinking place: forever fade to 150 over 0.5 s, fade out over 0.5 s.
    static mg::ActionPtr placeBlink();

protected:
    // The panel at `panelPosition` (z 8) with the rows' panel items, drag items out of sight
    // (z 8) and placed items at their places (at `placedZ`, opacity 0).
    void createOfferings(mg::Vec2 panelPosition, const std::vector<Offering>& rows, int placedZ = 2);

    // Scene rules tried after the buttons and before the panel; true when one took the touch.
    virtual bool tapRules() { return false; }
    // Whether panel item i may be picked (its box was hit): default, not yet placed.
    virtual bool canPick(int i) const;
    // The pick after its common start (sound, selection, unplaced places hidden):
    // by default the drag starts and the place blinks.
    virtual void takeOffering(int i);
    // Each move of a picked offering, after its copy followed the finger: by default it is
    // placed once it covers its place.
    virtual void dragMoved(int i);
    // After a placement: the scene's counting and what comes next.
    virtual void offeringPlaced(int i) = 0;

    // Index of the pickable panel item under touchPoint, -1 none.
    int offeringAt() const;
    void startDrag(int i);
    bool fits(int i) const;  // drag item i's box holds the centre of place i, not yet placed
    // Place i shown for good (tag 2), its copy out of sight, a burst there, nothing selected.
    void placeOffering(int i);
    // Panel item i moves over 0.5 s to the risen spot, with an elastic end.
    void rise(int i);
    // Where the panel item that is up stands, in the panel's space.
    mg::Vec2 risenSpot() const;

    ReturnFlight returnFlight{true, 0.5f, 0.49f};
    float riseHeight = 110;

private:
    void sendBack(int i);
};
