// Process-wide game state shared between scenes: the device profile, sound state, the
// back key's meaning, the current level and the player's choices. None of it is persisted;
// every launch starts from the initial values.
#pragma once

extern bool isPhone;           // narrow-aspect device
extern float phoneScale;       // layer scale along the canvas's long axis on phones
extern float phonePosChange;   // width of each margin the phone scale leaves (points)
extern int Music;              // 1 sound on, 0 off
extern int SFX;                // id of the effect last started by playSFX
extern int keyBackPopupAction; // -1 title screen, 0 level selection, 10 a level was chosen
extern int whichLevel;         // current level 1..16, 0 on the title screen

extern int WhichCardTouch;
extern int WhichDressTouch, WhichHairTouch, WhichBindiTouch, WhichBlushTouch, WhichEyeShadowTouch,
    WhichEyeLashTouch, WhichLipstickTouch, WhichEyeBallTouch, WhichEyeBrowTouch, WhichEaringTouch,
    WhichNecklaceTouch, WhichNoseRingTouch, WhichTikaTouch;
extern int WhichBoyItems[5];

// The smallest positive normal float (2^-126): the volume that stands for silence.
constexpr float muteVolume = 1.17549435e-38f;

namespace mg {
// Back to the values every launch starts with (a new launch in the same process, tests).
void resetGlobals();
}
