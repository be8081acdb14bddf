package org.marigold.mandapvista;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

/**
 * A host activity in its own JVM process: loads the game library as a device would, launches
 * it through the framework glue and plays it (title, Play, a level through its locked items
 * and their rewarded videos, Menu, the share button, the back key on the title and its exit
 * dialog), then checks what the host saw. Exit status 0 when every check holds.
 * Usage: HostStandIn PACK_DIR TOUR_SCRIPT
 */
public final class HostStandIn {
    private static final int W = 768, H = 1024;  // a tablet held upright: canvas = pixels
    private static final float FRAME = 1f / 60;
    private static final List<String> failures = new ArrayList<>();
    private static int exitStatus = -1;

    private static void check(boolean ok, String what) {
        if (!ok) failures.add(what);
    }

    /** One frame, then what the activity posted to the game thread during it. */
    private static void frame() {
        if (exitStatus >= 0) return;
        exitStatus = MarigoldGlue.nativeFrame(FRAME);
        if (AppActivity.videoRequested) {
            // The video covers the game (background), is watched to the end, and the reward
            // is reported on the game thread.
            AppActivity.videoRequested = false;
            MarigoldGlue.nativePause();
            MarigoldGlue.nativeResume();
            AppActivity.callSetRewardedVideoCompleted();
        }
    }

    private static void frames(double seconds) {
        for (long n = Math.round(seconds * 60); n > 0 && exitStatus < 0; --n) frame();
    }

    /** A tap at a canvas point (origin bottom left), as the surface's pixels see it. */
    private static void tap(float x, float y) {
        check(MarigoldGlue.nativeTouch(0, 0, x, H - y), "touch down taken at " + x + "," + y);
        frame();
        MarigoldGlue.nativeTouch(2, 0, x, H - y);
        frame();
    }

    /** The back button: the game sees the key; the activity then calls back, unless the game
     *  asked it to show the exit dialog, whose answer calls back instead. */
    private static void backButton(boolean answerYes) {
        AppActivity.exitDialogShown = false;
        MarigoldGlue.nativeBackKey();
        frame();
        if (!AppActivity.exitDialogShown || answerYes) AppActivity.callBackOnKeyBack();
        frame();
    }

    /** The tour's lines up to (not including) the line starting with `stop`. */
    private static void playTourUntil(Path script, String stop) throws IOException {
        for (String line : Files.readAllLines(script)) {
            line = line.trim();
            if (line.startsWith(stop)) return;
            String[] w = line.split("\\s+");
            if (w[0].equals("wait")) frames(Double.parseDouble(w[1]));
            else if (w[0].equals("tap")) tap(Float.parseFloat(w[1]), Float.parseFloat(w[2]));
        }
        failures.add("the tour has no line " + stop);
    }

    private static int indexAfter(List<String> calls, int from, String call) {
        for (int i = from; i < calls.size(); ++i)
            if (calls.get(i).equals(call)) return i;
        return -1;
    }

    public static void main(String[] args) throws IOException {
        String pack = args[0];
        Path tour = Path.of(args[1]);
        Path data = Files.createTempDirectory("marigold-host-");
        AppActivity.dataDir = data.toFile();
        try {
            System.loadLibrary("marigold");

            // Before the entry point: the callbacks exist and do nothing; the glue refuses.
            AppActivity.callSetRewardedVideoCompleted();
            AppActivity.callBackOnKeyBack();
            AppActivity.callScaleMyView();
            check(MarigoldGlue.nativeSetPaths(pack, data.toString()), "paths taken");
            check(!MarigoldGlue.nativeSurfaceCreated(W, H), "a surface before the entry point is refused");

            // The entry point twice: the second application object replaces the first.
            MarigoldGlue.nativeInit();
            MarigoldGlue.nativeInit();
            check(!MarigoldGlue.nativeSurfaceCreated(0, H), "a surface 0 wide is refused");
            check(!MarigoldGlue.nativeSurfaceCreated(W, 1 << 20), "a surface a million high is refused");
            check(MarigoldGlue.nativeSurfaceCreated(W, H), "the surface is taken and the game launched");
            check(AppActivity.calls.size() >= 2 && AppActivity.calls.get(0).equals("requestRewardedVideo ()V")
                      && AppActivity.calls.get(1).equals("requestFullScreenAd ()V"),
                  "the launch asks for a rewarded video, then a full-screen advertisement: " + AppActivity.calls);
            check(!MarigoldGlue.nativeTouch(0, 0, Float.NaN, 10), "a touch at NaN is refused");
            check(!MarigoldGlue.nativeTouch(9, 0, 10, 10), "a touch of phase 9 is refused");
            check(MarigoldGlue.nativeFrame(Float.NaN) == -1, "a frame of NaN seconds is refused, the game goes on");

            // The title, Play, level selection, levels 1 to 3, then level 4's locked items.
            playTourUntil(tour, "screenshot 04a-CardView");
            int video = indexAfter(AppActivity.calls, 0, "ShowRewardedVideo ()V");
            check(video >= 0, "a locked item asked for a rewarded video");
            check(indexAfter(AppActivity.calls, video + 1, "ShowRewardedVideo ()V") > video,
                  "the second locked item asked for its video too");

            // Menu: level selection; the back button there: the title.
            tap(60, 964);
            frames(4);
            backButton(false);
            frames(4.5);
            int before = AppActivity.calls.size();
            tap(55, 869);  // share; the title takes no key for a second after it
            frames(1.5);
            int share = indexAfter(AppActivity.calls, before, "shareImage (Ljava/lang/String;)V imageNameToSave.png");
            check(share >= 0, "Share asks the host to share imageNameToSave.png");
            check(AppActivity.sharedPictureWasSaved, "the shared picture was saved before shareImage was called");

            // The back button on the title opens the exit dialog; answering it ends the game.
            before = AppActivity.calls.size();
            backButton(true);
            check(indexAfter(AppActivity.calls, before, "exitGameAdPopup ()V") >= 0, "the title's back key asks for the exit dialog");
            check(exitStatus == 0, "the game asked to end with status 0, not " + exitStatus);

            // After the exit: callbacks and glue calls do nothing.
            before = AppActivity.calls.size();
            AppActivity.callSetRewardedVideoCompleted();
            AppActivity.callBackOnKeyBack();
            check(MarigoldGlue.nativeFrame(FRAME) == 0, "frames after the exit keep reporting it");
            check(AppActivity.calls.size() == before, "nothing reaches the host after the exit");
        } finally {
            try (Stream<Path> files = Files.walk(data)) {
                files.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            }
        }
        System.out.println("host calls:");
        for (String c : AppActivity.calls) System.out.println("  " + c);
        for (String f : failures) System.out.println("FAILED: " + f);
        System.exit(failures.isEmpty() && exitStatus == 0 ? 0 : 1);
    }
}
