// Test stand-in for the host's connectivity class; the test sets the answer.
package mgtest;

public final class Connectivity {
    public static boolean online;

    public static boolean isConnectedToInternet() { return online; }
}
