package com.korvel.pairs;

import android.app.Activity;

/**
 * The game's activity: its life-cycle reaches the native game (libkorvel-pairs) through these calls, all
 * from the thread that renders. On a device, onCreate loads the library, sets KorvelPlayer.currentActivity
 * and starts the game with its data folder; the frame callback runs a frame; onPause and onResume pause
 * it; onDestroy quits it.
 */
public class PairsActivity extends Activity {
    /** Starts the game with the desktop binary's options; false when it could not start. */
    public static native boolean nativeStart(String[] arguments);

    /** Runs one frame; false once the game has quit. */
    public static native boolean nativeFrame();

    /** The activity went to the background (true) or came back (false). */
    public static native void nativePause(boolean paused);

    /** The game quits and takes its layers down. */
    public static native void nativeQuit();
}
