/*
 * Defines the process-wide game state with its starting values and can put it all back to them, so
 * that a second launch in one process begins like the first.
 */
#include "globals/Globals.h"

#include <initializer_list>

bool isPhone = false;
float phoneScale = 1.0f;
float phonePosChange = 0.0f;
int Music = 1;
int SFX = 0;
int keyBackPopupAction = -1;
int whichLevel = 1;

int WhichCardTouch = 1;
int WhichDressTouch = 0, WhichHairTouch = 0, WhichBindiTouch = 0, WhichBlushTouch = 0, WhichEyeShadowTouch = 0,
    WhichEyeLashTouch = 0, WhichLipstickTouch = 0, WhichEyeBallTouch = 0, WhichEyeBrowTouch = 0,
    WhichEaringTouch = 0, WhichNecklaceTouch = 0, WhichNoseRingTouch = 0, WhichTikaTouch = 0;
int WhichBoyItems[5] = {0, 0, 0, 0, 0};

namespace mg {
// The values repeat the initialisers above; change both together, or a relaunch starts differently
// from a fresh process.
void resetGlobals() {
    isPhone = false;
    phoneScale = 1.0f;
    phonePosChange = 0.0f;
    Music = 1;
    SFX = 0;
    keyBackPopupAction = -1;
    whichLevel = 1;
    WhichCardTouch = 1;
    // The list holds addresses so that the loop writes to the globals themselves. A new choice
    // variable has to be added here to be reset.
    for (int* w : {&WhichDressTouch, &WhichHairTouch, &WhichBindiTouch, &WhichBlushTouch, &WhichEyeShadowTouch,
                   &WhichEyeLashTouch, &WhichLipstickTouch, &WhichEyeBallTouch, &WhichEyeBrowTouch,
                   &WhichEaringTouch, &WhichNecklaceTouch, &WhichNoseRingTouch, &WhichTikaTouch})
        *w = 0;
    for (int& b : WhichBoyItems) b = 0;
}
}  // namespace mg
