#pragma once

#include <map>
#include <set>
#include <string>

#include "stress/bot/Diary.h"
#include "stress/bot/Hands.h"

namespace twofold {

// How the bot plays. It never pays.
struct Habits {
    // Four a day, one of them for the night's offline reward.
    bool watchesVideos = true;
    // Wears equipment, raises skills and trains transfer paths, beyond what the tutorials ask for.
    bool upgrades = true;
    int sittingsADay = 2;
    double minutesASitting = 30;
};

// One stay in the game, from its start to its end, as the chores see it. The bot owns it.
class Sitting {
public:
    // `doneToday` outlasts the sitting.
    Sitting(Driver& driver, const Habits& ownHabits, Diary& diary, std::set<std::string>& doneToday);

    // Seconds of play, over all sittings.
    double Played() const;

    // Enters a deed in the diary. A gain is a card bought, a merge or a reward taken.
    void Note(const std::string& deed);
    void NoteGain(const std::string& deed);
    void NoteLull();

    // True only for the day's first question about that thing.
    bool IsFirstToday(const std::string& what) { return doneToday_.insert(what).second; }
    bool WantsVideoFor(const std::string& what) { return habits.watchesVideos && IsFirstToday("video for " + what); }
    // Taps a button and, if that starts a video, watches it to the end.
    void TapAndWatch(const std::string& button);

    void Postpone(const std::string& chore, double seconds);
    bool IsPostponed(const std::string& chore) const;

    Hands hands;
    const Habits& habits;

private:
    Diary& diary_;
    std::set<std::string>& doneToday_;
    // The wall clock at which no time would have been played.
    double origin_;
    double lastGain_;
    std::map<std::string, double> postponedUntil_;
};

}  // namespace twofold
