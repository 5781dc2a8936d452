package com.velisto.vlsjavalib;

/** The app's side of TWAdjustManager as the core calls it: every method does nothing and gives its type's default. */
final class TWAdjustManager {
    private TWAdjustManager() {}

    static String GetAtributionParameter(int parameter) { return null; }
    static void StartSession(String appToken, int mode, int secretId, int info1, int info2, int info3, int info4) {}
    static void TrackEvent(String eventToken) {}
    static void TrackRevenueWithEvent(float revenue, String transactionId, String eventToken) {}

    static native void nativeAttributionChangedCallback();
    static native void nativeAttributionUpdateCallback();
}
