// The call log and the offline services, which record each call under its method's own name.
#include "platform/Services.h"

#include <utility>

namespace tw {

using nlohmann::json;

void CallLog::add(std::string service, std::string call, json args) {
  calls_.push_back(ServiceCall{std::move(service), std::move(call), std::move(args)});
}

json CallLog::toJson() const {
  json out = json::array();
  for (const ServiceCall& c : calls_) out.push_back({{"service", c.service}, {"call", c.call}, {"args", c.args}});
  return out;
}

PrimaryAds::~PrimaryAds() = default;
SecondaryAds::~SecondaryAds() = default;
RatingPrompt::~RatingPrompt() = default;

void OfflinePrimaryAds::start(const std::string& publisherId) {
  log_.add("primaryAds", "start", json::array({publisherId}));
}
void OfflinePrimaryAds::showBanner() { log_.add("primaryAds", "showBanner"); }
void OfflinePrimaryAds::showInterstitial() { log_.add("primaryAds", "showInterstitial"); }

void OfflineSecondaryAds::setLogLevelInfo() { log_.add("secondaryAds", "setLogLevelInfo"); }
void OfflineSecondaryAds::setPublisherKey(const std::string& key) {
  log_.add("secondaryAds", "setPublisherKey", json::array({key}));
}
void OfflineSecondaryAds::preload() { log_.add("secondaryAds", "preload"); }
void OfflineSecondaryAds::showAd() { log_.add("secondaryAds", "showAd"); }

// A copy runs, so a handler that registers another one does not destroy itself mid-call.
void OfflineSecondaryAds::fireShown() {
  const auto handler = shown_;
  if (handler) handler();
}
void OfflineSecondaryAds::fireHidden() {
  const auto handler = hidden_;
  if (handler) handler();
}

void OfflineRatingPrompt::create(const std::string& appId, const std::string& title, const std::string& message,
                                 const std::string& rateButton, const std::string& laterButton,
                                 const std::string& neverButton, int a, int b, int c) {
  log_.add("rating", "create", json::array({appId, title, message, rateButton, laterButton, neverButton, a, b, c}));
}
void OfflineRatingPrompt::countLaunch() { log_.add("rating", "countLaunch"); }
bool OfflineRatingPrompt::isRated() {
  log_.add("rating", "isRated");
  return rated_;
}
void OfflineRatingPrompt::showPrompt(const std::string& title, const std::string& message) {
  log_.add("rating", "showPrompt", json::array({title, message}));
}

}  // namespace tw
