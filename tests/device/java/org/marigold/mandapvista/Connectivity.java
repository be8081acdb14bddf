package org.marigold.mandapvista;

/** The host's connectivity class: always online here; each query is recorded. */
public final class Connectivity {
    private Connectivity() {}

    public static boolean isConnectedToInternet() {
        AppActivity.calls.add("isConnectedToInternet ()Z");
        return true;
    }
}
