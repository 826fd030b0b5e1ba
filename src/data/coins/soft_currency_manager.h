#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace framework {
class DynamicText;
class ParticleLockAt;
}  // namespace framework

namespace data {

/// The one place where play changes the balance. The component is a scene's coin counter; the balance does without it.
class SoftCurrencyManager : public engine::Component {
 public:
  static void StartService();
  using SoftCurrencyDelegate = engine::Event<int>;

  /// The outcomes of a rewarded video that matter here.
  enum class VideoResult { ShowSuccess, ShowNoInternet, ShowNotAvailable };
  struct VideoRequest {
    std::string placementName;
    std::string itemName;
    std::function<void(VideoResult)> answer;
  };

  static engine::Ref<SoftCurrencyManager>& Instance();
  /// Raised with the balance, half the counter's change time after each `Add`.
  static SoftCurrencyDelegate& OnChanged();
  /// For the ads to serve.
  static engine::Event<const VideoRequest&>& OnVideoRequested();

  static int Coins();
  /// Saves the new balance at once. A negative value spends, and is never refused. Coins that are gained fly to the
  /// counter from `start`, or from the manager.
  static void Add(int value, engine::Node* start = nullptr);
  /// Offers `reward` coins for a rewarded video.
  static void GetByAds(int reward, engine::Node* start);
  /// The same from this node; for the calls that scenes bind.
  void GetByAds(int reward) { GetByAds(reward, &GetNode()); }
  /// Shows a rewarded video, or tells the player why there is none. `onWatched` may run after the scene has gone.
  static void RequestVideo(std::string placementName, std::string itemName, std::function<void()> onWatched);

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  engine::Ref<framework::ParticleLockAt> _particle;
  engine::Ref<engine::Node> _endTransform;
  engine::Ref<framework::DynamicText> _coin;
};

}  // namespace data
