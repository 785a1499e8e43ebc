// Finding and following other players.

#include "netpackets/messages/social.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "sandbox/server/slavery.h"

namespace sandbox {
namespace {

constexpr size_t kPages = 5;
constexpr size_t kPageSize = 8;
constexpr size_t kMostFollowed = 20;

// The bytes are compared as unsigned because std::tolower is undefined for negative char values.
// An empty part is found at the start of any text that isn't empty itself.
bool containsIgnoringCase(std::string_view text, std::string_view part) {
    const auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

// The followed players are held by uid alone. Name, level and status are looked up anew for each
// answer, so a list shows how they stand at that moment.
class Social : public Feature {
public:
    explicit Social(GameServer& owner) : Feature(owner) {
        handle(&Social::recommend, &Social::search, &Social::listFollowed, &Social::follow, &Social::unfollow,
               &Social::detail);
        keep("social.followed", m_followed);
    }

    void makeVeteran() override {
        for (const Rival& rival : feature<Rivals>().around(player().level, kPageSize))
            m_followed.insert(rival.uid);
    }

private:
    // The person and the master or slave status both come from Slavery, which knows the player as
    // well as the rivals, so this works for either.
    qk::UserListItem describe(uint64_t uid) const {
        const Rival who = feature<Slavery>().person(uid);
        return {.m_Uid = uid,
                .m_NickName = who.name,
                .m_Level = static_cast<int16_t>(who.level),
                .m_Status = feature<Slavery>().statusOf(uid),
                .m_Sex = static_cast<int16_t>(who.sex),
                .m_Sword = who.strength,
                .m_Reserved1 = static_cast<uint8_t>(who.vip)};
    }

    /// The rivals are dealt out to the pages like cards, so that each page begins with an equal.
    qk::CAnsGetPVPRecommendList recommend(const qk::CReqGetPVPRecommendList& request) const {
        // A negative page would become a huge value in the cast, and the range check then refuses
        // it.
        const auto page = static_cast<size_t>(request.m_Page);
        require(page >= 1 && page <= kPages);
        const std::vector<Rival> rivals = feature<Rivals>().around(player().level, kPages * kPageSize);
        qk::CAnsGetPVPRecommendList answer;
        // Page 2 of 40 rivals takes the indices 1, 6, 11 and so on up to 36, which makes eight
        // rows. With fewer rivals the last pages just get shorter.
        for (size_t index = page - 1; index < rivals.size(); index += kPages)
            answer.m_PVPList.AddOneItem(describe(rivals[index].uid));
        return answer;
    }

    qk::CAnsGetPVPListByFuzzyNickName search(const qk::CReqGetPVPListByFuzzyNickName& request) const {
        qk::CAnsGetPVPListByFuzzyNickName answer;
        for (const Rival& rival : feature<Rivals>().all()) {
            if (containsIgnoringCase(rival.name, request.m_NickName))
                answer.m_PVPList.AddOneItem(describe(rival.uid));
        }
        return answer;
    }

    qk::CAnsGetAttentionUsers listFollowed(const qk::CReqGetAttentionUsers&) const {
        qk::CAnsGetAttentionUsers answer;
        for (const uint64_t uid : m_followed) answer.m_List.AddOneItem(describe(uid));
        return answer;
    }

    qk::CAnsPayAttention follow(const qk::CReqPayAttention& request) {
        const qk::CAnsPayAttention answer{.m_User = describe(request.m_Uid)};
        // The limit is tested before the duplicate, so with 20 followed even a repeated uid is
        // answered with kAtMaximum.
        require(m_followed.size() < kMostFollowed, kAtMaximum);
        // The insert reports false for a uid that is already there, which refuses the request and
        // leaves the set as it was.
        require(m_followed.insert(request.m_Uid).second);
        return answer;
    }

    qk::CAnsCancleAttention unfollow(const qk::CReqCancleAttention& request) {
        // Erasing a uid that isn't followed does nothing, and the answer is the same.
        m_followed.erase(request.m_Uid);
        return {.m_Uid = request.m_Uid};
    }

    qk::CAnsGetPVPDetail detail(const qk::CReqGetPVPDetail& request) const {
        Slavery& slavery = feature<Slavery>();
        qk::CAnsGetPVPDetail answer{.m_BaseData = describe(request.m_Uid)};
        for (const uint64_t slave : slavery.slavesOf(request.m_Uid))
            answer.m_Slaves.AddOneItem(describe(slave));
        // An owner of 0 means nobody, and then the field keeps its default.
        if (const uint64_t owner = slavery.ownerOf(request.m_Uid)) answer.m_SlaveOwner = describe(owner);
        return answer;
    }

    std::set<uint64_t> m_followed;
};

const Enrol<Social> kSocial;

}  // namespace
}  // namespace sandbox
