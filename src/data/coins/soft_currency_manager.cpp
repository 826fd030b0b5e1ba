/*
 * Changes and saves the coin balance, shows the change on the scene's counter and asks for
 * rewarded videos through an event. The balance lives in App::UserData and the events in a slot,
 * so both work without a manager in the scene. GetByAds goes through RequestVideo; whoever serves
 * the event answers with a result, and success leads on to Add.
 */
#include "data/coins/soft_currency_manager.h"

#include "data/registry/app.h"
#include "engine/animation/tween.h"
#include "engine/scene/singleton.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"
#include "framework/widgets/dynamic_text.h"
#include "framework/widgets/particle_lock_at.h"

namespace data {
namespace {

struct Events {
  SoftCurrencyManager::SoftCurrencyDelegate changed;
  engine::Event<const SoftCurrencyManager::VideoRequest&> videoRequested;
};

}  // namespace

engine::Ref<SoftCurrencyManager>& SoftCurrencyManager::Instance() { return engine::Singleton<SoftCurrencyManager>(); }

SoftCurrencyManager::SoftCurrencyDelegate& SoftCurrencyManager::OnChanged() { return engine::Slot<Events>().changed; }

engine::Event<const SoftCurrencyManager::VideoRequest&>& SoftCurrencyManager::OnVideoRequested() {
  return engine::Slot<Events>().videoRequested;
}

int SoftCurrencyManager::Coins() { return App::UserData().Coins.Value(); }

void SoftCurrencyManager::Add(int value, engine::Node* start) {
  App::UserData().Coins.Add(value);
  App::UserData().Coins.Save();

  SoftCurrencyManager* manager = Instance();
  const engine::Ref<framework::DynamicText> counter = manager ? manager->_coin : nullptr;
  // The counter gets the balance of this call, the event the balance at the time it is raised.
  // From 100 coins, adding 10 and at once 5 sets the counter to 110 and then 115, while both
  // events carry 115. Without a counter the delay is 0.
  engine::CallAfter(nullptr, counter ? counter->ChangeTime() / 2 : 0, [counter, next = Coins()] {
    if (counter) counter->SetValue(next);
    OnChanged().Raise(Coins());
  }).Unscaled();

  // Spending sends no particles.
  if (value > 0 && manager) manager->_particle->Emit(start ? start : &manager->GetNode(), manager->_endTransform);
}

void SoftCurrencyManager::GetByAds(int reward, engine::Node* start) {
  // The node may be gone when the video ends, so the callback keeps a Ref to it and not the bare
  // pointer.
  RequestVideo(Instance() ? Instance()->GetNode().Name() : "", start ? start->Name() : "",
               [reward, start = engine::Ref(start)] { Add(reward, start); });
}

void SoftCurrencyManager::RequestVideo(std::string placementName, std::string itemName,
                                       std::function<void()> onWatched) {
  const auto answer = [onWatched = std::move(onWatched)](VideoResult result) {
    switch (result) {
      case VideoResult::ShowSuccess:
        return onWatched();
      case VideoResult::ShowNoInternet:
        return framework::MessageBox::Show(framework::Sl::GetValue("Please connect internet to get reward!"));
      case VideoResult::ShowNotAvailable:
        return framework::MessageBox::Show(framework::Sl::GetValue("Video reward not ready, please try again!"));
    }
  };
  OnVideoRequested().Raise({std::move(placementName), std::move(itemName), answer});
}

void SoftCurrencyManager::Describe(engine::Fields& fields) {
  fields.Add("particle", _particle);
  fields.Add("endTransform", _endTransform);
  fields.Add("coin", _coin);
  // The cast picks the overload with one argument; the bare name would be ambiguous.
  fields.AddCall("GetByAds", this, static_cast<void (SoftCurrencyManager::*)(int)>(&SoftCurrencyManager::GetByAds));
}

void SoftCurrencyManager::Awake() {
  // Only the component that wins the claim sets up its counter, from the present balance.
  if (engine::ClaimSingleton(*this)) _coin->Clear(Coins());
}

void SoftCurrencyManager::StartService() { engine::StartSlot<Events>(); }

}  // namespace data
