package org.marigold.mandapvista;

import java.io.File;
import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the host activity: every static method the game may call, each recording its
 * name and signature, and the native callbacks the game library registers on this class.
 * Everything runs on the one thread that drives the frames (the game thread).
 */
public final class AppActivity {
    private AppActivity() {}

    /** "name signature [argument]" of every call, in order. */
    static final List<String> calls = new ArrayList<>();
    /** Work the activity does after the current frame, as a real one posts to its game thread. */
    static boolean videoRequested;
    static boolean exitDialogShown;
    /** The writable directory, to check the shared picture is there when sharing is asked. */
    static File dataDir;
    static boolean sharedPictureWasSaved;

    private static void note(String call) { calls.add(call); }

    public static void showBannerAd() { note("showBannerAd ()V"); }
    public static void hideBannerAd() { note("hideBannerAd ()V"); }
    public static void ShowFullScreenAd() { note("ShowFullScreenAd ()V"); }
    public static void requestFullScreenAd() { note("requestFullScreenAd ()V"); }
    public static void requestRewardedVideo() { note("requestRewardedVideo ()V"); }
    public static void ShowRewardedVideo() {
        note("ShowRewardedVideo ()V");
        videoRequested = true;
    }
    public static void shareImage(String name) {
        note("shareImage (Ljava/lang/String;)V " + name);
        sharedPictureWasSaved = name != null && new File(dataDir, name).isFile() && new File(dataDir, name).length() > 0;
    }
    public static void saveToGallery(String name) { note("saveToGallery (Ljava/lang/String;)V " + name); }
    public static void moreApps() { note("moreApps ()V"); }
    public static void rateUs() { note("rateUs ()V"); }
    public static void exitGameAdPopup() {
        note("exitGameAdPopup ()V");
        exitDialogShown = true;
    }
    public static void exitGamePopup() {
        note("exitGamePopup ()V");
        exitDialogShown = true;
    }

    public static native void callSetRewardedVideoCompleted();
    public static native void callBackOnKeyBack();
    public static native void callScaleMyView();
}
