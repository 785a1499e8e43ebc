#include "engine/files/key_value_store.h"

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
    KeyValueStore& reopen(std::optional<SecretKey> key = kKey) { return m_store.emplace(folder.path(), key); }

    support::TempFolder folder;
    const std::string file = folder.path(KeyValueStore::kFileName);

private:
    std::optional<KeyValueStore> m_store;
};

TEST_F(Store, KeepsAnyFlushedText) {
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

TEST_F(Store, ASecretIsReadableOnlyWholeAndWithItsKey) {
    reopen().setProtected("pass", "hunter2");
    store().setProtected("again", "hunter2");
    ASSERT_TRUE(store().flush());
    EXPECT_THAT(support::readFile(file), Not(HasSubstr("hunter2")));
    EXPECT_NE(store().get("pass"), store().get("again"));

    EXPECT_EQ(reopen(kOtherKey).getProtected("pass"), "");
    EXPECT_EQ(reopen().getProtected("pass"), "hunter2");

    std::string changed = store().get("pass");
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
    EXPECT_EQ(support::readFile(file), "");
}

}  // namespace
}  // namespace engine
