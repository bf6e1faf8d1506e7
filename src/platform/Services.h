// The ad networks and the rating prompt as the game calls them, and offline versions that log
// every call and hand it on to a front (what the player sees of it), when one is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace tw {

struct ServiceCall {
  std::string service, call;
  nlohmann::json args;
};

// The service calls in order, for tests and the script driver's "print calls". The desktop game
// logs too, and an idle player asks for an ad every half minute for as long as the game runs: the
// log keeps the most recent kKept calls, so a session of days does not grow without end.
class CallLog {
 public:
  static constexpr std::size_t kKept = 4096;

  void add(std::string service, std::string call, nlohmann::json args = nlohmann::json::array());
  const std::deque<ServiceCall>& calls() const { return calls_; }
  nlohmann::json toJson() const;  // [{"service": ..., "call": ..., "args": [...]}, ...]

 private:
  std::deque<ServiceCall> calls_;
};

class PrimaryAds {
 public:
  virtual ~PrimaryAds();
  virtual void start(const std::string& publisherId) = 0;
  virtual void showBanner() = 0;        // at the bottom, for the rest of the run
  virtual void showInterstitial() = 0;  // returns at once
};

class SecondaryAds {
 public:
  virtual ~SecondaryAds();
  virtual void setLogLevelInfo() = 0;
  virtual void setPublisherKey(const std::string& key) = 0;
  virtual void preload() = 0;
  virtual void showAd() = 0;
  // The network reports later, on the app's thread, when its ad comes up and when it goes away.
  // One handler each; a new one replaces the old.
  virtual void onAdShown(std::function<void()> handler) = 0;
  virtual void onAdHidden(std::function<void()> handler) = 0;
};

class RatingPrompt {
 public:
  virtual ~RatingPrompt();
  // a, b and c are the service's own tuning numbers; the game passes them through.
  virtual void create(const std::string& appId, const std::string& title, const std::string& message,
                      const std::string& rateButton, const std::string& laterButton, const std::string& neverButton,
                      int a, int b, int c) = 0;
  virtual void countLaunch() = 0;
  virtual bool isRated() = 0;  // has the current version been rated?
  virtual void showPrompt(const std::string& title, const std::string& message) = 0;
};

// What the game is handed: the three services, whoever implements them.
struct Services {
  PrimaryAds& primary;
  SecondaryAds& secondary;
  RatingPrompt& rating;
};

// The offline versions: no network, no tracking. Each call is a line in the call log and then goes
// to the front, if one is given: the game's own house ads and rating dialog draw it. Without a
// front (the tests, the headless driver) nothing is shown.
class OfflinePrimaryAds : public PrimaryAds {
 public:
  explicit OfflinePrimaryAds(CallLog& log) : log_(log) {}
  void start(const std::string& publisherId) override;
  void showBanner() override;
  void showInterstitial() override;
  void present(PrimaryAds* front) { front_ = front; }

 private:
  CallLog& log_;
  PrimaryAds* front_ = nullptr;
};

class OfflineSecondaryAds : public SecondaryAds {
 public:
  explicit OfflineSecondaryAds(CallLog& log) : log_(log) {}
  void setLogLevelInfo() override;
  void setPublisherKey(const std::string& key) override;
  void preload() override;
  void showAd() override;  // shows nothing and reports nothing by itself
  void onAdShown(std::function<void()> handler) override { shown_ = std::move(handler); }
  void onAdHidden(std::function<void()> handler) override { hidden_ = std::move(handler); }

  // The network's events: the front's, or a test standing in for them. Without a handler they do nothing.
  void fireShown();
  void fireHidden();
  // The front's own events become this network's.
  void present(SecondaryAds* front);

 private:
  CallLog& log_;
  SecondaryAds* front_ = nullptr;
  std::function<void()> shown_, hidden_;
};

class OfflineRatingPrompt : public RatingPrompt {
 public:
  explicit OfflineRatingPrompt(CallLog& log) : log_(log) {}
  void create(const std::string& appId, const std::string& title, const std::string& message,
              const std::string& rateButton, const std::string& laterButton, const std::string& neverButton, int a,
              int b, int c) override;
  void countLaunch() override;
  bool isRated() override;
  void showPrompt(const std::string& title, const std::string& message) override;

  void setRated(bool rated) { rated_ = rated; }  // the answer isRated gives without a front; false until set
  void present(RatingPrompt* front) { front_ = front; }

 private:
  CallLog& log_;
  RatingPrompt* front_ = nullptr;
  bool rated_ = false;
};

// All three offline services on one shared log.
class OfflineServices {
 public:
  OfflineServices() = default;
  OfflineServices(const OfflineServices&) = delete;  // the services hold a reference to log_
  OfflineServices& operator=(const OfflineServices&) = delete;

  OfflinePrimaryAds& primary() { return primary_; }
  OfflineSecondaryAds& secondary() { return secondary_; }
  OfflineRatingPrompt& rating() { return rating_; }
  CallLog& log() { return log_; }
  const CallLog& log() const { return log_; }
  Services services() { return Services{primary_, secondary_, rating_}; }
  // Hands every later call on to these (each may be null: that service shows nothing). The
  // fronts must outlive their use.
  void present(PrimaryAds* primary, SecondaryAds* secondary, RatingPrompt* rating) {
    primary_.present(primary);
    secondary_.present(secondary);
    rating_.present(rating);
  }

 private:
  CallLog log_;  // declared first: built before the services that hold it
  OfflinePrimaryAds primary_{log_};
  OfflineSecondaryAds secondary_{log_};
  OfflineRatingPrompt rating_{log_};
};

}  // namespace tw
