// The pick, drag, place and fly-back rules of the offering panels.
#include "scenes/offering/OfferingScene.h"

#include "engine/actions/Actions.h"

using namespace mg;

// The blink never ends by itself and keeps writing the opacity, so whoever shows or hides a place
// must stop its actions first.
ActionPtr OfferingScene::placeBlink() { return repeatForever(sequence(fadeTo(0.5f, 150), fadeOut(0.5f))); }

// The three lists grow together, so index i means the same offering in each. Panel items are
// children of toolPanel while drag and placed items are children of the scene, so their positions
// are in different spaces.
void OfferingScene::createOfferings(Vec2 panelPosition, const std::vector<Offering>& rows, int placedZ) {
    toolPanel = createSprite(this, "panel.png", panelPosition, 8);
    toolPanel->setAnchorPoint({0.5f, 0.0f});
    for (const Offering& row : rows) {
        panelItems.push_back(createSprite(toolPanel, row.panelPicture, row.panelPosition, 8));
        dragItems.push_back(createSprite(this, row.usePicture, parked, 8));
        Sprite* placed = createSprite(this, row.usePicture, row.place, unsigned(placedZ));
        placed->setOpacity(0);
        placedItems.push_back(placed);
    }
}

Vec2 OfferingScene::risenSpot() const { return {OFloat{384, 512}.get(), riseHeight}; }

void OfferingScene::rise(int i) { panelItems[i]->runAction(easeElasticOut(moveTo(0.5f, risenSpot()), 0.5f)); }

bool OfferingScene::canPick(int i) const { return placedItems[i]->tag() != 2; }

int OfferingScene::offeringAt() const {
    // The panel items' boxes are in toolPanel's space, so the touch goes there by way of world
    // space. Where boxes overlap, the earlier row wins.
    const Vec2 inPanel = toolPanel->convertToNodeSpace(convertToWorldSpace(touchPoint));
    for (int i = 0; i < int(panelItems.size()); ++i)
        if (panelItems[i]->boundingBox().containsPoint(inPanel) && canPick(i)) return i;
    return -1;
}

bool OfferingScene::onTouchBegan(Touch* touch) {
    SceneFrame::onTouchBegan(touch);
    // The buttons come first, so a shut busy lock also keeps the scene's own rules and the panel
    // from seeing the touch.
    if (handleButtons() || tapRules()) return true;
    const int i = offeringAt();
    if (i < 0) return true;
    TapItem();
    selectedItem = i;
    // Ends any blink left on an open place, so that only what takeOffering() starts is seen.
    // Placed offerings (tag 2) stay visible.
    for (Sprite* place : placedItems)
        if (place->tag() != 2) {
            place->stopAllActions();
            place->setOpacity(0);
        }
    dragStart = touchPoint;
    takeOffering(i);
    return true;
}

void OfferingScene::takeOffering(int i) {
    startDrag(i);
    placedItems[i]->runAction(placeBlink());
}

// The copy starts right at the finger and jumps 100 points above it with the first move. Z 10
// lifts it over the panel and the other copies at 8.
void OfferingScene::startDrag(int i) {
    panelItems[i]->setOpacity(0);
    dragItems[i]->setPosition(touchPoint);
    dragItems[i]->setLocalZOrder(10);
}

void OfferingScene::onTouchMoved(Touch* touch) {
    SceneFrame::onTouchMoved(touch);
    if (selectedItem < 0) return;
    const int i = selectedItem;
    dragItems[i]->setPosition(touchPoint + Vec2{0, 100});
    dragMoved(i);
}

// placeOffering() clears selectedItem before offeringPlaced() runs, so the scene's follow-up finds
// nothing selected and the coming release sends nothing back.
void OfferingScene::dragMoved(int i) {
    if (!fits(i)) return;
    placeOffering(i);
    offeringPlaced(i);
}

// Only the centre of the place counts, not an overlap of the two boxes. The box tested is that of
// the copy, so with the finger at (300, 400) it is the one around (300, 500).
bool OfferingScene::fits(int i) const {
    return placedItems[i]->tag() != 2 &&
           dragItems[i]->boundingBox().containsPoint(placedItems[i]->position());
}

void OfferingScene::placeOffering(int i) {
    Sprite* place = placedItems[i];
    // The blink must stop before the opacity is set, or its next step would fade the placed
    // picture again.
    place->stopAllActions();
    place->setOpacity(255);
    place->setTag(2);
    dragItems[i]->setPosition(parked);
    setParticle(this, place->position(), false);
    selectedItem = -1;
}

void OfferingScene::onTouchEnded(Touch* touch) {
    SceneFrame::onTouchEnded(touch);
    // An index still set here means the offering was released without being placed.
    if (selectedItem >= 0) sendBack(selectedItem);
}

void OfferingScene::sendBack(int i) {
    placedItems[i]->stopAllActions();
    placedItems[i]->setOpacity(0);
    HoldTouchOFF(0.5f);
    Sprite* drag = dragItems[i];
    Sprite* panelItem = panelItems[i];
    drag->stopAllActions();
    // By default the panel picture returns at 0.49 s and the copy is parked at 0.5 s, so the
    // offering does not vanish in between.
    panelItem->runAction(
        sequence(delayTime(returnFlight.panelDelay), callFunc([panelItem] { panelItem->setOpacity(255); })));
    if (returnFlight.toPanel) {
        // The copy is a child of the scene, so the panel item's place is turned from panel space
        // into scene space. On this path selectedItem stays set until the flight ends; on the
        // other it is cleared at once.
        const Vec2 home = convertToNodeSpace(toolPanel->convertToWorldSpace(panelItem->position()));
        drag->runAction(sequence(moveTo(returnFlight.flight, home), place(parked),
                                 callFunc([this] { selectedItem = -1; })));
    } else {
        drag->runAction(sequence(moveTo(returnFlight.flight, dragStart), place(parked)));
        selectedItem = -1;
    }
}
