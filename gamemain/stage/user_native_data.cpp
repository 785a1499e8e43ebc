/*
 * Keeps the client's settings and accounts as text in the engine's key-value store. The typed
 * getters and setters go through `getKeyValue` and `setKeyValue`, which choose plain or protected
 * storage by the key. The account list is spread over numbered keys plus a count, while the recent
 * account is a separate copy of a name and password. Setters change the store only, and a `flush`
 * has to follow; the scratch-card and book-price setters do that themselves. Values read back may
 * be damaged, so they are checked or brought into range.
 */
#include "gamemain/stage/user_native_data.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/files/key_value_store.h"
#include "gamemain/shared/parse_number.h"
#include "gamemain/ui/tips.h"

namespace {

// These texts are the keys of data already stored on devices: changing one makes what was saved
// under it unreachable.
constexpr std::string_view kLocalCount = "LocalAccountCount";
// Each of these four is followed by the entry's index.
constexpr std::string_view kLocalName = "LocalAccountName";
constexpr std::string_view kLocalPass = "LocalAccountPass";
constexpr std::string_view kLocalOpenId = "LocalAccountOpenID";
constexpr std::string_view kLocalOpenKey = "LocalAccountOpenKey";
constexpr std::string_view kRecentName = "RecentAccountName";
constexpr std::string_view kRecentPass = "RecentAccountPass";
constexpr std::string_view kNoPrompt = "GuaGuaLeNoPrompt";
// Followed by the server's id and the role's uid.
constexpr std::string_view kBookSkipPrice = "BookSkipPrice";

/// A count above this is damage; believing it would make every search of the list take minutes.
constexpr int kMostLocalAccounts = 10000;

constexpr TextId kCannotStore{66};

/// A server id, or `RecentServers`' -1 where the text holds no number.
int serverIdIn(std::string_view text) {
    // Accepts blanks, at most one sign, then a digit. In " -3" the text starts at 1 and the digit
    // is at 2, which passes; in "--3" the digit is two places on, which gives -1. Empty text finds
    // no start and gives -1 as well.
    const size_t start = text.find_first_not_of(" \t");
    const size_t digit = start == std::string_view::npos ? start : text.find_first_not_of("+-", start);
    const bool hasNumber = digit != std::string_view::npos && digit - start <= 1 &&
                           std::isdigit(static_cast<unsigned char>(text[digit]));
    return hasNumber ? parseInt(text) : -1;
}

bool isSecret(std::string_view key) {
    constexpr std::array kSecrets{kLocalPass, kLocalOpenKey, kRecentPass, UserNativeData::kAccountPass};
    // Compares beginnings because list entries carry an index: "LocalAccountPass0" matches
    // `kLocalPass`. A new key that begins like one of these becomes protected too. Reading and
    // writing both ask here, so a key takes the same route each way.
    return std::any_of(kSecrets.begin(), kSecrets.end(),
                       [key](std::string_view secret) { return key.starts_with(secret); });
}

std::string entryKey(std::string_view field, int index) {
    return std::string(field) + std::to_string(index);
}

std::string roleKey(std::string_view field, int serverId, uint64_t uid) {
    // The underscores keep the numbers apart: server 1 with role 23 and server 12 with role 3
    // would otherwise share the ending "123".
    return std::string(field) + '_' + std::to_string(serverId) + '_' + std::to_string(uid);
}

}  // namespace

void UserNativeData::setKeyValue(std::string_view key, std::string_view value) {
    if (isSecret(key)) {
        engine::store().setProtected(key, value);
    } else {
        engine::store().set(key, value);
    }
}

std::string UserNativeData::getKeyValue(std::string_view key) const {
    return isSecret(key) ? engine::store().getProtected(key) : engine::store().get(key);
}

void UserNativeData::flush() {
    // The flag is touched only when storing fails. The first failure finds it false, sets it and
    // goes on to the tip; later ones return here. It is not stored, so a new run can tell the
    // player again.
    if (engine::store().flush() || std::exchange(m_toldCannotStore, true)) return;
    ShowTip(kCannotStore);
}

bool UserNativeData::getSwitch(std::string_view key) const {
    // Whatever does not begin with '0' is on, including the empty text of a key that was never
    // set.
    return !getKeyValue(key).starts_with('0');
}

void UserNativeData::setSwitch(std::string_view key, bool on) {
    setKeyValue(key, on ? "1" : "0");
}

UserNativeData::RecentServers UserNativeData::getRecentServers() const {
    const std::string text = getKeyValue(kRecentServer);
    // Without a comma, `find` gives `npos`, and adding 1 to that would wrap to 0 and read the only
    // number as the previous server too. Clamped, "5" gives 5 and -1, and "5,3" gives 5 and 3.
    const size_t comma = std::min(text.find(','), text.size());
    return {.latest = serverIdIn(std::string_view(text).substr(0, comma)),
            .previous = serverIdIn(std::string_view(text).substr(std::min(comma + 1, text.size())))};
}

bool UserNativeData::noteRecentServer(int serverId) {
    const int latest = getRecentServers().latest;
    if (latest == serverId) return false;
    // The old latest moves back one place and the old previous drops out: noting 7 over "5,3"
    // stores "7,5".
    setKeyValue(kRecentServer, std::to_string(serverId) + ',' + std::to_string(latest));
    return true;
}

int UserNativeData::getLocalAccountCount() const {
    // A count out of range starts again from 0, and the loop then steps over each entry that has a
    // name: with the count lost and names at 0, 1 and 2, the result is 3.
    const int stored = parseInt(getKeyValue(kLocalCount));
    int count = stored >= 0 && stored <= kMostLocalAccounts ? stored : 0;
    // A count that damage took or changed would hide the entries, and the next account would replace one.
    while (count < kMostLocalAccounts && !getLocalAccountNameByIdx(count).empty()) ++count;
    return count;
}

std::string UserNativeData::getLocalAccountNameByIdx(int index) const {
    return getKeyValue(entryKey(kLocalName, index));
}

std::string UserNativeData::getLocalAccountPassByIdx(int index) const {
    return getKeyValue(entryKey(kLocalPass, index));
}

std::string UserNativeData::getLocalAccountOpenIDByIdx(int index) const {
    return getKeyValue(entryKey(kLocalOpenId, index));
}

std::string UserNativeData::getLocalAccountOpenKeyByIdx(int index) const {
    return getKeyValue(entryKey(kLocalOpenKey, index));
}

int UserNativeData::findLocalAccount(std::string_view name) const {
    for (int index = 0, count = getLocalAccountCount(); index < count; ++index) {
        if (getLocalAccountNameByIdx(index) == name) return index;
    }
    return -1;
}

void UserNativeData::addLocalAccount(const LocalAccount& account) {
    int index = findLocalAccount(account.name);
    if (index < 0) {
        // The count is also the first free index: after entries 0 to 2 the new one goes to 3, and
        // 4 is stored.
        index = getLocalAccountCount();
        setKeyValue(entryKey(kLocalName, index), account.name);
        setKeyValue(kLocalCount, std::to_string(index + 1));
    }
    setKeyValue(entryKey(kLocalPass, index), account.password);
    setKeyValue(entryKey(kLocalOpenId, index), account.openId);
    setKeyValue(entryKey(kLocalOpenKey, index), account.openKey);
}

void UserNativeData::setRecentAccountInfo(std::string_view name, std::string_view password) {
    setKeyValue(kRecentName, name);
    setKeyValue(kRecentPass, password);
}

void UserNativeData::switchRencentLocalAccount(std::string_view name) {
    const int index = findLocalAccount(name);
    // The password is copied, so a later `addLocalAccount` with a new password does not reach the
    // recent account by itself.
    if (index >= 0) setRecentAccountInfo(name, getLocalAccountPassByIdx(index));
}

std::string UserNativeData::getRecentAccountName() const {
    return getKeyValue(kRecentName);
}

std::string UserNativeData::getRecentAccountPass() const {
    return getKeyValue(kRecentPass);
}

bool UserNativeData::getGuaGuaLeNoPrompt() const {
    // Not `getSwitch`, which would read a missing value as on: here only an exact "1" silences the
    // prompt.
    return getKeyValue(kNoPrompt) == "1";
}

void UserNativeData::setGuaGuaLeNoPrompt(bool noPrompt) {
    setSwitch(kNoPrompt, noPrompt);
    flush();
}

std::optional<int> UserNativeData::getBookSkipPrice(int serverId, uint64_t uid) const {
    const std::string text = getKeyValue(roleKey(kBookSkipPrice, serverId, uid));
    // Nothing stored differs from a stored price of 0; negative values are read as 0.
    if (text.empty()) return std::nullopt;
    return std::max(parseInt(text), 0);
}

void UserNativeData::setBookSkipPrice(int serverId, uint64_t uid, int gold) {
    setKeyValue(roleKey(kBookSkipPrice, serverId, uid), std::to_string(gold));
    flush();
}
