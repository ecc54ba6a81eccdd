#include "foundation/data/PlayerPrefsAES.h"

#include <fmt/format.h>

#include "engine/crypto/Cipher.h"
#include "engine/storage/Preferences.h"
#include "foundation/data/AESUtil.h"
#include "foundation/data/CipherKey.h"
#include "foundation/data/DESUtil.h"
#include "foundation/data/MD5Util.h"
#include "support/engine/EngineTest.h"
#include "support/engine/OutputOf.h"
#include "support/foundation/ScopedCulture.h"

namespace twofold {
namespace {

class PlayerPrefsAESTest : public EngineTest {
protected:
    std::string OpenSsl(const std::string& options, const CipherKey& secret, const std::string& input) {
        const auto hex = [](const std::string& bytes) {
            return fmt::format("{:02x}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), ""));
        };
        return OutputOf(fmt::format("openssl enc {} -a -A -K {} -iv {} -in {}", options, hex(secret.key),
                                    hex(secret.iv), dataDir.Write("input", input)));
    }
};

TEST_F(PlayerPrefsAESTest, NumbersAreStoredTheSameInEveryLanguageAndSurviveARestart) {
    {
        const ScopedCulture spanish("es-ES");
        PlayerPrefsAES::SetFloat("rate", 0.75f);
        PlayerPrefsAES::SetDouble("gold", 1234567890123456789.0);
        PlayerPrefsAES::SetLong("stamp", INT64_MAX);
        PlayerPrefsAES::SetBool("music", true);
        EXPECT_EQ(PlayerPrefsAES::GetFloat("rate"), 0.75f);
    }
    RestartEngine();
    EXPECT_EQ(PlayerPrefsAES::GetString("rate"), "0.75");
    EXPECT_EQ(PlayerPrefsAES::GetDouble("gold"), 1.23456789012346e18);
    EXPECT_EQ(PlayerPrefsAES::GetLong("stamp"), INT64_MAX);
    EXPECT_EQ(PlayerPrefsAES::GetString("music"), "True");

    PlayerPrefsAES::SetString("rate", "0,5");
    EXPECT_EQ(PlayerPrefsAES::GetFloat("rate"), 0.5f);
}

TEST_F(PlayerPrefsAESTest, MissingEmptyAndUnparsableValuesGiveTheDefaultButDamageThrows) {
    PlayerPrefsAES::SetString("empty", "");
    PlayerPrefsAES::SetBool("flag", true);
    EXPECT_EQ(PlayerPrefsAES::GetString("empty", "default"), "default");
    EXPECT_EQ(PlayerPrefsAES::GetInt("flag", 7), 7);
    EXPECT_FALSE(PlayerPrefsAES::GetBool("Flag"));

    for (const std::string& damaged :
         {std::string("not Base64!"), std::string("AAAA"), AESUtil::DefaultEncrypt({"\0", 1})}) {
        Preferences::SetString(MD5Util::GetMD5("gold"), damaged);
        EXPECT_THROW(PlayerPrefsAES::GetInt("gold"), CryptoError) << damaged;
    }
}

TEST_F(PlayerPrefsAESTest, NothingIsSavedOnceTheEngineHasFailed) {
    PlayerPrefsAES::SetInt("gold", 1);
    RunFrames();
    PlayerPrefsAES::SetInt("gold", 2);
    engine->Fail("The saved game is damaged");
    RunFrames();
    RestartEngine();
    EXPECT_EQ(PlayerPrefsAES::GetInt("gold"), 1);
}

TEST_F(PlayerPrefsAESTest, TheOpensslCommandReadsOurValuesAndWeReadIts) {
    const std::string storedKey = OutputOf("printf Heros | openssl md5 -r").substr(0, 32);
    const CipherKey secret = AESKey::Default();
    const std::string aes = fmt::format("-aes-{}-cbc -nopad", secret.key.size() * 8);

    const std::string text = "longer than a block: 英雄";
    PlayerPrefsAES::SetString("Heros", text);
    EXPECT_EQ(OpenSsl(aes + " -d", secret, Preferences::GetString(storedKey)),
              text + std::string(32 - text.size(), '\0'));

    Preferences::SetString(storedKey, OpenSsl(aes, secret, "4711" + std::string(12, '\0')));
    EXPECT_EQ(PlayerPrefsAES::GetInt("Heros"), 4711);

    const std::string des = "-des-cbc -provider legacy -provider default";
    EXPECT_EQ(OpenSsl(des + " -d", DESKey::Default(), DESUtil::DefaultEncrypt(text)), text);
    EXPECT_EQ(DESUtil::DefaultDecrypt(OpenSsl(des, DESKey::Default(), text)), text);
}

}  // namespace
}  // namespace twofold
