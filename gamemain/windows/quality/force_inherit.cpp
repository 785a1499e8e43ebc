/*
 * Lets the player pair a card that gives up its internal force with a far weaker one that takes it
 * over, then hands the pair to a message box. Candidates are gathered from the formation and the
 * bag into two sorted lists, and the arrows step through these by force. The pair is kept as
 * stored places, so the arrow and inherit handlers first check that a card is still found there
 * and otherwise pick a fresh pair. listCandidates has to run before defaultTarget, which relies on
 * the sorted targets.
 */
#include "gamemain/windows/quality/force_inherit.h"

#include <algorithm>

#include "gamemain/data/item_table.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/quality/card_parts.h"
#include "gamemain/windows/quality/force_texts.h"

namespace {

enum Tag { kBack = 1001, kPlainInherit = 5002, kHighInherit = 6002, kNoTarget = 20033 };

/// The tags of the source's or the target's half of the screen.
struct SideTags {
    enum Part {
        kHigher = 21,
        kLower = 22,
        kName = 23,
        kLevel = 24,
        kForce = 26,
        kLife = 28,
        kAttack = 30,
        kDefence = 32
    };

    // For the source, the base 10000 puts the name at tag 10023, the card at 100200 and the first
    // star at 100340.
    int operator[](Part part) const { return base + part; }
    int card() const { return base * 10 + 200; }
    int firstStar() const { return base * 10 + 340; }

    int base;
};
constexpr SideTags kSource{10000};
constexpr SideTags kTarget{20000};
/// By `kForceAttributes`.
constexpr std::array kValueParts{SideTags::kLife, SideTags::kAttack, SideTags::kDefence};

/// How much more force than its target a source has at the least.
constexpr int kLeastLead = 4 * force_level::kPerStage + 1;

int forceOf(const std::optional<StoredItem>& entry) {
    const ItemObject* card = cardOf(entry);
    return card ? card->getCardAttrEx().innerLevel : 0;
}

const LieliXiuLian_Property* rowOf(const ItemObject& card) {
    return LieliXiuLianTable::instance().getCurrLieLiXiuLian(card.getCardAttrEx().innerLevel);
}

/// The first candidate, from `begin`, whose force lies that way from `force`; null when there is none.
template <class Iterator>
auto firstBeyond(Iterator begin, Iterator end, int force, ForceStep step) {
    // The comparison is strict, so cards of equal force are passed over and an arrow lands on a
    // different force. The pointer leads into the candidate list and is good only until
    // listCandidates runs again.
    const auto found = std::find_if(begin, end, [=](const auto& candidate) {
        return step == ForceStep::Higher ? candidate.force > force : candidate.force < force;
    });
    return found == end ? nullptr : &*found;
}

/// Lights the stars about the middle; a card with more than there is room for shows none.
void setStarShow(const NodeLookup& screen, int firstTag, int stars) {
    constexpr int kPictures = 5;
    // One star sits on picture 2, two to four stars start at picture 1, and five start at 0. Three
    // stars thus light pictures 1 to 3, and zero stars give an empty range.
    const int first = stars == 1 ? 2 : stars == kPictures ? 0 : 1;
    for (int picture = 0; picture < kPictures; ++picture)
        screen.node(firstTag + picture)
            .setVisible(stars <= kPictures && picture >= first && picture < first + stars);
}

void showSide(const NodeLookup& screen, const SideTags& tags, const ItemObject* card) {
    const RoleCardProperty* definition = card ? itemTable().findCard(card->itemId) : nullptr;
    screen.node(tags.card()).setVisible(definition != nullptr);
    setStarShow(screen, tags.firstStar(), definition ? definition->star : 0);
    if (!definition) {
        for (const auto part : {SideTags::kName, SideTags::kLevel, SideTags::kForce})
            screen.label(tags[part]).setText("");
        for (const auto part : kValueParts) screen.label(tags[part]).setText("");
        return;
    }
    showItemIcon(screen.node(tags.card()), card->itemId);
    screen.label(tags[SideTags::kName]).setText(definition->name);
    screen.label(tags[SideTags::kLevel]).setText(formatText("Lv %d", card->getLevel()));
    screen.label(tags[SideTags::kForce]).setText(forceLevelText(card->getCardAttrEx().innerLevel));
    const LieliXiuLian_Property* row = rowOf(*card);
    for (size_t index = 0; index < kForceAttributes.size(); ++index) {
        const auto& [text, own, bonus] = kForceAttributes[index];
        // The first figure includes the bonus and the second does not: 500 of its own and a bonus
        // of 80 give 580 and 500. Without a table row both are 500.
        const int64_t value = (card->*own)();
        screen.label(tags[kValueParts[index]])
            .setText(localized(text, value + (row ? row->*bonus : 0), value));
    }
}

}  // namespace

void GWindowLeiliInherit_EventListener::btnSourceArrowCallback(ForceStep step) {
    GWindowLeiliInherit& screen = window();
    if (!cardOf(screen.m_source)) return screen.updateItemData();
    screen.listCandidates();
    const auto& cards = screen.m_sources;
    const int force = forceOf(screen.m_source);
    // The sources rise in force, so the nearest stronger card is sought forward and the nearest
    // weaker one backward. With forces 60, 70, 90 and 95 and the source at 70, Higher finds 90 and
    // Lower finds 60.
    const auto* next = step == ForceStep::Higher ? firstBeyond(cards.begin(), cards.end(), force, step)
                                                 : firstBeyond(cards.rbegin(), cards.rend(), force, step);
    if (!next) return;
    // Set before a target is looked for, since defaultTarget measures the lead from m_source.
    screen.m_source = next->entry;
    // A target that was already chosen may stay one step closer than a new one.
    if (!cardOf(screen.m_target) || next->force - forceOf(screen.m_target) < kLeastLead - 1)
        screen.m_target = screen.defaultTarget();
    screen.showSides();
}

void GWindowLeiliInherit_EventListener::btnTargetArrowCallback(ForceStep step) {
    GWindowLeiliInherit& screen = window();
    if (!cardOf(screen.m_target)) return screen.updateItemData();
    screen.listCandidates();
    const auto& cards = screen.m_targets;
    const int force = forceOf(screen.m_target);
    // The targets fall in force, so the directions are the reverse of those for the sources.
    const auto* next = step == ForceStep::Higher ? firstBeyond(cards.rbegin(), cards.rend(), force, step)
                                                 : firstBeyond(cards.begin(), cards.end(), force, step);
    // A stronger target must still leave the source its full lead. A weaker one only widens the
    // lead, so that way needs no check.
    if (!next || (step == ForceStep::Higher && forceOf(screen.m_source) - next->force < kLeastLead)) return;
    screen.m_target = next->entry;
    screen.showSides();
}

void GWindowLeiliInherit_EventListener::btnInheritCallback(InheritPayMode payMode) {
    if (!mayInheritWith(payMode)) return;
    const ItemObject* source = cardOf(window().m_source);
    const ItemObject* target = cardOf(window().m_target);
    if (source && target)
        MsgBoxWith(MSGBOX_LIELI_INHERIT, {.detail = msgbox::InheritOrder{*source, *target, payMode}});
    else
        window().updateItemData();
}

void GWindowLeiliInherit_EventListener::btnBackCallback() {
    window().close();
}

GWindowLeiliInherit::GWindowLeiliInherit()
    : Screen({.name = "GWindowLeiliInherit", .layout = "lieliInherit.layout.xml"}) {}

void GWindowLeiliInherit::setUserData(const std::optional<StoredItem>& source) {
    m_source = source;
    // Without a given card a pair is picked at once; a given one gets its target when fill runs.
    if (!source) updateItemData();
}

void GWindowLeiliInherit::onLoad() {
    onTap(kSource[SideTags::kHigher], &Listener::btnSourceArrowCallback, ForceStep::Higher);
    onTap(kSource[SideTags::kLower], &Listener::btnSourceArrowCallback, ForceStep::Lower);
    onTap(kTarget[SideTags::kHigher], &Listener::btnTargetArrowCallback, ForceStep::Higher);
    onTap(kTarget[SideTags::kLower], &Listener::btnTargetArrowCallback, ForceStep::Lower);
    onTap(kPlainInherit, &Listener::btnInheritCallback, INHERIT_WITH_MONEY);
    onTap(kHighInherit, &Listener::btnInheritCallback, INHERIT_WITH_GOLD);
    onTap(kBack, &Listener::btnBackCallback);
}

void GWindowLeiliInherit::fill() {
    windows().updateWindow(PWN_MAIN_BOTTOM);
    updateItemData();
}

void GWindowLeiliInherit::updateItemData() {
    listCandidates();
    // A source that is still there is kept. Otherwise the back of the list gives the most force
    // and, among equals, a formation card, because InheritSort puts those last.
    if (!cardOf(m_source))
        m_source = m_sources.empty() ? std::nullopt : std::optional(m_sources.back().entry);
    m_target = defaultTarget();
    showSides();
}

bool GWindowLeiliInherit::InheritSort(const Candidate& a, const Candidate& b) {
    return std::pair(a.force, a.entry.inLineup()) < std::pair(b.force, b.entry.inLineup());
}

bool GWindowLeiliInherit::BeInheritedSort(const Candidate& a, const Candidate& b) {
    // The forces change sides but the lineup flags do not, so force falls while formation cards
    // still come last among equals.
    return std::pair(b.force, a.entry.inLineup()) < std::pair(a.force, b.entry.inLineup());
}

void GWindowLeiliInherit::listCandidates() {
    m_sources.clear();
    m_targets.clear();
    for (const auto& cards : {usableFormationCards(), cardsIn(HERO_FIELD_CARD, Hero::kBagSize)}) {
        for (const StoredItem& entry : cards) {
            const Candidate card{entry, forceOf(entry)};
            // A card exactly at kLeastToGive enters both lists.
            if (card.force >= force_level::kLeastToGive) m_sources.push_back(card);
            if (card.force <= force_level::kLeastToGive) m_targets.push_back(card);
        }
    }
    std::ranges::stable_sort(m_sources, InheritSort);
    std::ranges::stable_sort(m_targets, BeInheritedSort);
}

// Walks from the least force upward and takes the first formation card with enough lead, even if a
// bag card had less force. With leads of kLeastLead + 3 in the bag and kLeastLead + 1 in the
// formation, the formation card wins; the bag card is the fallback. The lead shrinks along the
// way, so the loop can stop at the first one that is too small.
std::optional<StoredItem> GWindowLeiliInherit::defaultTarget() const {
    const int force = forceOf(m_source);
    std::optional<StoredItem> fromBag;
    for (auto card = m_targets.rbegin(); card != m_targets.rend() && force - card->force >= kLeastLead;
         ++card) {
        if (card->entry.inLineup()) return card->entry;
        if (!fromBag) fromBag = card->entry;
    }
    return fromBag;
}

void GWindowLeiliInherit::showSides() const {
    const ItemObject* target = cardOf(m_target);
    if (target && !rowOf(*target)) target = nullptr;
    showSide(*this, kSource, cardOf(m_source));
    showSide(*this, kTarget, target);
    node(kNoTarget).setVisible(!target);
}
