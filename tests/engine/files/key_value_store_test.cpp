/*
 * Writes settings and secrets through a store, reopens it over the same folder and checks what
 * came back, also after one or both of its two files were damaged. A value outlives its store only
 * if flush() wrote it, and a flush succeeds as long as one of the files takes it. On loading, a
 * whole file goes before a damaged one, and the newer of two whole files before the older; two
 * damaged ones are combined from what is readable in them.
 */
#include "engine/files/key_value_store.h"

#include <array>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr SecretKey kKey{1};
constexpr SecretKey kOtherKey{2};

class Store : public testing::Test {
protected:
    // Destroys the former store before it builds the new one, so unflushed values are lost and
    // references from earlier calls no longer hold. Without a key the store cannot keep secrets
    // beyond the run.
    KeyValueStore& reopen(std::optional<SecretKey> key = kKey) { return m_store.emplace(folder.path(), key); }

    support::TempFolder folder;
    const std::string file = folder.path(KeyValueStore::kFileName);

private:
    std::optional<KeyValueStore> m_store;
};

TEST_F(Store, KeepsAnyFlushedText) {
    // Used as name and as value. Tabs and line breaks separate entries in the file, so they must
    // be escaped, and the backslash followed by "n" must not come back as a line break. The zero
    // byte is added apart, since a string built from a literal ends there.
    const std::string awkward = std::string("tab\t line\n\r \\n 剑 \\") + '\0';
    reopen().set(awkward, awkward);
    ASSERT_TRUE(store().flush());
    store().set("unflushed", "1");

    EXPECT_EQ(reopen().get(awkward), awkward);
    EXPECT_EQ(store().get("unflushed"), "");
}

TEST_F(Store, LoadsWhatIsReadableOfADamagedFile) {
    support::writeFile(file, "\xff\xfe junk\nMusic\t0\ncut\tshort\\");
    EXPECT_EQ(reopen().get("Music"), "0");
}

TEST_F(Store, OneDamagedFileCostsNothingAndTwoCostOnlyWhatIsUnreadable) {
    const std::string copy = folder.path(KeyValueStore::kCopyName);
    // Starts each round from two whole files. A failed assertion in here leaves the lambda, not
    // the test.
    const auto storeAccount = [&] {
        reopen().set("AccountName", "wanderer");
        store().setProtected("AccountPass", "hunter2");
        store().set("Music", "0");
        ASSERT_TRUE(store().flush());
    };
    // The garbage holds a well-formed line for "AccountName" as well. It must lose to the whole
    // file, so lines are not simply merged when one file is intact.
    const auto damages = std::to_array<std::pair<const char*, std::function<void(const std::string&)>>>({
        {"empty", [](const std::string& path) { support::writeFile(path, ""); }},
        {"cut short", [](const std::string& path) { support::writeFile(path, support::readFile(path).substr(0, 20)); }},
        {"garbage", [](const std::string& path) { support::writeFile(path, "\xff\xfe\tjunk\nAccountName\tjunk\n"); }},
        {"a folder", [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         }},
    });
    for (const auto& [what, damage] : damages) {
        for (const std::string& damaged : {file, copy}) {
            SCOPED_TRACE(std::string(what) + " " + damaged);
            storeAccount();
            damage(damaged);
            EXPECT_EQ(reopen().get("AccountName"), "wanderer");
            EXPECT_EQ(store().getProtected("AccountPass"), "hunter2");
            EXPECT_EQ(store().get("Music"), "0");
            EXPECT_TRUE(store().flush()) << "the other file takes it";
            // Clears the damaged path for the next round, where a folder would still be in the way
            // of the file.
            std::filesystem::remove_all(damaged);
        }
    }

    // Both cut short: each keeps what the other lost.
    storeAccount();
    support::writeFile(file, "AccountName\twanderer\nMus");
    support::writeFile(copy, "Music\t0\nAccountNa");
    EXPECT_EQ(reopen().get("AccountName"), "wanderer");
    EXPECT_EQ(store().get("Music"), "0");
}

// A flush that reached only one file, as when the device stopped between the two writes, is not lost to the
// older whole other, whichever of them it reached.
TEST_F(Store, TheNewerWholeFileWins) {
    const std::string copy = folder.path(KeyValueStore::kCopyName);
    for (const std::string& missed : {file, copy}) {
        SCOPED_TRACE(missed);
        reopen().set("Music", "1");
        ASSERT_TRUE(store().flush());
        const std::string older = support::readFile(missed);
        store().set("Music", "0");
        ASSERT_TRUE(store().flush());
        // The older text is written back last, so the files' times would point to the wrong one.
        // What makes a file the newer one must be in its content.
        support::writeFile(missed, older);
        EXPECT_EQ(reopen().get("Music"), "0");
        // The next flush is newer than both.
        store().set("Music", "1");
        ASSERT_TRUE(store().flush());
        EXPECT_EQ(reopen().get("Music"), "1");
    }
}

TEST_F(Store, WhereNeitherFileCanBeWrittenNothingIsStored) {
    for (const auto name : {KeyValueStore::kFileName, KeyValueStore::kCopyName}) {
        std::filesystem::create_directory(folder.path(name));
    }
    reopen().set("Music", "0");
    EXPECT_FALSE(store().flush());
}

// The stored text differs between two equal secrets, so it does not show that they are equal. A
// wrong key or a damaged text gives an empty string, never a part of the secret, and reading with
// the wrong key leaves the entry usable for the right one.
TEST_F(Store, ASecretIsReadableOnlyWholeAndWithItsKey) {
    reopen().setProtected("pass", "hunter2");
    store().setProtected("again", "hunter2");
    ASSERT_TRUE(store().flush());
    EXPECT_THAT(support::readFile(file), Not(HasSubstr("hunter2")));
    EXPECT_NE(store().get("pass"), store().get("again"));

    EXPECT_EQ(reopen(kOtherKey).getProtected("pass"), "");
    EXPECT_EQ(reopen().getProtected("pass"), "hunter2");

    std::string changed = store().get("pass");
    // Picks a character that surely differs from the one that was there.
    changed.back() = changed.back() == '0' ? '1' : '0';
    for (const std::string& damaged : {changed, changed.substr(0, 20), std::string(90, 'z'), std::string()}) {
        store().set("pass", damaged);
        EXPECT_EQ(store().getProtected("pass"), "") << damaged;
    }
}

TEST_F(Store, WithoutAKeyASecretLastsOneRun) {
    reopen().setProtected("pass", "old");
    ASSERT_TRUE(store().flush());

    reopen(std::nullopt).setProtected("pass", "hunter2");
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(store().getProtected("pass"), "hunter2");
    // Not even the name is left, so the flush also dropped the entry that the earlier run had
    // stored with its key.
    EXPECT_THAT(support::readFile(file), Not(HasSubstr("pass")));
}

}  // namespace
}  // namespace engine
