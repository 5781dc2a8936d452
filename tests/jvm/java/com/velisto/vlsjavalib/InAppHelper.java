package com.velisto.vlsjavalib;

/** The app's side of InAppHelper as the core calls it: every method does nothing and gives its type's default. */
final class InAppHelper {
    private InAppHelper() {}

    static void Finish(String text, boolean flag) {}
    static void LoadProducts(String[] texts) {}
    static void Purchase(String text) {}
    static void QueryPurchases(boolean flag) {}

    static native void nativeProducts(String json);
    static native void nativePurchase(int state, String productId, String token, String receipt, String signature);
    static native void nativeQueryDone(int count);
}
