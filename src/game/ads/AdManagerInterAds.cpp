#include "game/ads/AdManagerInterAds.h"

#include "engine/World.h"
#include "game/ads/KeptOnce.h"

AdManagerInterAds::~AdManagerInterAds() {
    if (instance == this) instance = nullptr;
}

void AdManagerInterAds::onCreate() {
    if (!keepFirstInstance(*this, instance)) return;
    _adUnitId = pickForPlatform(world(), _iOsAdUnitId, _androidAdUnitId);
}

void AdManagerInterAds::LoadAd() {
    world().log().write("Loading Ad: " + _adUnitId);
    world().ads().load(_adUnitId, engine::AdListener<engine::AdLoadListener>(*this));
}

void AdManagerInterAds::ShowAd() {
    world().log().write("Showing Ad: " + _adUnitId);
    world().ads().show(_adUnitId, engine::AdListener<engine::AdShowListener>(*this));
}

void AdManagerInterAds::OnAdLoaded(std::string) {}

void AdManagerInterAds::OnAdFailedToLoad(std::string unitId, engine::AdError error,
                                         std::string message) {
    world().log().write("Error loading Ad Unit: " + unitId + " - " +
                        std::string(engine::adErrorName(error)) + " - " + message);
}

void AdManagerInterAds::OnShowFailure(std::string unitId, engine::AdError error,
                                      std::string message) {
    world().log().write("Error showing Ad Unit " + unitId + ": " +
                        std::string(engine::adErrorName(error)) + " - " + message);
}

void AdManagerInterAds::OnShowStart(std::string) {}
void AdManagerInterAds::OnShowClick(std::string) {}
void AdManagerInterAds::OnShowComplete(std::string, engine::AdCompletion) {}

void AdManagerInterAds::describe(engine::Describer& d) {
    d.op("LoadAd", &AdManagerInterAds::LoadAd);
    d.op("ShowAd", &AdManagerInterAds::ShowAd);
    d.op("OnAdLoaded", &AdManagerInterAds::OnAdLoaded);
    d.field("_androidAdUnitId", _androidAdUnitId);
    d.field("_iOsAdUnitId", _iOsAdUnitId);
    d.field("_adUnitId", _adUnitId);
    describeStatics(d);
}

void AdManagerInterAds::describeStatics(engine::Describer& d) {
    static engine::Ref<AdManagerInterAds> view;
    view = instance;
    d.field("instance", view);
}
