package com.velisto.vlsjavalib;

/** The app's activity as the core knows it: its keys and native buttons call in through methods of the instance. */
final class VLSActivity {
    native void nativeHandleHomeButton();
    native boolean nativeHandleBackButton();
    native void nativeButtonHitCallback(String name);
}
