#pragma once

#include <cstddef>
#include <limits>

// The ladder's figures. Each table runs upward, and a value belongs to the first band whose `upTo` it does not exceed.
namespace twofold::ladder {

// Drawn with `max` included.
struct FloatRange {
    float min;
    float max;
};

// Drawn with `end` left out.
struct IntRange {
    int min;
    int end;
};

constexpr int kNoLimit = std::numeric_limits<int>::max();

template <class Band, std::size_t Count>
constexpr const Band& BandOf(const Band (&bands)[Count], int value) {
    for (const Band& band : bands) {
        if (value <= band.upTo) return band;
    }
    return bands[Count - 1];
}

// By fights ever started: a newcomer meets weaker opponents.
struct ExperienceBand {
    int upTo;
    IntRange scoreOffset;
};
constexpr ExperienceBand kByFights[] = {
    {20, {-300, -200}},
    {25, {-200, -100}},
    {30, {-100, -50}},
    {kNoLimit, {-300, 300}},
};

// By fights ever started: the levels by which an opponent's skill lies below the player's.
struct JitterBand {
    int upTo;
    IntRange soldierOrArrow;
    IntRange others;
};
constexpr JitterBand kSkillJitter[] = {
    {4, {0, 5}, {0, 5}},
    {14, {-5, 5}, {-5, 5}},
    {kNoLimit, {-5, 5}, {-15, 20}},
};

// By the player's lead in score. Outside kMinLead to kMaxLead the opponent is not adjusted.
struct LeadBand {
    int upTo;
    FloatRange attrFactor;
    IntRange levelsOff;
};
constexpr int kMinLead = -299;
constexpr int kMaxLead = 300;
constexpr LeadBand kByLead[] = {
    // clang-format off
    {-200, {1.3f, 1.5f}, {-30, -24}},
    {-100, {1.25f, 1.45f}, {-24, -19}},
    {-50, {1.15f, 1.35f}, {-19, -15}},
    {-30, {1.1f, 1.3f}, {-15, -12}},
    {-20, {1.08f, 1.28f}, {-12, -10}},
    {-10, {1.05f, 1.25f}, {-10, -9}},
    {-5, {1.02f, 1.22f}, {-9, -5}},
    {-1, {0.98f, 1.18f}, {-5, -3}},
    {0, {0.95f, 1.15f}, {-3, 3}},
    {5, {0.92f, 1.12f}, {3, 5}},
    {10, {0.9f, 1.1f}, {5, 9}},
    {20, {0.85f, 1.05f}, {9, 10}},
    {30, {0.82f, 1.02f}, {10, 12}},
    {50, {0.8f, 1.0f}, {12, 15}},
    {100, {0.75f, 0.95f}, {15, 19}},
    {200, {0.6f, 0.85f}, {19, 24}},
    {kMaxLead, {0.5f, 0.75f}, {24, 30}},
    // clang-format on
};

// By the player's score.
struct ScoreBand {
    int upTo;
    FloatRange strength;
    int kValue;
};
constexpr ScoreBand kByScore[] = {
    {200, {0.9f, 1.0f}, 40},  {1399, {0.95f, 1.05f}, 32}, {1799, {0.98f, 1.08f}, 31},
    {2099, {1.0f, 1.1f}, 30}, {2399, {1.0f, 1.15f}, 29},  {kNoLimit, {1.0f, 1.2f}, 28},
};

// By the player's rank.
struct MobilityBand {
    int upTo;
    FloatRange ranksPerPoint;
};
constexpr MobilityBand kMobility[] = {
    {5, {0.1f, 0.5f}}, {10, {0.3f, 0.7f}}, {20, {0.5f, 0.8f}}, {99, {0.7f, 1.0f}},
    {299, {1, 5}},     {499, {2, 6}},      {999, {5, 10}},     {4999, {10, 15}},
    {9999, {10, 20}},  {14999, {15, 20}},  {20000, {15, 25}},  {kNoLimit, {15, 30}},
};

// By the player's rank.
struct RewardBand {
    int upTo;
    int diamondsPerPoint;
};
constexpr RewardBand kRewards[] = {
    {1, 150}, {2, 140}, {3, 130}, {4, 120}, {5, 110},  {10, 100},
    {20, 5},  {99, 4},  {299, 7}, {499, 3}, {9999, 2}, {kNoLimit, 1},
};

}  // namespace twofold::ladder
