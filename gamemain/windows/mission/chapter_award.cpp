/*
 * Works out which single extra award a chapter shows and puts it on screen as text and icon. An
 * item that the table knows comes first; otherwise `amountOf` tries experience and then money.
 */
#include "gamemain/windows/mission/chapter_award.h"

#include "gamemain/data/format.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/ui/widgets/card_sprite.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/card_picture.h"

namespace {

constexpr TextId kExperience{8};
constexpr TextId kMoney{9};

}  // namespace

std::optional<ChapterAward> ChapterAward::of(const MissionProperty& chapter) {
    // The count is not looked at, so a known item with a count of 0 still wins. Callers that want
    // to pass over such an item call `amountOf` themselves.
    if (const int id = chapter.awardItemId; itemTable().hasItem(id)) {
        return ChapterAward{itemTable().getItemName(id), chapter.awardItemCount,
                            itemTable().getItemIconFilePath(id), itemTable().getItemStar(id), true};
    }
    return amountOf(chapter);
}

std::optional<ChapterAward> ChapterAward::amountOf(const MissionProperty& chapter) {
    const std::string images = WindowManager::getImagePath();
    // Experience hides money: with 50 and 200 the award is the 50. Stars and `isItem` keep their
    // defaults for both.
    if (chapter.awardExp > 0)
        return ChapterAward{localized(kExperience), chapter.awardExp, images + "common/exp.png"};
    if (chapter.awardMoney > 0)
        return ChapterAward{localized(kMoney), chapter.awardMoney, images + "common/tongqian3.png"};
    return std::nullopt;
}

std::string ChapterAward::text() const {
    return formatText("%s x%d", name, count);
}

void ChapterAward::showIcon(const SpriteHandle& icon) const {
    showFittedPicture(icon, iconPath);
    // Stars are set only where the icon is a `CardSprite`; a plain sprite just gets the picture.
    if (auto* card = icon.as<CardSprite>()) card->setCardStar(stars);
}
