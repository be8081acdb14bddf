// Test stand-in for a host activity that gets everything wrong at once: methods missing,
// wrong argument lists and return types, an instance method, and methods that throw
// exceptions and errors.
package mgtest;

public final class HostileHost {
    public static void ShowFullScreenAd() { throw new IllegalStateException("no advertisement loaded"); }
    public static void requestRewardedVideo() { throw new OutOfMemoryError("test: no memory for the video"); }
    public static void requestFullScreenAd(int slot) {}
    public static int showBannerAd() { return 0; }
    public static void hideBannerAd() { throw new UnsupportedOperationException(); }
    public void moreApps() {}
    public static void shareImage(String name) { throw new NullPointerException("no share sheet for " + name); }
    public static void saveToGallery() {}
    public static void exitGamePopup() { throw new IllegalStateException("no dialog"); }
    public static int isConnectedToInternet() { return 1; }
}
