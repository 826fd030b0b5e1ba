#pragma once

#include <optional>

#include "ads/networks/admob/admob_mrec.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace engine

namespace ads {

/// A medium rectangle that stands in for an interstitial: on a panel of its own, which can be closed after a
/// count-down.
class AdmobMrecInter : public AdmobMrec {
 public:
  /// `timeClose` is the count-down's length in seconds.
  void CheckToShow(AdRequest request, int timeClose);
  void Close();

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  bool IsWanted() const override { return _opening.has_value(); }
  engine::Routine Show();
  engine::Routine ShowAdAndCountdownToClose();
  void FadeOut(AdEvent answer);

  engine::Ref<engine::CanvasGroup> _content;
  int _timeEnableClose = 5;  ///< Seconds before the panel can be closed; each request sets it.
  engine::Ref<engine::Label> _timeEnableCloseStatus;
  engine::Ref<engine::Button> _closeButton;
  AdCallback _onShowSuccess;
  /// Lives until the panel begins to fade out, and keeps the keys from the game for that long.
  std::optional<engine::Object> _opening;
};

}  // namespace ads
