// Test stand-in for a host class whose static initialiser throws, so the class can never
// be used: the first use raises ExceptionInInitializerError, later ones NoClassDefFoundError.
package mgtest;

public final class BrokenInitHost {
    private static final boolean broken = Boolean.parseBoolean("true");

    static {
        if (broken) throw new IllegalStateException("the host failed to start");
    }

    public static void moreApps() {}
    public static boolean isConnectedToInternet() { return true; }
}
