#pragma once

#include <cstdint>
#include <string_view>

#include "pilot/journeys.h"

namespace pilot {

class Pilot;

/// A journey that chance alone would seldom finish, as a player who means to goes about it from the main screen: the
/// targets to tap in turn, or else `ride` (hold the power and sit the ride out), `watch` or `name` (type one and
/// confirm it). A target marked `?` opens what the next step needs, and is left alone if that is open already.
struct Errand {
  std::string_view journey;  ///< One of `Journeys`, which the errand ends.
  std::string_view steps;    ///< Separated by `>`.
};
inline constexpr Errand kErrands[] = {
    {"replays saved", "playButton > Simple Stairs > ride > replayButton > saveButton > name"},
    {"replays saved", "playButton > Simple Stairs > ride > replayButton > playButton > watch > saveButton > name"},
    {"backups saved", "optionsButton? > backupButton > okButton > okButton"},
    {"backups restored", "optionsButton? > backupButton > cancelButton > okButton"},
    {"replays deleted", "replaysButton > removeButton > okButton"},
    {"levels deleted", "editorButton > deleteButton > okButton"}};

/// Taps, holds, drags, scrolls, presses keys and types at random for that many simulated seconds, and now and then
/// goes about an errand such as keeping a replay or restoring a backup. If that quits the game, it is launched again.
/// Says which journeys it came to the end of.
Journeys RunMonkey(Pilot& pilot, double seconds, uint64_t seed);
/// Follows the errand to its end, or to the first step that cannot be taken, and says which journeys that ended.
Journeys GoAbout(Pilot& pilot, const Errand& errand, uint64_t seed);
/// Taps whatever closes or leaves until the menu's main screen is there. Throws `Failure` if it never is.
void FindWayBack(Pilot& pilot, uint64_t seed);

}  // namespace pilot
