#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Calls its subscribers in the order in which they came. A subscription ends with its owner; one without an owner
/// (`nullptr`) lasts as long as the event.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// The handler takes either all of the event's arguments or none.
  template <class Callback>
  void Subscribe(const Object* owner, Callback handler) {
    if constexpr (std::is_invocable_v<Callback&, Args...>) {
      Add(owner, std::move(handler));
    } else {
      Add(owner, [handler = std::move(handler)](Args...) mutable { handler(); });
    }
  }
  template <class Owner, class Base, class... Parameters>
  void Subscribe(Owner* owner, void (Base::*method)(Parameters...)) {
    Subscribe(owner, [owner, method](Parameters... parameters) { (owner->*method)(parameters...); });
  }

  /// Ends all of `owner`'s subscriptions.
  void Unsubscribe(const Object* owner) {
    std::erase_if(Edit(), [&](const Subscription& subscription) { return subscription.owner == owner; });
  }
  void Clear() { _subscriptions.reset(); }
  bool HasSubscribers() const {
    return _subscriptions && std::any_of(_subscriptions->begin(), _subscriptions->end(),
                                         [](const Subscription& each) { return each.owner.IsAlive(); });
  }

  /// Reaches those subscribed at this moment. A handler may subscribe, unsubscribe or raise the event again.
  void Raise(Args... arguments) const {
    const auto subscriptions = _subscriptions;
    if (!subscriptions) return;
    for (const Subscription& subscription : *subscriptions) {
      if (subscription.owner.IsAlive()) subscription.handler(arguments...);
    }
  }

 private:
  struct Subscription {
    Lifetime owner;
    Handler handler;
  };
  using List = std::vector<Subscription>;

  void Add(const Object* owner, Handler handler) {
    List& list = Edit();
    std::erase_if(list, [](const Subscription& subscription) { return !subscription.owner.IsAlive(); });
    list.push_back({owner, std::move(handler)});
  }

  /// The list, copied first if a `Raise` is walking it.
  List& Edit() {
    if (_subscriptions.use_count() != 1) {
      _subscriptions = std::make_shared<List>(_subscriptions ? *_subscriptions : List());
    }
    return *_subscriptions;
  }

  std::shared_ptr<List> _subscriptions;
};

}  // namespace engine
