/*
 * Runs the overlays that sit on top of the game, such as toasts, fades, the waiting mark and
 * sound, and checks their state at chosen moments. Most are singletons reached through Ins, which
 * the fixture builds from markup before each test. Tests that stop the clock show that an overlay
 * counts in unscaled time.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Text.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/Black.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/FrameAnimation.h"
#include "foundation/ui/SUtilityUI.h"
#include "foundation/ui/WaitTip.h"
#include "support/engine/UiTest.h"

namespace twofold {
namespace {

class OverlaysTest : public UiTest {
protected:
    OverlaysTest() { BuildOverlays(); }

    // Separate from the constructor because a restart of the engine takes the overlays with it,
    // and a test then has to build them again.
    void BuildOverlays() {
        BuildUi(R"(<node name="Tips" fill="parent"><ModTip/></node>
            <use template="UI/Black"/><use template="UI/AudioManager"/>)");
    }
    static AudioPlayer* Music() { return AudioManager::Ins()->MusicPlayer; }
};

TEST_F(OverlaysTest, ASecondToastReplacesTheFirstAndRunsItsFullTime) {
    CommonTip::Show("one");
    RunFor(1);
    CommonTip::Show("two");
    // The second toast is now 1.3 seconds old and the first would be 2.3. A toast is gone after
    // 2.1, as the end of the test shows, so full alpha here means the first one's timing no longer
    // counts.
    RunFor(1.3f);
    EXPECT_EQ(At("Tips")->Children().size(), 1u);
    EXPECT_EQ(CommonTip::Ins()->Content->GetText(), "two");
    EXPECT_EQ(CommonTip::Ins()->CanvasGroup->Alpha(), 1);
    RunFor(0.8f);
    EXPECT_FALSE(CommonTip::Ins()->GetNode()->IsActive());
}

TEST_F(OverlaysTest, AFadeCallsBackWhenDarkAndWhenClearAndANewOneCancelsIt) {
    Black* black = Black::Ins();
    std::string calls;
    black->FadeOutIn(1, [&] { calls += "cancelled "; });
    // The first callback has to come at full black and the second once the node is switched off.
    // Both arrive within 1.1 seconds, so the duration of 1 covers the way out and back together.
    black->FadeOutIn(
        1, [&] { calls += black->CanvasGroup->Alpha() == 1 ? "dark " : "early "; },
        [&] { calls += black->GetNode()->IsActive() ? "shown" : "clear"; });
    RunFor(1.1f);
    EXPECT_EQ(calls, "dark clear");
}

TEST_F(OverlaysTest, TheWaitingMarkBlocksAtOnceButShowsOnlyAfterASecond) {
    Clock::SetScale(0);
    // Two waits of 0.9 seconds make 1.8, yet the mark stays invisible: hiding it must restart the
    // delay. The 0.3 seconds after the loop bring the second wait to 1.2, past the threshold.
    for (int request = 0; request < 2; ++request) {
        WaitTip::Hide();
        WaitTip::Show();
        RunFor(0.9f);
        // Something must be hit here even though the mark is still transparent.
        EXPECT_NE(HitTest({5, 5}), nullptr);
        EXPECT_EQ(WaitTip::Ins()->CanvasGroup->Alpha(), 0);
    }
    RunFor(0.3f);
    EXPECT_EQ(WaitTip::Ins()->CanvasGroup->Alpha(), 1);
}

TEST_F(OverlaysTest, AVideoSilencesTheMusicWithoutStoringThat) {
    AudioManager::Ins()->VideoPlayStart();
    EXPECT_EQ(Music()->Source()->Volume(), 0);
    AudioManager::Ins()->VideoPlayCancel();
    EXPECT_EQ(Music()->Source()->Volume(), 1);
    EXPECT_NE(Music()->Source()->Clip(), nullptr);

    // This time the engine ends while the video still plays. The volume must come back as 1, which
    // shows that the silence was never stored.
    AudioManager::Ins()->VideoPlayStart();
    RunFrames();
    RestartEngine();
    BuildOverlays();
    EXPECT_EQ(Music()->Vol(), 1);
}

TEST_F(OverlaysTest, MusicThatWasSwitchedOffStaysOffAfterAVideoAndARestart) {
    Music()->SetVol(0);
    AudioManager::Ins()->VideoPlayStart();
    // The end of the video must restore the volume from before, which is 0 here, and not full
    // volume.
    AudioManager::Ins()->VideoPlayCancel();
    Music()->Play("Audio/bg");
    // With the music off, Play doesn't even set a clip.
    EXPECT_EQ(Music()->Source()->Clip(), nullptr);
    RunFrames();
    RestartEngine();
    BuildOverlays();
    EXPECT_EQ(Music()->Source()->Volume(), 0);
    // The two players store their volumes separately, so the effects are still at 1.
    EXPECT_EQ(AudioManager::Ins()->SfxPlayer->Vol(), 1);
}

TEST_F(OverlaysTest, EveryRunOfAFrameAnimationMakesAllItsPasses) {
    Node* node = Build(R"(<image><FrameAnimation EffectImage="." sprites="icons/Coin|icons/Star"
        changeInterval="0.01"/></image>)");
    for (int run = 0; run < 2; ++run) {
        bool done = false;
        node->SetActive(true);
        node->GetComponent<FrameAnimation>()->Init([&] { done = true; });
        // A run ends on its tenth frame, not before. The second pass needs the same ten, so the
        // counters must start afresh with Init.
        RunFrames(9);
        EXPECT_FALSE(done);
        RunFrames();
        // The node switches itself off at the end, which is why each pass activates it first.
        EXPECT_TRUE(done && !node->IsActive());
    }
}

TEST_F(OverlaysTest, ADialogDropsInFromACanvasHeightAboveWhileTimeStandsStill) {
    Clock::SetScale(0);
    bool done = false;
    SUtility::UI_DialogAnimation_1(At("Tips"), [&] { done = true; });
    // No frame has run yet, so the call itself must move the dialog up by the canvas height of
    // 1920. Otherwise it would be seen in its final place for a moment.
    EXPECT_EQ(At("Tips")->LocalPosition().y, 1920);
    RunFor(0.45f);
    EXPECT_EQ(At("Tips")->LocalPosition().y, 0);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace twofold
