/*
 * Turns an attribute's number into a picture path and a bonus into its text; both paths draw on
 * one file table, so icon and emblem match.
 */
#include "gamemain/windows/common/attribute_icon.h"

#include <array>

#include "gamemain/ui/window_manager.h"

namespace {

std::string fileOf(int type) {
    constexpr std::array<const char*, kAttributeTypeCount> kFiles = {
        "shengming.png", "shengming.png", "gongji.png", "fangyu.png", "mingzhong.png", "shanbi.png",
        "baoji.png",     "renxing.png",   "poji.png",   "gedang.png", "juezhao.png"};
    // Types 0 and 1 share a picture; type 2 gives "common/icongongji.png" as an icon.
    return kFiles[type >= 0 && type < kAttributeTypeCount ? type : ATTRIBUTE_LIFE];
}

}  // namespace

std::string attributeIconPath(int type) {
    return WindowManager::getImagePath() + "common/icon" + fileOf(type);
}

std::string attributeEmblemPath(int type) {
    return WindowManager::getImagePath() + "fight/" + fileOf(type);
}

std::string bonusAmountText(const AttributeBonus& bonus) {
    // A negative number brings its own sign, and 0 reads "+0".
    return (bonus.value < 0 ? "" : "+") + std::to_string(bonus.value) + (bonus.isPercent() ? "%" : "");
}
