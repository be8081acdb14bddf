package org.marigold.mandapvista;

/** The framework's glue: the game library's native surface, registered by its JNI_OnLoad. */
public final class MarigoldGlue {
    private MarigoldGlue() {}

    /** The load-time entry point, as the host's native glue calls it. */
    public static native void nativeInit();
    public static native boolean nativeSetPaths(String packDir, String dataDir);
    public static native boolean nativeSurfaceCreated(int widthPx, int heightPx);
    /** -1 while the game runs, else the exit status it asked for. */
    public static native int nativeFrame(float seconds);
    /** phase 0 began, 1 moved, 2 ended, 3 cancelled; pixels, y down. */
    public static native boolean nativeTouch(int phase, int id, float xPx, float yPx);
    public static native void nativeBackKey();
    public static native void nativePause();
    public static native void nativeResume();
}
