#pragma once

// The Android layer's classes as the bridge names them: a package, then one class per service.
namespace AndroidLayer {

inline constexpr const char* kPackage = "com.upmerge.game";
inline constexpr const char* kHostActivity = ".HostActivity";
inline constexpr const char* kInterstitialAD = ".InterstitialAD";
inline constexpr const char* kRewardAD = ".RewardAD";
inline constexpr const char* kAppOpenAD = ".AppOpenAD";
inline constexpr const char* kNativeADBanner = ".NativeADBanner";
inline constexpr const char* kNativeADRight = ".NativeADRight";
inline constexpr const char* kAdjustAnalytics = ".AdjustAnalytics";

// The scene object that carries the bridge; calls from the Android layer are delivered to it.
inline constexpr const char* kBridgeObject = "AllSdkManager";

// The scene object whose rectangle the native advert fills while it shows.
inline constexpr const char* kNativeAdPlace = "NativeAdPlace";

}  // namespace AndroidLayer
