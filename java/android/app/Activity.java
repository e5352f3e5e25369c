package android.app;

import android.content.Context;

/** Desktop stand-in of the Android activity. */
public class Activity extends Context {}
