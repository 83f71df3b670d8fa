#pragma once

#include <string>

#include "engine/AdService.h"
#include "engine/Component.h"

// The rewarded-video ad unit: loaded after the service's start-up and again
// after every showing watched to the end. Watching gives no reward; the game
// only notes it. One for the whole run.
class AdManagerRewardedAds final : public engine::Behaviour<AdManagerRewardedAds>,
                                   public engine::AdLoadListener,
                                   public engine::AdShowListener {
public:
    static constexpr const char* kClassName = "AdManagerRewardedAds";

    static inline AdManagerRewardedAds* instance = nullptr;

    std::string _androidAdUnitId = "Rewarded_Video_Android";
    std::string _iOSAdUnitId = "Rewarded_Video_IOS";
    std::string _adUnitId;

    AdManagerRewardedAds() = default;
    AdManagerRewardedAds(const AdManagerRewardedAds&) = default;
    ~AdManagerRewardedAds() override;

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

private:
    void requestLoad();
};
