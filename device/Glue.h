// The native surface of the game library for the framework's glue on a device: the host's
// Java side owns the render surface and drives the frame loop, and calls these on its game
// thread. Each does what the desktop runner does for the same event. A call with absurd
// values (sizes or positions out of range, not finite) is refused with one log line.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define MG_EXPORT __attribute__((visibility("default")))

// Where the shipped pack is and the writable directory (the app's files directory).
// Before the surface exists; later calls are refused. 1 when taken.
MG_EXPORT int marigold_glue_set_paths(const char* packDir, const char* dataDir);
// The render surface exists, or changed size (pixels). The first one after the entry point
// launches the game. 1 when taken.
MG_EXPORT int marigold_glue_surface_created(int widthPx, int heightPx);
// One frame of `seconds` (input, scheduled work and actions, drawing). Returns -1 while the
// game runs; once the game has asked to end, the exit status it asked for.
MG_EXPORT int marigold_glue_frame(float seconds);
// A finger: phase 0 began, 1 moved, 2 ended, 3 cancelled; position in surface pixels, y down.
// 1 when taken.
MG_EXPORT int marigold_glue_touch(int phase, int id, float xPx, float yPx);
// The back key's released event, for the running scene (the activity calls the back-key
// native callback on its own, after the frame that delivers it).
MG_EXPORT void marigold_glue_back_key(void);
// The app goes to the background / comes back.
MG_EXPORT void marigold_glue_pause(void);
MG_EXPORT void marigold_glue_resume(void);

#ifdef __cplusplus
}
#endif
