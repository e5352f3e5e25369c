package com.korvel.standins;

import android.app.Activity;
import com.korvel.engine.KorvelPlayer;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Drives the desktop stand-ins from tests: every stand-in method records its call here ("name(arg, arg)"),
 * returns the result scripted for its name, throws when told to, and can answer a call with a message
 * posted to native code from a Java thread, the way the SDK reports back.
 */
public final class Script {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> results = new HashMap<>();
    private static final Map<String, String> failures = new HashMap<>();
    private static final Map<String, List<String[]>> replies = new HashMap<>();

    private Script() {}

    /** Forgets calls and scripts, and installs a fresh current activity. */
    public static synchronized void reset() {
        calls.clear();
        results.clear();
        failures.clear();
        replies.clear();
        KorvelPlayer.currentActivity = new Activity();
    }

    /** Loads a native library from its file, as an activity's System.loadLibrary does on a device. */
    public static void load(String path) {
        System.load(path);
    }

    /** Forgets the calls only. */
    public static synchronized void clearCalls() {
        calls.clear();
    }

    public static void setActivity(boolean present) {
        KorvelPlayer.currentActivity = present ? new Activity() : null;
    }

    /** The recorded calls, one a line, oldest first. */
    public static synchronized String calls() {
        return String.join("\n", calls);
    }

    /** The result of the named method from now on; null makes it return null. */
    public static synchronized void setResult(String method, String value) {
        results.put(method, value);
    }

    /** The named method throws an IllegalStateException with the message from now on. */
    public static synchronized void throwOn(String method, String message) {
        failures.put(method, message);
    }

    /** A call of the named method posts the message from a Java thread before it returns, after the
     *  replies added for it before. */
    public static synchronized void replyOn(String method, String objectName, String message, String argument) {
        replies.computeIfAbsent(method, name -> new ArrayList<>()).add(new String[] {objectName, message, argument});
    }

    /** Posts one message from a new Java thread and waits for that thread. */
    public static void post(String objectName, String method, String argument) throws InterruptedException {
        Thread thread = new Thread(() -> KorvelPlayer.sendMessage(objectName, method, argument), "sdk-callback");
        thread.start();
        thread.join();
    }

    /** Several Java threads post at once; thread t sends argument "t:i" for i = 0 .. count - 1. */
    public static void postConcurrently(String objectName, String method, int threads, int count)
            throws InterruptedException {
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            final int sender = t;
            Thread thread = new Thread(() -> {
                for (int i = 0; i < count; ++i) {
                    KorvelPlayer.sendMessage(objectName, method, sender + ":" + i);
                }
            }, "sdk-callback-" + t);
            started.add(thread);
            thread.start();
        }
        for (Thread thread : started) {
            thread.join();
        }
    }

    public static void enter(String method, Object... arguments) {
        String failure;
        List<String[]> reply;
        synchronized (Script.class) {
            List<String> texts = new ArrayList<>();
            for (Object argument : arguments) {
                texts.add(String.valueOf(argument));
            }
            calls.add(method + "(" + String.join(", ", texts) + ")");
            failure = failures.get(method);
            reply = replies.containsKey(method) ? new ArrayList<>(replies.get(method)) : null;
        }
        if (failure != null) {
            throw new IllegalStateException(failure);
        }
        if (reply != null) {
            try {
                for (String[] message : reply) {
                    post(message[0], message[1], message[2]);
                }
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }
    }

    public static synchronized String result(String method, String fallback) {
        return results.containsKey(method) ? results.get(method) : fallback;
    }

    public static synchronized boolean isNull(String method) {
        return results.containsKey(method) && results.get(method) == null;
    }
}
