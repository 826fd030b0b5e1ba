/*
 * Turns ad events into short messages for the player: a table gives the text key, the duration and
 * the toast function, and the text is looked up when the notice is shown.
 */
#include "ads/notices/ad_notices.h"

#include "ads/notices/ads_toast.h"
#include "framework/localisation/sl.h"

namespace ads {
namespace {

struct Notice {
  AdEvent event;
  const char* text;  ///< A key of the texts.
  float seconds = 1.5f;
  void (*show)(std::string, float) = AdsToast::ShowNotice;
};

// The Show event alone uses the loading form, for 3.5 seconds. The others take the defaults, a
// plain notice of 1.5 seconds.
constexpr Notice kNotices[] = {
    {AdEvent::Show, "Time to show ADs... please wait!", 3.5f, AdsToast::ShowLoading},
    {AdEvent::ShowNoInternet, "Please check your internet connection...!"},
    {AdEvent::ShowNotAvailable, "Video not ready, please try again...!"},
    {AdEvent::Close, "Thanks for watching video...!"},
    {AdEvent::Exception, "Something wrong, please try again...!"},
};

}  // namespace

void AdNotices::ShowNotice(AdEvent event) {
  for (const Notice& notice : kNotices) {
    if (notice.event == event) notice.show(framework::Sl::GetValue(notice.text), notice.seconds);
  }
}

}  // namespace ads
