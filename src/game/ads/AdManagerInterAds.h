#pragma once

#include <string>

#include "engine/AdService.h"
#include "engine/Component.h"

// The interstitial ad unit: loaded once after the service's start-up, shown
// when the results screen's home control is pressed. One for the whole run.
class AdManagerInterAds final : public engine::Behaviour<AdManagerInterAds>,
                                public engine::AdLoadListener,
                                public engine::AdShowListener {
public:
    static constexpr const char* kClassName = "AdManagerInterAds";

    static inline AdManagerInterAds* instance = nullptr;

    std::string _androidAdUnitId = "Android_Interstitial";
    std::string _iOsAdUnitId = "iOS_Interstitial";
    std::string _adUnitId;

    AdManagerInterAds() = default;
    AdManagerInterAds(const AdManagerInterAds&) = default;
    ~AdManagerInterAds() override;

    void onCreate() override;

    void LoadAd();
    void ShowAd();

    void OnAdLoaded(std::string unitId) override;
    void OnAdFailedToLoad(std::string unitId, engine::AdError error, std::string message) override;
    void OnShowFailure(std::string unitId, engine::AdError error, std::string message) override;
    void OnShowStart(std::string unitId) override;
    void OnShowClick(std::string unitId) override;
    void OnShowComplete(std::string unitId, engine::AdCompletion completion) override;

    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
};
