#include "foundation/util/Pool.h"

#include "engine/core/Log.h"
#include "foundation/util/Atlas.h"
#include "foundation/util/QRGenerator.h"
#include "foundation/util/Singleton.h"
#include "support/engine/EngineTest.h"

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
    EXPECT_EQ(first->Position(), Vec2(0, 0));
}

TEST_F(PoolTest, AnInstanceDespawnedTwiceIsDestroyedAndNeverHandedOutAgain) {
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
    older->GetNode()->Destroy();
    RunFrames();
    EXPECT_EQ(OnlyOne::Ins(), newer);
    newer->GetNode()->Destroy();
    RunFrames();
    EXPECT_EQ(OnlyOne::Ins(), nullptr);
}

using AtlasTest = EngineTest;

TEST_F(AtlasTest, TheFirstSourceOfANameWinsAndAnUnknownNameIsReported) {
    AddAsset("atlases/Test.atlas", "Coin = icons/Star\n\nicons\n");
    const auto atlas = Assets::Require<Atlas>("Test");
    EXPECT_EQ(atlas->GetSprite("Coin")->Name(), "icons/Star");
    EXPECT_EQ(atlas->GetSprite("Gear")->Name(), "icons/Gear");
    EXPECT_EQ(atlas->GetSprite("Nothing"), nullptr);
    EXPECT_EQ(Log::MissingNames(), std::vector<std::string>{"Test/Nothing"});
}

TEST(QRGeneratorTest, DrawsTwentyPixelsAModule) {
    constexpr int kModules = 21;
    const SpritePtr code = QRGenerator::EncodeString("hi");
    ASSERT_EQ(code->Size(), Vec2(kModules * 20));
    const Bitmap modules = code->Rasterize(kModules, kModules);
    EXPECT_EQ(modules.At(1, 1).r, 255);
    EXPECT_EQ(modules.At(4, 4).r, 0);
    EXPECT_EQ(QRGenerator::EncodeString(""), nullptr);
}

}  // namespace
}  // namespace twofold
