#include "hosts/android/java_audio.h"

#include <gmock/gmock.h>

#include "engine/platform/java.h"
#include "tests/support/test_host.h"

namespace android {
namespace {

// Android's players cannot read the resource archive, so each of its sounds is copied out to its own file.
TEST(JavaAudio, EachSoundOfTheArchiveIsCopiedToItsOwnFile) {
    support::TestDevice device;
    const std::string root = device.folder().path("resources/");
    // These two names give the same 32-bit std::hash, as on a phone's processor.
    const std::string first = "sound/20515.mp3";
    const std::string second = "sound/102598.mp3";
    support::writeZip(root + "res/resource.pak", {{first, "first"}, {second, "second"}});
    engine::files().setResourceRoot(root);

    JavaAudio audio(device.java());
    for (const std::string& name : {first, second, first}) audio.playEffect(name, false);
    std::vector<std::string> copies;
    for (const engine::JavaCall& call : device.java().calls) {
        if (call.method == "playEffect") copies.push_back(std::get<std::string>(call.arguments.at(0)));
    }
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(support::readFile(copies[0]), "first");
    EXPECT_EQ(support::readFile(copies[1]), "second");
    EXPECT_EQ(copies[2], copies[0]);
    EXPECT_NE(copies[0], copies[1]);
}

}  // namespace
}  // namespace android
