#include "gamemain/windows/common/attribute_icon.h"

#include <array>

#include "gamemain/ui/window_manager.h"

std::string attributeIconPath(int type) {
    constexpr std::array<const char*, kAttributeTypeCount> kFiles = {
        "iconshengming.png", "iconshengming.png", "icongongji.png", "iconfangyu.png",
        "iconmingzhong.png", "iconshanbi.png",    "iconbaoji.png",  "iconrenxing.png",
        "iconpoji.png",      "icongedang.png",    "iconjuezhao.png"};
    const bool known = type >= 0 && type < kAttributeTypeCount;
    return WindowManager::getImagePath() + "common/" + kFiles[known ? type : ATTRIBUTE_LIFE];
}

std::string bonusAmountText(const AttributeBonus& bonus) {
    return (bonus.value < 0 ? "" : "+") + std::to_string(bonus.value) + (bonus.isPercent() ? "%" : "");
}
