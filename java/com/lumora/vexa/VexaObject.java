package com.lumora.vexa;

import android.app.Activity;
import com.korvel.standins.Script;

/** Scriptable stand-in of the ads SDK's static class: records every call (see Script). */
public final class VexaObject {
    private VexaObject() {}

    public static void setCCPARestricted(boolean restricted) {
        Script.enter("setCCPARestricted", restricted);
    }

    public static void setCCPAOptOut(boolean optOut) {
        Script.enter("setCCPAOptOut", optOut);
    }

    public static int interstitialReadyStatus() {
        Script.enter("interstitialReadyStatus");
        return Integer.parseInt(Script.result("interstitialReadyStatus", "0"));
    }

    public static int rewardedReadyStatus() {
        Script.enter("rewardedReadyStatus");
        return Integer.parseInt(Script.result("rewardedReadyStatus", "0"));
    }

    public static boolean isNeedShowConsent() {
        Script.enter("isNeedShowConsent");
        return Boolean.parseBoolean(Script.result("isNeedShowConsent", "false"));
    }

    public static void setLog(boolean enabled) {
        Script.enter("setLog", enabled);
    }

    public static String getLogStackTrace() {
        Script.enter("getLogStackTrace");
        return Script.result("getLogStackTrace", "state log");
    }

    public static boolean isTabletScreen(Activity activity) {
        Script.enter("isTabletScreen", activity == null ? "null" : "activity");
        return Boolean.parseBoolean(Script.result("isTabletScreen", "false"));
    }
}
