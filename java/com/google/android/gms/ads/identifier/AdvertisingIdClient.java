package com.google.android.gms.ads.identifier;

import android.content.Context;
import com.korvel.standins.Script;

/** Desktop stand-in of Google Play services' advertising-identifier lookup. */
public final class AdvertisingIdClient {
    private AdvertisingIdClient() {}

    public static final class Info {
        private final String id;
        private final boolean limited;

        Info(String id, boolean limited) {
            this.id = id;
            this.limited = limited;
        }

        public String getId() {
            return id;
        }

        public boolean isLimitAdTrackingEnabled() {
            return limited;
        }
    }

    /** Blocks on the real platform; records the calling thread's name so tests see it is not the main one. */
    public static Info getAdvertisingIdInfo(Context context) {
        if (context == null) {
            throw new NullPointerException("context");
        }
        Script.enter("getAdvertisingIdInfo", Thread.currentThread().getName());
        if (Script.isNull("getAdvertisingIdInfo")) {
            return null;
        }
        return new Info(Script.result("getId", "38400000-8cf0-11bd-b23e-10b96e40000d"),
                Boolean.parseBoolean(Script.result("isLimitAdTrackingEnabled", "false")));
    }
}
