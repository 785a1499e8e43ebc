#pragma once

/// The argument that `PWN_INTENSIFY_RESULT` is opened with.
enum eIntensifyType : int {
    INTENSIFY_RESULT_INTENSIFY = 0,
    INTENSIFY_RESULT_EQUIP_INHERIT = 1,
    INTENSIFY_RESULT_BOOK_UPGRADE = 2,
};

/// The argument that `PWN_CULTIVATE_RESULT` is opened with.
enum eCultivateType : int {
    CULTIVATE_RESULT_FEED_CARD = 0,
    CULTIVATE_RESULT_HERO_INHERIT = 1,
    CULTIVATE_RESULT_LIELI_BREAK = 2,
    CULTIVATE_RESULT_LIELI_INHERIT = 3,
    CULTIVATE_RESULT_QUALITY_UP = 4,
};
