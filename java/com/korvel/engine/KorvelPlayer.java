package com.korvel.engine;

import android.app.Activity;

/** The engine's Java side: the activity native code works with, and the way back to the main thread. */
public final class KorvelPlayer {
    /** The running activity; null until it exists. */
    public static volatile Activity currentActivity;

    private KorvelPlayer() {}

    /** Posts a message to the named native object; it is delivered on the engine's main thread. */
    public static native void sendMessage(String objectName, String method, String argument);
}
