/*
 * Checks small utilities one by one: instance reuse in a pool, the single-instance pointer, sprite
 * lookup by name and the drawing of QR codes. The pool tests share a fixture with one pool and one
 * template, and compare node pointers to tell reuse from creation. The remaining tests stand alone
 * and build what they need.
 */
#include "foundation/util/Pool.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "foundation/util/Atlas.h"
#include "foundation/util/QRGenerator.h"
#include "foundation/util/Singleton.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ErrorOf.h"

namespace twofold {
namespace {

class PoolTest : public EngineTest {
protected:
    Pool* pool = Build(R"(<node pos="5 5"><Pool/></node>)")->GetComponent<Pool>();
    TemplatePtr shot = Template::Parse({"Shot", "Shot.xml", "<node/>"});
};

TEST_F(PoolTest, ReusesWhatCameBackAtTheNewPlace) {
    Node* first = pool->Spawn(shot, {1, 2});
    EXPECT_NE(pool->Spawn(shot), first);
    pool->DespawnAll(shot);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(pool->Spawn(shot), first);
    // The second Spawn names no position, so the reused node must move to the default instead of
    // staying at {1, 2}.
    EXPECT_EQ(first->Position(), Vec2(0, 0));
}

TEST_F(PoolTest, AnInstanceDespawnedTwiceIsDestroyedAndNeverHandedOutAgain) {
    // A node returned twice could otherwise be handed to two users at once, so the second return
    // destroys it and the next Spawn creates a new one.
    Node* first = pool->Spawn(shot);
    pool->Despawn(first);
    pool->Despawn(first);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_NE(pool->Spawn(shot), first);
    EXPECT_TRUE(WasLogged("生成物体:Shot时出错"));
    EXPECT_THROW(pool->Despawn(nullptr), std::invalid_argument);
    EXPECT_THROW(pool->DespawnAll(nullptr), std::invalid_argument);
}

class OnlyOne : public Singleton<OnlyOne> {};
using SingletonTest = EngineTest;

TEST_F(SingletonTest, OnlyTheLiveInstanceClearsIns) {
    auto* older = Node::Create("Older")->AddComponent<OnlyOne>();
    auto* newer = Node::Create("Newer")->AddComponent<OnlyOne>();
    // The newer instance has taken over Ins() by now, so the end of the older one must leave the
    // pointer alone.
    older->GetNode()->Destroy();
    RunFrames();
    EXPECT_EQ(OnlyOne::Ins(), newer);
    newer->GetNode()->Destroy();
    RunFrames();
    EXPECT_EQ(OnlyOne::Ins(), nullptr);
}

using AtlasTest = EngineTest;

TEST_F(AtlasTest, TheFirstSpriteOfANameWinsAndOneThatIsNotThereIsLoggedAndPassedOver) {
    // Two lines give a name to one sprite each, and the last adds a whole folder. Gear's own line
    // leads to no sprite, so the folder's Gear is used instead; the blank line is skipped.
    AddAsset("atlases/Test.atlas", "Gear = icons/Absent\nCoin = icons/Star\n\nicons\n");
    const auto atlas = Assets::Require<Atlas>("Test");
    EXPECT_EQ(atlas->GetSprite("Coin")->Name(), "icons/Star");
    EXPECT_EQ(atlas->GetSprite("Gear")->Name(), "icons/Gear");
    EXPECT_TRUE(WasLogged("null sprite for Gear"));
    EXPECT_EQ(atlas->GetSprite("Nothing"), nullptr);
    EXPECT_EQ(Log::MissingNames(), std::vector<std::string>{"Test/Nothing"});

    AddAsset("atlases/Empty.atlas", "icons\nnowhere\n");
    EXPECT_THAT(ErrorOf<ContentError>([] { Assets::Load<Atlas>("Empty"); }),
                testing::HasSubstr("atlases/Empty.atlas:2: the folder nowhere has no sprites"));
}

TEST(QRGeneratorTest, DrawsTwentyPixelsAModule) {
    constexpr int kModules = 21;
    const SpritePtr code = QRGenerator::EncodeString("hi");
    ASSERT_EQ(code->Size(), Vec2(kModules * 20));
    // Drawn at 21 x 21, each pixel is one module, so the checks can address modules directly.
    const Bitmap modules = code->Rasterize(kModules, kModules);
    // The corner pattern has a dark outer ring, a light ring inside it and a dark 3 x 3 core.
    // Module (1, 1) lies in the light ring and (4, 4) in the core, which also shows that no margin
    // is drawn around the symbol.
    EXPECT_EQ(modules.At(1, 1).r, 255);
    EXPECT_EQ(modules.At(4, 4).r, 0);
    // An empty text is the smallest symbol too, and one beyond the largest symbol has none.
    const SpritePtr empty = QRGenerator::EncodeString("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Size(), Vec2(kModules * 20));
    EXPECT_EQ(empty->Rasterize(kModules, kModules).At(4, 4).r, 0);
    // Lowercase letters need byte mode, which holds at most 2953 bytes.
    EXPECT_EQ(QRGenerator::EncodeString(std::string(3000, 'x')), nullptr);
}

}  // namespace
}  // namespace twofold
