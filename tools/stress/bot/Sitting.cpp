/*
 * Keeps the time and the record of one sitting on top of a diary that spans them all. Played time
 * is the clock's distance from a shifted origin, and lulls and postponements are measured on that
 * same scale. Deeds and lulls go straight into the diary, while postponements end with the
 * sitting.
 */
#include "stress/bot/Sitting.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace twofold {
namespace {

constexpr double kFirstHalfHour = 1800;

}  // namespace

// With the clock at 1000 and 600 seconds already played, the origin is 400, so `Played` continues
// from 600.
Sitting::Sitting(Driver& driver, const Habits& ownHabits, Diary& diary, std::set<std::string>& doneToday)
    : hands(driver),
      habits(ownHabits),
      diary_(diary),
      doneToday_(doneToday),
      origin_(Clock::Now() - diary.played),
      lastGain_(diary.played) {}

double Sitting::Played() const {
    return Clock::Now() - origin_;
}

void Sitting::Note(const std::string& deed) {
    ++diary_.deeds[deed];
}

// The lull must be measured before `lastGain_` moves, or it would come out as zero.
void Sitting::NoteGain(const std::string& deed) {
    Note(deed);
    NoteLull();
    lastGain_ = Played();
}

// Time after the first half hour is cut off: a last gain at 1500 and a call at 2000 give 1800 -
// 1500 = 300. Once the last gain lies beyond 1800 the difference is negative and changes nothing.
void Sitting::NoteLull() {
    diary_.longestLull = std::max(diary_.longestLull, std::min(Played(), kFirstHalfHour) - lastGain_);
}

void Sitting::TapAndWatch(const std::string& button) {
    hands.Tap(button);
    if (hands.WatchVideo()) Note("videos");
}

// A later call for the same chore replaces the earlier time.
void Sitting::Postpone(const std::string& chore, double seconds) {
    postponedUntil_[chore] = Played() + seconds;
}

bool Sitting::IsPostponed(const std::string& chore) const {
    const auto until = postponedUntil_.find(chore);
    return until != postponedUntil_.end() && Played() < until->second;
}

}  // namespace twofold
