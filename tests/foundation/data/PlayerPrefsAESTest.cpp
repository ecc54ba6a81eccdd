/*
 * Checks that values stored through PlayerPrefsAES stay readable after a restart and under another
 * culture, and that damage is reported rather than hidden. A setter turns its value into text,
 * encrypts it and puts it into Preferences under the MD5 of its name; a getter goes the other way
 * and throws SaveError when a step fails. Some tests write to Preferences directly to place
 * content that no setter would produce. The openssl command and fixed stored texts pin down the
 * format from outside, and the JSON writer is tested alongside because its numbers must read back
 * finite too.
 */
#include "foundation/data/PlayerPrefsAES.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <variant>

#include "engine/crypto/Cipher.h"
#include "engine/storage/Preferences.h"
#include "foundation/data/AESUtil.h"
#include "foundation/data/CipherKey.h"
#include "foundation/data/DESUtil.h"
#include "foundation/data/MD5Util.h"
#include "foundation/json/Json.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ErrorOf.h"
#include "support/engine/OutputOf.h"
#include "support/foundation/ScopedCulture.h"

namespace twofold {
namespace {

class PlayerPrefsAESTest : public EngineTest {
protected:
    // Runs the openssl command with the given key and IV, which it takes as hex digits. With -a
    // and -A the ciphertext is Base64 on a single line, the form in which the store keeps it. Add
    // -d to the options to decrypt.
    std::string OpenSsl(const std::string& options, const CipherKey& secret, const std::string& input) {
        const auto hex = [](const std::string& bytes) {
            // As uint8_t each byte is a number that prints as two digits; 0x0a has to become 0a,
            // or the digits after it would shift.
            return fmt::format("{:02x}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), ""));
        };
        return OutputOf(fmt::format("openssl enc {} -a -A -K {} -iv {} -in {}", options, hex(secret.key),
                                    hex(secret.iv), dataDir.Write("input", input)));
    }
};

TEST_F(PlayerPrefsAESTest, NumbersAreStoredTheSameInEveryLanguageAndSurviveARestart) {
    {
        // Under this culture a decimal comma is the norm, so a setter that followed it would store
        // 0,75. The scope ends before the restart, and the values are read back under the other
        // culture.
        const ScopedCulture spanish("es-ES");
        PlayerPrefsAES::SetFloat("rate", 0.75f);
        PlayerPrefsAES::SetDouble("gold", 1234567890123456789.0);
        PlayerPrefsAES::SetLong("stamp", INT64_MAX);
        PlayerPrefsAES::SetBool("music", true);
        EXPECT_EQ(PlayerPrefsAES::GetFloat("rate"), 0.75f);
    }
    RestartEngine();
    EXPECT_EQ(PlayerPrefsAES::GetString("rate"), "0.75");
    // A double is stored with 15 significant digits, so the last digits of the number set above
    // are rounded away.
    EXPECT_EQ(PlayerPrefsAES::GetDouble("gold"), 1.23456789012346e18);
    EXPECT_EQ(PlayerPrefsAES::GetLong("stamp"), INT64_MAX);
    EXPECT_EQ(PlayerPrefsAES::GetString("music"), "True");

    // A decimal comma is understood too when reading, though the setters never write one.
    PlayerPrefsAES::SetString("rate", "0,5");
    EXPECT_EQ(PlayerPrefsAES::GetFloat("rate"), 0.5f);
}

// Only a value never stored, or stored empty, is the caller's default. Anything else that does not read as the type
// asked for is damage, which taken for the default would be saved over with the next change.
TEST_F(PlayerPrefsAESTest, MissingAndEmptyValuesGiveTheDefaultButDamageThrows) {
    PlayerPrefsAES::SetString("empty", "");
    EXPECT_EQ(PlayerPrefsAES::GetString("empty", "default"), "default");
    EXPECT_EQ(PlayerPrefsAES::GetInt("empty", 7), 7);
    EXPECT_FALSE(PlayerPrefsAES::GetBool("Flag"));
    PlayerPrefsAES::SetString("spaced", " -12 ");
    EXPECT_EQ(PlayerPrefsAES::GetInt("spaced"), -12);
    PlayerPrefsAES::SetString("spaced", " tRUE ");
    EXPECT_TRUE(PlayerPrefsAES::GetBool("spaced"));

    // Preferences knows the value only by this hash, so tampering with it has to go through the
    // same key.
    const std::string storedKey = MD5Util::GetMD5("gold");
    // In order: text that is not Base64; Base64 of three bytes, which is no whole cipher block; a
    // block holding nothing but zero bytes; and two plain numbers that were never encrypted. None
    // of them may pass for missing or empty.
    const std::function<void()> stores[] = {
        [&] { Preferences::SetString(storedKey, "not Base64!"); },
        [&] { Preferences::SetString(storedKey, "AAAA"); },
        [&] { Preferences::SetString(storedKey, AESUtil::DefaultEncrypt({"\0", 1})); },
        [&] { Preferences::SetInt(storedKey, 1180); },
        [&] { Preferences::SetFloat(storedKey, 1180); },
    };
    for (const auto& store : stores) {
        store();
        // The pointer difference is the index of the failing entry, as the functions have no name
        // to print.
        EXPECT_THROW(PlayerPrefsAES::GetInt("gold"), SaveError) << &store - stores;
        EXPECT_THROW(PlayerPrefsAES::FindAll({"gold"}), SaveError) << &store - stores;
    }

    using Getter = std::function<void()>;
    // Texts that decrypt well but do not read as the type asked for. 2147483648 and
    // 9223372036854775808 are one past the largest int and long, 4E+38 is beyond a float, and a
    // lone space is not the same as empty.
    const std::pair<Getter, std::vector<std::string>> unreadable[] = {
        {[] { PlayerPrefsAES::GetInt("gold"); }, {"garbage", "True", "1.5", "2147483648", " "}},
        {[] { PlayerPrefsAES::GetLong("gold"); }, {"1E+09", "9223372036854775808"}},
        {[] { PlayerPrefsAES::GetFloat("gold"); }, {"NaN", "Infinity", "-Infinity", "1e400", "4E+38", "1.5x"}},
        {[] { PlayerPrefsAES::GetDouble("gold"); }, {"NaN", "-Infinity", "1e400", "1,180,000"}},
        {[] { PlayerPrefsAES::GetBool("gold"); }, {"yes", "1", "Truth"}},
    };
    for (const auto& [get, texts] : unreadable) {
        for (const std::string& text : texts) {
            PlayerPrefsAES::SetString("gold", text);
            EXPECT_THROW(get(), SaveError) << text;
        }
    }
    PlayerPrefsAES::SetString("gold", "garbage");
    // The message names the value and the reason, so the damaged entry can be found.
    EXPECT_THAT(ErrorOf<SaveError>([] { PlayerPrefsAES::GetDouble("gold"); }),
                ::testing::StartsWith("The saved value \"gold\" is not a finite number"));
}

// Every number that the JSON writer and the preference store write must read back as a number; a value that does not
// would leave the save that holds it unloadable.
TEST_F(PlayerPrefsAESTest, EveryNumberWrittenReadsBackFinite) {
    using Limits = std::numeric_limits<double>;
    using FloatLimits = std::numeric_limits<float>;
    // written is the text in JSON, and readBack is what parsing that text gives. The parser yields
    // a float where the number lies in the range of one, so 0.1 returns as 0.1f and
    // 2.2250738585072E-308 as 0, while 1E+300 stays a double.
    struct Case {
        std::variant<float, double> value;
        const char* written;
        double readBack;
    };
    // Floats are written with 7 digits and doubles with 15. The largest double needs 17, because
    // 15 would round it up to 1.79769313486232E+308, which is infinity when read. Its neighbour
    // 1.797693134862314e308 rounds down and keeps 15.
    const Case cases[] = {
        {FloatLimits::quiet_NaN(), "0.0", 0},
        {FloatLimits::infinity(), "0.0", 0},
        {-FloatLimits::infinity(), "0.0", 0},
        {Limits::quiet_NaN(), "0.0", 0},
        {Limits::infinity(), "0.0", 0},
        {-Limits::infinity(), "0.0", 0},
        {FloatLimits::max(), "3.402823E+38", 3.402823e38f},
        {-FloatLimits::max(), "-3.402823E+38", -3.402823e38f},
        {Limits::max(), "1.7976931348623157E+308", Limits::max()},
        {-Limits::max(), "-1.7976931348623157E+308", -Limits::max()},
        {1.797693134862314e308, "1.79769313486231E+308", 1.79769313486231e308},
        {1e300, "1E+300", 1e300},
        {Limits::min(), "2.2250738585072E-308", 0},
        {Limits::denorm_min(), "4.94065645841247E-324", 0},
        {0.1, "0.1", 0.1f},
        {100.0f, "100.0", 100},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.written);
        // The visit passes on the float or double itself, as the type decides how many digits are
        // written.
        const JObject saved{{"n", std::visit([](auto value) { return JToken(value); }, test.value)}};
        const std::string text = saved.ToString();
        EXPECT_EQ(text, fmt::format(R"({{"n":{}}})", test.written));
        const JToken read = JToken::Parse(text)["n"];
        EXPECT_TRUE(read.IsNumber());
        EXPECT_EQ(read.AsDouble(), test.readBack);

        // The store writes the same digits, and its getter reads them back.
        const double stored = std::visit(
            [](auto value) -> double {
                if constexpr (std::is_same_v<decltype(value), float>) {
                    PlayerPrefsAES::SetFloat("n", value);
                    // The default of -1 is not among the expected results, so a value taken for
                    // missing would show up.
                    return PlayerPrefsAES::GetFloat("n", -1);
                } else {
                    PlayerPrefsAES::SetDouble("n", value);
                    return PlayerPrefsAES::GetDouble("n", -1);
                }
            },
            test.value);
        const double digits = std::strtod(test.written, nullptr);
        // Compared as numbers, because the store may spell them differently: it writes 0 where
        // JSON has 0.0.
        EXPECT_EQ(std::strtod(PlayerPrefsAES::GetString("n").c_str(), nullptr), digits);
        // A float has to be rounded straight from the text to float, as the getter's result is
        // one.
        EXPECT_EQ(stored, std::holds_alternative<float>(test.value) ? std::strtof(test.written, nullptr) : digits);
    }

    // An integer literal beyond every type is a double while one holds it, and 0 beyond that, never infinity.
    const std::pair<std::string, JToken> literals[] = {
        {"1" + std::string(308, '0'), JToken(1e308)},
        {"-1" + std::string(308, '0'), JToken(-1e308)},
        {"1" + std::string(309, '0'), JToken(0)},
        {"-1" + std::string(400, '0'), JToken(0)},
        {"1e400", JToken(0)},
    };
    for (const auto& [literal, expected] : literals) {
        EXPECT_TRUE(JToken::Parse("[" + literal + "]")[0] == expected) << literal;
    }

    // The grammar is not widened for it.
    for (const char* text : {"[NaN.0]", "[Infinity.0]", "[-Infinity.0]"})
        EXPECT_THROW(JToken::Parse(text), JsonException);
}

TEST_F(PlayerPrefsAESTest, ANumberThatIsNotFiniteIsStoredAsZeroAndNamedOnce) {
    // Three rounds stand for repeated saves: the warning must come with the first and not fill the
    // log after that.
    for (int save = 0; save < 3; ++save) {
        PlayerPrefsAES::SetFloat("recoverTimeOnce", std::nanf(""));
        EXPECT_EQ(JObject({{"HP", JArray{1.0f / 0.0f}}}).ToString(), R"({"HP":[0.0]})");
    }
    EXPECT_EQ(PlayerPrefsAES::GetString("recoverTimeOnce"), "0");
    const auto linesNaming = [&](const std::string& key) {
        return std::ranges::count_if(
            logLines, [&](const std::string& line) { return line.find('"' + key + '"') != std::string::npos; });
    };
    EXPECT_EQ(linesNaming("recoverTimeOnce"), 1);
    EXPECT_EQ(linesNaming("HP"), 1);
}

TEST_F(PlayerPrefsAESTest, NothingIsSavedOnceTheEngineHasFailed) {
    PlayerPrefsAES::SetInt("gold", 1);
    // The frame that runs here writes the 1 to storage. The 2 is set but the engine fails before
    // the next frame, so the restart has to find the 1.
    RunFrames();
    PlayerPrefsAES::SetInt("gold", 2);
    engine->Fail("The saved game is damaged");
    RunFrames();
    RestartEngine();
    EXPECT_EQ(PlayerPrefsAES::GetInt("gold"), 1);
}

TEST_F(PlayerPrefsAESTest, TheOpensslCommandReadsOurValuesAndWeReadIts) {
    // The first 32 characters are the hash in hex; the rest of the line is cut off.
    const std::string storedKey = OutputOf("printf Heros | openssl md5 -r").substr(0, 32);
    const CipherKey secret = AESKey::Default();
    // The key length in bytes decides the cipher: 16 bytes give aes-128, 32 give aes-256. With
    // -nopad openssl leaves the zero padding in view instead of expecting its own.
    const std::string aes = fmt::format("-aes-{}-cbc -nopad", secret.key.size() * 8);

    const std::string text = "longer than a block: 英雄";
    PlayerPrefsAES::SetString("Heros", text);
    EXPECT_EQ(OpenSsl(aes + " -d", secret, Preferences::GetString(storedKey)),
              text + std::string(32 - text.size(), '\0'));

    // openssl adds no padding here, so the input must be a whole block: 4 digits and 12 zero
    // bytes.
    Preferences::SetString(storedKey, OpenSsl(aes, secret, "4711" + std::string(12, '\0')));
    EXPECT_EQ(PlayerPrefsAES::GetInt("Heros"), 4711);

    // DES lives in the legacy provider, and naming a provider keeps the default one from loading
    // by itself, so both are listed. Without -nopad the usual openssl padding is used and removed,
    // which is why the texts compare without zeros.
    const std::string des = "-des-cbc -provider legacy -provider default";
    EXPECT_EQ(OpenSsl(des + " -d", DESKey::Default(), DESUtil::DefaultEncrypt(text)), text);
    EXPECT_EQ(DESUtil::DefaultDecrypt(OpenSsl(des, DESKey::Default(), text)), text);
}

// Values as the game has always stored them, with the keys it packs: they must read back, and be written the same.
TEST_F(PlayerPrefsAESTest, StoredValuesOfEarlierVersionsReadBackAndAreWrittenTheSame) {
    const std::string_view name = "Heros";
    const std::string storedKey = "4491c16c3f3d8dac72c0939e27b3ea90";
    EXPECT_EQ(MD5Util::GetMD5(name), storedKey);
    const std::pair<std::string, std::string> values[] = {
        {"1234567", "xeeM9ytGWli3i2dfSG8mCQ=="},
        {"longer than a block: 英雄", "uPxL4rnlr/jiSh9dCIPm5j2pxhiUiMURjgE2gIIGbBk="},
        {"True", "bXBzWcTH3WKWF28rAcZA0g=="},
    };
    // Key and IV are fixed, so equal texts give equal ciphertext and the stored form can be
    // compared as a whole. A change to key, padding or hash that fails here would make existing
    // saves unreadable.
    for (const auto& [value, stored] : values) {
        Preferences::SetString(storedKey, stored);
        EXPECT_EQ(PlayerPrefsAES::GetString(name), value);
        PlayerPrefsAES::SetString(name, value);
        EXPECT_EQ(Preferences::GetString(storedKey), stored);
    }

    const std::string text = R"({"gold":1234567,"name":"英雄"})";
    const std::string desStored = "7os5bvkyLwmxJ2xofbFrvtB5uzVJGecQAkWyyywVmr3NlGZuRMVA7g==";
    EXPECT_EQ(DESUtil::DefaultEncrypt(text), desStored);
    EXPECT_EQ(DESUtil::DefaultDecrypt(desStored), text);
}

}  // namespace
}  // namespace twofold
