// The call log and the offline services, which record each call under its method's own name and
// then hand it to their front.
#include "platform/Services.h"

#include <utility>

namespace tw {

using nlohmann::json;

// Appends each service call to a bounded log, then forwards it to a front when one is set. The
// entry goes in before the front runs, so whatever a front logs while handling a call stands after
// it. Ad events travel the other way: present ties the front's shown and hidden events to
// fireShown and fireHidden, which run the handler held at that moment. The log is held by
// reference and must outlive the services.
void CallLog::add(std::string service, std::string call, json args) {
  // An equality test is enough because this is the only place that grows the log, one entry at a
  // time: the 4097th call drops the first.
  if (calls_.size() == kKept) calls_.pop_front();
  calls_.push_back(ServiceCall{std::move(service), std::move(call), std::move(args)});
}

json CallLog::toJson() const {
  json out = json::array();
  // Pairs that begin with a string make the json library build an object here, not a nested array.
  for (const ServiceCall& c : calls_) out.push_back({{"service", c.service}, {"call", c.call}, {"args", c.args}});
  return out;
}

PrimaryAds::~PrimaryAds() = default;
SecondaryAds::~SecondaryAds() = default;
RatingPrompt::~RatingPrompt() = default;

void OfflinePrimaryAds::start(const std::string& publisherId) {
  log_.add("primaryAds", "start", json::array({publisherId}));
  if (front_) front_->start(publisherId);
}
void OfflinePrimaryAds::showBanner() {
  log_.add("primaryAds", "showBanner");
  if (front_) front_->showBanner();
}
void OfflinePrimaryAds::showInterstitial() {
  log_.add("primaryAds", "showInterstitial");
  if (front_) front_->showInterstitial();
}

void OfflineSecondaryAds::setLogLevelInfo() {
  log_.add("secondaryAds", "setLogLevelInfo");
  if (front_) front_->setLogLevelInfo();
}
void OfflineSecondaryAds::setPublisherKey(const std::string& key) {
  log_.add("secondaryAds", "setPublisherKey", json::array({key}));
  if (front_) front_->setPublisherKey(key);
}
void OfflineSecondaryAds::preload() {
  log_.add("secondaryAds", "preload");
  if (front_) front_->preload();
}
void OfflineSecondaryAds::showAd() {
  log_.add("secondaryAds", "showAd");
  if (front_) front_->showAd();
}

void OfflineSecondaryAds::present(SecondaryAds* front) {
  front_ = front;
  // A null front leaves the service logging only.
  if (!front_) return;
  // The lambdas look the handler up when the event fires, so one registered after present is still
  // reached. They capture this, so the service must live as long as the front can fire.
  front_->onAdShown([this] { fireShown(); });
  front_->onAdHidden([this] { fireHidden(); });
}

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
  if (front_) front_->create(appId, title, message, rateButton, laterButton, neverButton, a, b, c);
}
void OfflineRatingPrompt::countLaunch() {
  log_.add("rating", "countLaunch");
  if (front_) front_->countLaunch();
}
bool OfflineRatingPrompt::isRated() {
  log_.add("rating", "isRated");
  // A front's answer wins over the value given to setRated.
  return front_ ? front_->isRated() : rated_;
}
void OfflineRatingPrompt::showPrompt(const std::string& title, const std::string& message) {
  log_.add("rating", "showPrompt", json::array({title, message}));
  if (front_) front_->showPrompt(title, message);
}

}  // namespace tw
