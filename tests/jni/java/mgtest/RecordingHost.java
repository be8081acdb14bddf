// Test stand-in for the host activity: every static method the game may call records its
// name and argument, and the native callbacks can be fired from Java as the host would.
package mgtest;

import java.util.ArrayList;
import java.util.List;

public final class RecordingHost {
    private static final List<String> calls = new ArrayList<>();

    // "name()" for the plain form, "name(arg)" for the string form; characters outside
    // printable ASCII are written as \\uXXXX so the test sees the exact UTF-16 content.
    private static synchronized void record(String name, String arg, boolean takesString) {
        if (!takesString) {
            calls.add(name + "()");
            return;
        }
        if (arg == null) {
            calls.add(name + "(null)");
            return;
        }
        StringBuilder b = new StringBuilder(name).append('(');
        for (char c : arg.toCharArray()) {
            if (c >= 0x20 && c < 0x7f) b.append(c);
            else b.append(String.format("\\u%04x", (int) c));
        }
        calls.add(b.append(')').toString());
    }

    public static synchronized String[] drain() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    public static int liveThreadsNamed(String name) {
        int n = 0;
        for (Thread t : Thread.getAllStackTraces().keySet()) {
            if (t.getName().equals(name)) n++;
        }
        return n;
    }

    public static void ShowFullScreenAd() { record("ShowFullScreenAd", null, false); }
    public static void ShowRewardedVideo() { record("ShowRewardedVideo", null, false); }
    public static void showBannerAd() { record("showBannerAd", null, false); }
    public static void requestFullScreenAd() { record("requestFullScreenAd", null, false); }
    public static void requestRewardedVideo() { record("requestRewardedVideo", null, false); }
    public static void shareImage(String name) { record("shareImage", name, true); }
    public static void moreApps() { record("moreApps", null, false); }
    public static void exitGameAdPopup() { record("exitGameAdPopup", null, false); }
    public static void hideBannerAd() { record("hideBannerAd", null, false); }
    public static void exitGamePopup() { record("exitGamePopup", null, false); }
    public static void rateUs() { record("rateUs", null, false); }
    public static void saveToGallery(String text) { record("saveToGallery", text, true); }

    public static native void callSetRewardedVideoCompleted();
    public static native void callBackOnKeyBack();
    public static native void callScaleMyView();

    // What the host does when a reward is earned, the back key is pressed and the view is
    // rescaled, in that order.
    public static void fireCallbacks() {
        callSetRewardedVideoCompleted();
        callBackOnKeyBack();
        callScaleMyView();
    }
}
