#pragma once

#include "engine/controls/button.h"

/// An item's icon that can be pressed, with a badge for its count and a frame for its stars.
class NumberImageButton : public engine::Button {
public:
    explicit NumberImageButton(std::shared_ptr<engine::NineSlice> picture = nullptr);

    int getNumberValue() const { return m_number; }
    bool isNumberForced() const { return m_forced; }
    /// The badge shows for a value above 0, or when it is forced to.
    void setNumberValue(int value, bool force = false);

    int getItemStar() const { return m_stars; }
    void setItemStar(int stars);

protected:
    void needsLayout() override;

private:
    void createNumberChildNode();
    void adjustNumberChildNodePos();

    int m_number = 0;
    bool m_forced = false;
    int m_stars = 0;
};
