#include "gamemain/shared/misc_utils.h"

#include <gmock/gmock.h>

#include "gamemain/data/l10n_string_table.h"
#include "tests/support/test_host.h"

namespace MiscUtils {
namespace {

struct Utilities : testing::Test {
    support::TestDevice device;
    support::RecordingJava& java = device.java();
};

TEST_F(Utilities, LargeAmountsAreShortened) {
    device.addFile("texts.xml", R"(<L><String ID="26" Text="%d万"/><String ID="28" Text="%d亿"/>
                                      <String ID="29" Text="100%d"/></L>)");
    L10NStringTable texts;
    texts.load("texts.xml");
    const std::pair<uint64_t, const char*> cases[] = {
        {99'999, "99999"},       {100'000, "10万"},        {99'999'999, "9999万"}, {100'000'000, "1亿"},
        {4'294'967'294, "42亿"}, {4'294'967'295, "100%d"}, {1ULL << 40, "100%d"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(printMoneyString(amount), text);
}

TEST_F(Utilities, TextIsMeasuredAndCutByCharacters) {
    EXPECT_EQ(utf8_calcCharCount("ab剑"), 4);
    EXPECT_EQ(utf8_calcCharCountPure("ab剑"), 3);
    EXPECT_EQ(utf8_substring("é剑😀", 1, 3), "剑😀");
    EXPECT_EQ(utf8_substring("é剑😀", 2, 10), "😀");
    EXPECT_EQ(utf8_substring("é剑😀", 3, 1), "");
    EXPECT_EQ(utf8_substring("a\xf0", -1, 5), "a\xf0");
}

TEST_F(Utilities, APackageIsAskedOnlyForWhatItsVersionHas) {
    const std::tuple<int, std::function<void()>, const char*> gates[] = {
        {1910, getSystemClipText, "getSystemClipText()"},
        {1960, getPhoneIMEI, "getDeviceIMEI()"},
        {1970, getNetworkType, "getNetworkType()"},
        {1980, createSystemNotification, "createSystemNotification()"},
        {1980, [] { updateSystemNotification(40); }, "updateSystemNotification(40)"},
        {1980, destroySystemNotification, "destroySystemNotification()"},
    };
    for (const auto& [since, operation, call] : gates) {
        java.answers["getApkVersionNo"] = since - 1;
        operation();
        EXPECT_THAT(java.take(), testing::IsEmpty());
        java.answers["getApkVersionNo"] = since;
        operation();
        EXPECT_THAT(java.take(), testing::ElementsAre(call));
    }
}

TEST_F(Utilities, TheKitIsAskedUntilItHasStarted) {
    const ChannelKit kit;
    java.answers["tpsdkInitOK"] = 0;
    EXPECT_FALSE(tpsdkInitComplete());
    java.answers["tpsdkInitOK"] = 1;
    EXPECT_TRUE(tpsdkInitComplete());
    EXPECT_TRUE(tpsdkInitComplete());
    EXPECT_EQ(java.take().size(), 2U);
}

TEST_F(Utilities, TheDeviceIsKnownByItsNumbersOrItsHardwareAddress) {
    EXPECT_THAT(getDeviceSerialNo(), testing::MatchesRegex("([0-9A-F]{2}-){5}[0-9A-F]{2}"));
    device.serial = "abc";
    EXPECT_EQ(getDeviceSerialNo(), "abc_");
    java.answers["getDeviceIMEI"] = std::string(250, '8') + "剑";
    EXPECT_EQ(getDeviceSerialNo(), "abc_" + std::string(250, '8'));
}

}  // namespace
}  // namespace MiscUtils
