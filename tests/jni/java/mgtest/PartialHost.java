// Test stand-in for a host activity that does not match what the game expects: methods
// missing, a wrong signature, a wrong return type, an instance method, one that throws.
package mgtest;

public final class PartialHost {
    private static int fullScreenAds;

    public static void ShowFullScreenAd() { fullScreenAds++; }
    public static int fullScreenAdCount() { return fullScreenAds; }

    public static void shareImage() {}
    public static int hideBannerAd() { return 1; }
    public void rateUs() {}

    public static void exitGamePopup() { throw new IllegalStateException("dialog unavailable"); }
    public static boolean isConnectedToInternet() { throw new SecurityException("no permission"); }
}
