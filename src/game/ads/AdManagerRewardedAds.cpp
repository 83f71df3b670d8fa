#include "game/ads/AdManagerRewardedAds.h"

#include "engine/World.h"
#include "game/ads/KeptOnce.h"

AdManagerRewardedAds::~AdManagerRewardedAds() {
    if (instance == this) instance = nullptr;
}

void AdManagerRewardedAds::onCreate() {
    if (!keepFirstInstance(*this, instance)) return;
    _adUnitId = pickForPlatform(world(), _iOSAdUnitId, _androidAdUnitId);
}

void AdManagerRewardedAds::requestLoad() {
    world().ads().load(_adUnitId, engine::AdListener<engine::AdLoadListener>(*this));
}

void AdManagerRewardedAds::LoadAd() {
    world().log().write("Loading Ad: " + _adUnitId);
    requestLoad();
}

void AdManagerRewardedAds::ShowAd() {
    world().log().write("Show Ad: " + _adUnitId);
    world().ads().show(_adUnitId, engine::AdListener<engine::AdShowListener>(*this));
}

void AdManagerRewardedAds::OnAdLoaded(std::string unitId) {
    world().log().write("Ad Loaded: " + unitId);
}

void AdManagerRewardedAds::OnAdFailedToLoad(std::string unitId, engine::AdError error,
                                            std::string message) {
    world().log().write("Error loading Ad Unit " + unitId + ": " +
                        std::string(engine::adErrorName(error)) + " - " + message);
}

void AdManagerRewardedAds::OnShowFailure(std::string unitId, engine::AdError error,
                                         std::string message) {
    world().log().write("Error showing Ad Unit " + unitId + ": " +
                        std::string(engine::adErrorName(error)) + " - " + message);
}

void AdManagerRewardedAds::OnShowStart(std::string) {}
void AdManagerRewardedAds::OnShowClick(std::string) {}

void AdManagerRewardedAds::OnShowComplete(std::string unitId, engine::AdCompletion completion) {
    if (unitId != _adUnitId || completion != engine::AdCompletion::Completed) return;
    world().log().write("Rewarded ad completed: " + unitId);
    requestLoad();
}

void AdManagerRewardedAds::describe(engine::Describer& d) {
    d.op("LoadAd", &AdManagerRewardedAds::LoadAd);
    d.op("ShowAd", &AdManagerRewardedAds::ShowAd);
    d.op("OnAdLoaded", &AdManagerRewardedAds::OnAdLoaded);
    d.field("_androidAdUnitId", _androidAdUnitId);
    d.field("_iOSAdUnitId", _iOSAdUnitId);
    d.field("_adUnitId", _adUnitId);
    describeStatics(d);
}

void AdManagerRewardedAds::describeStatics(engine::Describer& d) {
    static engine::Ref<AdManagerRewardedAds> view;
    view = instance;
    d.field("instance", view);
}
