package com.lumora.vexaproxy;

import android.app.Activity;
import com.korvel.standins.Script;

/** Scriptable stand-in of the ads SDK's engine plugin: records every call (see Script). */
public final class VexaEnginePlugin {
    private static final VexaEnginePlugin INSTANCE = new VexaEnginePlugin();

    public static VexaEnginePlugin getInstance() {
        Script.enter("getInstance");
        return Script.isNull("getInstance") ? null : INSTANCE;
    }

    public void VexaEngineInitialize(Activity activity) {
        Script.enter("VexaEngineInitialize", activity == null ? "null" : "activity");
    }

    public void setBannerPosition(int position, float offset) {
        Script.enter("setBannerPosition", position, offset);
    }

    public void VexaInitializeConfig(String config, String rootKey) {
        Script.enter("VexaInitializeConfig", config, rootKey);
    }

    public void BannerShow(String placement, String tag) {
        Script.enter("BannerShow", placement, tag);
    }

    public void BannerHide() {
        Script.enter("BannerHide");
    }

    public void ShowInterstitial(String placement, String tag) {
        Script.enter("ShowInterstitial", placement, tag);
    }

    public void ShowRewarded(String placement, String tag) {
        Script.enter("ShowRewarded", placement, tag);
    }

    public void EnableBanner(boolean enable) {
        Script.enter("EnableBanner", enable);
    }

    public void EnableInterstitial(boolean enable) {
        Script.enter("EnableInterstitial", enable);
    }

    public void EnableRewarded(boolean enable) {
        Script.enter("EnableRewarded", enable);
    }

    public void PreInitializationNetworks(boolean enable) {
        Script.enter("PreInitializationNetworks", enable);
    }

    public void GrantConsent() {
        Script.enter("GrantConsent");
    }

    public int isGDPRApplicable() {
        Script.enter("isGDPRApplicable");
        return Integer.parseInt(Script.result("isGDPRApplicable", "1"));
    }

    public String GetConnectionType() {
        Script.enter("GetConnectionType");
        return Script.result("GetConnectionType", "wifi");
    }
}
